#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <KOR_FormatString.h>
#include <KOR_Time.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ArgParser.h>
#include <HYGRION_Interval.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBCFluxHeatConduction.h>

#include "OutputFixture.h"

using HYGRION::OutputFile;
using HYGRION_MODEL::ModelImpl;

namespace {

/*! Interface model data of a pipe collector stand-in: writes its value (base unit) to the file. */
class StandInModelData : public HYGRION::Interface::ModelData {
public:
	double currentModelOutput(unsigned int) const override { return m_value; }
	void appendModelOutput(RESFILE::ResFile * file, double time, unsigned int quantity) const override {
		const double v = currentModelOutput(quantity);
		file->appendData(time, &v);
	}
	double m_value = 42;
};


/*! Runs of the stand-in model in one directory: a first run writes rows, a continued run
	reopens the files.
*/
class OutputRunTest : public test::TempDirTest {
protected:
	OutputRunTest() {
		m_bc.m_name = "pipe";
		m_bc.m_outputs[HYGRION::BoundaryCond::O_PIPE_COLLECTOR_TR].setOrClear("PipeCollectorTr", true);
		m_project.add(test::outputDefinition("T", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
	}

	/*! A new model of m_project in m_dir with the interface output of "Left" (named 'interfaceName'
		when given), its outputs set up; 'change' may alter the model before the output set-up.
	*/
	void start(bool restart, const std::function<void(ModelImpl &)> & change = nullptr) {
		m_model.reset();
		m_model.reset(new ModelImpl);
		test::setupOutputModel(*m_model, m_p, m_project, m_dir);
		m_model->m_project.m_init.m_interval.m_para[HYGRION::Interval::P_START] = m_start;
		HYGRION::Interface & left = m_model->m_project.m_conditions.m_interfaceList.at(0);
		std::unique_ptr<StandInModelData> data(new StandInModelData);
		data->m_boundaryCond = &m_bc;
		left.m_modelData = std::move(data);
		if (change)
			change(*m_model);
		m_model->setupOutputs(restart);
		m_model->openOutputFiles(restart);
	}

	/*! A restart file of blocks at the given model times for the model set up last (its count
		of unknowns and serialised values): its initial state, which the model finds plausible,
		and the values of test::restartBlocks() as its data.
	*/
	std::string blocks(const std::vector<double> & times) const {
		const std::uint32_t n = m_model->n();
		const std::uint32_t count = n + static_cast<std::uint32_t>(m_model->serializationSize() / 8);
		std::string bytes = test::restartBlocks(times, count);
		const std::size_t blockSize = 12 + 8 * std::size_t(count);
		for (std::size_t b = 0; b < times.size(); ++b)
			std::memcpy(&bytes[b * blockSize + 12], m_model->y0(), 8 * std::size_t(n));
		return bytes;
	}

	/*! The bytes of every file of the results and var directories, by name. */
	std::map<std::string, std::string> files() const {
		std::map<std::string, std::string> result;
		for (const char * dir : {"/out/results", "/out/var"})
			for (const std::string & name : test::entries(m_dir + dir))
				result[dir + std::string("/") + name] = test::readFile(m_dir + dir + "/" + name);
		return result;
	}

	/*! Rows at 0, 1, ... 'hours' h of model time. */
	void writeHours(unsigned int hours) {
		const std::vector<double> y = test::statesOf(*m_model, m_p, [](unsigned int, unsigned int) { return 300.0; },
													 [](unsigned int, unsigned int) { return 1.0; });
		for (unsigned int h = 0; h <= hours; ++h)
			m_model->cacheOutputs(3600.0 * h, y.data());
	}

	std::string results(const std::string & name) const { return m_dir + "/out/results/" + name; }

	/*! A continued run from a restart block at 2 h over four hours of rows, ended after
		'breakFolders' ran, so that the rows it kept aside of output file 'output' must find a
		place; the results folder is away meanwhile and comes back. Returns those rows.
	*/
	std::string continueAndFail(const std::string & output, const std::function<void()> & breakFolders) {
		start(false);
		writeHours(4);
		test::writeFile(restartFile(), blocks({7200}));
		const std::string resultsDir = m_dir + "/out/results";
		start(true);
		const std::string rows = test::readFile(m_dir + "/out/var/" + output + ".kept");
		EXPECT_FALSE(rows.empty());
		EXPECT_EQ(std::rename(resultsDir.c_str(), (resultsDir + "_away").c_str()), 0);
		breakFolders();
		m_capture.m_entries.clear();
		m_model.reset();
		std::error_code ec;
		std::filesystem::remove(resultsDir, ec);
		EXPECT_EQ(std::rename((resultsDir + "_away").c_str(), resultsDir.c_str()), 0);
		return rows;
	}

	/*! The warnings captured that name output file 'output'. */
	std::vector<std::string> warningsOf(const std::string & output) const {
		std::vector<std::string> warnings;
		for (const test::MessageCapture::Entry & e : m_capture.m_entries)
			if (e.type == KOR::MSG_WARNING && e.text.find("output file '" + results(output) + "'") != std::string::npos)
				warnings.push_back(e.text);
		return warnings;
	}
	std::string restartFile() const { return m_dir + "/out/var/restart.bin"; }
	/*! The start of a test of the set-up into the output root 'out' (of a project file of that
		name beside it): the folder's lock taken and a killed run's leftovers removed.
	*/
	void sweepAtStart() const {
		const std::string projectFile = m_dir + "/out.h6p";
		test::writeFile(projectFile, "<HygrionProject/>\n");
		HYGRION::ArgParser args;
		const char * argv[] = { "HygrionSolver", "--test-init", projectFile.c_str() };
		args.parse(3, argv);
		HYGRION_MODEL::Model model;
		model.setupDirectories(args, KOR::Path("HygrionSolver"), KOR::Path(projectFile));
	}
	std::vector<double> times(const std::string & name) const { return test::readRows(results(name)).times; }

	test::MessageCapture			m_capture;
	test::ThreadCount				m_threads{1};
	test::Physics					m_p;
	test::OutputProject				m_project;
	HYGRION::BoundaryCond			m_bc;
	KOR::Parameter					m_start{"Start", 0, "s"};
	std::unique_ptr<ModelImpl>		m_model;
};

const char * const PIPE = "Left - PipeCollectorTr.h6o";

} // namespace


// *** Interface outputs and inactive grids ***

TEST_F(OutputRunTest, InterfaceOutputsAndInactiveGrids) {
	// a second output on a grid of 2 h: rows at 0, 2 and 4 h only; the interface file every hour
	m_project.grids.push_back(test::outputGrid("TwoHourly", 2));
	m_project.add(test::outputDefinition("T2", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE, "TwoHourly"));
	start(false);
	writeHours(4);
	EXPECT_EQ(times("T.h6o"), std::vector<double>({0, 3600, 7200, 10800, 14400}));
	EXPECT_EQ(times("T2.h6o"), std::vector<double>({0, 7200, 14400}));
	EXPECT_EQ(times(PIPE), std::vector<double>({0, 3600, 7200, 10800, 14400}));
	const std::unique_ptr<RESFILE::ResFile> header = test::readHeader(results(PIPE));
	EXPECT_EQ(header->m_quantity, "Return temperature from pipe collector");
	EXPECT_EQ(header->m_valueUnit, "C");
	EXPECT_EQ(header->m_nums, std::vector<unsigned int>({0}));
	EXPECT_EQ(header->m_geoFileName, test::readHeader(results("T.h6o"))->m_geoFileName);
	EXPECT_EQ(test::readRows(results(PIPE)).values.at(0), std::vector<double>({42}));

	// a switch without name is off
	m_bc.m_outputs[HYGRION::BoundaryCond::O_PIPE_COLLECTOR_TR].m_name.clear();
	start(false);
	EXPECT_TRUE(m_model->m_outputAuxiliaryModelData.empty());
}


TEST_F(OutputRunTest, PipeCollectorOutputInFileUnit) {
	// the pipe data of the heat conduction boundary module hold kelvin; the file is in C
	start(false, [this](ModelImpl & m) {
		std::unique_ptr<HYGRION_MODEL::ModuleBCFluxHeatConduction::ModelData> data(
			new HYGRION_MODEL::ModuleBCFluxHeatConduction::ModelData);
		data->m_boundaryCond = &m_bc;
		data->m_tReturn = 308.15;
		m.m_project.m_conditions.m_interfaceList.at(0).m_modelData = std::move(data);
	});
	writeHours(1);
	const test::Rows rows = test::readRows(results(PIPE));
	ASSERT_EQ(rows.values.size(), 2u);
	EXPECT_NEAR(rows.values[1].at(0), 35, 1e-9);
}


TEST_F(OutputRunTest, InterfaceOutputNames) {
	// an interface name that is no file name, and one that gives the file of an output
	const struct {
		const char * interfaceName;
		const char * outputName;
		std::vector<std::string> stack;
	} cases[] = {
		{"../x", "T", {"Invalid output name '../x - PipeCollectorTr': path separator '/'.",
					   "Error opening/creating output file #0, '../x - PipeCollectorTr'."}},
		{"Left", "Left - PipeCollectorTr", {"Outputs 'Left - PipeCollectorTr' and 'Left - PipeCollectorTr' would write "
											"the same output file.",
											"Error opening/creating output file #0, 'Left - PipeCollectorTr'."}},
	};
	for (const auto & c : cases) {
		m_project.outputs[0].m_name = c.outputName;
		m_project.assignments[0].name = c.outputName;
		const std::vector<std::string> stack = test::stackTexts([&] {
			start(false, [&](ModelImpl & m) { m.m_project.m_conditions.m_interfaceList[0].m_name = c.interfaceName; });
		});
		EXPECT_EQ(stack, c.stack) << c.interfaceName;
	}
	EXPECT_FALSE(KOR::Path(m_dir + "/out/x - PipeCollectorTr.h6o").exists());

	// two interfaces of one name with model outputs
	m_project.outputs[0].m_name = "T";
	m_project.assignments[0].name = "T";
	const std::vector<std::string> stack = test::stackTexts([&] {
		start(false, [&](ModelImpl & m) {
			HYGRION::Interface & right = m.m_project.m_conditions.m_interfaceList.at(1);
			right.m_name = "Left";
			std::unique_ptr<StandInModelData> data(new StandInModelData);
			data->m_boundaryCond = &m_bc;
			right.m_modelData = std::move(data);
		});
	});
	EXPECT_EQ(stack, std::vector<std::string>({
		"Outputs 'Left - PipeCollectorTr' and 'Left - PipeCollectorTr' would write the same output file.",
		"Error opening/creating output file #1, 'Left - PipeCollectorTr'."}));
}


// *** Restarts ***

TEST_F(OutputRunTest, RestartRemovesTheRowsAfterTheLastBlock) {
	const struct {
		const char * name;
		std::vector<double> blocks;	// model times of the blocks of "restart.bin"
		double start;				// Start of the simulation, s
		std::vector<double> kept;	// model times of the rows kept
	} cases[] = {
		{"one block at 2 h", {7200}, 0, {0, 3600, 7200}},
		{"blocks at 1 and 2 h", {3600, 7200}, 0, {0, 3600, 7200}},
		{"one block between 2 and 3 h", {9000}, 0, {0, 3600, 7200}},
		// the run starts again and writes every row anew
		{"one block at the start", {0}, 0, {}},
		{"block at the last row", {14400}, 0, {0, 3600, 7200, 10800, 14400}},
		{"one block at 1 h, Start 1 h", {3600}, 3600, {0, 3600}},
	};
	for (const auto & c : cases) {
		m_start = KOR::Parameter("Start", c.start, "s");
		m_project.grids = {test::outputGrid("Hourly", 1, c.start / 3600)};
		start(false);
		writeHours(4);
		test::writeFile(restartFile(), blocks(c.blocks));
		start(true);
		std::vector<double> expected;
		for (double t : c.kept)
			expected.push_back(t + c.start);
		EXPECT_EQ(times("T.h6o"), expected) << c.name;
		EXPECT_EQ(times(PIPE), expected) << c.name;
		// the continued run appends behind the kept rows
		const double next = c.kept.empty() ? 0 : c.kept.back() + 3600;
		m_model->cacheOutputs(next, test::statesOf(*m_model, m_p,
			[](unsigned int, unsigned int) { return 300.0; }, [](unsigned int, unsigned int) { return 1.0; }).data());
		expected.push_back(next + c.start);
		EXPECT_EQ(times("T.h6o"), expected) << c.name;
		EXPECT_EQ(times(PIPE), expected) << c.name;
	}
}


// A restart that cannot go on refuses before anything is written: every output file, the
// geometry file and the restart file stay byte for byte as they were.
TEST_F(OutputRunTest, RefusedRestartChangesNoFile) {
	const std::string NO_CHECK_POINT = "No check point has been stored yet; start the run without --restart.";
	const std::string KEPT = "The result files were left as they were.";
	start(false);
	writeHours(4);
	const std::uint32_t count = m_model->n() + static_cast<std::uint32_t>(m_model->serializationSize() / 8);
	const std::string restart = restartFile();
	const std::string results = m_dir + "/out/results/";
	const double nan = std::nan("");
	const struct {
		std::string content;	// "-": no restart file
		std::vector<std::string> stack;
	} cases[] = {
		// only a missing (or empty) file holds no check point yet: a line says so; a file that
		// holds data is damaged, and the results are left as they were
		{"-", {"Cannot open restart file '" + restart + "' for reading.", "Error reading restart data.", NO_CHECK_POINT}},
		{"", {"Failed to read first block in restart file.", "Error reading restart data.", NO_CHECK_POINT}},
		{"1234567", {"Failed to read first block in restart file.",
		 "Restart data damaged in block 1: the file ends after 7 bytes, inside the head of the block.",
		 "Error reading restart data.", KEPT}},
		{test::f64(7200) + test::u32(0xFFFFFFFFu),
		 {"Failed to read first block in restart file.",
		  "Restart data damaged in block 1: the file ends after 12 of the block's 34359738372 bytes.",
		  "Error reading restart data.", KEPT}},
		{test::restartBlocks({7200}, count + 1),
		 {"Size mismatch between restart file (n = " + std::to_string(count + 1) + ") and size returned by model (n = "
		  + std::to_string(count) + ")", "Error reading restart data.", KEPT}},
		{test::restartBlocks({3600, 7200}, count) + "1234567",
		 {"Restart data damaged in block 3: the file ends after 7 of the block's " + std::to_string(12 + 8 * count)
		  + " bytes.", "Error reading restart data.", KEPT}},
		{test::restartBlocks({nan}, count),
		 {"Restart file '" + restart + "': the time of the block, " + KOR::FormatString("%1").arg(nan).str() + " s, is not "
		  "a time of the simulation period from 0 s to 432000 s.", "Error reading restart data.", KEPT}},
		{test::restartBlocks({1e9}, count),
		 {"Restart file '" + restart + "': the time of the block, 1e+09 s, is not a time of the simulation period from 0 s "
		  "to 432000 s.", "Error reading restart data.", KEPT}},
		// a block later than the rows the files hold: the rows in between would be missing
		{blocks({18000}),
		 {"Output file '" + results + "T.h6o' ends with the row at 4 h, but the restart file continues the run at 5 h: "
		  "the rows in between would be missing.", "Error opening/creating output file #0, 'T'."}},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.content.size());
		std::remove(restart.c_str());
		if (c.content != "-")
			test::writeFile(restart, c.content);
		const std::map<std::string, std::string> before = files();
		EXPECT_EQ(test::stackTexts([&] { start(true); }), c.stack);
		EXPECT_EQ(files(), before);
	}

	// the interface output ends earlier than the others
	std::string pipe = test::readFile(results + PIPE);
	pipe = pipe.substr(0, pipe.rfind('\n', pipe.size() - 2) + 1);
	test::writeFile(results + PIPE, pipe);
	test::writeFile(restart, blocks({14400}));
	const std::map<std::string, std::string> before = files();
	EXPECT_EQ(test::stackTexts([&] { start(true); }), std::vector<std::string>({
		"Output file '" + results + PIPE + "' ends with the row at 3 h, but the restart file continues the run at 4 h: the "
		"rows in between would be missing.", "Error opening/creating output file #0, 'Left - PipeCollectorTr'."}));
	EXPECT_EQ(files(), before);
}


// Row times read from a text file may lie a little before the output times they stand for (an
// output every 20 min writes 0.333333 h, 1199.9988 s): a row that stands for the last output
// time before the restart time is no gap.
TEST_F(OutputRunTest, RoundedRowTimesAreNoGap) {
	m_project.grids = {test::outputGrid("Hourly", 1.0 / 3)};	// every 20 min, whatever the name
	start(false);
	const std::vector<double> y = test::statesOf(*m_model, m_p, [](unsigned int, unsigned int) { return 300.0; },
												 [](unsigned int, unsigned int) { return 1.0; });
	for (unsigned int i = 0; i <= 1; ++i)
		m_model->cacheOutputs(1200.0 * i, y.data());
	const std::vector<double> written = times("T.h6o");
	ASSERT_EQ(written.size(), 2u);
	EXPECT_LT(written[1], 1200);
	test::writeFile(restartFile(), blocks({1300}));
	start(true);
	EXPECT_EQ(times("T.h6o"), written);

	// a block after the next output time (2400 s) is a gap
	test::writeFile(restartFile(), blocks({2500}));
	const std::vector<std::string> stack = test::stackTexts([&] { start(true); });
	ASSERT_EQ(stack.size(), 2u);
	EXPECT_NE(stack[0].find("ends with the row at 0.333333 h, but the restart file continues the run at 0.694444 h: the "
							"rows in between would be missing."), std::string::npos) << stack[0];
}


TEST_F(OutputRunTest, RestartOfChangedOrMissingFiles) {
	start(false);
	writeHours(2);
	test::writeFile(restartFile(), blocks({3600}));

	// a deleted file would miss its rows up to the restart time: refused, the others stay
	const std::string deleted = test::readFile(results("T.h6o"));
	std::remove(results("T.h6o").c_str());
	const std::string pipe = test::readFile(results(PIPE));
	EXPECT_EQ(test::stackTexts([&] { start(true); }), std::vector<std::string>({
		"Output file '" + results("T.h6o") + "' does not exist, but the restart file continues the run at 1 h: its rows "
		"up to then would be missing.", "Error opening/creating output file #0, 'T'."}));
	EXPECT_FALSE(KOR::Path(results("T.h6o")).exists());
	EXPECT_EQ(test::readFile(results(PIPE)), pipe);
	// a file whose first output time lies after the restart time is created anew
	m_project.grids.push_back(test::outputGrid("Later", 1, 3));
	m_project.add(test::outputDefinition("T3", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE, "Later"));
	test::writeFile(results("T.h6o"), deleted);
	start(true);
	EXPECT_TRUE(times("T3.h6o").empty());
	EXPECT_EQ(test::readHeader(results("T3.h6o"))->m_quantityKeyword, "Temperature");
	EXPECT_EQ(times("T.h6o"), std::vector<double>({0, 3600}));
	m_model.reset();
	m_project.grids.pop_back();
	m_project.outputs.pop_back();
	m_project.assignments.pop_back();

	const std::string before = test::readFile(results("T.h6o"));
	const struct {
		const char * name;
		std::function<void(ModelImpl &)> change;
		std::string text;
	} cases[] = {
		{"time unit", [](ModelImpl & m) { m.m_project.m_outputs.m_timeUnit = KOR::Unit("min"); },
		 "Mismatching contents of existing ResFile file and data to be appended: TIME_UNIT is different."},
		{"index set", [](ModelImpl & m) {
			 std::set<int> & indexes = m.m_project.m_outputs.m_outputDefinitions[0].m_objectIndexes;
			 indexes.insert(static_cast<int>(m.m_nElements) - 1);
		 },
		 "Mismatching contents of existing ResFile file and data to be appended: INDICES (selection) is different."},
		{"time type", [](ModelImpl & m) { m.m_project.m_outputs.m_outputDefinitions[0].m_timeType = OutputFile::TIME_MEAN; },
		 "Mismatching contents of existing ResFile file and data to be appended: SPACE_TYPE or TIME_TYPE is different."},
		{"value unit", [](ModelImpl & m) { m.m_project.m_outputs.m_outputDefinitions[0].m_valueUnit = "K"; },
		 "Mismatching contents of existing ResFile file and data to be appended: VALUE_UNIT is different."},
	};
	for (const auto & c : cases) {
		const std::vector<std::string> stack = test::stackTexts([&] { start(true, c.change); });
		EXPECT_EQ(stack, std::vector<std::string>({c.text, "Error opening/creating output file #0, 'T'."})) << c.name;
		// the file as it was
		EXPECT_EQ(test::readFile(results("T.h6o")), before) << c.name;
	}

	// a file that cannot be read is not overwritten
	test::writeFile(results("T.h6o"), "not an output file\n");
	const std::vector<std::string> stack = test::stackTexts([&] { start(true); });
	ASSERT_FALSE(stack.empty());
	EXPECT_EQ(stack.back(), "Error opening/creating output file #0, 'T'.");
	EXPECT_EQ(test::readFile(results("T.h6o")), "not an output file\n");
}


// *** Rows kept aside while a continued run has not passed them ***

namespace {

/*! The text file 'path' with the value of header line 'keyword' replaced by 'value'. */
void replaceHeaderValue(const std::string & path, const std::string & keyword, const std::string & value) {
	std::string text = test::readFile(path);
	const std::size_t line = text.find("\n" + keyword + " ");
	ASSERT_NE(line, std::string::npos) << keyword;
	const std::size_t begin = text.find("= ", line) + 2;
	text.replace(begin, text.find('\n', begin) - begin, value);
	test::writeFile(path, text);
}

} // namespace


// A continued run keeps the rows of the files after the restart time aside (in the var directory)
// until its own rows have passed them. A run that ends before (the model is destroyed: an error,
// a stop) puts every file back byte for byte: the rows after the cut, a last row written only in
// part and a file the run created (until the first flush). Once its rows have passed them, the
// kept rows are gone and the files stay as the run wrote them.
// A results folder in which no name can be looked up (here a file in its place; a folder that
// cannot be searched is the same, tried below as a user the folder refuses) does not make its
// output files missing: a continued run is refused naming the file and the system's reason, and
// changes nothing. (It said the file did not exist.)
TEST_F(OutputRunTest, ResultsThatCannotBeSearchedAreNamedWithTheSystemsReason) {
	start(false);
	writeHours(2);
	test::writeFile(restartFile(), blocks({3600}));
	m_model.reset();
	const std::string resultsDir = m_dir + "/out/results";
	// once the model has its folders
	const std::vector<std::string> stack = test::stackTexts([&] {
		start(true, [&resultsDir](ModelImpl &) {
			ASSERT_EQ(std::rename(resultsDir.c_str(), (resultsDir + "_away").c_str()), 0);
			test::writeFile(resultsDir, "no folder");
		});
	});
	EXPECT_EQ(stack, std::vector<std::string>({
		"Cannot find out whether '" + results("T.h6o") + "' exists: Not a directory",
		"Cannot read output file '" + results("T.h6o") + "', which the continued run appends to.",
		"Error opening/creating output file #0, 'T'."}));
	m_model.reset();
	EXPECT_EQ(test::readFile(resultsDir), "no folder");
	std::remove(resultsDir.c_str());
	ASSERT_EQ(std::rename((resultsDir + "_away").c_str(), resultsDir.c_str()), 0);
	if (::geteuid() == 0)
		return;		// the superuser searches every folder
	const std::string before = test::readFile(results("T.h6o"));
	const std::vector<std::string> denied = test::stackTexts([&] {
		start(true, [&resultsDir](ModelImpl &) {
			std::filesystem::permissions(resultsDir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
		});
	});
	m_model.reset();
	std::filesystem::permissions(resultsDir, std::filesystem::perms::owner_all);
	ASSERT_FALSE(denied.empty());
	EXPECT_EQ(denied[0], "Cannot find out whether '" + results("T.h6o") + "' exists: Permission denied")
		<< ::testing::PrintToString(denied);
	EXPECT_EQ(test::readFile(results("T.h6o")), before);
}


TEST_F(OutputRunTest, ContinuedRunThatEndsEarlyPutsTheFilesBack) {
	start(false);
	writeHours(4);
	// a last row written in part, as a run killed while it wrote leaves it
	{
		std::ofstream out(results("T.h6o"), std::ios_base::app | std::ios_base::binary);
		out << "5            \t30";
	}
	// an output whose first row comes after the restart time is created by the continued run
	m_project.grids.push_back(test::outputGrid("Later", 1, 3));
	m_project.add(test::outputDefinition("T3", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE, "Later"));
	test::writeFile(restartFile(), blocks({7200}));
	const std::map<std::string, std::string> before = files();
	const std::vector<double> y301 = test::statesOf(*m_model, m_p, [](unsigned int, unsigned int) { return 301.0; },
													[](unsigned int, unsigned int) { return 1.0; });

	for (int flushes = 0; flushes < 2; ++flushes) {
		SCOPED_TRACE(flushes);
		start(true);
		EXPECT_EQ(times("T.h6o"), std::vector<double>({0, 3600, 7200}));
		EXPECT_TRUE(KOR::Path(m_dir + "/out/var/T.h6o.kept").exists());
		EXPECT_TRUE(KOR::Path(results("T3.h6o")).exists());
		// a row at 3 h has not passed the kept row at 4 h, with and without a flush
		m_model->cacheOutputs(10800, y301.data());
		if (flushes == 1)
			m_model->flushOutputs();
		m_model.reset();
		// the file the run created goes as well, unless a flush came (with a restart block,
		// which the next continued run needs its rows for)
		std::map<std::string, std::string> after = files();
		EXPECT_EQ(after.erase("/out/results/T3.h6o"), flushes == 1 ? 1u : 0u);
		EXPECT_EQ(after, before);
	}

	// passed: the row at 4 h stands for the kept row at 4 h at the flush
	start(true);
	m_model->cacheOutputs(10800, y301.data());
	m_model->cacheOutputs(14400, y301.data());
	m_model->flushOutputs();
	EXPECT_FALSE(KOR::Path(m_dir + "/out/var/T.h6o.kept").exists());
	m_model.reset();
	const test::Rows rows = test::readRows(results("T.h6o"));
	EXPECT_EQ(rows.times, std::vector<double>({0, 3600, 7200, 10800, 14400}));
	ASSERT_EQ(rows.values.back().size(), 1u);
	EXPECT_NEAR(rows.values.back()[0], 301 - 273.15, 1e-9);
	EXPECT_TRUE(KOR::Path(results("T3.h6o")).exists());
	for (const std::string & name : test::entries(m_dir + "/out/var"))
		EXPECT_EQ(name.find(".kept"), std::string::npos) << name;

	// a new run leaves no kept rows of an earlier continued run behind (one killed before its
	// rows passed them)
	test::writeFile(m_dir + "/out/var/T.h6o.kept", "old");
	start(false);
	for (const std::string & name : test::entries(m_dir + "/out/var"))
		EXPECT_EQ(name.find(".kept"), std::string::npos) << name;
}


// Rows that can go neither beside their output file (its folder is gone: no rename, no copy
// there) go to the output root under the same rule of names, out of the var directory whose
// leftovers every start removes; the warning names the place, says that a --restart computes
// them again and how to put them back. Put back as it says, a second failure of the same file
// takes the next name.
TEST_F(OutputRunTest, RowsThatCannotGoBesideTheirFileGoToTheOutputRoot) {
	start(false);
	writeHours(4);
	test::writeFile(restartFile(), blocks({7200}));
	const std::string whole = test::readFile(results("T.h6o"));
	const std::string resultsDir = m_dir + "/out/results";
	for (const char * held : { "T.h6o.kept", "T.h6o.kept-2" }) {
		SCOPED_TRACE(held);
		start(true);
		const std::string cut = test::readFile(results("T.h6o"));
		const std::string rows = test::readFile(m_dir + "/out/var/T.h6o.kept");
		ASSERT_EQ(cut + rows, whole);
		ASSERT_EQ(std::rename(resultsDir.c_str(), (resultsDir + "_away").c_str()), 0);
		m_capture.m_entries.clear();
		m_model.reset();
		ASSERT_EQ(std::rename((resultsDir + "_away").c_str(), resultsDir.c_str()), 0);
		const std::string place = m_dir + "/out/" + held;
		EXPECT_EQ(test::readFile(place), rows);
		EXPECT_FALSE(KOR::Path(m_dir + "/out/var/T.h6o.kept").exists());
		// the warning of this file (the interface output's files have their own)
		const std::string head = "Cannot put output file '" + results("T.h6o") + "' back as it was before the continued "
								 "run; its rows after the restart time, as they were before that run, are kept in '"
								 + place + "' (they cannot be moved to '" + results("T.h6o.kept") + "': ";
		std::vector<std::string> warnings;
		for (const test::MessageCapture::Entry & e : m_capture.m_entries)
			if (e.type == KOR::MSG_WARNING && e.text.find("output file '" + results("T.h6o") + "'") != std::string::npos)
				warnings.push_back(e.text);
		ASSERT_EQ(warnings.size(), 1u);
		const std::string & w = warnings[0];
		EXPECT_EQ(w.rfind(head, 0), 0u) << w;
		EXPECT_NE(w.find("), which no run removes. A --restart from the check point computes these rows again; to put "
						 "them back instead, cut the output file to its first " + std::to_string(cut.size())
						 + " bytes (its rows up to the restart time) and append that file to it."), std::string::npos) << w;
		// put back as the warning says: the file as it was
		EXPECT_EQ(test::readFile(results("T.h6o")), cut);
		test::writeFile(results("T.h6o"), cut + test::readFile(place));
		EXPECT_EQ(test::readFile(results("T.h6o")), whole);
	}
	// a new run removes the rows its var directory holds, never those the warnings named
	test::writeFile(m_dir + "/out/var/T.h6o.kept", "old");
	start(false);
	EXPECT_FALSE(KOR::Path(m_dir + "/out/var/T.h6o.kept").exists());
	EXPECT_TRUE(KOR::Path(m_dir + "/out/T.h6o.kept").exists());
	EXPECT_TRUE(KOR::Path(m_dir + "/out/T.h6o.kept-2").exists());
}

// Rows that neither their output file's folder nor the output root takes (the root is gone
// here) stay in the var directory, under the next name of the rule ("T.h6o.kept-2"): the name of
// the rows a continued run keeps aside is the one every start removes, as the leftover of a
// killed run. The warning names the file and says that no run removes it; the sweep of every
// start (a test of the set-up too), a new run and a continued one leave it byte for byte.
TEST_F(OutputRunTest, RowsThatNoOtherFolderTakesStayInTheVarDirectory) {
	const std::string rows = continueAndFail("T.h6o", [this] {
		m_model->m_dirs.m_rootDir = KOR::Path(m_dir + "/gone/out");
	});
	const std::string held = m_dir + "/out/var/T.h6o.kept-2";
	EXPECT_EQ(test::readFile(held), rows);
	EXPECT_FALSE(KOR::Path(m_dir + "/out/var/T.h6o.kept").exists());
	const std::vector<std::string> warnings = warningsOf("T.h6o");
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_NE(warnings[0].find("are kept in '" + held + "' (they can be moved neither to '" + results("T.h6o.kept")
							   + "': "), std::string::npos) << warnings[0];
	EXPECT_NE(warnings[0].find(", nor to '" + m_dir + "/gone/out/T.h6o.kept': "), std::string::npos) << warnings[0];
	EXPECT_NE(warnings[0].find("), which no run removes. A --restart from the check point computes these rows again"),
			  std::string::npos) << warnings[0];

	// the start of every run into the folder (its lock taken, a killed run's leftovers removed)
	sweepAtStart();
	EXPECT_EQ(test::readFile(held), rows);
	// a new run, and a continued one that keeps the rows of its own run aside and puts them back
	start(false);
	writeHours(4);
	m_model.reset();
	EXPECT_EQ(test::readFile(held), rows);
	start(true);
	EXPECT_TRUE(KOR::Path(m_dir + "/out/var/T.h6o.kept").exists());
	m_model.reset();
	EXPECT_EQ(test::readFile(held), rows);
}


// A results folder that cannot be searched (here it is a file: every look-up below it fails)
// gives no name beside the output file: the naming stops at once, with the system's reason, and
// the rows go to the output root; the warning names both. (The naming used to try number after
// number for ever.)
TEST_F(OutputRunTest, RowsBesideAFolderThatCannotBeSearchedGoToTheOutputRoot) {
	const std::string resultsDir = m_dir + "/out/results";
	const std::string rows = continueAndFail("T.h6o", [&resultsDir] { test::writeFile(resultsDir, "no folder"); });
	EXPECT_EQ(test::readFile(m_dir + "/out/T.h6o.kept"), rows);
	const std::vector<std::string> warnings = warningsOf("T.h6o");
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_NE(warnings[0].find("are kept in '" + m_dir + "/out/T.h6o.kept' (they cannot be moved to '"
							   + results("T.h6o.kept") + "': Cannot find out whether '" + results("T.h6o.kept")
							   + "' exists: Not a directory), which no run removes."), std::string::npos) << warnings[0];
}


// Rows that no folder takes under a new name (the results folder and the output root are gone,
// and the var directory can form no name beyond "<file>.kept" for an output file of 250 bytes;
// a var directory that takes no new file is the same to the run) keep the name a continued run
// keeps them aside under, which the var directory's record of held rows then names: the warning
// says that no run removes them. Every start names them and leaves them byte for byte: the
// sweep of a test of the set-up, a new run, and a continued run, which is refused, since it
// would keep its own rows aside under that name.
TEST_F(OutputRunTest, RowsThatKeepTheirNameInTheVarDirectoryAreNeverRemoved) {
	const std::string name = std::string(246, 'x');
	m_project.add(test::outputDefinition(name, "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
	const std::string kept = m_dir + "/out/var/" + name + ".h6o.kept";
	const std::string rows = continueAndFail(name + ".h6o", [this] {
		m_model->m_dirs.m_rootDir = KOR::Path(m_dir + "/gone/out");
	});
	EXPECT_EQ(test::readFile(kept), rows);
	EXPECT_EQ(test::readFile(m_dir + "/out/var/held-rows.txt"), name + ".h6o.kept\n");
	const std::vector<std::string> warnings = warningsOf(name + ".h6o");
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_NE(warnings[0].find("are kept in '" + kept + "', which cannot be moved to '" + results(name + ".h6o.kept")
							   + "' ("), std::string::npos) << warnings[0];
	EXPECT_NE(warnings[0].find("nor be renamed in its folder (Cannot find out whether '" + kept + "-2' exists: File name "
							   "too long); it keeps its name, which no run removes (the folder's record '" + m_dir
							   + "/out/var/held-rows.txt' names it). A --restart"), std::string::npos) << warnings[0];

	// the starts of runs into the folder: lock and sweep, then the warnings of the model's start
	const std::string projectFile = m_dir + "/out.h6p";
	test::writeFile(projectFile, "<HygrionProject/>\n");
	const std::vector<std::vector<const char *>> commandLines = {
		{ "HygrionSolver", "--test-init" }, { "HygrionSolver" }, { "HygrionSolver", "--restart" } };
	for (std::vector<const char *> argv : commandLines) {
		SCOPED_TRACE(argv.back());
		argv.push_back(projectFile.c_str());
		HYGRION::ArgParser args;
		args.parse(static_cast<int>(argv.size()), argv.data());
		m_capture.m_entries.clear();
		{
			HYGRION_MODEL::Model model;
			model.setupDirectories(args, KOR::Path("HygrionSolver"), KOR::Path(projectFile));
			try {
				model.init(args);
			}
			catch (std::exception &) {
				// the project has nothing to compute: the warnings came first
			}
		}
		EXPECT_EQ(test::readFile(kept), rows);
		unsigned int named = 0;
		for (const test::MessageCapture::Entry & e : m_capture.m_entries)
			if (e.type == KOR::MSG_WARNING && e.text.rfind("File '" + kept + "' holds rows of output file '"
														  + results(name + ".h6o") + "'", 0) == 0)
			{
				++named;
				EXPECT_NE(e.text.find("While it is there, a continued run of that output file is refused"),
						  std::string::npos) << e.text;
			}
		EXPECT_EQ(named, 1u);
	}
	// a new run of the outputs, and a continued one: refused before it touches a file
	start(false);
	writeHours(4);
	m_model.reset();
	EXPECT_EQ(test::readFile(kept), rows);
	const std::map<std::string, std::string> before = files();
	try {
		start(true);
		ADD_FAILURE() << "the continued run was not refused";
	}
	catch (KOR::Exception & ex) {
		const std::vector<std::string> stack = test::stackTexts(ex);
		ASSERT_FALSE(stack.empty());
		EXPECT_EQ(stack[0].rfind("Cannot keep the rows of output file '" + results(name + ".h6o") + "' after the restart "
								 "time in '" + kept + "': that file holds rows of it that an earlier continued run could "
								 "not put back", 0), 0u) << stack[0];
	}
	m_model.reset();
	EXPECT_EQ(files(), before);
}


// A line of the record of held rows is read as the name it holds: a carriage return of an
// editor's line end, or blanks and tabs behind the name, are none of it. With such a record the
// start's sweep, a new run and a continued run leave the rows as they are, byte for byte, and
// so does the record; the continued run is refused, since it would keep its own rows aside under
// that name. (Read as written, the line named no file and the sweep removed the rows.)
TEST_F(OutputRunTest, RecordLinesAreTheNamesTheyHold) {
	start(false);
	writeHours(4);
	const std::string restartBlocks = blocks({7200});
	m_model.reset();
	const std::string kept = m_dir + "/out/var/T.h6o.kept";
	const std::string record = m_dir + "/out/var/held-rows.txt";
	for (const char * line : { "T.h6o.kept\r\n", "T.h6o.kept \n", "T.h6o.kept\t \r\n", "other.kept\nT.h6o.kept  " }) {
		SCOPED_TRACE(::testing::PrintToString(std::string(line)));
		test::writeFile(kept, "rows an earlier run could not put back");
		test::writeFile(record, line);
		// the start's sweep (the folder's lock taken, a killed run's leftovers removed)
		sweepAtStart();
		EXPECT_EQ(test::readFile(kept), "rows an earlier run could not put back");
		// a name of the record whose file is gone leaves it
		EXPECT_EQ(test::readFile(record), std::string(line).find("other") == std::string::npos ? line : "T.h6o.kept\n");
		// a new run, then a continued one, refused before it changes a file
		start(false);
		writeHours(4);
		m_model.reset();
		EXPECT_EQ(test::readFile(kept), "rows an earlier run could not put back");
		test::writeFile(restartFile(), restartBlocks);
		const std::map<std::string, std::string> before = files();
		const std::vector<std::string> stack = test::stackTexts([this] { start(true); });
		ASSERT_FALSE(stack.empty());
		EXPECT_EQ(stack[0].rfind("Cannot keep the rows of output file '" + results("T.h6o") + "' after the restart time in '"
								 + kept + "': that file holds rows of it that an earlier continued run could not put back",
								 0), 0u) << stack[0];
		m_model.reset();
		EXPECT_EQ(files(), before);
	}
}


// A recorded file of held rows that the user moved away, as the warning told, no longer blocks a
// continued run of its output file: the run looks whether the file is still there, takes the name
// out of the record (which goes once it names nothing) and continues; the other names stay.
// Before, the record kept the name and every continued run was refused.
TEST_F(OutputRunTest, AHeldRowsFileMovedAwayNoLongerBlocksAContinuedRun) {
	start(false);
	writeHours(4);
	const std::string whole = test::readFile(results("T.h6o"));
	test::writeFile(restartFile(), blocks({7200}));
	m_model.reset();
	const std::string record = m_dir + "/out/var/held-rows.txt";
	for (const char * other : { "", "Energy.h6o.kept\n" }) {
		SCOPED_TRACE(other);
		if (*other != '\0')
			test::writeFile(m_dir + "/out/var/Energy.h6o.kept", "rows of another output");
		// named by the record, moved away by the user
		test::writeFile(record, std::string("T.h6o.kept\n") + other);
		ASSERT_FALSE(KOR::Path(m_dir + "/out/var/T.h6o.kept").exists());
		start(true);
		// the rows after the restart time kept aside, as a continued run keeps them
		EXPECT_EQ(test::readFile(results("T.h6o")) + test::readFile(m_dir + "/out/var/T.h6o.kept"), whole);
		EXPECT_EQ(test::readFile(record), other);
		// the run ends early: its file goes back as it was
		m_model.reset();
		EXPECT_EQ(test::readFile(results("T.h6o")), whole);
		EXPECT_FALSE(KOR::Path(m_dir + "/out/var/T.h6o.kept").exists());
		if (*other == '\0')
			EXPECT_FALSE(KOR::Path(record).exists());
		else
			EXPECT_EQ(test::readFile(record), other);
	}
	EXPECT_EQ(test::readFile(m_dir + "/out/var/Energy.h6o.kept"), "rows of another output");

	// the start's sweep takes the names of files that are gone out of the record as well
	test::writeFile(record, "T.h6o.kept\nEnergy.h6o.kept\n");
	sweepAtStart();
	EXPECT_EQ(test::readFile(record), "Energy.h6o.kept\n");
	EXPECT_EQ(test::readFile(m_dir + "/out/var/Energy.h6o.kept"), "rows of another output");
}


// Rows that could not be put back go beside their output file under a name no other file has,
// which tells the output file they belong to; other names are none of them.
TEST(HeldRows, NamesTellTheirOutputFile) {
	test::TempDir tmp("held_rows");
	const KOR::Path file(tmp.file("T.h6o"));
	std::string reason;
	EXPECT_EQ(ModelImpl::heldRowsFileOf(file, reason).str(), tmp.file("T.h6o.kept"));
	test::writeFile(tmp.file("T.h6o.kept"), "rows");
	EXPECT_EQ(ModelImpl::heldRowsFileOf(file, reason).str(), tmp.file("T.h6o.kept-2"));
	test::writeFile(tmp.file("T.h6o.kept-2"), "rows");
	EXPECT_EQ(ModelImpl::heldRowsFileOf(file, reason).str(), tmp.file("T.h6o.kept-3"));
	EXPECT_EQ(reason, "");

	// the naming stops: a look-up that never finds a name free, a name too long to be formed
	// (".kept" fits a name of 250 bytes, ".kept-2" does not), a folder that cannot be searched
	unsigned int looks = 0;
	EXPECT_FALSE(ModelImpl::heldRowsFileOf(file, reason, [&looks](const std::string &, std::string &) {
		++looks;
		return KOR::NL_TAKEN;
	}).isValid());
	EXPECT_EQ(looks, KOR::MAX_NUMBERED_NAME_TRIES);
	EXPECT_EQ(reason, "No free name from '" + tmp.file("T.h6o.kept") + "' to '" + tmp.file("T.h6o.kept-1000")
					  + "' (1000 names tried).");
	const std::string longName = tmp.file(std::string(246, 'x') + ".h6o");
	EXPECT_EQ(ModelImpl::heldRowsFileOf(KOR::Path(longName), reason).str(), longName + ".kept");
	test::writeFile(longName + ".kept", "rows");
	EXPECT_FALSE(ModelImpl::heldRowsFileOf(KOR::Path(longName), reason).isValid());
	EXPECT_EQ(reason, "Cannot find out whether '" + longName + ".kept-2' exists: File name too long");
	EXPECT_FALSE(ModelImpl::heldRowsFileOf(KOR::Path(tmp.file("T.h6o.kept") + "/T.h6o"), reason).isValid());
	EXPECT_EQ(reason, "Cannot find out whether '" + tmp.file("T.h6o.kept") + "/T.h6o.kept' exists: Not a directory");
	EXPECT_FALSE(ModelImpl::heldRowsFileOf(file, reason, [](const std::string & name, std::string & why) {
		why = "cannot search the folder of '" + name + "'";
		return KOR::NL_UNKNOWN;
	}).isValid());
	EXPECT_EQ(reason, "cannot search the folder of '" + tmp.file("T.h6o.kept") + "'");
	const struct {
		const char * name;
		const char * output;
	} cases[] = {
		{"T.h6o.kept", "T.h6o"}, {"T.h6o.kept-2", "T.h6o"}, {"T.h6o.kept-12", "T.h6o"}, {"a.kept.h6o.kept", "a.kept.h6o"},
		{"T.h6o", ""}, {"T.h6o.kept-", ""}, {"T.h6o.kept-x", ""}, {"T.h6o.kept2", ""}, {".~T.h6o.kept", ""}, {".kept", ""},
	};
	for (const auto & c : cases)
		EXPECT_EQ(ModelImpl::outputFileOfHeldRows(c.name), c.output) << c.name;
}


// The same for binary files: cut at a record, the records after it and a record written in part
// put back byte for byte.
TEST_F(OutputRunTest, BinaryFilesArePutBackToo) {
	const auto binary = [](ModelImpl & m) { m.m_project.m_outputs.m_binaryFormat.setOrClear("BinaryFormat", true); };
	start(false, binary);
	writeHours(4);
	{
		std::ofstream out(results("T.h6b"), std::ios_base::app | std::ios_base::binary);
		out << "12345";
	}
	test::writeFile(restartFile(), blocks({7200}));
	const std::map<std::string, std::string> before = files();
	ASSERT_EQ(before.count("/out/results/T.h6b"), 1u);
	start(true, binary);
	EXPECT_EQ(times("T.h6b"), std::vector<double>({0, 3600, 7200}));
	EXPECT_EQ(test::readFile(results("T.h6b")).size() + 2 * 16 + 5, before.at("/out/results/T.h6b").size());
	m_model->cacheOutputs(10800, test::statesOf(*m_model, m_p, [](unsigned int, unsigned int) { return 301.0; },
												[](unsigned int, unsigned int) { return 1.0; }).data());
	m_model.reset();
	EXPECT_EQ(files(), before);
}


// The rows a continued run keeps must follow each other in time, and the header must say what
// the run writes: rows written twice and files of another quantity, type, unit or geometry are
// refused, and nothing is changed. The name of the project file may differ.
TEST_F(OutputRunTest, ContinuedFilesMustHoldWhatTheRunWrites) {
	start(false);
	writeHours(4);
	test::writeFile(restartFile(), blocks({10800}));
	const std::string original = test::readFile(results("T.h6o"));
	const std::string MISMATCH = "Mismatching contents of existing ResFile file and data to be appended: ";
	const struct {
		const char * name;
		std::function<void(const std::string &)> change;
		std::string text;
	} cases[] = {
		{"row written twice", [](const std::string & path) {
			 std::string text = test::readFile(path);
			 const std::size_t second = text.find("\n1 ");
			 const std::size_t end = text.find('\n', second + 1);
			 text.insert(end, text.substr(second, end - second));
			 test::writeFile(path, text);
		 },
		 "Output file '" + results("T.h6o") + "': its row #3 at 1 h does not come after row #2 at 1 h; the rows before "
		 "the restart time must follow each other in time."},
		{"rows out of order", [](const std::string & path) {
			 std::string text = test::readFile(path);
			 text.replace(text.find("\n2 "), 3, "\n0.5 ");
			 test::writeFile(path, text);
		 },
		 "Output file '" + results("T.h6o") + "': its row #3 at 0.5 h does not come after row #2 at 1 h; the rows before "
		 "the restart time must follow each other in time."},
		{"quantity keyword", [](const std::string & path) { replaceHeaderValue(path, "QUANTITY_KW", "RelativeHumidity"); },
		 MISMATCH + "QUANTITY_KW is different."},
		{"type", [](const std::string & path) { replaceHeaderValue(path, "TYPE", "REFERENCE"); },
		 MISMATCH + "TYPE is different."},
		{"geometry hash", [](const std::string & path) { replaceHeaderValue(path, "GEO_FILE_HASH", "12345"); },
		 MISMATCH + "GEO_FILE_HASH is different."},
		{"value unit", [](const std::string & path) { replaceHeaderValue(path, "VALUE_UNIT", "K"); },
		 MISMATCH + "VALUE_UNIT is different."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		test::writeFile(results("T.h6o"), original);
		c.change(results("T.h6o"));
		const std::map<std::string, std::string> before = files();
		EXPECT_EQ(test::stackTexts([&] { start(true); }), std::vector<std::string>({c.text,
			"Error opening/creating output file #0, 'T'."}));
		EXPECT_EQ(files(), before);
	}
	// another project file name, and rows after the restart time out of order, which go
	test::writeFile(results("T.h6o"), original);
	replaceHeaderValue(results("T.h6o"), "PROJECT_FILE", "renamed.h6p");
	std::string text = test::readFile(results("T.h6o"));
	text.replace(text.find("\n3 "), 3, "\n9 ");
	test::writeFile(results("T.h6o"), text);
	test::writeFile(restartFile(), blocks({7200}));
	start(true);
	EXPECT_EQ(times("T.h6o"), std::vector<double>({0, 3600, 7200}));
}


// *** Step completion and statistics ***

namespace {

/*! A source stand-in that counts the post-step calls and asks for the hook when told. */
class CountingSource : public test::PhysicsSource {
public:
	CountingSource(test::Physics & p, bool asks) : test::PhysicsSource(p), m_asks(asks) {}
	bool needStepCompleted(double) const override {
		++m_needCalls;
		return m_asks;
	}
	void stepCompleted(double t) override { m_completed.push_back(t); }
	void updateOutputQuantities(unsigned int) override { ++m_outputQuantityCalls; }

	bool					m_asks;
	mutable int				m_needCalls = 0;
	std::vector<double>		m_completed;
	int						m_outputQuantityCalls = 0;
};

} // namespace


TEST_F(OutputRunTest, StepCompletion) {
	// two counting source modules in place of the stand-in source
	auto withSources = [&](bool firstAsks) {
		return [this, firstAsks](ModelImpl & m) {
			m.m_sourceModules.clear();
			m.m_sourceModules.emplace_back(new CountingSource(m_p, firstAsks));
			m.m_sourceModules.emplace_back(new CountingSource(m_p, false));
			for (const auto & s : m.m_sourceModules)
				s->resolveQuantityIndices();
		};
	};
	auto source = [&](std::size_t i) -> CountingSource & {
		return static_cast<CountingSource &>(*m_model->m_sourceModules.at(i));
	};
	const std::vector<double> y(6, 1.0);

	// no time-aggregated outputs, no module asks: the modules are asked, nothing else happens
	start(false, withSources(false));
	m_model->setTime(0);
	m_p.resetCounts();
	m_model->stepCompleted(60, y.data());
	EXPECT_EQ(source(0).m_needCalls, 1);
	EXPECT_EQ(source(1).m_needCalls, 1);
	EXPECT_TRUE(source(0).m_completed.empty());
	EXPECT_EQ(source(0).m_outputQuantityCalls, 0);
	EXPECT_EQ(m_p.stateCallTotal(), 0);
	EXPECT_EQ(m_model->m_lastStepTime, 0.0);

	// one module asks: every module's hook runs after an evaluation at the accepted state
	start(false, withSources(true));
	m_model->setTime(0);
	m_p.resetCounts();
	m_model->stepCompleted(60, y.data());
	EXPECT_EQ(source(0).m_completed, std::vector<double>({60}));
	EXPECT_EQ(source(1).m_completed, std::vector<double>({60}));
	EXPECT_EQ(source(1).m_outputQuantityCalls, static_cast<int>(m_model->m_nElements));
	EXPECT_EQ(m_p.stateCallTotal(), static_cast<int>(m_model->m_nElements));
	EXPECT_EQ(m_model->m_lastStepTime, 60.0);
}


TEST_F(OutputRunTest, PostStepMessageAtVerbosityFour) {
	m_project.add(test::outputDefinition("mean", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MEAN));
	start(false);
	const std::vector<double> y(6, 1.0);
	m_model->setTime(0);
	auto postStepMessages = [&] {
		std::vector<std::string> r;
		for (const test::MessageCapture::Entry & e : m_capture.m_entries)
			if (e.functionId == "[ModelImpl::stepCompleted]]") {
				EXPECT_EQ(e.level, 4);
				r.push_back(e.text);
			}
		return r;
	};
	m_capture.setConsoleVerbosityLevel(3);
	m_model->stepCompleted(60, y.data());
	EXPECT_TRUE(postStepMessages().empty());
	m_capture.setConsoleVerbosityLevel(4);
	m_model->stepCompleted(90000, y.data());
	EXPECT_EQ(postStepMessages(), std::vector<std::string>({"Post-Step Algorithm (output integration/air flow update) "
		"evaluated at t=90000 [" + KOR::Time(2000, 90000).toTOYFormat(KOR::Time::TOY_DAYS_LONG) + "]\n"}));
}


TEST_F(OutputRunTest, ProgressTableIsEmptiedOnRestart) {
	start(false);
	const std::string progress = m_dir + "/out/log/progress.tsv";
	const std::string head = test::readFile(progress);
	ASSERT_FALSE(head.empty());
	EXPECT_EQ(head.find('\n'), head.size() - 1);
	test::writeFile(progress, head + "3600\t1\t2\n");
	m_model->setupStatistics(true);
	EXPECT_EQ(test::readFile(progress), head);
}



TEST_F(OutputRunTest, RestartInAnotherUnitIsRefused) {
	// a file written in K by a run that asked for K; the continued run asks for no unit (C) and
	// would write rows in another unit than the file names: refused, the file stays as it was
	m_project.outputs[0].m_valueUnit = "K";
	start(false);
	writeHours(1);
	test::writeFile(restartFile(), blocks({3600}));
	m_project.outputs[0].m_valueUnit.clear();
	std::string before = test::readFile(results("T.h6o"));
	EXPECT_EQ(test::stackTexts([&] { start(true); }), std::vector<std::string>({
		"Mismatching contents of existing ResFile file and data to be appended: VALUE_UNIT is different.",
		"Error opening/creating output file #0, 'T'."}));
	EXPECT_EQ(test::readFile(results("T.h6o")), before);
	EXPECT_EQ(test::readHeader(results("T.h6o"))->m_valueUnit, "K");

	// a file of another quantity's unit is not continued
	m_project.outputs[0].m_quantity = "MoistureMassDensity";
	start(false);
	m_project.outputs[0].m_quantity = "Temperature";
	before = test::readFile(results("T.h6o"));
	const std::vector<std::string> stack = test::stackTexts([&] { start(true); });
	ASSERT_EQ(stack.size(), 2u);
	EXPECT_EQ(stack[1], "Error opening/creating output file #0, 'T'.");
	EXPECT_EQ(test::readFile(results("T.h6o")), before);
}
