#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_InputOutput.h>

namespace {

std::string lengthWord(unsigned int n) {
	return std::string(reinterpret_cast<const char *>(&n), 4);
}

std::string messageOf(const std::function<void()> & f) {
	try { f(); }
	catch (KOR::Exception & ex) { return ex.what(); }
	return "<no exception>";
}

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
	EXPECT_EQ(tooLong.tellg(), 4);
}

TEST(InputOutput, CorruptStringLengthIsRejectedBeforeAllocating) {
	// a length word claiming 100 MB in a stream of 3 bytes
	std::istringstream in(lengthWord(100000000) + "abc");
	std::string s;
	EXPECT_EQ(messageOf([&]{ KOR::read_string_binary(in, s, 0xFFFFFFFFu); }),
			  "String length exceeds data left in input stream!");
	std::istringstream truncated(std::string("\x01\x00", 2));
	EXPECT_EQ(messageOf([&]{ KOR::read_string_binary(truncated, s, 10); }), "Error reading from input stream!");
}

TEST(InputOutput, TerminatedString) {
	std::ostringstream out;
	KOR::write_string_binary_with_termination_character(out, "abc");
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
	EXPECT_EQ(messageOf([&]{ KOR::read_vector_binary(corrupt, u, 0xFFFFFFFFu); }),
			  "Vector length exceeds data left in input stream!");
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
	const std::ptrdiff_t total = 4 + 28 + (4 + 8) + (4 + 8);
	EXPECT_EQ(static_cast<char *>(cursor) - buffer.data(), total);

	// read back in the same order, fixed shape
	cursor = buffer.data();
	std::vector<double> e2;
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
