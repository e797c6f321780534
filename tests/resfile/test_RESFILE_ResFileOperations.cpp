/*
 * Checks what can be done with an output file after it exists: continuing it, rewriting it,
 * converting it between text and binary form, and editing its rows in memory. The file tests run
 * write, read, change and write again, then compare the resulting bytes or rows with a file
 * written in one go. A recurring rule is that a failed write leaves the old file and the folder as
 * they were. Rows may still lie on disk while time points are removed, so the object has to keep
 * each row tied to its record. The editing tests work on rows set directly, with no file behind
 * them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <RESFILE_ResFile.h>

#include "ResFileTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef std::vector<double> Doubles;
typedef std::vector<Doubles> Rows;
typedef std::vector<std::string> Texts;

// Seconds, as ResFile holds them; with the time unit "h" they are stored in a file as 0, 1, 2 and
// 3.
const Doubles TIMES = {0, 3600, 7200, 10800};
const Rows ROWS = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};

/*! The file's bytes with what depends on the clock masked: the CREATED line of the text form,
	the creation time (bytes 50 to 57 of the header of test::fieldHeader()) of the binary form.
*/
std::string withoutClock(const std::string & bytes, bool binary) {
	if (!binary)
		return test::maskCreated(bytes);
	// The position holds only for the header of test::fieldHeader(): 28 bytes of fixed fields, two
	// strings of 4 + 5 bytes and a 4-byte hash make 50. A project or geometry file name of another
	// length would shift the creation time. Contents shorter than 58 bytes are returned unchanged,
	// so that the comparison fails instead of replace().
	std::string masked = bytes;
	if (masked.size() >= 58)
		masked.replace(50, 8, 8, '\0');
	return masked;
}

class ResFileFiles : public test::TempDirTest {
protected:
	test::MessageCapture	m_messages;
};

// The parameter selects the form, true for binary and false for text. Each TEST_P runs once for
// either, with the same rows and the same expectations.
class ResFileOperations : public ResFileFiles, public ::testing::WithParamInterface<bool> {
protected:
	/*! The file name of the form under test. */
	KOR::Path name(const std::string & base) const { return fileName(base + (GetParam() ? ".h6b" : ".h6o")); }

	/*! The rows of the file, all loaded. */
	static Rows rowsOf(const RESFILE::ResFile & rf) {
		// data() gives a bare pointer to m_nValues numbers and loads a row that is still on disk.
		// The values are copied, so the result stays valid when rf changes.
		Rows rows;
		for (unsigned int i = 0; i < rf.m_timepoints.size(); ++i)
			rows.emplace_back(rf.data(i), rf.data(i) + rf.m_nValues);
		return rows;
	}
};

// The rows are set directly and m_filename stays empty, so nothing here can be fetched from disk
// and m_values can be compared as a whole.
class ResFileEditing : public ::testing::Test {
protected:
	/*! Time points 0, 3600, 7200, 10800 with rows {1,2}, {3,4}, {5,6}, {7,8}, time unit "h". */
	void SetUp() override {
		m_rf.m_timeUnit = "h";
		m_rf.setData(TIMES, ROWS);
	}

	RESFILE::ResFile		m_rf;
	test::MessageCapture	m_messages;
};

} // namespace


INSTANTIATE_TEST_SUITE_P(BothForms, ResFileOperations, ::testing::Values(true, false),
						 [](const ::testing::TestParamInfo<bool> & info) { return info.param ? "binary" : "text"; });


// A continued run: read, cut at 3600 s, rewrite, reopen, append. The file must be byte for byte
// the file written at once with the kept row and the new ones.
TEST_P(ResFileOperations, RestartKeepsTheRowsBeforeTheRestartTimeAndAppendsNewOnes) {
	const bool binary = GetParam();
	test::writeFieldFile(name("r"), binary, TIMES, ROWS);
	// The expected file keeps the row at 0 s alone, since a cut at 3600 s removes the row at 3600
	// s as well. The new values 30 and 40 at that time tell a replaced row from one that was kept
	// by mistake.
	test::writeFieldFile(name("expected"), binary, {0, 3600, 7200}, {{1, 2}, {30, 40}, {50, 60}});

	RESFILE::ResFile rf;
	rf.read(name("r"), false, nullptr);
	ASSERT_TRUE(rf.truncateData(3600));
	// The order matters: write() puts the shortened data into the file, then reopenForWriting()
	// continues behind the one row kept.
	rf.write(nullptr);
	rf.reopenForWriting(rf.m_filename);
	// appendData() receives a pointer without a length, so the number of values has to be known
	// again after reopening.
	EXPECT_EQ(rf.m_nValues, 2u);
	const Doubles a = {30, 40}, b = {50, 60};
	rf.appendData(3600, a.data());
	rf.appendData(7200, b.data());
	rf.close();

	// The two files were created at different moments, so the creation time is masked in both
	// before the bytes are compared.
	EXPECT_EQ(withoutClock(test::readFile(name("r").str()), binary),
			  withoutClock(test::readFile(name("expected").str()), binary));
	RESFILE::ResFile check;
	check.read(name("r"), false, nullptr);
	EXPECT_EQ(check.m_timepoints, (Doubles{0, 3600, 7200}));
	EXPECT_EQ(rowsOf(check), (Rows{{1, 2}, {30, 40}, {50, 60}}));
	// nothing is left beside the file
	EXPECT_EQ(entries(), (Texts{name("expected").filename().str(), name("r").filename().str()}));
	EXPECT_TRUE(m_messages.m_entries.empty());
}


TEST_P(ResFileOperations, RowWrittenInPartIsCutBeforeAppending) {
	const bool binary = GetParam();
	test::writeFieldFile(name("p"), binary, {0, 3600, 7200}, {{1, 2}, {3, 4}, {5, 6}});
	test::writeFieldFile(name("expected"), binary, {0, 3600, 7200}, {{1, 2}, {3, 4}, {50, 60}});
	std::string bytes = test::readFile(name("p").str());
	// the last row written in part: 3 bytes missing
	bytes.resize(bytes.size() - 3);
	test::writeFile(name("p").str(), bytes);

	RESFILE::ResFile rf;
	rf.read(name("p"), false, nullptr, RESFILE::ResFile::SKIP_INCOMPLETE_ROW);
	ASSERT_EQ(rf.m_timepoints, (Doubles{0, 3600}));
	// The partial row is not among the time points, so the last one is 3600 and nothing lies at or
	// after 7200. A caller that writes only when truncateData() returns true would therefore skip
	// write(), and reopenForWriting() has to remove the leftover bytes itself.
	EXPECT_FALSE(rf.truncateData(7200));
	rf.reopenForWriting(name("p"));
	const Doubles row = {50, 60};
	rf.appendData(7200, row.data());
	rf.close();
	EXPECT_EQ(withoutClock(test::readFile(name("p").str()), binary),
			  withoutClock(test::readFile(name("expected").str()), binary));
}


TEST_P(ResFileOperations, RewriteKeepsTheRowsOfDeletedRanges) {
	// rows left unloaded behind a deleted range keep their records
	test::writeFieldFile(name("d"), GetParam(), TIMES, ROWS);
	RESFILE::ResFile rf;
	rf.read(name("d"), false, nullptr);
	// Both indices are inclusive, so (1, 1) removes the single row at 3600 s. Behind it the
	// indices move down by one while the records in the file stay: index 2 now means the fourth
	// record.
	rf.deleteData(1, 1);
	EXPECT_EQ(rf.m_timepoints, (Doubles{0, 7200, 10800}));
	EXPECT_EQ(Doubles(rf.data(2), rf.data(2) + 2), (Doubles{7, 8}));
	// Row 2 has been loaded, row 1 has not, so the rewrite has to deal with both kinds. In the new
	// file the row {5, 6} is the second record instead of the third, and the object must look for
	// it there from now on.
	rf.write(nullptr);
	// rows still unloaded after the rewrite come from the new file
	EXPECT_EQ(Doubles(rf.data(1), rf.data(1) + 2), (Doubles{5, 6}));
	RESFILE::ResFile check;
	check.read(name("d"), false, nullptr);
	EXPECT_EQ(check.m_timepoints, (Doubles{0, 7200, 10800}));
	EXPECT_EQ(rowsOf(check), (Rows{{1, 2}, {5, 6}, {7, 8}}));
}


TEST_P(ResFileOperations, ConvertingToTheOtherFormKeepsEveryRow) {
	const bool binary = GetParam();
	test::writeFieldFile(name("c"), binary, TIMES, ROWS);
	RESFILE::ResFile rf;
	rf.read(name("c"), false, nullptr);
	// The form is switched first because adjustFileName() picks the extension from it, and writing
	// demands that the two agree. Rows not loaded yet must still be fetched from the file that was
	// read, although m_filename names the new one by then.
	rf.m_isBinary = !binary;
	rf.adjustFileName();
	rf.write(nullptr);
	RESFILE::ResFile check;
	check.read(rf.m_filename, false, nullptr);
	EXPECT_EQ(check.m_isBinary, !binary);
	EXPECT_EQ(check.m_timepoints, TIMES);
	EXPECT_EQ(rowsOf(check), ROWS);
}


TEST_P(ResFileOperations, FailingWriteLeavesTheOldFile) {
	const bool binary = GetParam();
	test::writeFieldFile(name("f"), binary, TIMES, ROWS);
	const std::string old = test::readFile(name("f").str());
	// The list of files is compared after the failures as well, so that an unfinished file left in
	// the folder would be noticed.
	const Texts files = entries();
	RESFILE::ResFile rf;
	rf.read(name("f"), false, nullptr);

	// a time unit that cannot take seconds
	rf.m_timeUnit = "m";
	// "m" is a known unit but a length, so the conversion of the first time point fails. By then
	// writing has begun, unlike in the next case, where the counts are compared.
	EXPECT_EQ(test::stackTexts([&] { rf.write(nullptr); }).back(), "Error writing data at time index 0.");
	EXPECT_EQ(test::readFile(name("f").str()), old);
	EXPECT_EQ(entries(), files);
	rf.m_timeUnit = "h";

	// numbers that give another count of values than the rows hold
	rf.m_nums = {0, 1, 2};
	EXPECT_EQ(test::exceptionText([&] { rf.write(nullptr); }),
			  "Number of values per time point computed from INDICES and SPACE_TYPE (3) does not match number of "
			  "values held (2).");
	rf.m_nums = {0, 1};

	// an undefined type cannot be written in the text form (the binary form stores its number)
	if (!binary) {
		rf.m_type = RESFILE::ResFile::UNDEFINED_TYPE;
		EXPECT_EQ(test::exceptionText([&] { rf.write(nullptr); }), "Invalid/undefined type.");
		rf.m_type = RESFILE::ResFile::FIELD;
	}
	EXPECT_EQ(test::readFile(name("f").str()), old);
	EXPECT_EQ(entries(), files);

	// a folder that does not exist
	rf.m_filename = KOR::Path(m_dir) / "missing" / name("f").filename().str();
	EXPECT_EQ(test::exceptionText([&] { rf.write(nullptr); }),
			  "Couldn't open output file '" + rf.m_filename.str() + "'.");
}


TEST_F(ResFileFiles, FailingRowKeepsTheOldFile) {
	// the third data line holds one value too few: the rewrite stops there
	const KOR::Path path = writeFile("bad.h6o", "H6OARLZ! 007.000\nTYPE          = FIELD\nSPACE_TYPE    = SINGLE\n"
		"TIME_UNIT     = h\nINDICES       = 0 1 \n\n0 \t1\t2\t\n1 \t3\t4\t\n2 \t5\t\n");
	const std::string old = test::readFile(path.str());
	RESFILE::ResFile rf;
	// Reading succeeds although the third row is short, as its values are not fetched yet. The
	// fault appears only when write() asks for that row.
	rf.read(path, false, nullptr);
	const Texts stack = test::stackTexts([&] { rf.write(nullptr); });
	// Rows 0 and 1 were complete and came first, so the write fails midway. That the old bytes are
	// still there shows that the new rows do not go straight into the old file. Time indices count
	// from 0, so the third data line is index 2.
	ASSERT_EQ(stack.size(), 2u);
	EXPECT_EQ(stack[0], "Not enough values for time index 2 in output file, only got 1 values, but needed 2.");
	EXPECT_EQ(stack[1], "Error writing data at time index 2.");
	EXPECT_EQ(test::readFile(path.str()), old);
	EXPECT_EQ(entries(), Texts{"bad.h6o"});
}


TEST_F(ResFileFiles, FileNames) {
	struct Case { std::string name; bool binary; std::string adjusted; };
	// The extensions .out, .h6o and .h6b are replaced by the one that fits the form, and a name
	// without an extension gets it added. An extension of another kind is kept as part of the
	// name: "a.txt" becomes "a.txt.h6o".
	const std::vector<Case> cases = {
		{"results/temp.out", false, "results/temp.h6o"},
		{"results/temp.h6o", true, "results/temp.h6b"},
		{"results/temp", false, "results/temp.h6o"},
		{"results/temp.h6b", true, "results/temp.h6b"},
		{"a.txt", false, "a.txt.h6o"},
	};
	for (const Case & c : cases) {
		RESFILE::ResFile rf;
		rf.m_filename = c.name;
		rf.m_isBinary = c.binary;
		rf.adjustFileName();
		EXPECT_EQ(rf.m_filename.str(), c.adjusted) << c.name;
	}
	RESFILE::ResFile rf;
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { rf.adjustFileName(); }, &where), "Missing or invalid filename.");
	EXPECT_EQ(where, "[ResFile::adjustFileName]");

	// writing needs the extension of the form; no file is created otherwise
	test::fieldHeader(rf, fileName("x.h6o"), true);
	EXPECT_EQ(test::exceptionText([&] { rf.writeHeader(); }, &where),
			  "Invalid filename (extension) of output file '" + fileName("x.h6o").str() + "', should have been '"
			  + fileName("x.h6b").str() + "'!\n");
	EXPECT_EQ(where, "[ResFile::writeHeader]");
	rf.m_filename.clear();
	EXPECT_EQ(test::exceptionText([&] { rf.writeHeader(); }), "Invalid filename or no filename set.");
	// Both refusals happen before a file is opened, so the folder is still empty.
	EXPECT_TRUE(entries().empty());
}


TEST_F(ResFileFiles, AppendingNeedsAnOpenFileAndATimeUnit) {
	RESFILE::ResFile rf;
	test::fieldHeader(rf, fileName("a.h6b"), true);
	const Doubles values = {1, 2};
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { rf.appendData(0, values.data()); }, &where), "File not opened for writing.");
	EXPECT_EQ(where, "[ResFile::appendData]");

	// writeHeader() takes the unit as plain text and does not object to an unknown one. The unit
	// is looked up only when a time has to be converted, which is why the error comes from
	// appendData().
	rf.m_timeUnit = "fortnight";
	rf.writeHeader();
	EXPECT_EQ(test::stackTexts([&] { rf.appendData(0, values.data()); }),
			  (Texts{"Unit 'fortnight' not found.", "Invalid time unit in ResFile container."}));
	// "m" is found in the unit list, unlike "fortnight", but seconds cannot be converted to it.
	// Both ways end in the same outer text.
	rf.m_timeUnit = "m";
	rf.writeHeader();
	EXPECT_EQ(test::stackTexts([&] { rf.appendData(0, values.data()); }).back(),
			  "Invalid time unit in ResFile container.");
	// Closing ends the permission to append: the object is back in the state before writeHeader()
	// and gives the same error.
	rf.close();
	EXPECT_EQ(test::exceptionText([&] { rf.appendData(0, values.data()); }), "File not opened for writing.");
}


// A row that cannot be written names the reason the system gives: here the file size limit of
// the process (a full disk says "No space left on device" the same way), in both forms.
TEST_F(ResFileFiles, WriteErrorNamesItsCause) {
	for (bool binary : {false, true}) {
		RESFILE::ResFile rf;
		test::fieldHeader(rf, fileName(binary ? "limit.h6b" : "limit.h6o"), binary);
		const Doubles values = {1.25, 2.5};
		std::string error;
		{
			// The inner block bounds the life of the limit, so it is not in force when the result
			// is checked and reported, which may need to write as well.
			test::FileSizeLimit limit(4096);
			ASSERT_TRUE(limit.active());
			rf.writeHeader();
			// 10000 records of 24 bytes are 240000 bytes in the binary form, far beyond 4096. The
			// loop needs this surplus because a stream can hold bytes back in its buffer, so the
			// error may show up some rows after the limit is reached.
			error = test::exceptionText([&] {
				for (unsigned int i = 0; i < 10000; ++i)
					rf.appendData(3600.0 * i, values.data());
			});
			rf.close();
		}
		EXPECT_EQ(error, "Error writing file '" + rf.m_filename.str() + "': File too large.") << binary;
	}
}


TEST_F(ResFileFiles, ReopeningNeedsAReadableFile) {
	RESFILE::ResFile rf;
	const KOR::Path path = fileName("none.h6b");
	const Texts stack = test::stackWithPath([&] { rf.reopenForWriting(path); }, path.str());
	EXPECT_EQ(stack, (Texts{"File '<path>' doesn't exist.", "Error reading ResFile file '<path>'"}));
	// the writer's number format survives reopening
	test::writeFieldFile(fileName("f.h6o"), false, {0}, {{1, 2}});
	// Reopening reads the header into the object. Precision and float format are settings of the
	// writer and must not be reset by that, or the new rows would look different from what the
	// caller asked for.
	rf.m_precision = 3;
	rf.m_floatFormat = std::ios_base::fixed;
	rf.reopenForWriting(fileName("f.h6o"));
	const Doubles values = {0.5, 0.25};
	rf.appendData(3600, values.data());
	rf.close();
	const std::string text = test::readFile(fileName("f.h6o").str());
	// 3600 s are 1 h, written as 1.000 and filled with blanks to 13 characters. Values are filled
	// to 15, and a tab follows each column. Only the end of the file is compared, since the row
	// before it was written with the default format.
	const std::string expected = "1.000" + std::string(8, ' ') + "\t0.500" + std::string(10, ' ') + "\t0.250"
								 + std::string(10, ' ') + "\t\n";
	ASSERT_GT(text.size(), expected.size());
	EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
}


TEST_F(ResFileFiles, HeaderLineWithoutLineEndIsEndedBeforeAppending) {
	const KOR::Path path = writeFile("h.h6o", "H6OARLZ! 007.000\nTYPE          = FIELD\nSPACE_TYPE    = SINGLE\n"
									 "TIME_UNIT     = h\nINDICES       = 0 ");
	RESFILE::ResFile rf;
	// The file stops within its last header line. If the row were appended directly, its time 1
	// would run on in the INDICES line and be read as another number, so the checks below look at
	// m_nums as well as at the row.
	rf.reopenForWriting(path);
	// A single double is enough because the header lists one number and so asks for one value per
	// time point.
	const double value = 5;
	rf.appendData(3600, &value);
	rf.close();
	RESFILE::ResFile check;
	check.read(path, false, nullptr);
	EXPECT_EQ(check.m_nums, std::vector<unsigned int>{0});
	EXPECT_EQ(check.m_timepoints, Doubles{3600});
	EXPECT_EQ(*check.data(0), 5);
}


TEST_F(ResFileFiles, WriteReportsProgress) {
	RESFILE::ResFile rf;
	test::fieldHeader(rf, fileName("w.h6b"), true);
	test::NotificationRecorder notify;
	rf.write(&notify);
	// Without rows there are no steps to report, yet the end is still announced, exactly once and
	// with the fraction 1. A caller's progress display can rely on this for an empty file too.
	EXPECT_EQ(notify.m_fractions, Doubles{1});
	RESFILE::ResFile check;
	check.read(fileName("w.h6b"), false, &notify);
	EXPECT_TRUE(check.m_timepoints.empty());
	EXPECT_EQ(notify.m_fractions.back(), 1);
}


TEST_F(ResFileEditing, TruncateData) {
	// Rows at or after t are removed, and the result tells whether there were any. With the last
	// time point at 10800, t = 10800.5 removes nothing, t = 7200 removes two rows, and t = 0 or
	// below removes all of them.
	struct Case { double t; bool removed; Doubles kept; };
	const std::vector<Case> cases = {
		{7200, true, {0, 3600}},		// a time point itself is removed
		{5000, true, {0, 3600}},
		{20000, false, TIMES},
		{10800.5, false, TIMES},
		{0, true, {}},
		{-1, true, {}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.t);
		// Set anew for each case, because the case before may have cut the rows.
		m_rf.setData(TIMES, ROWS);
		EXPECT_EQ(m_rf.truncateData(c.t), c.removed);
		EXPECT_EQ(m_rf.m_timepoints, c.kept);
		EXPECT_EQ(m_rf.m_values, Rows(ROWS.begin(), ROWS.begin() + static_cast<std::ptrdiff_t>(c.kept.size())));
	}
}


TEST_F(ResFileEditing, DeleteData) {
	m_rf.deleteData(2, 2);
	EXPECT_EQ(m_rf.m_timepoints, (Doubles{0, 3600, 10800}));
	EXPECT_EQ(m_rf.m_values, (Rows{{1, 2}, {3, 4}, {7, 8}}));
	// The range counts both ends, so (0, 1) removes two rows. The indices refer to what is left
	// after the first call, in which 10800 has moved to index 2.
	m_rf.deleteData(0, 1);
	EXPECT_EQ(m_rf.m_timepoints, Doubles{10800});

	m_rf.setData(TIMES, ROWS);
	// Four time points allow the indices 0 to 3. With {4, 4} both are out of range and the message
	// names the first, so idxFrom is tested before idxTo. The tests come before the first change,
	// which is why the time points are still complete afterwards.
	struct Case { unsigned int from, to; std::string message; };
	const std::vector<Case> cases = {
		{0, 4, "Second time index 'idxTo' out of range."},
		{4, 4, "First time index 'idxFrom' out of range."},
		{3, 1, "First time index 'idxFrom' exceeds second time index 'idxTo'."},
	};
	for (const Case & c : cases) {
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { m_rf.deleteData(c.from, c.to); }, &where), c.message);
		EXPECT_EQ(where, "[ResFile::deleteData]");
		EXPECT_EQ(m_rf.m_timepoints, TIMES);
	}
}


TEST_F(ResFileEditing, SetAndSwapData) {
	// rejected: the object stays as it is
	const std::vector<std::pair<Rows, std::string> > bad = {
		{Rows{{1}, {2}}, "Size mismatch between values and timePoints vectors."},
		{Rows{{1}, {2}, {3, 4}}, "Size mismatch between individual vectors in values vector."},
	};
	for (const std::pair<Rows, std::string> & b : bad) {
		Doubles times = {0, 1, 2};
		Rows rows = b.first;
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { m_rf.setData(times, rows); }, &where), b.second);
		EXPECT_EQ(where, "[ResFile::setData]");
		EXPECT_EQ(test::exceptionText([&] { m_rf.swapData(times, rows); }, &where), b.second);
		EXPECT_EQ(where, "[ResFile::swapData]");
		EXPECT_EQ(m_rf.m_nValues, 2u);
		EXPECT_EQ(m_rf.m_timepoints, TIMES);
		EXPECT_EQ(m_rf.m_values, ROWS);
	}

	Doubles times = {5};
	Rows rows = {{9, 9, 9}};
	// swapData() exchanges contents with the caller's vectors: the object takes the new row of
	// three values, and the caller receives the four old rows. m_nValues follows the new row
	// length.
	m_rf.swapData(times, rows);
	EXPECT_EQ(m_rf.m_nValues, 3u);
	EXPECT_EQ(m_rf.m_timepoints, Doubles{5});
	EXPECT_EQ(times, TIMES);
	EXPECT_EQ(rows, ROWS);

	// held data that are inconsistent are not given away
	m_rf.m_values[0].pop_back();
	EXPECT_EQ(test::exceptionText([&] { m_rf.swapData(times, rows); }),
			  "Vector of values for time index 0 does not hold the right amount of values: has 2, should be 3.");

	// without rows there are no values per time point
	m_rf.setData({0, 1}, {{}, {}});
	EXPECT_EQ(m_rf.m_nValues, 0u);
	// A valid index can give a null pointer when there are no values per time point, so callers
	// must look at m_nValues before they use the pointer. Only an index beyond the time points is
	// an error.
	EXPECT_EQ(m_rf.data(1), nullptr);
	EXPECT_EQ(test::exceptionText([&] { m_rf.data(2); }), "Time index 2 out of range (2 time points).");
}


TEST_F(ResFileEditing, DataVectorIsKeptUntilTheDataChange) {
	// The vector holds the first value of each row, in the order of the time points.
	EXPECT_EQ(m_rf.dataVector(), (Doubles{1, 3, 5, 7}));
	// An equal address on the second call shows that the vector is kept and not built anew. The
	// calls that change the data must drop it, otherwise the comparisons below would see the
	// values of an earlier state.
	const double * first = m_rf.dataVector().data();
	EXPECT_EQ(m_rf.dataVector().data(), first);
	m_rf.truncateData(7200);
	EXPECT_EQ(m_rf.dataVector(), (Doubles{1, 3}));
	m_rf.setData(TIMES, ROWS);
	m_rf.deleteData(0, 0);
	EXPECT_EQ(m_rf.dataVector(), (Doubles{3, 5, 7}));
	Doubles times = {0};
	Rows rows = {{42}};
	m_rf.swapData(times, rows);
	EXPECT_EQ(m_rf.dataVector(), Doubles{42});
	EXPECT_TRUE(m_messages.m_entries.empty());

	m_rf.setData({}, {});
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { m_rf.dataVector(); }, &where), "No data in output file.");
	EXPECT_EQ(where, "[ResFile::dataVector]");
}


TEST_F(ResFileEditing, DataVectorNotesTimePointsGoingBack) {
	// The third time point lies an hour before the second. This is no error: the values come back
	// in the order given, and a debug message notes the pair with times in the unit "h".
	m_rf.setData({0, 7200, 3600}, {{1}, {2}, {3}});
	EXPECT_EQ(m_rf.dataVector(), (Doubles{1, 2, 3}));
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, "Time value   1.000 h    follows   2.000 h   , not monotonically increasing "
											"time points found.");
	EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_DEBUG);
	EXPECT_EQ(m_messages.m_entries[0].level, -1);
	EXPECT_EQ(m_messages.m_entries[0].functionId, "[ResFile::dataVector]");
}


TEST_F(ResFileEditing, ColumnValuesAndConsistency) {
	// Columns count from 0, so index 1 takes the second value of each row and index 2 is already
	// out of range for rows of two.
	EXPECT_EQ(m_rf.columnValues(1), (Doubles{2, 4, 6, 8}));
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { m_rf.columnValues(2); }, &where),
			  "Index 2 out of range (data set has 2 columns).");
	EXPECT_EQ(where, "[ResFile::columnValues]");
	// Passes without an exception on intact data, which makes sure that the failures below come
	// from the changes made there.
	m_rf.checkDataConsistency();

	m_rf.m_values[1].pop_back();
	EXPECT_EQ(test::exceptionText([&] { m_rf.checkDataConsistency(); }, &where),
			  "Vector of values for time index 1 does not hold the right amount of values: has 1, should be 2.");
	EXPECT_EQ(where, "[ResFile::checkDataConsistency]");
	// Row 1 is still one value short, but the message is about the number of rows: the sizes of
	// the two vectors are compared before the single rows.
	m_rf.m_values.pop_back();
	EXPECT_EQ(test::exceptionText([&] { m_rf.checkDataConsistency(); }),
			  "Time points and value vector have different sizes: 4 <-> 3 elements.");

	RESFILE::ResFile empty;
	// Without time points the column index is not held against the number of columns; the result
	// is just an empty vector.
	EXPECT_TRUE(empty.columnValues(0).empty());
}
