#ifndef KOR_NumberTextH
#define KOR_NumberTextH

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/*! \file KOR_NumberText.h
	The one reader of number text in the suite's files and command lines.

	A value is taken only when its whole text, blanks around it aside, is one number as the
	classic "C" locale writes it: an optional sign, decimal digits with an optional '.' and an
	optional exponent ("-1.5e-3", "+20", ".5", "5."). Anything else is refused as a whole,
	so that "36 5", "36abc", a decimal comma ("3,65e2") or hexadecimal ("0x10") never turn
	into a part of what the user wrote. Whole numbers (counts, indices, years) are written in
	digits only and must fit their type; "2.7", "7e1" and "4294967296" for an unsigned int
	are refused.

	The readers work on character ranges without allocating, so that the climate and output
	readers can pass millions of numbers through them. Readers that refuse a value say so
	with numberTextMessage(), which names the text, what it was meant to be and where it
	stood.
*/

namespace KOR {

/*! What reading a number text found. */
enum NumberTextStatus {
	/*! The text is one number of the type; the value is set. */
	NT_Ok				= 0,
	/*! The text is not one number (also: empty, or text after the number). */
	NT_NotANumber		= 1,
	/*! The text is a number beyond the range of the type (1e400, 1e-400 as a double). */
	NT_OutOfRange		= 2,
	/*! A whole number was expected and the text is a number in another form ("2.7", "7e1"). */
	NT_NotWhole			= 3
};

/*! Whether the words of values that are no finite number are read. */
enum NonFiniteWords {
	/*! "nan", "inf" and their kind are no number (NT_NotANumber). */
	NF_Refuse			= 0,
	/*! "nan", "inf", "infinity" (any letter case, with a sign) and "1.#QNAN", which earlier
		versions wrote for a NaN, are read as the values they name.
	*/
	NF_Take				= 1
};

/*! The blanks allowed around a number: blank, tab, carriage return and line feed. */
constexpr bool isNumberBlank(char c) {
	// the first test settles every character of a number
	return c <= ' ' && (c == ' ' || c == '\t' || c == '\r' || c == '\n');
}

/*! Reads the text [first, last) as one double. A number too large for a double, and one
	that is not zero but too small for one, gives NT_OutOfRange. 'value' is set only for NT_Ok.
*/
NumberTextStatus readNumber(const char * first, const char * last, double & value,
							NonFiniteWords nonFinite = NF_Refuse);

/*! readNumber() of a text. */
inline NumberTextStatus readNumber(std::string_view text, double & value, NonFiniteWords nonFinite = NF_Refuse) {
	return readNumber(text.data(), text.data() + text.size(), value, nonFinite);
}

/*! Reads the text [first, last) as one whole number of type T (a signed or unsigned integer
	type other than bool and char): digits with an optional sign. A number of another form
	gives NT_NotWhole, one outside the range of T (also a negative one for an unsigned type)
	NT_OutOfRange. 'value' is set only for NT_Ok.
*/
template <typename T>
NumberTextStatus readWholeNumber(const char * first, const char * last, T & value);

/*! readWholeNumber() of a text. */
template <typename T>
NumberTextStatus readWholeNumber(std::string_view text, T & value) {
	return readWholeNumber<T>(text.data(), text.data() + text.size(), value);
}

/*! Splits a value that holds a number and a unit name ("0.32 m3/m3", "10h", "-12.5m") and
	reads the number whole. Blanks around the text are no part of it. With a blank in the text
	the number is the text before the first blank and 'unit' the rest without the blanks around
	it (which may hold further words: the caller checks it). Without a blank the number is the
	longest leading part that reads as one and is followed by a letter, and 'unit' the rest; a
	text without such a part is read as a number alone, with an empty 'unit'. 'numberText' is
	the text read as the number. Returns the status of reading the number.
*/
NumberTextStatus readNumberAndUnit(std::string_view text, double & value, std::string_view & numberText,
								   std::string_view & unit);

/*! The message of a text that could not be read:
	"Cannot read '<text>' as a number in <subject> (<place>)." where 'place' is left out with
	its brackets when empty; "a whole number" when 'whole' is set. A number out of range adds
	": it lies beyond the range of double values." (or, for whole numbers, ": it lies outside
	the range <range>." with 'wholeRange' such as "0 to 4294967295"), and a number that is
	not whole ": whole numbers are written in digits only."
	Example: "Cannot read '3,65e2' as a number in parameter 'End' (line 12 of 'wall.h6p')."
*/
std::string numberTextMessage(NumberTextStatus status, std::string_view text, const std::string & subject,
							  const std::string & place = std::string(), bool whole = false,
							  const std::string & wholeRange = std::string());

/*! The range text of whole numbers of type T for numberTextMessage(): "0 to 4294967295". */
template <typename T>
std::string wholeNumberRange();

/*! The double of the text, or KOR::Exception with numberTextMessage() and 'functionId'. */
double numberFromText(std::string_view text, const std::string & subject, const std::string & place,
					  const char * functionId, NonFiniteWords nonFinite = NF_Refuse);

/*! The whole number of the text, or KOR::Exception with numberTextMessage() and 'functionId'. */
template <typename T>
T wholeNumberFromText(std::string_view text, const std::string & subject, const std::string & place,
					  const char * functionId);


// Writing

/*! Number text for files written row by row (output files, solver statistics tables).

	The functions append to a string the characters that a standard output stream in the
	classic "C" locale writes for the same number and settings, without a stream: the rows of an
	output file hold millions of numbers, and a stream's insertion costs several times what
	std::to_chars does. Only the settings the suite's writers use are covered: the three
	notations with a precision, and blank padding to a field width.
*/
enum NumberNotation {
	/*! The stream's default notation: 'precision' significant digits (printf's %g). */
	NN_GENERAL,
	/*! std::ios_base::fixed: 'precision' digits after the point (printf's %f). */
	NN_FIXED,
	/*! std::ios_base::scientific: 'precision' digits after the point of the mantissa (printf's %e). */
	NN_SCIENTIFIC
};

/*! Appends 'value' as a stream with the given notation and precision (0 or more; a negative
	one counts as 6, the stream's default) writes it: "20.5", "1e-07", "-nan", "inf".
*/
void append_double(std::string & text, double value, NumberNotation notation = NN_GENERAL, int precision = 6);

/*! Appends the integer in decimal, as a stream writes it. */
void append_integer(std::string & text, long long value);
void append_unsigned(std::string & text, unsigned long long value);

/*! Pads the text from 'start' on with blanks at its end to 'width' characters: the field of a
	stream with left alignment (a longer text stays whole).
*/
void pad_left_aligned(std::string & text, std::size_t start, std::size_t width);

/*! Puts blanks before the text from 'start' on so that it fills 'width' characters: the field
	of a stream with right alignment, its default (a longer text stays whole).
*/
void pad_right_aligned(std::string & text, std::size_t start, std::size_t width);

/*! append_double() in a field of 'width' characters, padded as a right-aligned stream field. */
void append_double_right(std::string & text, double value, std::size_t width, NumberNotation notation,
						 int precision);

/*! append_unsigned() in a field of 'width' characters, padded as a right-aligned stream field. */
void append_unsigned_right(std::string & text, unsigned long long value, std::size_t width);

/*! The value in general notation ('.' as decimal point, exponent form as printf's "%g")
	with 'precision' significant digits when that text reads back to the same double,
	otherwise with the fewest digits (at most 17) that do. Infinity and NaN give "inf",
	"-inf" and "nan". Messages show values through it, so that a value refused beside a
	bound never shows as the bound itself (1.0000001 is no "1").
	With 'readsBack' a text reads back when the check accepts the number it holds; when no
	text of up to 17 digits passes the check, the text that reads back to 'value' itself.
*/
std::string roundTripText(double value, int precision,
						  const std::function<bool(double)> & readsBack = std::function<bool(double)>());

} // namespace KOR

#endif // KOR_NumberTextH
