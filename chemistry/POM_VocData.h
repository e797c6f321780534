#ifndef POM_VocDataH
#define POM_VocDataH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include "salt_types.h"

namespace POM {

/*! Marks a number of a VOC database record as not given (the salt database's mark). */
inline constexpr double UNDEFINED_DBL = SALT_LIB::UNDEFINED_DBL;

/*! One volatile organic compound of the VOC database ("VOC_DATA" table): name, description,
	formula, molar mass, liquid density, and the saturation vapour density and diffusion
	coefficient in air over the temperature. The property functions are read-only and may run
	concurrently.
*/
class VocData {
public:
	/*! Empty texts and splines, numbers UNDEFINED_DBL. */
	void clear();

	/*! Reads one entry of nine lines: "ENTITY name", description, formula, molar mass, liquid
		density, then the x and y lines of rhosat(T) and of Dair(T). True on success; false with
		one message appended to 'errText': the message, a line feed, two blanks, the entry
		text and a line feed. A word among the spline numbers throws KOR::Exception, which
		names the spline's lines. The number lines are read with readNumberLine(); 'place' tells
		where the entry's lines stand in the database file.
	*/
	bool read(const std::string & entryText, std::string & errText,
			  const SALT_LIB::TextPlace & place = SALT_LIB::TextPlace());

	/*! Writes the entry in the stream's format (the database writer sets scientific notation
		with 12 digits).
	*/
	void write(std::ostream & out) const;

	/*! Specific gas constant R / M in J/(kg K). */
	double Rv() const;
	/*! Saturation vapour density in kg/m3 at T in K; throws KOR::Exception without data. */
	double rhosat(double T) const;
	/*! rho / rhosat(T). */
	double relrho(double rho, double T) const;
	/*! Diffusion coefficient in air in m2/s at T in K; throws KOR::Exception without data. */
	double Dair(double T) const;

	std::string			m_name;
	std::string			m_description;
	std::string			m_formula;
	/*! In kg/mol. */
	double				m_molarMass = UNDEFINED_DBL;
	/*! In kg/m3. */
	double				m_liquidDensity = UNDEFINED_DBL;
	/*! Saturation vapour density in kg/m3 over T in K. */
	KOR::LinearSpline	m_rhoSat;
	/*! Diffusion coefficient in air in m2/s over T in K. */
	KOR::LinearSpline	m_Dair;
};

/*! The lines of 'text' split at line feeds (a last line without line feed counts). */
std::vector<std::string> entryLines(const std::string & text);

/*! Reads the number of line 'lineIndex' of an entry: its first word, read whole as one
	number (KOR_NumberText.h), may be followed by a unit name ("0.09214 kg/mol"), which is not
	read. False without a message when the line holds no word. A first word that is not one
	number, and text after it that begins like a second number ("36 5"), append
	"<funcId>  Cannot read '<text>' as a number in <subject> (<place of the line>).\n" to
	'errText' and give false.
*/
bool readNumberLine(const std::vector<std::string> & lines, std::size_t lineIndex, double & value,
					const char * funcId, const std::string & subject, const SALT_LIB::TextPlace & place,
					std::string & errText);

} // namespace POM

#endif // POM_VocDataH
