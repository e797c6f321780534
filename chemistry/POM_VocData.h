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
		text and a line feed. A word among the spline numbers throws KOR::Exception.
	*/
	bool read(const std::string & entryText, std::string & errText);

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

/*! Reads the number at the start of 'line' (leading white space skipped, the rest ignored,
	"C" locale); false when there is none.
*/
bool readLeadingNumber(const std::string & line, double & value);

} // namespace POM

#endif // POM_VocDataH
