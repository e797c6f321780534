#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_NotificationHandler.h>
#include <KOR_Path.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

using KOR::FileReader;
using KOR::Path;

namespace {

typedef std::vector<std::string> Lines;

using test::stackTexts;

/*! Printable form of a byte string for failure messages. */
std::string visible(const std::string & s) {
	std::string r;
	for (char c : s) {
		if (c == '\r') r += "<CR>";
		else if (c == '\n') r += "<LF>";
		else r += c;
	}
	return r;
}

using RecordingHandler = test::NotificationRecorder;

/*! Implements only the plain form: the base's forms with arguments must reach it. */
class PlainHandler : public KOR::NotificationHandler {
public:
	void notify() override { ++m_count; }
	int m_count = 0;
};

class FileReaderTest : public test::TempDirTest {};

/*! Line-end combinations and the lines they must give, whatever the chunk size. */
struct LineCase {
	std::string	content;
	Lines		lines;
};

const LineCase LINE_CASES[] = {
	{ "a\r\nb\r\n",			{"a", "b"} },
	{ "a\r\n\r\nb\r\n",		{"a", "", "b"} },
	{ "a\n\nb\n",			{"a", "", "b"} },			// two LFs: an empty line between
	{ "a\n\n\nb\n",			{"a", "", "", "b"} },
	{ "a\rb\r",				{"a", "b"} },
	{ "a\r\rb",				{"a", "", "b"} },
	{ "a\n\rb\n\r",			{"a", "b"} },				// LF CR is one line end
	{ "a\n\r\nb",			{"a", "", "b"} },			// LF CR, then LF
	{ "a\r\n\rb",			{"a", "", "b"} },			// CR LF, then CR
	{ "a\n\r\r\nb\n",		{"a", "", "b"} },			// LF CR, then CR LF
	{ "a\r\n\r\n\r\nb",		{"a", "", "", "b"} },
	{ "x",					{"x"} },					// last line without line end
	{ "abc\r\ndef",			{"abc", "def"} },
	{ "",					{} },
	{ "\n",					{""} },
	{ "\r\n",				{""} },
	{ "\n\r\n\r",			{"", ""} },
	{ "\r\n\n",				{"", ""} },
	{ "  lead\tand trail  \r\n", {"  lead\tand trail  "} },
};

} // namespace


// *** Line engine ***

TEST(FileReaderEngine, LineEndsForEveryChunkSize) {
	for (const LineCase & c : LINE_CASES) {
		for (unsigned int chunk = 1; chunk <= c.content.size() + 2; ++chunk) {
			SCOPED_TRACE("content '" + visible(c.content) + "', chunk size " + std::to_string(chunk));
			std::istringstream in(c.content);
			Lines lines;
			KOR::FileReaderDataProcessorLinesVector proc(lines);
			std::int64_t pos = KOR::readFunct(in, &proc, chunk, Lines(), 0, nullptr, 0);
			EXPECT_EQ(lines, c.lines);
			EXPECT_EQ(pos, static_cast<std::int64_t>(c.content.size()));
		}
	}
}


TEST(FileReaderEngine, ContinuingLineByLineLosesNothing) {
	// Reading one line per call and continuing at the returned position must give the
	// same lines as one call: the positions lie exactly behind whole line ends.
	for (const LineCase & c : LINE_CASES) {
		for (unsigned int chunk = 1; chunk <= c.content.size() + 2; ++chunk) {
			SCOPED_TRACE("content '" + visible(c.content) + "', chunk size " + std::to_string(chunk));
			std::istringstream in(c.content);
			Lines lines;
			KOR::FileReaderDataProcessorLinesVector proc(lines);
			std::int64_t pos = 0;
			for (int call = 0; call < 20; ++call) {
				in.clear();
				in.seekg(pos);
				const std::size_t before = lines.size();
				pos = KOR::readFunct(in, &proc, chunk, Lines(), 1, nullptr, 0);
				ASSERT_LE(pos, static_cast<std::int64_t>(c.content.size()));
				if (lines.size() == before)
					break;
				EXPECT_EQ(lines.size(), before + 1);
			}
			EXPECT_EQ(lines, c.lines);
		}
	}
}


// A line of many chunks is handed over whole and in a buffer no larger than the rest of the
// stream could fill (it grows by doubling, then to what remains), and the lines vector takes the
// text over instead of a copy; lines after it come as before.
TEST(FileReaderEngine, LongLinesAreHandedOverWhole) {
	const std::string longLine(3000000, 'x');
	const std::string content = "first\n" + longLine + "\r\nshort\n" + longLine.substr(0, 100000) + "\nlast";
	for (unsigned int chunk : { 4096u, 65536u }) {
		SCOPED_TRACE(chunk);
		std::istringstream in(content);
		Lines lines;
		KOR::FileReaderDataProcessorLinesVector proc(lines);
		EXPECT_EQ(KOR::readFunct(in, &proc, chunk, Lines(), 0, nullptr, 0), static_cast<std::int64_t>(content.size()));
		ASSERT_EQ(lines.size(), 5u);
		EXPECT_EQ(lines[0], "first");
		EXPECT_EQ(lines[1], longLine);
		EXPECT_EQ(lines[2], "short");
		EXPECT_EQ(lines[3], longLine.substr(0, 100000));
		EXPECT_EQ(lines[4], "last");
		// the long line's buffer holds little more than the line itself
		EXPECT_LE(lines[1].capacity(), content.size());
		EXPECT_LE(lines[2].capacity(), 64u);
	}
	// a marker line is looked for before the line is taken over
	std::istringstream in("a\n  END here\nb\n");
	Lines lines;
	KOR::FileReaderDataProcessorLinesVector proc(lines);
	EXPECT_EQ(KOR::readFunct(in, &proc, 3, Lines{"END"}, 0, nullptr, 0), 12);
	EXPECT_EQ(lines, (Lines{"a", "  END here"}));
}


TEST(FileReaderEngine, StartInsideTwoByteLineEnd) {
	// A start position between the two bytes of a line end skips the rest of it;
	// a start behind a complete line end skips nothing.
	struct Case { std::string content; int start; Lines lines; };
	const Case cases[] = {
		{ "a\r\nb\n",		2,	{"b"} },			// between CR and LF
		{ "a\r\nb\n",		3,	{"b"} },
		{ "a\n\r\nb",		2,	{"", "b"} },		// between LF and CR of a pair, LF follows
		{ "a\n\r\nb",		3,	{"", "b"} },		// behind the pair LF CR: the LF is a line of its own
		{ "a\r\n\rb",		3,	{"", "b"} },		// behind the pair CR LF: the CR is a line of its own
		{ "a\r\n\r\nb",		4,	{"b"} },			// inside the second pair
		{ "a\n\nb",			2,	{"", "b"} },		// two LFs never pair
		{ "ab\ncd",			1,	{"b", "cd"} },
	};
	for (const Case & c : cases) {
		for (unsigned int chunk : {1u, 2u, 4096u}) {
			SCOPED_TRACE("content '" + visible(c.content) + "', start " + std::to_string(c.start));
			std::istringstream in(c.content);
			in.seekg(c.start);
			Lines lines;
			KOR::FileReaderDataProcessorLinesVector proc(lines);
			KOR::readFunct(in, &proc, chunk, Lines(), 0, nullptr, 0);
			EXPECT_EQ(lines, c.lines);
		}
	}
}


TEST(FileReaderEngine, MarkersStopAtTheLineEnd) {
	const std::string content = "head\n  DATA 3\nx\n";
	for (unsigned int chunk : {1u, 3u, 4096u}) {
		std::istringstream in(content);
		Lines lines;
		KOR::FileReaderDataProcessorLinesVector proc(lines);
		std::int64_t pos = KOR::readFunct(in, &proc, chunk, {"END", "DATA"}, 0, nullptr, 0);
		EXPECT_EQ(lines, Lines({"head", "  DATA 3"}));
		EXPECT_EQ(pos, 13);		// the LF behind "  DATA 3"
		EXPECT_EQ(content[static_cast<std::size_t>(pos)], '\n');
	}

	// the marker must begin at the first character that is neither blank nor tab
	std::istringstream in2(" xDATA\n\t DATAx\nrest");
	Lines lines;
	KOR::FileReaderDataProcessorLinesVector proc(lines);
	EXPECT_EQ(KOR::readFunct(in2, &proc, 4, {"DATA"}, 0, nullptr, 0), 14);
	EXPECT_EQ(lines, Lines({" xDATA", "\t DATAx"}));

	// a marker on a last line without line end: stop at the end of the stream
	std::istringstream in3("a\nDATA");
	lines.clear();
	EXPECT_EQ(KOR::readFunct(in3, &proc, 4, {"DATA"}, 0, nullptr, 0), 6);
	EXPECT_EQ(lines, Lines({"a", "DATA"}));
}


TEST(FileReaderEngine, LineLimitAndNotification) {
	// the limit counts lines beyond those the processor already holds
	std::istringstream in("1\n2\n3\n4\n");
	Lines lines = {"old"};
	KOR::FileReaderDataProcessorLinesVector proc(lines);
	RecordingHandler handler;
	EXPECT_EQ(KOR::readFunct(in, &proc, 3, Lines(), 2, &handler, 0), 4);
	EXPECT_EQ(lines, Lines({"old", "1", "2"}));
	EXPECT_EQ(handler.m_plain, 2);		// once per line; no file size: the plain form
	EXPECT_TRUE(handler.m_fractions.empty());

	// with a file size: the position of the chunk end divided by the size
	std::istringstream in2("ab\ncd\nef\n");
	lines.clear();
	RecordingHandler fractions;
	KOR::readFunct(in2, &proc, 4, Lines(), 0, &fractions, 9);
	// lines end in the chunks [0,4), [4,8) and [8,9)
	EXPECT_EQ(fractions.m_fractions, std::vector<double>({4.0 / 9, 8.0 / 9, 1.0}));

	// a handler with only the plain form sees every report through the base
	std::istringstream in3("a\nb\n");
	PlainHandler plain;
	KOR::readFunct(in3, &proc, 4096, Lines(), 0, &plain, 4);
	EXPECT_EQ(plain.m_count, 2);
}


TEST(FileReaderEngine, Errors) {
	std::istringstream in("a\n");
	EXPECT_EQ(stackTexts([&]{ KOR::readFunct(in, nullptr, 4, Lines(), 0, nullptr, 0); }),
			  std::vector<std::string>({"Data processor not valid"}));

	std::istringstream failed("a\n");
	failed.setstate(std::ios_base::failbit);
	Lines lines;
	KOR::FileReaderDataProcessorLinesVector proc(lines);
	EXPECT_EQ(stackTexts([&]{ KOR::readFunct(failed, &proc, 4, Lines(), 0, nullptr, 0); }),
			  std::vector<std::string>({"Invalid input stream state"}));

	// errors of the processor are chained, other standard exceptions converted
	struct Throwing : public KOR::AbstractFileReaderDataProcessor {
		explicit Throwing(bool own) : m_own(own) {}
		void processLine(const std::string & line) override {
			if (m_own)
				throw KOR::Exception("Bad line '" + line + "'", "[Throwing::processLine]");
			throw std::runtime_error("out of luck");
		}
		int lineCount() const override { return -1; }
		bool m_own;
	};
	Throwing own(true), other(false);
	std::istringstream in2("x\n");
	try {
		KOR::readFunct(in2, &own, 4, Lines(), 0, nullptr, 0);
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(stackTexts(ex), std::vector<std::string>({"Bad line 'x'", "Error reading file."}));
		EXPECT_STREQ(ex.location(), "[FileReader::readFunct]");
	}
	std::istringstream in3("x\n");
	EXPECT_EQ(stackTexts([&]{ KOR::readFunct(in3, &other, 4, Lines(), 0, nullptr, 0); }),
			  std::vector<std::string>({"out of luck"}));
}


// *** Byte-order marks ***

TEST(FileReaderBOM, Recognition) {
	typedef std::vector<unsigned char> Bytes;
	struct Case { Bytes bytes; FileReader::BOMType type; unsigned int size; };
	const Case cases[] = {
		{ {0xEF, 0xBB, 0xBF, 0x41},	FileReader::BOM_UTF8,			3 },
		{ {0xFE, 0xFF, 0x00, 0x41},	FileReader::BOM_UTF16_BE,		2 },
		{ {0xFF, 0xFE, 0x41, 0x00},	FileReader::BOM_UTF16_LE,		2 },
		{ {0x00, 0x00, 0xFE, 0xFF},	FileReader::BOM_UTF32_BE,		4 },
		{ {0xFF, 0xFE, 0x00, 0x00},	FileReader::BOM_UTF32_LE,		4 },
		{ {0x2B, 0x2F, 0x76, 0x38},	FileReader::BOM_UTF7,			4 },
		{ {0x2B, 0x2F, 0x76, 0x2F},	FileReader::BOM_UTF7,			4 },
		{ {0x2B, 0x2F, 0x76, 0x41},	FileReader::BOM_NONE,			0 },
		{ {0xF7, 0x64, 0x4C, 0x00},	FileReader::BOM_UTF1,			3 },
		{ {0xDD, 0x73, 0x66, 0x73},	FileReader::BOM_UTF_EBCDIC,		4 },
		{ {0x0E, 0xFE, 0xFF, 0x41},	FileReader::BOM_SCSU,			3 },
		{ {0xFB, 0xEE, 0x28, 0x41},	FileReader::BOM_BOCU1,			3 },
		{ {0xFB, 0xEE, 0x28, 0xFF},	FileReader::BOM_BOCU1_FF,		4 },
		{ {0x84, 0x31, 0x95, 0x33},	FileReader::BOM_GB18030,		4 },
		{ {'a', 'b', 'c', 'd'},		FileReader::BOM_NONE,			0 },
		{ {0xEF, 0xBB, 0xBF},		FileReader::BOM_NONE,			0 },	// fewer than four bytes
	};
	for (const Case & c : cases) {
		EXPECT_EQ(FileReader::getBOM(c.bytes), c.type);
		EXPECT_EQ(FileReader::sizeForBOM(c.type), c.size);
	}
	EXPECT_EQ(FileReader::sizeForBOM(static_cast<FileReader::BOMType>(13)), 0u);
}


TEST_F(FileReaderTest, ReadAllSkipsMarkAndHeaderBytes) {
	struct Case { std::string content; unsigned int skip; Lines lines; };
	const Case cases[] = {
		{ "\xEF\xBB\xBF" "a\nb\n",		0,	{"a", "b"} },
		{ "\xEF\xBB\xBF" "1234\nb\n",	8,	{"b"} },			// the larger count wins
		{ "\xEF\xBB\xBF" "a\nb\n",		2,	{"a", "b"} },
		{ std::string("\xFF\xFE" "A\0\n\0", 6), 0, {std::string("A\0", 2), std::string("\0", 1)} },
		{ std::string("\xFF\xFE\0\0x\n", 6), 0, {"x"} },
		{ "HEAD\r\nx\r\ny",				4,	{"", "x", "y"} },	// starting at a line end: an empty line
		{ "HEAD\r\nx\r\ny",				5,	{"x", "y"} },		// inside CR LF: the LF completes it
		{ "HEAD\r\nx\r\ny",				6,	{"x", "y"} },
		{ "",							0,	{} },
	};
	int k = 0;
	for (const Case & c : cases) {
		SCOPED_TRACE(k);
		Path p = writeFile("f" + std::to_string(k++) + ".txt", c.content);
		Lines lines;
		std::int64_t pos = FileReader::readAll(p, lines, Lines(), c.skip, nullptr);
		EXPECT_EQ(lines, c.lines);
		EXPECT_EQ(pos, static_cast<std::int64_t>(c.content.size()));
	}
}


TEST_F(FileReaderTest, ReadAllAppendsReportsProgressAndFailsOnMissingFile) {
	Path p = writeFile("data.txt", "one\r\ntwo\r\nTABLE x\r\nthree\r\n");
	Lines lines = {"kept"};
	RecordingHandler handler;
	std::int64_t pos = FileReader::readAll(p, lines, {"TABLE"}, 0, &handler);
	EXPECT_EQ(lines, Lines({"kept", "one", "two", "TABLE x"}));
	EXPECT_EQ(pos, 17);		// the CR behind "TABLE x"
	// reported once per line before the marker line, which ends the reading first;
	// the first 4096-byte chunk holds the whole file
	EXPECT_EQ(handler.m_fractions, std::vector<double>({1.0, 1.0}));

	// continuing behind the marker line: its line end gives an empty first line
	lines.clear();
	EXPECT_EQ(FileReader::readAll(p, lines, Lines(), static_cast<unsigned int>(pos), nullptr), 26);
	EXPECT_EQ(lines, Lines({"", "three"}));

	const Path missing(m_dir + "/missing.txt");
	EXPECT_EQ(stackTexts([&]{ FileReader::readAll(missing, lines, Lines(), 0, nullptr); }),
			  std::vector<std::string>({"Cannot open input file '" + missing.str() + "' for reading"}));
}


// *** FileReader object ***

TEST_F(FileReaderTest, FirstBytes) {
	Path p = writeFile("bytes.txt", "abcdef");
	FileReader reader(p, 4096);
	EXPECT_EQ(reader.firstBytes(3), std::vector<unsigned char>({'a', 'b', 'c'}));
	EXPECT_EQ(reader.firstBytes(6), std::vector<unsigned char>({'a', 'b', 'c', 'd', 'e', 'f'}));	// rewound
	EXPECT_EQ(stackTexts([&]{ reader.firstBytes(7); }),
			  std::vector<std::string>({"Error reading requested number of bytes from file."}));
	EXPECT_EQ(reader.firstBytes(1), std::vector<unsigned char>({'a'}));	// usable after the failure

	FileReader none(Path(m_dir + "/none.txt"), 4096);
	EXPECT_FALSE(none.valid());
	EXPECT_EQ(stackTexts([&]{ none.firstBytes(1); }),
			  std::vector<std::string>({"Invalid file path or error opening file for reading."}));
	FileReader dir(Path(m_dir), 4096);
	EXPECT_FALSE(dir.valid());
}


TEST_F(FileReaderTest, ReadFirstAndReadNextInPortions) {
	Path p = writeFile("five.txt", "\xEF\xBB\xBF" "l1\r\nl2\r\nl3\r\nl4\r\nl5");
	for (unsigned int chunk : {1u, 2u, 3u, 4u, 5u, 7u, 64u}) {
		SCOPED_TRACE(chunk);
		FileReader reader(p, chunk);
		const int first = reader.readFirst(2, 0, nullptr);
		EXPECT_EQ(reader.m_lines, Lines({"l1", "l2"}));
		if (chunk < 10)
			EXPECT_EQ(first, 0);
		else
			EXPECT_EQ(first, 2);	// the whole file fitted into the chunk; the rest follows anyway
		EXPECT_EQ(reader.readNext(2, nullptr), chunk < 10 ? 0 : 2);
		EXPECT_EQ(reader.m_lines, Lines({"l1", "l2", "l3", "l4"}));
		reader.clearBuffer();
		EXPECT_EQ(reader.readNext(0, nullptr), 2);
		EXPECT_EQ(reader.m_lines, Lines({"l5"}));
		EXPECT_EQ(reader.readNext(0, nullptr), 2);		// at the end: nothing more
		EXPECT_EQ(reader.m_lines, Lines({"l5"}));

		// readFirst starts over and replaces the lines
		RecordingHandler handler;
		EXPECT_EQ(reader.readFirst(0, 0, &handler), 2);
		EXPECT_EQ(reader.m_lines, Lines({"l1", "l2", "l3", "l4", "l5"}));
		EXPECT_EQ(handler.m_plain, 5);
	}
}


TEST_F(FileReaderTest, ReadFirstErrors) {
	test::MessageCapture capture;
	Path shortFile = writeFile("short.txt", "a\nb");
	FileReader reader(shortFile, 4096);
	EXPECT_EQ(stackTexts([&]{ reader.readFirst(0, 0, nullptr); }),
			  std::vector<std::string>({"Error reading requested number of bytes from file.",
										"Error reading file header from file: " + shortFile.str() + "."}));

	const Path missing(m_dir + "/missing.txt");
	FileReader none(missing, 4096);
	EXPECT_EQ(stackTexts([&]{ none.readFirst(0, 0, nullptr); }),
			  std::vector<std::string>({"Cannot open input file: " + missing.str()}));
	EXPECT_EQ(stackTexts([&]{ none.readNext(0, nullptr); }),
			  std::vector<std::string>({"Cannot open input file: " + missing.str()}));

	// header bytes beyond the end: a warning, no lines, and nothing to continue
	Path p = writeFile("small.txt", "abcdef\n");
	FileReader small(p, 4096);
	small.m_lines = {"untouched"};
	EXPECT_EQ(small.readFirst(0, 20, nullptr), 2);
	EXPECT_EQ(small.m_lines, Lines({"untouched"}));
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "No further content after reading 20 first bytes of file: " + p.str());
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.m_entries[0].functionId, "[FileReader::readFirst]");
	EXPECT_EQ(capture.m_entries[0].level, -1);
	EXPECT_EQ(stackTexts([&]{ small.readNext(0, nullptr); }),
			  std::vector<std::string>({"Invalid input stream state", "Error reading file: " + p.str()}));

	// clear() closes: readNext needs a new readFirst
	EXPECT_EQ(small.readFirst(0, 4, nullptr), 2);
	EXPECT_EQ(small.m_lines, Lines({"ef"}));
	small.clear();
	EXPECT_TRUE(small.m_lines.empty());
	EXPECT_EQ(stackTexts([&]{ small.readNext(0, nullptr); }),
			  std::vector<std::string>({"Cannot open input file: " + p.str()}));
	small.setFilename(shortFile);
	EXPECT_EQ(small.filename(), shortFile);
}


TEST_F(FileReaderTest, PositionsBeyondFourGiB) {
	// A sparse file of 4 GiB + 14 bytes: the text lies behind the 32-bit range.
	const std::string fname = m_dir + "/huge.txt";
	const off_t hole = 4294967295LL;	// the largest header skip
	const std::string text = "\nxy\nDATA\nz\r\n";
	{
		int fd = ::open(fname.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		ASSERT_GE(fd, 0);
		ASSERT_EQ(::pwrite(fd, text.data(), text.size(), hole), static_cast<ssize_t>(text.size()));
		struct stat st;
		ASSERT_EQ(::fstat(fd, &st), 0);
		::close(fd);
		if (st.st_blocks * 512LL > 100 * 1024 * 1024)
			GTEST_SKIP() << "file system without sparse files";
	}
	const std::int64_t base = 4294967295LL;
	Lines lines;
	std::int64_t pos = FileReader::readAll(Path(fname), lines, {"DATA"}, 0xFFFFFFFFu, nullptr);
	EXPECT_EQ(lines, Lines({"", "xy", "DATA"}));
	EXPECT_EQ(pos, base + 8);

	FileReader reader(Path(fname), 4);
	EXPECT_EQ(reader.readFirst(2, 0xFFFFFFFFu, nullptr), 0);
	EXPECT_EQ(reader.m_lines, Lines({"", "xy"}));
	EXPECT_EQ(reader.readNext(0, nullptr), 2);
	EXPECT_EQ(reader.m_lines, Lines({"", "xy", "DATA", "z"}));
}
