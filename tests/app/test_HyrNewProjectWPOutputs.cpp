/*
 * Checks what the outputs page of the new project assistant writes into a project: the two output
 * grids, the output definitions and their assignments to cells or sides. The fixture's enter()
 * sets construction and calculation and then initialises the page, and store() switches the grid
 * refinement off, stores geometry and interfaces and then adds the outputs to the same project.
 * The tests turn that project into text lines and compare them with expected lists, so the order
 * of the outputs is checked as well. The last test removes a quantity from the shared settings to
 * make the creation of a project fail halfway.
 */
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_QuantityManager.h>

#include <HYGRION_Project.h>

#include <QtVela_ParameterEdit.h>

#include "GermanTexts.h"
#include "HyrProjectHandler.h"
#include "WizardPagesFixture.h"

namespace {

using test::assignmentTexts;

/*! The outputs page of an assistant over the fixture's databases; the quantities are those the
	main window loaded at its start.
*/
class OutputsPage : public test::WizardPagesTest {
protected:
	QCheckBox * box(const char * name) const { return child<QCheckBox>(outputsPage(), name); }
	QtVela::ParameterEdit * fieldsGrid() const { return child<QtVela::ParameterEdit>(outputsPage(), "lineEditFieldsGrid"); }
	QtVela::ParameterEdit * singleGrid() const { return child<QtVela::ParameterEdit>(outputsPage(), "lineEditSingleGrid"); }

	/*! Enters the page for a construction of that type (with materials A and B) and calculation. */
	void enter(int geometryType, bool thermal, const std::vector<HyrNewProjectLayer> & layers) {
		// The construction and the calculation type have to be chosen before initializePage(),
		// because the page sets its moisture boxes from the calculation type at that moment.
		// Called directly, it stands in for the user reaching the page.
		setConstruction(geometryType, layers);
		child<QRadioButton>(qobject_cast<QWizardPage *>(m_wizard->page(2)),
							thermal ? "radioButtonPureThermal" : "radioButtonHygrothermalSimulation")->setChecked(true);
		outputsPage()->initializePage();
	}

	/*! The grid, interfaces and outputs of the pages after Finish (grid not discretised). */
	HYGRION::Project store(bool leftIsOutside) {
		// Without discretisation each layer stays one cell, so the expected ranges can be written
		// as layer numbers: three layers end at index 2.
		child<QCheckBox>(geometryPage(), "checkBoxDiscretisation")->setChecked(false);
		m_wizard->setField("leftIsOutside", leftIsOutside);
		child<QCheckBox>(interfacesPage(), "checkBoxSkip")->setChecked(true);
		// The grid has to be in the project first, since the outputs' assignments give their
		// ranges as cell indices of it.
		HYGRION::Project p = storeGeometryAndInterfaces();
		outputsPage()->storeOutputs(p);
		return p;
	}

	/*! Each output as "<name>|<quantity>|<unit>|<space type>|<grid>". */
	static std::vector<std::string> outputTexts(const HYGRION::Project & p) {
		// Six parts are joined, with the time type between the space type and the grid name, as in
		// "Temperature profile|Temperature|C|Single|None|Fields/Profiles (1.5 d)".
		std::vector<std::string> texts;
		for (const HYGRION::OutputFile & o : p.m_outputs.m_outputDefinitions)
			texts.push_back(o.m_name + "|" + o.m_quantity + "|" + o.m_valueUnit + "|"
							+ HYGRION::KeywordList::Keyword("OutputFile::space_type_t", o.m_spaceType) + "|"
							+ HYGRION::KeywordList::Keyword("OutputFile::time_type_t", o.m_timeType) + "|" + o.m_gridName);
		return texts;
	}
	/*! Assignments of the outputs only. */
	static std::vector<std::string> outputAssignments(const HYGRION::Project & p) {
		// The prefix is compared with its trailing blank, seven characters in all, which drops the
		// assignments stored by the geometry and interfaces pages.
		std::vector<std::string> texts;
		for (const std::string & t : assignmentTexts(p))
			if (t.compare(0, 7, "Output ") == 0)
				texts.push_back(t);
		return texts;
	}
};

// Three layers of two materials. B occurs twice in a row, so a range ending at 2 shows that
// layers, not materials, are counted.
const std::vector<HyrNewProjectLayer> WALL = { { 0.2, "A" }, { 0.05, "B" }, { 0.02, "B" } };

} // namespace


// In German the grids are named in German with the German decimal comma (a name the user reads;
// the project file keeps the step as a number with a decimal point).
TEST_F(OutputsPage, GridNamesInTheProgramsLanguageAndNumberFormat) {
	// Has to exist before the page is entered and the outputs are stored, as the grid names are
	// formed with the language and number format then in force.
	test::German german;
	ASSERT_TRUE(german.m_loaded);
	enter(0, false, WALL);
	const HYGRION::Project p = store(true);
	// An ASSERT, because the lines below index both grids and would read past the end of a shorter
	// vector.
	ASSERT_EQ(p.m_outputs.m_grids.size(), 2u);
	EXPECT_EQ(p.m_outputs.m_grids[0].m_name, "Felder/Profile (1,5 d)");
	EXPECT_EQ(p.m_outputs.m_grids[1].m_name, "Einzelwerte (1 h)");
	// The step is held in seconds whatever unit is shown: 1.5 d gives 1.5 * 86400 = 129600.
	EXPECT_DOUBLE_EQ(p.m_outputs.m_grids[0].m_intervals.at(0).m_para[HYGRION::Interval::P_STEPSIZE].value, 1.5 * 86400);
	ASSERT_FALSE(p.m_outputs.m_outputDefinitions.empty());
	EXPECT_EQ(p.m_outputs.m_outputDefinitions[0].m_gridName, "Felder/Profile (1,5 d)");
}


TEST_F(OutputsPage, DefaultsOfAHygrothermalWall) {
	enter(0, false, WALL);
	EXPECT_TRUE(outputsPage()->isComplete());
	EXPECT_TRUE(child<QGroupBox>(outputsPage(), "groupBox1DOutputs")->isEnabled());
	const HYGRION::Project p = store(true);

	ASSERT_EQ(p.m_outputs.m_grids.size(), 2u);
	const HYGRION::OutputGrid & fields = p.m_outputs.m_grids[0];
	EXPECT_EQ(fields.m_name, "Fields/Profiles (1.5 d)");
	ASSERT_EQ(fields.m_intervals.size(), 1u);
	// m_para is an array indexed by the P_ constants, so the pointer to its first element serves
	// all the checks below.
	const KOR::Parameter * interval = fields.m_intervals[0].m_para;
	EXPECT_EQ(interval[HYGRION::Interval::P_STEPSIZE].name, "StepSize");
	EXPECT_DOUBLE_EQ(interval[HYGRION::Interval::P_STEPSIZE].value, 1.5 * 86400);
	EXPECT_EQ(interval[HYGRION::Interval::P_STEPSIZE].IO_unit.name(), "d");
	EXPECT_EQ(interval[HYGRION::Interval::P_DURATION].name, "Duration");
	// A duration of 0 is written with its name and unit, whereas the end time further down stays
	// unset, which its empty name shows.
	EXPECT_EQ(interval[HYGRION::Interval::P_DURATION].value, 0);
	EXPECT_EQ(interval[HYGRION::Interval::P_DURATION].IO_unit.name(), "a");
	EXPECT_EQ(interval[HYGRION::Interval::P_START].value, 0);
	EXPECT_TRUE(interval[HYGRION::Interval::P_END].name.empty());
	EXPECT_EQ(p.m_outputs.m_grids[1].m_name, "Single values (1 h)");
	EXPECT_DOUBLE_EQ(p.m_outputs.m_grids[1].m_intervals.at(0).m_para[HYGRION::Interval::P_STEPSIZE].value, 3600);

	// The profiles go to the coarse field grid with one value per cell. The integral and the
	// surface values go to the hourly grid. Integrating the density over the volume turns kg/m3
	// into kg.
	const std::vector<std::string> outputs = {
		"Temperature profile|Temperature|C|Single|None|Fields/Profiles (1.5 d)",
		"Relative humidity profile|RelativeHumidity|%|Single|None|Fields/Profiles (1.5 d)",
		"Moisture content profile|MoistureMassDensity|kg/m3|Single|None|Fields/Profiles (1.5 d)",
		"Moisture content integral|MoistureMassDensity|kg|Integral|None|Single values (1 h)",
		"Surface temperature - outer surface|Temperature|C|Mean|None|Single values (1 h)",
		"Surface temperature - inner surface|Temperature|C|Mean|None|Single values (1 h)",
		"Surface relative humidity - outer surface|RelativeHumidity|%|Mean|None|Single values (1 h)",
		"Surface relative humidity - inner surface|RelativeHumidity|%|Mean|None|Single values (1 h)",
		"Surface heat flux - outer surface|TotalFluxHeat|W/m2|Mean|None|Single values (1 h)",
		"Surface heat flux - inner surface|TotalFluxHeat|W/m2|Mean|None|Single values (1 h)",
	};
	EXPECT_EQ(outputTexts(p), outputs);
	// The six numbers are the first and the last cell as x, y, z: "0 0 0 2 0 0" covers columns 0
	// to 2. Surface temperature and humidity are taken from the outermost cell as elements, while
	// the heat flux is assigned to its left or right side.
	const std::vector<std::string> assignments = {
		"Output Element Temperature profile 0 0 0 2 0 0",
		"Output Element Relative humidity profile 0 0 0 2 0 0",
		"Output Element Moisture content profile 0 0 0 2 0 0",
		"Output Element Moisture content integral 0 0 0 2 0 0",
		"Output Element Surface temperature - outer surface 0 0 0 0 0 0",
		"Output Element Surface temperature - inner surface 2 0 0 2 0 0",
		"Output Element Surface relative humidity - outer surface 0 0 0 0 0 0",
		"Output Element Surface relative humidity - inner surface 2 0 0 2 0 0",
		"Output Left Surface heat flux - outer surface 0 0 0 0 0 0",
		"Output Right Surface heat flux - inner surface 2 0 0 2 0 0",
	};
	EXPECT_EQ(outputAssignments(p), assignments);
	EXPECT_NO_THROW(p.m_outputs.checkParameters());
	// The ranges are checked against the grid of the same project, so an index beyond the last
	// layer would show here.
	EXPECT_NO_THROW(p.m_assignments.checkParameters(p.m_discretization));
}


TEST_F(OutputsPage, OutputsByCalculationGeometryAndSide) {
	struct Case {
		const char *				m_title;
		int							m_type;
		bool						m_thermal;
		bool						m_leftIsOutside;
		bool						m_skip;
		std::vector<std::string>	m_assignments;
	};
	// Thicknesses differ from WALL. For type 1 the layers are stacked along y, so the expected
	// ranges end in "0 2 0" instead of "2 0 0".
	const std::vector<HyrNewProjectLayer> FLOOR = { { 0.05, "A" }, { 0.1, "B" }, { 0.2, "B" } };
	// Surface outputs are listed by position, the low index side first, and only their names
	// change with the side that is outside. With the right side outside, cell 0 therefore carries
	// "inner surface". A skipped page expects an empty list.
	const Case CASES[] = {
		{ "pure thermal wall", 0, true, true, false,
		  { "Output Element Temperature profile 0 0 0 2 0 0",
			"Output Element Surface temperature - outer surface 0 0 0 0 0 0",
			"Output Element Surface temperature - inner surface 2 0 0 2 0 0",
			"Output Left Surface heat flux - outer surface 0 0 0 0 0 0",
			"Output Right Surface heat flux - inner surface 2 0 0 2 0 0" } },
		{ "wall, right side outside", 0, true, false, false,
		  { "Output Element Temperature profile 0 0 0 2 0 0",
			"Output Element Surface temperature - inner surface 0 0 0 0 0 0",
			"Output Element Surface temperature - outer surface 2 0 0 2 0 0",
			"Output Left Surface heat flux - inner surface 0 0 0 0 0 0",
			"Output Right Surface heat flux - outer surface 2 0 0 2 0 0" } },
		// the top side (last row) faces outdoors
		{ "floor, top outside", 1, true, true, false,
		  { "Output Element Temperature profile 0 0 0 0 2 0",
			"Output Element Surface temperature - inner surface 0 0 0 0 0 0",
			"Output Element Surface temperature - outer surface 0 2 0 0 2 0",
			"Output Bottom Surface heat flux - inner surface 0 0 0 0 0 0",
			"Output Top Surface heat flux - outer surface 0 2 0 0 2 0" } },
		{ "floor, bottom outside", 1, true, false, false,
		  { "Output Element Temperature profile 0 0 0 0 2 0",
			"Output Element Surface temperature - outer surface 0 0 0 0 0 0",
			"Output Element Surface temperature - inner surface 0 2 0 0 2 0",
			"Output Bottom Surface heat flux - outer surface 0 0 0 0 0 0",
			"Output Top Surface heat flux - inner surface 0 2 0 0 2 0" } },
		{ "2D: no surface outputs", 2, false, true, false,
		  { "Output Element Temperature profile 0 0 0 0 0 0",
			"Output Element Relative humidity profile 0 0 0 0 0 0",
			"Output Element Moisture content profile 0 0 0 0 0 0",
			"Output Element Moisture content integral 0 0 0 0 0 0" } },
		{ "2D rotation-symmetric: no surface outputs", 4, true, true, false,
		  { "Output Element Temperature profile 0 0 0 2 0 0" } },
		{ "skipped", 0, false, true, true, {} },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		// A fresh assistant for each case, because boxes such as the skip box would otherwise
		// carry their state into the next one.
		newWizard();
		enter(c.m_type, c.m_thermal, c.m_type == 1 ? FLOOR : WALL);
		EXPECT_EQ(child<QGroupBox>(outputsPage(), "groupBox1DOutputs")->isEnabled(), c.m_type <= 1);
		for (const char * moisture : { "checkBoxOPRelativeHumidityProfile", "checkBoxOPMoistureContentProfile",
									   "checkBoxOPMoistureMassIntegral", "checkBoxOPSurfaceRelativeHumidity" })
		{
			// The check after this one reads WA_ForceDisabled instead of isEnabled(), because a
			// widget inside a disabled group also reports itself as disabled. The attribute tells
			// only whether the box was switched off itself.
			EXPECT_EQ(box(moisture)->isChecked(), !c.m_thermal) << moisture;
			// switched itself, whatever the group
			EXPECT_EQ(!box(moisture)->testAttribute(Qt::WA_ForceDisabled), !c.m_thermal) << moisture;
		}
		box("checkBoxSkip")->setChecked(c.m_skip);
		if (c.m_skip) {
			EXPECT_FALSE(child<QGroupBox>(outputsPage(), "groupBox")->isEnabled());
			EXPECT_FALSE(child<QGroupBox>(outputsPage(), "groupBox_2")->isEnabled());
			EXPECT_FALSE(child<QGroupBox>(outputsPage(), "groupBox1DOutputs")->isEnabled());
		}
		const HYGRION::Project p = store(c.m_leftIsOutside);
		EXPECT_EQ(outputAssignments(p), c.m_assignments);
		// Each output has exactly one assignment, so both lists have the same length.
		EXPECT_EQ(p.m_outputs.m_outputDefinitions.size(), c.m_assignments.size());
		EXPECT_EQ(p.m_outputs.m_grids.size(), c.m_skip ? 0u : 2u);
	}
}


TEST_F(OutputsPage, MoistureChecksComeBackOnEveryEntry) {
	enter(0, false, WALL);
	box("checkBoxOPMoistureContentProfile")->setChecked(false);
	// Unlike the moisture boxes, this one is not reset by entering the page.
	box("checkBoxOPSurfaceHeatFlux")->setChecked(false);
	outputsPage()->initializePage();
	EXPECT_TRUE(box("checkBoxOPMoistureContentProfile")->isChecked());
	// the others keep their state
	EXPECT_FALSE(box("checkBoxOPSurfaceHeatFlux")->isChecked());
	const HYGRION::Project p = store(true);
	// Ten outputs by default, less the heat flux of the outer and the inner surface. The moisture
	// content profile counts again, as its box was checked anew.
	EXPECT_EQ(p.m_outputs.m_outputDefinitions.size(), 8u);
}


TEST_F(OutputsPage, GridStepsMustBePositiveNumbers) {
	// The spy has to be connected before the first edit, as it counts only signals sent after its
	// creation.
	QSignalSpy changed(outputsPage(), &QWizardPage::completeChanged);
	struct Case {
		const char *	m_fields;
		const char *	m_single;
		bool			m_complete;
	};
	// Zero, negative, empty and non-numeric steps are refused in either field, and one bad field
	// is enough. Exponent notation counts as a number.
	const Case CASES[] = {
		{ "0", "1", false },
		{ "-2", "1", false },
		{ "", "1", false },
		{ "1.5", "0", false },
		{ "1.5", "abc", false },
		{ "1e-3", "2", true },
		{ "7", "24", true },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(std::string(c.m_fields) + " / " + c.m_single);
		// The text is set and textEdited is then emitted by hand to stand in for typing.
		fieldsGrid()->setText(c.m_fields);
		emit fieldsGrid()->textEdited(c.m_fields);
		singleGrid()->setText(c.m_single);
		emit singleGrid()->textEdited(c.m_single);
		EXPECT_EQ(outputsPage()->isComplete(), c.m_complete);
	}
	// Two edits for each of the seven cases give 14 signals: the page announces every edit, even
	// when its completeness stays the same.
	EXPECT_EQ(changed.count(), 2 * static_cast<int>(sizeof(CASES) / sizeof(CASES[0])));
	// the skip box does not lift it
	fieldsGrid()->setText("0");
	box("checkBoxSkip")->setChecked(true);
	EXPECT_FALSE(outputsPage()->isComplete());
	box("checkBoxSkip")->setChecked(false);

	// a grid in another unit is named in it
	enter(0, true, WALL);
	fieldsGrid()->setText("12");
	child<QComboBox>(outputsPage(), "comboBoxFieldsGrid")->setCurrentText("h");
	// Changing the unit converts the number at once: 12 d * 24 = 288 h.
	EXPECT_EQ(fieldsGrid()->text(), "288");
	const HYGRION::Project p = store(true);
	ASSERT_EQ(p.m_outputs.m_grids.size(), 2u);
	EXPECT_EQ(p.m_outputs.m_grids[0].m_name, "Fields/Profiles (288 h)");
	// The 24 is left over from the last case above, as entering the page does not reset the steps.
	EXPECT_EQ(p.m_outputs.m_grids[1].m_name, "Single values (24 h)");
}


TEST_F(OutputsPage, UnknownQuantityStopsTheProjectCreation) {
	HYGRION::Project p;
	// One column is enough of a grid for an output to be assigned to.
	p.m_discretization.m_xSteps.m_data = { 0.1 };
	try {
		outputsPage()->createFieldOutput(p, "x", "NoSuchQuantity", "grid");
		ADD_FAILURE() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid/unrecognized quantity 'NoSuchQuantity'.");
	}
	// The quantity has to be looked up before anything is added, so that a failure leaves neither
	// a definition nor an assignment behind.
	EXPECT_TRUE(p.m_outputs.m_outputDefinitions.empty());
	EXPECT_TRUE(p.m_assignments.m_assignmentList.empty());

	// the handler keeps its project when the assistant fails while writing the new one
	HyrProjectHandler & handler = m_window->projectHandler();
	ASSERT_TRUE(test::newProject(handler, m_window.get()));
	// A marker that a newly created project would not carry, so the comparison at the end tells
	// the old project from a replaced one.
	handler.project().m_projectName = "kept";
	const std::string before = test::projectText(handler.project());
	// A reference to the manager in the settings, so the assignment below changes what the
	// assistant sees.
	KOR::QuantityManager & quantities = settings().m_quantityManager;
	// Rebuilt without the one quantity. The heat flux outputs come last on the page, so the others
	// precede the failure.
	KOR::QuantityManager without;
	for (const KOR::Quantity & q : quantities.quantities())
		if (q.m_name != "TotalFluxHeat")
			without.addQuantity(q);
	quantities = without;
	try {
		test::newProject(handler, m_window.get());
		ADD_FAILURE() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid/unrecognized quantity 'TotalFluxHeat'.");
	}
	EXPECT_EQ(test::projectText(handler.project()), before);
}
