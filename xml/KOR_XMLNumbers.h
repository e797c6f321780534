#ifndef KOR_XMLNumbersH
#define KOR_XMLNumbersH

#include <functional>
#include <string>

/*! \file KOR_XMLNumbers.h
	Number texts of the suite's XML documents that keep every value a user entered.

	The layer's number formats (10 significant digits for parameters, 6 for vectors) lose the
	last digits of values such as computed grid widths: a width of 0.025 m stored as
	0.024999996 m would come back changed. roundTripText() writes every finite value so that
	it reads back to the same double, and writes the values that the short form already
	holds exactly in that very form, so that existing files do not change.

	A value kept in a base unit and written in another one (20 C held as 293.15 K) passes
	through a conversion on either way; the caller then says what "reads back" means with a
	check of its own, so that "20" is written and not the conversion's 19.999999999999996.
*/

namespace KOR {

/*! The value in general notation ('.' as decimal point, exponent form as printf's "%g")
	with 'precision' significant digits when that text reads back to the same double,
	otherwise with the fewest digits (at most 17) that do. Infinity and NaN give "inf",
	"-inf" and "nan".
	With 'readsBack' a text reads back when the check accepts the number it holds; when no
	text of up to 17 digits passes the check, the text that reads back to 'value' itself.
*/
std::string roundTripText(double value, int precision,
						  const std::function<bool(double)> & readsBack = std::function<bool(double)>());

/*! True when 'text' begins with a number too large for a double ("1e400"), which the
	readers would otherwise take as infinity; false for anything else, also for the texts
	"inf" and "infinity" themselves.
*/
bool isOutOfRangeNumber(const std::string & text);

/*! The message of such a number: "Number '%1' is out of the range of double values." */
std::string outOfRangeMessage(const std::string & text);

} // namespace KOR

#endif // KOR_XMLNumbersH
