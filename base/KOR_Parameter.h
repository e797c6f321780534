#ifndef KOR_ParameterH
#define KOR_ParameterH

#include <iosfwd>
#include <string>

#include "KOR_Unit.h"

namespace KOR {

/*! A named physical value.

	The value is always kept in the base unit of the group of IO_unit, so that computing
	code uses it without conversion; IO_unit is the unit in which the value came in and in
	which it is shown, written and read again. A parameter counts as set when its name is
	not empty.

	Text form: name " = " value-in-IO_unit " " unit-name, e.g. "T = 20 C" for 293.15 K.
	Binary form (machine byte order, no padding): int32 name length n, n name bytes,
	double value (base unit), uint32 id of IO_unit.
*/
class Parameter {
public:
	/*! Comparison applied by test(): the parameter on the left, the limit on the right. */
	enum oper_t {
		OP_LT,	///< value < limit
		OP_LE,	///< value <= limit
		OP_GE,	///< value >= limit
		OP_GT	///< value > limit
	};

	/*! Unset parameter: empty name, value 0, unit "undefined". */
	Parameter() = default;
	/*! The number is given in 'unit' and converted into the base unit (unless the unit is
		"undefined"); 'unit' becomes the input/output unit.
	*/
	Parameter(const std::string & name, double number, Unit unit);
	/*! As above with the unit given by name; an unknown name throws "Unit '%1' not found.". */
	Parameter(const std::string & name, double number, const std::string & unitName);

	/*! IO_unit becomes 'unit', the value the number converted from 'unit' into its base unit.
		A failed conversion returns false (the error text, when given, receives the reason);
		IO_unit then stays 'unit' and the value holds the unconverted number. Never throws.
	*/
	bool set(double number, Unit unit, std::string * errText = nullptr);
	/*! Assigns the name, then as set(number, unit, errText). */
	bool set(const std::string & name, double number, Unit unit, std::string * errText = nullptr);
	/*! Name and number as given, IO_unit "undefined", no conversion. */
	void set(const std::string & name, double number);
	/*! Parses the text as a number followed by one unit name ("30 mm", also "30mm"), split
		by KOR::readNumberAndUnit(): the number is read whole. A number without a unit returns
		false with the error text "The value '30' of parameter 'D' has no unit.", a text with
		more than a unit after the number (or empty) with "Error reading parameter from string
		'%1'."; a number that cannot be read returns false with the message of the number
		reader ("Cannot read '3,2' as a number in parameter 'D'.").
		An unknown unit name throws "Unit '%1' not found.".
	*/
	bool set(const std::string & name, const std::string & text, std::string * errText = nullptr);
	/*! Empty name, value 0, IO_unit "undefined". */
	void clear();

	/*! The value converted into 'unit'. Throws "Error converting unit in parameter '%1'."
		("[Parameter::get_value]") on top of the unit table's error.
	*/
	double get_value(Unit unit) const;
	/*! The default (unconverted) for an unset parameter, otherwise get_value(unit). */
	double get_value_or_default(Unit unit, double defaultValue) const;
	/*! The base unit of IO_unit's group, the unit in which 'value' is held. */
	Unit unit() const;

	/*! Reads the text form; with 'noName' only "value unit" and the name is kept.
		Throws "Error reading parameter." ("[Parameter::read]") when the tokens cannot be
		read, and the number reader's message when the value token is not one number.
		The name is changed only when everything succeeded.
	*/
	void read(std::istream & in, bool noName = false);
	/*! Writes the text form with 'indent' leading blanks, the name padded to 'nameWidth'
		(only when 'withName' and the name is not empty) and a line end.
	*/
	void write(std::ostream & out, unsigned int indent = 0, unsigned int nameWidth = 0, bool withName = true) const;
	/*! "name = value unit" (without "name = " when 'noName') with the value in IO_unit. */
	std::string toString(bool noName = false) const;
	/*! As above with the value in the given unit. */
	std::string toString(const Unit & unit, bool noName = false) const;

	/*! Reads the binary form. Truncated or corrupt records throw KOR::Exception
		("[Parameter::readBinary]") and leave the parameter unchanged; an unknown unit id
		throws "Unit index %1 out of range 0..%2." after name and value were taken.
	*/
	void readBinary(std::istream & in);
	/*! Writes the binary form. */
	void writeBinary(std::ostream & out) const;

	/*! Checks that the parameter is set with 'expectedName', has a unit convertible into
		'targetUnit' and 'limitUnit', and lies within the limits (given in 'limitUnit',
		inclusive or exclusive); returns the value in 'targetUnit'. 'extraMsg' (may be null)
		is appended to the error messages on a new line.
	*/
	double checkedValue(const std::string & expectedName, const std::string & targetUnit,
						const std::string & limitUnit,
						double lowerLimit, bool lowerInclusive,
						double upperLimit, bool upperInclusive,
						const char * extraMsg = nullptr) const;

	/*! Compares 'value' with the limit's value (both base units, no unit check); throws
		"Parameter '%1' out of range (must be ...)." ("[Parameter::test]") when the comparison
		fails. Operators outside oper_t always pass.
	*/
	void test(const Parameter & limit, oper_t op) const;

	/*! The value must be at most the bound (inclusive) or below it. The parameter must be
		set with the bound's name and have a unit of the bound's group.
	*/
	void checkIfValueIsLowerBound(const Parameter & bound, bool inclusive) const;
	/*! The value must be at least the bound (inclusive) or above it. The parameter must be
		set with the bound's name and have a unit of the bound's group.
	*/
	void checkIfValueIsUpperBound(const Parameter & bound, bool inclusive) const;

	/*! True when IO_units differ, values are not nearly equal (relative 1e-8), or names differ. */
	bool operator!=(const Parameter & other) const;
	bool operator==(const Parameter & other) const { return !operator!=(other); }

	/*! The keyword; empty when the parameter is not set. */
	std::string		name;
	/*! The value in the base unit of IO_unit's group. */
	double			value = 0;
	/*! The input/output unit; "undefined" (id 0) when the parameter has no unit. */
	Unit			IO_unit;
};

/*! True when a value in the unit 'given' can be taken as a value in the unit 'expected': both
	units are of one group of the unit table (g/cm3 and kg/m3, h and s, C and K), or both are
	numbers without dimension, "-" or a unit of the group of "---" ("%", "1/10"), which stand for
	each other. The unit "undefined" fits no unit. A volume fraction ("m3/m3") is no number
	without dimension of that kind: "12 -" may mean 12 % or 12 m3/m3.
*/
bool unitFits(const Unit & given, const Unit & expected);

/*! The one check of the unit of a value that was read for a parameter whose unit is known (the
	unit of its keyword): throws KOR::Exception with 'functionId' when 'para' is set and its unit
	does not fit 'expectedUnit' (unitFits()):
	"Parameter 'RHO' has the value '1800 W/mK' in a unit that cannot be converted to 'kg/m3'."
	'owner' follows the name (" of condition 'Cavity'"), 'place' stands in brackets before the
	full stop ("line 12 of 'wall.h6p'"). Nothing is checked when 'expectedUnit' is empty,
	"undefined" or no unit name of the table (a keyword without unit).
*/
void checkParameterUnit(const Parameter & para, const std::string & expectedUnit, const char * functionId,
						const std::string & owner = std::string(), const std::string & place = std::string());

} // namespace KOR

#endif // KOR_ParameterH
