/*
 * Turns the 8-bit lines of a text file into UTF-8 and words the messages about lines it cannot
 * take. A line that take() finds invalid goes to takeEightBit(), which either refuses it for a
 * zero byte or converts it in place. What is noted there, the first such line and whether 80 to 9F
 * occurred, later decides the text of warning(), which warn() writes out. The set of warnings
 * already said is shared by the process under a mutex, while the count of unheard scopes belongs
 * to each thread.
 */
#include "KOR_TextEncoding.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_MessageHandler.h"

namespace KOR {

namespace {

/*! The characters of Windows-1252 at 80 to 9F; the five undefined bytes keep their value. */
const unsigned short WINDOWS_1252_80_TO_9F[32] = {
	0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
	0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
	0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
	0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178
};

/*! The number of UTF-8 bytes of a code point below U+10000. */
inline std::size_t utf8Length(unsigned int cp) {
	// The largest code point the encodings here yield is U+2122, so three bytes are enough.
	return cp < 0x80 ? 1 : (cp < 0x800 ? 2 : 3);
}

} // namespace


const char * eight_bit_encoding_name(EightBitEncoding encoding) {
	switch (encoding) {
		case EBE_WINDOWS_1252: return "Windows-1252";
		case EBE_ISO_8859_15: return "ISO 8859-15";
		case EBE_ISO_8859_15_WINDOWS_1252: return "ISO 8859-15, bytes 80 to 9F as Windows-1252";
	}
	return "";
}


unsigned int eight_bit_code_point(unsigned char byte, EightBitEncoding encoding) {
	const bool windows80To9F = encoding == EBE_WINDOWS_1252 || encoding == EBE_ISO_8859_15_WINDOWS_1252;
	if (windows80To9F && byte >= 0x80 && byte <= 0x9F)
		return WINDOWS_1252_80_TO_9F[byte - 0x80];
	// Has to come before the switch: in Windows-1252 the byte A4 is U+00A4, and the switch would
	// make it the euro sign.
	if (encoding == EBE_WINDOWS_1252)
		return byte;
	switch (byte) {
		case 0xA4: return 0x20AC;	// euro sign
		case 0xA6: return 0x0160;	// S caron
		case 0xA8: return 0x0161;	// s caron
		case 0xB4: return 0x017D;	// Z caron
		case 0xB8: return 0x017E;	// z caron
		case 0xBC: return 0x0152;	// OE
		case 0xBD: return 0x0153;	// oe
		case 0xBE: return 0x0178;	// Y diaeresis
		default: return byte;
	}
}


void eight_bit_to_utf8(std::string & text, EightBitEncoding encoding) {
	const std::size_t n = text.size();
	std::size_t grown = n;
	// The first pass only counts. The Windows-1252 bytes 61 E9 80 grow from 3 to 3 + 1 + 2 = 6.
	for (const char c : text) {
		const unsigned char byte = static_cast<unsigned char>(c);
		if (byte >= 0x80)
			grown += utf8Length(eight_bit_code_point(byte, encoding)) - 1;
	}
	// Each byte from 80 on adds at least one, so an equal size means pure ASCII or an empty text,
	// with nothing to convert.
	if (grown == n)
		return;
	text.resize(grown);
	// from the end backwards, so that every byte is read before its place is written
	char * const p = &text[0];
	// The distance from r to w is the growth of the bytes still to be converted, so w never falls
	// below r.
	std::size_t w = grown;
	for (std::size_t r = n; r-- > 0;) {
		const unsigned char byte = static_cast<unsigned char>(p[r]);
		if (byte < 0x80) {
			p[--w] = static_cast<char>(byte);
			continue;
		}
		const unsigned int cp = eight_bit_code_point(byte, encoding);
		// Two bytes: E9 gives A9 (80 | 29), then C3 in front of it. Three bytes below: U+20AC
		// gives AC, 82 and E2, written in that order from the back.
		if (cp < 0x800) {
			p[--w] = static_cast<char>(0x80 | (cp & 0x3F));
			p[--w] = static_cast<char>(0xC0 | (cp >> 6));
		}
		else {
			p[--w] = static_cast<char>(0x80 | (cp & 0x3F));
			p[--w] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
			p[--w] = static_cast<char>(0xE0 | (cp >> 12));
		}
	}
}


std::string eight_bit_to_utf8_copy(std::string_view text, EightBitEncoding encoding) {
	std::string utf8(text);
	eight_bit_to_utf8(utf8, encoding);
	return utf8;
}


// every character of UTF-16 text that a file of ours would hold has a zero byte beside it, of
// UTF-32 text three: a byte-order mark, or zeros at every other place of the first bytes (at
// three of each four)
const char * zero_byte_encoding(std::string_view text) {
	const auto zero = [&](std::size_t i) { return i < text.size() && text[i] == '\0'; };
	// UTF-32 is tested first, as its little-endian mark FF FE 00 00 begins with the UTF-16 mark FF
	// FE. The length 4 is given because the literals hold zeros.
	const bool utf32 = text.size() >= 4 && (text.compare(0, 4, std::string_view("\xFF\xFE\0\0", 4)) == 0
											|| text.compare(0, 4, std::string_view("\0\0\xFE\xFF", 4)) == 0
											|| (!zero(0) && zero(1) && zero(2) && zero(3))
											|| (zero(0) && zero(1) && zero(2) && !zero(3)));
	if (utf32)
		return "UTF-32";
	const bool utf16 = text.size() >= 2 && (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0
											|| (zero(0) && zero(2)) || (zero(1) && zero(3)));
	return utf16 ? "UTF-16" : nullptr;
}


std::string zero_byte_message(std::string_view text, const std::string & fileName, unsigned long long line) {
	const unsigned long long column = text.find('\0') + 1;
	if (fileName.empty()) {
		if (line == 0)
			return "Zero byte in the text: no text holds one.";
		return FormatString("Zero byte in line %1, column %2: no text holds one.").arg(line).arg(column).str();
	}
	// Works for later lines too: little-endian text cut after the line feed byte goes on with that
	// character's zero, and 00 41 00 42 still counts as UTF-16.
	if (const char * encoding = zero_byte_encoding(text))
		return FormatString("Invalid UTF-8 byte sequence in file '%1': the file holds %2 text, it must be saved as "
							"UTF-8.").arg(fileName).arg(encoding).str();
	if (line == 0)
		return FormatString("Zero byte in file '%1': no text holds one, the file is damaged or is no text file.")
			   .arg(fileName).str();
	return FormatString("Zero byte in file '%1', line %2, column %3: no text holds one, the file is damaged or is no "
						"text file.").arg(fileName).arg(line).arg(column).str();
}


bool has_lone_carriage_return(std::string_view line) {
	const std::size_t cr = line.find('\r');
	// Carriage returns at the very end belong to the line end: "ab\r" gives false, "ab\rcd" gives
	// true.
	return cr != std::string_view::npos && line.find_first_not_of('\r', cr) != std::string_view::npos;
}


std::string lone_carriage_return_message(const std::string & fileName, unsigned long long line) {
	return FormatString("The lines of file '%1' end in a lone carriage return (CR, seen in line %2): the file must be "
						"saved with the line ends LF or CR LF.").arg(fileName).arg(line).str();
}


TextLineDecoder::TextLineDecoder(const std::string & fileName, EightBitEncoding encoding) :
	m_fileName(fileName),
	m_encoding(encoding)
{
}


void TextLineDecoder::start(const std::string & fileName) {
	m_fileName = fileName;
	m_firstEightBitLine = 0;
	m_took80To9F = false;
	m_refusal.clear();
}


bool TextLineDecoder::takeEightBit(std::string & line, unsigned long long lineNumber) {
	const std::size_t invalid = first_invalid_utf8(line);
	// A zero byte counts as invalid UTF-8, so none lies before 'invalid' and the search can start
	// there. The line must hold an invalid byte, which take() has checked.
	if (std::memchr(line.data() + invalid, '\0', line.size() - invalid) != nullptr) {
		m_refusal = zero_byte_message(line, m_fileName, lineNumber);
		return false;
	}
	// Has to look before the conversion, since UTF-8 itself uses bytes from 80 to 9F: C9 becomes
	// C3 89.
	if (m_encoding == EBE_ISO_8859_15_WINDOWS_1252 && !m_took80To9F)
		m_took80To9F = std::any_of(line.begin(), line.end(), [](char c) {
			return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0x9F;
		});
	eight_bit_to_utf8(line, m_encoding);
	if (m_firstEightBitLine == 0)
		m_firstEightBitLine = lineNumber;
	return true;
}


void TextLineDecoder::throwRefusal(const char * functionId) const {
	throw Exception(m_refusal, functionId);
}


bool TextLineDecoder::takeLines(std::string & text, unsigned long long firstLine) {
	if (first_invalid_utf8(text) == std::string_view::npos)
		return true;
	// The result is collected apart from 'text', so that a line refused midway leaves 'text' as it
	// was.
	std::string taken;
	taken.reserve(text.size() + text.size() / 8);
	std::string line;
	unsigned long long lineNumber = firstLine;
	for (std::size_t start = 0; start < text.size(); ++lineNumber) {
		// "a\nb" gives lines "a" and "b"; "a\n" gives only "a", because 'start' then equals the
		// size.
		std::size_t end = text.find('\n', start);
		const bool lineFeed = end != std::string::npos;
		if (!lineFeed)
			end = text.size();
		line.assign(text, start, end - start);
		if (!take(line, lineNumber))
			return false;
		taken += line;
		if (lineFeed)
			taken += '\n';
		start = end + 1;
	}
	text.swap(taken);
	return true;
}


std::string TextLineDecoder::warning(const std::string & source) const {
	if (m_firstEightBitLine == 0)
		return std::string();
	const EightBitEncoding taken = m_encoding == EBE_ISO_8859_15_WINDOWS_1252 && !m_took80To9F ? EBE_ISO_8859_15
																							 : m_encoding;
	return FormatString("%1, line %2 is not UTF-8 text: such lines are read as %3.").arg(source)
		   .arg(m_firstEightBitLine).arg(eight_bit_encoding_name(taken)).str();
}


namespace {

/*! The warnings said while warn() says each once. */
struct SaidWarnings {
	// Guards m_once and m_said.
	std::mutex				m_mutex;
	bool					m_once = false;
	std::set<std::string>	m_said;
};

SaidWarnings & saidWarnings() {
	static SaidWarnings said;
	return said;
}

/*! The number of UnheardScope objects of the thread. */
thread_local unsigned int t_unheard = 0;

} // namespace


void TextLineDecoder::warn(const std::string & source, const char * functionId) const {
	const std::string text = warning(source);
	if (text.empty())
		return;
	// a read nobody hears of leaves the warning to be said by one that the user hears of
	if (t_unheard > 0)
		return;
	{
		// The lock ends with this block, before KOR_Message() is called, so no message is written
		// while the mutex is held.
		SaidWarnings & said = saidWarnings();
		const std::lock_guard<std::mutex> lock(said.m_mutex);
		// The whole text is the key: a file whose first 8-bit line has moved warns again. While
		// m_once is off nothing is stored.
		if (said.m_once && !said.m_said.insert(text).second)
			return;
	}
	KOR_Message(text, MSG_WARNING, functionId, 1);
}


void TextLineDecoder::setWarnOnce(bool once) {
	SaidWarnings & said = saidWarnings();
	const std::lock_guard<std::mutex> lock(said.m_mutex);
	said.m_once = once;
	said.m_said.clear();
}


void TextLineDecoder::forgetWarnings() {
	SaidWarnings & said = saidWarnings();
	const std::lock_guard<std::mutex> lock(said.m_mutex);
	said.m_said.clear();
}


TextLineDecoder::UnheardScope::UnheardScope() {
	// A count and not a flag, so that the end of an inner scope leaves the outer one in force.
	++t_unheard;
}


TextLineDecoder::UnheardScope::~UnheardScope() {
	--t_unheard;
}

} // namespace KOR
