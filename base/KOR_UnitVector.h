#ifndef KOR_UnitVectorH
#define KOR_UnitVectorH

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "KOR_Unit.h"

namespace KOR {

/*! A named series of numbers that share one unit.

	The values are numbers in m_unit: set() stores them as given, convert() rewrites them into
	another unit, and read() with a unit converts them into the base unit of that unit's group.

	write() and toString() are the exception: they take the values as numbers in the *base*
	unit of m_unit's group and write them converted into m_unit. Writers therefore hand over
	vectors whose values are in the base unit (as read() leaves them); a vector in "mm" holding
	1 and 2 is written as "1000 2000 mm".

	Binary form (machine byte order, no header): the name as 32-bit length and bytes, a 64-bit
	count, the values as doubles. The unit is not part of it.
*/
class UnitVector {
public:
	/*! Empty name, unit "undefined", no values. */
	UnitVector() = default;

	/*! The number of values. */
	unsigned int size() const { return static_cast<unsigned int>(m_data.size()); }
	/*! Whether there are no values. */
	bool empty() const { return m_data.empty(); }

	/*! Resizes to count values, sets every value to value, then sets the unit by name
		(throws KOR::Exception for an unknown name, after the values were set). The name stays.
	*/
	void set(unsigned int count, double value, const std::string & unitName);
	/*! Removes all values and sets the unit to "undefined"; the name stays. */
	void clear();

	/*! Converts every value from m_unit into target and makes target the unit.
		Throws KOR::Exception for a unit of another group (the vector is then unchanged) and
		for values the special units cannot take (values before the failing one are converted,
		the unit is unchanged).
	*/
	void convert(const Unit & target);
	/*! Converts one number from m_unit into target through the base unit, with the square-root
		and logarithm units handled as follows: logarithms are clamped at -50 (base values of at
		most 1e-50), and the square root of a negative number throws KOR::Exception.
	*/
	void convert_special(const Unit & target, double & value) const;

	/*! Reads values separated by white space and, optionally, a unit name after them.
		With withUnit the token after the values must be a unit: the values are converted into
		the base unit, which becomes m_unit. Without withUnit a token after the values makes the
		unit "undefined". Without a token the unit stays.
		Every value token is read whole (KOR_NumberText.h). Throws KOR::Exception when the text
		holds no value at its start, when more than one token follows the values (the number
		reader's message for the first of them), or (withUnit) when the token is no unit; the
		values read are kept.
	*/
	void read(const std::string & text, bool withUnit);
	/*! As read(), the unit given apart: the tokens of 'unitText' follow those of 'text' as
		if the two were one text joined by a blank. Neither text is copied (for lists of
		millions of values).
	*/
	void read(std::string_view text, std::string_view unitText, bool withUnit);
	/*! Writes indent blanks, every value (taken as a number in the base unit, written in m_unit
		with the stream's number formatting) followed by one blank, and with withUnit the unit
		name. No line end. Throws KOR::Exception when a value cannot be converted; nothing is
		written then.
	*/
	void write(std::ostream & out, unsigned int indent, bool withUnit) const;
	/*! write() into a fresh string stream with indentation 0. */
	std::string toString(bool withUnit) const;

	/*! Reads name and values of the binary form; the unit stays. Throws KOR::Exception on
		truncated or corrupt data (a name longer than 10000 bytes, a count larger than the data
		left); the vector is then unchanged.
	*/
	void readBinary(std::istream & in);
	/*! Writes name and values in the binary form. */
	void writeBinary(std::ostream & out) const;

	/*! True when the unit ids, the numbers of values or any pair of values differ (a NaN
		differs from everything); names are not compared.
	*/
	bool operator!=(const UnitVector & other) const;
	bool operator==(const UnitVector & other) const { return !operator!=(other); }

	/*! A name for the series; may be empty. */
	std::string			m_name;
	/*! The unit of the values; "undefined" (id 0) when none is known. */
	Unit				m_unit;
	/*! The values. */
	std::vector<double>	m_data;
};

} // namespace KOR

#endif // KOR_UnitVectorH
