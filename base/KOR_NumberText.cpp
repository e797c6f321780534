/*
 * Turns character ranges into doubles, integers or number and unit pairs, and writes numbers back
 * as text. The readers report through a status: readNumber() trims and parses, readNumberAndUnit()
 * splits the text and calls it, and readWholeNumber() falls back on it to tell a number of another
 * form from no number. The throwing forms wrap these readers and put numberTextMessage() into the
 * exception. The append functions extend the caller's string through std::to_chars, and the
 * padding functions widen the part behind a remembered start. roundTripText() combines both
 * directions by parsing what it has just written.
 */
#include "KOR_NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

#include <fast_float/fast_float.h>

#include "KOR_Exception.h"
#include "KOR_MessageText.h"

namespace KOR {

namespace {

inline bool isDigit(char c) {
	return c >= '0' && c <= '9';
}

/*! Moves 'first' and 'last' inwards past the blanks at both ends. */
inline void trimBlanks(const char *& first, const char *& last) {
	while (first != last && isNumberBlank(*first))
		++first;
	while (last != first && isNumberBlank(*(last - 1)))
		--last;
}

/*! True when the digits before the exponent of a number text are not all zero. */
bool hasNonZeroDigit(const char * first, const char * last) {
	// Stops at the exponent, whose digits say nothing about zero: "0e5" is a true zero, while
	// "1e-400" is not.
	for (const char * p = first; p != last && *p != 'e' && *p != 'E'; ++p) {
		if (*p >= '1' && *p <= '9')
			return true;
	}
	return false;
}

/*! True when [first, last) is 'word', ignoring the case of ASCII letters. */
bool equalsNoCase(const char * first, const char * last, const char * word) {
	for (; first != last; ++first, ++word) {
		if (*word == '\0')
			return false;
		// Lower-cases the text only, so 'word' has to be passed in lower case.
		char c = *first;
		if (c >= 'A' && c <= 'Z')
			c = static_cast<char>(c - 'A' + 'a');
		if (c != *word)
			return false;
	}
	return *word == '\0';
}

} // namespace


NumberTextStatus readNumber(const char * first, const char * last, double & value, NonFiniteWords nonFinite) {
	trimBlanks(first, last);
	if (first == last)
		return NT_NotANumber;
	const bool negative = *first == '-';
	const char * body = (*first == '+' || *first == '-') ? first + 1 : first;
	if (body == last)
		return NT_NotANumber;

	// Looking at the first character behind the sign keeps words such as "inf" away from the
	// parser, which would accept them itself, and leaves them to the nonFinite setting. It also
	// refuses a second sign, as in "+-5".
	if (isDigit(*body) || *body == '.') {
		// the number parser reads a '-' itself, but no '+'
		const char * start = negative ? first : body;
		double v = 0;
		const fast_float::from_chars_result res = fast_float::from_chars(start, last, v, fast_float::chars_format::general);
		// Demanding that the parser stopped exactly at 'last' is what refuses "36abc" or "3,65e2",
		// where it stops early. A range error is let in here so that the next test can tell it
		// from bad text by the value: infinity for "1e400", zero despite a digit other than 0 for
		// "1e-400".
		if (res.ptr == last && (res.ec == std::errc() || res.ec == std::errc::result_out_of_range)) {
			// beyond the largest double the parser gives infinity, below the smallest zero
			if (std::isinf(v) || (v == 0 && hasNonZeroDigit(body, last)))
				return NT_OutOfRange;
			value = v;
			return NT_Ok;
		}
		// This word starts with a digit, so it arrives here after the parser has stopped at the
		// '#', and not at the word tests below.
		if (nonFinite == NF_Take && equalsNoCase(body, last, "1.#qnan")) {
			value = std::numeric_limits<double>::quiet_NaN();
			return NT_Ok;
		}
		return NT_NotANumber;
	}

	if (nonFinite == NF_Take) {
		if (equalsNoCase(body, last, "inf") || equalsNoCase(body, last, "infinity")) {
			value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
			return NT_Ok;
		}
		if (equalsNoCase(body, last, "nan")) {
			value = std::numeric_limits<double>::quiet_NaN();
			return NT_Ok;
		}
	}
	return NT_NotANumber;
}


NumberTextStatus readNumberAndUnit(std::string_view text, double & value, std::string_view & numberText,
								   std::string_view & unit)
{
	const char * first = text.data();
	const char * last = first + text.size();
	trimBlanks(first, last);
	const std::string_view whole(first, static_cast<std::size_t>(last - first));
	std::size_t blank = 0;
	while (blank < whole.size() && !isNumberBlank(whole[blank]))
		++blank;
	if (blank < whole.size()) {
		numberText = whole.substr(0, blank);
		const char * unitFirst = whole.data() + blank;
		const char * unitLast = last;
		trimBlanks(unitFirst, unitLast);
		unit = std::string_view(unitFirst, static_cast<std::size_t>(unitLast - unitFirst));
		return readNumber(numberText, value);
	}
	// the unit written right behind the number: the longest number part counts ("1e5s")
	for (std::size_t n = whole.size(); n-- > 1;) {
		// Cuts are tried from the right, just in front of a letter, and n stays at least 1 so that
		// the number part is never empty. For "1e5s" the cut at n = 3 reads "1e5" and leaves the
		// unit "s"; starting from the left would have taken 1 with the unit "e5s".
		const char c = whole[n];
		if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
			continue;
		double v = 0;
		if (readNumber(whole.substr(0, n), v) == NT_Ok) {
			numberText = whole.substr(0, n);
			unit = whole.substr(n);
			value = v;
			return NT_Ok;
		}
	}
	numberText = whole;
	unit = std::string_view();
	return readNumber(whole, value);
}


template <typename T>
NumberTextStatus readWholeNumber(const char * first, const char * last, T & value) {
	// The size test shuts out the one-byte character types.
	static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) > 1,
				  "whole numbers are read into integer types");
	trimBlanks(first, last);
	if (first == last)
		return NT_NotANumber;
	const bool negative = *first == '-';
	const char * digits = (*first == '+' || *first == '-') ? first + 1 : first;
	const char * p = digits;
	while (p != last && isDigit(*p))
		++p;
	// The double reader sorts out the reason: "2.7" and "7e1" are numbers and become NT_NotWhole,
	// "abc" stays NT_NotANumber and "1e400" stays NT_OutOfRange.
	if (p == digits || p != last) {
		// not digits only: a number of another form, or no number at all
		double d = 0;
		const NumberTextStatus asNumber = readNumber(first, last, d, NF_Refuse);
		return asNumber == NT_Ok ? NT_NotWhole : asNumber;
	}
	// std::from_chars takes no minus sign for unsigned types, so negative text is settled here:
	// "-0" gives 0, "-5" is out of range.
	if constexpr (std::is_unsigned_v<T>) {
		if (negative) {
			if (hasNonZeroDigit(digits, last))
				return NT_OutOfRange;
			value = 0;
			return NT_Ok;
		}
	}
	T v = 0;
	// The parser accepts a '-' but no '+', hence the start behind a plus sign. Digits that
	// overflow T, such as "4294967296" for a 32-bit unsigned int, come back as
	// result_out_of_range.
	const std::from_chars_result res = std::from_chars(negative ? first : digits, last, v, 10);
	if (res.ec == std::errc::result_out_of_range)
		return NT_OutOfRange;
	if (res.ec != std::errc() || res.ptr != last)
		return NT_NotANumber;
	value = v;
	return NT_Ok;
}


template <typename T>
std::string wholeNumberRange() {
	return std::to_string(std::numeric_limits<T>::min()) + " to " + std::to_string(std::numeric_limits<T>::max());
}


std::string numberTextMessage(NumberTextStatus status, std::string_view text, const std::string & subject,
							  const std::string & place, bool whole, const std::string & wholeRange)
{
	std::string msg = "Cannot read '";
	msg += message_text(std::string(text));
	msg += whole ? "' as a whole number in " : "' as a number in ";
	msg += subject;
	if (!place.empty())
		msg += " (" + place + ")";
	// "70000" read as a 16-bit short ends in ": it lies outside the range -32768 to 32767.";
	// without a range text the wording for doubles is used.
	if (status == NT_OutOfRange) {
		if (whole && !wholeRange.empty())
			msg += ": it lies outside the range " + wholeRange;
		else
			msg += ": it lies beyond the range of double values";
	}
	else if (status == NT_NotWhole) {
		msg += ": whole numbers are written in digits only";
	}
	msg += '.';
	return msg;
}


double numberFromText(std::string_view text, const std::string & subject, const std::string & place,
					  const char * functionId, NonFiniteWords nonFinite)
{
	double value = 0;
	const NumberTextStatus status = readNumber(text, value, nonFinite);
	if (status != NT_Ok)
		throw Exception(numberTextMessage(status, text, subject, place), functionId);
	return value;
}


template <typename T>
T wholeNumberFromText(std::string_view text, const std::string & subject, const std::string & place,
					  const char * functionId)
{
	T value = 0;
	const NumberTextStatus status = readWholeNumber<T>(text, value);
	if (status != NT_Ok)
		throw Exception(numberTextMessage(status, text, subject, place, true, wholeNumberRange<T>()), functionId);
	return value;
}


// The template bodies stand in this source file, so other sources can link only to the types
// instantiated here. A further integer type needs its own line in the list below.
#define KOR_WHOLE_NUMBER_TYPE(T) \
	template NumberTextStatus readWholeNumber<T>(const char *, const char *, T &); \
	template std::string wholeNumberRange<T>(); \
	template T wholeNumberFromText<T>(std::string_view, const std::string &, const std::string &, const char *);

KOR_WHOLE_NUMBER_TYPE(short)
KOR_WHOLE_NUMBER_TYPE(unsigned short)
KOR_WHOLE_NUMBER_TYPE(int)
KOR_WHOLE_NUMBER_TYPE(unsigned int)
KOR_WHOLE_NUMBER_TYPE(long)
KOR_WHOLE_NUMBER_TYPE(unsigned long)
KOR_WHOLE_NUMBER_TYPE(long long)
KOR_WHOLE_NUMBER_TYPE(unsigned long long)

#undef KOR_WHOLE_NUMBER_TYPE


// Writing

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
	// std::to_chars reports a text that does not fit as an error and does not cut it short, so
	// nothing is appended before the result is known to be complete.
	std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value, format, precision);
	if (r.ec == std::errc()) {
		text.append(buffer, r.ptr);
		return;
	}
	// The longest integer part of a double has 309 digits; with sign, point and 'precision'
	// decimals the text stays below precision + 400, and an exponent needs far less. The second
	// call therefore has room for every value.
	std::string longer(static_cast<std::size_t>(precision) + 400, '\0');
	r = std::to_chars(&longer[0], &longer[0] + longer.size(), value, format, precision);
	text.append(&longer[0], r.ptr);
}


void append_integer(std::string & text, long long value) {
	// The longest 64-bit values, "-9223372036854775808" and 18446744073709551615, take 20
	// characters, so the result needs no check.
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
	// 'start' must not lie beyond the end of the text, since the difference is unsigned. For
	// "x=12" with start 2 and width 5 the field holds 2 characters and gets 3 blanks.
	const std::size_t length = text.size() - start;
	if (length < width)
		text.append(width - length, ' ');
}


void pad_right_aligned(std::string & text, std::size_t start, std::size_t width) {
	const std::size_t length = text.size() - start;
	// Inserting at 'start' shifts just the new field and leaves earlier columns in place: "ab7"
	// with start 2 and width 4 becomes "ab   7".
	if (length < width)
		text.insert(start, width - length, ' ');
}


void append_double_right(std::string & text, double value, std::size_t width, NumberNotation notation,
						 int precision)
{
	// The size before appending marks where the field begins; taken afterwards it would make the
	// field look empty.
	const std::size_t start = text.size();
	append_double(text, value, notation, precision);
	pad_right_aligned(text, start, width);
}


void append_unsigned_right(std::string & text, unsigned long long value, std::size_t width) {
	const std::size_t start = text.size();
	append_unsigned(text, value);
	pad_right_aligned(text, start, width);
}


namespace {

/*! The general-notation text with 'precision' significant digits. */
std::string generalText(double value, int precision) {
	// roundTripText() asks for at most 17 digits, which with sign, point, leading zeros or
	// exponent stay well within 64 characters.
	char buffer[64];
	const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value,
												 std::chars_format::general, precision);
	return std::string(buffer, r.ptr);
}

/*! The number the text holds; NaN when it is not one number. */
double numberOf(const std::string & text) {
	double v = 0;
	const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), v);
	// NaN equals nothing, so a text that fails to parse also fails the comparison in
	// roundTripText().
	if (r.ec != std::errc() || r.ptr != text.data() + text.size())
		return std::nan("");
	return v;
}

} // namespace


std::string roundTripText(double value, int precision, const std::function<bool(double)> & readsBack) {
	// Must come before the search, because a NaN never compares equal to itself. The sign of a NaN
	// is dropped here, whereas append_double() keeps it.
	if (!std::isfinite(value))
		return std::isnan(value) ? std::string("nan") : std::string(value < 0 ? "-inf" : "inf");
	const int first = std::max(precision, 1);
	if (readsBack) {
		// The check replaces exact equality, so a shorter text may pass that reads to a slightly
		// different double. If all are turned down, the search starts again below with equality.
		for (int p = first; p <= 17; ++p) {
			const std::string text = generalText(value, p);
			if (readsBack(numberOf(text)))
				return text;
		}
	}
	// 17 significant digits always read back to the same double
	for (int p = first; p < 17; ++p) {
		// For 1.0000001 and precision 6, six and seven digits both give "1", which reads back as
		// another double; eight digits give "1.0000001" and end the search.
		const std::string text = generalText(value, p);
		if (numberOf(text) == value)
			return text;
	}
	// Also reached directly when 'precision' is 17 or more, so the text never gets longer than 17
	// significant digits.
	return generalText(value, 17);
}

} // namespace KOR
