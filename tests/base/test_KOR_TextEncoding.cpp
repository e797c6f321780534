// 8-bit text of files that are not UTF-8: its characters in UTF-8, and the decoder through which
// the readers take their text lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>
#include <KOR_TextEncoding.h>

#include "TestMessageCapture.h"

using KOR::TextLineDecoder;

namespace {

/*! The bytes 80 to FF in one string. */
std::string upperHalf() {
	std::string bytes;
	for (unsigned int b = 0x80; b <= 0xFF; ++b)
		bytes += static_cast<char>(b);
	return bytes;
}

/*! The same characters from A0 on in both encodings' tables below (ISO 8859-1's), for the
	rows where they agree.
*/
const char * const LATIN1_C0_TO_FF =
	"\xC3\x80\xC3\x81\xC3\x82\xC3\x83\xC3\x84\xC3\x85\xC3\x86\xC3\x87\xC3\x88\xC3\x89\xC3\x8A\xC3\x8B\xC3\x8C\xC3\x8D\xC3\x8E\xC3\x8F"
	"\xC3\x90\xC3\x91\xC3\x92\xC3\x93\xC3\x94\xC3\x95\xC3\x96\xC3\x97\xC3\x98\xC3\x99\xC3\x9A\xC3\x9B\xC3\x9C\xC3\x9D\xC3\x9E\xC3\x9F"
	"\xC3\xA0\xC3\xA1\xC3\xA2\xC3\xA3\xC3\xA4\xC3\xA5\xC3\xA6\xC3\xA7\xC3\xA8\xC3\xA9\xC3\xAA\xC3\xAB\xC3\xAC\xC3\xAD\xC3\xAE\xC3\xAF"
	"\xC3\xB0\xC3\xB1\xC3\xB2\xC3\xB3\xC3\xB4\xC3\xB5\xC3\xB6\xC3\xB7\xC3\xB8\xC3\xB9\xC3\xBA\xC3\xBB\xC3\xBC\xC3\xBD\xC3\xBE\xC3\xBF";

} // namespace


// Every byte from 80 on in both encodings, against the tables of the Unicode mapping files
// (written out with another program's codecs; the five bytes Windows-1252 leaves undefined as the
// control characters of their value, as web browsers take them).
TEST(TextEncoding, EveryByteOfBothEncodings) {
	const std::string windows1252 = std::string(
		"\xE2\x82\xAC\xC2\x81\xE2\x80\x9A\xC6\x92\xE2\x80\x9E\xE2\x80\xA6\xE2\x80\xA0\xE2\x80\xA1\xCB\x86\xE2\x80\xB0\xC5\xA0\xE2\x80\xB9\xC5\x92\xC2\x8D\xC5\xBD\xC2\x8F"
		"\xC2\x90\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\xA2\xE2\x80\x93\xE2\x80\x94\xCB\x9C\xE2\x84\xA2\xC5\xA1\xE2\x80\xBA\xC5\x93\xC2\x9D\xC5\xBE\xC5\xB8"
		"\xC2\xA0\xC2\xA1\xC2\xA2\xC2\xA3\xC2\xA4\xC2\xA5\xC2\xA6\xC2\xA7\xC2\xA8\xC2\xA9\xC2\xAA\xC2\xAB\xC2\xAC\xC2\xAD\xC2\xAE\xC2\xAF"
		"\xC2\xB0\xC2\xB1\xC2\xB2\xC2\xB3\xC2\xB4\xC2\xB5\xC2\xB6\xC2\xB7\xC2\xB8\xC2\xB9\xC2\xBA\xC2\xBB\xC2\xBC\xC2\xBD\xC2\xBE\xC2\xBF")
		+ LATIN1_C0_TO_FF;
	const std::string iso8859_15 = std::string(
		"\xC2\x80\xC2\x81\xC2\x82\xC2\x83\xC2\x84\xC2\x85\xC2\x86\xC2\x87\xC2\x88\xC2\x89\xC2\x8A\xC2\x8B\xC2\x8C\xC2\x8D\xC2\x8E\xC2\x8F"
		"\xC2\x90\xC2\x91\xC2\x92\xC2\x93\xC2\x94\xC2\x95\xC2\x96\xC2\x97\xC2\x98\xC2\x99\xC2\x9A\xC2\x9B\xC2\x9C\xC2\x9D\xC2\x9E\xC2\x9F"
		"\xC2\xA0\xC2\xA1\xC2\xA2\xC2\xA3\xE2\x82\xAC\xC2\xA5\xC5\xA0\xC2\xA7\xC5\xA1\xC2\xA9\xC2\xAA\xC2\xAB\xC2\xAC\xC2\xAD\xC2\xAE\xC2\xAF"
		"\xC2\xB0\xC2\xB1\xC2\xB2\xC2\xB3\xC5\xBD\xC2\xB5\xC2\xB6\xC2\xB7\xC5\xBE\xC2\xB9\xC2\xBA\xC2\xBB\xC5\x92\xC5\x93\xC5\xB8\xC2\xBF")
		+ LATIN1_C0_TO_FF;
	EXPECT_EQ(KOR::eight_bit_to_utf8_copy(upperHalf(), KOR::EBE_WINDOWS_1252), windows1252);
	EXPECT_EQ(KOR::eight_bit_to_utf8_copy(upperHalf(), KOR::EBE_ISO_8859_15), iso8859_15);

	// the eight code points where Latin-9 differs from Latin-1, and two where it does not
	EXPECT_EQ(KOR::eight_bit_to_utf8_copy("\xA4\xA6\xA8\xB4\xB8\xBC\xBD\xBE\xE4\xFF", KOR::EBE_ISO_8859_15),
		"\xE2\x82\xAC"	// U+20AC euro sign
		"\xC5\xA0"		// U+0160 S caron
		"\xC5\xA1"		// U+0161 s caron
		"\xC5\xBD"		// U+017D Z caron
		"\xC5\xBE"		// U+017E z caron
		"\xC5\x92"		// U+0152 OE
		"\xC5\x93"		// U+0153 oe
		"\xC5\xB8"		// U+0178 Y diaeresis
		"\xC3\xA4"		// U+00E4 a umlaut
		"\xC3\xBF");	// U+00FF y diaeresis
	EXPECT_EQ(KOR::eight_bit_code_point(0x80, KOR::EBE_WINDOWS_1252), 0x20ACu);
	EXPECT_EQ(KOR::eight_bit_code_point(0xA4, KOR::EBE_WINDOWS_1252), 0xA4u);
	EXPECT_EQ(KOR::eight_bit_code_point(0xA4, KOR::EBE_ISO_8859_15), 0x20ACu);
	EXPECT_EQ(KOR::eight_bit_code_point('A', KOR::EBE_ISO_8859_15), unsigned('A'));
	EXPECT_STREQ(KOR::eight_bit_encoding_name(KOR::EBE_WINDOWS_1252), "Windows-1252");
	EXPECT_STREQ(KOR::eight_bit_encoding_name(KOR::EBE_ISO_8859_15), "ISO 8859-15");
}


// Decoding in place: ASCII stays as it is (also a carriage return, which the readers trim), a
// text of a few characters among many ASCII bytes grows by what they gain, wherever they stand.
TEST(TextEncoding, DecodesInPlace) {
	std::string text = "NAME = plain ASCII\r";
	KOR::eight_bit_to_utf8(text, KOR::EBE_ISO_8859_15);
	EXPECT_EQ(text, "NAME = plain ASCII\r");
	text.clear();
	KOR::eight_bit_to_utf8(text, KOR::EBE_WINDOWS_1252);
	EXPECT_EQ(text, "");

	// "Zürich" at the start, "€" in the middle and "ß" at the end of 100,000 bytes
	std::string many = "Z\xFCrich" + std::string(50000, 'x') + "\x80" + std::string(50000, 'y') + "\xDF";
	const std::size_t size = many.size();
	KOR::eight_bit_to_utf8(many, KOR::EBE_WINDOWS_1252);
	ASSERT_EQ(many.size(), size + 1 + 2 + 1);
	EXPECT_EQ(many.substr(0, 7), "Z\xC3\xBCrich");
	EXPECT_EQ(many.substr(7 + 50000, 3), "\xE2\x82\xAC");
	EXPECT_EQ(many.substr(many.size() - 4), "yy\xC3\x9F");
	EXPECT_EQ(many.find_first_not_of('x', 7), 7u + 50000);
}


// A line in UTF-8 is taken as it is, one in another encoding is decoded as 8-bit text, per line;
// a zero byte is no text: a file in UTF-16 or UTF-32 is named as such, other zeros by their line.
TEST(TextEncoding, LineDecoderTakesUtf8OrEightBitTextAndRefusesZeroBytes) {
	const std::string file = "/data/station.epw";
	std::string utf16le = "\xFF\xFE";
	std::string utf16be;
	std::string utf32le;
	std::string utf32be;
	for (char c : std::string("LOCATION,Mannheim")) {
		utf16le += std::string(1, c) + '\0';
		utf16be += std::string(1, '\0') + c;
		utf32le += std::string(1, c) + std::string(3, '\0');
		utf32be += std::string(3, '\0') + c;
	}
	const std::string utf16 = "Invalid UTF-8 byte sequence in file '" + file + "': the file holds UTF-16 text, it must "
							  "be saved as UTF-8.";
	const std::string utf32 = "Invalid UTF-8 byte sequence in file '" + file + "': the file holds UTF-32 text, it must "
							  "be saved as UTF-8.";
	const struct {
		const char *	what;
		std::string		line;
		std::string		taken;		// the line as taken, when it is taken
		bool			eightBit;	// taken as 8-bit text
		std::string		refusal;	// when it is refused
	} cases[] = {
		{ "ASCII", "LOCATION,Mannheim,-,DEU", "LOCATION,Mannheim,-,DEU", false, "" },
		{ "UTF-8", "LOCATION,Z\xC3\xBCrich \xE2\x82\xAC", "LOCATION,Z\xC3\xBCrich \xE2\x82\xAC", false, "" },
		{ "UTF-8 byte-order mark inside", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF", false, "" },
		{ "ISO 8859-1", "LOCATION,Z\xFCrich", "LOCATION,Z\xC3\xBCrich", true, "" },
		{ "Windows-1252 quotes", "\x93Mannheim\x94", "\xE2\x80\x9CMannheim\xE2\x80\x9D", true, "" },
		{ "UTF-8 cut off at the line's end", "abc\xC3", "abc\xC3\x83", true, "" },
		{ "UTF-8 and ISO 8859-1 in one line", "Z\xC3\xBCrich Z\xFCrich", "Z\xC3\x83\xC2\xBCrich Z\xC3\xBCrich", true, "" },
		// a zero byte is named as what it is, not as text in another encoding
		{ "a zero byte", std::string("b\0c", 3), "", false, "Zero byte in file '" + file
		  + "', line 3, column 2: no text holds one, the file is damaged or is no text file." },
		{ "a zero byte amid ASCII", std::string(20, 'x') + std::string(1, '\0') + std::string(20, 'y'), "", false,
		  "Zero byte in file '" + file + "', line 3, column 21: no text holds one, the file is damaged or is no text "
		  "file." },
		{ "a zero byte behind ISO 8859-1", std::string("\xFC\0", 2), "", false, "Zero byte in file '" + file
		  + "', line 3, column 2: no text holds one, the file is damaged or is no text file." },
		{ "UTF-16 LE with byte-order mark", utf16le, "", false, utf16 },
		{ "UTF-16 BE", utf16be, "", false, utf16 },
		{ "UTF-16 BE with byte-order mark", "\xFE\xFF" + utf16be, "", false, utf16 },
		{ "UTF-32 LE", utf32le, "", false, utf32 },
		{ "UTF-32 BE with byte-order mark", std::string("\0\0\xFE\xFF", 4) + utf32be, "", false, utf32 },
		{ "UTF-32 LE with byte-order mark", std::string("\xFF\xFE\0\0", 4) + utf32le, "", false, utf32 },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		TextLineDecoder decoder(file, KOR::EBE_WINDOWS_1252);
		std::string line = c.line;
		EXPECT_EQ(decoder.take(line, 3), c.refusal.empty());
		EXPECT_EQ(decoder.refusal(), c.refusal);
		EXPECT_EQ(line, c.refusal.empty() ? c.taken : c.line);
		EXPECT_EQ(decoder.firstEightBitLine(), c.eightBit ? 3u : 0u);
		if (!c.refusal.empty()) {
			line = c.line;
			try {
				decoder.takeOrThrow(line, 3, "[test]");
				ADD_FAILURE() << "not refused";
			}
			catch (KOR::Exception & ex) {
				EXPECT_EQ(ex.msgStack(), c.refusal);
			}
		}
	}
}


// The decoder notes the first line it took as 8-bit text, and its reader says so once; a new
// file starts afresh.
TEST(TextEncoding, LineDecoderWarnsOnceNamingTheFirstLine) {
	TextLineDecoder decoder("/data/Kalkmoertel_7.m6", KOR::EBE_ISO_8859_15);
	std::vector<std::string> lines = { "H6MARLZ! 006.002", "NAME = de: Kalkm\xC3\xB6rtel", "; \xA4 the price",
									   "NAME = fr: mortier", "COMMENT = M\xF6rtel" };
	for (std::size_t i = 0; i < lines.size(); ++i)
		ASSERT_TRUE(decoder.take(lines[i], i + 1));
	EXPECT_EQ(lines[1], "NAME = de: Kalkm\xC3\xB6rtel");
	EXPECT_EQ(lines[2], "; \xE2\x82\xAC the price");
	EXPECT_EQ(lines[4], "COMMENT = M\xC3\xB6rtel");
	EXPECT_EQ(decoder.firstEightBitLine(), 3u);
	const std::string warning = "Material file '/data/Kalkmoertel_7.m6', line 3 is not UTF-8 text: such lines are read as "
								"ISO 8859-15.";
	EXPECT_EQ(decoder.warning("Material file '/data/Kalkmoertel_7.m6'"), warning);
	{
		test::MessageCapture messages;
		decoder.warn("Material file '/data/Kalkmoertel_7.m6'", "[Material::read]");
		ASSERT_EQ(messages.m_entries.size(), 1u);
		EXPECT_EQ(messages.m_entries[0].text, warning);
		EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_WARNING);
		EXPECT_EQ(messages.m_entries[0].functionId, "[Material::read]");
	}

	decoder.start("/data/other.m6");
	EXPECT_EQ(decoder.firstEightBitLine(), 0u);
	EXPECT_EQ(decoder.warning("Material file '/data/other.m6'"), "");
	{
		test::MessageCapture messages;
		decoder.warn("Material file '/data/other.m6'", "[Material::read]");
		EXPECT_TRUE(messages.m_entries.empty());
	}
	std::string zero("a\0", 2);
	EXPECT_FALSE(decoder.take(zero, 1));
	EXPECT_EQ(decoder.refusal(), "Zero byte in file '/data/other.m6', line 1, column 2: no text holds one, the file is "
								 "damaged or is no text file.");
	decoder.start("/data/other.m6");
	EXPECT_EQ(decoder.refusal(), "");
}


// Said once: while a program asks for it, a warning said is not said again until the program
// forgets the warnings (a new project); another file's, or another line's, is said. Off, every
// read warns.
TEST(TextEncoding, WarningsSaidOnceUntilForgotten) {
	const auto warned = [](const std::string & file, const std::vector<std::string> & fileLines) {
		TextLineDecoder decoder(file, KOR::EBE_WINDOWS_1252);
		std::vector<std::string> lines = fileLines;
		for (std::size_t i = 0; i < lines.size(); ++i)
			decoder.take(lines[i], i + 1);
		test::MessageCapture messages;
		decoder.warn("Climate data file '" + file + "'", "[test]");
		return messages.count(KOR::MSG_WARNING);
	};
	const std::vector<std::string> latin1 = { "LOCATION,Z\xFCrich" };
	const std::vector<std::string> secondLine = { "LOCATION", "COMMENT,M\xFCnchen" };
	EXPECT_EQ(warned("/data/Zuerich.epw", latin1), 1u);
	EXPECT_EQ(warned("/data/Zuerich.epw", latin1), 1u);

	TextLineDecoder::setWarnOnce(true);
	EXPECT_EQ(warned("/data/Zuerich.epw", latin1), 1u);
	EXPECT_EQ(warned("/data/Zuerich.epw", latin1), 0u);
	EXPECT_EQ(warned("/data/Muenchen.epw", latin1), 1u);
	// the file changed: its first 8-bit line is another one
	EXPECT_EQ(warned("/data/Zuerich.epw", secondLine), 1u);
	EXPECT_EQ(warned("/data/Zuerich.epw", latin1), 0u);
	// a file in UTF-8 says nothing at all
	EXPECT_EQ(warned("/data/Utf8.epw", { "LOCATION,Z\xC3\xBCrich" }), 0u);
	TextLineDecoder::forgetWarnings();
	EXPECT_EQ(warned("/data/Zuerich.epw", latin1), 1u);
	EXPECT_EQ(warned("/data/Zuerich.epw", latin1), 0u);

	TextLineDecoder::setWarnOnce(false);
	EXPECT_EQ(warned("/data/Zuerich.epw", latin1), 1u);
	EXPECT_EQ(warned("/data/Zuerich.epw", latin1), 1u);
}


// A read nobody hears of (a read that only looks for a name, a trial, each with a handler that
// drops its messages) uses up nothing: the warning said once goes to the next read that reaches
// the user, and only there.
TEST(TextEncoding, WarningSaidOnceIsNotUsedUpByAReadNobodyHears) {
	struct Dropping {
		test::MessageCapture				m_messages;
		TextLineDecoder::UnheardScope		m_unheard;
	};
	const auto warn = [](const std::string & file) {
		TextLineDecoder decoder(file, KOR::EBE_ISO_8859_15_WINDOWS_1252);
		std::string line = "NAME = de: Kalkm\xF6rtel";
		decoder.take(line, 2);
		decoder.warn("Material file '" + file + "'", "[test]");
	};
	TextLineDecoder::setWarnOnce(true);
	{
		Dropping quiet;
		warn("/data/Kalkmoertel_7.m6");
		warn("/data/Kalkmoertel_7.m6");
		EXPECT_TRUE(quiet.m_messages.m_entries.empty());
	}
	test::MessageCapture heard;
	warn("/data/Kalkmoertel_7.m6");
	warn("/data/Kalkmoertel_7.m6");
	{
		Dropping quiet;
		warn("/data/Kalkmoertel_7.m6");
	}
	warn("/data/Kalkmoertel_7.m6");
	TextLineDecoder::setWarnOnce(false);
	ASSERT_EQ(heard.m_entries.size(), 1u);
	EXPECT_EQ(heard.m_entries[0].text, "Material file '/data/Kalkmoertel_7.m6', line 2 is not UTF-8 text: such lines are "
									   "read as ISO 8859-15.");
}


// The text of material and CCD files: ISO 8859-15 from A0 on, and at 80 to 9F, where ISO 8859-15
// has only control characters, the punctuation that editors on Windows write there. The five
// bytes Windows-1252 leaves undefined are kept as the control characters of their value (so a
// file saved again holds what it held). The warning names what was taken.
TEST(TextEncoding, MaterialTextReadsWindowsPunctuationAt80To9F) {
	const struct {
		const char *	what;
		std::string		line;
		std::string		taken;
		const char *	encoding;	// as the warning names it
	} cases[] = {
		{ "German quotes and the euro sign of Windows", "\x84Kalkm\xF6rtel\x93 12 \x80",
		  "\xE2\x80\x9EKalkm\xC3\xB6rtel\xE2\x80\x9C 12 \xE2\x82\xAC", "ISO 8859-15, bytes 80 to 9F as Windows-1252" },
		{ "the euro sign of ISO 8859-15", "\xA4 12, \xBC\xBD", "\xE2\x82\xAC 12, \xC5\x92\xC5\x93", "ISO 8859-15" },
		{ "dashes, and both euro signs", "a\x96""b\x97""c \x80\xA4", "a\xE2\x80\x93""b\xE2\x80\x94""c \xE2\x82\xAC\xE2\x82\xAC",
		  "ISO 8859-15, bytes 80 to 9F as Windows-1252" },
		{ "the five undefined bytes", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D",
		  "ISO 8859-15, bytes 80 to 9F as Windows-1252" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		TextLineDecoder decoder("/data/m.m6", KOR::EBE_ISO_8859_15_WINDOWS_1252);
		std::string line = "NAME = de: x";
		ASSERT_TRUE(decoder.take(line, 1));
		line = c.line;
		ASSERT_TRUE(decoder.take(line, 2));
		EXPECT_EQ(line, c.taken);
		EXPECT_EQ(decoder.warning("Material file '/data/m.m6'"), std::string("Material file '/data/m.m6', line 2 is not "
				  "UTF-8 text: such lines are read as ") + c.encoding + ".");
	}
	// byte for byte: Windows-1252 at 80 to 9F, ISO 8859-15 above
	const std::string all = KOR::eight_bit_to_utf8_copy(upperHalf(), KOR::EBE_ISO_8859_15_WINDOWS_1252);
	const std::string windows = KOR::eight_bit_to_utf8_copy(upperHalf().substr(0, 32), KOR::EBE_WINDOWS_1252);
	EXPECT_EQ(all, windows + KOR::eight_bit_to_utf8_copy(upperHalf().substr(32), KOR::EBE_ISO_8859_15));
	EXPECT_EQ(KOR::eight_bit_code_point(0x84, KOR::EBE_ISO_8859_15_WINDOWS_1252), 0x201Eu);
	EXPECT_EQ(KOR::eight_bit_code_point(0x93, KOR::EBE_ISO_8859_15_WINDOWS_1252), 0x201Cu);
	EXPECT_EQ(KOR::eight_bit_code_point(0x80, KOR::EBE_ISO_8859_15_WINDOWS_1252), 0x20ACu);
	EXPECT_EQ(KOR::eight_bit_code_point(0xA4, KOR::EBE_ISO_8859_15_WINDOWS_1252), 0x20ACu);
	EXPECT_EQ(KOR::eight_bit_code_point(0x8D, KOR::EBE_ISO_8859_15_WINDOWS_1252), 0x8Du);
	// a new file starts again from ISO 8859-15 in the warning
	TextLineDecoder decoder("/data/a.m6", KOR::EBE_ISO_8859_15_WINDOWS_1252);
	std::string quotes = "\x84x\x93";
	ASSERT_TRUE(decoder.take(quotes, 1));
	decoder.start("/data/b.m6");
	std::string euro = "\xA4";
	ASSERT_TRUE(decoder.take(euro, 1));
	EXPECT_EQ(decoder.warning("Material file '/data/b.m6'"), "Material file '/data/b.m6', line 1 is not UTF-8 text: "
			  "such lines are read as ISO 8859-15.");
}


// A text of many lines is decoded per line, lines counted from the given first one; a text in
// UTF-8 is left alone, and a refused one unchanged.
TEST(TextEncoding, LineDecoderTakesTheLinesOfAText) {
	TextLineDecoder decoder(std::string(), KOR::EBE_ISO_8859_15);
	std::string text = "[IDENTIFICATION]\n  NAME = de: Kalkm\xC3\xB6rtel\n  COMMENT = \xA4 5\n\n  FLAGS = x";
	ASSERT_TRUE(decoder.takeLines(text, 2));
	EXPECT_EQ(text, "[IDENTIFICATION]\n  NAME = de: Kalkm\xC3\xB6rtel\n  COMMENT = \xE2\x82\xAC 5\n\n  FLAGS = x");
	EXPECT_EQ(decoder.firstEightBitLine(), 4u);
	EXPECT_EQ(decoder.warning("Material text"), "Material text, line 4 is not UTF-8 text: such lines are read as "
											   "ISO 8859-15.");

	decoder.start(std::string());
	std::string utf8 = "a\nM\xC3\xB6rtel\n";
	ASSERT_TRUE(decoder.takeLines(utf8));
	EXPECT_EQ(utf8, "a\nM\xC3\xB6rtel\n");
	EXPECT_EQ(decoder.firstEightBitLine(), 0u);

	const std::string refused("M\xF6rtel\nb\0\n", 10);
	std::string copy = refused;
	EXPECT_FALSE(decoder.takeLines(copy));
	EXPECT_EQ(copy, refused);
	EXPECT_EQ(decoder.refusal(), "Zero byte in line 2, column 2: no text holds one.");
}


// The first byte that is not valid UTF-8 (or is zero), at every place of a text of ASCII around
// it, so that it lies inside, at the start and at the end of a block of sixteen or eight bytes that
// the check looks at at once; and a valid sequence across the border of two such blocks.
TEST(TextEncoding, FirstInvalidUtf8AtEveryPlace) {
	const struct {
		const char *	what;
		std::string		bytes;
		std::size_t		invalidAt;	// within the bytes; npos: valid
	} cases[] = {
		{ "two bytes", "\xC3\xBC", std::string::npos },
		{ "three bytes", "\xE2\x82\xAC", std::string::npos },
		{ "four bytes", "\xF0\x9F\x98\x80", std::string::npos },
		{ "U+10FFFF", "\xF4\x8F\xBF\xBF", std::string::npos },
		{ "ISO 8859-1", "Z\xFCrich", 1 },
		{ "a zero byte", std::string("a\0b", 3), 1 },
		{ "a lone continuation byte", "\x80", 0 },
		{ "overlong two bytes", "\xC0\x80", 0 },
		{ "overlong three bytes", "\xE0\x80\xAF", 0 },
		{ "a surrogate", "\xED\xA0\x80", 0 },
		{ "above U+10FFFF", "\xF4\x90\x80\x80", 0 },
		{ "a sequence broken off", "\xE2\x82" "a", 0 },
		{ "valid, then a byte of 8-bit text", "\xC3\xBC\xE4", 2 },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		for (std::size_t before = 0; before <= 40; ++before) {
			const std::string text = std::string(before, 'a') + c.bytes + std::string(40 - before, 'b');
			EXPECT_EQ(KOR::first_invalid_utf8(text), c.invalidAt == std::string::npos ? c.invalidAt : before + c.invalidAt)
				<< before << " bytes before";
			// cut off at the end of the text, a sequence is not valid
			const std::string cut = std::string(before, 'a') + c.bytes.substr(0, c.bytes.size() - 1);
			if (c.bytes.size() > 1 && c.invalidAt == std::string::npos) {
				EXPECT_EQ(KOR::first_invalid_utf8(cut), before) << before << " bytes before";
			}
		}
	}
	EXPECT_EQ(KOR::first_invalid_utf8(""), std::string::npos);
	EXPECT_EQ(KOR::first_invalid_utf8(std::string(100, 'x')), std::string::npos);
}
