#ifndef salt_base_dataH
#define salt_base_dataH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include "salt_types.h"

namespace SALT_LIB {

class Species;

/*! The data of one solid salt phase: dissociation and water of crystallisation, anhydrous
	form, molar mass, the "Hdiss" function and the rate parameters of crystallisation (K_p,
	g_p) and dissolution (K_sol, g_sol). One entry of the table "SALT_BASE_DATA".
*/
class SaltBaseData {
public:
	/*! Empties texts, function and references; every number undefined. The higher-hydrate
		list stays.
	*/
	void clear();

	/*! Parses one entry: the ENTITY line with the ID, the dissociation string, the data line
		(molar mass and two values), then "Anhydrate", "Function Hdiss" and "Kinetics" sections.
		Does not clear first. True on success; false with one message appended to 'errText'.
		Every number is one whole word (KOR_NumberText.h); a word that is not one number, and a
		count of the dissociation string that is not one whole number, are refused with their
		text and 'place' (the entry's lines in the database file), before the message of the
		line. A Kinetics value that the line does not hold is stored as UNDEFINED_DBL.
	*/
	bool read(const std::string & entryText, std::string & errText, const TextPlace & place = TextPlace());

	/*! Writes the entry in the form read() accepts; numbers in the stream's format. */
	void write(std::ostream & out) const;

	/*! Resolves the dissociation string against 'species' (the "H2O" pair sets the water
		count); at least two references are needed. False with a message appended to 'errText'.
	*/
	bool updateReferences(const std::vector<Species> & species, std::string & errText);

	/*! Makes m_Hdiss when it has points; false with the function's message. */
	bool initCalculation(std::string & errText);

	/*! Number of dissociation references; throws std::runtime_error when there are none. */
	unsigned int ionCount() const;

	std::string						m_name;
	std::string						m_anhydrate;
	std::string						m_dissociation;
	/*! In g/mol. */
	double							m_molarMass = UNDEFINED_DBL;
	double							m_dataValue2 = UNDEFINED_DBL;
	double							m_dataValue3 = UNDEFINED_DBL;
	KOR::LinearSpline				m_Hdiss;
	/*! Water molecules per formula unit; UNDEFINED_DBL (read as 0) without an "H2O" pair. */
	double							m_hydrateWater = UNDEFINED_DBL;
	double							m_Kp = UNDEFINED_DBL;
	double							m_gp = UNDEFINED_DBL;
	double							m_Ksol = UNDEFINED_DBL;
	double							m_gsol = UNDEFINED_DBL;
	/*! Resolved dissociation string without the water pair. */
	std::vector<dissociation_ref_t>	m_dissociationRefs;
	/*! Calculation indexes of the solids of the same anhydrate with more water, set by
		SaltLibrary::initCalculation().
	*/
	std::vector<unsigned int>		m_higherHydrates;
};

} // namespace SALT_LIB

#endif // salt_base_dataH
