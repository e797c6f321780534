/*
 * Checks how strings, vectors and text lines go to and from streams, memory buffers and files. The
 * binary stream forms put a 32-bit count in front of the data, and their readers check it against
 * the caller's maximum and the bytes left before they use it. The buffer functions move a shared
 * cursor past the records, so these must be read in the order they were written. Failures show in
 * different ways: the binary readers throw, the text vector reader returns false with a message,
 * and the whole-file functions return false or an empty string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <list>
#include <sstream>
#include <unistd.h>

#include <KOR_Exception.h>
#include <KOR_InputOutput.h>
#include <KOR_NotificationHandler.h>

#include "TestHelpers.h"

namespace {

/*! The 32-bit length word of the binary string forms. */
std::string lengthWord(unsigned int n) {
	return test::u32(n);
}

using test::messageOf;

} // namespace

TEST(InputOutput, StringRoundTripAndLimits) {
	std::ostringstream out;
	KOR::write_string_binary(out, "");
	EXPECT_EQ(out.str(), std::string(4, '\0'));
	KOR::write_string_binary(out, "hello");
	std::istringstream in(out.str());
	std::string s = "x";
	KOR::read_string_binary(in, s, 5);
	EXPECT_EQ(s, "");
	KOR::read_string_binary(in, s, 5);	// length equal to the maximum is accepted
	EXPECT_EQ(s, "hello");

	std::istringstream tooLong(lengthWord(6) + "abcdef");
	s = "unchanged";
	EXPECT_EQ(messageOf([&]{ KOR::read_string_binary(tooLong, s, 5); }), "String length exceeds given maximum!");
	EXPECT_EQ(s, "unchanged");
	// Just the length word has been consumed: the refusal comes before the text is read, so the
	// stream stands at byte 4 and s keeps its value.
	EXPECT_EQ(tooLong.tellg(), 4);
}

TEST(InputOutput, CorruptStringLengthIsRejectedBeforeAllocating) {
	// a length word claiming 100 MB in a stream of 3 bytes
	std::istringstream in(lengthWord(100000000) + "abc");
	std::string s;
	// The maximum is the largest 32-bit number, so it can't stop the 100000000 bytes claimed; the
	// check against the 3 bytes left has to.
	EXPECT_EQ(messageOf([&]{ KOR::read_string_binary(in, s, 0xFFFFFFFFu); }),
			  "String length exceeds data left in input stream!");
	std::istringstream truncated(std::string("\x01\x00", 2));
	EXPECT_EQ(messageOf([&]{ KOR::read_string_binary(truncated, s, 10); }), "Error reading from input stream!");
}

TEST(InputOutput, TerminatedString) {
	std::ostringstream out;
	KOR::write_string_binary_with_termination_character(out, "abc");
	// The stored count includes the terminator, so abc is stored as 4 and an empty string as 1. A
	// count of 0 is therefore invalid, as the cases below expect.
	EXPECT_EQ(out.str(), lengthWord(4) + std::string("abc\0", 4));
	KOR::write_string_binary_with_termination_character(out, "");
	std::istringstream in(out.str());
	std::string s;
	KOR::read_string_binary_with_termination_character(in, s, 10);
	EXPECT_EQ(s, "abc");
	KOR::read_string_binary_with_termination_character(in, s, 10);
	EXPECT_EQ(s, "");

	struct Case { std::string data; unsigned int max; const char * message; };
	const Case cases[] = {
		{ lengthWord(0), 10, "Invalid string length, must be > 0!" },
		{ lengthWord(4) + "abcd", 10, "Invalid string format, missing termination character!" },
		// the stored word counts the terminator: 10 characters are stored as 11
		{ lengthWord(11) + std::string("0123456789\0", 11), 10, "String length exceeds given maximum!" },
		{ lengthWord(4) + "ab", 10, "String length exceeds data left in input stream!" },
	};
	for (const Case & c : cases) {
		std::istringstream bad(c.data);
		EXPECT_EQ(messageOf([&]{ KOR::read_string_binary_with_termination_character(bad, s, c.max); }), c.message);
	}
}

TEST(InputOutput, VectorFromStream) {
	std::vector<double> v = {1.5, -2.25};
	std::string data = lengthWord(2) + std::string(reinterpret_cast<const char *>(v.data()), 16);
	std::istringstream in(data);
	std::vector<double> r = {9, 9, 9};
	KOR::read_vector_binary(in, r, 10);
	EXPECT_EQ(r, v);

	std::vector<unsigned int> u;
	std::istringstream empty(lengthWord(0));
	u = {1};
	KOR::read_vector_binary(empty, u, 10);
	EXPECT_TRUE(u.empty());

	std::istringstream noCount(std::string("\x01", 1));
	EXPECT_EQ(messageOf([&]{ KOR::read_vector_binary(noCount, u, 10); }), "Error reading from input stream!");
	std::istringstream tooMany(lengthWord(11));
	EXPECT_EQ(messageOf([&]{ KOR::read_vector_binary(tooMany, u, 10); }), "Vector length exceeds given maximum!");
	// a count the stream cannot hold (corrupt file) is refused before resizing
	std::istringstream corrupt(lengthWord(4000000) + "xyz");
	// 4000000 values of 4 bytes would take 16 MB, while 3 bytes are left.
	EXPECT_EQ(messageOf([&]{ KOR::read_vector_binary(corrupt, u, 0xFFFFFFFFu); }),
			  "Vector length exceeds data left in input stream!");
}

TEST(InputOutput, VectorToStream) {
	std::ostringstream out;
	KOR::write_vector_binary(out, std::vector<double>{1.5, -2.25});
	KOR::write_vector_binary(out, std::vector<unsigned int>());
	KOR::write_vector_binary(out, std::vector<unsigned int>{7});
	EXPECT_EQ(out.str(), lengthWord(2) + test::f64(1.5) + test::f64(-2.25) + lengthWord(0) + lengthWord(1) + test::u32(7));
}

TEST(InputOutput, SerialisationBuffer) {
	std::vector<char> buffer(200, 0);
	void * cursor = buffer.data();
	std::vector<double> d = {1.0, 2.0, 3.0};
	std::vector<unsigned int> u = {7, 8};
	std::vector<long> l = {-5};
	std::vector<double> empty;
	KOR::serialize_vector(cursor, empty);
	EXPECT_EQ(static_cast<char *>(cursor) - buffer.data(), 4);
	KOR::serialize_vector(cursor, d);
	EXPECT_EQ(static_cast<char *>(cursor) - buffer.data(), 4 + 28);
	KOR::serialize_vector(cursor, u);
	KOR::serialize_vector(cursor, l);
	// Per record 4 bytes of count plus the values: 4 for the empty vector, 28 for three doubles,
	// 12 for two 4-byte numbers and 12 for one long. That makes 56 and relies on a long of 8
	// bytes.
	const std::ptrdiff_t total = 4 + 28 + (4 + 8) + (4 + 8);
	EXPECT_EQ(static_cast<char *>(cursor) - buffer.data(), total);

	// read back in the same order, fixed shape
	cursor = buffer.data();
	std::vector<double> e2;
	// deserialize_vector refuses a target of another size, so the vectors get the sizes of the
	// stored records beforehand.
	std::vector<double> d2(3);
	std::vector<unsigned int> u2(2);
	std::vector<long> l2(1);
	KOR::deserialize_vector(cursor, e2);
	KOR::deserialize_vector(cursor, d2);
	KOR::deserialize_vector(cursor, u2);
	KOR::deserialize_vector(cursor, l2);
	EXPECT_EQ(d2, d);
	EXPECT_EQ(u2, u);
	EXPECT_EQ(l2, l);
	EXPECT_EQ(static_cast<char *>(cursor) - buffer.data(), total);

	// wrong shape: message with stored and expected size, cursor unmoved
	cursor = buffer.data() + 4;
	// Offset 4 skips the empty record, so the cursor stands at the count 3 of d. As it stays
	// there, a caller that catches the exception can read the same record again.
	void * before = cursor;
	std::vector<double> wrong(2);
	try {
		KOR::deserialize_vector(cursor, wrong);
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid vector size 3, expected 2.");
		EXPECT_STREQ(ex.location(), "KOR::deserializeVector(double)");
	}
	EXPECT_EQ(cursor, before);

	// recreate takes the shape from the record
	cursor = buffer.data();
	std::vector<double> r = {4, 4};
	KOR::recreate_vector(cursor, r);
	EXPECT_TRUE(r.empty());
	EXPECT_EQ(static_cast<char *>(cursor) - buffer.data(), 4);
	KOR::recreate_vector(cursor, r);
	EXPECT_EQ(r, d);
}


// *** Text forms of vectors ***

TEST(InputOutputText, WriteAndDumpVector) {
	const double v[] = {1.5, 2.5};
	std::ostringstream a;
	KOR::write_vector(a, 2, v, 10);
	EXPECT_EQ(a.str(), "       1.5       2.5\n");

	std::ostringstream b;
	KOR::write_vector(b, std::string("name"), std::vector<double>({1, 2.5}));
	// The named form with a std::vector ends each value with a tab and writes no newline, unlike
	// the form with count, pointer and width below.
	EXPECT_EQ(b.str(), "name\t1\t2.5\t");
	EXPECT_TRUE((b.flags() & std::ios_base::left) != 0);		// left as it was set

	std::ostringstream c;
	KOR::write_vector(c, "v", 2, v, 5);
	EXPECT_EQ(c.str(), "v\t  1.5  2.5\n");

	std::ostringstream d;
	const double w[] = {1, 2};
	KOR::dump_vector(d, "v", 2, w, 4);
	EXPECT_EQ(d.str(), "v:\n[    1 ]\n[    2 ]\n");
	std::ostringstream e;
	KOR::dump_vector(e, "empty", 0, nullptr, 4);
	EXPECT_EQ(e.str(), "empty:\n");

	// the stream's own number format is used
	std::ostringstream f;
	f.precision(3);
	const double pi[] = {3.14159};
	// Width 0 adds no padding, so the precision 3 alone decides the text: three significant digits
	// give 3.14.
	KOR::write_vector(f, 1, pi, 0);
	EXPECT_EQ(f.str(), "3.14\n");
}


TEST(InputOutputText, ReadVector) {
	// On failure values holds the numbers read before the bad word, so callers must look at the
	// result and not at the vector. A single number is a failure too: 5 is stored but false is
	// returned, since a vector needs at least two values here.
	struct Case { std::string text; bool ok; std::vector<double> values; std::string message; };
	const Case cases[] = {
		{ "1 2 3",		true,	{1, 2, 3},	"" },
		{ "1 2 3 ",		true,	{1, 2, 3},	"" },
		{ "\t-1.5e3\n2",	true,	{-1500, 2},	"" },
		{ "5",			false,	{5},		"Couldn't read a vector from string '5'." },
		{ "",			false,	{},			"Couldn't read a vector from string ''." },
		{ "1 2 x",		false,	{1, 2},		"Couldn't read a vector from string '1 2 x': string contains invalid data." },
		// each word is read whole: no number is taken from a part of a word
		{ "1 2.5abc 3",	false,	{1},		"Couldn't read a vector from string '1 2.5abc 3': string contains invalid data." },
		{ "1,5 2",		false,	{},			"Couldn't read a vector from string '1,5 2': string contains invalid data." },
		{ "0x10 1",		false,	{},			"Couldn't read a vector from string '0x10 1': string contains invalid data." },
		{ "1 1e400",	false,	{1},		"Couldn't read a vector from string '1 1e400': string contains invalid data." },
		{ "1 nan",		false,	{1},		"Couldn't read a vector from string '1 nan': string contains invalid data." },
		{ "+1 .5 5.",	true,	{1, 0.5, 5},	"" },
	};
	for (const Case & c : cases) {
		// The old 99 must be gone in each case, even for empty text.
		std::vector<double> values = {99};
		std::string msg;
		EXPECT_EQ(KOR::read_vector(c.text, values, &msg), c.ok) << c.text;
		EXPECT_EQ(values, c.values) << c.text;
		EXPECT_EQ(msg, c.message) << c.text;
		EXPECT_EQ(KOR::read_vector(c.text, values, nullptr), c.ok);	// no error text wanted
	}
}


// *** Block line readers ***

namespace {

// Size in bytes of the blocks the line readers fetch, 256 KiB. Some of the contents below are
// sized to put line ends on a block border.
const std::size_t BLOCK = 262144;

using FractionRecorder = test::NotificationRecorder;

/*! Runs both forms on the same content; they must agree. Returns the lines and the position
	the stream is left at.
*/
std::vector<std::string> readBoth(const std::string & content, const std::vector<std::string> & prefixes,
								  std::streamoff start, std::streamoff & endPos)
{
	std::istringstream in1(content);
	in1.seekg(start);
	// The vector form appends: the entry put in beforehand must still be first afterwards. It is
	// removed before the comparison with the list form, which starts empty.
	std::vector<std::string> v = {"kept"};
	KOR::read_string_vector_binary(in1, prefixes, v, nullptr);
	endPos = in1.tellg();

	std::istringstream in2(content);
	in2.seekg(start);
	std::list<std::string> l;
	KOR::read_string_list_binary(in2, prefixes, l, nullptr);
	EXPECT_EQ(in2.tellg(), endPos);
	EXPECT_EQ(v.front(), "kept");
	v.erase(v.begin());
	EXPECT_EQ(std::vector<std::string>(l.begin(), l.end()), v);
	return v;
}

} // namespace


TEST(InputOutputText, BlockLineReaders) {
	typedef std::vector<std::string> Lines;
	const std::string longLine(600000, 'L');		// spans three blocks
	// With 262143 characters in front, the CR is at offset 262143 and its LF is the first byte of
	// the next block. The reader can't judge the CR until it has seen the LF, or the line would
	// end in a stray CR.
	const std::string edge(BLOCK - 1, 'x');		// its CR is the last byte of the first block
	// A line that starts with one of the prefixes is still returned and ends the reading; endPos
	// is then the start of the next line, so a later reader can go on there. For x, END data, y
	// that is 2 + 9 = 11. Without a stop line endPos is the length of the content.
	struct Case { std::string content; Lines prefixes; std::streamoff start; Lines lines; std::streamoff endPos; };
	const Case cases[] = {
		{ "a\r\nb\nc\n",					{},			0,	{"a", "b", "c"},				7 },
		{ "x\nEND data\ny\n",				{"END"},	0,	{"x", "END data"},			11 },	// left at the y
		{ "x\nEND data\ny\n",				{"Q", ""},	0,	{"x"},						2 },	// empty prefix: every line
		{ "a\n\nb",							{},			0,	{"a", "", "b"},				4 },	// last line without LF
		{ "a\nb\r",							{},			0,	{"a", "b"},					4 },
		{ "a\rb\n",							{},			0,	{"a\rb"},					4 },	// a lone CR is text
		{ "skip\nrest\n",					{},			5,	{"rest"},					10 },
		{ longLine + "\nz\n",				{},			0,	{longLine, "z"},			600003 },
		{ edge + "\r\ny\n",					{},			0,	{edge, "y"},				static_cast<std::streamoff>(BLOCK + 3) },
		{ edge + "\r\nEND\nmore\n",			{"END"},	0,	{edge, "END"},				static_cast<std::streamoff>(BLOCK + 5) },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.content.substr(0, 20));
		// tellg returns -1 on failure, so -2 would show a position that was never set.
		std::streamoff endPos = -2;
		EXPECT_EQ(readBoth(c.content, c.prefixes, c.start, endPos), c.lines);
		EXPECT_EQ(endPos, c.endPos);
	}

	// empty stream, or nothing left: no lines, no report
	std::istringstream empty("");
	std::vector<std::string> lines;
	FractionRecorder none;
	KOR::read_string_vector_binary(empty, {}, lines, &none);
	EXPECT_TRUE(lines.empty());
	EXPECT_TRUE(none.m_fractions.empty());
	EXPECT_EQ(none.m_plain, 0);
}


TEST(InputOutputText, BlockLineReaderProgressAndErrors) {
	// one full block read from the start: 1 of (262144 / 262144 + 1) = 2 counted blocks
	std::string content;
	for (std::size_t i = 0; i < BLOCK / 8; ++i)
		content += "1234567\n";
	ASSERT_EQ(content.size(), BLOCK);
	std::istringstream in(content);
	std::vector<std::string> lines;
	FractionRecorder rec;
	KOR::read_string_vector_binary(in, {}, lines, &rec);
	EXPECT_EQ(lines.size(), BLOCK / 8);
	// When the size is an exact multiple of the block, the count is one too high, so the single
	// report is 1/2. A receiver can't take 1.0 as the sign that reading has ended.
	EXPECT_EQ(rec.m_fractions, std::vector<double>({0.5}));

	// three blocks from the start: reports 1/3, 2/3 and 3/3 of 600000 / 262144 + 1 = 3
	std::istringstream in3(std::string(600000, 'a'));
	std::list<std::string> l;
	FractionRecorder rec3;
	KOR::read_string_list_binary(in3, {}, l, &rec3);
	EXPECT_EQ(rec3.m_fractions, std::vector<double>({1.0 / 3, 2.0 / 3, 1.0}));

	// a stream that cannot be positioned or read
	std::istringstream bad("a\n");
	// With failbit set, positioning and reading do nothing, so both forms have to throw instead of
	// returning no lines.
	bad.setstate(std::ios_base::failbit);
	try {
		KOR::read_string_vector_binary(bad, {}, lines, nullptr);
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Couldn't read string something is wrong.");
		EXPECT_STREQ(ex.location(), "[read_string_vector_binary]");
	}
	try {
		KOR::read_string_list_binary(bad, {}, l, nullptr);
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Couldn't read string something is wrong.");
		EXPECT_STREQ(ex.location(), "[read_string_list_binary]");
	}
}


// *** Whole-file strings ***

TEST(InputOutputText, WholeFileStrings) {
	test::TempDir tmp("hygrion_inputoutput");
	const std::string dir = tmp.path();
	const std::string fname = dir + "/content.txt";

	// A missing file reads as an empty string, the same result as an empty file, so the result
	// alone doesn't tell them apart.
	EXPECT_EQ(KOR::read_file_to_string(dir + "/missing.txt"), "");

	// The length is given because the text contains a zero byte, at which a plain literal would
	// end after 15 characters.
	const std::string bytes("line 1\r\nline 2\n\0end", 19);
	EXPECT_TRUE(KOR::write_string_to_file(fname, bytes));
	EXPECT_EQ(KOR::read_file_to_string(fname), bytes);		// bytes as they are
	EXPECT_TRUE(KOR::write_string_to_file(fname, ""));
	EXPECT_EQ(KOR::read_file_to_string(fname), "");
	// Reading back an empty string would also pass if the file were gone, so opening it shows that
	// it exists.
	std::ifstream check(fname, std::ios_base::binary);
	EXPECT_TRUE(check.is_open());
	check.close();
	EXPECT_TRUE(KOR::write_string_to_file(" " + fname + " ", "again"));	// a path: trimmed
	EXPECT_EQ(KOR::read_file_to_string(fname), "again");

	// an unwritable target is reported and leaves nothing behind
	EXPECT_FALSE(KOR::write_string_to_file(dir + "/no/such/dir/file.txt", "x"));
	EXPECT_FALSE(KOR::write_string_to_file("", "x"));
	// a directory cannot be replaced by a file: the old content stays
	const std::string sub = dir + "/sub";
	ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
	EXPECT_FALSE(KOR::write_string_to_file(sub, "x"));

	std::vector<std::string> entries;
	DIR * d = opendir(dir.c_str());
	ASSERT_NE(d, nullptr);
	while (dirent * e = readdir(d))
		entries.push_back(e->d_name);
	closedir(d);
	std::sort(entries.begin(), entries.end());
	EXPECT_EQ(entries, std::vector<std::string>({".", "..", "content.txt", "sub"}));	// no temporary files
}

TEST(InputOutputText, WriteStringToFileKeepsLinksAndPermissions) {
	test::TempDir dir;
	const std::string target = dir.writeFile("target.txt", "old");
	// Mode 0600 is set explicitly so that the check at the end doesn't depend on the umask; the
	// new content must keep this mode.
	ASSERT_EQ(chmod(target.c_str(), 0600), 0);
	const std::string link = dir.file("link.txt");
	ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);

	EXPECT_TRUE(KOR::write_string_to_file(link, "new"));
	struct stat info;
	// lstat looks at the link itself, while the stat below follows it to the target.
	ASSERT_EQ(lstat(link.c_str(), &info), 0);
	EXPECT_TRUE(S_ISLNK(info.st_mode));		// the link stays, the file behind it is replaced
	EXPECT_EQ(test::readFile(target), "new");
	ASSERT_EQ(stat(target.c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 07777, 0600u);
}
