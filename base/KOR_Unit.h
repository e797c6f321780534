#ifndef KOR_UnitH
#define KOR_UnitH

#include <iosfwd>
#include <string>

namespace KOR {

/*! A handle of one unit of the process-wide unit table (KOR::UnitList).

	A unit is its id, the position of its entry in the table; two units are the same
	unit exactly when their ids are equal. Name and base unit are looked up in the
	table on every request, the handle itself never stores a name. Id 0 is the unit
	"undefined", which stands for the absence of a unit.
*/
class Unit {
public:
	/*! The unit "undefined" (id 0); no table lookup. */
	Unit() = default;
	/*! The unit of that name; old names of renamed units are accepted.
		Throws "Unit '%1' not found." ("[Unit::Unit]") for any other name.
	*/
	explicit Unit(const std::string & name);
	/*! The unit with that id; throws "Unit index %1 out of range 0..%2." ("[Unit::Unit]"). */
	explicit Unit(unsigned int id);

	/*! Makes this the unit with that id; throws as the constructor ("[Unit::set]"). */
	void set(unsigned int id);
	/*! Makes this the unit of that name; throws as the constructor ("[Unit::set]"). */
	void set(const std::string & name);

	/*! The id, the position of the unit in the table. */
	unsigned int id() const { return m_id; }
	/*! The unit's name, held by the table. */
	const std::string & name() const;
	/*! Id of the base unit of the unit's group (the own id for a base unit). */
	unsigned int base_id() const;

	/*! The conversion from this unit to the target: a value in this unit, with the
		operation applied (1 add, 3 multiply, 5 special conversion, 0 none), gives the
		value in the target unit. For the target being this unit itself the result is
		factor 1 with operation 3 (multiply). Units of different groups throw the
		table's error.
	*/
	void relate_to(unsigned int targetId, double & factor, unsigned int & operation) const;
	/*! As above with the target given by name (old names accepted); throws
		"Unit '%1' not found." ("[Unit::relate_to]") for an unknown name.
	*/
	void relate_to(const std::string & targetName, double & factor, unsigned int & operation) const;
	/*! As above with the target unit. */
	void relate_to(Unit target, double & factor, unsigned int & operation) const;

	/*! The id; public since the unit is nothing but its id. */
	unsigned int m_id = 0;
};

inline bool operator==(Unit a, Unit b) { return a.m_id == b.m_id; }
inline bool operator!=(Unit a, Unit b) { return a.m_id != b.m_id; }
/*! Orders units by id (table order), e.g. for use as keys. */
inline bool operator<(Unit a, Unit b) { return a.m_id < b.m_id; }

/*! Writes the unit's name like any string (a field width set on the stream applies). */
std::ostream & operator<<(std::ostream & out, const Unit & unit);

/*! Extracts one white-space delimited token and makes the unit the unit of that name.
	A failed extraction leaves the unit unchanged; an unknown name throws
	"Unit '%1' not found." ("[Unit::Unit]").
*/
std::istream & operator>>(std::istream & in, Unit & unit);

} // namespace KOR

#endif // KOR_UnitH
