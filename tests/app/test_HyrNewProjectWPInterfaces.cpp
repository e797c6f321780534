/*
 * Drives the interfaces page of a project wizard through its widgets and checks what the page
 * shows, accepts and writes into a HYGRION::Project. The fixture finds widgets by object name and
 * enters the page for a geometry type; the tests then operate widgets and read others back, call
 * validatePage() or store the interfaces in a project. Table rows are named through SCOPED_TRACE,
 * so a failure tells its row. Some tables run all rows on one wizard, where a row can inherit
 * state from the row before, while those that check complete projects build a new wizard per row.
 * Widget choices belong after enter(), because entering the page can itself change the skip box,
 * the side choice and the inclination.
 */
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <QtVela_ValueInputComboBox.h>

#include "ClimateDatabaseFixture.h"
#include "HyrClimateTreeSelector.h"
#include "WizardPagesFixture.h"

namespace {

using test::assignmentTexts;
using test::steps;

/*! The interfaces page of an assistant over the fixture's databases. */
class InterfacesPage : public test::WizardPagesTest {
protected:
	// The accessors look the widget up on each call instead of keeping a pointer, so a test can go
	// on using them after newWizard().
	QCheckBox * skip() const { return child<QCheckBox>(interfacesPage(), "checkBoxSkip"); }
	QCheckBox * leftIsOutside() const { return child<QCheckBox>(interfacesPage(), "checkBoxLeftSideOutside"); }
	QtVela::ValueInputComboBox * orientation() const {
		return child<QtVela::ValueInputComboBox>(interfacesPage(), "comboBoxOrientation");
	}
	QtVela::ValueInputComboBox * inclination() const {
		return child<QtVela::ValueInputComboBox>(interfacesPage(), "comboBoxInclination");
	}
	// Takes the Qt object name, which lets the case tables name the button to press as plain text.
	QRadioButton * radio(const char * name) const { return child<QRadioButton>(interfacesPage(), name); }

	/*! Enters the page for a geometry type (and location choice) as the wizard does. */
	void enter(int geometryType, bool noLocationData = false) {
		// Both wizard choices have to be made before initializePage() runs below, since the page's
		// texts, enabled widgets and skip box are expected to follow them.
		m_wizard->setField("geometryType", geometryType);
		// the location page's choice (an exclusive radio button cannot be unchecked as a field)
		child<QRadioButton>(qobject_cast<QWizardPage *>(m_wizard->page(3)),
							noLocationData ? "radioButtonNoClimateData" : "radioButtonSelectClimate")->setChecked(true);
		// Confirms that the radio button really reached the wizard field. A fatal assertion leaves
		// only this helper: the calling test goes on, with initializePage() not run.
		ASSERT_EQ(m_wizard->field("locationSetType").toBool(), noLocationData);
		interfacesPage()->initializePage();
	}

	/*! The interface of that name; fails the test when there is none. */
	static const HYGRION::Interface & find(const HYGRION::Project & p, const std::string & name) {
		// The result refers into the project's own list, so the project has to outlive it. With
		// duplicate names the first entry wins.
		for (const HYGRION::Interface & i : p.m_conditions.m_interfaceList)
			if (i.m_name == name)
				return i;
		// ADD_FAILURE() records the failure without returning, which is what permits its use in a
		// function that returns a value.
		ADD_FAILURE() << "no interface " << name;
		// Static, so that the returned reference stays valid after the call and the test can run
		// on to its remaining checks.
		static const HYGRION::Interface none;
		return none;
	}

	/*! Names of the parameters that are set. */
	static std::vector<std::string> parameterNames(const HYGRION::Interface & i) {
		// The names keep the index order of m_para, so comparing with an expected list checks the
		// order as well as the set. An entry with an empty name counts as not set.
		std::vector<std::string> names;
		for (const KOR::Parameter & p : i.m_para)
			if (!p.name.empty())
				names.push_back(p.name);
		return names;
	}
	/*! Names of the flags that are on. */
	static std::vector<std::string> flagNames(const HYGRION::Interface & i) {
		// As with the parameters, the order is that of the m_flag array, and expected lists must
		// follow it.
		std::vector<std::string> names;
		for (const KOR::Flag & f : i.m_flag)
			if (f.isEnabled())
				names.push_back(f.m_name);
		return names;
	}
};

} // namespace


TEST_F(InterfacesPage, EntryFollowsGeometryAndLocation) {
	EXPECT_EQ(interfacesPage()->title(), "Setup predefined interfaces");
	EXPECT_EQ(orientation()->currentText(), "270");
	EXPECT_EQ(orientation()->count(), 4);
	// Qt gives an editable combo box a completer by default, which can extend a typed number to a
	// matching list entry. The page is expected to have removed it.
	EXPECT_EQ(orientation()->completer(), nullptr);
	EXPECT_EQ(inclination()->count(), 3);
	EXPECT_TRUE(radio("radioButtonInsideWTANormalPlus5")->isChecked());
	EXPECT_TRUE(radio("radioButtonOutsideFull")->isChecked());
	QLabel * warning = child<QLabel>(interfacesPage(), "labelWarning");
	// The two colour groups are checked separately: a colour set for all groups alike would leave
	// the warning red while it is disabled.
	EXPECT_EQ(warning->palette().color(QPalette::Active, QPalette::WindowText), QColor(204, 0, 0));
	EXPECT_EQ(warning->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(190, 190, 190));

	// One visit to the page: the geometry type and location choice go in, the other members are
	// the state expected right after entry.
	struct Case {
		const char *	m_title;
		int				m_type;
		bool			m_noLocation;
		bool			m_skip;
		bool			m_sideEnabled;
		const char *	m_sideText;
		const char *	m_inclination;
		bool			m_warningShown;
		const char *	m_comment;
	};
	// The order of the rows matters. The row without location data has the wall's type 0 but
	// expects the 2D texts and 90 degrees, because a skipped entry leaves what the 2D row before
	// it had set. Placed after the floor row it would have to expect the floor's comment and 0
	// instead.
	const Case CASES[] = {
		{ "wall", 0, false, false, true, "Left side is outside", "90", false,
		  "We have a vertical wall. The interfaces will be assigned to left and right." },
		{ "floor", 1, false, false, true, "Top side is outside", "0", false,
		  "We have a horizontal construction (roof or ceiling). The interfaces will be assigned to top and bottom." },
		{ "2D", 2, false, false, false, "Top side is outside", "90", true,
		  "We don't have a simple 1D construction. Interfaces will be created but not assigned. Please assign it "
		  "later in main view." },
		// skipped: texts and inclination stay as on the visit before
		{ "no location data", 0, true, true, false, "Top side is outside", "90", true,
		  "We don't have a simple 1D construction. Interfaces will be created but not assigned. Please assign it "
		  "later in main view." },
		{ "rotation-symmetric", 4, false, false, false, "Top side is outside", "90", true,
		  "We don't have a simple 1D construction. Interfaces will be created but not assigned. Please assign it "
		  "later in main view." },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		enter(c.m_type, c.m_noLocation);
		EXPECT_EQ(skip()->isChecked(), c.m_skip);
		EXPECT_EQ(leftIsOutside()->isEnabled(), c.m_sideEnabled);
		EXPECT_EQ(leftIsOutside()->text(), c.m_sideText);
		EXPECT_EQ(inclination()->currentText(), c.m_inclination);
		// isHidden() tells whether the label itself was hidden. isVisible() would also be false
		// whenever a parent window is not on screen, and so could not tell the cases apart.
		EXPECT_EQ(!warning->isHidden(), c.m_warningShown);
		EXPECT_EQ(child<QLabel>(interfacesPage(), "labelComment")->text(), c.m_comment);
		EXPECT_EQ(child<QGroupBox>(interfacesPage(), "groupBoxIndoorConditions")->isEnabled(), !c.m_skip);
		EXPECT_EQ(child<QGroupBox>(interfacesPage(), "groupBoxOutdoorConditions")->isEnabled(), !c.m_skip);
		// skipped, Next needs no validation
		if (c.m_skip) {
			// This text is no number and would be refused if the angles were checked, so
			// acceptance shows that skipping bypasses the check.
			orientation()->setEditText("north");
			EXPECT_TRUE(interfacesPage()->validatePage());
			// Puts a valid angle back, so that the following row does not start with the unusable
			// text.
			orientation()->setValue(270);
		}
	}
	// a 2D construction: unchecking skip keeps the side choice disabled
	enter(2, true);
	skip()->setChecked(false);
	EXPECT_FALSE(leftIsOutside()->isEnabled());
	// The group is enabled again while the side box is not, which shows that the side box is held
	// back by the geometry type and not by skipping.
	EXPECT_TRUE(child<QGroupBox>(interfacesPage(), "groupBoxIndoorConditions")->isEnabled());
}


// The note depends on four things together: the location lacks rain, location data are used, the
// outdoor climate is the dynamic one, and the page is not skipped. The rows and the steps inside
// the loop switch these off one at a time.
TEST_F(InterfacesPage, NoteOnALocationWithoutRain) {
	// a location with rain and one without (missing values) in the climate database, and an
	// assistant that scans them
	const QString climate = settings().m_directories[HyrSettings::DT_CLIMATE_DATABASE];
	// Both climate files have to be written before newWizard() below, or the station tree could
	// not offer them by name.
	test::writeC6b(climate + "/Rainy.c6b", test::constantYear());
	MTEO::ClimateDataLoader dry = test::constantYear();
	// The whole year is marked as missing rather than set to zero, because zero is a valid value
	// for hours without rain.
	dry.m_data[MTEO::ClimateDataLoader::RainFluxHorizontal].assign(MTEO::ClimateDataLoader::HOURS_PER_YEAR,
																	MTEO::DATA_NOT_VALID);
	dry.updateCheckBits();
	test::writeC6b(climate + "/Dry.c6b", dry);
	newWizard();
	QWizardPage * location = qobject_cast<QWizardPage *>(m_wizard->page(3));
	HyrClimateTreeSelector * tree = location->findChild<HyrClimateTreeSelector *>();
	ASSERT_NE(tree, nullptr);
	// Looked up only after newWizard(), so that the pointer belongs to the wizard which the loop
	// works on.
	QLabel * note = child<QLabel>(interfacesPage(), "labelRainNote");
	EXPECT_EQ(note->palette().color(QPalette::Active, QPalette::WindowText), QColor(204, 0, 0));

	struct Case {
		const char *	m_station;
		bool			m_noLocation;
		bool			m_shown;
	};
	const Case CASES[] = { { "Rainy", false, false }, { "Dry", false, true }, { "Dry", true, false } };
	for (const Case & c : CASES) {
		SCOPED_TRACE(std::string(c.m_station) + (c.m_noLocation ? ", no location data" : ""));
		// The station is selected before the page is entered, as the note is checked directly
		// after entry.
		ASSERT_TRUE(tree->selectClimateByName(c.m_station));
		enter(0, c.m_noLocation);
		EXPECT_EQ(!note->isHidden(), c.m_shown);
		// Only the middle row goes further. Its steps end with the dynamic climate chosen and skip
		// unchecked, so the last row starts from the same choices.
		if (!c.m_shown)
			continue;
		EXPECT_TRUE(note->text().startsWith("The chosen location holds no rain data."));
		// only the dynamic outdoor climate has driving rain, and skipping creates no interface
		radio("radioButtonOutsideDIN")->setChecked(true);
		EXPECT_TRUE(note->isHidden());
		radio("radioButtonOutsideFull")->setChecked(true);
		EXPECT_FALSE(note->isHidden());
		skip()->setChecked(true);
		EXPECT_TRUE(note->isHidden());
		skip()->setChecked(false);
		EXPECT_FALSE(note->isHidden());
		// the driving rain stays in the outdoor interface: the project check names the missing rain
		HYGRION::Project p;
		// No geometry page fills the grid here, so a single x step is set by hand before the
		// interfaces are stored.
		p.m_discretization.m_xSteps.m_data = { 0.1 };
		interfacesPage()->storeInterfaces(p);
		// The note only informs: the flag must stay on although the location has no rain.
		EXPECT_TRUE(find(p, "Outside").m_flag[HYGRION::Interface::F_USE_STANDARD_RAIN].isEnabled());
	}
}


// The expected angles describe where the outside surface faces: 0 is up, 90 is sideways as for a
// wall, and 180 is down. Unchecking the box of a roof puts the outside at the bottom, hence the
// change from 0 to 180.
TEST_F(InterfacesPage, HorizontalConstructionInclinationFollowsTheOutsideSide) {
	enter(1);
	EXPECT_EQ(inclination()->currentText(), "0");
	leftIsOutside()->setChecked(false);
	EXPECT_EQ(inclination()->currentText(), "180");
	leftIsOutside()->setChecked(true);
	EXPECT_EQ(inclination()->currentText(), "0");
	// a wall's inclination does not follow the check box
	enter(0);
	leftIsOutside()->setChecked(false);
	EXPECT_EQ(inclination()->currentText(), "90");
}


TEST_F(InterfacesPage, AnglesAreCheckedOnNext) {
	enter(0);
	// picking an item writes its number
	emit orientation()->activated(1);
	// Qt sends activated() only when a user picks an item, not when code changes the index, so the
	// test emits it by hand. Index 1 must leave the bare number 90 in the edit field.
	EXPECT_EQ(orientation()->currentText(), "90");

	struct Case {
		const char *	m_orientation;
		const char *	m_inclination;
		bool			m_dinOutdoor;
		const char *	m_message;	// empty: accepted
	};
	// Both limits are inclusive: orientation runs from 0 to 360 and inclination from 0 to 180. The
	// values 360.5, -1, 181 and -0.5 lie just outside.
	const Case CASES[] = {
		{ "360", "180", false, "" },
		{ "0", "0", false, "" },
		{ "360.5", "90", false, "Orientation angle out of range." },
		{ "-1", "90", false, "Orientation angle out of range." },
		{ "180", "181", false, "Inclination angle out of range." },
		{ "180", "-0.5", false, "Inclination angle out of range." },
		// the orientation is checked first
		{ "400", "181", false, "Orientation angle out of range." },
		{ "west", "90", false, "A valid numeric number is needed." },
		// the DIN outdoor climate uses no angles: the disabled fields are not checked
		{ "west", "999", true, "" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(std::string(c.m_orientation) + " / " + c.m_inclination);
		// The outdoor model is chosen before the angles are written, because it decides whether
		// the two fields are enabled and therefore whether they are checked.
		radio(c.m_dinOutdoor ? "radioButtonOutsideDIN" : "radioButtonOutsideFull")->setChecked(true);
		EXPECT_EQ(orientation()->isEnabled(), !c.m_dinOutdoor);
		EXPECT_EQ(inclination()->isEnabled(), !c.m_dinOutdoor);
		orientation()->setEditText(c.m_orientation);
		inclination()->setEditText(c.m_inclination);
		// The script has to exist before validatePage(), since a modal message box blocks that
		// call until something clicks Ok. In accepted rows it must remain unused.
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		const bool accepted = interfacesPage()->validatePage();
		EXPECT_EQ(accepted, std::string(c.m_message).empty());
		if (accepted) {
			EXPECT_EQ(script.count(), 0);
		}
		else {
			// Fatal, because the next lines read m_seen[0]. Exactly one box is expected even for
			// 400 / 181, where both angles are wrong: the check stops at the first error.
			ASSERT_EQ(script.count(), 1);
			EXPECT_EQ(script.m_seen[0].m_title, "Input error");
			EXPECT_EQ(script.m_seen[0].m_text, c.m_message);
		}
	}
}


// A side given through setLeftIsOutside() outlasts the user's own change: the box is checked by
// hand, and the next entry for a wall unchecks it again. An entry for type 2 leaves the box as it
// is.
TEST_F(InterfacesPage, ImportedOutsideSideIsAppliedOnEveryEntry) {
	interfacesPage()->setLeftIsOutside(false);
	enter(0);
	EXPECT_FALSE(leftIsOutside()->isChecked());
	// The wizard field has to agree with the box, since other code can read the choice through the
	// field.
	EXPECT_FALSE(m_wizard->field("leftIsOutside").toBool());
	leftIsOutside()->setChecked(true);
	enter(0);
	EXPECT_FALSE(leftIsOutside()->isChecked());
	// not for a construction without side choice
	leftIsOutside()->setChecked(true);
	enter(2);
	EXPECT_TRUE(leftIsOutside()->isChecked());
}


TEST_F(InterfacesPage, InterfacesAreAssignedToTheOuterSides) {
	using Layers = std::vector<HyrNewProjectLayer>;
	// The thicknesses all differ and only the first layer is of material A, so a mirrored order
	// shows up both in the grid steps and in the assignments. Neighbouring layers of material B
	// must stay separate.
	const Layers three = { { 0.1, "A" }, { 0.2, "B" }, { 0.3, "B" } };
	const Layers four = { { 0.1, "A" }, { 0.2, "B" }, { 0.3, "B" }, { 0.4, "B" } };
	struct Case {
		const char *				m_title;
		int							m_type;
		Layers						m_layers;
		bool						m_skip;
		bool						m_leftIsOutside;
		std::vector<double>			m_x;
		std::vector<double>			m_y;
		std::vector<std::string>	m_assignments;
		std::size_t					m_interfaces;
	};
	// The numbers in the assignment texts are the indices of the first and last cell, x before y.
	// Rows count from the bottom and the first layer lies next to the outside. For a floor with
	// the outside on top, layer A of 0.1 is therefore the last y step, giving 0.4, 0.3, 0.2, 0.1
	// and row 3; with the outside at the bottom it is row 0. Left or bottom is listed before right
	// or top, whichever of them is inside.
	const Case CASES[] = {
		{ "skipped", 0, three, true, true, { 0.1, 0.2, 0.3 }, { 1 },
		  { "Material Element A 0 0 0 0 0 0", "Material Element B 1 0 0 1 0 0", "Material Element B 2 0 0 2 0 0" }, 0 },
		{ "wall, left outside", 0, three, false, true, { 0.1, 0.2, 0.3 }, { 1 },
		  { "Material Element A 0 0 0 0 0 0", "Material Element B 1 0 0 1 0 0", "Material Element B 2 0 0 2 0 0",
			"Interface Left Outside 0 0 0 0 0 0", "Interface Right Inside 2 0 0 2 0 0" }, 2 },
		// mirrored: the first layer lies at the right, next to the outside
		{ "wall, right outside", 0, three, false, false, { 0.3, 0.2, 0.1 }, { 1 },
		  { "Material Element A 2 0 0 2 0 0", "Material Element B 1 0 0 1 0 0", "Material Element B 0 0 0 0 0 0",
			"Interface Left Inside 0 0 0 0 0 0", "Interface Right Outside 2 0 0 2 0 0" }, 2 },
		{ "floor, top outside", 1, four, false, true, { 1 }, { 0.4, 0.3, 0.2, 0.1 },
		  { "Material Element A 0 3 0 0 3 0", "Material Element B 0 2 0 0 2 0", "Material Element B 0 1 0 0 1 0",
			"Material Element B 0 0 0 0 0 0", "Interface Bottom Inside 0 0 0 0 0 0", "Interface Top Outside 0 3 0 0 3 0" },
		  2 },
		{ "floor, bottom outside", 1, four, false, false, { 1 }, { 0.1, 0.2, 0.3, 0.4 },
		  { "Material Element A 0 0 0 0 0 0", "Material Element B 0 1 0 0 1 0", "Material Element B 0 2 0 0 2 0",
			"Material Element B 0 3 0 0 3 0", "Interface Bottom Outside 0 0 0 0 0 0", "Interface Top Inside 0 3 0 0 3 0" },
		  2 },
		{ "single layer, mirrored", 0, { { 0.25, "A" } }, false, false, { 0.25 }, { 1 },
		  { "Material Element A 0 0 0 0 0 0", "Interface Left Inside 0 0 0 0 0 0", "Interface Right Outside 0 0 0 0 0 0" },
		  2 },
		// created, not assigned; the grid stays
		{ "2D", 2, {}, false, false, { 0.1, 0.1 }, { 0.1 }, {}, 2 },
		{ "2D rotation-symmetric layers", 4, three, false, false, { 0.1, 0.2, 0.3 }, { 1 },
		  { "Material Element A 0 0 0 0 0 0", "Material Element B 1 0 0 1 0 0", "Material Element B 2 0 0 2 0 0" }, 2 },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		// A new wizard per row keeps layers, grid and check boxes of one case out of the next.
		newWizard();
		setConstruction(c.m_type, c.m_layers);
		// The 2D row brings no layers. Its grid comes from the geometry page, where two columns
		// give the x steps 0.1 and 0.1.
		if (c.m_type == 2)
			child<QSpinBox>(geometryPage(), "spinBoxColumnCount")->setValue(2);
		// With this box off the expected grid has one step per layer, so the indices in the table
		// can be read as layer positions.
		child<QCheckBox>(geometryPage(), "checkBoxDiscretisation")->setChecked(false);
		enter(c.m_type);
		// Set after enter(), which unchecks the skip box itself when location data are used.
		skip()->setChecked(c.m_skip);
		leftIsOutside()->setChecked(c.m_leftIsOutside);
		const HYGRION::Project p = storeGeometryAndInterfaces();
		EXPECT_EQ(steps(p.m_discretization.m_xSteps), c.m_x);
		EXPECT_EQ(steps(p.m_discretization.m_ySteps), c.m_y);
		EXPECT_EQ(assignmentTexts(p), c.m_assignments);
		// Fatal, because entries 0 and 1 are read next. Inside comes first in the list even when
		// the construction is mirrored; only the assignments change sides.
		ASSERT_EQ(p.m_conditions.m_interfaceList.size(), c.m_interfaces);
		if (c.m_interfaces > 0) {
			EXPECT_EQ(p.m_conditions.m_interfaceList[0].m_name, "Inside");
			EXPECT_EQ(p.m_conditions.m_interfaceList[1].m_name, "Outside");
		}
		// The assignments must fit the stored grid, so an index beyond the last column or row
		// would be noticed here. The 2D row passes with no assignments at all.
		EXPECT_NO_THROW(p.m_assignments.checkParameters(p.m_discretization));
	}
}


TEST_F(InterfacesPage, ClimateModelsAndSurfaceParameters) {
	struct Case {
		const char *				m_title;
		const char *				m_indoor;
		const char *				m_outdoor;
		const char *				m_orientation;
		const char *				m_inclination;
		bool						m_german;
		HYGRION::Interface::climateTypeIndoor_t	m_climateIndoor;
		// NUM_WTA serves as the value for an indoor climate that is not a WTA one; the check of
		// the coefficients below depends on it.
		HYGRION::Interface::indoorWTAType_t		m_wta;
		std::vector<std::string>	m_insideParameters;
		HYGRION::Interface::climateTypeOutdoor_t	m_climateOutdoor;
		std::vector<std::string>	m_outsideParameters;
		std::vector<std::string>	m_outsideFlags;
		double						m_orientationDeg;
		double						m_inclinationDeg;
	};
	// The expected lists follow the index order in which parameterNames() and flagNames() collect.
	// Orientation and inclination are present in each of them, even for the DIN models that use no
	// angles.
	const std::vector<std::string> WTA_PARAMETERS = { "Orientation", "Inclination", "CustomIndoorHeatTransferCoefficient",
													  "CustomIndoorVaporTransferCoefficient" };
	const std::vector<std::string> NO_PARAMETERS = { "Orientation", "Inclination" };
	const std::vector<std::string> DYNAMIC_PARAMETERS = { "Orientation", "Inclination", "OutdoorHeatTransferCoefficient",
		"OutdoorConvectiveHeatTransferCoefficient", "OutdoorVaporTransferCoefficient", "OutdoorAdsorptionCoefficient",
		"OutdoorEmissionCoefficient", "OutdoorRainShelteringCoefficient" };
	const std::vector<std::string> DYNAMIC_FLAGS = { "UseHeatCond", "UseVapDiff", "UseShortWaveRadiation",
													 "UseLongWaveRadiation", "UseStandardRain" };
	// The German rows cover both notations: 22,5 must give 22.5, and 12.5 must still give 12.5
	// although the dot is the group separator in German. In the DIN row 123 and 45 are typed, but
	// 0 and 90 must be stored.
	const Case CASES[] = {
		{ "defaults", "radioButtonInsideWTANormalPlus5", "radioButtonOutsideFull", "270", "90", false,
		  HYGRION::Interface::CTI_WTA, HYGRION::Interface::WTA_NORMALP5_LOAD, WTA_PARAMETERS,
		  HYGRION::Interface::CTO_USER_DATA, DYNAMIC_PARAMETERS, DYNAMIC_FLAGS, 270, 90 },
		{ "WTA normal load, German number format", "radioButtonInsideWTANormal", "radioButtonOutsideFull", "22,5", "45",
		  true, HYGRION::Interface::CTI_WTA, HYGRION::Interface::WTA_NORMAL_LOAD, WTA_PARAMETERS,
		  HYGRION::Interface::CTO_USER_DATA, DYNAMIC_PARAMETERS, DYNAMIC_FLAGS, 22.5, 45 },
		{ "C number format under the German one", "radioButtonInsideWTANormal", "radioButtonOutsideFull", "12.5", "0",
		  true, HYGRION::Interface::CTI_WTA, HYGRION::Interface::WTA_NORMAL_LOAD, WTA_PARAMETERS,
		  HYGRION::Interface::CTO_USER_DATA, DYNAMIC_PARAMETERS, DYNAMIC_FLAGS, 12.5, 0 },
		// the disabled angle fields do not count
		{ "DIN inside and outside", "radioButtonInsideDIN", "radioButtonOutsideDIN", "123", "45", false,
		  HYGRION::Interface::CTI_DIN4108_2014, HYGRION::Interface::NUM_WTA, NO_PARAMETERS,
		  HYGRION::Interface::CTO_DIN4108, NO_PARAMETERS, {}, 0, 90 },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		// A default-constructed QLocale is a copy of the current default, kept so that it can be
		// put back after the project is stored.
		const QLocale previous;
		// Changed before newWizard(), so that the wizard is created and its fields are read under
		// the number format of the row.
		QLocale::setDefault(c.m_german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates));
		newWizard();
		setConstruction(0, { { 0.2, "A" }, { 0.05, "B" } });
		enter(0);
		radio(c.m_indoor)->setChecked(true);
		radio(c.m_outdoor)->setChecked(true);
		orientation()->setEditText(c.m_orientation);
		inclination()->setEditText(c.m_inclination);
		// Not fatal on purpose of the flow below: the test continues after a failure and so still
		// reaches the line that restores the locale.
		EXPECT_TRUE(interfacesPage()->validatePage());
		const HYGRION::Project p = storeGeometryAndInterfaces();
		// The default locale applies to the whole process. Without this line the German format
		// would carry over into later tests.
		QLocale::setDefault(previous);

		const HYGRION::Interface & inside = find(p, "Inside");
		EXPECT_EQ(inside.m_type, HYGRION::Interface::IT_ENGINEERING_INDOOR);
		EXPECT_EQ(inside.m_climateTypeIndoor, c.m_climateIndoor);
		EXPECT_EQ(inside.m_indoorWTAType, c.m_wta);
		EXPECT_EQ(inside.m_otherSideType, HYGRION::Interface::OS_INDOOR);
		EXPECT_EQ(parameterNames(inside), c.m_insideParameters);
		EXPECT_TRUE(flagNames(inside).empty());
		// Only the WTA climates carry their own coefficients; both load classes of the table
		// expect the same 8 W/m2K and 2.5e-08 s/m.
		if (c.m_wta != HYGRION::Interface::NUM_WTA) {
			const KOR::Parameter & alpha = inside.m_para[HYGRION::Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT];
			EXPECT_DOUBLE_EQ(alpha.get_value(KOR::Unit("W/m2K")), 8);
			// get_value() is asked for a given unit, so it says nothing about the unit the
			// parameter carries for input and output. That one is checked separately.
			EXPECT_EQ(alpha.IO_unit.name(), "W/m2K");
			const KOR::Parameter & beta = inside.m_para[HYGRION::Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT];
			EXPECT_DOUBLE_EQ(beta.get_value(KOR::Unit("s/m")), 2.5e-08);
		}
		// The stored type, climate and parameters must together be enough to yield a model.
		EXPECT_NE(inside.interfaceModel(), nullptr);

		const HYGRION::Interface & outside = find(p, "Outside");
		EXPECT_EQ(outside.m_type, HYGRION::Interface::IT_ENGINEERING_OUTDOOR);
		EXPECT_EQ(outside.m_climateTypeOutdoor, c.m_climateOutdoor);
		EXPECT_EQ(outside.m_otherSideType, HYGRION::Interface::OS_OUTDOOR);
		EXPECT_EQ(parameterNames(outside), c.m_outsideParameters);
		EXPECT_EQ(flagNames(outside), c.m_outsideFlags);
		EXPECT_DOUBLE_EQ(outside.m_para[HYGRION::Interface::P_ORIENTATION].get_value(KOR::Unit("Deg")), c.m_orientationDeg);
		EXPECT_DOUBLE_EQ(outside.m_para[HYGRION::Interface::P_INCLINATION].get_value(KOR::Unit("Deg")), c.m_inclinationDeg);
		EXPECT_EQ(outside.m_para[HYGRION::Interface::P_ORIENTATION].IO_unit.name(), "Deg");
		// Only the dynamic outdoor climate sets flags, so this condition leaves out the DIN row,
		// which has no transfer coefficients to compare.
		if (!c.m_outsideFlags.empty()) {
			const struct { HYGRION::Interface::para_t m_p; double m_value; const char * m_unit; } VALUES[] = {
				{ HYGRION::Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, 12, "W/m2K" },
				{ HYGRION::Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, 12, "W/m2K" },
				{ HYGRION::Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, 7.5e-08, "s/m" },
				{ HYGRION::Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT, 0.7, "-" },
				{ HYGRION::Interface::P_OUTDOOR_EMISSION_COEFFICIENT, 0.9, "-" },
				{ HYGRION::Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT, 0.7, "-" },
			};
			// Parameters are reached through their enum index, so the order of the table is free.
			// The name is added to the message because the index alone would not tell which one
			// failed.
			for (const auto & v : VALUES) {
				EXPECT_DOUBLE_EQ(outside.m_para[v.m_p].get_value(KOR::Unit(v.m_unit)), v.m_value) << outside.m_para[v.m_p].name;
				EXPECT_EQ(outside.m_para[v.m_p].IO_unit.name(), v.m_unit) << outside.m_para[v.m_p].name;
			}
		}
		EXPECT_NE(outside.interfaceModel(), nullptr);
		EXPECT_NO_THROW(outside.checkParameters());
		// the project file keeps them as they are
		EXPECT_EQ(test::projectText(p).find("cannot be written"), std::string::npos);
	}
}
