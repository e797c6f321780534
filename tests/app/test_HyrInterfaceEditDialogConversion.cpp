/*
 * Converts simplified interfaces into detailed ones and checks the generated climate conditions,
 * boundary conditions, climate files and undo steps. convert() opens the edit dialog with a
 * scripted user, clicks the convert button and returns a ConversionRun with the outcome, the
 * edited interface and the boxes that came up. The tests compare condition names, project text,
 * folder contents and undo stack before and after, which shows whether a refused conversion left
 * anything behind. The last test opens the dialog from the interface list instead, saves the
 * project and lets the solver initialise it.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <HYGRION_ClimateCond.h>

#include "InterfaceListFixture.h"

namespace {

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION::Interface;

// Title of the boxes about climate files. box() puts " / " between title and text, so the expected
// texts are built the same way.
const char * const TITLE = "Generating indoor climate data files";

/*! What one conversion run showed and gave. */
struct ConversionRun {
	/*! edit() returned true: the dialog closed with acceptance. */
	bool							m_accepted = false;
	/*! The interface edit() was given, afterwards. */
	Interface						m_result;
	/*! The boxes over the dialog, in order. */
	std::vector<test::ModalScript::Seen>	m_boxes;
	// A box that never came gives an empty text, so the comparison in the test fails normally
	// instead of reading past the end of the list.
	std::string box(std::size_t i) const {
		return i < m_boxes.size() ? (m_boxes[i].m_title + " / " + m_boxes[i].m_text).toStdString() : std::string();
	}
};

/*! Selects the combo entry whose item data is 'value' in the dialog, as the user does. */
void choose(HyrInterfaceEditDialog & d, const char * combo, int value) {
	QComboBox * box = d.findChild<QComboBox *>(combo);
	ASSERT_NE(box, nullptr) << combo;
	// findData() gives -1 when no entry carries the value. Passing that on to setCurrentIndex()
	// would clear the selection without any notice, hence the check. A failed ASSERT leaves only
	// this function.
	const int entry = box->findData(value);
	ASSERT_NE(entry, -1) << combo << " " << value;
	box->setCurrentIndex(entry);
}

// Input whose conversion computes the indoor climate from weather data: it needs a saved project
// and a weather file, and it writes climate files.
void indoorWTA(HyrInterfaceEditDialog & d) {
	choose(d, "comboBoxType", Interface::IT_ENGINEERING_INDOOR);
	choose(d, "comboBoxIndoorPresets", Interface::CTI_WTA);
}

// Input with constant climate values, whose conversion needs no files.
void outdoorDIN(HyrInterfaceEditDialog & d) {
	choose(d, "comboBoxType", Interface::IT_ENGINEERING_OUTDOOR);
	choose(d, "comboBoxOutdoorPresets", Interface::CTO_DIN4108);
}

/*! The conversion of the interface dialog in the fixture window, with a scripted user. */
class Conversion : public test::InterfaceListTest {
protected:
	void TearDown() override {
		// The dialog was created with the window as its parent and is also owned by m_dialog. If
		// the window went first, it would delete the dialog as its child and m_dialog would then
		// delete it a second time.
		m_dialog.reset();
		test::InterfaceListTest::TearDown();
	}

	/*! Edits 'start' (index -1) in a dialog over the window: 'setUp' chooses the input, then
		"Convert to detailed model" is clicked; a dialog left open is cancelled. The boxes are
		answered in order by 'answers', beyond them with OK.
	*/
	ConversionRun convert(const Interface & start, const std::function<void(HyrInterfaceEditDialog &)> & setUp,
						  const std::vector<test::ModalScript::Step> & answers = {})
	{
		ConversionRun run;
		// The dialog edits this copy, so 'start' keeps its values and INSIDE can be handed to one
		// call after another.
		run.m_result = start;
		// The dialog is made at the first call and kept for the later ones of the same test, so
		// repeated conversions run in one and the same object.
		if (m_dialog == nullptr)
			m_dialog.reset(new HyrInterfaceEditDialog(m_window.get()));
		HyrInterfaceEditDialog & d = *m_dialog;
		// The first step plays on the edit dialog itself. Boxes raised by the click are answered
		// by the steps after it, before click() returns.
		test::ModalScript script({ [&d, &setUp](QWidget * w) {
			EXPECT_EQ(w, &d);
			setUp(d);
			// After a successful conversion the dialog has closed itself when click() returns.
			// After a refusal it is still open and has to be rejected, or edit() would not come
			// back.
			d.findChild<QPushButton *>("pushButtonConvertToDetailed")->click();
			if (d.isVisible())
				d.reject();
		} });
		for (const test::ModalScript::Step & step : answers)
			script.add(step);
		// Spare answers for up to five boxes beyond those the test has answered itself.
		for (int i = 0; i < 5; ++i)
			script.add(test::click(QMessageBox::Ok));
		run.m_accepted = d.edit(run.m_result, -1);
		// The first entry of the record is the edit dialog, so the boxes begin at the second one.
		// The check keeps begin() + 1 within range when nothing was recorded.
		if (!script.m_seen.empty())
			run.m_boxes.assign(script.m_seen.begin() + 1, script.m_seen.end());
		return run;
	}

	/*! The example's weather file as the location climate of the project. */
	void useWeatherFile() {
		// QFile::copy() does not create folders, so the target folder has to be there first. It
		// does not overwrite a file either, so this can be called once per project folder.
		QDir().mkpath(m_dir + "/weather");
		ASSERT_TRUE(QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/climate/Location.epw", m_dir + "/weather/Location.epw"));
		// The path is stored relative to the project folder through the placeholder, not as the
		// absolute path of the test folder.
		project().m_init.m_climateDataFilePath = KOR::Path("${Project Directory}/weather/Location.epw");
	}

	/*! The names of the project's climate and boundary conditions. */
	std::vector<std::string> conditionNames() {
		// The prefixes keep a climate condition and a boundary condition of the same name apart.
		std::vector<std::string> names;
		for (const ClimateCond & cc : project().m_conditions.m_ccList)
			names.push_back("CC " + cc.m_name);
		for (const BoundaryCond & bc : project().m_conditions.m_bcList)
			names.push_back("BC " + bc.m_name);
		return names;
	}

	/*! The texts of the undo stack, oldest first. */
	std::vector<std::string> undoTexts() {
		std::vector<std::string> texts;
		for (int i = 0; i < stack().count(); ++i)
			texts.push_back(stack().text(i).toStdString());
		return texts;
	}

	std::unique_ptr<HyrInterfaceEditDialog>	m_dialog;
};

// The type is left unset, so an interface that a refused conversion did not touch can be told from
// a converted one.
const Interface INSIDE = test::interfaceOf("Inside", Interface::NUM_IT);

} // namespace


TEST_F(Conversion, AdaptiveClimateNeedsASavedProject) {
	// The new project has not been saved and so has no folder in which the climate files could be
	// placed.
	handler().destroyProject();
	handler().createProject();
	announce();
	const ConversionRun run = convert(INSIDE, indoorWTA);
	EXPECT_FALSE(run.m_accepted);
	ASSERT_EQ(run.m_boxes.size(), 1u);
	EXPECT_EQ(run.box(0), std::string(TITLE) + " / The project file needs to be saved first, in order to determine save "
			  "location for indoor climate data files to be generated. Please save the project first!");
	EXPECT_TRUE(conditionNames().empty());
	EXPECT_EQ(stack().count(), 0);
	// the caller's interface is untouched
	EXPECT_EQ(run.m_result.m_type, Interface::NUM_IT);
}


// The obstacles are met in a fixed order: weather file missing, weather file unreadable, climate
// folder blocked. The test clears one after the other, so that each conversion gets as far as the
// next one.
TEST_F(Conversion, AdaptiveClimateNeedsAReadableWeatherFileAndAClimateFolder) {
	// Created before the conversions, so that it catches the messages of the weather reader, which
	// do not appear in a box.
	test::ApplicationLog log;
	const std::vector<std::string> before = conditionNames();
	const std::string missingWeather = " / Generation of indoor climate data requires a climate data file. Please select "
									   "a weather file first in the location settings!";
	// no weather file, then one that does not exist
	ConversionRun run = convert(INSIDE, indoorWTA);
	EXPECT_EQ(run.box(0), TITLE + missingWeather);
	project().m_init.m_climateDataFilePath = KOR::Path("${Project Directory}/weather/missing.epw");
	run = convert(INSIDE, indoorWTA);
	EXPECT_EQ(run.box(0), TITLE + missingWeather);

	// a file that is no weather data: the reader's messages go to the log
	QDir().mkpath(m_dir + "/weather");
	// The path is the same as before, but now a file is there. The conversion gets past the check
	// for existence and fails while reading.
	ASSERT_TRUE(test::writeText(m_dir + "/weather/missing.epw", "LOCATION,nowhere\nnot a weather file\n"));
	run = convert(INSIDE, indoorWTA);
	EXPECT_EQ(run.box(0), std::string(TITLE) + " / Error reading climate data file. Please select a valid weather file "
			  "first in the location settings!");
	EXPECT_NE(log.text().find("missing.epw"), std::string::npos) << log.text();

	// a file where the climate folder should be
	useWeatherFile();
	ASSERT_TRUE(test::writeText(m_dir + "/climate", "not a folder"));
	run = convert(INSIDE, indoorWTA);
	EXPECT_EQ(run.box(0), std::string(TITLE) + " / Cannot create directory '" + m_dir.toStdString() + "/climate' for CCD "
			  "climate data. A file already exists with this name. Please rename the file first!");
	// The file in the way belongs to the user and must still be there as a file.
	EXPECT_TRUE(QFileInfo(m_dir + "/climate").isFile());

	// a link to nowhere under that name: the folder cannot be made
	ASSERT_TRUE(QFile::remove(m_dir + "/climate"));
	// The target of the link does not exist, so the name does not count as an existing file. The
	// entry itself is taken all the same, so making the folder fails and the other message
	// appears.
	ASSERT_TRUE(QFile::link(m_dir + "/nowhere/climate", m_dir + "/climate"));
	run = convert(INSIDE, indoorWTA);
	EXPECT_EQ(run.box(0), std::string(TITLE) + " / Cannot create directory '" + m_dir.toStdString() + "/climate' for CCD "
			  "climate data (maybe missing permissions?).");

	// The result is that of the last run only. Conditions and undo stack would have kept the
	// traces of any earlier run, so one check here covers all the refusals above.
	EXPECT_FALSE(run.m_accepted);
	EXPECT_EQ(conditionNames(), before);
	EXPECT_EQ(stack().count(), 0);
}


TEST_F(Conversion, ConstantClimateConvertsWithoutFiles) {
	const std::vector<std::string> before = conditionNames();
	const ConversionRun run = convert(test::interfaceOf("Facade", Interface::NUM_IT), outdoorDIN);
	ASSERT_TRUE(run.m_accepted);
	ASSERT_EQ(run.m_boxes.size(), 1u);
	EXPECT_EQ(run.box(0), "Conversion complete / Detailed interface including required boundary and climate conditions "
						  "has been created.");
	// Constant values need no data files, so not even the folder may be made.
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/climate"));

	// the dialog closed on a detailed interface that references the generated conditions
	EXPECT_EQ(run.m_result.m_type, Interface::IT_DETAILED);
	EXPECT_EQ(run.m_result.m_name, "Facade");
	EXPECT_EQ(run.m_result.m_otherSideType, Interface::OS_OUTDOOR);
	const std::vector<std::string> after = conditionNames();
	// Taking each earlier name out once leaves the generated ones. This relies on the conversion
	// keeping all conditions that were there before.
	std::vector<std::string> added(after.begin(), after.end());
	for (const std::string & name : before)
		added.erase(std::find(added.begin(), added.end(), name));
	ASSERT_FALSE(added.empty());
	std::vector<std::string> expectedUndo;
	std::vector<std::string> references;
	for (const ClimateCond & cc : project().m_conditions.m_ccList)
		if (std::find(before.begin(), before.end(), "CC " + cc.m_name) == before.end())
			expectedUndo.push_back("Created climate condition '" + cc.m_name + "'");
	for (const BoundaryCond & bc : project().m_conditions.m_bcList)
		if (std::find(before.begin(), before.end(), "BC " + bc.m_name) == before.end()) {
			expectedUndo.push_back("Created boundary condition '" + bc.m_name + "'");
			// The interface must refer to the new boundary conditions, and in the order in which
			// the project lists them.
			references.push_back(bc.m_name);
		}
	// one step per condition, the climates first
	EXPECT_EQ(undoTexts(), expectedUndo);
	// The generated names were found in two ways, by subtraction and by search; the number of undo
	// steps has to fit both.
	EXPECT_EQ(undoTexts().size(), added.size());
	EXPECT_EQ(run.m_result.m_bcReferences, references);
	// constant DIN 4108 outdoor climate: -10 C, 80 %
	bool constantTemperature = false;
	// Generated names begin with the name of the interface, so find() must give position 0.
	for (const ClimateCond & cc : project().m_conditions.m_ccList)
		if (cc.m_type == ClimateCond::CC_TEMPERATURE && cc.m_name.find("Facade") == 0) {
			EXPECT_EQ(cc.m_kind, ClimateCond::CK_CONSTANT);
			constantTemperature = true;
		}
	// Without this flag the test would pass even if the loop had met no temperature climate of
	// this interface.
	EXPECT_TRUE(constantTemperature);

	// each step undoes one condition
	stack().undo();
	EXPECT_EQ(conditionNames().size(), after.size() - 1);
}


TEST_F(Conversion, AdaptiveClimateWritesOneFilePerClimateOnce) {
	useWeatherFile();
	const std::vector<std::string> before = conditionNames();
	ConversionRun run = convert(INSIDE, indoorWTA);
	ASSERT_TRUE(run.m_accepted) << run.box(0);
	const std::string climateDir = m_dir.toStdString() + "/climate";
	// Creating files brings one box more than the constant climate does: the announcement of the
	// folder, before the closing message.
	ASSERT_EQ(run.m_boxes.size(), 2u);
	EXPECT_EQ(run.box(0), std::string(TITLE) + " / Climate data files for indoor temperature and relative humidity "
			  "will be created in directory '" + climateDir + "'");
	// The 22 characters are the title with its separator; the wording after it is covered by the
	// test of the constant climate.
	EXPECT_EQ(run.box(1).substr(0, 22), "Conversion complete / ");

	// two climates, each in its own file of hourly data within the model's range
	std::vector<const ClimateCond *> generated;
	// The pointers lead into the project's list and hold only until that list changes, so they are
	// used up before the next conversion starts.
	for (const ClimateCond & cc : project().m_conditions.m_ccList)
		if (std::find(before.begin(), before.end(), "CC " + cc.m_name) == before.end())
			generated.push_back(&cc);
	ASSERT_EQ(generated.size(), 2u);
	EXPECT_EQ(generated[0]->m_name, "Inside:IndoorTemperatureWTA");
	EXPECT_EQ(generated[1]->m_name, "Inside:IndoorRelativeHumidityWTA");
	// The colon of the condition name becomes an underscore in the file name:
	// "Inside:IndoorTemperatureWTA" is stored in "Inside_IndoorTemperatureWTA.ccd". The folder is
	// listed alphabetically, so the humidity comes first here although the temperature was
	// generated first.
	EXPECT_EQ(test::entries(climateDir), std::vector<std::string>({ "Inside_IndoorRelativeHumidityWTA.ccd",
																	 "Inside_IndoorTemperatureWTA.ccd" }));
	for (const ClimateCond * cc : generated) {
		SCOPED_TRACE(cc->m_name);
		EXPECT_EQ(cc->m_kind, ClimateCond::CK_TABULATED_DATA);
		const std::string text = test::readFile(cc->m_filename.str());
		EXPECT_EQ(text.substr(0, 55), "# Indoor climate data generated for interface 'Inside'\n");
		// unset load class: 20 to 25 C, 35 to 65 %
		const bool temperature = cc->m_type == ClimateCond::CC_TEMPERATURE;
		EXPECT_NE(text.find(temperature ? "\nTemperature C\n" : "\nRelativeHumidity %\n"), std::string::npos);
		// One value per hour: 365 days of 24 hours give 8760.
		ASSERT_EQ(cc->m_data.m_y.size(), 8760u);
		const auto range = std::minmax_element(cc->m_data.m_y.begin(), cc->m_data.m_y.end());
		// The file is written in C and %, while the data in memory are in K and as fractions: 20 C
		// is 293.15, 25 C is 298.15, and 35 % is 0.35. The small margins allow for rounding in
		// this conversion.
		EXPECT_GE(*range.first, temperature ? 293.15 - 1e-9 : 0.35 - 1e-12);
		EXPECT_LE(*range.second, temperature ? 298.15 + 1e-9 : 0.65 + 1e-12);
	}
	const std::string temperatureFile = test::readFile(climateDir + "/Inside_IndoorTemperatureWTA.ccd");

	// a second conversion under the same name would give conditions of taken names
	const std::string projectBefore = projectText();
	// The message names the climates first and then the boundary conditions, which are known only
	// from the references of the first result. They have to be collected before 'run' is
	// overwritten by the second conversion.
	std::vector<std::string> generatedNames = { "Inside:IndoorTemperatureWTA", "Inside:IndoorRelativeHumidityWTA" };
	for (const std::string & reference : run.m_result.m_bcReferences)
		generatedNames.push_back(reference);
	std::string joined;
	for (const std::string & name : generatedNames)
		joined += (joined.empty() ? "" : ", ") + name;
	run = convert(INSIDE, indoorWTA);
	EXPECT_FALSE(run.m_accepted);
	// The climate files exist by now, yet there is no question about overwriting them: taken names
	// are refused before the files are considered.
	ASSERT_EQ(run.m_boxes.size(), 1u);
	EXPECT_EQ(run.box(0), "Convert to detailed model / The project already holds conditions named: " + joined
			  + ". Rename or remove them first.");
	EXPECT_EQ(projectText(), projectBefore);
	EXPECT_EQ(test::readFile(climateDir + "/Inside_IndoorTemperatureWTA.ccd"), temperatureFile);
}


TEST_F(Conversion, ExistingClimateFilesAreReplacedOnlyWhenTheUserAgrees) {
	useWeatherFile();
	const QString climateDir = m_dir + "/climate";
	QDir().mkpath(climateDir);
	// Only one of the two files exists, so the question must name this one and not the humidity
	// file.
	ASSERT_TRUE(test::writeText(climateDir + "/Inside_IndoorTemperatureWTA.ccd", "old data\n"));
	const std::string projectBefore = projectText();

	ConversionRun run = convert(INSIDE, indoorWTA, { test::click(QMessageBox::No) });
	EXPECT_FALSE(run.m_accepted);
	ASSERT_EQ(run.m_boxes.size(), 1u);
	EXPECT_EQ(run.box(0), std::string(TITLE) + " / Climate data files exist already in directory '"
			  + climateDir.toStdString() + "' and will be overwritten: Inside_IndoorTemperatureWTA.ccd. Continue?");
	EXPECT_EQ(test::readFile(climateDir.toStdString() + "/Inside_IndoorTemperatureWTA.ccd"), "old data\n");
	// The answer No also keeps the missing humidity file from being written; nothing is created
	// ahead of the question.
	EXPECT_EQ(test::entries(climateDir.toStdString()), std::vector<std::string>({ "Inside_IndoorTemperatureWTA.ccd" }));
	EXPECT_EQ(projectText(), projectBefore);
	EXPECT_EQ(stack().count(), 0);

	run = convert(INSIDE, indoorWTA, { test::click(QMessageBox::Yes) });
	EXPECT_TRUE(run.m_accepted);
	// One box more than without existing files: the question about overwriting them.
	EXPECT_EQ(run.m_boxes.size(), 3u);
	EXPECT_NE(test::readFile(climateDir.toStdString() + "/Inside_IndoorTemperatureWTA.ccd"), "old data\n");
	EXPECT_EQ(test::entries(climateDir.toStdString()), std::vector<std::string>({ "Inside_IndoorRelativeHumidityWTA.ccd",
																				   "Inside_IndoorTemperatureWTA.ccd" }));
	// Two climate conditions and two boundary conditions, with one undo step each.
	EXPECT_EQ(stack().count(), 4);
}


// The example wall with its inside surface converted from the WTA 2014 indoor climate: the
// solver sets the model up from the saved project.
TEST_F(Conversion, ConvertedExampleWallInitialisesInTheSolver) {
	const QString wallDir = m_dir + "/wall";
	// The example is copied into the test folder, so that conversion and saving leave the original
	// alone. The empty entry makes the wall folder itself.
	for (const char * sub : { "", "/materials", "/climate" })
		ASSERT_TRUE(QDir().mkpath(wallDir + sub));
	const QString examples(HYGRION_EXAMPLES_DIR);
	ASSERT_TRUE(QFile::copy(examples + "/two_layer_wall.h6p", wallDir + "/two_layer_wall.h6p"));
	for (const char * sub : { "materials", "climate" })
		for (const QString & name : QDir(examples + "/" + sub).entryList(QDir::Files))
			ASSERT_TRUE(QFile::copy(examples + "/" + sub + "/" + name, wallDir + "/" + sub + "/" + name));
	const QString file = wallDir + "/two_layer_wall.h6p";
	handler().destroyProject();
	handler().createProject();
	ASSERT_TRUE(handler().read(file));
	// The weather file came along with the example's climate folder, so the path can point into
	// the project's own folder.
	project().m_init.m_climateDataFilePath = KOR::Path("${Project Directory}/climate/Location.epw");
	announce();
	const std::vector<std::string> filesBefore = test::entries((wallDir + "/climate").toStdString());

	// Makes sure that row 1 is the inside surface before it is selected. The same position is used
	// again after the project has been read back.
	ASSERT_EQ(m_table->item(1, 1)->text(), "Inside");
	m_table->setCurrentCell(1, 1);
	// Here the window's own edit action opens the dialog. Accepting it therefore also puts the
	// change of the interface on the undo stack, after the steps of the generated conditions.
	const test::InterfaceDialogRun run = triggerWithDialog(action("actionEdit"), true, [](HyrInterfaceEditDialog & d) {
		indoorWTA(d);
		d.findChild<QPushButton *>("pushButtonConvertToDetailed")->click();
	});
	ASSERT_EQ(run.m_boxes.size(), 2u);
	EXPECT_EQ(run.m_boxes[1].m_title, "Conversion complete");
	EXPECT_EQ(stack().text(stack().count() - 1), "Modify interface");

	// one file per generated climate, beside the example's own
	std::vector<std::string> generatedFiles;
	for (const ClimateCond & cc : project().m_conditions.m_ccList)
		if (cc.m_name.find("Inside:") == 0)
			generatedFiles.push_back(QFileInfo(QString::fromStdString(cc.m_filename.str())).fileName().toStdString());
	ASSERT_EQ(generatedFiles.size(), 2u);
	// The folder must hold exactly the earlier files and the two new ones. The combined list is
	// sorted because the folder listing is sorted too.
	std::vector<std::string> expectedFiles = filesBefore;
	expectedFiles.insert(expectedFiles.end(), generatedFiles.begin(), generatedFiles.end());
	std::sort(expectedFiles.begin(), expectedFiles.end());
	EXPECT_EQ(test::entries((wallDir + "/climate").toStdString()), expectedFiles);

	ASSERT_EQ(handler().saveProject(m_window.get(), file), 0);
	// The project is dropped and read again, so that the checks below see what is in the file and
	// not what was still in memory.
	handler().destroyProject();
	handler().createProject();
	ASSERT_TRUE(handler().read(file));
	const Interface & inside = project().m_conditions.m_interfaceList[1];
	EXPECT_EQ(inside.m_name, "Inside");
	EXPECT_EQ(inside.m_type, Interface::IT_DETAILED);
	EXPECT_EQ(inside.m_bcReferences.size(), 2u);

	QProcess solver;
	solver.setWorkingDirectory(wallDir);
	solver.start(HYGRION_SOLVER_PROGRAM, { "--test-init", "--num-threads=1", file });
	// Waits up to 240000 milliseconds, that is four minutes, for the solver to end.
	ASSERT_TRUE(solver.waitForFinished(240000));
	// A crash shows in the exit status; the exit code means something only after a normal exit.
	EXPECT_EQ(solver.exitStatus(), QProcess::NormalExit);
	// Reading takes the output out of the process, so it is kept here for the searches and failure
	// messages below.
	const std::string out = solver.readAllStandardOutput().toStdString();
	EXPECT_EQ(solver.exitCode(), 0) << out << solver.readAllStandardError().toStdString();
	// the model uses the generated conditions
	for (const char * used : { "* Inside:IndoorTemperatureWTA", "* Inside:IndoorRelativeHumidityWTA" })
		EXPECT_NE(out.find(used), std::string::npos) << used << "\n" << out;
	// The solver lists a condition it uses as "* " and its name. The references come from the
	// project read back, so this follows the link from the saved interface to the model.
	for (const std::string & reference : inside.m_bcReferences)
		EXPECT_NE(out.find("* " + reference), std::string::npos) << reference << "\n" << out;
}
