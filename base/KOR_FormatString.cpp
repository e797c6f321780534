/*
 * Splits a message pattern into literal and placeholder tokens and joins them with arguments that
 * were turned into text beforehand. The constructors, set() and operator+= all go through
 * tokenize(), which only appends tokens. Each arg() call adds one string, so the order of the
 * calls decides which number an argument gets. set() and clear() drop the arguments as well, so
 * arguments have to be added after them. str() changes nothing and can be called at any stage.
 */
#include "KOR_FormatString.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include "KOR_ClassicLocale.h"
#include "KOR_StringUtils.h"
#include "KOR_Path.h"

namespace KOR {

namespace {

std::string padLeft(const std::string & s, int width) {
	// The width is a minimum, longer text is never cut. Testing for width <= 0 first keeps the
	// conversion to an unsigned size valid: "42" with width 5 gets 3 blanks.
	if (width <= 0 || static_cast<int>(s.size()) >= width)
		return s;
	return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

template <typename T>
std::string integerText(T value, int width) {
	return padLeft(std::to_string(value), width);
}

} // namespace


FormatString::FormatString(const std::string & pattern) {
	tokenize(pattern);
}

FormatString::FormatString(const char * pattern) {
	// A null pointer counts as an empty pattern, because std::string must not be built from null.
	tokenize(pattern == nullptr ? std::string() : std::string(pattern));
}

FormatString & FormatString::set(const std::string & pattern) {
	clear();
	tokenize(pattern);
	return *this;
}

void FormatString::clear() {
	m_tokens.clear();
	m_args.clear();
}

FormatString & FormatString::operator+=(const std::string & text) {
	// The new text is split on its own: a pattern ending in "%" followed by an appended "1" stays
	// literal text and does not become placeholder 1.
	tokenize(text);
	return *this;
}

void FormatString::tokenize(const std::string & text) {
	std::string buffer;
	const std::size_t n = text.size();
	std::size_t i = 0;
	while (i < n) {
		char c = text[i];
		if (c != '%') {
			buffer += c;
			++i;
			continue;
		}
		// Text collected so far is stored first to keep the tokens in pattern order. "50%% of %1"
		// gives the tokens "50", "% of " and placeholder 1.
		if (!buffer.empty()) {
			m_tokens.emplace_back(buffer, 0);
			buffer.clear();
		}
		if (i + 1 == n) {
			// a '%' as last character is a literal percent sign
			buffer = "%";
			++i;
			continue;
		}
		if (text[i + 1] == '%') {
			buffer = "%";
			i += 2;
			continue;
		}
		// Takes the whole run of digits, so "%12" is placeholder 12 and not placeholder 1 followed
		// by "2".
		std::size_t j = i + 1;
		while (j < n && text[j] >= '0' && text[j] <= '9')
			++j;
		if (j == i + 1) {
			// no digits: the '%' stays literal text
			buffer = "%";
			++i;
			continue;
		}
		std::string digits = text.substr(i + 1, j - i - 1);
		unsigned int number = string2val<unsigned int>(digits);
		m_tokens.emplace_back(std::string(), number);
		i = j;
	}
	if (!buffer.empty())
		m_tokens.emplace_back(buffer, 0);
}

FormatString & FormatString::arg(const std::string & s, int width, std::ios_base::fmtflags align) {
	if (width <= 0 || static_cast<int>(s.size()) >= width) {
		m_args.push_back(s);
		return *this;
	}
	std::string pad(static_cast<std::size_t>(width) - s.size(), ' ');
	// Only the exact value std::ios_base::left puts the blanks behind the text; any other flags
	// put them in front.
	if (align == std::ios_base::left)
		m_args.push_back(s + pad);
	else
		m_args.push_back(pad + s);
	return *this;
}

FormatString & FormatString::arg(const char * s, int width, std::ios_base::fmtflags align) {
	// A null pointer becomes an empty argument and still uses up a placeholder number.
	return arg(std::string(s == nullptr ? "" : s), width, align);
}

FormatString & FormatString::arg(int value, int width) {
	m_args.push_back(integerText(value, width));
	return *this;
}

FormatString & FormatString::arg(unsigned int value, int width) {
	m_args.push_back(integerText(value, width));
	return *this;
}

FormatString & FormatString::arg(long value, int width) {
	m_args.push_back(integerText(value, width));
	return *this;
}

FormatString & FormatString::arg(unsigned long value, int width) {
	m_args.push_back(integerText(value, width));
	return *this;
}

FormatString & FormatString::arg(unsigned long long value, int width) {
	m_args.push_back(integerText(value, width));
	return *this;
}

FormatString & FormatString::arg(double value, int width, char format, int precision, const char & fill) {
	// a NaN reads "nan" in every message, whatever its sign bit (the stream writes "-nan" for
	// some) and the format
	if (std::isnan(value)) {
		const std::string text = "nan";
		// The 3 is the length of "nan": width 6 with fill '0' gives "000nan".
		m_args.push_back(width > 3 ? std::string(static_cast<std::size_t>(width) - 3, fill) + text : text);
		return *this;
	}
	std::ostringstream strm = ClassicLocale::outputStream();
	if (format == 'f')
		strm.setf(std::ios_base::fixed, std::ios_base::floatfield);
	else if (format == 'e' || format == 'E')
		strm.setf(std::ios_base::scientific, std::ios_base::floatfield);
	if (precision >= 0)
		strm.precision(precision);
	if (width > 0) {
		// A stream's field width holds for the next output only, so it is set directly before the
		// value.
		strm.width(width);
		strm.fill(fill);
	}
	strm << value;
	m_args.push_back(strm.str());
	return *this;
}

FormatString & FormatString::arg(const Path & path) {
	m_args.push_back(path.str());
	return *this;
}

std::string FormatString::str() const {
	std::string result;
	for (const Token & t : m_tokens) {
		// Empty text marks a placeholder, which works because tokenize() never stores an empty
		// literal. Arguments are inserted as they are, so a "%2" inside an argument is not
		// replaced.
		if (!t.m_text.empty()) {
			result += t.m_text;
		}
		else if (t.m_number >= 1 && t.m_number <= m_args.size()) {
			result += m_args[t.m_number - 1];
		}
		else {
			// Reached for numbers without an argument and for "%0": the pattern "%1 of %3" with
			// the arguments "a" and "b" gives "a of %3".
			result += '%';
			result += std::to_string(t.m_number);
		}
	}
	return result;
}

std::string operator+(const std::string & text, const FormatString & f) {
	return text + f.str();
}

std::ostream & operator<<(std::ostream & out, const FormatString & f) {
	return out << f.str();
}

} // namespace KOR
