#ifndef jade_libH
#define jade_libH

#include <string>
#include <vector>

#include "jade_constants.h"
#include "jade_ion.h"
#include "jade_ionpair.h"
#include "jade_private.h"

/*! \file jade_lib.h
	The solution density model (namespace JADE_LIB): density and volume of an aqueous solution
	of several ions from the standard partial molar volumes, and the ion-interaction excess
	volume. Temperatures in K, molalities in mol per kg of water; no range checks.
*/

namespace JADE_LIB {

/*! Density of an aqueous ion solution.

	Set up from ion records, cation-anion records and an init string that selects and orders
	the ions; every molality vector follows the order of the init string. Set-up reports
	failure by a false result and a message in 'errText' (which it overwrites).
*/
class Jade {
public:
	/*! Reads the built-in data (ION_DATA, ION_PAIR_DATA), then initialises. */
	bool init(const std::string & initString, std::string & errText);
	/*! Reads the data file 'fileName', then initialises. */
	bool init(const std::string & initString, std::string & errText, const std::string & fileName);
	/*! Takes the given records, then initialises. */
	bool init(const std::string & initString, std::string & errText,
			  const std::vector<Ion> & ions, const std::vector<IonPair> & ionPairs);

	/*! Selects the ions named in the init string (a name given twice is selected twice) and
		keeps the pairs of which both ions are selected.
	*/
	bool initialize(const std::string & initString, std::string & errText);

	/*! Appends the ion records of an ion list text (records ended by ';'). */
	bool readIons(const std::string & text, std::string & errText);
	/*! Appends the records of an ion-pair list text (records introduced by "CApar"). */
	bool readIonPairs(const std::string & text, std::string & errText);

	/*! Empties both lists and sets both counts to 0. */
	void clear();

	/*! Density in kg/m3 at T for the molalities of the selected ions, without the excess
		volume; -1 when the vector holds fewer values than ions are selected.
	*/
	double density(double T, const std::vector<double> & molalities) const;

	/*! Density in kg/m3 and volume of the solution per kilogram of water in m3/kg. A vector
		with fewer values than selected ions writes "Molality vector size mismatch!" to the
		standard error stream and leaves both outputs unchanged.
	*/
	void calculate(double T, const std::vector<double> & molalities, double & density, double & volume) const;

	/*! Pitzer excess volume per kilogram of water, in cm3; one molality per selected ion. */
	double V_excess(double T, const std::vector<double> & molalities) const;

	/*! All known ions before initialisation, the selected ions after it. */
	std::vector<Ion>		m_ions;
	/*! Pairs; after initialisation only those of selected ions, with their indexes set. */
	std::vector<IonPair>	m_ionPairs;
	unsigned int			m_cationCount = 0;
	unsigned int			m_anionCount = 0;

private:
	/*! Sums of m_i * molar mass_i and m_i * V0_i(T) over the selected ions. */
	void sums(double T, const std::vector<double> & molalities, double & sumM, double & sumV) const;
};

} // namespace JADE_LIB

#endif // jade_libH
