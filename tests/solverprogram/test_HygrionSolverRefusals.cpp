// End-to-end runs of the built program on inputs it must refuse: damaged restart files after a
// completed run of the heat-only wall of tests/data/solver, settings that would make a run
// endless or meaningless (among them an External interface, which this solver does not
// compute), a thread count of the environment that crashed the OpenMP runtime, and
// a material that makes the integration fail (the hygrothermal wall "moist_wall.h6p", whose
// masonry has the two rows of its liquid conductivity table swapped). Each ends within seconds,
// names what failed and leaves every result file as it was.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <KOR_FormatString.h>

#include "TestHelpers.h"
#include "TestProcess.h"

namespace {

const std::string CRITICAL = "Critical error, simulation aborted.\n";
const std::string NO_CHECK_POINT = "No check point has been stored yet; start the run without --restart.\n";

/*! Every run of these tests ends within this many seconds: the refusals come during the set-up,
	the failing material stops the integration after a few hundred steps.
*/
const double TIME_LIMIT = 30;

/*! End of the heat-only wall's simulation: 2 d in s. */
const double T_END = 2 * 86400.0;


class HygrionSolverRefusal : public ::testing::Test {
protected:
	void SetUp() override {
		std::filesystem::copy(HYGRION_TEST_DATA_DIR "/solver", m_tmp.path(), std::filesystem::copy_options::recursive);
	}

	/*! A run on one thread (unless the arguments name a count), which must end within 'limit' s. */
	test::ProcessResult run(std::vector<std::string> args, double limit = TIME_LIMIT) {
		bool threads = false;
		for (const std::string & a : args)
			threads = threads || a.compare(0, 13, "--num-threads") == 0;
		if (!threads && std::getenv("OMP_NUM_THREADS") == nullptr)
			args.insert(args.begin(), "--num-threads=1");
		test::BackgroundProcess process(HYGRION_SOLVER, args, m_tmp.path());
		test::ProcessResult r = process.wait(limit);
		EXPECT_FALSE(process.m_timedOut) << "the run did not end within " << limit << " s";
		return r;
	}

	/*! The bytes of every file of the results and var directories of 'outputRoot', by name. */
	std::map<std::string, std::string> resultFiles(const std::string & outputRoot) const {
		std::map<std::string, std::string> files;
		for (const std::string & dir : {outputRoot + "/results", outputRoot + "/var"})
			if (std::filesystem::exists(m_tmp.file(dir)))
				for (const std::string & name : test::entries(m_tmp.file(dir)))
					files[dir + "/" + name] = test::readFile(m_tmp.file(dir + "/" + name));
		return files;
	}

	/*! Writes a copy of the heat-only wall (or of the project 'base') with 'from' replaced by 'to'. */
	void writeVariant(const std::string & name, const std::string & from, const std::string & to,
					  const std::string & base = "heat_wall.h6p")
	{
		std::string text = test::readFile(m_tmp.file(base));
		const std::size_t pos = text.find(from);
		ASSERT_NE(pos, std::string::npos) << from;
		text.replace(pos, from.size(), to);
		m_tmp.writeFile(name, text);
	}

	test::TempDir m_tmp{"hygrion_solver_refusal"};
};

} // namespace


// A completed run of the wall leaves one block at 48 h: the time, the count 8, the six energy
// densities and the time integrals of the two heat gains, with its check sum beside it. Damaged
// copies of it are refused by "--restart" (and by "--restart --test-init") with the reason and
// where the damage lies, exit code 1, before anything is written: every output file, the
// geometry file and the restart file stay byte for byte as they were. With the check sum file
// every changed byte is found; without it (a file of an earlier version) a state the model
// cannot be in is. A changed name in the check sum file's fingerprint is damage of that file.
// Rows that a continued run would leave out are refused the same way.
TEST_F(HygrionSolverRefusal, DamagedRestartFilesLeaveEveryFileAsItWas) {
	test::ProcessResult r = run({"heat_wall.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	const std::string restartFile = m_tmp.file("heat_wall/var/restart.bin");
	const std::string sumsFile = restartFile + ".sum";
	const std::string block = test::readFile(restartFile);
	const std::string sums = test::readFile(sumsFile);
	ASSERT_EQ(block.size(), 12u + 8 * 8);
	// one check sum, then the project's fingerprint
	ASSERT_GT(sums.size(), 48u);
	ASSERT_EQ(sums.substr(0, 8), "H6RCSUM2");
	double tBlock = 0;
	std::memcpy(&tBlock, block.data(), 8);
	ASSERT_EQ(tBlock, T_END);
	double energy = 0;
	std::memcpy(&energy, block.data() + 12 + 8 * 2, 8);
	ASSERT_GT(energy, 1e8);		// about 290 K times the heat capacity of the wall's materials

	auto withTime = [&](double t) {
		std::string b = block;
		std::memcpy(&b[0], &t, 8);
		return b;
	};
	auto withValue = [&](std::size_t i, double v) {
		std::string b = block;
		std::memcpy(&b[12 + 8 * i], &v, 8);
		return b;
	};
	auto withCount = [&](std::uint32_t count) {
		std::string b = block.substr(0, 8) + test::u32(count);
		for (std::uint32_t i = 0; i < count; ++i)
			b += i < 8 ? block.substr(12 + 8 * i, 8) : test::f64(0);
		return b;
	};
	// the lowest exponent bit of the high byte of state value 2: the value times or over 2^16
	std::string bitFlip = block;
	bitFlip[12 + 8 * 2 + 7] = static_cast<char>(bitFlip[12 + 8 * 2 + 7] ^ 0x01);

	const std::string path = "heat_wall/var/restart.bin";
	const std::string firstBlock = "Failed to read first block in restart file.";
	const std::string damaged = "Restart data damaged in block ";
	const std::string checksum = damaged + "1: its check sum is not among those stored in '" + path + ".sum'.";
	auto mismatch = [](std::uint32_t count) {
		return "Size mismatch between restart file (n = " + std::to_string(count) + ") and size returned by model (n = 8)";
	};
	auto countDamage = [&](std::uint32_t count) {
		return damaged + "1: its count of " + std::to_string(count) + " values gives blocks of "
			   + std::to_string(12 + 8 * count) + " bytes, the check sums are those of blocks of 76 bytes.";
	};
	auto ends = [&](int block, std::size_t bytes) {
		return damaged + std::to_string(block) + ": the file ends after " + std::to_string(bytes) + " of the block's 76 "
			   "bytes.";
	};
	auto timeOutside = [&](const std::string & t) {
		return "Restart file '" + path + "': the time of the block, " + t + " s, is not a time of the simulation period "
			   "from 0 s to 172800 s.";
	};
	// what the model finds implausible: the temperature of an element's energy density
	const std::string implausible = damaged + "1: the energy density ";
	const double nan = std::nan("");
	const double inf = std::numeric_limits<double>::infinity();
	const std::string nanText = KOR::FormatString("%1").arg(nan).str();
	typedef std::vector<std::string> Lines;
	const struct {
		const char * name;
		std::string content;
		Lines withSums;		// the lines with the check sum file
		Lines withoutSums;	// without it; the last line may be the beginning of the text
	} cases[] = {
		{"zeroed, 76 bytes", std::string(76, '\0'), {firstBlock, countDamage(0)}, {mismatch(0)}},
		{"zeroed, 4 kB", std::string(4096, '\0'), {firstBlock, countDamage(0)}, {mismatch(0)}},
		{"empty", "", {firstBlock}, {firstBlock}},
		{"truncated to 7 bytes", block.substr(0, 7),
		 {firstBlock, damaged + "1: the file ends after 7 bytes, inside the head of the block."},
		 {firstBlock, damaged + "1: the file ends after 7 bytes, inside the head of the block."}},
		{"truncated to 12 bytes", block.substr(0, 12), {firstBlock, ends(1, 12)}, {firstBlock, ends(1, 12)}},
		{"truncated to 40 bytes", block.substr(0, 40), {firstBlock, ends(1, 40)}, {firstBlock, ends(1, 40)}},
		{"one byte short", block.substr(0, block.size() - 1), {firstBlock, ends(1, 75)}, {firstBlock, ends(1, 75)}},
		{"a block and a half", block + block.substr(0, 38), {ends(2, 38)}, {ends(2, 38)}},
		{"random count", block.substr(0, 8) + test::u32(0xFFFFFFFF) + block.substr(12),
		 {firstBlock, damaged + "1: its count of 4294967295 values gives blocks of 34359738372 bytes, the check sums are "
					  "those of blocks of 76 bytes."},
		 {firstBlock, damaged + "1: the file ends after 76 of the block's 34359738372 bytes."}},
		{"count 0", withCount(0), {firstBlock, countDamage(0)}, {mismatch(0)}},
		{"count 1", withCount(1), {firstBlock, countDamage(1)}, {mismatch(1)}},
		{"count 3", withCount(3), {firstBlock, countDamage(3)}, {mismatch(3)}},
		{"time NaN", withTime(nan), {firstBlock, checksum}, {timeOutside(nanText)}},
		{"time inf", withTime(inf), {firstBlock, checksum}, {timeOutside("inf")}},
		{"time past the end", withTime(T_END + 3600), {firstBlock, checksum}, {timeOutside("176400")}},
		{"time one year", withTime(31536000), {firstBlock, checksum}, {timeOutside("3.1536e+07")}},
		{"time before the start", withTime(-3600), {firstBlock, checksum}, {timeOutside("-3600")}},
		{"integral NaN", withValue(6, nan), {firstBlock, checksum},
		 {"Restart file '" + path + "': model data value #0 of the block at t = 172800 s is " + nanText + ", not a finite "
		  "number."}},
		{"state inf", withValue(2, inf), {firstBlock, checksum},
		 {"Restart file '" + path + "': state value #2 of the block at t = 172800 s is inf, not a finite number."}},
		{"a flipped exponent bit", bitFlip, {firstBlock, checksum}, {firstBlock, implausible}},
		{"state 1e300", withValue(2, 1e300), {firstBlock, checksum}, {firstBlock, implausible}},
		{"state -500", withValue(0, -500), {firstBlock, checksum}, {firstBlock, implausible}},
		// a time within the period is no implausible state: only the check sum finds it
		{"time one day", withTime(86400), {firstBlock, checksum}, {}},
		{"integral changed", withValue(7, 1), {firstBlock, checksum}, {}},
	};
	for (bool withSums : {true, false}) {
		for (const auto & c : cases) {
			SCOPED_TRACE(std::string(c.name) + (withSums ? " (with check sums)" : " (without check sums)"));
			const Lines & lines = withSums ? c.withSums : c.withoutSums;
			if (lines.empty())
				continue;
			test::writeFile(restartFile, c.content);
			if (withSums)
				test::writeFile(sumsFile, sums);
			else
				std::filesystem::remove(sumsFile);
			const std::map<std::string, std::string> before = resultFiles("heat_wall");
			for (const std::vector<std::string> & args : {std::vector<std::string>{"--restart", "heat_wall.h6p"},
														  std::vector<std::string>{"--restart", "--test-init", "heat_wall.h6p"}}) {
				r = run(args);
				EXPECT_EQ(r.exitCode, 1) << args[1];
				// only an empty file holds no check point: the user is told to start anew; a file that
				// holds data is damaged, and the results are left as they were
				const std::string tail = "\nError reading restart data.\n"
										 + (c.content.empty() ? NO_CHECK_POINT : "The result files were left as they were.\n")
										 + CRITICAL;
				std::string expected;
				for (const std::string & line : lines)
					expected += (expected.empty() ? "" : "\n") + line;
				if (lines.back() == implausible) {
					EXPECT_EQ(r.err.compare(0, expected.size(), expected), 0) << r.err;
					EXPECT_NE(r.err.find(" K, outside the range of 150 K to 1273.15 K the model computes with."
										 + tail), std::string::npos) << r.err;
				}
				else {
					EXPECT_EQ(r.err, expected + tail) << args[1];
				}
				EXPECT_EQ(resultFiles("heat_wall"), before) << args[1];
			}
		}
	}
	// a letter of a part's name changed in the fingerprint the check sums carry: refused as damage
	// of the check sum file (the part was left out of the comparison unseen)
	{
		std::string renamed = sums;
		const std::size_t at = renamed.find("materials");
		ASSERT_NE(at, std::string::npos);
		renamed[at] = 'M';
		test::writeFile(restartFile, block);
		test::writeFile(sumsFile, renamed);
		const std::map<std::string, std::string> before = resultFiles("heat_wall");
		r = run({"--restart", "heat_wall.h6p"});
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, "Restart data cannot be verified: the check sum file '" + path + ".sum' is damaged (its "
				  "bytes do not give its check sum). A run continued with --restart goes on "
				  "from the backup of the restart file when that passes every check; otherwise the run must start anew.\n"
				  "Error reading restart data.\nThe result files were left as they were.\n" + CRITICAL);
		EXPECT_EQ(resultFiles("heat_wall"), before);
	}
	test::writeFile(sumsFile, sums);

	// without restart file (the run was stopped before it stored one): the same, with the hint
	std::filesystem::remove(restartFile);
	{
		const std::map<std::string, std::string> before = resultFiles("heat_wall");
		r = run({"--restart", "heat_wall.h6p"});
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, "Cannot open restart file '" + path + "' for reading.\nError reading restart data.\n"
				  + NO_CHECK_POINT + CRITICAL);
		EXPECT_EQ(resultFiles("heat_wall"), before);
	}

	// a restart time later than the last row the output files hold: the rows from 41 h to 48 h
	// would be missing
	test::writeFile(restartFile, block);
	for (const char * name : {"Temperatures", "Energy", "HeatGainOutside", "HeatGainInside"}) {
		const std::string file = m_tmp.file("heat_wall/results/" + std::string(name) + ".h6o");
		std::string text = test::readFile(file);
		for (int i = 0; i < 8; ++i)
			text.erase(text.rfind('\n', text.size() - 2) + 1);
		test::writeFile(file, text);
	}
	const std::map<std::string, std::string> before = resultFiles("heat_wall");
	r = run({"--restart", "heat_wall.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err, "Output file 'heat_wall/results/Temperatures.h6o' ends with the row at 40 h, but the restart file "
					 "continues the run at 48 h: the rows in between would be missing.\n"
					 "Error opening/creating output file #0, 'Temperatures'.\n" + CRITICAL);
	EXPECT_EQ(resultFiles("heat_wall"), before);
}


// The result files name each material by its number, which the name of its file gives: a layer's
// material replaced by a copy of its file renamed without the number ("InsulatingPlaster_102.m6"
// as "PlasterCopy.m6", the same content) could not be continued into them. "--restart" refuses
// it before any file is touched, saying which layer's material now has which number from which
// file, and the number at the check point; every result and restart file stays as it was. A copy
// that keeps the number continues, and so does a material renamed in its file (the result files
// keep the names they were begun with).
TEST_F(HygrionSolverRefusal, MaterialWhoseNumberChangedIsNamed) {
	const std::filesystem::path example = std::filesystem::path(HYGRION_BUILD_EXAMPLES_DIR) / "TwoLayerWall";
	std::filesystem::create_directory(m_tmp.file("example"));
	ASSERT_TRUE(test::copyExampleDatabases(example.string(), m_tmp.file("example")));
	std::string text = test::readFile((example / "two_layer_wall.h6p").string());
	const std::string year = "<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>";
	const std::string plaster = "${Project Directory}/materials/InsulatingPlaster_102.m6";
	ASSERT_NE(text.find(year), std::string::npos);
	ASSERT_NE(text.find(plaster), std::string::npos);
	text.replace(text.find(year), year.size(), "<KOR:Parameter name=\"End\" unit=\"d\">3</KOR:Parameter>");
	m_tmp.writeFile("example/wall.h6p", text);
	test::ProcessResult r = run({"example/wall.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;

	const std::string material = test::readFile(m_tmp.file("example/materials/InsulatingPlaster_102.m6"));
	m_tmp.writeFile("example/materials/PlasterCopy.m6", material);
	m_tmp.writeFile("example/materials/Plaster_102.m6", material);
	auto withPlaster = [&](const std::string & file) {
		std::string project = text;
		project.replace(project.find(plaster), plaster.size(), "${Project Directory}/materials/" + file);
		m_tmp.writeFile("example/wall.h6p", project);
	};
	withPlaster("PlasterCopy.m6");
	const std::map<std::string, std::string> before = resultFiles("example/wall");
	for (const std::vector<std::string> & args : {std::vector<std::string>{"--restart", "example/wall.h6p"},
												  std::vector<std::string>{"--restart", "--test-init", "example/wall.h6p"}}) {
		SCOPED_TRACE(args[1]);
		r = run(args);
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, "The restart file belongs to a project whose material numbers differ.\n"
				  "The result files name each material by its number, the one its file name ends in ('<name>_<number>.m6'), "
				  "or 0 without one.\nThe material of layer 2 ('Insulating plaster') now has the number 0 from its file "
				  "name 'PlasterCopy.m6'; at the check point it had the number 102.\nError reading restart data.\nThe "
				  "result files were left as they were.\n" + CRITICAL);
		EXPECT_EQ(resultFiles("example/wall"), before);
	}

	withPlaster("Plaster_102.m6");
	r = run({"--restart", "example/wall.h6p"});
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");

	const std::string name = "en: Insulating plaster (example)";
	ASSERT_NE(material.find(name), std::string::npos);
	std::string renamed = material;
	renamed.replace(renamed.find(name), name.size(), "en: Lime plaster");
	m_tmp.writeFile("example/materials/Plaster_102.m6", renamed);
	r = run({"--restart", "example/wall.h6p"});
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");
}


// Settings that made runs endless (one wrote 68 MB a minute) or gave infinite energies are
// refused during the set-up, naming the setting, its value and the limit; nothing is written
// into the results.
// A continued run that fails leaves every result file as it was before "--restart": the rows
// after the restart time, kept aside while the run has not passed them, are put back. The
// hygrothermal wall of one day runs with its masonry's liquid conductivity table in order; a
// restart file at 6 h comes from a run of the same wall to 6 h. With the swapped table the
// restart file belongs to another material: it is refused before anything changes. With a
// minimum step of 2000 s (a solver setting, which a continued run may change) the continued run
// fails at once, at 6 h, in the integration; without the rows kept aside its output file would
// end at 6 h.
TEST_F(HygrionSolverRefusal, FailedContinuedRunLeavesTheResultsAsTheyWere) {
	const std::string material = m_tmp.file("materials/SwappedKl.m6");
	const std::string swapped = test::readFile(material);
	const std::string swappedRows = "      -20    -16    -12    -9.5   -8.5\n      0      0.05   0.15   0.25   0.3";
	const std::string orderedRows = "      0      0.05   0.15   0.25   0.3\n      -20    -16    -12    -9.5   -8.5";
	std::string ordered = swapped;
	const std::size_t rows = ordered.find(swappedRows);
	ASSERT_NE(rows, std::string::npos);
	ordered.replace(rows, swappedRows.size(), orderedRows);
	test::writeFile(material, ordered);
	std::string project = test::readFile(m_tmp.file("moist_wall.h6p"));
	const std::string end = "<KOR:Parameter name=\"End\" unit=\"d\">1</KOR:Parameter>";
	ASSERT_NE(project.find(end), std::string::npos);
	project.replace(project.find(end), end.size(), "<KOR:Parameter name=\"End\" unit=\"d\">0.25</KOR:Parameter>");
	m_tmp.writeFile("moist_wall_6h.h6p", project);
	test::ProcessResult r = run({"moist_wall.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	r = run({"moist_wall_6h.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	for (const char * name : {"restart.bin", "restart.bin.sum"})
		std::filesystem::copy_file(m_tmp.file(std::string("moist_wall_6h/var/") + name),
								   m_tmp.file(std::string("moist_wall/var/") + name),
								   std::filesystem::copy_options::overwrite_existing);
	const std::string results = m_tmp.file("moist_wall/results/Moisture.h6o");
	// the time of the last row (in h)
	auto lastRow = [&]() {
		const std::string text = test::readFile(results);
		const std::size_t start = text.rfind('\n', text.size() - 2) + 1;
		return text.substr(start, text.find(' ', start) - start);
	};
	ASSERT_EQ(lastRow(), "24");

	test::writeFile(material, swapped);
	std::map<std::string, std::string> before = resultFiles("moist_wall");
	r = run({"--restart", "moist_wall.h6p"}, 240);
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err, "The restart file belongs to a project whose materials differ.\nError reading restart data.\n"
					 "The result files were left as they were.\n" + CRITICAL);
	EXPECT_EQ(resultFiles("moist_wall"), before);

	test::writeFile(material, ordered);
	const std::string wall = test::readFile(m_tmp.file("moist_wall.h6p"));
	const std::string maxStep = "<KOR:Parameter name=\"MaxTimeStep\" unit=\"min\">10</KOR:Parameter>";
	std::string failing = wall;
	ASSERT_NE(failing.find(maxStep), std::string::npos);
	failing.replace(failing.find(maxStep), maxStep.size(), "<KOR:Parameter name=\"MaxTimeStep\" unit=\"min\">60"
		"</KOR:Parameter>\n\t\t\t<KOR:Parameter name=\"MinTimeStep\" unit=\"s\">2000</KOR:Parameter>\n\t\t\t"
		"<KOR:Parameter name=\"InitialTimeStep\" unit=\"s\">2000</KOR:Parameter>");
	m_tmp.writeFile("moist_wall.h6p", failing);
	r = run({"--restart", "moist_wall.h6p"}, 240);
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_NE(r.err.find("Error during integration.\n"), std::string::npos) << r.err;
	EXPECT_EQ(r.err.substr(r.err.size() - CRITICAL.size()), CRITICAL);
	EXPECT_EQ(resultFiles("moist_wall"), before);

	// with the settings it ran with the continued run completes the day
	m_tmp.writeFile("moist_wall.h6p", wall);
	r = run({"--restart", "moist_wall.h6p"});
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(test::entries(m_tmp.file("moist_wall/var")), (std::vector<std::string>{"restart.bin", "restart.bin.sum"}));
	EXPECT_EQ(lastRow(), "24");
}


// A project or material path that names a pipe or a device is refused before it is opened (a pipe
// would block the solver, a device be read without end); a refused project creates no folder, a
// refused material writes no result.
TEST_F(HygrionSolverRefusal, InputsThatAreNoRegularFilesAreRefused) {
	ASSERT_EQ(::mkfifo(m_tmp.file("pipe.h6p").c_str(), 0600), 0);
	ASSERT_EQ(::symlink("/dev/zero", m_tmp.file("zero.h6p").c_str()), 0);
	for (const char * name : {"pipe.h6p", "zero.h6p"}) {
		const test::ProcessResult r = run({name});
		EXPECT_EQ(r.exitCode, 1) << name;
		EXPECT_EQ(r.err, "Project file '" + std::string(name) + "' is not a regular file (a folder, a device or a pipe).\n"
				  "Initialization of Hygrion Model for project '" + name + "' failed.\n" + CRITICAL);
	}
	EXPECT_FALSE(std::filesystem::exists(m_tmp.file("pipe")));
	EXPECT_FALSE(std::filesystem::exists(m_tmp.file("zero")));

	std::filesystem::remove(m_tmp.file("materials/Brick.m6"));
	ASSERT_EQ(::mkfifo(m_tmp.file("materials/Brick.m6").c_str(), 0600), 0);
	const test::ProcessResult r = run({"heat_wall.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err.rfind("Material file 'materials/Brick.m6' is not a regular file (a folder, a device or a pipe).\n", 0),
			  0u) << r.err;
	EXPECT_TRUE(test::entries(m_tmp.file("heat_wall/results")).empty());
}


// A negative exchange coefficient (as typed, -25 W/m2K in place of 25) is refused at the set-up,
// before a result is written.
TEST_F(HygrionSolverRefusal, ImpossibleBoundaryValueIsRefused) {
	writeVariant("negative.h6p", "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">25</KOR:Parameter>",
				 "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">-25</KOR:Parameter>");
	const test::ProcessResult r = run({"negative.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err.rfind("Parameter 'ExchangeCoefficient' out of range (must be >= 0 W/m2K).\n", 0), 0u) << r.err;
	EXPECT_NE(r.err.find("Error in boundary condition '"), std::string::npos) << r.err;
	EXPECT_EQ(r.err.substr(r.err.size() - CRITICAL.size()), CRITICAL);
	EXPECT_TRUE(test::entries(m_tmp.file("negative/results")).empty());
}


TEST_F(HygrionSolverRefusal, SettingsWithoutProgressOrMeaningAreRefused) {
	const std::string simulation = "\t\t\t<LambdaSelection>LambdaDry</LambdaSelection>\n\t\t</SimulationParameter>\n";
	auto maxTimeStep = [&](const std::string & value) {
		return simulation + "\t\t<SolverParameter>\n\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"min\">" + value
			   + "</KOR:Parameter>\n\t\t</SolverParameter>\n";
	};
	const std::string end = "<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>";
	const std::string step = "<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>";
	const std::string temperature = "<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>";
	const std::string widths = "<XSteps unit=\"m\">0.05 0.05";
	const struct {
		const char * name;
		std::string from;
		std::string to;
		std::string message;
	} cases[] = {
		{"MaxTimeStep NaN", simulation, maxTimeStep("nan"),
		 "Error initializing solver: SolverParameter 'MaxTimeStep' is nan min, not a finite number."},
		{"MaxTimeStep 1e-300 min", simulation, maxTimeStep("1e-300"),
		 "Error initializing solver: SolverParameter 'MaxTimeStep' is 1e-300 min, below 'MinTimeStep' of 1e-10 s: the "
		 "solver could not take a step."},
		{"End inf", end, "<KOR:Parameter name=\"End\" unit=\"d\">inf</KOR:Parameter>",
		 "Simulation interval: parameter 'End' is inf d, not a finite number."},
		{"End 1e300 d", end, "<KOR:Parameter name=\"End\" unit=\"d\">1e300</KOR:Parameter>",
		 "Simulation interval: the simulation ends at 1e+300 d, beyond the limit of 3650000 d (10000 years)."},
		{"StepSize 1e-300 h", step, "<KOR:Parameter name=\"StepSize\" unit=\"h\">1e-300</KOR:Parameter>",
		 "Interval #1 of output grid 'hourly': StepSize 1e-300 h does not advance the output time 172800 s."},
		{"initial temperature 1e300 C", temperature,
		 "<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">1e300</DefaultInitialCondition>",
		 "Initial condition 'Default initial temperature' has the temperature 1e+300 C, outside the range of -123.15 C "
		 "to 1000 C that the model can start from."},
		{"step width 1e300 m", widths, "<XSteps unit=\"m\">1e300 0.05",
		 "Invalid discretization data in x-direction: width #1 is 1e+300 m, but must be a finite number of at most "
		 "1000 m."},
		// without its external model the surface would be adiabatic
		{"External interface", "<Interface name=\"Outside\" type=\"Detailed\">",
		 "<Interface name=\"Outside\" type=\"External\">",
		 "Interface 'Outside' is of type 'External': external interfaces are not computed by this solver."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		writeVariant("variant.h6p", c.from, c.to);
		std::filesystem::remove_all(m_tmp.file("variant"));
		const test::ProcessResult r = run({"variant.h6p"});
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, c.message + "\nError during model setup.\n" + CRITICAL);
		EXPECT_TRUE(resultFiles("variant").empty());
	}
}


// An External interface that nothing uses is dropped with the other unused definitions: the
// project is computed.
TEST_F(HygrionSolverRefusal, UnusedExternalInterfaceIsNoObstacle) {
	writeVariant("variant.h6p", "\t\t</Interfaces>",
				 "\t\t\t<Interface name=\"Coupling\" type=\"External\">\n"
				 "\t\t\t\t<KOR:Parameter name=\"Area\" unit=\"m2\">1</KOR:Parameter>\n"
				 "\t\t\t</Interface>\n\t\t</Interfaces>");
	const test::ProcessResult r = run({"--test-init", "variant.h6p"});
	EXPECT_EQ(r.exitCode, 0) << r.err;
}


// A thread count of 80000 in the environment crashed the OpenMP runtime; it is capped like the
// value of "--num-threads", with a warning.
TEST_F(HygrionSolverRefusal, ThreadCountOfTheEnvironmentIsCapped) {
	::setenv("OMP_NUM_THREADS", "80000", 1);
	const test::ProcessResult r = run({"--test-init", "heat_wall.h6p"});
	::unsetenv("OMP_NUM_THREADS");
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.termSignal, 0);
	EXPECT_NE(r.out.find("The OpenMP environment asks for 80000 threads, more than the limit of 1024; using 1024 "
						 "threads."), std::string::npos) << r.out;
	const std::string log = test::readFile(m_tmp.file("heat_wall/log/screenlog.txt"));
	EXPECT_NE(log.find("OpenMP parallelization enabled: using 1024 thread(s)"), std::string::npos);
	EXPECT_TRUE(resultFiles("heat_wall").empty());
}


// The masonry's swapped liquid conductivity stops the integration within the first simulated
// day: its liquid floods the joint with the plaster, where the step fails. The error names an
// element at the joint (the masonry's last, #28, or the plaster's first, #29) and the unknown
// that made the step fail, with the last time the solver reached, above the integrator's
// message, in the error output and in the screen log.
TEST_F(HygrionSolverRefusal, FailingMaterialIsNamed) {
	// Where in the first simulated day the integration gives up depends on the last bits of the
	// material functions; it took 7 s of tiny steps in the Release build and about a minute under
	// the sanitizers (to t = 15.5 h), so this run has more time than the others.
	const test::ProcessResult r = run({"moist_wall.h6p"}, 240);
	EXPECT_EQ(r.exitCode, 1);
	const std::string account = "The integration failed after t = ";
	const std::string integrator = "Error in CVODE Integrator module 'CVODE', function 'CVode':\n";
	ASSERT_EQ(r.err.compare(0, account.size(), account), 0) << r.err;
	const std::size_t masonry = r.err.find(", the last time the solver reached. In element #28 at x = 0.1995 m, y = 0.5 m, "
										   "z = 0.5 m, of material 'Masonry with swapped liquid conductivity', the ");
	const std::size_t plaster = r.err.find(", the last time the solver reached. In element #29 at x = 0.2005 m, y = 0.5 m, "
										   "z = 0.5 m, of material 'Insulating plaster (example)', the ");
	const std::size_t joint = std::min(masonry, plaster);
	ASSERT_NE(joint, std::string::npos) << r.err;
	const std::size_t what = std::min(r.err.find("failed the error test most", joint),
									  r.err.find("kept the Newton iteration from converging most", joint));
	EXPECT_NE(what, std::string::npos) << r.err;
	EXPECT_LT(what, r.err.find(integrator)) << r.err;
	EXPECT_EQ(r.err.substr(r.err.size() - CRITICAL.size()), CRITICAL);

	const std::string log = test::readFile(m_tmp.file("moist_wall/log/screenlog.txt"));
	// the account from the element on
	const std::string named = r.err.substr(joint + 2, r.err.find('\n', joint) - joint - 2);
	EXPECT_NE(log.find(named), std::string::npos) << named;
	EXPECT_LT(log.find(named), log.find(integrator));
}


// A folder given as the project is named as a folder, and nothing is created for it.
TEST_F(HygrionSolverRefusal, FolderAsProjectIsNamedAsSuch) {
	std::filesystem::create_directory(m_tmp.file("walls.h6p"));
	const test::ProcessResult r = run({"walls.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err, "Project file 'walls.h6p' is a folder, not a file.\n"
			  "Initialization of Hygrion Model for project 'walls.h6p' failed.\n" + CRITICAL);
	EXPECT_FALSE(std::filesystem::exists(m_tmp.file("walls")));
}


// Climate values no weather has, from a data file or typed as a constant, are refused at the
// set-up with the file, line and column or the condition, the value and the possible range;
// so are values in a unit that does not convert to the unit of their quantity, whatever the
// values (a relative humidity of a million "kg" ran to 306 %, a temperature of -400 "kg" as
// -400 C), naming the unit, the quantity and the file's line or the condition. No result is
// written.
TEST_F(HygrionSolverRefusal, ImpossibleClimateIsRefused) {
	const std::string constant = "<ClimateCondition name=\"Outdoor temperature\" type=\"Temperature\" kind=\"Constant\">\n"
								 "\t\t\t\t<KOR:Parameter name=\"ConstantValue\" unit=\"C\">-5</KOR:Parameter>";
	const std::string moist = "<ClimateCondition name=\"Outdoor RH\" type=\"RelativeHumidity\" kind=\"Constant\">\n"
							  "\t\t\t\t<KOR:Parameter name=\"ConstantValue\" unit=\"%\">97</KOR:Parameter>";
	std::string hourly = "# one day below absolute zero\nTemperature C\n";
	std::string humid = "RelativeHumidity kg\n";
	std::string hot = "Temperature %\n";
	for (unsigned int h = 1; h <= 48; ++h) {
		hourly += "0 " + std::to_string(h) + ":00:00 " + (h == 30 ? "-400" : "-5") + "\n";
		humid += "0 " + std::to_string(h) + ":00:00 1e6\n";
		hot += "0 " + std::to_string(h) + ":00:00 3000\n";
	}
	m_tmp.writeFile("cold.ccd", hourly);
	m_tmp.writeFile("humid.ccd", humid);
	m_tmp.writeFile("hot.ccd", hot);
	const auto tabulated = [](const std::string & name, const std::string & type, const std::string & file) {
		return "<ClimateCondition name=\"" + name + "\" type=\"" + type + "\" kind=\"TabulatedData\">\n"
			   "\t\t\t\t<Filename>${Project Directory}/" + file + "</Filename>";
	};
	const auto typed = [](const std::string & value, const std::string & unit) {
		return "<ClimateCondition name=\"Outdoor temperature\" type=\"Temperature\" kind=\"Constant\">\n"
			   "\t\t\t\t<KOR:Parameter name=\"ConstantValue\" unit=\"" + unit + "\">" + value + "</KOR:Parameter>";
	};
	writeVariant("cold.h6p", constant, tabulated("Outdoor temperature", "Temperature", "cold.ccd"));
	writeVariant("typed.h6p", constant, typed("-400", "C"));
	writeVariant("humid.h6p", moist, tabulated("Outdoor RH", "RelativeHumidity", "humid.ccd"), "moist_wall.h6p");
	writeVariant("hot.h6p", constant, tabulated("Outdoor temperature", "Temperature", "hot.ccd"));
	writeVariant("kg.h6p", constant, typed("-400", "kg"));
	const struct {
		const char *	project;
		std::string		inError;
	} cases[] = {
		{ "cold.h6p", "cold.ccd', line 32, column 3: the temperature -400 C lies outside the physically possible range, "
					  "-100 C to 100 C (at or below absolute zero)." },
		{ "typed.h6p", "Parameter 'ConstantValue' of climate condition 'Outdoor temperature': the temperature -400 C lies "
					   "outside the physically possible range, -100 C to 100 C (at or below absolute zero)." },
		{ "humid.h6p", "humid.ccd', line 1: the unit 'kg' cannot be converted to '%', the unit of RelativeHumidity." },
		{ "hot.h6p", "hot.ccd', line 1: the unit '%' cannot be converted to 'C', the unit of Temperature." },
		{ "kg.h6p", "Parameter 'ConstantValue' of climate condition 'Outdoor temperature': the unit 'kg' cannot be "
					"converted to 'C', the unit of Temperature." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.project);
		const test::ProcessResult r = run({c.project});
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_NE(r.err.find(c.inError), std::string::npos) << r.err;
		EXPECT_EQ(r.err.substr(r.err.size() - CRITICAL.size()), CRITICAL);
		const std::string outputs = std::string(c.project).substr(0, std::strlen(c.project) - 4) + "/results";
		EXPECT_TRUE(test::entries(m_tmp.file(outputs)).empty());
	}
}


// A number in a unit of another kind than its parameter's was taken as if it were in the right
// unit: the load-bearing masonry of the interior insulation example with "RHO = 1800 W/mK" ran with
// a density of 1800 kg/m3, an interface's heat transfer coefficient of "8 kg/m2s05" as 8 W/m2K.
// Both are refused at the set-up, with exit code 1, naming the file (and the line of the project
// file), the parameter, the value with its unit and the unit expected; no result is written. The
// same density in a unit that converts, 1.8 g/cm3, is taken.
TEST_F(HygrionSolverRefusal, ParameterInAUnitOfAnotherKindIsRefused) {
	const std::filesystem::path example = std::filesystem::path(HYGRION_BUILD_EXAMPLES_DIR) / "InteriorInsulation_DeBilt";
	std::filesystem::create_directory(m_tmp.file("wall"));
	// the material files themselves (the example's are links)
	ASSERT_TRUE(test::copyExampleDatabases(example.string(), m_tmp.file("wall")));
	const std::string masonry = "wall/materials/HAMSTAD_BM4_LoadBearingMasonry_1004.m6";
	const std::string density = "  RHO                      = 2005 kg/m3\n";
	const std::string material = test::readFile(m_tmp.file(masonry));
	ASSERT_NE(material.find(density), std::string::npos);
	const std::string threeYears = test::readFile((example / "masonry_interior_insulation.h6p").string());
	const std::string coefficient = "<KOR:Parameter name=\"CustomIndoorHeatTransferCoefficient\" unit=\"W/m2K\">8";
	const std::string end = "<KOR:Parameter name=\"End\" unit=\"a\">3";
	const auto replaced = [](std::string text, const std::string & from, const std::string & to) {
		const std::size_t pos = text.find(from);
		EXPECT_NE(pos, std::string::npos) << from;
		return pos == std::string::npos ? text : text.replace(pos, from.size(), to);
	};
	// one day, should a refusal fail to come
	const std::string project = replaced(threeYears, end, "<KOR:Parameter name=\"End\" unit=\"d\">1");
	const struct {
		const char *	rho;		// the masonry's density line
		std::string		project;
		std::string		inError;	// empty: the initialisation succeeds
	} cases[] = {
		{ "1800 W/mK", project, "Parameter 'RHO' has the value '1800 W/mK' in a unit that cannot be converted to 'kg/m3'.\n"
		  "Error reading material base parameter section!\n"
		  "Error reading material file 'materials/HAMSTAD_BM4_LoadBearingMasonry_1004.m6'.\n" },
		{ "2005 kg/m3", replaced(project, coefficient, "<KOR:Parameter name=\"CustomIndoorHeatTransferCoefficient\" "
															  "unit=\"kg/m2s05\">8"),
		  "Parameter 'CustomIndoorHeatTransferCoefficient' has the value '8 kg/m2s05' in a unit that cannot be converted "
		  "to 'W/m2K'.\nError in Interface definition 'Inside'.\n" },
		{ "2005 kg/m3", replaced(threeYears, end, "<KOR:Parameter name=\"End\" unit=\"kg\">3"),
		  "Parameter 'End' has the value '3 kg' in a unit that cannot be converted to 'd' (line 16 of "
		  "'./wall.h6p')." },
		{ "1.8 g/cm3", project, "" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.rho + c.inError);
		m_tmp.writeFile(masonry, replaced(material, density, "  RHO                      = " + std::string(c.rho) + "\n"));
		m_tmp.writeFile("wall/wall.h6p", c.project);
		std::filesystem::remove_all(m_tmp.file("wall/wall"));
		// a refused run is a full one: it must end before anything is computed
		std::vector<std::string> args = {"--num-threads=1", "wall.h6p"};
		if (c.inError.empty())
			args.insert(args.begin(), "--test-init");
		test::BackgroundProcess process(HYGRION_SOLVER, args, m_tmp.file("wall"));
		const test::ProcessResult r = process.wait(TIME_LIMIT);
		ASSERT_FALSE(process.m_timedOut);
		if (c.inError.empty()) {
			EXPECT_EQ(r.exitCode, 0) << r.err;
			continue;
		}
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_NE(r.err.find(c.inError), std::string::npos) << r.err;
		EXPECT_TRUE(r.err.size() >= CRITICAL.size() && r.err.compare(r.err.size() - CRITICAL.size(), CRITICAL.size(),
																	  CRITICAL) == 0) << r.err;
		EXPECT_TRUE(test::entries(m_tmp.file("wall/wall/results")).empty());
	}
}


// A result row that cannot be written ends the run with the reason the system gives: here the
// file size limit of the run (SIGXFSZ ignored: a full disk for one process), which the output
// files of twenty days reach long before the screen log does.
TEST_F(HygrionSolverRefusal, WriteErrorNamesItsCause) {
	writeVariant("long.h6p", "<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>",
				 "<KOR:Parameter name=\"End\" unit=\"d\">20</KOR:Parameter>");
	test::ProcessResult r;
	{
		// the solver inherits the limit; this process writes no file meanwhile
		test::FileSizeLimit limit(16384);
		ASSERT_TRUE(limit.active());
		r = run({"long.h6p"});
	}
	EXPECT_EQ(r.exitCode, 1);
	const std::size_t failure = r.err.find("Error writing file '");
	ASSERT_NE(failure, std::string::npos) << r.err;
	EXPECT_NE(r.err.find(".h6o': File too large.\n", failure), std::string::npos) << r.err;
	EXPECT_EQ(r.err.substr(r.err.size() - CRITICAL.size()), CRITICAL);
}


// A misspelt option is refused, not ignored: named with the known option nearest to it, exit
// code 1, before anything is read or written (the heat-only wall would otherwise be computed
// into "heat_wall/"). Every one left over is named, in order; with the help too, which is not
// printed then. Two dashes do not end the options here: they are refused as well.
TEST_F(HygrionSolverRefusal, MisspeltOptionsAreRefusedBeforeAnythingIsTouched) {
	const std::string dashes = "Unknown option '--': the options do not end there, every argument that begins with a "
							   "dash is read as an option (a file name that begins with a dash can be given as "
							   "'./-name').\n";
	const struct {
		std::vector<std::string>	args;
		std::string					err;
	} cases[] = {
		{ {"--num-thread=4"}, "Unknown option '--num-thread=4'; the nearest known option is '--num-threads'.\n" },
		{ {"--restart-realtime-dtt=2"},
		  "Unknown option '--restart-realtime-dtt=2'; the nearest known option is '--restart-realtime-dt'.\n" },
		{ {"-q"}, "Unknown option '-q'.\n" },
		{ {"--"}, dashes },
		{ {"--", "-q"}, dashes + "Unknown option '-q'.\n" },
		{ {"--Restart"}, "Unknown option '--Restart'; the nearest known option is '--restart'.\n" },
		{ {"-V"}, "Unknown option '-V'; the nearest known option is '-v'.\n" },
		{ {"--verbosity=0"}, "Unknown option '--verbosity=0'; the nearest known option is '--verbosity-level'.\n" },
		{ {"--testinit"}, "Unknown option '--testinit'; the nearest known option is '--test-init'.\n" },
		{ {"--output-directory=out"}, "Unknown option '--output-directory=out'; the nearest known option is "
		  "'--output-dir'.\n" },
		// this program does not continue from a chosen time
		{ {"--restart-from=10 h"}, "Unknown option '--restart-from=10 h'; the nearest known option is "
		  "'--restart-info'.\n" },
		{ {"--quiet"}, "Unknown option '--quiet'.\n" },
		{ {"--help", "--num-thread=4"},
		  "Unknown option '--num-thread=4'; the nearest known option is '--num-threads'.\n" },
		{ {"--num-thread=4", "--step-stats", "-q", "--restart-realtime-dtt=2"},
		  "Unknown option '--num-thread=4'; the nearest known option is '--num-threads'.\n"
		  "Unknown option '-q'.\n"
		  "Unknown option '--restart-realtime-dtt=2'; the nearest known option is '--restart-realtime-dt'.\n" },
	};
	const std::vector<std::string> files = m_tmp.entries();
	const std::string project = test::readFile(m_tmp.file("heat_wall.h6p"));
	for (const auto & c : cases) {
		std::vector<std::string> args = c.args;
		args.push_back("heat_wall.h6p");
		SCOPED_TRACE(args.front());
		const test::ProcessResult r = run(args);
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, c.err + CRITICAL);
		EXPECT_EQ(r.out, "");
		EXPECT_EQ(m_tmp.entries(), files);
	}
	EXPECT_EQ(test::readFile(m_tmp.file("heat_wall.h6p")), project);
}
