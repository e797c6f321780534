/*
 * Checks the 16-byte head that KOR::Version writes and reads, the packing of version numbers into
 * words, and the parsing, comparing and printing of version texts. A head is four 32-bit words:
 * two magics, then either a packed version word with a reserved word, or eight characters such as
 * " 007.000". The magic helper turns the expected letters into words, and readHead wraps the
 * reader so that a table row can compare an exception message, with "" meaning success. Binary and
 * text heads pack major and minor in opposite byte order, so each form needs its own conversion
 * functions.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <KOR_Exception.h>
#include <KOR_Version.h>

#include "TestMessageCapture.h"

namespace {

/*! A four-letter magic as the little-endian word that the file holds. */
unsigned int magic(const char * text) {
	// The text needs at least four characters. The first letter lands in the lowest byte: "H6OB"
	// gives 0x424F3648. Going through unsigned char keeps a character above 127 from being
	// sign-extended into the higher bytes.
	return static_cast<unsigned int>(static_cast<unsigned char>(text[0]))
		 | (static_cast<unsigned int>(static_cast<unsigned char>(text[1])) << 8)
		 | (static_cast<unsigned int>(static_cast<unsigned char>(text[2])) << 16)
		 | (static_cast<unsigned int>(static_cast<unsigned char>(text[3])) << 24);
}

const unsigned int H6OB = magic("H6OB");
const unsigned int H6OA = magic("H6OA");
// Serves as second magic for both variants, so the first magic alone tells a binary head from a
// text head.
const unsigned int RLZ = magic("RLZ!");

/*! Reads a head with the output-file magics; returns the exception message or "". */
std::string readHead(const std::string & bytes, bool & binary, unsigned int & major, unsigned int & minor,
					 std::string * location = nullptr)
{
	std::istringstream in(bytes);
	try {
		KOR::Version::read(in, H6OB, RLZ, H6OA, RLZ, binary, major, minor);
	}
	catch (KOR::Exception & ex) {
		// Filled in on failure and left alone on success.
		if (location != nullptr)
			*location = ex.location();
		return ex.what();
	}
	// A successful read consumes exactly the head, so the payload can be read from byte 16 on.
	// EXPECT is used because ASSERT would need a function returning void.
	EXPECT_EQ(in.tellg(), std::streampos(16));
	return std::string();
}

} // namespace


TEST(Version, VersionWords) {
	// Binary words hold the major in bits 0-7 and the minor in bits 8-15: 6.1 is 0x106 = 262. The
	// upper 16 bits are ignored when unpacking.
	EXPECT_EQ(KOR::versionNumberBinary(7, 0), 7u);
	EXPECT_EQ(KOR::versionNumberBinary(6, 1), 0x106u);
	EXPECT_EQ(KOR::majorFromVersionBinary(262), 6u);
	EXPECT_EQ(KOR::minorFromVersionBinary(262), 1u);
	// 263 is 0x107, so its bit 8 coincides with minor 1 and the word unpacks as 7.1.
	EXPECT_EQ(KOR::versionNumberBinary(263, 1), 263u | 0x100u);	// the major is not masked
	EXPECT_EQ(KOR::majorFromVersionBinary(0xFFFF1234u), 0x34u);
	EXPECT_EQ(KOR::minorFromVersionBinary(0xFFFF1234u), 0x12u);

	// The order is reversed here: major in the high byte, 6 * 256 + 1 = 1537. In this form a
	// greater word means a later version as long as both numbers stay below 256.
	EXPECT_EQ(KOR::versionNumberASCII(6, 1), 1537u);
	EXPECT_EQ(KOR::majorFromVersionASCII(1537), 6u);
	EXPECT_EQ(KOR::minorFromVersionASCII(1537), 1u);
	EXPECT_EQ(KOR::majorFromVersionASCII(0xFFFF1234u), 0x12u);
	EXPECT_EQ(KOR::minorFromVersionASCII(0xFFFF1234u), 0x34u);
}

TEST(Version, ASCIIEncoding) {
	struct Case {
		unsigned int	major;
		unsigned int	minor;
		const char *	first;
		const char *	second;
	};
	const Case cases[] = {
		{6, 1, " 006", ".001"},
		{7, 0, " 007", ".000"},
		{0, 0, " 000", ".000"},
		{255, 120, " 255", ".120"},
		{10, 20, " 010", ".020"},
	};
	for (const Case & c : cases) {
		unsigned int first = 1, second = 1;
		// Takes the word with the major in the high byte: 1537 becomes " 006" and ".001", each
		// number padded to three digits, and decoding the two words gives 1537 again.
		KOR::Version::toASCIIEncoding(KOR::versionNumberASCII(c.major, c.minor), first, second);
		EXPECT_EQ(first, magic(c.first)) << c.first;
		EXPECT_EQ(second, magic(c.second)) << c.second;
		EXPECT_EQ(KOR::Version::fromASCIIEncoding(first, second), KOR::versionNumberASCII(c.major, c.minor));
	}
	// the separators are not checked
	EXPECT_EQ(KOR::Version::fromASCIIEncoding(magic("x010"), magic("y020")), KOR::versionNumberASCII(10, 20));
}

TEST(Version, WriteExactBytes) {
	std::ostringstream bin, text;
	KOR::Version::write(bin, H6OB, RLZ, H6OA, RLZ, true, 7, 0);
	KOR::Version::write(text, H6OB, RLZ, H6OA, RLZ, false, 7, 0);
	// The explicit length 16 is needed because the literal contains zero bytes; without it the
	// string would end after \x07. The last four zeros are the reserved word.
	EXPECT_EQ(bin.str(), std::string("H6OBRLZ!\x07\0\0\0\0\0\0\0", 16));
	EXPECT_EQ(text.str(), "H6OARLZ! 007.000");

	std::ostringstream bin61;
	KOR::Version::write(bin61, magic("H6GB"), RLZ, magic("H6GA"), RLZ, true, 6, 1);
	EXPECT_EQ(bin61.str(), std::string("H6GBRLZ!\x06\x01\0\0\0\0\0\0", 16));
}

TEST(Version, WriteAndReadBothVariants) {
	struct Case {
		bool			binary;
		unsigned int	major;
		unsigned int	minor;
		unsigned int	majorRead;
		unsigned int	minorRead;
	};
	const Case cases[] = {
		{true, 7, 0, 7, 0},
		{false, 7, 0, 7, 0},
		{true, 6, 1, 6, 1},
		{false, 255, 255, 255, 255},
		{true, 0, 0, 0, 0},
		// numbers above 255 do not survive: the binary word lets the major's high bits
		// raise the minor, the text form keeps 8 bits of each number
		{true, 263, 0, 7, 1},
		{false, 263, 0, 7, 0},
		{true, 1, 256, 1, 0},
	};
	for (const Case & c : cases) {
		std::ostringstream out;
		KOR::Version::write(out, H6OB, RLZ, H6OA, RLZ, c.binary, c.major, c.minor);
		ASSERT_EQ(out.str().size(), 16u);
		// Starts as the opposite of the expected flag, and the numbers start at 999, so a value
		// that read() did not set shows up.
		bool binary = !c.binary;
		unsigned int major = 999, minor = 999;
		// The trailing "rest" gives the stream more than a head, and readHead still expects the
		// position to be 16.
		EXPECT_EQ(readHead(out.str() + "rest", binary, major, minor), "");
		EXPECT_EQ(binary, c.binary);
		EXPECT_EQ(major, c.majorRead) << c.major << "." << c.minor;
		EXPECT_EQ(minor, c.minorRead) << c.major << "." << c.minor;
	}
}

TEST(Version, ReadTextHeads) {
	bool binary = true;
	unsigned int major = 0, minor = 0;
	// The digits are decimal despite the leading zero: "010" is 10, not octal 8.
	EXPECT_EQ(readHead("H6OARLZ! 010.020", binary, major, minor), "");
	EXPECT_FALSE(binary);
	EXPECT_EQ(major, 10u);
	EXPECT_EQ(minor, 20u);
	EXPECT_EQ(readHead("H6OARLZ!x010.020", binary, major, minor), "");
	EXPECT_EQ(major, 10u);
	EXPECT_EQ(minor, 20u);
	// the reserved word of a binary head is ignored
	EXPECT_EQ(readHead(std::string("H6OBRLZ!\x03\x02\0\0abcd", 16), binary, major, minor), "");
	// The flag was false after the text heads above, so true comes from this read.
	EXPECT_TRUE(binary);
	EXPECT_EQ(major, 3u);
	EXPECT_EQ(minor, 2u);
}

TEST(Version, ReadErrors) {
	struct Case {
		std::string		bytes;
		const char *	message;
	};
	// The message depends on the word that fails: a wrong or short second magic has its own text,
	// while a bad first magic and a cut version part share the general one. The 14-byte row shows
	// that the reserved word must be complete although its content is ignored.
	const Case cases[] = {
		{std::string("H6GBRLZ!\x07\0\0\0\0\0\0\0", 16), "Invalid magic header or unknown file format."},
		{"H6GARLZ! 007.000", "Invalid magic header or unknown file format."},
		{std::string("H6OBRLZ?\x07\0\0\0\0\0\0\0", 16), "Wrong second magic number!"},
		{"H6OARLZ? 007.000", "Wrong second magic number!"},
		{"H6OBH6OA 007.000", "Wrong second magic number!"},
		// heads cut short
		{"", "Invalid magic header or unknown file format."},
		{"H6O", "Invalid magic header or unknown file format."},
		{"H6OBRL", "Wrong second magic number!"},
		{"H6OARLZ! 007", "Invalid magic header or unknown file format."},
		{std::string("H6OBRLZ!\x07\0\0\0\0\0", 14), "Invalid magic header or unknown file format."},
	};
	for (const Case & c : cases) {
		// Marker values that must survive the exception. For the text heads, true also shows that
		// the flag is not set as soon as the first magic is recognised.
		bool binary = true;
		unsigned int major = 42, minor = 43;
		std::string where;
		EXPECT_EQ(readHead(c.bytes, binary, major, minor, &where), c.message) << c.bytes;
		EXPECT_EQ(where, "[Version::read]");
		// nothing is reported for a rejected head
		EXPECT_TRUE(binary);
		EXPECT_EQ(major, 42u);
		EXPECT_EQ(minor, 43u);
	}
}

TEST(Version, ExtractVersionNumbers) {
	unsigned int major = 0, minor = 0, patch = 0;
	EXPECT_TRUE(KOR::Version::extractMajorMinorVersionNumber("6.1.8", major, minor));
	EXPECT_EQ(major, 6u);
	EXPECT_EQ(minor, 1u);
	EXPECT_TRUE(KOR::Version::extractMajorMinorVersionNumber(" 7 . 2 ", major, minor));
	EXPECT_EQ(major, 7u);
	EXPECT_EQ(minor, 2u);
	EXPECT_TRUE(KOR::Version::extractMajorMinorVersionNumber("..8..9", major, minor));	// empty parts are dropped
	EXPECT_EQ(major, 8u);
	EXPECT_EQ(minor, 9u);
	EXPECT_FALSE(KOR::Version::extractMajorMinorVersionNumber("6", major, minor));
	EXPECT_FALSE(KOR::Version::extractMajorMinorVersionNumber("", major, minor));
	// Clears the 8 and 9 left by the earlier call, so that the 6 below can be traced to the
	// failing one. Callers must not rely on the outputs being untouched when false is returned.
	major = minor = 0;
	EXPECT_FALSE(KOR::Version::extractMajorMinorVersionNumber("6.x", major, minor));
	EXPECT_EQ(major, 6u);	// converted before the failure

	// Text behind the digits of the last part is tolerated, so "8-beta" gives 8; a part without
	// leading digits, like "b" below, fails.
	EXPECT_TRUE(KOR::Version::extractMajorMinorPatchVersionNumber("6.1.8-beta", major, minor, patch));
	EXPECT_EQ(major, 6u);
	EXPECT_EQ(minor, 1u);
	EXPECT_EQ(patch, 8u);
	EXPECT_TRUE(KOR::Version::extractMajorMinorPatchVersionNumber("1.2.3.4", major, minor, patch));
	EXPECT_EQ(patch, 3u);
	EXPECT_FALSE(KOR::Version::extractMajorMinorPatchVersionNumber("6.1", major, minor, patch));
	EXPECT_FALSE(KOR::Version::extractMajorMinorPatchVersionNumber("6.1.b", major, minor, patch));
	// a negative part is no version number (not 4294967295)
	EXPECT_FALSE(KOR::Version::extractMajorMinorPatchVersionNumber("6.-1.0", major, minor, patch));
	EXPECT_THROW(KOR::Version::lesserVersionNumber("-1.0.0", "1.0.0"), KOR::Exception);
}

TEST(Version, VersionTexts) {
	struct Case {
		const char *	text;
		unsigned int	major, minor, patch;
	};
	// The constructor does not throw on these texts: it falls back from three parts to two with
	// patch 0, then to 1.0.0. In "4.x.1" the readable 4 is not kept.
	const Case cases[] = {
		{"6.1.8", 6, 1, 8},
		{"2.3", 2, 3, 0},
		{"abc", 1, 0, 0},
		{"", 1, 0, 0},
		{"5", 1, 0, 0},
		{"2.3.x", 2, 3, 0},		// three parts fail, two succeed
		{"4.x.1", 1, 0, 0},
	};
	for (const Case & c : cases) {
		KOR::Version v(c.text);
		EXPECT_EQ(v.m_major, c.major) << c.text;
		EXPECT_EQ(v.m_minor, c.minor) << c.text;
		EXPECT_EQ(v.m_patch, c.patch) << c.text;
	}
	EXPECT_EQ(KOR::Version("6.1.8").toString(true), "6.1.8");
	EXPECT_EQ(KOR::Version("6.1.8").toString(false), "6.1");
	EXPECT_EQ(KOR::Version("10.20.300").toString(true), "10.20.300");

	// Parts compare as numbers, so 8 < 10, where a text comparison would put "10" first.
	EXPECT_TRUE(KOR::Version("6.1.8") < KOR::Version("6.1.10"));
	EXPECT_TRUE(KOR::Version("6.1.10") < KOR::Version("6.2.0"));
	EXPECT_TRUE(KOR::Version("5.9.9") < KOR::Version("6.0.0"));
	EXPECT_FALSE(KOR::Version("6.2.0") < KOR::Version("6.1.9"));
	EXPECT_FALSE(KOR::Version("6.1.8") < KOR::Version("6.1.8"));
}

TEST(Version, LesserVersionNumber) {
	EXPECT_TRUE(KOR::Version::lesserVersionNumber("6.1.8", "6.1.10"));
	EXPECT_FALSE(KOR::Version::lesserVersionNumber("6.1.10", "6.1.8"));
	EXPECT_FALSE(KOR::Version::lesserVersionNumber("6.2.0", "6.1.9"));
	EXPECT_TRUE(KOR::Version::lesserVersionNumber("6.1.9", "6.2.0"));
	EXPECT_TRUE(KOR::Version::lesserVersionNumber("5.10.10", "6.0.0"));
	EXPECT_FALSE(KOR::Version::lesserVersionNumber("6.1.8", "6.1.8"));
	// Unlike the constructor, the comparison accepts no two-part text and has no default: either
	// argument being malformed throws.
	for (const char * bad : {"6.1", "", "6.1.x"}) {
		try {
			KOR::Version::lesserVersionNumber(bad, "6.1.1");
			// Records the failure without leaving the test, so the remaining texts are still
			// tried.
			ADD_FAILURE() << bad;
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Bad version numbers.");
			EXPECT_STREQ(ex.location(), "[Version::lesserVersionNumber]");
		}
		EXPECT_THROW(KOR::Version::lesserVersionNumber("6.1.1", bad), KOR::Exception);
	}
}

TEST(Version, PrintCompilerVersion) {
	test::MessageCapture capture;
	KOR::Version::printCompilerVersion();
	// ASSERT stops the test here, since the next line indexes the first entry.
	ASSERT_EQ(capture.m_entries.size(), 1u);
	const test::MessageCapture::Entry & e = capture.m_entries[0];
	// The version number follows 17 + 32 = 49 characters. The macros are those of the compiler
	// building this test, so the library has to be built with the same compiler version for the
	// texts to match.
	const std::string expected = "Compiled with GCC" + std::string(32, ' ') + std::to_string(__GNUC__) + "." +
								 std::to_string(__GNUC_MINOR__) + "." + std::to_string(__GNUC_PATCHLEVEL__) + "\n";
	EXPECT_EQ(e.text, expected);
	EXPECT_EQ(e.type, KOR::MSG_PROGRESS);
	EXPECT_EQ(e.functionId, "[Version::printCompilerVersion]");
	EXPECT_EQ(e.level, 1);
}
