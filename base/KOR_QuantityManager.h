#ifndef KOR_QuantityManagerH
#define KOR_QuantityManagerH

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "KOR_Path.h"
#include "KOR_Quantity.h"

namespace KOR {

/*! A list of quantity definitions with lookup by type and name.

	The definitions stay in the order in which each (type, name) was first defined; a replaced
	definition keeps its position, so positions returned by index() stay valid until clear().
	No two definitions share type and name.
*/
class QuantityManager {
public:
	/*! Value of index() for a definition that is not in the list (all 32 bits set). */
	static constexpr unsigned int NOT_FOUND = 0xFFFFFFFFu;

	QuantityManager() = default;

	/*! Removes all definitions. */
	void clear();

	/*! Reads a definition text, one definition per line; blank lines and lines beginning with
		"#" are skipped. New definitions are appended, a definition of an existing type and name
		replaces the old one in place (with a progress message). Throws KOR::Exception at the
		first faulty line; the lines before it stay applied.
	*/
	void read(const std::string & data);
	/*! Reads a definition file with read(). Throws KOR::Exception when the file cannot be opened
		or holds a faulty line.
	*/
	void readFromFile(const Path & fname);

	/*! Writes all definitions in list order, one line each. */
	void write(std::ostream & out) const;
	/*! Writes all definitions to a file, replacing it only when everything was written (see
		write_file_atomically()). Throws KOR::Exception when the file cannot be written.
	*/
	void writeToFile(const Path & fname) const;

	/*! Appends a new definition; throws KOR::Exception when one with the same type and name
		exists (the list is then unchanged).
	*/
	void addQuantity(const Quantity & q);
	/*! Appends a new definition, or overwrites the one with the same type and name in place.
		Returns the definition's position.
	*/
	unsigned int addOrReplaceQuantity(const Quantity & q);

	/*! Position of the definition with the type and name of q, or NOT_FOUND. */
	unsigned int index(const Quantity & q) const;
	/*! The definition of that type and name; throws KOR::Exception when there is none. */
	const Quantity & quantity(Quantity::type_t type, const std::string & name) const;
	/*! The definition at position i; throws KOR::Exception when i is out of range. */
	const Quantity & quantity(unsigned int i) const;
	/*! The first definition in list order with that name, of any type; throws KOR::Exception
		when there is none.
	*/
	const Quantity & firstQuantityWithName(const std::string & name) const;

	/*! Copies of all definitions of that type, sorted by name. */
	std::set<Quantity> quantitiesOfType(Quantity::type_t type) const;
	/*! Copies of all definitions with that name, sorted by type. */
	std::set<Quantity> quantitiesWithName(const std::string & name) const;

	/*! All definitions in list order. */
	const std::vector<Quantity> & quantities() const { return m_quantities; }
	/*! Number of definitions. */
	unsigned int size() const { return static_cast<unsigned int>(m_quantities.size()); }

private:
	typedef std::pair<int, std::string> Key;

	static Key keyOf(const Quantity & q) { return Key(static_cast<int>(q.m_type), q.m_name); }

	/*! The definitions in order of first definition. */
	std::vector<Quantity>			m_quantities;
	/*! Position in m_quantities by (type, name); one entry per definition. */
	std::map<Key, unsigned int>		m_index;
};

} // namespace KOR

#endif // KOR_QuantityManagerH
