#ifndef salt_speciesH
#define salt_speciesH

#include <iosfwd>
#include <string>
#include <vector>

#include "salt_types.h"

namespace SALT_LIB {

class SaltSolution;
class SaltBaseData;
class PitzerSalt;
class PitzerIon;

/*! One line of the species table: ID, type, description, and the links to the records that
	describe the species. The links point into the lists of the owning SaltLibrary, which sets
	them when it links its database; they go stale when a table is read again.
*/
class Species {
public:
	/*! Reads "ID TYPE [description]". True on success; false, species unchanged, with
		"[Species::read]  Undefined or invalid species entry: \n  " + line + "\n" appended to
		'errText' when the ID or a valid type word is missing.
	*/
	bool read(const std::string & line, std::string & errText);

	/*! ID left-aligned in 15, a blank, the type left-aligned in 10, a blank, the description
		and a line feed; the stream is flushed.
	*/
	void write(std::ostream & out) const;

	/*! Empty ID and description, undefined type, no links; the index stays. */
	void clear();

	/*! The linked records; a missing link throws std::runtime_error
		"[Species::<accessor>]  Missing cross reference or data for species '<ID>'!".
	*/
	SaltSolution & solutionData() const;
	SaltBaseData & saltBaseData() const;
	PitzerSalt & pitzerSalt() const;
	PitzerIon & pitzerIon() const;

	/*! Position in the library's species list. */
	unsigned int	m_index = 0;
	/*! Species ID, compared exactly. */
	std::string		m_name;
	species_type_t	m_type = ST_UNDEFINED;
	std::string		m_description;

	SaltSolution *	m_solutionData = nullptr;
	SaltBaseData *	m_baseData = nullptr;
	PitzerSalt *	m_pitzerSalt = nullptr;
	PitzerIon *		m_pitzerIon = nullptr;
};

/*! Position of the first species with this ID, or species.size(). */
std::size_t findSpecies(const std::vector<Species> & species, const std::string & id);

/*! Resolves the pairs of count and ID of 'dissociation' into 'refs' (emptied first) against
	'species'. With 'hydrateWater' given, an "H2O" pair sets it and adds no reference. With
	'ionsOnly' every species must be of type ION. At least two references are needed. On
	failure appends a message beginning with 'funcId' ('ownerId' names the record) to
	'errText'; the references resolved so far stay.
*/
bool resolveDissociation(const std::string & dissociation, const std::vector<Species> & species,
						 bool ionsOnly, double * hydrateWater, const char * funcId, const std::string & ownerId,
						 std::vector<dissociation_ref_t> & refs, std::string & errText);

/*! Reads one type word: "ION", "SALT", "SOLUTION" or "OTHER" (exact); any other word, or no
	word, gives ST_UNDEFINED and sets the fail bit.
*/
std::istream & operator>>(std::istream & in, species_type_t & type);

/*! Writes the type text ("UNDEFINED" for any value other than the four types), honouring the
	stream's field width.
*/
std::ostream & operator<<(std::ostream & out, species_type_t type);

} // namespace SALT_LIB

#endif // salt_speciesH
