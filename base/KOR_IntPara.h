#ifndef KOR_IntParaH
#define KOR_IntParaH

#include <iosfwd>
#include <string>

namespace KOR {

/*! A named integer without unit. It counts as set when its name is not empty.

	Text form: name " = " value. Binary form (machine byte order): uint32 name length n,
	n name bytes, int32 value.
*/
class IntPara {
public:
	/*! Comparison applied by test(): the integer parameter on the left, the limit on the right. */
	enum oper_t {
		OP_LT,	///< value < limit
		OP_LE,	///< value <= limit
		OP_GE,	///< value >= limit
		OP_GT	///< value > limit
	};

	/*! Unset: empty name, value 0. */
	IntPara() = default;
	IntPara(const std::string & name_, int value_) : name(name_), value(value_) {}

	/*! Assigns name and value. */
	void set(const std::string & name_, int value_) { name = name_; value = value_; }
	/*! Empty name, value 0. */
	void clear() { name.clear(); value = 0; }

	/*! Reads the text form; with 'noName' only the value and the name is kept.
		Throws "Error reading IntPara." ("[IntPara::read]") when the tokens cannot be read, and
		the number reader's message when the value token is not one whole number; the integer
		parameter stays unchanged then.
	*/
	void read(std::istream & in, bool noName = false);
	/*! Writes the text form with 'indent' leading blanks, the name padded to 'nameWidth'
		(only when 'withName' and the name is not empty) and a line end.
	*/
	void write(std::ostream & out, unsigned int indent = 0, unsigned int nameWidth = 0, bool withName = true) const;
	/*! "name = value", or only the value with 'noName'. */
	std::string toString(bool noName = false) const;

	/*! Reads the binary form (names up to 10000 bytes). Truncated or corrupt records throw
		KOR::Exception and leave the integer parameter unchanged.
	*/
	void readBinary(std::istream & in);
	/*! Writes the binary form. */
	void writeBinary(std::ostream & out) const;

	/*! The value as unsigned number; it must be > 0 with 'positive', otherwise >= 0.
		Throws 'msg' (when given) or "Invalid argument %1 to '%2' parameter!" ("[IntPara::toUInt]").
	*/
	unsigned int toUInt(bool positive, const char * msg = nullptr) const;

	/*! Compares the value with the limit's value; throws "IntPara '%1' out of range (must be ...)"
		("[IntPara::test]") when the comparison fails. Operators outside oper_t always pass.
	*/
	void test(const IntPara & limit, oper_t op) const;
	/*! The value must be at most the limit (inclusive) or below it; the integer parameter
		must be set with the limit's name.
	*/
	void checkIfValueIsBelowLimit(const IntPara & limit, bool inclusive) const;
	/*! The value must be at least the limit (inclusive) or above it; the integer parameter
		must be set with the limit's name.
	*/
	void checkIfValueIsAboveLimit(const IntPara & limit, bool inclusive) const;

	/*! True when values or names differ. */
	bool operator!=(const IntPara & other) const { return value != other.value || name != other.name; }
	bool operator==(const IntPara & other) const { return !operator!=(other); }

	/*! The keyword; empty when the integer parameter is not set. */
	std::string		name;
	/*! The value. */
	int				value = 0;
};

} // namespace KOR

#endif // KOR_IntParaH
