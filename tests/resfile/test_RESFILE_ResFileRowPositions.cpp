// Rows recorded by their place in the file, fetched one at a time, and files written from a
// row supplier: what the converter needs to process files of any length in bounded memory.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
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

const std::string HEAD = "H6OARLZ! 007.000\nTYPE          = FIELD\nSPACE_TYPE    = SINGLE\n"
						 "TIME_UNIT     = h\nINDICES       = 0 1 \n";

class ResFileRowPositions : public test::TempDirTest {
protected:
	/*! Every row of the file, fetched one at a time. */
	static Rows fetchAll(const RESFILE::ResFile & rf) {
		Rows rows;
		std::ifstream in;
		Doubles row;
		for (unsigned int i = 0; i < rf.m_timepoints.size(); ++i) {
			rf.fetchRow(i, row, in);
			rows.push_back(row);
		}
		return rows;
	}

	/*! Number of rows the object holds in memory. */
	static std::size_t heldRows(const RESFILE::ResFile & rf) {
		std::size_t n = 0;
		for (const Doubles & r : rf.m_values)
			n += r.empty() ? 0 : 1;
		return n;
	}

	test::MessageCapture	m_messages;
};

} // namespace


// The data lines of a text file in every line-end convention, with blank lines and a last line
// written only in part: time points and rows as written. (A zero byte in a line is refused:
// ResFileText.ZeroByteInADataRowIsRefusedNamingItsPlace.)
TEST_F(ResFileRowPositions, TextLinesAreFoundInEveryLineEndConvention) {
	struct Case {
		const char *	name;
		std::string		data;
	};
	const Case cases[] = {
		{ "LF", "\n0 \t1\t2\t\n1 \t3\t4\t\n\n2.5 \t5\t6\t\n3 \t7" },
		{ "CRLF", "\r\n0 \t1\t2\t\r\n1 \t3\t4\t\r\n\r\n2.5 \t5\t6\t\r\n3 \t7" },
		{ "CR", "\r0 \t1\t2\t\r1 \t3\t4\t\r\r2.5 \t5\t6\t\r3 \t7" },
		{ "LFCR and blanks", "\n\r0 \t1\t2\t\n\r  \t \n\r1 \t3\t4\t\n\r2.5 \t5\t6\t\n\r3 \t7" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const KOR::Path path = writeFile("t.h6o", HEAD + c.data);
		RESFILE::ResFile rf;
		rf.readRowPositions(path, nullptr);
		EXPECT_EQ(rf.m_timepoints, (Doubles{0, 3600, 9000}));
		EXPECT_EQ(fetchAll(rf), (Rows{{1, 2}, {3, 4}, {5, 6}}));
		EXPECT_EQ(heldRows(rf), 0u);
	}
}


// A data section longer than the reading block (1 MiB), with a CR LF line end split at the
// block's end: every row is found once, in order.
TEST_F(ResFileRowPositions, LinesAcrossReadingBlocks) {
	std::string content = HEAD + "\r\n";
	const std::size_t block = 1u << 20;
	const std::size_t dataStart = HEAD.size() - 1;	// the line end of the INDICES line
	Rows expected;
	for (int t = 0; content.size() < dataStart + 2 * block; ++t) {
		std::string line = std::to_string(t) + " \t" + std::to_string(t) + "\t" + std::to_string(2 * t) + "\t";
		// the CR of the line that reaches the block's end lies on its last byte
		const std::size_t end = content.size() + line.size();
		if (end < dataStart + block && end + 200 > dataStart + block)
			line.append(dataStart + block - 1 - end, ' ');
		content += line + "\r\n";
		expected.push_back({static_cast<double>(t), static_cast<double>(2 * t)});
	}
	ASSERT_EQ(content.substr(dataStart + block - 1, 2), "\r\n");
	const KOR::Path path = writeFile("long.h6o", content);
	RESFILE::ResFile rf;
	rf.readRowPositions(path, nullptr);
	ASSERT_EQ(rf.m_timepoints.size(), expected.size());
	EXPECT_EQ(fetchAll(rf), expected);
	EXPECT_EQ(rf.m_timepoints.back(), 3600.0 * static_cast<double>(expected.size() - 1));
}


// A damaged row is found when it is fetched, with the message of data(); the row is empty then.
TEST_F(ResFileRowPositions, DamagedRowsFailWhenFetched) {
	const KOR::Path path = writeFile("bad.h6o", HEAD + "\n0 \t1\t2\t\n1 \t3\t\n2 \t5\tx\t\n");
	RESFILE::ResFile rf;
	rf.readRowPositions(path, nullptr);
	ASSERT_EQ(rf.m_timepoints.size(), 3u);
	std::ifstream in;
	Doubles row = {99};
	EXPECT_EQ(test::exceptionText([&] { rf.fetchRow(1, row, in); }),
			  "Not enough values for time index 1 in output file, only got 1 values, but needed 2.");
	EXPECT_TRUE(row.empty());
	EXPECT_EQ(test::stackTexts([&] { rf.fetchRow(2, row, in); }),
			  (std::vector<std::string>{ "'x' at character pos #4 is not a valid number.",
				  "Error reading the values of time index 2 in output file '" + path.str() + "'." }));
	EXPECT_EQ(test::exceptionText([&] { rf.fetchRow(3, row, in); }), "Time index 3 out of range (3 time points).");
	rf.fetchRow(0, row, in);
	EXPECT_EQ(row, (Doubles{1, 2}));
	// data() gives the same verdict
	EXPECT_EQ(test::exceptionText([&] { rf.data(1); }),
			  "Not enough values for time index 1 in output file, only got 1 values, but needed 2.");

	// a time that is no number fails reading, naming the line
	const KOR::Path badTime = writeFile("badtime.h6o", HEAD + "\n0 \t1\t2\t\nx1 \t3\t4\t\n");
	const std::vector<std::string> stack = test::stackWithPath([&] { rf.readRowPositions(badTime, nullptr); },
															   badTime.str());
	ASSERT_GE(stack.size(), 3u);
	EXPECT_EQ(stack[0], "Error parsing time point from line 'x1 \t3\t4\t', using substr 'x1'.");
	EXPECT_EQ(stack[1], "Error extracting data from line 'x1 \t3\t4\t'.");
	EXPECT_EQ(stack.back(), "Error reading ResFile file '<path>'");
}


// Deleting data sets keeps the places of the rows behind them, in both forms; writing the
// object (to the other form, and over its own file) copies the rows it does not hold.
TEST_F(ResFileRowPositions, DeletingAndWritingKeepTheRows) {
	const Doubles times = {0, 3600, 7200, 10800};
	const Rows rows = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
	for (bool binary : {false, true}) {
		SCOPED_TRACE(binary ? "binary" : "text");
		const KOR::Path path = fileName(binary ? "d.h6b" : "d.h6o");
		test::writeFieldFile(path, binary, times, rows);
		RESFILE::ResFile rf;
		rf.readRowPositions(path, nullptr);
		rf.deleteData(1, 1);
		EXPECT_EQ(rf.m_timepoints, (Doubles{0, 7200, 10800}));
		EXPECT_EQ(fetchAll(rf), (Rows{{1, 2}, {5, 6}, {7, 8}}));
		EXPECT_EQ(heldRows(rf), 0u);

		rf.m_isBinary = !binary;
		rf.adjustFileName();
		rf.write(nullptr);
		rf.m_isBinary = binary;
		rf.m_filename = path;
		rf.write(nullptr);
		for (const KOR::Path & p : {path, fileName(binary ? "d.h6o" : "d.h6b")}) {
			RESFILE::ResFile check;
			check.read(p, false, nullptr);
			EXPECT_EQ(check.m_timepoints, (Doubles{0, 7200, 10800}));
			EXPECT_EQ(fetchAll(check), (Rows{{1, 2}, {5, 6}, {7, 8}}));
		}
	}
}


// writeRows() writes what write() writes for the same data, computes the row length from the
// header (not from the rows held), and leaves an existing file as it was on any failure.
TEST_F(ResFileRowPositions, WritingFromARowSupplier) {
	const Doubles times = {0, 3600, 7200};
	const Rows rows = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
	for (bool binary : {false, true}) {
		SCOPED_TRACE(binary ? "binary" : "text");
		const KOR::Path expected = fileName(binary ? "expected.h6b" : "expected.h6o");
		const KOR::Path target = fileName(binary ? "rows.h6b" : "rows.h6o");
		{
			RESFILE::ResFile rf;
			test::fieldHeader(rf, expected, binary);
			rf.m_nums = {0, 1, 2};
			rf.setData(times, rows);
			rf.write(nullptr);
		}
		RESFILE::ResFile rf;
		test::fieldHeader(rf, target, binary);
		rf.m_nums = {0, 1, 2};
		test::NotificationRecorder progress;
		rf.writeRows(times.size(), [&](std::size_t i, Doubles & values) {
			values = rows[i];
			return times[i];
		}, &progress);
		EXPECT_EQ(rf.m_nValues, 0u);	// nothing held, nothing changed
		EXPECT_EQ(progress.m_fractions.back(), 1.0);
		RESFILE::ResFile a, b;
		a.read(expected, false, nullptr);
		b.read(target, false, nullptr);
		EXPECT_EQ(b.m_timepoints, times);
		EXPECT_EQ(fetchAll(b), rows);
		// the whole files agree but for the creation time (text: its line; binary: 8 bytes)
		std::string bytesA = test::readFile(expected.str());
		std::string bytesB = test::readFile(target.str());
		if (binary) {
			ASSERT_EQ(bytesA.size(), bytesB.size());
			bytesA.replace(50, 8, 8, '\0');
			bytesB.replace(50, 8, 8, '\0');
		}
		EXPECT_EQ(test::maskCreated(bytesA), test::maskCreated(bytesB));

		const std::string old = test::readFile(target.str());
		const Texts files = entries();
		// a row of the wrong length
		EXPECT_EQ(test::stackTexts([&] {
			rf.writeRows(2, [](std::size_t, Doubles & values) { values = {1, 2}; return 0.0; }, nullptr);
		}), (Texts{"Vector of values for time index 0 does not hold the right amount of values: has 2, should be 3.",
				   "Error writing data at time index 0."}));
		// a supplier that fails at the second row
		EXPECT_EQ(test::stackTexts([&] {
			rf.writeRows(3, [](std::size_t i, Doubles & values) {
				if (i == 1)
					throw KOR::Exception("no row", "[test]");
				values = {1, 2, 3};
				return 0.0;
			}, nullptr);
		}), (Texts{"no row", "Error writing data at time index 1."}));
		// other exceptions pass, too
		EXPECT_THROW(rf.writeRows(1, [](std::size_t, Doubles &) -> double { throw std::runtime_error("x"); }, nullptr),
					 std::runtime_error);
		EXPECT_EQ(test::readFile(target.str()), old);
		EXPECT_EQ(entries(), files);
	}
}


// Rows fetched through one stream in any order, in both forms: in file order (the stream reads
// on from where the last row ended), backwards, repeated, and with gaps shorter and longer than
// a row, always the rows as written.
TEST_F(ResFileRowPositions, RowsFetchedInAnyOrderThroughOneStream) {
	const unsigned int values = 40;
	const unsigned int count = 300;
	Doubles times;
	Rows rows;
	for (unsigned int i = 0; i < count; ++i) {
		times.push_back(3600.0 * i);
		Doubles row;
		for (unsigned int p = 0; p < values; ++p)
			row.push_back(i + 0.125 * p);	// exact in the six digits of the text form
		rows.push_back(row);
	}
	std::vector<unsigned int> order;
	for (unsigned int i = 0; i < count; ++i)
		order.push_back(i);
	for (unsigned int i : { 299u, 0u, 0u, 1u, 3u, 2u, 150u, 151u, 153u, 10u, 298u, 299u, 5u })
		order.push_back(i);
	for (bool binary : { false, true }) {
		SCOPED_TRACE(binary ? "binary" : "text");
		RESFILE::ResFile out;
		test::fieldHeader(out, KOR::Path(m_dir + (binary ? "/wide.h6b" : "/wide.h6o")), binary);
		out.m_nums.clear();
		for (unsigned int p = 0; p < values; ++p)
			out.m_nums.push_back(p);
		out.writeHeader();
		for (unsigned int i = 0; i < count; ++i)
			out.appendData(times[i], rows[i].data());
		out.close();

		RESFILE::ResFile rf;
		rf.readRowPositions(out.m_filename, nullptr);
		ASSERT_EQ(rf.m_timepoints, times);
		std::ifstream in;
		Doubles row;
		for (unsigned int i : order) {
			rf.fetchRow(i, row, in);
			ASSERT_EQ(row, rows[i]) << "row " << i;
		}
		EXPECT_EQ(heldRows(rf), 0u);
	}
}
