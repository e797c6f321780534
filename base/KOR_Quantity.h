#ifndef KOR_QuantityH
#define KOR_QuantityH

#include <iosfwd>
#include <string>

#include "KOR_Color.h"
#include "KOR_Unit.h"

namespace KOR {

/*! The definition of one physical value that the simulation model computes and outputs record:
	type, identification name, description, default unit and display colour.

	Definition line, as read and written:
	\code
	STATE               Temperature                             [C]       'Temperature'{#ffc04000}
	\endcode
	type keyword, name, unit in square brackets, optionally a description in apostrophes and a
	colour in braces. The unit must stand before the colour, keyword and name before the unit.
	A colour whose four components are all 0 means "no colour" and is not written.

	Two quantities denote the same definition when type and name are equal.
*/
class Quantity {
public:
	/*! Kinds of quantities; the enumerators carry the keywords' names. */
	enum type_t {
		STATE,
		FLUX,
		BCFLUX,
		SOURCE,
		INTERFACE,
		LOAD,
		/*! No type: the state of a cleared quantity. */
		NUM_TYPES
	};

	/*! The cleared state. */
	Quantity() = default;
	/*! Type and name, everything else cleared; used as lookup key. */
	Quantity(type_t type, const std::string & name) : m_name(name), m_type(type) {}
	/*! All fields given. */
	Quantity(type_t type, const std::string & name, const std::string & description, const Unit & unit,
			 const Color & color) :
		m_name(name), m_type(type), m_description(description), m_unit(unit), m_color(color)
	{}

	/*! Type NUM_TYPES, empty name and description, unit "undefined", colour all 0. */
	void clear();

	/*! The keyword of the type; throws KOR::Exception for values outside STATE..LOAD. */
	static const char * type2string(type_t t);
	/*! The type whose keyword equals s exactly; throws KOR::Exception otherwise. */
	static type_t string2type(const std::string & s);

	/*! Reads one definition line. Type, name and unit are always set; description and colour
		keep their values when the line gives none. Throws KOR::Exception for a malformed line;
		fields set before the error stay set.
	*/
	void read(const std::string & line);
	/*! Writes the definition line: indent blanks, keyword padded to 20 characters, name padded
		to 40, "[unit]" padded to 10, then 'description' and {colour} when present, a line end;
		the stream is flushed. Throws KOR::Exception for the type NUM_TYPES.
	*/
	void write(std::ostream & out, int indent) const;

	/*! Order by name (byte-wise), then type. */
	bool operator<(const Quantity & other) const;

	/*! Identification name; one word. */
	std::string		m_name;
	/*! Kind of quantity. */
	type_t			m_type = NUM_TYPES;
	/*! Free text; may contain blanks and apostrophes. */
	std::string		m_description;
	/*! Default unit. */
	Unit			m_unit;
	/*! Display colour; all components 0 means no colour. */
	Color			m_color;
};

} // namespace KOR

#endif // KOR_QuantityH
