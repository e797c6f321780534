/*
 * Keeps physical values in the base unit of their unit group and converts through UnitList where
 * numbers come in or go out in another unit. Text and stream input first splits off number and
 * unit name, and the three-argument set() then stores the converted value. Output starts again
 * from the base unit and goes to IO_unit or a requested unit, while the binary form stores the
 * base value and the unit id unconverted. The range and bound checks report by throwing; those
 * that compare two parameters rely on both values being in the same base unit.
 */
#include "KOR_Parameter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string_view>

#include "KOR_ClassicLocale.h"
#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_InputOutput.h"
#include "KOR_MessageText.h"
#include "KOR_NumberText.h"
#include "KOR_UnitList.h"

namespace KOR {

namespace {

/*! Values are nearly equal when equal, or when neither exceeds the other by more than a
	relative 1e-8. NaN and infinite values are never nearly equal to a different value.
*/
bool nearlyEqual(double a, double b) {
	// This also settles equal infinities, which the finite test below would otherwise turn down.
	if (a == b)
		return true;
	// Without this test an infinite value would give an infinite tolerance, and infinity would
	// come out nearly equal to 5.
	if (!std::isfinite(a) || !std::isfinite(b))
		return false;
	// The larger magnitude sets the tolerance, so the order of a and b does not matter. 1e8 and
	// 1e8 + 1 are nearly equal (tolerance about 1), but 0 and 1e-12 are not (tolerance 1e-20), as
	// there is no absolute minimum.
	const double t = std::max(std::fabs(a) * 1e-8, std::fabs(b) * 1e-8);
	return a - b <= t && b - a <= t;
}

/*! Reads n bytes into text. Seekable streams are checked for the bytes left before anything
	is allocated; other streams are read in portions, so that a corrupt length never makes
	us allocate more than the stream really delivers.
*/
bool readBytes(std::istream & in, std::string & text, std::size_t n) {
	const long long left = remaining_stream_bytes(in);
	// A negative count skips this check and leaves it to the loop to notice a short stream.
	if (left >= 0 && static_cast<unsigned long long>(n) > static_cast<unsigned long long>(left))
		return false;
	text.clear();
	const std::size_t PORTION = 65536;
	while (text.size() < n) {
		const std::size_t pos = text.size();
		const std::size_t count = std::min(PORTION, n - pos);
		// The text grows one portion ahead of the data: 70000 bytes are read as 65536 and then
		// 4464. A short read sets the fail state, and the text then holds a partial result that
		// the caller must drop.
		text.resize(pos + count);
		in.read(&text[pos], static_cast<std::streamsize>(count));
		if (!in)
			return false;
	}
	return true;
}

// The line break is part of the suffix, so messages can append it directly and stay unchanged when
// there is no extra text. The null test must come first, as a std::string cannot be built from a
// null pointer.
std::string suffixOf(const char * extraMsg) {
	return extraMsg == nullptr ? std::string() : "\n" + std::string(extraMsg);
}

} // namespace


Parameter::Parameter(const std::string & name_, double number, Unit unit) :
	name(name_), value(number), IO_unit(unit)
{
	// A number with the undefined unit (id 0) is stored as given. In contrast to set(), an
	// exception from the conversion is not caught here and leaves the constructor.
	if (unit.m_id != 0)
		UnitList::instance().convert(unit, Unit(unit.base_id()), value);
}


Parameter::Parameter(const std::string & name_, double number, const std::string & unitName) :
	Parameter(name_, number, Unit(unitName))
{
}


bool Parameter::set(double number, Unit unit, std::string * errText) {
	IO_unit = unit;
	value = number;
	try {
		UnitList::instance().convert(unit, Unit(unit.base_id()), value);
	}
	catch (Exception & ex) {
		// Puts the raw number back, whatever the failed conversion did to the value.
		value = number;
		if (errText != nullptr)
			*errText = ex.what();
		return false;
	}
	return true;
}


bool Parameter::set(const std::string & name_, double number, Unit unit, std::string * errText) {
	// The name is taken before the conversion, so it has changed even when false is returned.
	name = name_;
	return set(number, unit, errText);
}


// The result counts as set because it has a name, but checkedValue() rejects it for its undefined
// unit.
void Parameter::set(const std::string & name_, double number) {
	name = name_;
	value = number;
	IO_unit = Unit();
}


bool Parameter::set(const std::string & name_, const std::string & text, std::string * errText) {
	// the number and one unit name; the number is read whole once the unit is split off
	std::string_view numberText, unitText;
	std::string problem;
	double number = 0;
	const NumberTextStatus status = readNumberAndUnit(text, number, numberText, unitText);
	// The order of the cases picks the most specific message: first a number that was split off
	// but cannot be read, then a good number without unit, and last everything else, such as an
	// empty text or blanks inside the unit part.
	if (status != NT_Ok && !numberText.empty())
		problem = numberTextMessage(status, numberText, "parameter '" + name_ + "'");
	else if (status == NT_Ok && unitText.empty())
		// the number is fine: what is missing is the unit
		problem = FormatString("The value '%1' of parameter '%2' has no unit.").arg(message_text(std::string(numberText)))
				  .arg(name_).str();
	else if (status != NT_Ok || unitText.find_first_of(" \t\r\n") != std::string_view::npos)
		problem = FormatString("Error reading parameter from string '%1'.").arg(message_text(text)).str();
	// No member has changed up to here, so a text that cannot be parsed leaves the parameter as it
	// was. The same holds for an unknown unit name, because the Unit is built before set() is
	// entered.
	if (problem.empty())
		return set(name_, number, Unit(std::string(unitText)), errText);
	if (errText != nullptr)
		*errText = problem;
	return false;
}


void Parameter::clear() {
	name.clear();
	value = 0;
	IO_unit = Unit();
}


double Parameter::get_value(Unit unit) const {
	double v = value;
	try {
		// The conversion starts from the base unit, not from IO_unit, because that is how the
		// value is held: 293.15 asked for in C gives 20. Starting from IO_unit would convert a
		// second time.
		UnitList::instance().convert(Unit(IO_unit.base_id()), unit, v);
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatString("Error converting unit in parameter '%1'.").arg(name), "[Parameter::get_value]");
	}
	return v;
}


double Parameter::get_value_or_default(Unit unit, double defaultValue) const {
	// Only the name decides: a named parameter with value 0 returns 0, not the default.
	if (name.empty())
		return defaultValue;
	return get_value(unit);
}


Unit Parameter::unit() const {
	return Unit(IO_unit.base_id());
}


void Parameter::read(std::istream & in, bool noName) {
	const char * const FUNC_ID = "[Parameter::read]";
	ClassicLocale classic(in);
	std::string nameToken, separator, numberText, unitName;
	// Tokens end at white space, so the "=" needs blanks around it: "T = 20 C" gives "T", "=",
	// "20" and "C".
	if (noName)
		in >> numberText >> unitName;
	else
		in >> nameToken >> separator >> numberText >> unitName;
	if (in.fail())
		throw Exception("Error reading parameter.", FUNC_ID);
	double number = 0;
	// The number is taken as a whole token and parsed separately, so a token such as "3,2" is
	// rejected instead of being read as 3 with the rest left for the unit.
	const NumberTextStatus status = readNumber(numberText, number);
	if (status != NT_Ok)
		throw Exception(numberTextMessage(status, numberText, "parameter '" + (noName ? name : nameToken) + "'"),
						FUNC_ID);
	const Unit u(unitName);
	std::string errText;
	// When this fails, value and IO_unit have already been replaced by the raw number and the new
	// unit; only the name is still the old one.
	if (!set(number, u, &errText))
		throw Exception(errText, FUNC_ID);
	if (!noName)
		name = nameToken;
}


void Parameter::write(std::ostream & out, unsigned int indent, unsigned int nameWidth, bool withName) const {
	double v = value;
	// Converting before anything is written means that a failing conversion leaves no partial line
	// in the stream.
	UnitList::instance().convert(Unit(IO_unit.base_id()), IO_unit, v);
	ClassicLocale classic(out);
	out << std::string(indent, ' ');
	if (withName && !name.empty()) {
		// The width applies to the next output only, which is the name: with width 6, "T" is
		// followed by five blanks and then " = ".
		if (name.size() < nameWidth)
			out << std::setw(static_cast<int>(nameWidth)) << std::left;
		out << name << " = ";
	}
	out << v << ' ' << IO_unit.name() << std::endl;
}


std::string Parameter::toString(bool noName) const {
	return toString(IO_unit, noName);
}


std::string Parameter::toString(const Unit & unit, bool noName) const {
	std::ostringstream strm = ClassicLocale::outputStream();
	if (!noName)
		strm << name << " = ";
	// Going through get_value() makes a conversion error carry the parameter's name.
	strm << get_value(unit) << ' ' << unit.name();
	return strm.str();
}


// Everything is read into local variables first, in the order writeBinary() uses. A record with
// the name "T" takes 4 + 1 + 8 + 4 = 17 bytes.
void Parameter::readBinary(std::istream & in) {
	const char * const FUNC_ID = "[Parameter::readBinary]";
	std::int32_t n = 0;
	in.read(reinterpret_cast<char *>(&n), sizeof(n));
	// The sign must be tested before the cast to size_t below, where -1 would become a huge
	// length.
	if (!in || n < 0)
		throw Exception("Error reading name size.", FUNC_ID);
	std::string newName;
	if (n > 0 && !readBytes(in, newName, static_cast<std::size_t>(n)))
		throw Exception(FormatString("Error reading parameter name (%1 bytes).").arg(n), FUNC_ID);
	double newValue = 0;
	std::uint32_t unitId = 0;
	in.read(reinterpret_cast<char *>(&newValue), sizeof(newValue));
	in.read(reinterpret_cast<char *>(&unitId), sizeof(unitId));
	if (!in)
		throw Exception(FormatString("Error reading value of parameter '%1'.").arg(newName), FUNC_ID);
	// From here on the parameter changes. The unit comes last because setting it can still throw.
	name.swap(newName);
	value = newValue;
	IO_unit.set(unitId);
}


void Parameter::writeBinary(std::ostream & out) const {
	// A longer name would not fit the int32 length field, and the cast below would write a wrong
	// length.
	if (name.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
		throw Exception("Parameter name too long for binary form.", "[Parameter::writeBinary]");
	const std::int32_t n = static_cast<std::int32_t>(name.size());
	out.write(reinterpret_cast<const char *>(&n), sizeof(n));
	if (n > 0)
		out.write(name.data(), n);
	out.write(reinterpret_cast<const char *>(&value), sizeof(value));
	// The copy into a fixed-width type keeps the field at the four bytes that readBinary()
	// expects.
	const std::uint32_t unitId = IO_unit.m_id;
	out.write(reinterpret_cast<const char *>(&unitId), sizeof(unitId));
}


double Parameter::checkedValue(const std::string & expectedName, const std::string & targetUnit,
							   const std::string & limitUnit,
							   double lowerLimit, bool lowerInclusive,
							   double upperLimit, bool upperInclusive,
							   const char * extraMsg) const
{
	const char * const FUNC_ID = "[Parameter::checkedValue]";
	const std::string suffix = suffixOf(extraMsg);
	if (name.empty())
		throw Exception(FormatString("Parameter '%1' is missing/undefined.").arg(expectedName), FUNC_ID);
	if (name != expectedName)
		throw Exception(FormatString("Parameter '%1' has invalid name (got '%2').").arg(expectedName).arg(name), FUNC_ID);
	if (IO_unit.m_id == 0)
		throw Exception(FormatString("Undefined unit in parameter '%1'.%2").arg(name).arg(suffix), FUNC_ID);

	const UnitList & list = UnitList::instance();
	const UnitData * target = list.retrieve(targetUnit);
	if (target == nullptr)
		throw Exception(FormatString("Invalid target unit '%1'.").arg(targetUnit), FUNC_ID);
	const UnitData * limit = list.retrieve(limitUnit);
	if (limit == nullptr)
		throw Exception(FormatString("Invalid unit for limits '%1'.").arg(limitUnit), FUNC_ID);
	// The caller's two units are compared with each other first, so that a conversion failure
	// further down can be blamed on the parameter's own unit.
	if (target->m_baseId != limit->m_baseId)
		throw Exception(FormatString("Incompatible target unit '%1' and limit unit '%2'.").arg(targetUnit).arg(limitUnit),
						FUNC_ID);

	// Two conversions of the same base value: v is tested against the limits in their unit, r is
	// returned. With base unit m, 0.03 gives v = 30 for limits in mm and r = 3 for a target in cm.
	double v = value;
	double r = value;
	try {
		const UnitData * base = list.retrieve(IO_unit.base_id());
		list.convert(base, limit, v);
		list.convert(base, target, r);
	}
	catch (Exception &) {
		throw Exception(FormatString("Mismatching units in parameter '%1', cannot convert from unit '%2' to '%3'.%4")
						.arg(name).arg(IO_unit.name()).arg(targetUnit).arg(suffix), FUNC_ID);
	}

	if (lowerInclusive) {
		// The comparisons are written negated so that NaN, for which every comparison is false, is
		// out of range. No tolerance is applied at the limits.
		if (!(v >= lowerLimit))
			throw Exception(FormatString("Parameter '%1' out of range (must be >= %2 %3).%4")
							.arg(name).arg(lowerLimit).arg(limitUnit).arg(suffix), FUNC_ID);
	}
	else if (!(v > lowerLimit)) {
		throw Exception(FormatString("Parameter '%1' out of range (must be > %2 %3).%4")
						.arg(name).arg(lowerLimit).arg(limitUnit).arg(suffix), FUNC_ID);
	}
	if (upperInclusive) {
		if (!(v <= upperLimit))
			throw Exception(FormatString("Parameter '%1' out of range (must be <= %2 %3).%4")
							.arg(name).arg(upperLimit).arg(limitUnit).arg(suffix), FUNC_ID);
	}
	else if (!(v < upperLimit)) {
		throw Exception(FormatString("Parameter '%1' out of range (must be < %2 %3).%4")
						.arg(name).arg(upperLimit).arg(limitUnit).arg(suffix), FUNC_ID);
	}
	return r;
}


// The comparison uses the base values, but the message shows the limit in its own IO_unit, so a
// limit of 293.15 K given in C is reported as 20 C. NaN fails all four operators.
void Parameter::test(const Parameter & limit, oper_t op) const {
	const char * pattern = nullptr;
	switch (op) {
		case OP_LT : if (!(value < limit.value))  pattern = "Parameter '%1' out of range (must be < %2 %3)."; break;
		case OP_LE : if (!(value <= limit.value)) pattern = "Parameter '%1' out of range (must be <= %2 %3)."; break;
		case OP_GE : if (!(value >= limit.value)) pattern = "Parameter '%1' out of range (must be >= %2 %3)."; break;
		case OP_GT : if (!(value > limit.value))  pattern = "Parameter '%1' out of range (must be > %2 %3)."; break;
		default : break;
	}
	if (pattern != nullptr)
		throw Exception(FormatString(pattern).arg(name).arg(limit.get_value(limit.IO_unit)).arg(limit.IO_unit),
						"[Parameter::test]");
}


namespace {

// Supplies what test() leaves out: base values may be compared only when both units belong to one
// group. Units such as mm and cm pass, since the base ids are compared and not the units
// themselves.
void checkBound(const Parameter & p, const Parameter & bound, const char * FUNC_ID) {
	if (p.name.empty() || p.name != bound.name)
		throw Exception(bound.name + " is required", FUNC_ID);
	if (p.IO_unit.base_id() != bound.IO_unit.base_id())
		throw Exception("Invalid or unrecognized unit in parameter '" + bound.name + "' (must be convertible into "
						+ bound.unit().name() + ")", FUNC_ID);
}

} // namespace


void Parameter::checkIfValueIsLowerBound(const Parameter & bound, bool inclusive) const {
	checkBound(*this, bound, "[Parameter::checkIfValueIsLowerBound]");
	// The parameter itself is the lower bound of the argument, hence "less": 5 against 5 passes
	// when inclusive and fails when exclusive.
	test(bound, inclusive ? OP_LE : OP_LT);
}


void Parameter::checkIfValueIsUpperBound(const Parameter & bound, bool inclusive) const {
	checkBound(*this, bound, "[Parameter::checkIfValueIsUpperBound]");
	test(bound, inclusive ? OP_GE : OP_GT);
}


bool Parameter::operator!=(const Parameter & other) const {
	// The units themselves must match, not just their group: 1000 mm and 1 m count as different
	// although their base values agree.
	if (IO_unit.m_id != other.IO_unit.m_id)
		return true;
	// Near equality is not transitive, so this operator is unsuitable for grouping or sorting. A
	// parameter whose value is NaN differs even from itself.
	if (!nearlyEqual(value, other.value))
		return true;
	return name != other.name;
}


namespace {

/*! True for "-" and the units of the group of "---". */
bool withoutDimension(const Unit & unit) {
	// The group is recognised by the name of its base unit, so "%" is found through "---".
	const std::string & base = UnitList::instance().retrieve(unit.base_id())->m_name;
	return base == "-" || base == "---";
}

} // namespace


bool unitFits(const Unit & given, const Unit & expected) {
	// Must come before the group comparison, which would otherwise let two undefined units fit
	// each other.
	if (given.m_id == 0 || expected.m_id == 0)
		return false;
	if (given.base_id() == expected.base_id())
		return true;
	// Lets "%" stand where "-" is expected although their groups differ. Only the units are
	// judged; no value is converted.
	return withoutDimension(given) && withoutDimension(expected);
}


void checkParameterUnit(const Parameter & para, const std::string & expectedUnit, const char * functionId,
						const std::string & owner, const std::string & place)
{
	if (para.name.empty())
		return;
	// most values are given in the unit of their keyword: no look-up of its name then
	if (para.IO_unit.m_id != 0 && para.IO_unit.name() == expectedUnit)
		return;
	const UnitData * expected = expectedUnit.empty() ? nullptr : UnitList::instance().retrieve(expectedUnit);
	if (expected == nullptr || expected->m_id == 0)
		return;		// a keyword without unit (or with a mere description of one)
	// A set parameter with an undefined unit also gets this far, and it fails here because id 0
	// fits nothing.
	if (unitFits(para.IO_unit, Unit(expected->m_id)))
		return;
	// The owner text is inserted as it is and must bring its own leading blank, whereas the blank
	// and brackets around the place are added here, and only when it is not empty.
	throw Exception(FormatString("Parameter '%1'%2 has the value '%3' in a unit that cannot be converted to '%4'%5.")
					.arg(para.name).arg(owner).arg(para.toString(true)).arg(expectedUnit)
					.arg(place.empty() ? std::string() : " (" + place + ")"), functionId);
}

} // namespace KOR
