/*
 * Offers the ground presets in a combo box and shows one of three pages for the chosen one:
 * critical, constant or dynamic climate. Choosing a preset switches the stacked widget and fills
 * the page from the remembered interface. checkInput() and storeInput() then hand over to
 * whichever page is current, so the checked fields are the ones that get stored.
 */
#include "HyrInterfaceEditWidgetGround.h"
#include "ui_HyrInterfaceEditWidgetGround.h"

#include <QIcon>
#include <QSignalBlocker>
#include <QVariant>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_InterfaceType.h>
#include <HYGRION_KeywordList.h>

#include "HyrInterfaceData.h"
#include "KeywordListQt.h"

using HYGRION::Interface;

namespace {

const char * const CATEGORY = "Interface::climateTypeGround_t";

/*! An interface to show while none was given. */
const Interface & emptyInterface() {
	// A local static lives until the program ends, so the returned reference stays valid for the
	// page that receives it.
	static const Interface empty;
	return empty;
}

} // namespace


HyrInterfaceEditWidgetGround::HyrInterfaceEditWidgetGround(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetGround)
{
	m_ui->setupUi(this);
	// The first entry added to an empty combo box becomes current and would run the preset slot
	// before the list is complete.
	const QSignalBlocker blocker(m_ui->comboBoxGroundPresets);
	for (int i = 0; i < Interface::NUM_CTG; ++i)
		m_ui->comboBoxGroundPresets->addItem(QIcon(), QString("%1 [%2]").arg(KeywordListQt::Description(CATEGORY, i),
											 QString::fromLatin1(HYGRION::KeywordList::Keyword(CATEGORY, i))), i);
}


HyrInterfaceEditWidgetGround::~HyrInterfaceEditWidgetGround() {
	delete m_ui;
}


int HyrInterfaceEditWidgetGround::currentPreset() const {
	const QVariant data = m_ui->comboBoxGroundPresets->currentData();
	return data.isValid() ? data.toInt() : -1;
}


void HyrInterfaceEditWidgetGround::populateUi(const HYGRION::Interface & iface) {
	m_interface = &iface;
	int climateType = iface.m_climateTypeGround;
	if (climateType == Interface::NUM_CTG)
		climateType = Interface::CTG_DIN4108_B2_G1M;
	// entries are in value order
	const QSignalBlocker blocker(m_ui->comboBoxGroundPresets);
	// Index and enumeration value agree because the constructor adds the entries from 0 upwards.
	// The signal is blocked and the slot called by hand, so the page is refilled exactly once,
	// even if the same preset was already current.
	m_ui->comboBoxGroundPresets->setCurrentIndex(climateType);
	on_comboBoxGroundPresets_currentIndexChanged(climateType);
}


void HyrInterfaceEditWidgetGround::storeInput(HYGRION::Interface & iface) {
	// Has to be set before the page stores its values: the constant page branches on iface.m_type
	// and would write custom indoor parameters for an interface still marked as indoor.
	iface.m_type = Interface::IT_GROUND_CONTACT;
	iface.m_otherSideType = Interface::OS_GROUND;
	const int climateType = currentPreset();
	// Without a current entry the interface still becomes a ground contact, but its climate type
	// and values stay untouched.
	if (climateType == -1)
		return;
	iface.m_climateTypeGround = static_cast<Interface::climateTypeGround_t>(climateType);
	const QWidget * page = m_ui->stackedWidgetGround->currentWidget();
	if (page == m_ui->pageGroundConstData)
		m_ui->widgetGroundConst->storeInput(iface);
	else if (page == m_ui->pageGroundDynamicData)
		m_ui->widgetGroundWTA2025->storeInput(iface);
	else if (page == m_ui->pageGroundCriticalData)
		m_ui->widgetGroundDIN4108Critical->storeInput(iface);
}


bool HyrInterfaceEditWidgetGround::checkInput() {
	const QWidget * page = m_ui->stackedWidgetGround->currentWidget();
	if (page == m_ui->pageGroundConstData)
		return m_ui->widgetGroundConst->checkInput();
	if (page == m_ui->pageGroundDynamicData)
		return m_ui->widgetGroundWTA2025->checkInput();
	if (page == m_ui->pageGroundCriticalData)
		return m_ui->widgetGroundDIN4108Critical->checkInput();
	return true;
}


void HyrInterfaceEditWidgetGround::on_comboBoxGroundPresets_currentIndexChanged(int /*index*/) {
	const int climateType = currentPreset();
	m_ui->labelGroundDescription->setText(HyrInterfaceData::groundPresetDescription(climateType));
	const HYGRION::InterfaceType type(Interface::IT_GROUND_CONTACT, Interface::NUM_CTI, Interface::NUM_CTO,
									  static_cast<Interface::climateTypeGround_t>(climateType));
	if (climateType == Interface::CTG_DIN4108_3_CRITICAL) {
		m_ui->stackedWidgetGround->setCurrentWidget(m_ui->pageGroundCriticalData);
		if (m_interface != nullptr)
			m_ui->widgetGroundDIN4108Critical->populateUi(*m_interface);
	}
	else if (HYGRION::hasConstantClimate(type)) {
		m_ui->stackedWidgetGround->setCurrentWidget(m_ui->pageGroundConstData);
		// This page needs an interface even before populateUi() was called; the empty one makes it
		// show the preset's standard values. The other two pages are simply left unfilled in that
		// case.
		m_ui->widgetGroundConst->setData(m_interface != nullptr ? *m_interface : emptyInterface(), type);
	}
	else {
		m_ui->stackedWidgetGround->setCurrentWidget(m_ui->pageGroundDynamicData);
		if (m_interface != nullptr)
			m_ui->widgetGroundWTA2025->populateUi(*m_interface);
	}
}
