#ifndef KOR_NumberTextH
#define KOR_NumberTextH

#include <cstddef>
#include <string>

namespace KOR {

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

} // namespace KOR

#endif // KOR_NumberTextH
