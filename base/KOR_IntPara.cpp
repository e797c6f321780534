/*
 * Moves a named integer between text, a binary record and memory, and checks it against limits.
 * Both readers parse into locals and assign the members last, so an exception leaves the old name
 * and value in place. The limit checks first compare names and then leave the numeric comparison
 * to test(). Failures are reported by throwing KOR::Exception.
 */
#include "KOR_IntPara.h"

#include <cstdint>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

#include "KOR_ClassicLocale.h"
#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_InputOutput.h"
#include "KOR_NumberText.h"

namespace KOR {

void IntPara::read(std::istream & in, bool noName) {
	ClassicLocale classic(in);
	std::string nameToken, separator, numberText;
	// Tokens end at white space: "n = 5" gives the three expected here, while "n=5" is a single
	// token.
	if (noName)
		in >> numberText;
	else
		in >> nameToken >> separator >> numberText;
	if (in.fail())
		throw Exception("Error reading IntPara.", "[IntPara::read]");
	int number = 0;
	// Converting the complete token rejects input such as "12abc", where extracting an int
	// directly would take 12 and leave the rest in the stream.
	const NumberTextStatus status = readWholeNumber<int>(numberText, number);
	if (status != NT_Ok)
		throw Exception(numberTextMessage(status, numberText, "parameter '" + (noName ? name : nameToken) + "'",
										  std::string(), true, wholeNumberRange<int>()), "[IntPara::read]");
	value = number;
	if (!noName)
		name = nameToken;
}


void IntPara::write(std::ostream & out, unsigned int indent, unsigned int nameWidth, bool withName) const {
	ClassicLocale classic(out);
	out << std::string(indent, ' ');
	if (withName && !name.empty()) {
		// The width applies only to the next output, the name: "abc" with nameWidth 8 gets five
		// blanks before " = ". Longer names are not cut.
		if (name.size() < nameWidth)
			out << std::setw(static_cast<int>(nameWidth)) << std::left;
		out << name << " = ";
	}
	out << value << std::endl;
}


std::string IntPara::toString(bool noName) const {
	std::ostringstream strm = ClassicLocale::outputStream();
	if (!noName)
		strm << name << " = ";
	strm << value;
	return strm.str();
}


void IntPara::readBinary(std::istream & in) {
	std::string newName;
	read_string_binary(in, newName, 10000);
	std::int32_t newValue = 0;
	in.read(reinterpret_cast<char *>(&newValue), sizeof(newValue));
	if (!in)
		throw Exception(FormatString("Error reading value of IntPara '%1'.").arg(newName), "[IntPara::readBinary]");
	name.swap(newName);
	value = newValue;
}


void IntPara::writeBinary(std::ostream & out) const {
	write_string_binary(out, name);
	// The fixed-width copy keeps the value at the four bytes that readBinary() expects.
	const std::int32_t v = value;
	out.write(reinterpret_cast<const char *>(&v), sizeof(v));
}


unsigned int IntPara::toUInt(bool positive, const char * msg) const {
	// The sign is tested before the cast, since a negative value would wrap to a large unsigned
	// one. Zero passes only without 'positive'.
	if (positive ? value > 0 : value >= 0)
		return static_cast<unsigned int>(value);
	if (msg != nullptr)
		throw Exception(msg, "[IntPara::toUInt]");
	throw Exception(FormatString("Invalid argument %1 to '%2' parameter!").arg(value).arg(name), "[IntPara::toUInt]");
}


void IntPara::test(const IntPara & limit, oper_t op) const {
	// Stays null when the comparison holds. With value 5 and limit 5, OP_LE passes but OP_LT
	// selects a message.
	const char * pattern = nullptr;
	switch (op) {
		case OP_LT : if (!(value < limit.value))  pattern = "IntPara '%1' out of range (must be < %2)"; break;
		case OP_LE : if (!(value <= limit.value)) pattern = "IntPara '%1' out of range (must be <= %2)"; break;
		case OP_GE : if (!(value >= limit.value)) pattern = "IntPara '%1' out of range (must be >= %2)"; break;
		case OP_GT : if (!(value > limit.value))  pattern = "IntPara '%1' out of range (must be > %2)"; break;
		default : break;
	}
	if (pattern != nullptr)
		throw Exception(FormatString(pattern).arg(name).arg(limit.value), "[IntPara::test]");
}


void IntPara::checkIfValueIsBelowLimit(const IntPara & limit, bool inclusive) const {
	// Two unset parameters have equal, empty names, so the comparison alone would accept them.
	if (name.empty() || name != limit.name)
		throw Exception(limit.name + " is required", "[IntPara::checkIfValueIsBelowLimit]");
	test(limit, inclusive ? OP_LE : OP_LT);
}


void IntPara::checkIfValueIsAboveLimit(const IntPara & limit, bool inclusive) const {
	// As for the upper limit, an unset parameter is refused before its default value 0 could be
	// compared.
	if (name.empty() || name != limit.name)
		throw Exception(limit.name + " is required", "[IntPara::checkIfValueIsAboveLimit]");
	test(limit, inclusive ? OP_GE : OP_GT);
}

} // namespace KOR
