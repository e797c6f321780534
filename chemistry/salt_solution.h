#ifndef salt_solutionH
#define salt_solutionH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include "salt_types.h"

namespace SALT_LIB {

class Species;

/*! The data of one salt dissolved in water: its dissociation into ions, the solids that can
	crystallise from it, Tref and Ea, and tabulated functions. One entry of the table
	"SALT_SOLUTION_DATA".
*/
class SaltSolution {
public:
	/*! Empties texts, functions, transition curves and references; Tref and Ea undefined. */
	void clear();

	/*! Parses one entry: the ENTITY line with the ID, the dissociation string, the solid IDs,
		the line "Tref Ea", then "Function <id>" blocks of an x line and a y line. Does not clear
		first. True on success; false with one message appended to 'errText'. Every number is
		one whole word (KOR_NumberText.h): a word that is not one number, and a count of the
		dissociation string that is not one whole number, are refused with their text and
		'place' (the entry's lines in the database file), before the message of the line.
	*/
	bool read(const std::string & entryText, std::string & errText, const TextPlace & place = TextPlace());

	/*! Writes the entry in the form read() accepts; numbers in the stream's format. */
	void write(std::ostream & out) const;

	/*! Resolves the dissociation string against 'species' (at least two ions). True on
		success; false with a message appended to 'errText'.
	*/
	bool updateReferences(const std::vector<Species> & species, std::string & errText);

	/*! Makes the named functions that have points; false with the function's message. */
	bool initCalculation(std::string & errText);

	/*! The diffusion coefficient function at x; throws std::runtime_error without it. */
	double Ds(double, double x) const;

	std::string						m_name;
	std::string						m_dissociation;
	std::string						m_solidIds;
	KOR::LinearSpline				m_density;
	KOR::LinearSpline				m_cT;
	KOR::LinearSpline				m_csat;
	KOR::LinearSpline				m_aw;
	KOR::LinearSpline				m_gammaw;
	KOR::LinearSpline				m_relEta;
	KOR::LinearSpline				m_Ds;
	double							m_Tref = UNDEFINED_DBL;
	double							m_Ea = UNDEFINED_DBL;
	std::vector<KOR::LinearSpline>	m_transitionCurves;
	std::vector<dissociation_ref_t>	m_dissociationRefs;
};

/*! Builds 'spline' from an x line and a y line. False with the spline's own message in
	'errText' when they do not form a function (a word among the numbers included), followed
	by " (<where>)" when 'where' names the lines; a successful read replaces 'spline'.
*/
bool readSpline(const std::string & xLine, const std::string & yLine, KOR::LinearSpline & spline,
				std::string & errText, const std::string & where = std::string());

/*! The 'where' of readSpline() for the function lines 'xIndex' and 'xIndex' + 1 of an entry;
	empty when the file's lines are not known.
*/
std::string functionLines(const TextPlace & place, std::size_t xIndex);

} // namespace SALT_LIB

#endif // salt_solutionH
