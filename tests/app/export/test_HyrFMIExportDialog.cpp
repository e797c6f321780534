// The FMU export dialog: presets from the project file, the variables and table rows built from
// the project (external climate conditions, scalar outputs, pipe-collector outputs), and the
// checks of "Generate FMU" with their messages.

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include <QtVela_BrowseFilenameWidget.h>

#include "ExportTestSupport.h"
#include "HyrFMIExportDialog.h"

namespace {

using HYGRION::Assignment;
using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION::OutputFile;

// Runs the FMU export dialog without a user and compares its variable list, its two tables and its
// message boxes with expected values. Small builders make conditions, outputs, assignments and
// interfaces; a test puts them into a project, and prepare() hands that project to the dialog with
// a path in a temporary directory. The tests then read the dialog's results directly, or click its
// button through generate() while a ModalScript, which has to exist before the click, answers the
// boxes. The widget pointers of the fixture belong to the dialog, so they are valid only from
// SetUp() to TearDown().
ClimateCond climateCondition(const std::string & name, ClimateCond::condition_t type, ClimateCond::kind_t kind) {
	ClimateCond cc;
	cc.m_name = name;
	cc.m_type = type;
	cc.m_kind = kind;
	return cc;
}

// An output made here is not yet a variable of the dialog: the project also needs an output
// assignment whose reference name equals 'name', character for character, blanks included.
OutputFile output(const std::string & name, const std::string & quantity, const std::string & unit,
				  OutputFile::space_type_t space)
{
	OutputFile o;
	o.m_name = name;
	o.m_quantity = quantity;
	o.m_valueUnit = unit;
	o.m_spaceType = space;
	o.m_timeType = OutputFile::TIME_NONE;
	o.m_gridName = "hourly";
	return o;
}

// The first three numbers are the lower corner of the range and the last three the upper one, both
// inclusive: x1 = 1, x2 = 1 is one column, x1 = 0, x2 = 1 is two.
Assignment assignment(Assignment::type_t type, const std::string & reference, Assignment::location_t location,
					  unsigned int x1, unsigned int y1, unsigned int z1, unsigned int x2, unsigned int y2, unsigned int z2)
{
	Assignment a;
	a.m_type = type;
	a.m_referenceName = reference;
	a.m_location = location;
	a.m_range.set(x1, y1, z1, x2, y2, z2);
	return a;
}

// The row is fixed to y = 0, so 'x1' and 'x2' alone decide how many columns are covered. The lower
// z is 0 as well: z2 = 2 gives the three layers 0 to 2.
Assignment outputAt(const std::string & reference, unsigned int x1, unsigned int x2, unsigned int z2 = 0) {
	return assignment(Assignment::ST_OUTPUT, reference, Assignment::SL_ELEMENT, x1, 0, 0, x2, 0, z2);
}

/*! A heat-conduction pipe collector with the outputs T0 and Qdot (and HP, which no type offers). */
BoundaryCond pipeCollector(const std::string & name, BoundaryCond::kind_t kind = BoundaryCond::BK_PIPECOLLECTOR) {
	BoundaryCond bc;
	bc.m_name = name;
	bc.m_type = BoundaryCond::BC_HEAT_CONDUCTION;
	// With another kind, such as BK_EXCHANGE, the condition carries the same switched-on outputs,
	// which lets a test show that the kind decides and not the outputs.
	bc.m_kind = kind;
	for (BoundaryCond::output_t o : { BoundaryCond::O_PIPE_COLLECTOR_T0, BoundaryCond::O_PIPE_COLLECTOR_QDOT,
									  BoundaryCond::O_PIPE_COLLECTOR_HP })
		bc.m_outputs[o].setOrClear(HYGRION::KeywordList::Keyword("BoundaryCond::output_t", o), true);
	// named but off: not an output
	bc.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_TR].m_name = "PipeCollectorTr";
	return bc;
}

// The references are names of boundary conditions, not objects, so a test can also pass a name
// that has no boundary condition in the project.
HYGRION::Interface interface(const std::string & name, const std::vector<std::string> & bcs) {
	HYGRION::Interface i;
	i.m_name = name;
	i.m_bcReferences = bcs;
	return i;
}

// googletest makes a new fixture object for each test, so no dialog, setting or file path carries
// over from one test to the next. Within a test the same dialog is often prepared several times.
class HyrFMIExportDialogTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		KOR::QuantityManager & quantities = m_settings.m_settings.m_quantityManager;
		// Fills the quantity manager of the scoped settings before the dialog is created. Tests
		// that tell a known quantity from "NoSuchQuantity", or expect a description such as
		// "Relative humidity", depend on this list.
		quantities.read(test::fileBytes(":/quantities.txt").toStdString());
		// There is no parent widget, so the unique_ptr is the sole owner of the dialog.
		m_dialog.reset(new HyrFMIExportDialog(nullptr));
		m_name = m_dialog->findChild<QLineEdit *>("lineEditModelName");
		m_path = m_dialog->findChild<QtVela::BrowseFilenameWidget *>("lineEditFilePath");
		m_inputs = m_dialog->findChild<QTableWidget *>("tableWidgetInputVars");
		m_outputs = m_dialog->findChild<QTableWidget *>("tableWidgetOutputVars");
		// findChild() gives null when the object name or the class does not match, for example
		// after renaming a widget in the form. The fatal failure here makes googletest skip the
		// test body, which would otherwise use null pointers.
		ASSERT_TRUE(m_name && m_path && m_inputs && m_outputs);
	}
	// Deletes the dialog while the settings scope and the temporary directory still exist. The raw
	// widget pointers dangle from here on.
	void TearDown() override { m_dialog.reset(); }

	// Only the path is handed over; the tests here never write the project file itself. The
	// default name explains the values "wall" and "wall.fmu" expected where a test gives no file.
	void prepare(const HYGRION::Project & project, const QString & file = "wall.h6p") {
		m_dialog->prepare(KOR::Path((m_dir + "/" + file).toStdString()), project);
	}

	/*! The variable names in list order. */
	QStringList variableNames() const {
		QStringList names;
		for (const FMUVariable & v : m_dialog->m_variables)
			names << v.m_name;
		return names;
	}

	/*! Clicks "Generate FMU"; the boxes it opens go to 'dialogs'. */
	void generate() {
		QPushButton * button = nullptr;
		// The button is recognised by its visible text, so a changed label leaves the pointer
		// null.
		for (QAbstractButton * b : m_dialog->findChild<QDialogButtonBox *>("buttonBox")->buttons()) {
			if (b->text() == "Generate FMU")
				button = qobject_cast<QPushButton *>(b);
		}
		// A failing ASSERT leaves only this helper; the calling test goes on, and its own checks
		// then fail as well.
		ASSERT_NE(button, nullptr);
		// click() returns after the slot has run, including the event loop of a message box.
		// Without a ModalScript created beforehand, a box would block the test here.
		button->click();
	}

	test::TempDir						m_tmp;
	QString								m_dir;
	// Declared before m_dialog, so it is constructed earlier and destroyed later than the dialog
	// that works with these settings.
	test::SettingsScope					m_settings;
	std::unique_ptr<HyrFMIExportDialog>	m_dialog;
	QLineEdit *							m_name = nullptr;
	QtVela::BrowseFilenameWidget *		m_path = nullptr;
	QTableWidget *						m_inputs = nullptr;
	QTableWidget *						m_outputs = nullptr;
};

} // namespace


// The model name comes from the project file's base name, made an identifier; the target lies
// beside the project file, its blanks replaced.
TEST_F(HyrFMIExportDialogTest, PresetsFromTheProjectFile) {
	// The two names follow different rules. In "Wand ä (neu)" the model name turns blank, ä, blank
	// and bracket into four underscores and the closing bracket into a fifth, while the file name
	// changes only its two blanks. "2 layers" gets a leading underscore because an identifier must
	// not begin with a digit, and "wall.v2.h6p" loses only its last suffix.
	const struct {
		const char *	m_file;
		const char *	m_model;
		const char *	m_fmu;
	} cases[] = {
		{ "my wall.h6p", "my_wall", "my_wall.fmu" },
		{ "Wall-1.h6p", "Wall_1", "Wall-1.fmu" },
		{ "2 layers.h6p", "_2_layers", "2_layers.fmu" },
		{ "Wand ä (neu).h6p", "Wand____neu_", "Wand_ä_(neu).fmu" },
		{ "wall.v2.h6p", "wall_v2", "wall.v2.fmu" },
	};
	for (const auto & c : cases) {
		prepare(HYGRION::Project(), QString::fromUtf8(c.m_file));
		EXPECT_EQ(m_name->text().toStdString(), c.m_model) << c.m_file;
		// The preset has to pass the dialog's own name check, or an untouched dialog could not be
		// accepted.
		EXPECT_TRUE(HyrFMIExportDialog::isValidModelName(m_name->text())) << c.m_file;
		EXPECT_EQ(m_path->filename().toStdString(), (m_dir + "/" + QString::fromUtf8(c.m_fmu)).toStdString()) << c.m_file;
	}
}


// External climate conditions become inputs in list order; others do not.
TEST_F(HyrFMIExportDialogTest, ExternalClimateConditionsAreInputs) {
	HYGRION::Project p;
	// Two conditions that are not external stand between the external ones, so list index and
	// table row differ: "Indoor RH" is entry 3 of the project but row 1 of the table. The double
	// blank in "Outdoor  temp" must shrink to one underscore.
	p.m_conditions.m_ccList = { climateCondition("Outdoor  temp", ClimateCond::CC_TEMPERATURE, ClimateCond::CK_EXTERNAL),
								climateCondition("File", ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA),
								climateCondition("Constant", ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT),
								climateCondition("Indoor RH", ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CK_EXTERNAL) };
	prepare(p);
	EXPECT_EQ(variableNames(), QStringList({ "ClimateCond.Outdoor_temp", "ClimateCond.Indoor_RH" }));
	ASSERT_EQ(m_dialog->m_variables.size(), 2u);
	EXPECT_TRUE(m_dialog->m_variables[0].m_input);
	// The builder sets no unit, so "C" and "%" have to follow from the type of the condition.
	EXPECT_EQ(m_dialog->m_variables[0].m_unit, "C");
	EXPECT_EQ(m_dialog->m_variables[0].m_quantity, "Temperature");
	EXPECT_EQ(m_dialog->m_variables[1].m_unit, "%");
	EXPECT_EQ(m_dialog->m_variables[1].m_quantity, "RelativeHumidity");

	ASSERT_EQ(m_inputs->rowCount(), 2);
	ASSERT_EQ(m_inputs->columnCount(), 3);
	EXPECT_EQ(m_inputs->horizontalHeaderItem(0)->text(), "Variable name");
	EXPECT_EQ(m_inputs->horizontalHeaderItem(1)->text(), "Condition type");
	EXPECT_EQ(m_inputs->horizontalHeaderItem(2)->text(), "Unit");
	// The dialog has not been shown here, so isVisible() would be false in any case. isVisibleTo()
	// tells whether the header would appear once the dialog is shown.
	EXPECT_FALSE(m_inputs->verticalHeader()->isVisibleTo(m_dialog.get()));
	EXPECT_EQ(m_inputs->item(0, 0)->text(), "ClimateCond.Outdoor_temp");
	// The literal 0 is the index of CC_TEMPERATURE in the keyword list; the line depends on that
	// enum value staying first.
	EXPECT_EQ(m_inputs->item(0, 1)->text(), QString("%1 [Temperature]")
												.arg(HYGRION::KeywordList::Description("ClimateCond::condition_t", 0)));
	EXPECT_EQ(m_inputs->item(1, 2)->text(), "%");
	// The flags are compared as a whole: a cell that is also selectable or editable fails.
	for (int row = 0; row < 2; ++row) {
		for (int col = 0; col < 3; ++col)
			EXPECT_EQ(m_inputs->item(row, col)->flags(), Qt::ItemIsEnabled) << row << "," << col;
	}
	EXPECT_EQ(m_outputs->rowCount(), 0);
}


// An output definition is an output variable when it gives one value of a known quantity.
TEST_F(HyrFMIExportDialogTest, ScalarOutputDefinitionsAreOutputs) {
	// SPACE_SINGLE needs exactly one output assignment covering one column and one row, while
	// several layers are allowed: outputAt("o", 2, 2, 2) spans z 0 to 2 and still counts. For a
	// coordinate location the range 0 to 3 is not counted as elements. Mean, integral and maximum
	// reduce what they cover to one value, so ranges and several assignments pass, but at least
	// one is needed. A material assignment with the same name does not count.
	const struct {
		const char *				m_what;
		OutputFile::space_type_t	m_space;
		const char *				m_quantity;
		std::vector<Assignment>		m_assignments;
		bool						m_output;
	} cases[] = {
		{ "Single, one element", OutputFile::SPACE_SINGLE, "Temperature", { outputAt("o", 1, 1) }, true },
		{ "Single, two single elements", OutputFile::SPACE_SINGLE, "Temperature", { outputAt("o", 0, 0), outputAt("o", 1, 1) },
		  false },
		{ "Single, two columns", OutputFile::SPACE_SINGLE, "Temperature", { outputAt("o", 0, 1) }, false },
		{ "Single, two rows", OutputFile::SPACE_SINGLE, "Temperature",
		  { assignment(Assignment::ST_OUTPUT, "o", Assignment::SL_ELEMENT, 0, 0, 0, 0, 1, 0) }, false },
		{ "Single, one column and row over three layers", OutputFile::SPACE_SINGLE, "Temperature",
		  { outputAt("o", 2, 2, 2) }, true },
		{ "Single, one coordinate", OutputFile::SPACE_SINGLE, "Temperature",
		  { assignment(Assignment::ST_OUTPUT, "o", Assignment::SL_COORDINATE, 0, 0, 0, 3, 3, 0) }, true },
		{ "Single, side of one element", OutputFile::SPACE_SINGLE, "FluxHeatConduction",
		  { assignment(Assignment::ST_OUTPUT, "o", Assignment::SL_LEFT, 0, 0, 0, 0, 0, 0) }, true },
		{ "Single, one element and a material of that name", OutputFile::SPACE_SINGLE, "Temperature",
		  { outputAt("o", 1, 1), assignment(Assignment::ST_MATERIAL, "o", Assignment::SL_ELEMENT, 0, 0, 0, 0, 0, 0) }, true },
		{ "Mean over a range", OutputFile::SPACE_MEAN, "Temperature", { outputAt("o", 0, 5) }, true },
		{ "Integral over two ranges", OutputFile::SPACE_INTEGRAL, "EnergyDensity", { outputAt("o", 0, 1), outputAt("o", 3, 4) },
		  true },
		{ "Max, one element", OutputFile::SPACE_MAX, "Temperature", { outputAt("o", 0, 0) }, true },
		{ "Mean without assignment", OutputFile::SPACE_MEAN, "Temperature", {}, false },
		{ "Mean of an unknown quantity", OutputFile::SPACE_MEAN, "NoSuchQuantity", { outputAt("o", 0, 5) }, false },
	};
	for (const auto & c : cases) {
		HYGRION::Project p;
		// Each case uses "W/m2", even for a temperature, so the unit check further down proves
		// that the unit comes from the output definition and not from the quantity.
		p.m_outputs.m_outputDefinitions = { output("o", c.m_quantity, "W/m2", c.m_space) };
		p.m_assignments.m_assignmentList = c.m_assignments;
		// The same dialog is prepared for one case after the other, so a case that expects no rows
		// also shows that the rows of the case before are gone.
		prepare(p);
		EXPECT_EQ(m_dialog->m_variables.size(), c.m_output ? 1u : 0u) << c.m_what;
		EXPECT_EQ(m_outputs->rowCount(), c.m_output ? 1 : 0) << c.m_what;
		// The checks above do not stop the test, so the row count is tested again before item(0,
		// ...) is used, which would be null in an empty table.
		if (c.m_output && m_outputs->rowCount() == 1) {
			EXPECT_FALSE(m_dialog->m_variables[0].m_input);
			EXPECT_EQ(m_dialog->m_variables[0].m_quantity.toStdString(), c.m_quantity);
			EXPECT_EQ(m_outputs->item(0, 1)->text().endsWith(QString(" [%1]").arg(c.m_quantity)), true) << c.m_what;
			EXPECT_EQ(m_outputs->item(0, 2)->text(), "W/m2");
		}
	}
}


// Names and units of output definitions: blanks compacted, an output without unit has none; the
// description is the quantity's.
TEST_F(HyrFMIExportDialogTest, OutputDefinitionNamesAndUnits) {
	HYGRION::Project p;
	// "Heat  flux - out" becomes "Heat_flux-out": the double blank gives one underscore, and the
	// blanks around the hyphen vanish instead of becoming underscores.
	p.m_outputs.m_outputDefinitions = { output("Heat  flux - out", "FluxHeatConduction", "W/m2", OutputFile::SPACE_MEAN),
										output("Mean RH", "RelativeHumidity", "", OutputFile::SPACE_MEAN) };
	// The assignments refer to the original names; the conversion applies to the variable names
	// only.
	p.m_assignments.m_assignmentList = { outputAt("Heat  flux - out", 0, 1), outputAt("Mean RH", 0, 1) };
	prepare(p);
	EXPECT_EQ(variableNames(), QStringList({ "Heat_flux-out", "Mean_RH" }));
	ASSERT_EQ(m_outputs->rowCount(), 2);
	EXPECT_EQ(m_outputs->horizontalHeaderItem(1)->text(), "Output quantity");
	EXPECT_EQ(m_outputs->item(1, 1)->text(), "Relative humidity [RelativeHumidity]");
	EXPECT_EQ(m_outputs->item(1, 2)->text(), "");
	EXPECT_EQ(m_dialog->m_variables[1].m_unit, "");
}


// In a narrow dialog the unit column stays in view beside a long name and description: the
// description gives way (its whole text in the tool tip).
TEST_F(HyrFMIExportDialogTest, UnitColumnStaysInViewBesideLongTexts) {
	const std::string name = "Heat flux through the outside surface of the wall - mean over the whole year";
	HYGRION::Project p;
	p.m_outputs.m_outputDefinitions = { output(name, "FluxHeatConduction", "W/m2", OutputFile::SPACE_MEAN) };
	p.m_assignments.m_assignmentList = { outputAt(name, 0, 1) };
	prepare(p);
	ASSERT_EQ(m_outputs->rowCount(), 1);
	m_dialog->resize(500, 600);
	// The stretched column gets its real width from the layout of a shown widget, so the dialog is
	// shown and pending events are processed before measuring.
	m_dialog->show();
	QApplication::processEvents();
	// At this width only the size of the unit column is checked, not its position, because the
	// long name can fill the table on its own. The position is checked after the next resize.
	EXPECT_GE(m_outputs->columnWidth(2), m_outputs->fontMetrics().horizontalAdvance("W/m2"));
	EXPECT_EQ(m_outputs->horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);
	EXPECT_EQ(m_outputs->horizontalHeader()->sectionResizeMode(2), QHeaderView::Interactive);
	EXPECT_EQ(m_outputs->item(0, 1)->toolTip(), m_outputs->item(0, 1)->text());
	// with room for name, unit and a part of the description the unit shows whole
	const int description = m_outputs->fontMetrics().horizontalAdvance(m_outputs->item(0, 1)->text());
	// Guards the sum in the resize below, which leaves description / 2 + 60 pixels for the
	// description, margins and frame. That is less than the whole description only above 120
	// pixels; at 151 it is 75 + 60 = 135, so the column is sure to be squeezed.
	ASSERT_GT(description, 150);
	m_dialog->resize(m_outputs->columnWidth(0) + m_outputs->columnWidth(2) + description / 2 + 60, 600);
	QApplication::processEvents();
	// The right edge of the unit column must lie within the visible part of the table, so no
	// horizontal scrolling is needed to read it.
	EXPECT_LE(m_outputs->columnViewportPosition(2) + m_outputs->columnWidth(2), m_outputs->viewport()->width());
	EXPECT_LT(m_outputs->columnWidth(1), description);
}


// A pipe collector referenced by two interfaces: its switched-on outputs once per interface, in
// the order T0, Tr, Qdot, after the output definitions; the rows alternate their colours by the
// row index in the whole table.
TEST_F(HyrFMIExportDialogTest, PipeCollectorOutputsPerInterface) {
	HYGRION::Project p;
	p.m_outputs.m_outputDefinitions = { output("Mean T", "Temperature", "C", OutputFile::SPACE_MEAN) };
	p.m_assignments.m_assignmentList = { outputAt("Mean T", 0, 1) };
	// "Exchange" has the same outputs switched on as "Loop" but is of another kind, so it must add
	// no variables.
	p.m_conditions.m_bcList = { pipeCollector("Exchange", BoundaryCond::BK_EXCHANGE), pipeCollector("Loop") };
	// "Missing" names no boundary condition and has to be passed over without stopping the search:
	// "Loop", last in the same list, still counts. "Plain" has no references and adds nothing.
	p.m_conditions.m_interfaceList = { interface("Loop A", { "Missing", "Exchange", "Loop" }),
									   interface("Loop B", { "Loop" }), interface("Plain", {}) };
	prepare(p);
	// One output definition plus two outputs for each of two interfaces makes five. The prefix is
	// the converted interface name, not that of the boundary condition, which keeps the shared
	// "Loop" apart. Tr is missing because it is off, HP although it is on.
	EXPECT_EQ(variableNames(), QStringList({ "Mean_T", "Loop_A-PipeCollectorT0", "Loop_A-PipeCollectorQdot",
											 "Loop_B-PipeCollectorT0", "Loop_B-PipeCollectorQdot" }));
	ASSERT_EQ(m_dialog->m_variables.size(), 5u);
	// pipeCollector() sets no units, so "C" and "W" have to follow from the kind of output.
	EXPECT_EQ(m_dialog->m_variables[1].m_unit, "C");
	EXPECT_EQ(m_dialog->m_variables[2].m_unit, "W");
	EXPECT_EQ(m_dialog->m_variables[2].m_quantity, "PipeCollectorQdot");
	EXPECT_FALSE(m_dialog->m_variables[2].m_input);
	ASSERT_EQ(m_outputs->rowCount(), 5);
	EXPECT_EQ(m_outputs->item(1, 1)->text(),
			  QString("%1 [PipeCollectorT0]").arg(HYGRION::KeywordList::Description("BoundaryCond::output_t",
																					  BoundaryCond::O_PIPE_COLLECTOR_T0)));
	EXPECT_EQ(m_outputs->item(0, 0)->background().style(), Qt::NoBrush);
	// Indexed by table row: odd rows have the first colour, even rows the second. Counting from
	// the first collector row instead would swap them, and the output definition in row 0 makes
	// that visible. The null entry is not read, since the loop starts at 1.
	const char * const colours[] = { nullptr, "#efd169", "#ffe179", "#efd169", "#ffe179" };
	for (int row = 1; row < 5; ++row) {
		for (int col = 0; col < 3; ++col) {
			const QBrush brush = m_outputs->item(row, col)->background();
			EXPECT_EQ(brush.style(), Qt::SolidPattern) << row;
			EXPECT_EQ(brush.color().name().toStdString(), colours[row]) << row << "," << col;
			EXPECT_EQ(m_outputs->item(row, col)->flags(), Qt::ItemIsEnabled);
		}
	}
}


// A project without any gives two empty tables and an empty list; every preparation starts anew.
TEST_F(HyrFMIExportDialogTest, EmptyProjectGivesEmptyTables) {
	// A filled project comes first, so that the empty one has something to clear: one input and
	// one output.
	HYGRION::Project full;
	full.m_conditions.m_ccList = { climateCondition("T", ClimateCond::CC_TEMPERATURE, ClimateCond::CK_EXTERNAL) };
	full.m_outputs.m_outputDefinitions = { output("Mean T", "Temperature", "C", OutputFile::SPACE_MEAN) };
	full.m_assignments.m_assignmentList = { outputAt("Mean T", 0, 1) };
	prepare(full);
	ASSERT_EQ(m_dialog->m_variables.size(), 2u);
	// A typed name must not survive the next preparation, which sets the preset "wall" again.
	m_name->setText("typed");
	prepare(HYGRION::Project());
	EXPECT_TRUE(m_dialog->m_variables.empty());
	EXPECT_EQ(m_name->text(), "wall");
	for (QTableWidget * table : { m_inputs, m_outputs }) {
		EXPECT_EQ(table->rowCount(), 0);
		EXPECT_EQ(table->columnCount(), 3);
	}
	// Without steps the script expects no box; its count shows whether one opened.
	test::ModalScript dialogs;
	m_dialog->show();
	generate();
	EXPECT_EQ(dialogs.count(), 0) << dialogs.classes();
	// An empty variable list is no reason to refuse.
	EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
	EXPECT_TRUE(m_dialog->m_variables.empty());
	EXPECT_EQ(m_dialog->m_modelName, "wall");
	EXPECT_EQ(m_dialog->m_fmuFilePath, m_dir + "/wall.fmu");
}


// What "Generate FMU" refuses, with its box, and what it accepts.
TEST_F(HyrFMIExportDialogTest, GenerateChecksNameAndPath) {
	// Each case has one fault, so the expected box is unambiguous. A name of blanks counts as
	// missing, not as invalid. The hyphen is refused although blanks are accepted and converted,
	// and "Wänd" shows that only ASCII letters are letters here.
	const struct {
		const char *	m_name;
		const char *	m_path;
		const char *	m_title;
		const char *	m_text;
		bool			m_focusOnName;
	} refused[] = {
		{ "", "wall.fmu", "Missing input", "A model name is needed.", true },
		{ "   ", "wall.fmu", "Missing input", "A model name is needed.", true },
		{ "1st", "wall.fmu", "Invalid input",
		  "The model name may only contain letters A–Z, a–z, digits and underscores and must not begin with a digit.", true },
		{ "a-b", "wall.fmu", "Invalid input",
		  "The model name may only contain letters A–Z, a–z, digits and underscores and must not begin with a digit.", true },
		{ "../x", "wall.fmu", "Invalid input",
		  "The model name may only contain letters A–Z, a–z, digits and underscores and must not begin with a digit.", true },
		{ "Wänd", "wall.fmu", "Invalid input",
		  "The model name may only contain letters A–Z, a–z, digits and underscores and must not begin with a digit.", true },
		{ "wall", "", "Missing input", "Please select an FMU file path.", false },
		{ "wall", "  ", "Missing input", "Please select an FMU file path.", false },
	};
	m_dialog->show();
	for (const auto & c : refused) {
		// Restores both presets, so the field that a case does not spoil holds a usable value.
		prepare(HYGRION::Project());
		m_name->setText(QString::fromUtf8(c.m_name));
		// Writes to the inner line edit, as typing would.
		m_path->m_lineEdit->setText(c.m_path);
		{
			// The block ends the script before the next round creates its own.
			test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
			generate();
			ASSERT_EQ(dialogs.count(), 1) << c.m_name;
			EXPECT_EQ(dialogs.m_seen[0].m_title.toStdString(), c.m_title) << c.m_name;
			EXPECT_EQ(dialogs.m_seen[0].m_text.toStdString(), c.m_text) << c.m_name;
		}
		EXPECT_NE(m_dialog->result(), QDialog::Accepted) << c.m_name;
		EXPECT_TRUE(m_dialog->isVisible());
		QWidget * focus = c.m_focusOnName ? static_cast<QWidget *>(m_name) : m_path->m_lineEdit;
		EXPECT_EQ(m_dialog->focusWidget(), focus) << c.m_name;
		// The whole text is selected, so that typing replaces the rejected value. For an empty
		// field both sides are empty.
		EXPECT_EQ(static_cast<QLineEdit *>(focus)->selectedText(), static_cast<QLineEdit *>(focus)->text()) << c.m_name;
		// The name is stored on acceptance only. No round of this loop is accepted, so it has to
		// be empty throughout.
		EXPECT_TRUE(m_dialog->m_modelName.isEmpty());
	}

	// blanks in the model name and the file name (not the folder) become "_"; a relative name lies
	// beside the project
	const struct {
		// " my model " loses its outer blanks and keeps the inner one as an underscore. In the
		// last case "a/.." is resolved, the folder "b c" keeps its blank and "x y.fmu" becomes
		// "x_y.fmu". The test creates none of these folders, and the paths are accepted all the
		// same.
		const char *	m_name;
		QString			m_path;
		const char *	m_model;
		QString			m_fmu;
	} accepted[] = {
		{ " my model ", m_dir + "/out/my file.fmu", "my_model", m_dir + "/out/my_file.fmu" },
		{ "_x1", "my file.fmu", "_x1", m_dir + "/my_file.fmu" },
		{ "Wall", m_dir + "/a/../b c/x y.fmu", "Wall", m_dir + "/b c/x_y.fmu" },
	};
	for (const auto & c : accepted) {
		prepare(HYGRION::Project());
		// The round before left the result at Accepted; without the reset the check below would
		// pass even if this click did nothing.
		m_dialog->setResult(QDialog::Rejected);
		// Accepting a dialog hides it, so it is shown again for each round.
		m_dialog->show();
		m_name->setText(c.m_name);
		m_path->m_lineEdit->setText(c.m_path);
		test::ModalScript dialogs;
		generate();
		EXPECT_EQ(dialogs.count(), 0) << dialogs.classes();
		EXPECT_EQ(m_dialog->result(), QDialog::Accepted) << c.m_name;
		EXPECT_EQ(m_dialog->m_modelName.toStdString(), c.m_model);
		EXPECT_EQ(m_dialog->m_fmuFilePath.toStdString(), c.m_fmu.toStdString());
	}
}


// The question is asked for the converted name that exists, not for the typed one; No keeps the
// dialog open with the focus on the path.
TEST_F(HyrFMIExportDialogTest, ExistingTargetIsReplacedOnlyAfterYes) {
	// The two files lie on opposite sides of the conversion: "my_file.fmu" exists under the name
	// that will be written, "other file.fmu" only under the name that is typed.
	ASSERT_TRUE(test::writeText(m_dir + "/my_file.fmu", "old"));
	ASSERT_TRUE(test::writeText(m_dir + "/other file.fmu", "typed name"));
	prepare(HYGRION::Project());
	m_dialog->show();
	m_path->m_lineEdit->setText(m_dir + "/my file.fmu");
	{
		test::ModalScript dialogs({ test::click(QMessageBox::No) });
		generate();
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Overwrite FMU?");
		EXPECT_EQ(dialogs.m_seen[0].m_text, QString("The FMU '%1/my_file.fmu' exists already. Overwrite?").arg(m_dir));
	}
	EXPECT_NE(m_dialog->result(), QDialog::Accepted);
	EXPECT_EQ(m_dialog->focusWidget(), m_path->m_lineEdit);
	// The path is not stored before the question is answered with Yes.
	EXPECT_TRUE(m_dialog->m_fmuFilePath.isEmpty());
	{
		// The path field is left as it was after No, so the second click meets the same file and
		// has to ask again.
		test::ModalScript dialogs({ test::click(QMessageBox::Yes) });
		generate();
		ASSERT_EQ(dialogs.count(), 1);
	}
	EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
	EXPECT_EQ(m_dialog->m_fmuFilePath, m_dir + "/my_file.fmu");

	m_dialog->setResult(QDialog::Rejected);
	m_dialog->show();
	m_path->m_lineEdit->setText(m_dir + "/other file.fmu");
	// "other file.fmu" is converted to "other_file.fmu", which does not exist, so no box may open
	// although a file with the typed name is there.
	test::ModalScript dialogs;
	generate();
	EXPECT_EQ(dialogs.count(), 0) << dialogs.classes();
	EXPECT_EQ(m_dialog->m_fmuFilePath, m_dir + "/other_file.fmu");
}


// Variable names must be unique and free of tabs and line breaks: the dialog cannot rename them,
// so it refuses and stays open.
TEST_F(HyrFMIExportDialogTest, GenerateRefusesUnusableVariableNames) {
	// Names are compared after conversion: "a b" and "a  b" differ in the project, but both become
	// "ClimateCond.a_b". The output "Loop_A-PipeCollectorT0" collides with the name generated for
	// the interface "Loop A" below. Tabs and line breaks are not treated like blanks: they stay in
	// the name, even at its end, and are refused.
	const struct {
		std::vector<std::string>	m_conditions;
		std::vector<std::string>	m_outputs;
		const char *				m_text;
	} cases[] = {
		{ { "a b", "a  b" }, {},
		  "The variable name 'ClimateCond.a_b' is used more than once. Rename the climate conditions or outputs so that "
		  "every name is unique." },
		{ {}, { "Loop_A-PipeCollectorT0" },
		  "The variable name 'Loop_A-PipeCollectorT0' is used more than once. Rename the climate conditions or outputs so "
		  "that every name is unique." },
		// the name of the model description's own parameter
		{ {}, { "ResultsRootDir" },
		  "The variable name 'ResultsRootDir' is used more than once. Rename the climate conditions or outputs so that "
		  "every name is unique." },
		{ { "in\tside" }, {}, "The variable name 'ClimateCond.in\tside' contains a tab or line break." },
		{ {}, { "two\nlines" }, "The variable name 'two\nlines' contains a tab or line break." },
		{ {}, { "cr\r" }, "The variable name 'cr\r' contains a tab or line break." },
	};
	m_dialog->show();
	for (const auto & c : cases) {
		HYGRION::Project p;
		for (const std::string & name : c.m_conditions)
			p.m_conditions.m_ccList.push_back(climateCondition(name, ClimateCond::CC_TEMPERATURE, ClimateCond::CK_EXTERNAL));
		for (const std::string & name : c.m_outputs) {
			p.m_outputs.m_outputDefinitions.push_back(output(name, "Temperature", "C", OutputFile::SPACE_MEAN));
			p.m_assignments.m_assignmentList.push_back(outputAt(name, 0, 1));
		}
		// Present in each case, although only the second one collides with its variables; the
		// others show that it causes no message of its own.
		p.m_conditions.m_bcList = { pipeCollector("Loop") };
		p.m_conditions.m_interfaceList = { interface("Loop A", { "Loop" }) };
		prepare(p);
		// One answer is enough, since the dialog reports one problem per click and then returns to
		// the user.
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		generate();
		ASSERT_EQ(dialogs.count(), 1) << c.m_text;
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Invalid input");
		EXPECT_EQ(dialogs.m_seen[0].m_text.toStdString(), c.m_text);
		EXPECT_NE(m_dialog->result(), QDialog::Accepted);
		EXPECT_TRUE(m_dialog->isVisible());
	}
}


// edit() runs the dialog: Close gives 0 and keeps the accepted values, Generate gives 1.
TEST_F(HyrFMIExportDialogTest, EditRunsTheDialog) {
	HYGRION::Project p;
	p.m_conditions.m_ccList = { climateCondition("T", ClimateCond::CC_TEMPERATURE, ClimateCond::CK_EXTERNAL) };
	const KOR::Path file((m_dir + "/my wall.h6p").toStdString());
	{
		// edit() blocks until the dialog closes, so the script is created first and its step
		// receives the export dialog itself. The step types a name before Close, which gives the
		// later check for an empty model name something to catch.
		test::ModalScript dialogs({ [](QWidget * w) {
			w->findChild<QLineEdit *>("lineEditModelName")->setText("renamed");
			w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Close)->click();
		} });
		EXPECT_EQ(m_dialog->edit(file, p), 0);
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "FMU Export");
	}
	EXPECT_TRUE(m_dialog->m_modelName.isEmpty());
	{
		test::ModalScript dialogs({ [](QWidget * w) {
			for (QAbstractButton * b : w->findChild<QDialogButtonBox *>("buttonBox")->buttons()) {
				if (b->text() == "Generate FMU")
					b->click();
			}
		} });
		// The script answers the dialog as before, now with the button that accepts it;
		// QDialog::Accepted is 1.
		EXPECT_EQ(m_dialog->edit(file, p), QDialog::Accepted);
	}
	// The second edit() prepares the dialog again from "my wall.h6p", so the "renamed" typed in
	// the closed run is gone.
	EXPECT_EQ(m_dialog->m_modelName, "my_wall");
	EXPECT_EQ(m_dialog->m_fmuFilePath, m_dir + "/my_wall.fmu");
	EXPECT_EQ(m_dialog->m_variables.size(), 1u);
}
