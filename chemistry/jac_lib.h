#ifndef jac_libH
#define jac_libH

#include <string>
#include <vector>

#include "jac_ion.h"
#include "jac_ionpair.h"
#include "jac_ionpairsamekind.h"
#include "jac_iontriple.h"
#include "jac_salt.h"

/*! \file jac_lib.h
	The Pitzer activity model (namespace JAC_LIB): water activity, ion activities, equilibrium
	constants and saturation ratios of the solid phases of an aqueous electrolyte solution.
*/

namespace JAC_LIB {

/*! Version text of the activity library. */
inline constexpr const char * VERSION_NUMBER = "1.6.0";

/*! Lowest and highest accepted temperature of a calculation, in K (both inclusive). */
inline constexpr double T_MIN = 225;
inline constexpr double T_MAX = 375.15;
/*! Largest accepted molality of a calculation, in mol/kg. */
inline constexpr double MOLALITY_MAX = 30;
/*! Molar mass of water, in kg/mol. */
inline constexpr double MOLAR_MASS_WATER = 0.01801534;
/*! Debye-Hueckel parameter b, in (kg/mol)^0.5. */
inline constexpr double DEBYE_HUECKEL_B = 1.2;
/*! Subtracted from ln gamma to give ln a of an ion of molality 0. */
inline constexpr double LN_ZERO_MOLALITY = 1e50;

/*! Pitzer ion-interaction model of an aqueous solution.

	Filled with parameter records (lists, record texts or a database text file), then bound to
	a selection of ions and salts by the init string; ion indexes follow the selection.
	Initialisation reports failure by a false result and a message in the error text; the
	calculations throw std::runtime_error. A calculation writes the temperature- and
	ionic-strength-dependent values into the records, so one instance serves one thread.
*/
class Jac {
public:
	/*! Copies the parameter lists (the salt list only when 'withoutSalts' is false; otherwise the
		salt list is emptied), then runs initialize().
	*/
	bool init(const std::string & initString, std::string & errText,
			  const std::vector<Ion> & ions, const std::vector<IonPair> & ionPairs,
			  const std::vector<IonPairSameKind> & ionPairsSameKind, const std::vector<IonTriple> & ionTriples,
			  const std::vector<Salt> & salts, bool withoutSalts);

	/*! Reads a JAC database text file into the five record texts and runs init_from_strings();
		an empty init string selects all ions of the file in file order.
	*/
	bool init(const std::string & initString, std::string & errText, const std::string & fileName);

	/*! Empties the lists, reads the records of the five texts and runs initialize(). After a
		failure the lists hold what was read before it.
	*/
	bool init_from_strings(const std::string & initString, std::string & errText,
						   const std::string & ionText, const std::string & ionPairText,
						   const std::string & ionPairSameKindText, const std::string & ionTripleText,
						   const std::string & saltText);

	/*! Selects ions and salts from the lists held and binds the records to ion indexes. */
	bool initialize(const std::string & initString, std::string & errText);

	/*! Empties the five lists. */
	void clear();

	/*! Water activity logarithm, ion activity logarithms (one per ion), saturation ratios and
		ln K (one per salt) at temperature T (K) for the molalities (mol/kg, one per ion).
		The caller provides the arrays in these sizes. Allocates nothing on success.
	*/
	void calculate(double T, const double * molalities, double & lnWaterActivity,
				   double * lnActivities, double * saturationRatios, double * lnK);

	/*! The array form after a check of the vector sizes: molalities and ion activities one per
		ion, saturation ratios and ln K one per salt.
	*/
	void calculate(double T, const std::vector<double> & molalities, double & lnWaterActivity,
				   std::vector<double> & lnActivities, std::vector<double> & saturationRatios,
				   std::vector<double> & lnK);

	/*! Water activity logarithm, activity-coefficient logarithms (sized to the ions) and ln K
		(sized to the salts); no saturation ratios, no upper molality bound.
	*/
	void calculateEquilibrium(double T, const std::vector<double> & molalities, double & lnWaterActivity,
							  std::vector<double> & lnActivityCoeffs, std::vector<double> & lnK);

	/*! Ionic strength I = 0.5 sum z_i^2 m_i. */
	double paraI(const double * molalities) const;
	/*! Z = sum |z_i| m_i. */
	double paraZ(const double * molalities) const;
	/*! Osmotic sum S = (sum m_i)(phi - 1); needs the record values of the same I. */
	double osmotCoeff(const double * molalities, double Aphi, double sqrtI, double Z) const;
	/*! F of the activity coefficients; needs the record values of the same I. */
	double paraF(const double * molalities, double Aphi, double sqrtI) const;
	/*! Fills the activity-coefficient logarithms, one per ion. */
	void calcActivityCoeff(double * lnActivityCoeffs, const double * molalities, double F, double Z) const;

	/*! The selected ions; an ion's position is its index. */
	std::vector<Ion>				m_ions;
	/*! Cation-anion records. */
	std::vector<IonPair>			m_ionPairs;
	/*! Records of two cations or two anions. */
	std::vector<IonPairSameKind>	m_ionPairsSameKind;
	/*! Three-ion records. */
	std::vector<IonTriple>			m_ionTriples;
	/*! Solid phases; a salt's position is its index. */
	std::vector<Salt>				m_salts;

private:
	/*! Steps shared by both calculations once I > 0: record update, osmotic sum, water activity
		logarithm (molality sum over 'molalityCount' entries), F and the activity coefficients.
	*/
	void activityCoefficients(double T, const double * molalities, std::size_t molalityCount, double I,
							  double & lnWaterActivity, double * lnActivityCoeffs, bool checkWaterActivity);
};

/*! Debye-Hueckel slope of the osmotic coefficient at T (K), about 0.3914 at 298.15 K. */
double APhi(double T);

/*! Debye-Hueckel slope of the apparent molal enthalpy at T (K), in J/mol: a fit of
	4 R T^2 dAphi/dT over 253.15 to 373.15 K (fit_A_L.py beside this source).
*/
double A_L(double T);

/*! Debye-Hueckel slope of the apparent molal heat capacity at T (K), in J/(mol K): dA_L/dT. */
double A_J(double T);

/*! Empties 'pieces', then appends the parts of 'text' between successive occurrences of
	'separator': before the first, between each two, after the last (each may be empty).
	Without an occurrence, or with an empty separator, the whole text is the one piece.
*/
void explode(const std::string & text, std::vector<std::string> & pieces, const std::string & separator);

} // namespace JAC_LIB

#endif // jac_libH
