#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <KOR_FormatString.h>

#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_RestartChecksums.h>
#include <STEPRA_SolverControlFramework.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TestRestartSums.h"

namespace {

const std::string NO_CHECK_POINT = "No check point has been stored yet; start the run without --restart.";
const std::string KEPT = "The result files were left as they were.";


/*! One restart block: time, count, values. */
std::string block(double t, const std::vector<double> & values) {
	std::string b = test::f64(t) + test::u32(static_cast<std::uint32_t>(values.size()));
	for (double v : values)
		b += test::f64(v);
	return b;
}


/*! The blocks of a restart file with 'count' values each. */
struct Block {
	double				t;
	std::uint32_t		count;
	std::vector<double>	values;
};

std::vector<Block> blocksOf(const std::string & content, std::uint32_t count) {
	std::vector<Block> blocks;
	const std::size_t size = 12 + 8 * count;
	for (std::size_t pos = 0; pos + size <= content.size(); pos += size) {
		Block b;
		std::memcpy(&b.t, content.data() + pos, 8);
		std::memcpy(&b.count, content.data() + pos + 8, 4);
		b.values.resize(count);
		std::memcpy(b.values.data(), content.data() + pos + 12, 8 * count);
		blocks.push_back(b);
	}
	return blocks;
}


class RestartFileTest : public test::TempDirTest {
protected:
	/*! A model of two unknowns with 16 bytes of data (count 4, 44-byte blocks), run by a
		scripted integrator (state = time) that steps along 'stepEnds'.
	*/
	void SetUp() override {
		m_model.m_data = {11, 12};
		m_model.m_integrator = &m_integrator;
		m_model.m_les = &m_les;
		m_framework.setModel(&m_model);
		m_framework.m_restartFilePath = fileName("restart.bin");
	}

	/*! Error messages, in order. */
	std::vector<std::string> errors() const {
		std::vector<std::string> texts;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.type == KOR::MSG_ERROR)
				texts.push_back(e.text);
		return texts;
	}

	std::string restartFile() const { return test::readFile(m_tmp.file("restart.bin")); }

	test::MessageCapture			m_messages;
	test::TestClocks				m_clocks;
	test::DecayModel				m_model{2, 1e-4, 360, 7200};
	test::ScriptedIntegrator		m_integrator{{3600, 7200, 10800}};
	test::RecordingLES				m_les;
	STEPRA::SolverControlFramework	m_framework;
};

} // namespace


TEST(RestartFile, DurationTexts) {
	const struct {
		double seconds;
		const char * text;
	} cases[] = {
		{0.5, " 0.500 s"},
		{45, "45.000 s"},
		{60, " 1.000 min"},
		{90, " 1.500 min"},
		{7200, " 2.000 h"},
		{172800, " 2.000 d"},
		{2 * 31536000.0, " 2.000 a"},
		{1234567, "14.289 d"},
	};
	for (const auto & c : cases)
		EXPECT_EQ(STEPRA::format_time_difference(c.seconds), c.text);
}


// Blocks come with the flushes of the output files only, never after a step whose outputs are
// not yet on disk. Steps end every 2000 s, hourly outputs, each output takes 2 s of wall time, a
// flush needs outputs and 5 s since the last one: the flushes come in the step ending at 12000 s
// (output 10800, 6 s after the start's output) and at the end (output 21600 in the step that
// passes the end time). The block of a flush names the step's end; the final block the end time.
TEST_F(RestartFileTest, BlocksComeWithTheFlushes) {
	const struct {
		STEPRA::SolverControlFramework::RestartFileMode mode;
		/*! Blocks written, in order. */
		std::size_t written;
		/*! Block times in the file at the end. */
		std::vector<double> times;
	} cases[] = {
		{STEPRA::SolverControlFramework::RFM_FinalOnly, 1, {21600}},
		{STEPRA::SolverControlFramework::RFM_Replace, 2, {21600}},
		{STEPRA::SolverControlFramework::RFM_Append, 2, {12000, 21600}},
	};
	m_integrator.m_stepEnds = {2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 18000, 20000, 22000};
	m_model.m_tEnd = 21600;
	m_model.m_outputSeconds = 2;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.mode);
		test::writeFile(m_tmp.file("restart.bin"), "old run");
		m_integrator.m_next = 0;
		m_model.m_outputs.clear();
		m_model.m_flushes = 0;
		m_model.m_unflushedAtBlocks.clear();
		m_framework.setRestartFile(m_tmp.file("restart.bin"), c.mode);
		m_framework.restart(0);

		EXPECT_EQ(m_model.m_outputs.size(), 7u);
		EXPECT_EQ(m_model.m_flushes, 2);
		// every output cached before a block was on disk when the block was written
		EXPECT_EQ(m_model.m_unflushedAtBlocks, std::vector<std::size_t>(c.written, 0));

		const std::string content = restartFile();
		EXPECT_EQ(content.size(), 44 * c.times.size());
		const std::vector<Block> blocks = blocksOf(content, 4);
		ASSERT_EQ(blocks.size(), c.times.size());
		for (std::size_t i = 0; i < blocks.size(); ++i) {
			EXPECT_EQ(blocks[i].t, c.times[i]);
			EXPECT_EQ(blocks[i].count, 4u);
			// the state at the block's time, then the model's data
			EXPECT_EQ(blocks[i].values, (std::vector<double>{c.times[i], c.times[i], 11, 12}));
		}
		// no temporary file left; the check sums beside the file
		EXPECT_EQ(entries(), (std::vector<std::string>{"restart.bin", "restart.bin.sum"}));
	}
}


// A spacing of the check points in real time: a block comes at the first step with outputs at
// least that long after the last block (or the start of the run), and the outputs are flushed for
// it; the flushes in between divide the spacing evenly, at most 5 s apart. Steps end every 2000 s
// over 12 h, hourly outputs of 2 s of wall time each (the start's output included, the clocks
// start at 1000 s): by default the flushes come every third output (6 s, at least 5 s apart)
// with a block each; with 3 s the first block comes with the output at 1004 s, the first 3 s
// after the start, and then every second output (4 s); with 11 s the flushes come every 11/3 s
// (every second output) and the blocks with the outputs at 1012 s and 1024 s, the first ones
// 11 s after the last block.
TEST_F(RestartFileTest, CheckPointsComeAtTheirSpacingInRealTime) {
	const struct {
		double spacing;
		int flushes;
		std::vector<double> times;
	} cases[] = {
		{0, 4, {12000, 22000, 34000, 43200}},
		{3, 7, {4000, 12000, 18000, 26000, 34000, 40000, 43200}},
		{11, 7, {18000, 40000, 43200}},
	};
	m_integrator.m_stepEnds.clear();
	for (double t = 2000; t <= 44000; t += 2000)
		m_integrator.m_stepEnds.push_back(t);
	m_model.m_tEnd = 43200;
	m_model.m_outputSeconds = 2;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.spacing);
		m_integrator.m_next = 0;
		m_model.m_outputs.clear();
		m_model.m_flushes = 0;
		m_model.m_unflushedAtBlocks.clear();
		m_framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Append);
		m_framework.m_restartRealTimeInterval = c.spacing;
		m_framework.restart(0);

		EXPECT_EQ(m_model.m_outputs.size(), 13u);
		EXPECT_EQ(m_model.m_flushes, c.flushes);
		EXPECT_EQ(m_model.m_unflushedAtBlocks, std::vector<std::size_t>(c.times.size(), 0));
		std::vector<double> times;
		for (const Block & b : blocksOf(restartFile(), 4))
			times.push_back(b.t);
		EXPECT_EQ(times, c.times);
	}
}


// The spacing holds from block to block while writing a block takes time (the check sums, the
// block and their syncs; here 0.3 s of the test clocks): the spacing counts from the flush that
// the last block came with, as the flushes do, so that the next flush at least 2 s later writes
// the next block. Hourly outputs of 0.25 s each over two days, 2 s between check points: every
// block comes at the first output at least 2 s after the flush of the one before, so within 2 s
// and one output of it. (A spacing counted from the end of the writing is 0.3 s short at that
// flush: the block would wait for the flush after it, 4 s after the last.)
TEST_F(RestartFileTest, CheckPointsKeepTheirSpacingFromBlockToBlock) {
	m_integrator.m_stepEnds.clear();
	for (double t = 3600; t <= 48 * 3600; t += 3600)
		m_integrator.m_stepEnds.push_back(t);
	m_model.m_tEnd = 48 * 3600;
	m_model.m_outputSeconds = 0.25;
	m_model.m_serializeSeconds = 0.3;
	m_framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Append);
	m_framework.m_restartRealTimeInterval = 2;
	m_framework.restart(0);

	// the blocks of the run, then the final one at the end time, whenever that comes
	const std::vector<Block> blocks = blocksOf(restartFile(), 4);
	const std::vector<double> & clock = m_model.m_blockClockTimes;
	ASSERT_EQ(clock.size(), blocks.size());
	// at least four during the run
	EXPECT_GE(blocks.size(), 5u);
	ASSERT_GE(blocks.size(), 3u);
	EXPECT_EQ(blocks.back().t, 48 * 3600);
	// the first block 2 s after the start of the run (the clocks start at 1000 s)
	EXPECT_GE(clock[0] - 1000, 2.0);
	EXPECT_LE(clock[0] - 1000, 2.0 + 0.25);
	for (std::size_t i = 1; i + 1 < clock.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_GE(clock[i] - clock[i - 1], 2.0);
		EXPECT_LE(clock[i] - clock[i - 1], 2.0 + 0.25 + 1e-9);
	}
	EXPECT_EQ(m_model.m_unflushedAtBlocks, std::vector<std::size_t>(blocks.size(), 0));
}


// Every spacing of the check points holds on the framework's clock while the outputs come more
// often, also those that are no multiple of the flush interval of 5 s (6 s, 7 s and 9.5 s gave
// 10 s when a block waited for a flush every 5 s), and those of many flushes (15 s, 60 s: the
// delays of the flushes in between do not add up). Hourly outputs at steps of one hour, each step
// 0.05 s of output and 0.01 s of step completion on the test clocks, writing a block 0.03 s: a
// block comes at the first step that ends at least the spacing after the flush of the one before,
// so within 0.06 s of it. In between, the flushes divide the spacing evenly, ceil(spacing / 5 s)
// of them per block, the block's own included, none more than 5 s and one step apart.
TEST_F(RestartFileTest, EverySpacingOfTheCheckPointsHolds) {
	const double spacings[] = {1, 2, 3, 5, 6, 7, 9.5, 10, 15, 60};
	const double stepSeconds = 0.06;
	m_model.m_outputSeconds = 0.05;
	m_model.m_stepCompletedSeconds = 0.01;
	m_model.m_serializeSeconds = 0.03;
	for (double spacing : spacings) {
		SCOPED_TRACE(spacing);
		// six spacings and a bit
		const int steps = static_cast<int>((6 * spacing + 1) / stepSeconds);
		m_integrator.m_stepEnds.clear();
		for (int i = 1; i <= steps; ++i)
			m_integrator.m_stepEnds.push_back(3600.0 * i);
		m_integrator.m_next = 0;
		m_model.m_tEnd = 3600.0 * steps;
		m_model.m_outputs.clear();
		m_model.m_flushes = 0;
		m_model.m_flushClockTimes.clear();
		m_model.m_unflushedAtBlocks.clear();
		m_model.m_blockClockTimes.clear();
		m_framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Append);
		m_framework.m_restartRealTimeInterval = spacing;
		const double start = test::TestClocks::s_seconds;
		m_framework.restart(0);

		// the blocks of the run, then the final one
		const std::vector<double> & blocks = m_model.m_blockClockTimes;
		ASSERT_GE(blocks.size(), 6u);
		EXPECT_EQ(blocksOf(restartFile(), 4).size(), blocks.size());
		EXPECT_EQ(m_model.m_unflushedAtBlocks, std::vector<std::size_t>(blocks.size(), 0));
		// the start's step and the step of the first block
		EXPECT_GE(blocks[0] - start, spacing);
		EXPECT_LE(blocks[0] - start, spacing + stepSeconds + 1e-9);
		for (std::size_t i = 1; i + 1 < blocks.size(); ++i) {
			SCOPED_TRACE(i);
			EXPECT_GE(blocks[i] - blocks[i - 1], spacing);
			EXPECT_LE(blocks[i] - blocks[i - 1], spacing + 0.2);
			EXPECT_LE(blocks[i] - blocks[i - 1], spacing + stepSeconds + 1e-9);
		}

		// a block is written at the moment of its flush (flushing takes no time here)
		const double perBlock = std::ceil(spacing / 5);
		const std::vector<double> & flushes = m_model.m_flushClockTimes;
		ASSERT_GE(flushes.size(), 2u);
		std::size_t b = 0;
		double sinceBlock = 0;
		// the flushes count from the end of the start's step completion and output
		double last = start + stepSeconds;
		for (std::size_t i = 0; i + 1 < flushes.size(); ++i) {
			SCOPED_TRACE(flushes[i] - start);
			EXPECT_LE(flushes[i] - last, spacing / perBlock + stepSeconds + 1e-9);
			++sinceBlock;
			if (b + 1 < blocks.size() && std::fabs(flushes[i] - blocks[b]) < 1e-9) {
				EXPECT_EQ(sinceBlock, perBlock) << "block " << b;
				sinceBlock = 0;
				++b;
			}
			else {
				// a flush of its own interval
				EXPECT_GE(flushes[i] - last, spacing / perBlock - 1e-9);
			}
			last = flushes[i];
		}
		// every block of the run came with a flush; the last flush is the end's
		EXPECT_EQ(b + 1, blocks.size());
	}
}


// A check point that cannot be written is tried again with the next flush, not a whole spacing
// later, and not with every output in between: with 11 s between check points and the times of
// the test above the check sums cannot be written at the third flush, that of the block due at
// 18000 s (1012 s on the clock; a folder stands in their way). The folder is gone by the next
// flush of the spacing's division, at 26000 s (1016 s), where the block comes; the output at
// 22000 s between them flushes nothing (a spacing counted from the failed try would leave the
// run without a block).
TEST_F(RestartFileTest, CheckPointThatCannotBeWrittenIsTriedAgainWithTheNextFlush) {
	class ObstructedModel : public test::DecayModel {
	public:
		using test::DecayModel::DecayModel;
		void flushOutputs() override {
			test::DecayModel::flushOutputs();
			if (m_flushes == 3)
				std::filesystem::create_directory(m_obstacle);
			else if (m_flushes == 4)
				std::filesystem::remove(m_obstacle);
		}
		std::string m_obstacle;
	};
	ObstructedModel model{2, 1e-4, 360, 43200};
	model.m_data = {11, 12};
	model.m_integrator = &m_integrator;
	model.m_les = &m_les;
	model.m_outputSeconds = 2;
	model.m_obstacle = m_tmp.file("restart.bin.sum");
	m_integrator.m_stepEnds.clear();
	for (double t = 2000; t <= 44000; t += 2000)
		m_integrator.m_stepEnds.push_back(t);
	STEPRA::SolverControlFramework framework(&model);
	framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Append);
	framework.m_restartRealTimeInterval = 11;
	framework.restart(0);

	EXPECT_EQ(model.m_flushes, 7);
	std::vector<double> times;
	for (const Block & b : blocksOf(restartFile(), 4))
		times.push_back(b.t);
	EXPECT_EQ(times, (std::vector<double>{26000, 43200}));
	std::size_t warnings = 0;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		warnings += e.type == KOR::MSG_WARNING && e.text.find("trying again shortly") != std::string::npos;
	EXPECT_EQ(warnings, 1u);
}

TEST_F(RestartFileTest, ContinuesFromTheLastBlock) {
	// the blocks before the last one are not examined: a value that is no number there is no
	// reason to refuse the file
	const std::string blocks = block(3600, {std::nan(""), 2, 21, 22}) + block(7200, {3, 4, 31, 32});
	test::writeFile(m_tmp.file("restart.bin"), blocks);
	m_integrator.m_next = 2;	// steps on to 10800
	m_model.m_tEnd = 10800;
	m_framework.m_stopAfterSolverInit = true;
	m_framework.restart(-1);
	EXPECT_EQ(m_integrator.m_t, 7200);
	EXPECT_EQ(m_integrator.m_initY, (std::vector<double>{3, 4}));
	EXPECT_EQ(m_model.m_deserialized, (std::vector<double>{31, 32}));
	EXPECT_EQ(restartFile(), blocks);	// untouched
	EXPECT_EQ(entries(), std::vector<std::string>{"restart.bin"});

	// the same block for a reader that changes nothing
	double t = 0;
	std::vector<double> y;
	STEPRA::SolverControlFramework::readLastRestartBlock(fileName("restart.bin"), 2, 2, 0, 10800, t, y);
	EXPECT_EQ(t, 7200);
	EXPECT_EQ(y, (std::vector<double>{3, 4, 31, 32}));

	// the continued run: no outputs of its start time, statistics appended
	m_framework.m_stopAfterSolverInit = false;
	m_framework.restart(-1);
	ASSERT_EQ(m_model.m_outputs.size(), 1u);
	EXPECT_EQ(m_model.m_outputs[0].t, 10800);
	EXPECT_EQ(m_integrator.m_headers, std::vector<bool>{true});
	EXPECT_EQ(m_les.m_headers, std::vector<bool>{true});
	const std::vector<Block> written = blocksOf(restartFile(), 4);
	ASSERT_EQ(written.size(), 1u);		// mode 1: the final block replaced the file
	EXPECT_EQ(written[0].t, 10800);
}


TEST_F(RestartFileTest, ContinuesFromANumberedBlock) {
	const std::string b1 = block(3600, {1, 2, 21, 22});
	const std::string b2 = block(7200, {3, 4, 31, 32});
	test::writeFile(m_tmp.file("restart.bin"), b1 + b2 + block(10800, {5, 6, 41, 42}));
	m_framework.m_stopAfterSolverInit = true;
	EXPECT_EQ(test::messageOf([&] { m_framework.restart(4); }), KEPT);
	EXPECT_EQ(errors(), std::vector<std::string>{"Restart file has only 3 steps stored, so we cannot continue from step #4"});
	EXPECT_EQ(entries(), std::vector<std::string>{"restart.bin"});

	m_framework.restart(2);
	EXPECT_EQ(m_integrator.m_t, 7200);
	EXPECT_EQ(m_integrator.m_initY, (std::vector<double>{3, 4}));
	EXPECT_EQ(restartFile(), b1 + b2);	// cut behind the chosen block

	m_framework.restart(1);
	EXPECT_EQ(m_integrator.m_t, 3600);
	EXPECT_EQ(restartFile(), b1);

	EXPECT_EQ(test::messageOf([&] { m_framework.restart(-2); }), "Invalid restart block number -2.");
}


// A time selects the last block stored at most 1e-10 s before it, or the first block when all
// are later; the last block of the file is never selected, since no later block ends the search.
TEST_F(RestartFileTest, ContinuesFromATime) {
	const std::string content = block(3600, {1, 2, 21, 22}) + block(7200, {3, 4, 31, 32}) + block(10800, {5, 6, 41, 42});
	test::writeFile(m_tmp.file("restart.bin"), content);
	m_framework.m_stopAfterSolverInit = true;
	const struct {
		double tRestart;
		double t;
		double y;
	} cases[] = {{100, 3600, 1}, {3600, 3600, 1}, {7200, 3600, 1}, {7200 + 2e-10, 7200, 3}, {10800, 7200, 3}};
	for (const auto & c : cases) {
		m_framework.restartFrom(c.tRestart);
		EXPECT_EQ(m_integrator.m_t, c.t) << "tRestart = " << c.tRestart;
		EXPECT_EQ(m_integrator.m_initY[0], c.y);
	}
	EXPECT_TRUE(errors().empty());
	EXPECT_EQ(restartFile(), content);		// unchanged

	// a run continued from a time steps on from there
	m_framework.m_stopAfterSolverInit = false;
	m_integrator.m_next = 1;
	m_framework.restartFrom(7200);
	EXPECT_EQ(m_model.m_deserialized, (std::vector<double>{21, 22}));
	ASSERT_EQ(m_model.m_outputs.size(), 1u);
	EXPECT_EQ(m_model.m_outputs[0].t, 7200);
}


TEST_F(RestartFileTest, TwoBlocksSelectedByTime) {
	test::writeFile(m_tmp.file("restart.bin"), block(3600, {1, 2, 21, 22}) + block(7200, {3, 4, 31, 32}));
	m_framework.m_stopAfterSolverInit = true;
	for (double tRestart : {7200.0, 100.0}) {
		m_framework.restartFrom(tRestart);
		EXPECT_EQ(m_integrator.m_t, 3600) << "tRestart = " << tRestart;
	}
	EXPECT_EQ(m_integrator.m_inits, 2);
	const KOR::Exception ex = test::thrown([&] { m_framework.restartFrom(7200.001); });
	EXPECT_EQ(test::stackTexts(ex), std::vector<std::string>{"Reading of restart file failed."});
	EXPECT_EQ(std::string(ex.location()), "[SolverControlFramework::restartFrom]");
	EXPECT_EQ(errors(), std::vector<std::string>{"Error reading block after time t = 7200 in restart file."});
	EXPECT_EQ(m_integrator.m_inits, 2);
}


// Files that are no restart file of the model, or whose last block no run can continue from, are
// refused with the reason before anything starts, by the framework and by the reader that the
// model uses before it continues its output files; the file stays as it was. A file that holds
// any byte is damaged, not a file without check point: only the empty one gets that line. The
// model has two unknowns and two doubles of data (count 4, blocks of 44 bytes) and runs from 0 to
// 7200 s. (No check sum file here: these are files as runs before the check sums wrote them.)
TEST_F(RestartFileTest, DamagedFilesAreRejectedBeforeAnythingStarts) {
	const std::string path = m_tmp.file("restart.bin");
	const std::string first = "Failed to read first block in restart file.";
	const double nan = std::nan("");
	const double inf = std::numeric_limits<double>::infinity();
	// (the base library writes a NaN as "nan" in its messages)
	const std::string nanText = KOR::FormatString("%1").arg(nan).str();
	typedef std::vector<std::string> Lines;
	auto outside = [&](const std::string & t) {
		return "Restart file '" + path + "': the time of the block, " + t + " s, is not a time of the simulation period "
			   "from 0 s to 7200 s.";
	};
	const struct {
		std::string content;
		double tRestart;	// 0: from the last block
		Lines errors;
	} cases[] = {
		{"", 0, {first}},
		{"short", 0, {first, "Restart data damaged in block 1: the file ends after 5 bytes, inside the head of the block."}},
		{block(3600, {1, 2, 21}).substr(0, 30), 0,
		 {first, "Restart data damaged in block 1: the file ends after 30 of the block's 36 bytes."}},
		// a count far beyond the file's size is not used to read or allocate
		{test::f64(3600) + test::u32(0xFFFFFFFF) + std::string(64, 'x'), 0,
		 {first, "Restart data damaged in block 1: the file ends after 76 of the block's 34359738372 bytes."}},
		// zeroed: time 0, count 0
		{std::string(76, '\0'), 0, {"Size mismatch between restart file (n = 0) and size returned by model (n = 4)"}},
		{block(3600, {}), 0, {"Size mismatch between restart file (n = 0) and size returned by model (n = 4)"}},
		{block(3600, {1}), 0, {"Size mismatch between restart file (n = 1) and size returned by model (n = 4)"}},
		{block(3600, {1, 2, 21}) + block(7200, {3, 4, 31}), 0,
		 {"Size mismatch between restart file (n = 3) and size returned by model (n = 4)"}},
		{block(3600, {1, 2, 21, 22, 23}), 0,
		 {"Size mismatch between restart file (n = 5) and size returned by model (n = 4)"}},
		// cut in the second block, or in the first one's data
		{block(3600, {1, 2, 21, 22}) + block(7200, {3, 4, 31, 32}).substr(0, 20), 0,
		 {"Restart data damaged in block 2: the file ends after 20 of the block's 44 bytes."}},
		{block(3600, {1, 2, 21, 22}) + "x", 0, {"Restart data damaged in block 2: the file ends after 1 of the block's 44 bytes."}},
		// a later block with another count
		{block(3600, {1, 2, 21, 22}) + block(7200, {3, 4, 31, 32, 33}).substr(0, 44), 0,
		 {"Restart data damaged in block 2: it gives 5 values, the first block 4."}},
		{block(3600, {1, 2, 21, 22}) + block(7200, {3, 4, 31, 32, 33}).substr(0, 44), 10000,
		 {"Restart data damaged in block 2: it gives 5 values, the first block 4."}},
		// times no run continues from, in any block
		{block(nan, {1, 2, 21, 22}), 0, {outside(nanText)}},
		{block(inf, {1, 2, 21, 22}), 0, {outside("inf")}},
		{block(3600, {1, 2, 21, 22}) + block(7200.5, {1, 2, 21, 22}), 0, {outside("7200.5")}},
		{block(-1, {1, 2, 21, 22}), 0, {outside("-1")}},
		{block(3600, {1, 2, 21, 22}) + block(7300, {1, 2, 21, 22}), 0, {outside("7300")}},
		// blocks after the one continued from may lie after the end (a run with a later end)
		{block(3600, {1, 2, 21, 22}) + block(7300, {1, 2, nan, 22}), 0,
		 {outside("7300")}},
		// times that do not increase from block to block
		{block(3600, {1, 2, 21, 22}) + block(3600, {3, 4, 31, 32}), 0,
		 {"Restart data damaged in block 2: its time, 3600 s, does not follow the time of the block before it, 3600 s."}},
		{block(3600, {1, 2, 21, 22}) + block(7200, {3, 4, 31, 32}) + block(5400, {5, 6, 41, 42}), 3700,
		 {"Restart data damaged in block 3: its time, 5400 s, does not follow the time of the block before it, 7200 s."}},
		// values that are no finite numbers
		{block(3600, {1, nan, 21, 22}), 0,
		 {"Restart file '" + path + "': state value #1 of the block at t = 3600 s is " + nanText + ", not a finite number."}},
		{block(3600, {1, 2, -inf, 22}), 0,
		 {"Restart file '" + path + "': model data value #0 of the block at t = 3600 s is -inf, not a finite number."}},
		// the block selected by time
		{block(3600, {1, 2, 21, 22}) + block(7000, {1, 2, 21, nan}) + block(7200, {1, 2, 21, 22}), 7100,
		 {"Restart file '" + path + "': model data value #1 of the block at t = 7000 s is " + nanText + ", not a finite number."}},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.errors.back());
		test::writeFile(path, c.content);
		m_messages.m_entries.clear();
		if (c.tRestart != 0) {
			EXPECT_EQ(test::messageOf([&] { m_framework.restartFrom(c.tRestart); }), "Reading of restart file failed.");
		}
		else {
			// only an empty file holds no check point yet: a line after the framework's own
			// message tells the user to start anew
			const test::Caught caught = test::catchKOR([&] { m_framework.restart(-1); });
			if (c.content.empty()) {
				EXPECT_EQ(caught.what, NO_CHECK_POINT);
				EXPECT_EQ(caught.depth, 2u);
				EXPECT_NE(caught.stack.find("Error reading restart data."), std::string::npos) << caught.stack;
			}
			else {
				EXPECT_EQ(caught.what, KEPT);
				EXPECT_EQ(caught.depth, 2u);
				EXPECT_NE(caught.stack.find("Error reading restart data."), std::string::npos) << caught.stack;
			}
			// the model's reader says the same, in the same lines
			double t = 0;
			std::vector<double> y;
			const std::optional<KOR::Exception> ex = test::exceptionOf([&] {
				STEPRA::SolverControlFramework::readLastRestartBlock(KOR::Path(path), 2, 2, 0, 7200, t, y); });
			ASSERT_TRUE(ex.has_value());
			EXPECT_EQ(test::stackTexts(*ex), c.errors);
			EXPECT_EQ(std::string(ex->location()), "[SolverControlFramework::readLastRestartBlock]");
		}
		EXPECT_EQ(errors(), c.errors);
		EXPECT_EQ(test::readFile(path), c.content);		// left as it was
		EXPECT_EQ(entries(), std::vector<std::string>{"restart.bin"});
	}
	EXPECT_EQ(m_integrator.m_inits, 0);

	std::remove(path.c_str());
	m_messages.m_entries.clear();
	EXPECT_EQ(test::messageOf([&] { m_framework.restart(-1); }), NO_CHECK_POINT);
	EXPECT_EQ(errors(), std::vector<std::string>{"Cannot open restart file '" + path + "' for reading."});
	EXPECT_TRUE(entries().empty());
}


// The check sum is the 64-bit FNV-1a hash, whose published test values are these.
TEST(RestartFile, BlockChecksumIsFnv1a) {
	EXPECT_EQ(STEPRA::restartBlockChecksum("", 0), 0xcbf29ce484222325ull);
	EXPECT_EQ(STEPRA::restartBlockChecksum("a", 1), 0xaf63dc4c8601ec8cull);
	EXPECT_EQ(STEPRA::restartBlockChecksum("foobar", 6), 0x85944171f73967e8ull);
}


namespace {

/*! The bytes of a check sum file for blocks of 'blockSize' bytes with the check sums of these
	blocks, without fingerprint.
*/
std::string sumsFile(std::uint64_t blockSize, const std::vector<std::string> & blocks) {
	return test::sumsFileOf(blockSize, test::checksumsOf(blocks));
}

/*! The same in the earlier form. */
std::string earlierSumsFile(std::uint64_t blockSize, const std::vector<std::string> & blocks) {
	return test::earlierSumsFileOf(blockSize, test::checksumsOf(blocks));
}

} // namespace


// Every block's check sum is stored beside the restart file before the block is written: in
// the default mode those of the block the file holds and of the new one (so that the file is
// good whenever the process ends), in append mode those of all blocks.
TEST_F(RestartFileTest, ChecksumsAreStoredBeforeTheBlocks) {
	const double y[2] = {1, 2};
	const std::string b1 = block(1000, {1, 2, 11, 12});
	const std::string b2 = block(2000, {1, 2, 11, 12});
	const std::string b3 = block(3000, {1, 2, 11, 12});
	const std::string sums = m_tmp.file("restart.bin.sum");

	m_framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Replace);
	m_framework.appendRestartInfo(1000, y);
	EXPECT_EQ(restartFile(), b1);
	EXPECT_EQ(test::readFile(sums), sumsFile(44, {b1}));
	m_framework.appendRestartInfo(2000, y);
	m_framework.appendRestartInfo(3000, y);
	EXPECT_EQ(restartFile(), b3);
	EXPECT_EQ(test::readFile(sums), sumsFile(44, {b2, b3}));
	EXPECT_EQ(entries(), (std::vector<std::string>{"restart.bin", "restart.bin.sum"}));

	// a new run empties the file and drops its check sums
	m_framework.restart(0);
	EXPECT_EQ(blocksOf(restartFile(), 4).back().t, 7200);
	EXPECT_EQ(test::readFile(sums), sumsFile(44, {restartFile()}));

	std::remove(m_tmp.file("restart.bin").c_str());
	std::remove(sums.c_str());
	m_framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Append);
	m_framework.appendRestartInfo(1000, y);
	m_framework.appendRestartInfo(2000, y);
	m_framework.appendRestartInfo(3000, y);
	EXPECT_EQ(restartFile(), b1 + b2 + b3);
	EXPECT_EQ(test::readFile(sums), sumsFile(44, {b1, b2, b3}));

	// appending to the file of an earlier run (here without check sums) lists the check sums
	// of its blocks as well
	std::remove(sums.c_str());
	STEPRA::SolverControlFramework framework(&m_model);
	framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Append);
	framework.appendRestartInfo(4000, y);
	EXPECT_EQ(test::readFile(sums), sumsFile(44, {b1, b2, b3, block(4000, {1, 2, 11, 12})}));
}


// A single changed byte anywhere in a block makes it damaged; the file is refused with the block
// named, before anything starts. The counterpart without check sum file reads the same bytes as a
// good file: the changed state values are plausible numbers.
TEST_F(RestartFileTest, EveryChangedByteIsFound) {
	const std::string good = block(3600, {1, 2, 21, 22});
	m_framework.m_stopAfterSolverInit = true;
	for (std::size_t i = 0; i < good.size(); ++i) {
		SCOPED_TRACE(i);
		std::string bad = good;
		bad[i] = static_cast<char>(bad[i] ^ (i % 2 == 0 ? 0x01 : 0x80));
		test::writeFile(m_tmp.file("restart.bin"), bad);
		test::writeFile(m_tmp.file("restart.bin.sum"), sumsFile(44, {good}));
		m_messages.m_entries.clear();
		EXPECT_EQ(test::messageOf([&] { m_framework.restart(-1); }), KEPT);
		const std::vector<std::string> lines = errors();
		ASSERT_EQ(lines.size(), 2u);
		EXPECT_EQ(lines[0], "Failed to read first block in restart file.");
		if (i >= 8 && i < 12)
			EXPECT_EQ(lines[1].rfind("Restart data damaged in block 1: its count of ", 0), 0u) << lines[1];
		else
			EXPECT_EQ(lines[1], "Restart data damaged in block 1: its check sum is not among those stored in '" + m_dir
					  + "/restart.bin.sum'.");
		EXPECT_EQ(restartFile(), bad);
	}
	EXPECT_EQ(m_integrator.m_inits, 0);

	// a state value changed without check sum file: taken
	std::string changed = good;
	changed[12] = static_cast<char>(changed[12] ^ 0x01);
	test::writeFile(m_tmp.file("restart.bin"), changed);
	std::remove(m_tmp.file("restart.bin.sum").c_str());
	m_framework.restart(-1);
	EXPECT_EQ(m_integrator.m_inits, 1);

	// the good block with its check sums
	test::writeFile(m_tmp.file("restart.bin"), good);
	test::writeFile(m_tmp.file("restart.bin.sum"), sumsFile(44, {good}));
	m_framework.restart(-1);
	EXPECT_EQ(m_integrator.m_t, 3600);
	EXPECT_EQ(m_integrator.m_inits, 2);
}


// A check sum file that is none cannot tell good blocks from damaged ones: the restart is refused
// and the user told what can be done: continue from a good backup, or start anew (never to remove
// the file, which would drop the check of the project the file belongs to).
TEST_F(RestartFileTest, DamagedChecksumFileIsNamed) {
	const std::string good = block(3600, {1, 2, 21, 22});
	test::writeFile(m_tmp.file("restart.bin"), good);
	const std::string sums = sumsFile(44, {good});
	const std::string earlier = earlierSumsFile(44, {good});
	const struct {
		std::string content;
		const char * why;
	} cases[] = {
		{"", "its head is missing"},
		{"H6RCSUM?" + sums.substr(8), "its head is missing"},
		{"H6RCRLZ?" + earlier.substr(8), "its head is missing"},
		{sums + "x", "its 49 bytes end inside an entry"},
		{earlier + "x", "its 25 bytes end inside an entry"},
		{"H6RCRLZ!" + test::u64(13) + earlier.substr(16), "it gives blocks of 13 bytes"},
		{sums.substr(0, 8) + test::u64(13) + sums.substr(16), "its bytes do not give its check sum"},
		{sums + test::u64(0), "its bytes do not give its check sum"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.why);
		test::writeFile(m_tmp.file("restart.bin.sum"), c.content);
		m_messages.m_entries.clear();
		EXPECT_EQ(test::messageOf([&] { m_framework.restart(-1); }), KEPT);
		EXPECT_EQ(errors(), std::vector<std::string>{"Restart data cannot be verified: the check sum file '" + m_dir
				  + "/restart.bin.sum' is damaged (" + c.why + "). A run continued with --restart goes on from the backup "
				  "of the restart file when that passes every check; otherwise the run must start anew."});
	}
	// check sums of blocks of another length
	test::writeFile(m_tmp.file("restart.bin.sum"), sumsFile(36, {good}));
	m_messages.m_entries.clear();
	EXPECT_EQ(test::messageOf([&] { m_framework.restart(-1); }), KEPT);
	EXPECT_EQ(errors(), (std::vector<std::string>{"Failed to read first block in restart file.",
		"Restart data damaged in block 1: its count of 4 values gives blocks of 44 bytes, the check sums are those of "
		"blocks of 36 bytes."}));
	EXPECT_EQ(m_integrator.m_inits, 0);
}


// Whenever a process writing blocks ends, the restart file it leaves is good: a block written in
// the default mode after its check sum, but never renamed over the file (here because the
// temporary file cannot be created), leaves the old block with a check sum that lists it; in
// append mode a check sum listed for a block that never came does no harm.
TEST_F(RestartFileTest, FileIsGoodBetweenItsTwoWrites) {
	const double y[2] = {1, 2};
	m_framework.appendRestartInfo(3600, y);
	std::filesystem::create_directory(m_dir + "/restart.bin.tmp");
	m_framework.appendRestartInfo(7200, y);
	EXPECT_EQ(blocksOf(restartFile(), 4).back().t, 3600);
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.sum")),
			  sumsFile(44, {block(3600, {1, 2, 11, 12}), block(7200, {1, 2, 11, 12})}));
	m_framework.m_stopAfterSolverInit = true;
	m_framework.restart(-1);
	EXPECT_EQ(m_integrator.m_t, 3600);
	std::filesystem::remove(m_dir + "/restart.bin.tmp");

	m_framework.m_restartFileMode = STEPRA::SolverControlFramework::RFM_Append;
	m_framework.appendRestartInfo(7200, y);
	const std::string b1 = block(3600, {1, 2, 11, 12});
	const std::string b2 = block(7200, {1, 2, 11, 12});
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.sum")), sumsFile(44, {b1, b2}));
	test::writeFile(m_tmp.file("restart.bin.sum"), sumsFile(44, {b1, b2, block(10800, {1, 2, 11, 12})}));
	m_framework.restart(-1);
	EXPECT_EQ(m_integrator.m_t, 7200);
	EXPECT_EQ(m_integrator.m_inits, 2);
}


// A run from a numbered block cuts the file behind it, and its check sums with it; the blocks
// appended then add theirs.
TEST_F(RestartFileTest, ChecksumsAreCutWithTheFile) {
	const std::string b1 = block(3600, {1, 2, 21, 22});
	const std::string b2 = block(7200, {3, 4, 31, 32});
	const std::string b3 = block(10800, {5, 6, 41, 42});
	test::writeFile(m_tmp.file("restart.bin"), b1 + b2 + b3);
	test::writeFile(m_tmp.file("restart.bin.sum"), sumsFile(44, {b1, b2, b3}));
	m_model.m_tEnd = 20000;
	m_framework.m_restartFileMode = STEPRA::SolverControlFramework::RFM_Append;
	m_framework.m_stopAfterSolverInit = true;
	m_framework.restart(2);
	EXPECT_EQ(restartFile(), b1 + b2);
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.sum")), sumsFile(44, {b1, b2}));
	const double y[2] = {7, 8};
	m_framework.appendRestartInfo(9000, y);
	const std::string b4 = block(9000, {7, 8, 11, 12});
	EXPECT_EQ(restartFile(), b1 + b2 + b4);
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.sum")), sumsFile(44, {b1, b2, b4}));
	m_framework.restart(-1);
	EXPECT_EQ(m_integrator.m_t, 9000);
}


// The model judges the state of the block it is to continue from; what it finds implausible is
// damage of that block.
TEST_F(RestartFileTest, ImplausibleStateIsRefused) {
	class JudgingModel : public test::DecayModel {
	public:
		JudgingModel() : test::DecayModel(2, 1e-4, 360, 7200) { m_data = {11, 12}; }
		std::string implausibleState(double t, const double * y) const override {
			m_judged.push_back(t);
			return y[0] > 100 ? KOR::FormatString("state value %1 is far too large").arg(y[0]).str() : std::string();
		}
		mutable std::vector<double> m_judged;
	};
	JudgingModel model;
	model.m_integrator = &m_integrator;
	STEPRA::SolverControlFramework framework(&model);
	framework.m_restartFilePath = fileName("restart.bin");
	framework.m_stopAfterSolverInit = true;
	test::writeFile(m_tmp.file("restart.bin"), block(3600, {500, 2, 21, 22}));
	EXPECT_EQ(test::messageOf([&] { framework.restart(-1); }), KEPT);
	EXPECT_EQ(errors(), (std::vector<std::string>{"Failed to read first block in restart file.",
		"Restart data damaged in block 1: state value 500 is far too large."}));
	double t = 0;
	std::vector<double> y;
	EXPECT_EQ(test::stackTexts([&] { STEPRA::SolverControlFramework::readLastRestartBlock(fileName("restart.bin"), 2, 2,
		0, 7200, t, y, &model); }), errors());

	// in a later block; only the block continued from is judged
	m_messages.m_entries.clear();
	test::writeFile(m_tmp.file("restart.bin"), block(1800, {500, 2, 21, 22}) + block(3600, {1, 2, 21, 22})
					+ block(5400, {600, 2, 21, 22}));
	model.m_judged.clear();
	EXPECT_EQ(test::messageOf([&] { framework.restart(-1); }), KEPT);
	EXPECT_EQ(errors(), std::vector<std::string>{"Restart data damaged in block 3: state value 600 is far too large."});
	EXPECT_EQ(model.m_judged, std::vector<double>{5400});
	framework.restartFrom(5400);
	EXPECT_EQ(m_integrator.m_t, 3600);
	EXPECT_EQ(model.m_judged, (std::vector<double>{5400, 3600}));
}


TEST_F(RestartFileTest, ModelDataMustBeWholeDoubles) {
	m_model.m_dataSizeOverride = 12;
	EXPECT_EQ(test::messageOf([&] { m_framework.restart(0); }),
			  "Size of the model's restart data (12 bytes) is not a multiple of 8.");
	EXPECT_EQ(m_integrator.m_inits, 0);
}


TEST_F(RestartFileTest, AppendingCutsABlockLeftIncompleteByAnEarlierFailure) {
	const std::string first = block(3600, {1, 2, 11, 12});
	test::writeFile(m_tmp.file("restart.bin"), first + "partial");
	m_framework.m_restartFileMode = STEPRA::SolverControlFramework::RFM_Append;
	const double y[2] = {7, 8};
	m_framework.appendRestartInfo(7200, y);
	EXPECT_EQ(restartFile(), first + block(7200, {7, 8, 11, 12}));
}


TEST_F(RestartFileTest, BackupEveryTenMinutes) {
	const double y[2] = {1, 2};
	m_framework.appendRestartInfo(3600, y);
	test::TestClocks::s_seconds += 600;		// exactly 10 minutes: not yet
	m_framework.appendRestartInfo(7200, y);
	EXPECT_EQ(entries(), (std::vector<std::string>{"restart.bin", "restart.bin.sum"}));
	test::TestClocks::s_seconds += 1;
	m_framework.appendRestartInfo(10800, y);
	// the check sums go with the copy; the restart file was never away, its check sums list its
	// block before the new one replaced it, as with every block
	EXPECT_EQ(entries(), (std::vector<std::string>{"restart.bin", "restart.bin.bak", "restart.bin.bak.sum",
												   "restart.bin.sum"}));
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.bak")), block(7200, {1, 2, 11, 12}));
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.bak.sum")), sumsFile(44, {block(7200, {1, 2, 11, 12})}));
	EXPECT_EQ(restartFile(), block(10800, {1, 2, 11, 12}));
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.sum")), sumsFile(44, {block(7200, {1, 2, 11, 12}),
																		   block(10800, {1, 2, 11, 12})}));
	test::TestClocks::s_seconds += 599;		// the watch was restarted with the backup
	m_framework.appendRestartInfo(14400, y);
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.bak")), block(7200, {1, 2, 11, 12}));
	// the backup is a restart file with its check sums
	double t = 0;
	std::vector<double> values;
	STEPRA::SolverControlFramework::readLastRestartBlock(fileName("restart.bin.bak"), 2, 2, 0, 10800, t, values);
	EXPECT_EQ(t, 7200);

	// the next backup keeps the older backup's check sums listed until it has replaced it
	test::TestClocks::s_seconds += 601;
	m_framework.appendRestartInfo(18000, y);
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.bak")), block(14400, {1, 2, 11, 12}));
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.bak.sum")),
			  sumsFile(44, {block(7200, {1, 2, 11, 12}), block(14400, {1, 2, 11, 12})}));
}


TEST_F(RestartFileTest, UnwritableFileWarnsAndTheRunGoesOn) {
	m_framework.m_restartFilePath = KOR::Path(m_dir) / "missing" / "restart.bin";
	m_framework.restart(0);
	EXPECT_EQ(m_model.m_outputs.size(), 3u);
	EXPECT_GE(m_messages.count(KOR::MSG_WARNING), 1u);
	bool found = false;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		if (e.type == KOR::MSG_WARNING) {
			// with the system's reason
			EXPECT_EQ(e.text, "Cannot open restart file '" + m_dir + "/missing/restart.bin' for writing, trying again "
					  "shortly. Reason: Cannot create a temporary file beside '" + m_dir + "/missing/restart.bin.sum': No "
					  "such file or directory.");
			EXPECT_EQ(e.functionId, "[SolverControlFramework::appendRestartInfo]");
			found = true;
		}
	EXPECT_TRUE(found);

	// continuing from the last block reads the file only; from a numbered block, the file is cut
	// behind it through a temporary file beside it
	if (::geteuid() != 0) {
		test::writeFile(m_tmp.file("restart.bin"), block(3600, {1, 2, 11, 12}));
		::chmod(m_dir.c_str(), 0500);
		m_framework.m_restartFilePath = fileName("restart.bin");
		m_framework.m_stopAfterSolverInit = true;
		m_framework.restart(-1);
		EXPECT_EQ(m_integrator.m_t, 3600);
		EXPECT_EQ(test::messageOf([&] { m_framework.restart(1); }),
				  "Couldn't copy temporary file '" + m_dir + "/restart.bin.tmp' to '" + m_dir + "/restart.bin'.");
		::chmod(m_dir.c_str(), 0700);
		EXPECT_EQ(restartFile(), block(3600, {1, 2, 11, 12}));
	}
}


TEST_F(RestartFileTest, Listing) {
	const std::string path = m_tmp.file("restart.bin");
	test::writeFile(path, block(90, {5, 6}) + block(3600, {1, 2}) + block(7200, {3, 4}));
	STEPRA::SolverControlFramework::printRestartFileInfo(KOR::Path(path));
	std::vector<std::string> lines;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		lines.push_back(e.text);
	EXPECT_EQ(lines, (std::vector<std::string>{"Time points stored in restart file:\n", " 1.500 min\n", "   1.000 h\n",
											   "   2.000 h\n"}));
	EXPECT_EQ(m_messages.m_entries[1].level, -1);

	std::string where;
	// a block cut short: damaged
	test::writeFile(path, block(3600, {1, 2}) + block(7200, {3, 4}) + "cut");
	EXPECT_EQ(test::exceptionText([&] { STEPRA::SolverControlFramework::printRestartFileInfo(KOR::Path(path)); }, &where),
			  "Restart data damaged in block 3: the file ends after 3 of the block's 28 bytes.");
	EXPECT_EQ(where, "[SolverControlFramework::printRestartFileInfo]");
	// a file too short for its first block holds data: damaged, with no advice to start anew
	test::writeFile(path, "short");
	test::Caught caught = test::catchKOR([&] { STEPRA::SolverControlFramework::printRestartFileInfo(KOR::Path(path)); });
	EXPECT_EQ(caught.what, "Restart data damaged in block 1: the file ends after 5 bytes, inside the head of the block.");
	EXPECT_EQ(caught.where, "[SolverControlFramework::printRestartFileInfo]");
	EXPECT_EQ(caught.depth, 2u);
	EXPECT_NE(caught.stack.find("Failed to read first block in restart file."), std::string::npos) << caught.stack;
	EXPECT_EQ(caught.stack.find(NO_CHECK_POINT), std::string::npos) << caught.stack;
	// an empty and a missing file hold no check point yet: the reason, then the line that
	// tells the user to start anew
	test::writeFile(path, "");
	caught = test::catchKOR([&] { STEPRA::SolverControlFramework::printRestartFileInfo(KOR::Path(path)); });
	EXPECT_EQ(caught.what, NO_CHECK_POINT);
	EXPECT_EQ(caught.depth, 2u);
	caught = test::catchKOR([&] { STEPRA::SolverControlFramework::printRestartFileInfo(fileName("none.bin")); });
	EXPECT_EQ(caught.what, NO_CHECK_POINT);
	EXPECT_EQ(caught.depth, 2u);
	EXPECT_NE(caught.stack.find("Cannot open restart file '" + m_dir + "/none.bin' for reading."), std::string::npos)
		<< caught.stack;
	// with a backup that holds a check point, "--restart" goes on from there: no advice to start anew
	test::writeFile(m_tmp.file("none.bin.bak"), block(3600, {1, 2}));
	caught = test::catchKOR([&] { STEPRA::SolverControlFramework::printRestartFileInfo(fileName("none.bin")); });
	EXPECT_EQ(caught.what, "Cannot open restart file '" + m_dir + "/none.bin' for reading.");
	EXPECT_EQ(caught.depth, 1u);
	// a folder in the file's place cannot be read, but it is no missing check point
	std::filesystem::create_directory(m_dir + "/folder.bin");
	caught = test::catchKOR([&] { STEPRA::SolverControlFramework::printRestartFileInfo(fileName("folder.bin")); });
	EXPECT_EQ(caught.depth, 1u) << caught.stack;
	EXPECT_FALSE(STEPRA::SolverControlFramework::holdsNoCheckPoint(fileName("folder.bin")));
}


// What a reader of results takes as the time the run has reached.
TEST_F(RestartFileTest, TimeOfTheLastCompleteBlock) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const struct {
		std::string	content;
		double		expected;
		const char *	what;
	} cases[] = {
		{block(315360000, {1, 2}), 315360000, "one block (the default mode)"},
		{block(100, {1, 2}) + block(200, {3, 4}), 200, "appended blocks"},
		{block(100, {1, 2}) + block(200, {3, 4}) + block(300, {5}).substr(0, 20), 200,
		 "a block being appended is left out"},
		{block(100, {}) + block(250, {}), 250, "blocks without values"},
		{block(100, {1, 2}) + block(200, {3}) + test::f64(0), 0, "last block of another count"},
		{block(100, {1, 2}).substr(0, 27), 0, "first block cut short"},
		{"short", 0, "shorter than a block head"},
		{"", 0, "empty file"},
		{block(nan, {1}), 0, "time no number"},
	};
	for (const auto & c : cases) {
		test::writeFile(m_tmp.file("restart.bin"), c.content);
		EXPECT_EQ(STEPRA::SolverControlFramework::lastRestartBlockTime(fileName("restart.bin")), c.expected) << c.what;
	}
	EXPECT_EQ(STEPRA::SolverControlFramework::lastRestartBlockTime(fileName("none.bin")), 0);
	EXPECT_EQ(STEPRA::SolverControlFramework::lastRestartBlockTime(KOR::Path(m_dir)), 0);
	EXPECT_TRUE(m_messages.m_entries.empty());
}


// A run killed between two flushes (an error that ends it without a flush of the outputs, as
// kill -9 would) and continued from its restart file ends as the run that was never interrupted.
// Explicit Euler with a fixed step of 360 s that divides the output interval, so that the
// continued run takes the same steps and its outputs agree to the bit; each hourly output costs
// 2 s of wall time, so that the outputs are flushed every third hour (with a restart block). The
// kill comes in the first step after 30600 s: the outputs on disk are those of the flush at
// 21600 s, the outputs at 25200 and 28800 s are lost; the last block lies within the outputs on
// disk, and the continued run writes every output after them once.
TEST_F(RestartFileTest, KilledAndContinuedRunEndsAsTheUninterruptedOne) {
	class KilledModel : public test::DecayModel {
	public:
		KilledModel() : test::DecayModel(2, 1e-4, 360, 12*3600.0) { m_data = {5, 6}; m_outputSeconds = 2; }
		void stepCompleted(double t, const double * y) override {
			test::DecayModel::stepCompleted(t, y);
			if (t > m_killAt) {
				m_killAt = 1e30;
				throw KOR::Exception("Killed.", "[KilledModel::stepCompleted]");
			}
		}
		void flushOutputs() override {
			test::DecayModel::flushOutputs();
			m_onDisk = m_outputs;
		}
		double m_killAt = 1e30;
		/*! The outputs of the last flush: what the output files hold. */
		std::vector<Output> m_onDisk;
	};
	const double tEnd = 12*3600.0;
	auto uninterruptedRun = [&]() {
		KilledModel model;
		STEPRA::IntegratorExplicitEuler euler;
		model.m_integrator = &euler;
		STEPRA::SolverControlFramework framework(&model);
		framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Replace);
		framework.restart(0);
		EXPECT_EQ(euler.t(), tEnd);
		return model.m_onDisk;
	};
	const std::vector<test::DecayModel::Output> uninterrupted = uninterruptedRun();
	ASSERT_EQ(uninterrupted.size(), 13u);
	EXPECT_EQ(uninterrupted.back().t, tEnd);
	EXPECT_NEAR(uninterrupted.back().y[0], std::pow(1 - 360e-4, 120), 1e-14);

	for (auto mode : {STEPRA::SolverControlFramework::RFM_Replace, STEPRA::SolverControlFramework::RFM_Append}) {
		SCOPED_TRACE(mode);
		KilledModel model;
		model.m_killAt = 30600;
		STEPRA::IntegratorExplicitEuler euler;
		model.m_integrator = &euler;
		{
			STEPRA::SolverControlFramework framework(&model);
			framework.setRestartFile(m_tmp.file("restart.bin"), mode);
			EXPECT_EQ(test::messageOf([&] { framework.restart(0); }), "Error during integration.");
		}
		ASSERT_EQ(model.m_outputs.size(), 9u);		// cached up to 28800 s
		ASSERT_EQ(model.m_onDisk.size(), 7u);		// on disk up to 21600 s
		std::vector<Block> blocks = blocksOf(restartFile(), 4);
		ASSERT_FALSE(blocks.empty());
		EXPECT_EQ(restartFile().size(), 44 * blocks.size());
		EXPECT_EQ(blocks.size(), mode == STEPRA::SolverControlFramework::RFM_Append ? 2u : 1u);
		// the outputs on disk reach the last block's time, the next output comes after it
		const double tBlock = blocks.back().t;
		EXPECT_EQ(tBlock, 21600);
		EXPECT_LE(model.m_onDisk.back().t, tBlock);
		EXPECT_GT(model.m_onDisk.back().t + 3600, tBlock);

		// the continued run: what the output files hold, continued
		std::vector<test::DecayModel::Output> outputs = model.m_onDisk;
		model.m_outputs.clear();
		{
			STEPRA::SolverControlFramework framework(&model);
			framework.setRestartFile(m_tmp.file("restart.bin"), mode);
			framework.restart(-1);
		}
		EXPECT_EQ(euler.t(), tEnd);
		EXPECT_EQ(model.m_deserialized, (std::vector<double>{5, 6}));
		outputs.insert(outputs.end(), model.m_outputs.begin(), model.m_outputs.end());
		ASSERT_EQ(outputs.size(), uninterrupted.size());
		for (std::size_t i = 0; i < outputs.size(); ++i) {
			EXPECT_EQ(outputs[i].t, uninterrupted[i].t) << i;
			EXPECT_EQ(outputs[i].y, uninterrupted[i].y) << i;
		}
		// the file ends with the final block
		blocks = blocksOf(restartFile(), 4);
		ASSERT_FALSE(blocks.empty());
		EXPECT_EQ(blocks.back().t, tEnd);
		EXPECT_EQ(entries(), (std::vector<std::string>{"restart.bin", "restart.bin.sum"}));
	}

	// without periodic blocks a killed run leaves nothing to continue from: the file was emptied
	// at the start
	KilledModel model;
	model.m_killAt = 30600;
	STEPRA::IntegratorExplicitEuler euler;
	model.m_integrator = &euler;
	STEPRA::SolverControlFramework framework(&model);
	framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_FinalOnly);
	EXPECT_EQ(test::messageOf([&] { framework.restart(0); }), "Error during integration.");
	EXPECT_EQ(restartFile(), "");
	EXPECT_EQ(test::messageOf([&] { framework.restart(-1); }), NO_CHECK_POINT);
}


// *** Backups and the project a restart file belongs to ***

namespace {

/*! The decay model of the fixture with a restart fingerprint of its own. */
class FingerprintModel : public test::DecayModel {
public:
	FingerprintModel() : test::DecayModel(2, 1e-4, 360, 7200) {
		m_data = {11, 12};
		m_fingerprint.m_layout = {{"grid widths", 1}, {"materials", 2}};
		m_fingerprint.m_conditions = {{"boundary condition 'Outside'", 10}, {"boundary condition 'Inside'", 11}};
	}
	const STEPRA::RestartFingerprint * restartFingerprint() const override { return &m_fingerprint; }
	STEPRA::RestartFingerprint m_fingerprint;
};

/*! The warnings, in order. */
std::vector<std::string> warnings(const test::MessageCapture & messages) {
	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : messages.m_entries)
		if (e.type == KOR::MSG_WARNING)
			texts.push_back(e.text);
	return texts;
}

} // namespace


// The backup never takes the restart file away: it is a copy, made before the new block is
// written, so that a write that fails then (here the temporary file of the new block cannot be
// made, as on a full disk) leaves the restart file and its check sums as they were, and a
// continued run goes on from them. (Moving the file to the backup left no restart file: the
// continued run was told that no check point had been stored.)
TEST_F(RestartFileTest, BackupLeavesTheRestartFileInPlace) {
	const double y[2] = {1, 2};
	m_framework.appendRestartInfo(3600, y);
	const std::string first = block(3600, {1, 2, 11, 12});
	test::TestClocks::s_seconds += 601;
	std::filesystem::create_directory(m_dir + "/restart.bin.tmp");
	m_framework.appendRestartInfo(7200, y);
	std::filesystem::remove(m_dir + "/restart.bin.tmp");
	EXPECT_EQ(warnings(m_messages), std::vector<std::string>{"Cannot open restart file '" + m_dir + "/restart.bin' for "
			  "writing, trying again shortly. Reason: Is a directory."});
	EXPECT_EQ(restartFile(), first);
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.bak")), first);
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.bak.sum")), sumsFile(44, {first}));
	// the check sums still list the block the file holds
	m_framework.m_stopAfterSolverInit = true;
	m_messages.m_entries.clear();
	m_framework.restart(-1);
	EXPECT_EQ(m_integrator.m_t, 3600);
	EXPECT_TRUE(warnings(m_messages).empty());
}


// A backup that cannot be written (here its check sum file's place is taken by a folder) leaves
// the previous backup and the restart file as they were, with a warning; the block is written.
// Without a previous backup the warning says nothing of one.
TEST_F(RestartFileTest, FailedBackupKeepsThePreviousOne) {
	const double y[2] = {1, 2};
	const std::string old = block(1800, {5, 6, 11, 12});
	for (bool previous : {true, false}) {
		SCOPED_TRACE(previous);
		std::filesystem::remove(m_dir + "/restart.bin");
		std::filesystem::remove(m_dir + "/restart.bin.sum");
		std::filesystem::remove(m_dir + "/restart.bin.bak");
		if (previous)
			test::writeFile(m_tmp.file("restart.bin.bak"), old);
		std::filesystem::create_directory(m_dir + "/restart.bin.bak.sum");
		STEPRA::SolverControlFramework framework(&m_model);
		framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Replace);
		m_messages.m_entries.clear();
		framework.appendRestartInfo(3600, y);
		test::TestClocks::s_seconds += 601;
		framework.appendRestartInfo(7200, y);
		const std::vector<std::string> w = warnings(m_messages);
		ASSERT_EQ(w.size(), 1u);
		const std::string start = "Cannot back up restart file '" + m_dir + "/restart.bin' to '" + m_dir
								  + "/restart.bin.bak' (";
		EXPECT_EQ(w[0].rfind(start, 0), 0u) << w[0];
		if (previous) {
			EXPECT_EQ(w[0].substr(w[0].size() - 29), "); the previous backup stays.");
			EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.bak")), old);
		}
		else {
			EXPECT_EQ(w[0].substr(w[0].size() - 2), ").");
			EXPECT_EQ(w[0].find("previous backup"), std::string::npos) << w[0];
			EXPECT_FALSE(std::filesystem::exists(m_dir + "/restart.bin.bak"));
		}
		EXPECT_EQ(restartFile(), block(7200, {1, 2, 11, 12}));
		EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.sum")), sumsFile(44, {block(3600, {1, 2, 11, 12}),
																			   block(7200, {1, 2, 11, 12})}));
	}
}


// A restart file that is missing or refused gives way to a backup that passes every check: the
// run goes on from the backup's block and says so, after the reasons the file was refused for;
// the backup with its check sums is put in the file's place first, so that the blocks the run
// writes go into a good file (appended in append mode).
TEST_F(RestartFileTest, ContinuesFromAGoodBackup) {
	const std::string older = block(1800, {3, 4, 21, 22});
	const std::string backup = block(3600, {5, 6, 31, 32});
	const std::string latest = block(5400, {7, 8, 41, 42});
	std::string flipped = latest;
	flipped[20] = static_cast<char>(flipped[20] ^ 0x10);
	const std::string file = m_dir + "/restart.bin";
	const std::string continuing = "Restart file '" + file + "' is damaged or missing; continuing from the backup '" + file
								   + ".bak' at t = 3600 s.";
	const struct {
		const char * what;
		const char * content;	// null: no file
		std::string bytes;
		std::vector<std::string> warnings;
	} cases[] = {
		{"missing", nullptr, "", {"Cannot open restart file '" + file + "' for reading.", continuing}},
		{"empty", "", "", {"Failed to read first block in restart file.", continuing}},
		{"a changed byte", "x", flipped, {"Failed to read first block in restart file.", "Restart data damaged in block 1: "
			"its check sum is not among those stored in '" + file + ".sum'.", continuing}},
		{"cut short", "x", latest.substr(0, 30), {"Failed to read first block in restart file.", "Restart data damaged in "
			"block 1: the file ends after 30 of the block's 44 bytes.", continuing}},
	};
	for (auto mode : {STEPRA::SolverControlFramework::RFM_Replace, STEPRA::SolverControlFramework::RFM_Append}) {
		for (const auto & c : cases) {
			SCOPED_TRACE(std::string(c.what) + (mode == STEPRA::SolverControlFramework::RFM_Append ? ", append" : ""));
			std::filesystem::remove(file);
			if (c.content != nullptr)
				test::writeFile(file, c.bytes);
			test::writeFile(file + ".sum", sumsFile(44, {latest}));
			test::writeFile(file + ".bak", older + backup);
			test::writeFile(file + ".bak.sum", sumsFile(44, {older, backup}));
			m_messages.m_entries.clear();
			m_model.m_tEnd = 5000;
			m_integrator.m_stepEnds = {5000};
			m_integrator.m_next = 0;
			m_framework.m_restartFileMode = mode;
			m_framework.restart(-1);
			EXPECT_EQ(m_model.m_deserialized, (std::vector<double>{31, 32}));
			EXPECT_TRUE(errors().empty());
			EXPECT_EQ(warnings(m_messages), c.warnings);
			// the run went on from 3600 s; the file holds the backup's blocks and the final one
			const std::string final = block(5000, {5000, 5000, 11, 12});
			if (mode == STEPRA::SolverControlFramework::RFM_Append) {
				EXPECT_EQ(restartFile(), older + backup + final);
				EXPECT_EQ(test::readFile(file + ".sum"), sumsFile(44, {older, backup, final}));
			}
			else {
				EXPECT_EQ(restartFile(), final);
			}
			EXPECT_EQ(test::readFile(file + ".bak"), older + backup);
		}
	}
}


// Neither the file nor its backup can be continued from: the reasons of both, then the advice
// to start anew only when neither holds a check point.
TEST_F(RestartFileTest, NeitherFileNorBackupGivesTheReasonsOfBoth) {
	const std::string file = m_dir + "/restart.bin";
	m_framework.m_stopAfterSolverInit = true;
	// neither exists
	EXPECT_EQ(test::messageOf([&] { m_framework.restart(-1); }), NO_CHECK_POINT);
	EXPECT_EQ(errors(), std::vector<std::string>{"Cannot open restart file '" + file + "' for reading."});
	// an empty backup holds no check point either
	test::writeFile(file + ".bak", "");
	m_messages.m_entries.clear();
	EXPECT_EQ(test::messageOf([&] { m_framework.restart(-1); }), NO_CHECK_POINT);
	EXPECT_EQ(errors(), (std::vector<std::string>{"Cannot open restart file '" + file + "' for reading.",
		"The backup '" + file + ".bak' cannot be continued from either:", "Failed to read first block in restart file."}));
	// a damaged backup holds data
	test::writeFile(file + ".bak", "damaged");
	m_messages.m_entries.clear();
	EXPECT_EQ(test::messageOf([&] { m_framework.restart(-1); }), KEPT);
	EXPECT_EQ(errors(), (std::vector<std::string>{"Cannot open restart file '" + file + "' for reading.",
		"The backup '" + file + ".bak' cannot be continued from either:", "Failed to read first block in restart file.",
		"Restart data damaged in block 1: the file ends after 7 bytes, inside the head of the block."}));
	EXPECT_EQ(m_integrator.m_inits, 0);
	EXPECT_EQ(entries(), std::vector<std::string>{"restart.bin.bak"});
}


// A new run starts without the restart data of an earlier one: the backup and the check sums go
// with the blocks, so that no later restart falls back on a state of the run before.
TEST_F(RestartFileTest, NewRunDropsTheRestartDataOfAnEarlierRun) {
	for (const char * name : {"restart.bin", "restart.bin.sum", "restart.bin.bak", "restart.bin.bak.sum"})
		test::writeFile(m_tmp.file(name), "old");
	m_model.m_tEnd = 3600;
	m_integrator.m_stepEnds = {3600};
	m_framework.m_restartFileMode = STEPRA::SolverControlFramework::RFM_FinalOnly;
	m_framework.restart(0);
	EXPECT_EQ(entries(), (std::vector<std::string>{"restart.bin", "restart.bin.sum"}));
	EXPECT_EQ(restartFile(), block(3600, {3600, 3600, 11, 12}));
	EXPECT_TRUE(warnings(m_messages).empty());
}


// A restart file knows the project it belongs to: its check sums carry the fingerprint of the
// model that wrote it. A model of another layout refuses it, naming what differs; one whose
// conditions changed continues and names them once; a file without fingerprint is continued from
// with a warning; a model without fingerprint reads every file as before.
TEST_F(RestartFileTest, FingerprintsDecideWhoseFileItIs) {
	FingerprintModel writer;
	writer.m_integrator = &m_integrator;
	{
		STEPRA::SolverControlFramework framework(&writer);
		framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Replace);
		const double y[2] = {1, 2};
		framework.appendRestartInfo(3600, y);
	}
	const std::string good = block(3600, {1, 2, 11, 12});
	const std::string sums = test::readFile(m_tmp.file("restart.bin.sum"));
	ASSERT_EQ(sums, test::sumsFileOf(44, {test::blockChecksum(good)}, writer.m_fingerprint.encode()));

	auto continueWith = [&](FingerprintModel & model) {
		model.m_integrator = &m_integrator;
		STEPRA::SolverControlFramework framework(&model);
		framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Replace);
		framework.m_stopAfterSolverInit = true;
		m_messages.m_entries.clear();
		return test::messageOf([&] { framework.restart(-1); });
	};
	// the same project
	FingerprintModel same;
	EXPECT_EQ(continueWith(same), "<no exception>");
	EXPECT_TRUE(warnings(m_messages).empty());
	EXPECT_EQ(m_integrator.m_inits, 1);

	// another layout
	FingerprintModel otherMaterials;
	otherMaterials.m_fingerprint.m_layout[1].m_hash = 3;
	EXPECT_EQ(continueWith(otherMaterials), KEPT);
	EXPECT_EQ(errors(), std::vector<std::string>{"The restart file belongs to a project whose materials differ."});
	FingerprintModel otherBoth;
	otherBoth.m_fingerprint.m_layout = {{"grid widths", 5}, {"materials", 3}};
	EXPECT_EQ(continueWith(otherBoth), KEPT);
	EXPECT_EQ(errors(), std::vector<std::string>{"The restart file belongs to a project whose grid widths and materials "
												 "differ."});
	EXPECT_EQ(m_integrator.m_inits, 1);
	EXPECT_EQ(restartFile(), good);
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin.sum")), sums);
	// the check without a set-up model (the program that starts the run) finds the same
	const STEPRA::SolverControlFramework::RestartSelection selection =
		STEPRA::SolverControlFramework::selectRestartFile(fileName("restart.bin"), &otherBoth.m_fingerprint);
	EXPECT_FALSE(selection.m_ok);
	EXPECT_EQ(selection.m_refusal, STEPRA::SolverControlFramework::RR_ForeignProject);
	EXPECT_EQ(selection.m_differingLayout, (std::vector<std::string>{"grid widths", "materials"}));
	EXPECT_TRUE(STEPRA::SolverControlFramework::selectRestartFile(fileName("restart.bin"), &same.m_fingerprint).m_ok);

	// changed conditions: one warning that names them
	FingerprintModel otherConditions;
	otherConditions.m_fingerprint.m_conditions[0].m_hash = 20;
	otherConditions.m_fingerprint.m_conditions.push_back({"climate condition 'Rain'", 30});
	EXPECT_EQ(continueWith(otherConditions), "<no exception>");
	EXPECT_EQ(warnings(m_messages), std::vector<std::string>{"Since the check point of restart file '" + m_dir
		+ "/restart.bin' these conditions have changed: boundary condition 'Outside' and climate condition 'Rain' (new). "
		  "The run continues with them as they are now."});
	EXPECT_EQ(m_integrator.m_inits, 2);

	// a model that gives no fingerprint takes the file silently
	m_messages.m_entries.clear();
	m_framework.m_stopAfterSolverInit = true;
	m_framework.restart(-1);
	EXPECT_TRUE(warnings(m_messages).empty());
	EXPECT_EQ(m_integrator.m_inits, 3);

	// files written before fingerprints were kept (check sums alone), with fingerprints of the
	// earlier versions (1: the parts without their check sum; 2: with it) and without check sum
	// file: continued from, each with a warning that says why it was not checked
	const std::string firstVersion = test::u32(1) + test::u32(1) + test::u64(3) + test::u32(9) + "materials"
									 + test::u32(0);
	const std::string secondParts = test::u32(2) + test::u32(1) + test::u64(3) + test::u32(9) + "materials"
									+ test::u32(0);
	const std::string secondVersion = secondParts + test::u64(STEPRA::restartBlockChecksum(secondParts.data(),
																						   secondParts.size()));
	const std::vector<std::uint64_t> goodSum = {test::blockChecksum(good)};
	const std::string unnamed = "Restart file '" + m_dir + "/restart.bin' does not name the project it belongs to (it "
								"was written by an earlier version); it is continued from without that check.";
	const std::string otherVersion = "Restart file '" + m_dir + "/restart.bin' names its project in the form of another "
									 "version; it is continued from without checking that it belongs to this project.";
	const struct {
		const char * what;
		std::string sums;
		bool sumsFile;
		std::string warning;
	} unchecked[] = {
		{"check sums alone, earlier form", test::earlierSumsFileOf(44, goodSum), true, unnamed},
		{"check sums alone", test::sumsFileOf(44, goodSum), true, unnamed},
		{"fingerprint of version 1", test::earlierSumsFileOf(44, goodSum, firstVersion), true, otherVersion},
		{"fingerprint of version 2", test::earlierSumsFileOf(44, goodSum, secondVersion), true, otherVersion},
		{"fingerprint of a later version", test::sumsFileOf(44, goodSum, test::u32(9) + "later"), true, otherVersion},
		{"no check sum file", "", false, "Restart file '" + m_dir + "/restart.bin' has no check sum file beside it ('"
		 + m_dir + "/restart.bin.sum'): it cannot be checked that the file belongs to this project, nor that its blocks "
		 "are undamaged; it is continued from without these checks."},
	};
	for (const auto & c : unchecked) {
		SCOPED_TRACE(c.what);
		if (!c.sumsFile)
			std::filesystem::remove(m_tmp.file("restart.bin.sum"));
		else
			test::writeFile(m_tmp.file("restart.bin.sum"), c.sums);
		EXPECT_EQ(continueWith(otherMaterials), "<no exception>");
		EXPECT_EQ(warnings(m_messages), std::vector<std::string>{c.warning});
	}
	// the blocks this run writes carry its fingerprint
	{
		STEPRA::SolverControlFramework framework(&otherMaterials);
		framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Replace);
		const double y[2] = {1, 2};
		framework.appendRestartInfo(3600, y);
	}
	EXPECT_EQ(continueWith(same), KEPT);
	EXPECT_EQ(continueWith(otherMaterials), "<no exception>");
}


// No changed byte of a check sum file goes unseen: each byte changed in turn (by three patterns)
// in the file a run writes (the check sums of its last two blocks and its fingerprint), the
// restart is refused, and so it is in a file of the earlier form with the fingerprint of version
// 2, except where a byte of the check sum of the block the restart file no longer holds changed:
// that form has no check sum of its own, and the file is continued from with the warning of the
// earlier version (as the unchanged one is). Files of the earlier form without fingerprint or
// with one of version 1 (without its own check sum) are refused or continued with that warning.
// A changed mark or version of the fingerprint never makes a file one that names no project.
TEST_F(RestartFileTest, EveryChangedByteOfTheCheckSumFileIsFound) {
	FingerprintModel model;
	model.m_integrator = &m_integrator;
	const KOR::Path file = fileName("restart.bin");
	{
		STEPRA::SolverControlFramework framework(&model);
		framework.setRestartFile(file.str(), STEPRA::SolverControlFramework::RFM_Replace);
		const double y[2] = {1, 2};
		framework.appendRestartInfo(3600, y);
		framework.appendRestartInfo(7200, y);
	}
	const std::string stale = block(3600, {1, 2, 11, 12});
	const std::string good = block(7200, {1, 2, 11, 12});
	ASSERT_EQ(restartFile(), good);
	const std::vector<std::uint64_t> sums = test::checksumsOf({stale, good});
	const std::string written = test::readFile(m_tmp.file("restart.bin.sum"));
	ASSERT_EQ(written, test::sumsFileOf(44, sums, model.m_fingerprint.encode()));

	std::string firstVersion = test::u32(1);
	for (const auto * list : {&model.m_fingerprint.m_layout, &model.m_fingerprint.m_conditions}) {
		firstVersion += test::u32(static_cast<std::uint32_t>(list->size()));
		for (const STEPRA::RestartFingerprint::Part & p : *list)
			firstVersion += test::u64(p.m_hash) + test::u32(static_cast<std::uint32_t>(p.m_name.size())) + p.m_name;
	}
	const std::string secondParts = test::u32(2) + firstVersion.substr(4);
	const std::string secondVersion = secondParts + test::u64(STEPRA::restartBlockChecksum(secondParts.data(),
																						   secondParts.size()));
	const std::string unnamed = "Restart file '" + m_dir + "/restart.bin' does not name the project it belongs to (it "
								"was written by an earlier version); it is continued from without that check.";
	const std::string otherVersion = "Restart file '" + m_dir + "/restart.bin' names its project in the form of another "
									 "version; it is continued from without checking that it belongs to this project.";
	// the bytes of the check sum of the block the file no longer holds, in the earlier form
	const std::size_t staleFrom = 16;
	const std::size_t staleTo = 24;
	const struct {
		const char *	form;
		std::string		content;
		std::string		warning;		// empty: every change refused
		bool			onlyStale;		// the changes taken all lie in the stale check sum
	} forms[] = {
		{"the current form", written, "", false},
		{"earlier, version 2", test::earlierSumsFileOf(44, sums, secondVersion), otherVersion, true},
		{"earlier, version 1", test::earlierSumsFileOf(44, sums, firstVersion), otherVersion, false},
		{"earlier, no fingerprint", test::earlierSumsFileOf(44, sums), unnamed, true},
	};
	for (const auto & f : forms) {
		SCOPED_TRACE(f.form);
		// unchanged: continued from, with the form's warning
		test::writeFile(m_tmp.file("restart.bin.sum"), f.content);
		STEPRA::SolverControlFramework::RestartSelection selection =
			STEPRA::SolverControlFramework::selectRestartFile(file, 2, 2, 0, 7200, &model);
		ASSERT_TRUE(selection.m_ok);
		EXPECT_EQ(selection.m_lines, f.warning.empty() ? std::vector<std::string>() : std::vector<std::string>{f.warning});
		std::size_t refused = 0;
		std::size_t taken = 0;
		for (std::size_t i = 0; i < f.content.size(); ++i) {
			for (unsigned char pattern : {0x01, 0x80, 0xFF}) {
				SCOPED_TRACE(KOR::FormatString("byte %1 changed by %2").arg(static_cast<unsigned long>(i))
							 .arg(static_cast<unsigned int>(pattern)).str());
				std::string changed = f.content;
				changed[i] = static_cast<char>(changed[i] ^ pattern);
				test::writeFile(m_tmp.file("restart.bin.sum"), changed);
				selection = STEPRA::SolverControlFramework::selectRestartFile(file, 2, 2, 0, 7200, &model);
				if (!selection.m_ok) {
					++refused;
					continue;
				}
				++taken;
				EXPECT_FALSE(f.warning.empty());
				EXPECT_EQ(selection.m_lines, std::vector<std::string>{f.warning});
				if (f.onlyStale) {
					EXPECT_GE(i, staleFrom);
					EXPECT_LT(i, staleTo);
				}
				// the fingerprint's mark, length and version (earlier form)
				if (f.content.compare(0, 8, "H6RCRLZ!") == 0 && f.content.size() > 32) {
					EXPECT_FALSE(i >= 32 && i < 52);
				}
			}
		}
		EXPECT_EQ(refused + taken, 3 * f.content.size());
		if (f.warning.empty()) {
			EXPECT_EQ(taken, 0u);
		}
	}
	EXPECT_EQ(restartFile(), good);
}
