#include "KOR_NumberText.h"

#include <charconv>
#include <system_error>

namespace KOR {

namespace {

std::chars_format charsFormat(NumberNotation notation) {
	switch (notation) {
		case NN_FIXED :			return std::chars_format::fixed;
		case NN_SCIENTIFIC :	return std::chars_format::scientific;
		default :				return std::chars_format::general;
	}
}

} // namespace


void append_double(std::string & text, double value, NumberNotation notation, int precision) {
	if (precision < 0)
		precision = 6;
	// the general notation drops trailing zeros, and no double has more than 767 significant
	// decimal digits: a larger precision changes nothing (a project may ask for any)
	if (notation == NN_GENERAL && precision > 800)
		precision = 800;
	const std::chars_format format = charsFormat(notation);
	// enough for every number of the general and scientific notation and for the fixed
	// notation of the values files hold; the largest fixed texts (1e308 with many decimals)
	// take the longer road
	char buffer[128];
	std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value, format, precision);
	if (r.ec == std::errc()) {
		text.append(buffer, r.ptr);
		return;
	}
	std::string longer(static_cast<std::size_t>(precision) + 400, '\0');
	r = std::to_chars(&longer[0], &longer[0] + longer.size(), value, format, precision);
	text.append(&longer[0], r.ptr);
}


void append_integer(std::string & text, long long value) {
	char buffer[24];
	const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value);
	text.append(buffer, r.ptr);
}


void append_unsigned(std::string & text, unsigned long long value) {
	char buffer[24];
	const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value);
	text.append(buffer, r.ptr);
}


void pad_left_aligned(std::string & text, std::size_t start, std::size_t width) {
	const std::size_t length = text.size() - start;
	if (length < width)
		text.append(width - length, ' ');
}


void pad_right_aligned(std::string & text, std::size_t start, std::size_t width) {
	const std::size_t length = text.size() - start;
	if (length < width)
		text.insert(start, width - length, ' ');
}


void append_double_right(std::string & text, double value, std::size_t width, NumberNotation notation,
						 int precision)
{
	const std::size_t start = text.size();
	append_double(text, value, notation, precision);
	pad_right_aligned(text, start, width);
}


void append_unsigned_right(std::string & text, unsigned long long value, std::size_t width) {
	const std::size_t start = text.size();
	append_unsigned(text, value);
	pad_right_aligned(text, start, width);
}

} // namespace KOR
