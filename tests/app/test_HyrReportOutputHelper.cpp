/*
 * Checks what the output helper learns from the results of a simulation: the results folder, the
 * time reached according to the restart file, and the moisture mass series for the assessments.
 * The fixture writes such files into a temporary folder named after the project, and read() runs
 * setProject() and then readOutputs() on them. The helper carries state from one reading to the
 * next, such as deselected series and an error already shown, so several tests read repeatedly
 * with the same helper.
 */
#include <string>
#include <vector>

#include <QDir>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <HYGRION_Assessment.h>
#include <HYGRION_Project.h>

#include "HyrReportOutputHelper.h"
#include "ReportTestSupport.h"
#include "TestMessageCapture.h"

namespace {

typedef HyrReportOutputHelper::MoistMassSeries Series;

// Seconds, the unit in which the helper gives its times.
const double DAY = 86400;

/*! One restart block: time, count, values. */
std::string restartBlock(double t, const std::vector<double> & values) {
	// The count in front of the values lets a reader step from block to block, so a file of
	// several blocks is just their concatenation.
	std::string b = test::f64(t) + test::u32(static_cast<std::uint32_t>(values.size()));
	for (double v : values)
		b += test::f64(v);
	return b;
}

/*! What the assessment reports see of a project "wall.h6p" in the test folder and of its
	results in "wall/results" and "wall/var".
*/
class HyrReportOutputHelperTest : public test::ReportTest {
protected:
	void SetUp() override {
		m_handler.createProject();
		// Results are looked for in a folder beside the project file that has its name without the
		// extension, here "wall".
		m_project.m_projectFile = m_tmp.file("wall.h6p");
		m_project.m_init.m_balanceEquationModule = "BEHeatMoisture";
		// ten years of 365 days
		m_project.m_init.m_interval.setStartDuration(0, 3650, KOR::Unit("d"));
		// Collects the errors as "title: text", so that tests can count them and nothing is shown.
		m_helper.m_showError = [this](const QString & title, const QString & text) {
			m_shownErrors.push_back(title.toStdString() + ": " + text.toStdString());
		};
	}

	std::string resultsDir() const { return m_tmp.file("wall/results"); }

	/*! Writes the restart file of the results. */
	void writeRestart(const std::string & content) {
		// Creates missing parent folders as well and succeeds when the folder is already there.
		QDir().mkpath(QString::fromStdString(m_tmp.file("wall/var")));
		test::writeFile(m_tmp.file("wall/var/restart.bin"), content);
	}

	/*! Writes a moisture mass output to the results folder (see test::writeMoistureMassOutput). */
	void writeOutput(const std::string & name, const std::vector<double> & hours, const std::vector<double> & values,
					 unsigned int columns = 1)
	{
		test::writeMoistureMassOutput(resultsDir() + "/" + name, hours, values, columns);
	}

	/*! The series as "kind layer yearly selected file". */
	std::vector<std::string> seriesList() const {
		// Kind 0 is the total of the construction, with -1 as its layer; kind 1 is a single layer
		// with its index from 0.
		std::vector<std::string> list;
		for (const Series & s : m_helper.m_moistMassSeries)
			list.push_back(std::to_string(s.m_kind) + " " + std::to_string(s.m_layerIndex) + (s.m_yearly ? " yearly" : " hourly")
						   + (s.m_selected ? " selected " : " deselected ") + s.m_filePath.filename().str());
		return list;
	}

	/*! setProject() and readOutputs() as the reports run them. */
	void read(std::size_t layerCount) {
		// Has to come first: readOutputs() asserts that a project is set.
		m_helper.setProject(&m_project);
		m_helper.readOutputs(layerCount);
	}

	// The helper keeps a pointer to this project. Declared before the helper, it is destroyed
	// after it, and changes a test makes to it are seen at the next read().
	HYGRION::Project			m_project;
	HyrReportOutputHelper		m_helper;
	std::vector<std::string>	m_shownErrors;
};

} // namespace


TEST_F(HyrReportOutputHelperTest, BalanceEquationModules) {
	const struct {
		const char *	module;
		bool			heat;
		bool			moisture;
	} cases[] = {
		{ "BEHeat", true, false }, { "BEHeatMoisture", true, true }, { "beheatmoisture", true, true },
		{ "BEHEATMOISTURESALT", true, true }, { "BEMoisture", false, true }, { "", false, false },
	};
	// The names match regardless of case. The empty name comes last, after cases that set the
	// flags, and so also shows that setProject() clears them.
	for (const auto & c : cases) {
		m_project.m_init.m_balanceEquationModule = c.module;
		m_helper.setProject(&m_project);
		EXPECT_EQ(m_helper.m_project, &m_project);
		EXPECT_EQ(m_helper.m_heatBalance, c.heat) << c.module;
		EXPECT_EQ(m_helper.m_moistureBalance, c.moisture) << c.module;
	}
}


TEST_F(HyrReportOutputHelperTest, RestartTimeAndFinishedRun) {
	// Nothing has been written yet: the duration comes from the project alone, and missing results
	// are no error.
	read(0);
	EXPECT_EQ(m_helper.m_resultsDir.str(), resultsDir());
	EXPECT_FALSE(m_helper.m_resultsAvailable);
	EXPECT_EQ(m_helper.m_calculatedTime, 0);
	EXPECT_EQ(m_helper.m_simulationDuration, 3650 * DAY);
	EXPECT_FALSE(m_helper.m_calculationFinished);

	QDir().mkpath(QString::fromStdString(resultsDir()));
	const struct {
		const char *	what;
		std::string		content;
		double			time;
		bool			finished;
	} cases[] = {
		// 10 x 365 x 24 x 3600 s
		{ "the end of the interval", restartBlock(315360000, { 1, 2 }), 315360000, true },
		{ "one second short", restartBlock(315360000 - 1, { 1, 2 }), 315360000 - 1, false },
		{ "two blocks", restartBlock(100, { 1, 2 }) + restartBlock(200, { 3, 4 }), 200, false },
		{ "a short file", "short", 0, false },
	};
	// Every case replaces the whole file. With two blocks the time of the last one counts, here
	// 200. The end has to be reached exactly: 315359999 s is not finished. A file too short for a
	// block still counts as available results, but with time 0.
	for (const auto & c : cases) {
		writeRestart(c.content);
		read(0);
		EXPECT_TRUE(m_helper.m_resultsAvailable) << c.what;
		EXPECT_EQ(m_helper.m_calculatedTime, c.time) << c.what;
		EXPECT_EQ(m_helper.m_calculationFinished, c.finished) << c.what;
	}

	// without restart file only a simulation of no duration has finished
	QFile::remove(QString::fromStdString(m_tmp.file("wall/var/restart.bin")));
	m_project.m_init.m_interval.setStartDuration(5, 0, KOR::Unit("d"));
	read(0);
	// The results folder still exists here, so it is the restart file that decides whether results
	// are available.
	EXPECT_FALSE(m_helper.m_resultsAvailable);
	// With a duration of 0 the calculated time 0 already reaches the end, whatever the start.
	EXPECT_EQ(m_helper.m_simulationDuration, 0);
	EXPECT_TRUE(m_helper.m_calculationFinished);
	EXPECT_TRUE(m_shownErrors.empty());
}


TEST_F(HyrReportOutputHelperTest, OutputFolderOfAProjectWithoutFile) {
	m_project.m_assessment.m_assessmentTypes.insert(HYGRION::Assessment::MoistureAccumulation);
	writeOutput("Internal_MoistMassIntegral_1h.h6o", { 1, 2 }, { 5, 6 });
	read(0);
	ASSERT_EQ(m_helper.m_moistMassSeries.size(), 1u);

	// a project without own file: the handler's file name; never saved: no output folder
	m_project.m_projectFile.clear();
	// With no folder to read from, the reading ends with the error before it touches the series or
	// the flags.
	read(0);
	EXPECT_FALSE(m_helper.m_resultsDir.isValid());
	EXPECT_EQ(m_shownErrors, std::vector<std::string>{ "Output report error: Cannot access output directory" });
	// the results of the reading before stay
	EXPECT_EQ(m_helper.m_moistMassSeries.size(), 1u);
	EXPECT_TRUE(m_helper.m_moistAccumulationTotal);
	// the preview renders again and again: the error is shown once
	read(0);
	// Still the one error of the first failed reading.
	EXPECT_EQ(m_shownErrors.size(), 1u);

	// Gives the handler a saved project, while m_project itself still has no file. The helper now
	// finds the folder through the handler's file name.
	const HYGRION::Project & held = loadProject(test::readFile(test::appFixture("wall.h6p").toStdString()), "wall.h6p");
	ASSERT_EQ(held.m_projectFile, m_tmp.file("wall.h6p"));
	read(0);
	EXPECT_EQ(m_helper.m_resultsDir.str(), resultsDir());
	EXPECT_EQ(seriesList(), std::vector<std::string>{ "0 -1 hourly selected Internal_MoistMassIntegral_1h.h6o" });
}


TEST_F(HyrReportOutputHelperTest, TotalSeries) {
	m_project.m_assessment.m_assessmentTypes.insert(HYGRION::Assessment::MoistureAccumulation);
	writeOutput("Internal_MoistMassIntegral.h6o", { 0, 8760, 17520 }, { 12.5, 12.25, 12.125 });
	writeOutput("Internal_MoistMassIntegral_1h.h6o", { 1, 2, 3, 4 }, { 1.5, 2.5, 3.5, 4.5 });
	// layer files are read only for the single-layer assessment
	writeOutput("Internal_MoistMassIntegral_1h_0.h6o", { 1, 2 }, { 1, 1 });
	// The layer count of 3 does not matter here, because only the assessment of the total is
	// switched on.
	read(3);
	EXPECT_TRUE(m_helper.m_moistAccumulationTotal);
	EXPECT_FALSE(m_helper.m_moistAccumulationLayers);
	EXPECT_EQ(seriesList(), (std::vector<std::string>{ "0 -1 yearly selected Internal_MoistMassIntegral.h6o",
													   "0 -1 hourly selected Internal_MoistMassIntegral_1h.h6o" }));
	const Series & yearly = m_helper.m_moistMassSeries[0];
	EXPECT_EQ(yearly.m_filePath.str(), resultsDir() + "/Internal_MoistMassIntegral.h6o");
	// The file has hours, the series seconds: one year is 8760 h * 3600 = 31536000 s.
	EXPECT_EQ(yearly.m_time.m_data, (std::vector<double>{ 0, 8760 * 3600.0, 17520 * 3600.0 }));
	EXPECT_EQ(yearly.m_time.m_unit.name(), "s");
	EXPECT_EQ(yearly.m_values.m_data, (std::vector<double>{ 12.5, 12.25, 12.125 }));
	EXPECT_EQ(yearly.m_values.m_unit.name(), "kg");
	EXPECT_TRUE(yearly.m_time.m_name.empty());
	const Series & hourly = m_helper.m_moistMassSeries[1];
	EXPECT_EQ(hourly.m_time.m_data, (std::vector<double>{ 3600, 7200, 10800, 14400 }));
	EXPECT_EQ(hourly.m_values.m_data, (std::vector<double>{ 1.5, 2.5, 3.5, 4.5 }));

	// an empty yearly file (a header without time points) gives no series
	writeOutput("Internal_MoistMassIntegral.h6o", {}, {});
	read(3);
	// The list is built anew, so the yearly series of the reading before is gone.
	EXPECT_EQ(seriesList(), std::vector<std::string>{ "0 -1 hourly selected Internal_MoistMassIntegral_1h.h6o" });
}


TEST_F(HyrReportOutputHelperTest, LayerSeries) {
	m_project.m_assessment.m_assessmentTypes.insert(HYGRION::Assessment::MoistureAccumulationSingle);
	writeOutput("Internal_MoistMassIntegral_1h.h6o", { 1 }, { 9 });
	writeOutput("Internal_MoistMassIntegral_1h_0.h6o", { 1, 2 }, { 0.5, 0.75 });
	writeOutput("Internal_MoistMassIntegral_1h_2.h6o", { 1, 2 }, { 2.5, 2.75 });
	// beyond the layer count
	writeOutput("Internal_MoistMassIntegral_1h_3.h6o", { 1, 2 }, { 3, 3 });
	// A count of 3 covers the layers 0 to 2. Layer 1 has no file and is skipped without an error,
	// and the file of the total belongs to the other assessment.
	read(3);
	EXPECT_FALSE(m_helper.m_moistAccumulationTotal);
	EXPECT_TRUE(m_helper.m_moistAccumulationLayers);
	const std::vector<std::string> both = { "1 0 hourly selected Internal_MoistMassIntegral_1h_0.h6o",
											"1 2 hourly selected Internal_MoistMassIntegral_1h_2.h6o" };
	EXPECT_EQ(seriesList(), both);
	// The index in the list is not the layer index: entry 1 is layer 2, as layer 1 is missing.
	EXPECT_EQ(m_helper.m_moistMassSeries[1].m_values.m_data, (std::vector<double>{ 2.5, 2.75 }));

	// the next reading gives the same list; a layer the user deselected stays deselected
	read(3);
	EXPECT_EQ(seriesList(), both);
	// Read twice afterwards, since the second reading has to take the choice over from a list that
	// was itself rebuilt.
	m_helper.m_moistMassSeries[1].m_selected = false;
	read(3);
	read(3);
	EXPECT_EQ(seriesList(), (std::vector<std::string>{ "1 0 hourly selected Internal_MoistMassIntegral_1h_0.h6o",
													   "1 2 hourly deselected Internal_MoistMassIntegral_1h_2.h6o" }));

	// the 2D report asks for no layer
	read(0);
	EXPECT_TRUE(m_helper.m_moistMassSeries.empty());
}


TEST_F(HyrReportOutputHelperTest, FilesThatAreNoMoistureSeries) {
	m_project.m_assessment.m_assessmentTypes = { HYGRION::Assessment::MoistureAccumulation };
	// Has to exist before the reading to catch its warning.
	test::MessageCapture messages;
	// two values per time point
	writeOutput("Internal_MoistMassIntegral_1h.h6o", { 1, 2, 3 }, { 1, 2, 3 }, 2);
	read(0);
	EXPECT_TRUE(m_helper.m_moistMassSeries.empty());
	// Two columns at three time points make 6 values, which cannot be one series. That costs a
	// warning and the file, but not the report.
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "Output file '" + resultsDir()
			  + "/Internal_MoistMassIntegral_1h.h6o' holds 6 values for 3 time points; file ignored.");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(messages.m_entries[0].functionId, "[HyrReportOutputHelper::readOutputs]");

	// a damaged file is an error of the report
	test::writeFile(resultsDir() + "/Internal_MoistMassIntegral_1h.h6o", "H6OA damaged");
	// Unlike the wrong column count, unreadable content is thrown to the caller, with the file
	// named in the message stack.
	const KOR::Exception ex = test::thrown([&] { read(0); });
	EXPECT_NE(ex.msgStack().find("Internal_MoistMassIntegral_1h.h6o"), std::string::npos) << ex.msgStack();
}


TEST(HyrReportOutputHelperDeathTest, ProjectIsRequired) {
	HyrReportOutputHelper helper;
	EXPECT_DEATH(helper.setProject(nullptr), "project != nullptr");
	// Each death statement runs in a child process, so the helper here is untouched by the line
	// above and still has no project. The texts are those of the assertions, which therefore have
	// to be compiled in.
	EXPECT_DEATH(helper.readOutputs(0), "m_project != nullptr");
}
