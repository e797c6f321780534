/*
 * Packs format versions into the 16-byte head of data files, recovers them, and parses and
 * compares dotted version texts. write() and read() mirror each other word by word through
 * writeWord() and readWord(), which shift bytes explicitly so that the file does not depend on the
 * machine's byte order. Text heads pass their version through toASCIIEncoding() and
 * fromASCIIEncoding(). The constructor and lesserVersionNumber() share the extract functions but
 * differ on bad text: the first falls back to a default, the second throws.
 */
#include "KOR_Version.h"

#include <istream>
#include <ostream>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"

namespace KOR {

namespace {

/*! Writes a 32-bit word in little-endian byte order. */
void writeWord(std::ostream & out, unsigned int word) {
	// The lowest byte goes first: 0x0107 is written as 07 01 00 00.
	char bytes[4];
	for (int i = 0; i < 4; ++i)
		bytes[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
	out.write(bytes, 4);
}

/*! Reads a 32-bit little-endian word; false when the stream did not deliver 4 bytes. */
bool readWord(std::istream & in, unsigned int & word) {
	// Unsigned, because a plain char above 127 could be sign-extended when widened and would then
	// set the higher bytes of the word.
	unsigned char bytes[4];
	in.read(reinterpret_cast<char *>(bytes), 4);
	if (!in || in.gcount() != 4)
		return false;
	word = static_cast<unsigned int>(bytes[0])
		 | (static_cast<unsigned int>(bytes[1]) << 8)
		 | (static_cast<unsigned int>(bytes[2]) << 16)
		 | (static_cast<unsigned int>(bytes[3]) << 24);
	return true;
}

/*! Byte k (0 = lowest) of a word. */
unsigned int byteOf(unsigned int word, int k) {
	return (word >> (8 * k)) & 0xFF;
}

} // namespace


// Version 7.1 gives 7 + 256 = 263. The accessors must come from the same family: the text-form
// ones would read 263 as 1.7.
unsigned int versionNumberBinary(unsigned int major, unsigned int minor) {
	return major | (minor << 8);
}

unsigned int majorFromVersionBinary(unsigned int v) {
	return v & 0xFF;
}

unsigned int minorFromVersionBinary(unsigned int v) {
	return (v >> 8) & 0xFF;
}

// Version 7.1 gives 7 * 256 + 1 = 1793.
unsigned int versionNumberASCII(unsigned int major, unsigned int minor) {
	return (major << 8) | minor;
}

unsigned int majorFromVersionASCII(unsigned int v) {
	return (v >> 8) & 0xFF;
}

unsigned int minorFromVersionASCII(unsigned int v) {
	return v & 0xFF;
}


Version::Version(const std::string & versionText) :
	m_major(1),
	m_minor(0),
	m_patch(0)
{
	// Locals catch a half-read text: "6.x" still stores 6 in major before it fails, and that must
	// not reach the members.
	unsigned int major = 0;
	unsigned int minor = 0;
	unsigned int patch = 0;
	// The longer form is tried first, since "6.1.8" also satisfies the two-part reader, which
	// would drop the 8. "6.1.x" fails here and becomes 6.1.0 below.
	if (extractMajorMinorPatchVersionNumber(versionText, major, minor, patch)) {
		m_major = major;
		m_minor = minor;
		m_patch = patch;
	}
	else if (extractMajorMinorVersionNumber(versionText, major, minor)) {
		m_major = major;
		m_minor = minor;
		m_patch = 0;
	}
}


// The first part that differs decides, so 6.9.5 is below 6.10.0 because 9 < 10, whatever the patch
// numbers are. Equal versions give false.
bool Version::operator<(const Version & other) const {
	if (m_major != other.m_major)
		return m_major < other.m_major;
	if (m_minor != other.m_minor)
		return m_minor < other.m_minor;
	return m_patch < other.m_patch;
}


std::string Version::toString(bool withPatch) const {
	std::string s = val2string(m_major) + "." + val2string(m_minor);
	if (withPatch)
		s += "." + val2string(m_patch);
	return s;
}


void Version::write(std::ostream & out, unsigned int magicBinary1, unsigned int magicBinary2,
					unsigned int magicText1, unsigned int magicText2, bool binary,
					unsigned int major, unsigned int minor)
{
	if (binary) {
		writeWord(out, magicBinary1);
		writeWord(out, magicBinary2);
		writeWord(out, versionNumberBinary(major, minor));
		// Fills the fourth word, so that both variants take 16 bytes and read() can fetch four
		// words in either case.
		writeWord(out, 0);
	}
	else {
		writeWord(out, magicText1);
		writeWord(out, magicText2);
		unsigned int first = 0;
		unsigned int second = 0;
		toASCIIEncoding(versionNumberASCII(major, minor), first, second);
		writeWord(out, first);
		writeWord(out, second);
	}
}


void Version::read(std::istream & in, unsigned int magicBinary1, unsigned int magicBinary2,
				   unsigned int magicText1, unsigned int magicText2, bool & binary,
				   unsigned int & major, unsigned int & minor)
{
	const char * const FUNC_ID = "[Version::read]";
	const char * const INVALID_HEADER = "Invalid magic header or unknown file format.";
	const char * const WRONG_SECOND_MAGIC = "Wrong second magic number!";

	unsigned int magic = 0;
	if (!readWord(in, magic))
		throw Exception(INVALID_HEADER, FUNC_ID);

	// the binary pair is tested first
	bool isBinary;
	// The first magic word selects the variant and with it the only second word accepted. If a
	// format used the same first word for both variants, its text form would never be recognised.
	unsigned int expectedSecondMagic;
	if (magic == magicBinary1) {
		isBinary = true;
		expectedSecondMagic = magicBinary2;
	}
	else if (magic == magicText1) {
		isBinary = false;
		expectedSecondMagic = magicText2;
	}
	else
		throw Exception(INVALID_HEADER, FUNC_ID);

	unsigned int secondMagic = 0;
	// A stream that ends inside the second word gets this message too.
	if (!readWord(in, secondMagic) || secondMagic != expectedSecondMagic)
		throw Exception(WRONG_SECOND_MAGIC, FUNC_ID);

	// a head cut short inside the version words is no valid head either
	unsigned int word1 = 0;
	unsigned int word2 = 0;
	if (!readWord(in, word1) || !readWord(in, word2))
		throw Exception(INVALID_HEADER, FUNC_ID);

	// The caller's variables are touched only from here on, after the last check that can throw.
	binary = isBinary;
	if (isBinary) {
		major = majorFromVersionBinary(word1);
		minor = minorFromVersionBinary(word1);
		// word2 is reserved
	}
	else {
		unsigned int version = fromASCIIEncoding(word1, word2);
		major = majorFromVersionASCII(version);
		minor = minorFromVersionASCII(version);
	}
}


// Major 7 gives the bytes ' ', '0', '0', '7', which is the word 0x37303020. The accessors limit
// both numbers to 0-255, so the hundreds digit is at most 2 and no digit spills into its
// neighbour's byte; larger version numbers do not survive the text form.
void Version::toASCIIEncoding(unsigned int version, unsigned int & first, unsigned int & second) {
	first = 0;
	second = 0;
	const unsigned int major = majorFromVersionASCII(version);
	const unsigned int minor = minorFromVersionASCII(version);
	// separator, then hundreds, tens and units digit, in file order (little-endian bytes 0..3)
	first = 0x20u
		  | ((static_cast<unsigned int>('0') + major / 100) << 8)
		  | ((static_cast<unsigned int>('0') + (major / 10) % 10) << 16)
		  | ((static_cast<unsigned int>('0') + major % 10) << 24);
	second = 0x2Eu
		   | ((static_cast<unsigned int>('0') + minor / 100) << 8)
		   | ((static_cast<unsigned int>('0') + (minor / 10) % 10) << 16)
		   | ((static_cast<unsigned int>('0') + minor % 10) << 24);
}


// The inverse of toASCIIEncoding(); byte 0 of each word, the separator, is skipped. The digits
// "007" give 48 * 100 + 48 * 10 + 55 = 5335, less 5328 is 7.
unsigned int Version::fromASCIIEncoding(unsigned int first, unsigned int second) {
	// 5328 = 100*'0' + 10*'0' + '0'; unsigned arithmetic wraps for non-digits, the
	// accessors mask the result
	const unsigned int major = byteOf(first, 1) * 100 + byteOf(first, 2) * 10 + byteOf(first, 3) - 5328u;
	const unsigned int minor = byteOf(second, 1) * 100 + byteOf(second, 2) * 10 + byteOf(second, 3) - 5328u;
	return (major << 8) | minor;
}


void Version::printCompilerVersion() {
	std::string text = "Compiled with GCC";
	// Pads with blanks so that the number starts at a fixed column.
	text.resize(49, ' ');
	text += val2string(__GNUC__) + "." + val2string(__GNUC_MINOR__) + "." + val2string(__GNUC_PATCHLEVEL__) + "\n";
	KOR_Message(text, MSG_PROGRESS, "[Version::printCompilerVersion]", 1);
}


bool Version::extractMajorMinorVersionNumber(const std::string & text, unsigned int & major, unsigned int & minor) {
	std::vector<std::string> parts;
	explode(text, parts, ".", SplitTrim);
	if (parts.size() < 2)
		return false;
	// The parts are read from left to right and reading stops at the first failure, so major may
	// be overwritten although the result is false.
	return read_version_part(parts[0], major) && read_version_part(parts[1], minor);
}


bool Version::extractMajorMinorPatchVersionNumber(const std::string & text, unsigned int & major,
												  unsigned int & minor, unsigned int & patch)
{
	std::vector<std::string> parts;
	explode(text, parts, ".", SplitTrim);
	if (parts.size() < 3)
		return false;
	return read_version_part(parts[0], major) && read_version_part(parts[1], minor)
		   && read_version_part(parts[2], patch);
}


bool Version::lesserVersionNumber(const std::string & a, const std::string & b) {
	unsigned int majorA = 0, minorA = 0, patchA = 0;
	unsigned int majorB = 0, minorB = 0, patchB = 0;
	// Stricter than the constructor: "6.1" is refused here instead of being taken as 6.1.0.
	if (!extractMajorMinorPatchVersionNumber(a, majorA, minorA, patchA) ||
		!extractMajorMinorPatchVersionNumber(b, majorB, minorB, patchB))
	{
		throw Exception("Bad version numbers.", "[Version::lesserVersionNumber]");
	}
	// Follows the same order as operator<: "6.10.0" is not lower than "6.9.9", as 10 < 9 is false,
	// although a plain text comparison would say so.
	if (majorA != majorB)
		return majorA < majorB;
	if (minorA != minorB)
		return minorA < minorB;
	return patchA < patchB;
}

} // namespace KOR
