#include "KOR_Color.h"

#include <cctype>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "KOR_ClassicLocale.h"
#include "KOR_Exception.h"
#include "KOR_StringUtils.h"

namespace KOR {

namespace {

int digitValue(char c) {
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return 99;
}

/*! Reads an unsigned 32-bit number in base 10 or 16 from s, starting at pos, in the manner of
	the C library: leading white space, an optional sign (a minus negates modulo 2^32), for base
	16 an optional "0x"/"0X" prefix. Only white space may follow the digits. Returns false when
	there is no digit, other text follows them or the value exceeds 32 bits.
*/
bool parseUnsigned32(const std::string & s, std::size_t pos, unsigned int base, unsigned int & value) {
	const std::size_t n = s.size();
	while (pos < n && std::isspace(static_cast<unsigned char>(s[pos])))
		++pos;
	bool negative = false;
	if (pos < n && (s[pos] == '+' || s[pos] == '-')) {
		negative = (s[pos] == '-');
		++pos;
	}
	// the prefix only counts when a digit follows; "0x" alone is the number 0
	if (base == 16 && pos + 2 < n && s[pos] == '0' && (s[pos+1] == 'x' || s[pos+1] == 'X')
		&& digitValue(s[pos+2]) < 16)
	{
		pos += 2;
	}
	unsigned long long v = 0;
	std::size_t digits = 0;
	for (; pos < n; ++pos) {
		int d = digitValue(s[pos]);
		if (d >= static_cast<int>(base))
			break;
		v = v * base + static_cast<unsigned int>(d);
		if (v > 0xFFFFFFFFull)
			return false;
		++digits;
	}
	if (digits == 0)
		return false;
	// the whole text is the number: "#ff0000zz" is no colour
	while (pos < n && std::isspace(static_cast<unsigned char>(s[pos])))
		++pos;
	if (pos < n)
		return false;
	value = static_cast<unsigned int>(v);
	if (negative)
		value = 0u - value;
	return true;
}

} // namespace


Color Color::fromTColor(int tc) {
	unsigned int v = static_cast<unsigned int>(tc);
	return Color(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
				 static_cast<int>((v >> 16) & 0xFF), 255);
}


Color Color::fromQRgb(unsigned int rgba) {
	return Color(static_cast<int>((rgba >> 16) & 0xFF), static_cast<int>((rgba >> 8) & 0xFF),
				 static_cast<int>(rgba & 0xFF), static_cast<int>((rgba >> 24) & 0xFF));
}


unsigned int Color::toQRgb() const {
	return static_cast<unsigned int>(m_alpha) * 0x1000000u + static_cast<unsigned int>(m_red) * 0x10000u
		 + static_cast<unsigned int>(m_green) * 0x100u + static_cast<unsigned int>(m_blue);
}


int Color::toTColor() const {
	return static_cast<int>(static_cast<unsigned int>(m_blue) * 0x10000u
						  + static_cast<unsigned int>(m_green) * 0x100u + static_cast<unsigned int>(m_red));
}


Color Color::fromHtml(const std::string & s) {
	const char * const FUNC_ID = "[Color::fromHtml]";
	unsigned int value = 0;
	if (!s.empty() && s[0] == '#') {
		if (!parseUnsigned32(s, 1, 16, value))
			throw Exception("Cannot convert string into a color.", FUNC_ID);
		// "#rrggbb" (and shorter) carries no alpha: make it opaque
		if (trim_copy(s, " \t\r").size() <= 7)
			value -= 0x01000000u;
		return fromQRgb(value);
	}
	if (!parseUnsigned32(s, 0, 10, value))
		throw Exception("Cannot convert string into a color.", FUNC_ID);
	if (value & 0x80000000u)
		return fromQRgb(value);
	return fromTColor(static_cast<int>(value));
}


std::string Color::toHtmlString() const {
	std::ostringstream strm = ClassicLocale::outputStream();
	strm << '#' << std::hex << std::nouppercase << std::setfill('0') << std::setw(6) << toQRgb();
	return strm.str();
}


void Color::read(const std::string & data) {
	const char * const FUNC_ID = "[Color::read]";
	try {
		std::istringstream in(data);
		std::string line, keyword, value;
		while (std::getline(in, line)) {
			if (!extract_keyword(line, keyword, value))
				throw Exception("Keyword expected", FUNC_ID);
			if (keyword != "COLOUR" && keyword != "COLOR")
				continue;
			Color c;
			try {
				c = fromHtml(value);
			}
			catch (Exception &) {
				throw Exception("Invalid parameter for keyword COLOUR.", FUNC_ID);
			}
			if (c.m_alpha == 0)
				c.m_alpha = 255;
			*this = c;
		}
	}
	catch (Exception & ex) {
		throw Exception(ex, "Error reading colour from data:\n" + data, FUNC_ID);
	}
}


void Color::write(std::ostream & out, unsigned int indent) const {
	const char * const FUNC_ID = "[Color::write]";
	try {
		std::ios_base::fmtflags flags = out.flags();
		out << std::string(indent, ' ') << std::left << std::setw(24) << "COLOUR" << " = " << toHtmlString() << '\n';
		out.flags(flags);
		if (!out)
			throw Exception("Output stream failed.", FUNC_ID);
	}
	catch (Exception & ex) {
		throw Exception(ex, "Error writing KOR::Color to output stream.", FUNC_ID);
	}
	catch (std::exception & ex) {
		throw Exception(ex, "Error writing KOR::Color to output stream.", FUNC_ID);
	}
}

} // namespace KOR
