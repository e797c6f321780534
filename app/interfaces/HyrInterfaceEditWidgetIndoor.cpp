/*
 * Offers the indoor climates in a combo box and passes filling, checking and storing on to the
 * sub-page of the chosen one. Each entry carries its climate type as item data, and m_presetPages
 * maps that type to a page of the stack; the four constant climates share one page. populateUi()
 * fills all sub-pages and then calls the selection slot itself with m_populating set, whereas a
 * selection by the user also resets an adaptive page to its defaults. storeInput() goes by climate
 * type but checkInput() by the page shown, so a climate with a new page has to be added to both,
 * to the map and to the slot.
 */
#include "HyrInterfaceEditWidgetIndoor.h"
#include "ui_HyrInterfaceEditWidgetIndoor.h"

#include <QIcon>
#include <QSignalBlocker>
#include <QVariant>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceType.h>
#include <HYGRION_KeywordList.h>

#include "HyrInterfaceData.h"
#include "KeywordListQt.h"

using HYGRION::Interface;

namespace {

const char * const CATEGORY = "Interface::climateTypeIndoor_t";

/*! The climate shown for an interface without indoor climate. */
const int DEFAULT_PRESET = Interface::CTI_DIN4108_2001_HORIZONTAL;

/*! The presets that the constant climate page shows. */
bool isConstantPreset(int climateType) {
	// Must list the same types that the constructor maps to page_indoorPresets and that
	// storeInput() sends to widgetConstConditions. A type missing here would show the constant
	// page without receiving its values from setData().
	return climateType == Interface::CTI_DIN4108_2001_DOWNWARDS || climateType == Interface::CTI_DIN4108_2001_HORIZONTAL
			|| climateType == Interface::CTI_DIN4108_2014 || climateType == Interface::CTI_USER_DATA;
}

/*! An interface to show while none was given. */
const Interface & emptyInterface() {
	// Static, so the returned reference stays valid after the call.
	static const Interface empty;
	return empty;
}

} // namespace


HyrInterfaceEditWidgetIndoor::HyrInterfaceEditWidgetIndoor(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetIndoor)
{
	// Also connects on_comboBoxIndoorPresets_currentIndexChanged() by its name; renaming the slot
	// or the combo box alone would cut the connection without a compile error.
	m_ui->setupUi(this);

	{
		// Adding the first item moves the current index from -1 to 0, which would otherwise run
		// the slot before m_presetPages is filled.
		const QSignalBlocker blocker(m_ui->comboBoxIndoorPresets);
		for (int i = 0; i < Interface::NUM_CTI; ++i)
			m_ui->comboBoxIndoorPresets->addItem(QIcon(), QString("%1 [%2]").arg(KeywordListQt::Description(CATEGORY, i),
												 QString::fromLatin1(HYGRION::KeywordList::Keyword(CATEGORY, i))), i);
	}
	m_presetPages[Interface::CTI_DIN4108_2001_DOWNWARDS] = m_ui->page_indoorPresets;
	m_presetPages[Interface::CTI_DIN4108_2001_HORIZONTAL] = m_ui->page_indoorPresets;
	m_presetPages[Interface::CTI_DIN4108_2014] = m_ui->page_indoorPresets;
	m_presetPages[Interface::CTI_USER_DATA] = m_ui->page_indoorPresets;
	m_presetPages[Interface::CTI_WTA] = m_ui->pageIndoorWTA2014;
	m_presetPages[Interface::CTI_WTA2025] = m_ui->pageIndoorWTA2025;
	m_presetPages[Interface::CTI_ASHRAE160_SIMPLIFIED] = m_ui->pageIndoorASHRAE160Simplified;
	m_presetPages[Interface::CTI_ASHRAE160_INTERMEDIATE] = m_ui->pageIndoorASHRAE160Intermediate;
	m_ui->labelIndoorTypeDescription->clear();
}


HyrInterfaceEditWidgetIndoor::~HyrInterfaceEditWidgetIndoor() {
	delete m_ui;
}


int HyrInterfaceEditWidgetIndoor::currentPreset() const {
	const QVariant data = m_ui->comboBoxIndoorPresets->currentData();
	// The test is needed because toInt() of an invalid QVariant gives 0, and 0 is the type of the
	// first entry.
	return data.isValid() ? data.toInt() : -1;
}


void HyrInterfaceEditWidgetIndoor::populateUi(const HYGRION::Interface & iface) {
	// Keeps the address, not a copy: later selections read from this object, so it has to live
	// until the next populateUi() or the last use of the page.
	m_interface = &iface;
	m_ui->widgetConstConditions->populateUi(iface);
	m_ui->widgetInterfaceWTA2014->populateUi(iface);
	m_ui->widgetInterfaceWTA2025->populateUi(iface);
	m_ui->widgetInterfaceASHRAE160Simplified->populateUi(iface);
	m_ui->widgetInterfaceASHRAE160Intermediate->populateUi(iface);

	int climateType = iface.m_climateTypeIndoor;
	// NUM_CTI stands for no indoor climate. A type that has no entry is caught below, where
	// findData() returns -1, and gets the same default.
	if (climateType == Interface::NUM_CTI)
		climateType = DEFAULT_PRESET;

	m_populating = true;
	{
		const QSignalBlocker blocker(m_ui->comboBoxIndoorPresets);
		int entry = m_ui->comboBoxIndoorPresets->findData(climateType);
		if (entry == -1)
			entry = m_ui->comboBoxIndoorPresets->findData(DEFAULT_PRESET);
		m_ui->comboBoxIndoorPresets->setCurrentIndex(entry);
		// Called by hand because the blocker holds back the signal, which would not come anyway if
		// the index stayed the same. With m_populating set, the slot does not overwrite the values
		// just read into an adaptive page.
		on_comboBoxIndoorPresets_currentIndexChanged(entry);
	}
	m_populating = false;
}


// Type and other side are written even when no entry is current; the climate and its values then
// stay untouched.
void HyrInterfaceEditWidgetIndoor::storeInput(HYGRION::Interface & iface) {
	iface.m_type = Interface::IT_ENGINEERING_INDOOR;
	iface.m_otherSideType = Interface::OS_INDOOR;
	const int climateType = currentPreset();
	if (climateType == -1)
		return;
	iface.m_climateTypeIndoor = static_cast<Interface::climateTypeIndoor_t>(climateType);
	switch (climateType) {
		case Interface::CTI_DIN4108_2001_DOWNWARDS :
		case Interface::CTI_DIN4108_2001_HORIZONTAL :
		case Interface::CTI_DIN4108_2014 :
		case Interface::CTI_USER_DATA :
			m_ui->widgetConstConditions->storeInput(iface); break;
		case Interface::CTI_WTA :
			m_ui->widgetInterfaceWTA2014->storeInput(iface); break;
		case Interface::CTI_WTA2025 :
			m_ui->widgetInterfaceWTA2025->storeInput(iface); break;
		case Interface::CTI_ASHRAE160_SIMPLIFIED :
			m_ui->widgetInterfaceASHRAE160Simplified->storeInput(iface); break;
		case Interface::CTI_ASHRAE160_INTERMEDIATE :
			m_ui->widgetInterfaceASHRAE160Intermediate->storeInput(iface); break;
		default : ;
	}
}


// Only the page shown is asked, so invalid text left on a hidden page does not block the input.
bool HyrInterfaceEditWidgetIndoor::checkInput() {
	const QWidget * page = m_ui->stackedWidgetIndoorConditions->currentWidget();
	if (page == m_ui->page_indoorPresets)
		return m_ui->widgetConstConditions->checkInput();
	if (page == m_ui->pageIndoorWTA2014)
		return m_ui->widgetInterfaceWTA2014->checkInput();
	if (page == m_ui->pageIndoorWTA2025)
		return m_ui->widgetInterfaceWTA2025->checkInput();
	if (page == m_ui->pageIndoorASHRAE160Simplified)
		return m_ui->widgetInterfaceASHRAE160Simplified->checkInput();
	if (page == m_ui->pageIndoorASHRAE160Intermediate)
		return m_ui->widgetInterfaceASHRAE160Intermediate->checkInput();
	return true;
}


void HyrInterfaceEditWidgetIndoor::on_comboBoxIndoorPresets_currentIndexChanged(int index) {
	const int climateType = currentPreset();
	const std::map<int, QWidget *>::const_iterator page = m_presetPages.find(climateType);
	// A type without a page, such as -1 for no entry, leaves the current page in place.
	if (page != m_presetPages.end())
		m_ui->stackedWidgetIndoorConditions->setCurrentWidget(page->second);
	m_ui->labelIndoorTypeDescription->setText(HyrInterfaceData::indoorPresetDescription(climateType));

	const Interface & iface = m_interface != nullptr ? *m_interface : emptyInterface();
	if (isConstantPreset(climateType)) {
		const int chosen = m_ui->comboBoxIndoorPresets->itemData(index).toInt();
		// Runs while populating too, so the constant page ends up with the chosen preset's values.
		// NUM_CTO and NUM_CTG fill the places of the other two climate kinds, of which none is
		// chosen.
		m_ui->widgetConstConditions->setData(iface, HYGRION::InterfaceType(Interface::IT_ENGINEERING_INDOOR,
											 static_cast<Interface::climateTypeIndoor_t>(chosen),
											 Interface::NUM_CTO, Interface::NUM_CTG));
		return;
	}
	// opening an interface keeps what the adaptive page has just read from it
	if (m_populating)
		return;
	// Reached only by a selection outside populateUi(). Switching from one adaptive climate to
	// another and back therefore replaces the edits made on the first page with its defaults.
	switch (climateType) {
		case Interface::CTI_WTA :
			m_ui->widgetInterfaceWTA2014->resetToDefaults(); break;
		case Interface::CTI_WTA2025 :
			m_ui->widgetInterfaceWTA2025->resetToDefaults(); break;
		case Interface::CTI_ASHRAE160_SIMPLIFIED :
			m_ui->widgetInterfaceASHRAE160Simplified->resetToDefaults(); break;
		case Interface::CTI_ASHRAE160_INTERMEDIATE :
			m_ui->widgetInterfaceASHRAE160Intermediate->resetToDefaults(); break;
		default : ;
	}
}
