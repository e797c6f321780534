/*
 * Lets the user choose an indoor and an outdoor climate and turns that choice into two interfaces
 * of the project. The slots and initializePage() keep the widgets in step with the geometry and
 * location fields of the other pages, and validatePage() checks the angles before they are read.
 * storeInterfaces() then does the work on a project whose grid and assignments are already filled:
 * it mirrors them if the outside lies on the other side, appends both interfaces, and assigns them
 * to the outer sides. The enabled state of the side check box carries meaning here, because it
 * tells storeInterfaces() whether there is a side to choose.
 */
#include "HyrNewProjectWPInterfaces.h"
#include "ui_HyrNewProjectWPInterfaces.h"

#include <algorithm>

#include <QPalette>

#include <KOR_Unit.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include "HyrEditHelpers.h"
#include "HyrNewProjectWizardDialog.h"

namespace {

/*! Sets a parameter of the interface by its keyword, the value given in the named unit. */
void setParameter(HYGRION::Interface & iface, HYGRION::Interface::para_t p, double value, const char * unit) {
	// The enumeration value is used twice, as the index of the slot and for the keyword lookup, so
	// a stored parameter carries the keyword that belongs to its slot.
	iface.m_para[p].set(HYGRION::KeywordList::Keyword("Interface::para_t", p), value, KOR::Unit(unit));
}

/*! Switches a flag of the interface on under its keyword. */
void setFlag(HYGRION::Interface & iface, HYGRION::Interface::flag_t f) {
	iface.m_flag[f].setOrClear(HYGRION::KeywordList::Keyword("Interface::flag_t", f), true);
}

/*! An interface assignment of one element side. */
HYGRION::Assignment interfaceAssignment(HYGRION::Assignment::location_t location, unsigned int x, unsigned int y,
										const std::string & interfaceName)
{
	HYGRION::Assignment a;
	a.m_type = HYGRION::Assignment::ST_INTERFACE;
	a.m_location = location;
	// Start and end are the same cell, so the range covers exactly one element.
	a.m_range.set(x, y, 0, x, y, 0);
	a.m_referenceName = interfaceName;
	return a;
}

/*! Reverses the steps and mirrors every range along that axis (x for a wall, y otherwise). */
void mirror(std::vector<double> & steps, std::vector<HYGRION::Assignment> & assignments, bool alongX) {
	const unsigned int n = static_cast<unsigned int>(steps.size());
	// An empty grid has nothing to mirror, and n - 1 would wrap around in unsigned arithmetic.
	if (n == 0)
		return;
	std::reverse(steps.begin(), steps.end());
	for (HYGRION::Assignment & a : assignments) {
		unsigned int & lo = alongX ? a.m_range.x1 : a.m_range.y1;
		unsigned int & hi = alongX ? a.m_range.x2 : a.m_range.y2;
		// Cell i moves to n - 1 - i, so the old upper end becomes the new lower one. With 5 steps
		// the range 0..1 becomes 3..4. The new lower end is held back until hi is computed, since
		// hi still needs the old lo. Ranges have to lie within 0..n-1, otherwise the subtraction
		// wraps.
		const unsigned int newLo = n - 1 - hi;
		hi = n - 1 - lo;
		lo = newLo;
	}
}

} // namespace


HyrNewProjectWPInterfaces::HyrNewProjectWPInterfaces(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPInterfaces)
{
	// setupUi() also connects the on_..._toggled slots by object name, so renaming a widget in the
	// form without its slot silently loses the connection.
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Setup predefined interfaces"));
	setSubTitle(tr("Select the boundary conditions/interfaces. For 1D constructions, the interfaces will be already "
				   "assigned to the sides of the construction."));

	QPalette warning = m_ui->labelWarning->palette();
	warning.setColor(QPalette::Active, QPalette::WindowText, QColor(204, 0, 0));
	warning.setColor(QPalette::Inactive, QPalette::WindowText, QColor(204, 0, 0));
	// The disabled state gets grey instead of red, so that a disabled label does not look like an
	// active warning.
	warning.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
	m_ui->labelWarning->setPalette(warning);
	m_ui->labelRainNote->setPalette(warning);
	m_ui->labelRainNote->setVisible(false);

	m_ui->comboBoxOrientation->addItem(tr("0 Deg (North)"), 0);
	m_ui->comboBoxOrientation->addItem(tr("90 Deg (East)"), 90);
	m_ui->comboBoxOrientation->addItem(tr("180 Deg (South)"), 180);
	m_ui->comboBoxOrientation->addItem(tr("270 Deg (West)"), 270);
	m_ui->comboBoxInclination->addItem(tr("0 Deg (facing upwards - roof)"), 0);
	m_ui->comboBoxInclination->addItem(tr("90 Deg (vertical - wall)"), 90);
	m_ui->comboBoxInclination->addItem(tr("180 Deg (facing downwards)"), 180);
	// Without a completer, typing an angle of one's own is not extended to one of the listed
	// entries.
	m_ui->comboBoxOrientation->setCompleter(nullptr);
	m_ui->comboBoxInclination->setCompleter(nullptr);
	m_ui->comboBoxOrientation->setValue(270);

	// The page is not part of a wizard yet; QWizard takes the field over when the page is added.
	registerField("leftIsOutside", m_ui->checkBoxLeftSideOutside);
}


HyrNewProjectWPInterfaces::~HyrNewProjectWPInterfaces() {
	delete m_ui;
}


// 0 stands for a wall with its layers along x, 1 for a horizontal construction with its layers
// along y, and other values for everything that has no two plain outer sides. A field that is not
// available reads as 0 too, because an invalid QVariant converts to 0.
int HyrNewProjectWPInterfaces::geometryType() const {
	return field("geometryType").toInt();
}


void HyrNewProjectWPInterfaces::initializePage() {
	QWizardPage::initializePage();
	if (field("locationSetType").toBool()) {
		// no location data: nothing to create; texts and enabling stay as they were
		m_ui->checkBoxSkip->setChecked(true);
	}
	else {
		m_ui->checkBoxSkip->setChecked(false);
		switch (geometryType()) {
			case 0:
				m_ui->checkBoxLeftSideOutside->setEnabled(true);
				m_ui->checkBoxLeftSideOutside->setText(tr("Left side is outside"));
				m_ui->comboBoxInclination->setValue(90);
				m_ui->labelWarning->setVisible(false);
				m_ui->labelComment->setText(tr("We have a vertical wall. The interfaces will be assigned to left and right."));
				break;
			case 1:
				m_ui->checkBoxLeftSideOutside->setEnabled(true);
				m_ui->checkBoxLeftSideOutside->setText(tr("Top side is outside"));
				m_ui->comboBoxInclination->setValue(0);
				m_ui->labelWarning->setVisible(false);
				m_ui->labelComment->setText(tr("We have a horizontal construction (roof or ceiling). The interfaces will "
											   "be assigned to top and bottom."));
				break;
			default:
				// With the check box disabled, storeInterfaces() neither mirrors the grid nor
				// assigns the interfaces; it just creates them.
				m_ui->checkBoxLeftSideOutside->setEnabled(false);
				m_ui->comboBoxInclination->setValue(90);
				m_ui->labelWarning->setVisible(true);
				m_ui->labelComment->setText(tr("We don't have a simple 1D construction. Interfaces will be created but not "
											   "assigned. Please assign it later in main view."));
				break;
		}
	}
	// the imported side wins on every entry, also over a choice made on an earlier visit
	if (m_hasImportedLeftIsOutside && m_ui->checkBoxLeftSideOutside->isEnabled())
		m_ui->checkBoxLeftSideOutside->setChecked(m_importedLeftIsOutside);
	// Needed even if no check box changed above: toggled() is emitted only on a change, while the
	// location may have been exchanged since the last visit.
	updateRainNote();
}


void HyrNewProjectWPInterfaces::updateRainNote() {
	// the outdoor interface keeps its driving rain; the project check then names the missing rain
	const bool noRain = !field("locationSetType").toBool() && !field("locationHasRain").toBool();
	m_ui->labelRainNote->setText(tr("The chosen location holds no rain data. The dynamic outdoor climate includes "
									"driving rain: the project check will name the missing rain until a location "
									"with rain data is chosen or the driving rain of the outdoor interface is "
									"switched off."));
	m_ui->labelRainNote->setVisible(noRain && !m_ui->checkBoxSkip->isChecked()
									&& m_ui->radioButtonOutsideFull->isChecked());
}


// A skipped page passes without a look at the angles, since storeInterfaces() then returns before
// reading them. The inclination is checked only after the orientation has passed.
bool HyrNewProjectWPInterfaces::validatePage() {
	if (m_ui->checkBoxSkip->isChecked())
		return true;
	if (!m_ui->comboBoxOrientation->check(0, 360, true, true, tr("Orientation angle out of range.")))
		return false;
	return m_ui->comboBoxInclination->check(0, 180, true, true, tr("Inclination angle out of range."));
}


void HyrNewProjectWPInterfaces::setLeftIsOutside(bool leftIsOutside) {
	m_hasImportedLeftIsOutside = true;
	m_importedLeftIsOutside = leftIsOutside;
}


void HyrNewProjectWPInterfaces::on_checkBoxSkip_toggled(bool checked) {
	m_ui->groupBoxIndoorConditions->setEnabled(!checked);
	m_ui->groupBoxOutdoorConditions->setEnabled(!checked);
	const int type = geometryType();
	// Unchecking skip must not enable the side choice for a geometry without two plain sides, so
	// the type is asked again here.
	m_ui->checkBoxLeftSideOutside->setEnabled(!checked && (type == 0 || type == 1));
	updateRainNote();
}


void HyrNewProjectWPInterfaces::on_radioButtonOutsideFull_toggled(bool checked) {
	// the angles matter only for the dynamic outdoor climate
	m_ui->labelInclination->setEnabled(checked);
	m_ui->labelOrientation->setEnabled(checked);
	m_ui->comboBoxInclination->setEnabled(checked);
	m_ui->comboBoxOrientation->setEnabled(checked);
	updateRainNote();
}


// Replaces an inclination entered before. A wall keeps its angle, as it is vertical whichever side
// faces outside.
void HyrNewProjectWPInterfaces::on_checkBoxLeftSideOutside_toggled(bool checked) {
	// a horizontal construction: outside on top faces upwards, outside at the bottom downwards
	if (geometryType() == 1)
		m_ui->comboBoxInclination->setValue(checked ? 0 : 180);
}


// Expects the grid steps and the assignments made so far to be in the project already. The order
// matters: mirroring runs over the whole assignment list, so it has to come before the interface
// assignments are added, which are computed for the final grid.
void HyrNewProjectWPInterfaces::storeInterfaces(HYGRION::Project & prj) const {
	if (m_ui->checkBoxSkip->isChecked())
		return;
	const int type = geometryType();
	// Enabled means that the geometry has two sides to choose from; a disabled box may still be
	// checked, so its state alone says nothing.
	const bool sideChoice = m_ui->checkBoxLeftSideOutside->isEnabled();
	const bool leftIsOutside = m_ui->checkBoxLeftSideOutside->isChecked();
	std::vector<HYGRION::Assignment> & assignments = prj.m_assignments.m_assignmentList;

	// the first layer of the geometry page always lies next to the outdoor interface
	if (sideChoice && !leftIsOutside) {
		if (type == 0)
			mirror(prj.m_discretization.m_xSteps.m_data, assignments, true);
		else if (type == 1)
			mirror(prj.m_discretization.m_ySteps.m_data, assignments, false);
	}

	HYGRION::Interface inside;
	// The name links an interface to its assignments, which refer to it by this text. It is
	// translated once and reused below, so both places agree.
	inside.m_name = tr("Inside").toUtf8().toStdString();
	inside.m_type = HYGRION::Interface::IT_ENGINEERING_INDOOR;
	if (m_ui->radioButtonInsideDIN->isChecked()) {
		inside.m_climateTypeIndoor = HYGRION::Interface::CTI_DIN4108_2014;
	}
	else {
		inside.m_climateTypeIndoor = HYGRION::Interface::CTI_WTA;
		inside.m_indoorWTAType = m_ui->radioButtonInsideWTANormal->isChecked() ? HYGRION::Interface::WTA_NORMAL_LOAD
																			   : HYGRION::Interface::WTA_NORMALP5_LOAD;
		// Only the WTA climates get explicit transfer coefficients; for the DIN climate none are
		// set here.
		setParameter(inside, HYGRION::Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 8, "W/m2K");
		setParameter(inside, HYGRION::Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, 2.5e-08, "s/m");
	}
	inside.m_otherSideType = HYGRION::Interface::OS_INDOOR;
	// Called after type, climate and parameters are set, as the model is built from them. If it
	// throws, the interface is not added to the project.
	inside.setInterfaceModel();
	prj.m_conditions.m_interfaceList.push_back(inside);

	HYGRION::Interface outside;
	outside.m_name = tr("Outside").toUtf8().toStdString();
	outside.m_type = HYGRION::Interface::IT_ENGINEERING_OUTDOOR;
	if (m_ui->radioButtonOutsideDIN->isChecked()) {
		// orientation and inclination keep 0 and 90 Deg
		outside.m_climateTypeOutdoor = HYGRION::Interface::CTO_DIN4108;
	}
	else {
		outside.m_climateTypeOutdoor = HYGRION::Interface::CTO_USER_DATA;
		setFlag(outside, HYGRION::Interface::F_USE_HEAT_COND);
		setParameter(outside, HYGRION::Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, 12, "W/m2K");
		setParameter(outside, HYGRION::Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, 12, "W/m2K");
		setFlag(outside, HYGRION::Interface::F_USE_VAP_DIFF);
		setParameter(outside, HYGRION::Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, 7.5e-08, "s/m");
		setFlag(outside, HYGRION::Interface::F_USE_SHORT_WAVE_RADIATION);
		setParameter(outside, HYGRION::Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT, 0.7, "-");
		setFlag(outside, HYGRION::Interface::F_USE_LONG_WAVE_RADIATION);
		setParameter(outside, HYGRION::Interface::P_OUTDOOR_EMISSION_COEFFICIENT, 0.9, "-");
		// Set whatever the location offers. The note on the page only informs the user and does
		// not change what is stored.
		setFlag(outside, HYGRION::Interface::F_USE_STANDARD_RAIN);
		setParameter(outside, HYGRION::Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT, 0.7, "-");
		// validatePage() accepted both texts
		setParameter(outside, HYGRION::Interface::P_ORIENTATION, QString2Double(m_ui->comboBoxOrientation->currentText()),
					 "Deg");
		setParameter(outside, HYGRION::Interface::P_INCLINATION, QString2Double(m_ui->comboBoxInclination->currentText()),
					 "Deg");
	}
	outside.m_otherSideType = HYGRION::Interface::OS_OUTDOOR;
	outside.setInterfaceModel();
	prj.m_conditions.m_interfaceList.push_back(outside);

	// For other geometries both interfaces stay in the project unassigned, ready to be assigned in
	// the main view.
	if (!sideChoice || (type != 0 && type != 1))
		return;
	// The number of cells across the layers gives the index of the last one. With 4 steps in x the
	// left side is assigned at column 0 and the right side at column 3. The test for 0 below keeps
	// n - 1 from wrapping.
	const unsigned int n = type == 0 ? prj.m_discretization.m_xSteps.size() : prj.m_discretization.m_ySteps.size();
	if (n == 0)
		return;
	// "First" is the side where the check box sits, left or top. The references point to the local
	// objects and not into the interface list, so they stay valid until the method ends.
	const std::string & first = leftIsOutside ? outside.m_name : inside.m_name;
	const std::string & second = leftIsOutside ? inside.m_name : outside.m_name;
	if (type == 0) {
		assignments.push_back(interfaceAssignment(HYGRION::Assignment::SL_LEFT, 0, 0, first));
		assignments.push_back(interfaceAssignment(HYGRION::Assignment::SL_RIGHT, n - 1, 0, second));
	}
	else {
		// the check box of a horizontal construction names the top side: the first layer lies
		// in the top row, next to the outside
		assignments.push_back(interfaceAssignment(HYGRION::Assignment::SL_BOTTOM, 0, 0, second));
		// Row 0 is the bottom, so the top side belongs to row n - 1. With 5 rows and the outside
		// on top, "Outside" goes to row 4 and "Inside" to row 0.
		assignments.push_back(interfaceAssignment(HYGRION::Assignment::SL_TOP, 0, n - 1, first));
	}
}
