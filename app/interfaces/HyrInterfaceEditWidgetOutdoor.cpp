/*
 * Runs the outdoor page, where a preset chosen in a combo box decides which sub-page is shown,
 * checked and stored. populateUi() fills all three sub-pages from the interface, then selects the
 * preset; storeInput() and checkInput() afterwards address the sub-page of the current preset
 * alone. currentPreset() is the common source for this choice and reads the item's data, not its
 * index.
 */
#include "HyrInterfaceEditWidgetOutdoor.h"
#include "ui_HyrInterfaceEditWidgetOutdoor.h"

#include <QIcon>
#include <QSignalBlocker>
#include <QVariant>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceType.h>

#include "HyrInterfaceData.h"

using HYGRION::Interface;

namespace {

/*! An interface to show while none was given. */
const Interface & emptyInterface() {
	// Built on the first call and kept until the program ends, so the returned reference stays
	// valid for whoever holds it.
	static const Interface empty;
	return empty;
}

} // namespace


HyrInterfaceEditWidgetOutdoor::HyrInterfaceEditWidgetOutdoor(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetOutdoor)
{
	m_ui->setupUi(this);
	// Holds to the end of the constructor. Otherwise the first item added would call the slot
	// before the list is complete.
	const QSignalBlocker blocker(m_ui->comboBoxOutdoorPresets);
	for (int i = 0; i < Interface::NUM_CTO; ++i)
		m_ui->comboBoxOutdoorPresets->addItem(QIcon(), HyrInterfaceData::outdoorPresetName(i), i);
}


HyrInterfaceEditWidgetOutdoor::~HyrInterfaceEditWidgetOutdoor() {
	delete m_ui;
}


int HyrInterfaceEditWidgetOutdoor::currentPreset() const {
	// With no current item the data is an invalid QVariant, whose toInt() would give 0 and could
	// pass for a real preset; -1 keeps the two cases apart.
	const QVariant data = m_ui->comboBoxOutdoorPresets->currentData();
	return data.isValid() ? data.toInt() : -1;
}


void HyrInterfaceEditWidgetOutdoor::populateUi(const HYGRION::Interface & iface) {
	m_interface = &iface;
	// The hidden sub-pages are filled as well, so switching the preset later shows values of this
	// interface and not of an earlier one.
	m_ui->widgetOutdoorUserData->populateUi(iface);
	m_ui->widgetOutdoorConst->populateUi(iface);
	m_ui->widgetOutdoorASHRAE160->populateUi(iface);

	int climateType = iface.m_climateTypeOutdoor;
	// NUM_CTO means that no preset is stored; the page then starts with the DIN 4108 one.
	if (climateType == Interface::NUM_CTO)
		climateType = Interface::CTO_DIN4108;
	const QSignalBlocker blocker(m_ui->comboBoxOutdoorPresets);
	// findData() gives -1 for a type without an item, which clears the selection. The page then
	// stores the other side alone and checkInput() accepts.
	m_ui->comboBoxOutdoorPresets->setCurrentIndex(m_ui->comboBoxOutdoorPresets->findData(climateType));
	// The slot ignores its argument and asks the combo box, so the index has to be set before this
	// call.
	on_comboBoxOutdoorPresets_currentIndexChanged(climateType);
}


void HyrInterfaceEditWidgetOutdoor::storeInput(HYGRION::Interface & iface) {
	iface.m_otherSideType = Interface::OS_OUTDOOR;
	const int climateType = currentPreset();
	if (climateType == -1)
		return;
	iface.m_climateTypeOutdoor = static_cast<Interface::climateTypeOutdoor_t>(climateType);
	switch (climateType) {
		case Interface::CTO_DIN4108 :
			m_ui->widgetOutdoorConst->storeInput(iface); break;
		case Interface::CTO_USER_DATA :
			m_ui->widgetOutdoorUserData->storeInput(iface); break;
		case Interface::CTO_ASHRAE160 :
			m_ui->widgetOutdoorASHRAE160->storeInput(iface); break;
		// A preset without a sub-page of its own is stored by its type alone.
		default : ;
	}
}


bool HyrInterfaceEditWidgetOutdoor::checkInput() {
	switch (currentPreset()) {
		case Interface::CTO_DIN4108 :
			return m_ui->widgetOutdoorConst->checkInput();
		case Interface::CTO_USER_DATA :
			return m_ui->widgetOutdoorUserData->checkInput();
		case Interface::CTO_ASHRAE160 :
			return m_ui->widgetOutdoorASHRAE160->checkInput();
		default :
			return true;
	}
}


void HyrInterfaceEditWidgetOutdoor::on_comboBoxOutdoorPresets_currentIndexChanged(int /*index*/) {
	const int climateType = currentPreset();
	m_ui->labelOutdoorDescription->setText(HyrInterfaceData::outdoorPresetDescription(climateType));
	switch (climateType) {
		case Interface::CTO_USER_DATA :
			m_ui->stackedWidget->setCurrentWidget(m_ui->pageOutdoorUserData); break;
		case Interface::CTO_ASHRAE160 :
			m_ui->stackedWidget->setCurrentWidget(m_ui->pageOutdoorASHRAE160); break;
		case Interface::CTO_DIN4108 :
			m_ui->stackedWidget->setCurrentWidget(m_ui->pageOutdoorConstData);
			// Runs each time this preset is applied; the slot can be reached before populateUi(),
			// and the empty interface then stands in for the null pointer.
			m_ui->widgetOutdoorConst->setData(m_interface != nullptr ? *m_interface : emptyInterface(),
											  HYGRION::InterfaceType(Interface::IT_ENGINEERING_OUTDOOR, Interface::NUM_CTI,
																	 Interface::CTO_DIN4108, Interface::NUM_CTG));
			break;
		default : ;
	}
}
