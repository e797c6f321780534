#ifndef KOR_UnitListH
#define KOR_UnitListH

#include <iosfwd>
#include <string>
#include <vector>

#include "KOR_ptr_list.h"
#include "KOR_Unit.h"
#include "KOR_UnitData.h"

namespace KOR {

/*! The process-wide unit table.

	The table is built once per process from the unit definition text compiled into
	the program (281 units in 86 groups). Each group has one base unit, followed by its
	related units; the entry at position k has id k. Every value in the suite is kept in
	the base unit of its group and converted through this table.

	Definition text: one group per line, the base unit name followed by at least one more
	character, then any number of triples "operator factor name", separated by white
	space. Operators: "+" (v + factor), "-" (v - factor), "*" (v * factor), "/"
	(v / factor), "%" (special conversion by name); any other character means "same value".
	A line that holds only a name without anything behind it is skipped, an incomplete
	triple ends the line.

	After the first call of instance() the table is only read, from any thread, without
	locks. read(), read_file() and write() are meant for unit files and must not overlap
	with any other use of the table.
*/
class UnitList : public ptr_list<UnitData> {
public:
	/*! The single table, created and filled with the built-in units on the first call
		(thread-safe). If building the table throws, the next call tries again.
	*/
	static UnitList & instance();

	~UnitList() override;

	/*! Number of units in the table. */
	unsigned int count() const { return static_cast<unsigned int>(m_elements.size()); }

	/*! The entry of that name (an old name is first replaced by its current name);
		null when there is none. Names are compared byte for byte, nothing is trimmed.
	*/
	const UnitData * retrieve(const std::string & name) const;

	/*! The entry with that id. Throws ("[UnitList::retrieve]") when the id is not below
		the number of units.
	*/
	const UnitData * retrieve(unsigned int id) const {
		if (id >= m_elements.size())
			throwIndexOutOfRange(id);
		return m_elements[id];
	}

	/*! Reads a definition text. With 'replace' the text replaces the table; without it, a
		filled table is kept as it is and the result is true. The new table is built aside and
		replaces the old one only when the whole text was read: a stream that is failed at the
		start or breaks down while reading gives false, and a name that occurs twice in the text
		throws "Duplicate unit '%1' defined." ("[UnitList::read]"); both leave the table
		unchanged. Returns true when the table holds at least one unit afterwards (an empty text
		read with 'replace' empties the table and gives false).
	*/
	bool read(std::istream & in, bool replace);
	/*! As above, on a text in which every ";" first becomes a line feed. */
	bool read(const std::string & text, bool replace);
	/*! As above, on the content of a file. */
	bool read_file(const std::string & fileName, bool replace);
	/*! Replaces the table by the built-in definition text; true when at least one unit was read. */
	bool read_default();

	/*! Writes the table as definition text, one group per line ended by ";".
		The file is replaced only when everything was written (see write_file_atomically():
		links are written through, an existing file keeps its permissions).
		Returns false for an empty table or when writing fails.
	*/
	bool write(const std::string & fileName) const;

	/*! Every unit of the unit's group in table order, without the unit itself when
		'exclude' is true. True when the result is not empty.
	*/
	bool convertible_units(std::vector<Unit> & result, const Unit & unit, bool exclude) const;
	/*! Every unit in table order except "undefined". */
	void all_units(std::vector<Unit> & result) const;
	/*! Every base unit in table order; false (and the vector untouched) for an empty table. */
	bool base_units(std::vector<Unit> & result) const;

	// --- conversion ---

	/*! The relation (factor, operation) that turns a value in the source unit into a value
		in the target unit: operation 0 (unchanged), 1 (add factor), 3 (multiply by factor)
		or 5 (special conversion, see convert_special()).
		Throws ("[UnitList::relate_units]") for units of different groups, a zero factor that
		would divide, and a mix of offset and factor rules.
	*/
	void relate_units(const UnitData * source, const UnitData * target, double & factor, unsigned int & operation) const;

	/*! Converts the value from the source to the target unit. On error the value is unchanged. */
	void convert(const UnitData * source, const UnitData * target, double & value) const;
	/*! Converts the value from the source to the target unit (both looked up by id). */
	void convert(Unit source, Unit target, double & value) const {
		convert(retrieve(source.m_id), retrieve(target.m_id), value);
	}

	/*! Converts the value through the base unit when source or target is one of the
		square-root or logarithm units. Throws "Trying to take square root of negative number!"
		or "Trying to take logarithm of zero or negative number!" ("[UnitList::convert_special]").
	*/
	void convert_special(const UnitData * source, const UnitData * target, double & value) const;

	/*! The unit of a quantity in 'unit' integrated over space and/or time (e.g. "W/m2" over
		time gives "J/m2", "kg/m3s" over space and time gives "kg"). Without any flag the unit
		itself. Throws "Cannot obtain integral unit for base unit %1." ("[UnitList::integralQuantity]")
		when the unit has no such integral unit, or the constructor's error when the derived
		name is not a unit.
	*/
	static Unit integralQuantity(const Unit & unit, bool spaceIntegral, bool timeIntegral);

	/*! The text with the unit name in its first "[...]" replaced by the time-integral unit
		("Flux [W/m2]" gives "Flux [J/m2]"). Throws ("[UnitList::replaceUnitWithIntegralUnit]")
		for a text without bracket pair or a unit without time-integral unit.
	*/
	static std::string replaceUnitWithIntegralUnit(const std::string & text);

private:
	UnitList();

	[[noreturn]] void throwIndexOutOfRange(unsigned int id) const;
};

} // namespace KOR

#endif // KOR_UnitListH
