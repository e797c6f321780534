#ifndef MM_MoistureStorageH
#define MM_MoistureStorageH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>
#include <KOR_SplineLookup.h>
#include <KOR_math.h>

#include "MM_CubicMRCTransferFunction.h"
#include "MM_CubicRMRCTransferFunction.h"
#include "MM_MaterialFunctionBase.h"

namespace MM {

class Material;

/*! The moisture storage function group of a material, the content of the section
	"MOISTURE_STORAGE": the retention curves Theta_l(pC) and pC(Theta_l) (desorption and
	adsorption), the sorption isotherm Theta_l(RH), the unfrozen water content mwu(T), the
	function DE(pC), and model parameter blocks ("GAUSS", "VAN_GENUCHTEN").

	\code
	MM::MoistureStorage storage;
	storage.read(sectionLines);            // functions and [MODEL] blocks
	storage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE].m_x;   // pC values
	storage.write(out, 0, MM::MD_NONE, false);

	storage.prepareCalculation(&material, true);   // denormalised, generated, checked
	double theta = storage.Thetal_pl(-1e5, 293.15);           // m3/m3 at pl = -1e5 Pa
	double pl = storage.pl_Thetal(theta, 293.15, -1.2e5);     // back, seeded with a guess
	\endcode

	A copyable value type. Readers add to the content; the material clears a record before
	it reads a file. The preparation runs on one thread; the const evaluations Thetal_pl(),
	pl_Thetal(), pC_Thetal_iterative(), mwu_T() and DE_pl() may run on many threads at once.
	They allocate nothing and cost one table look-up and one logarithm, exponential or power of
	ten; only pl_Thetal() without a pC(Theta_l) table iterates. The table look-ups take constant
	time once buildLookups() has made them (the material does this at the end of its
	preparation); until then, and for a table that is no spline, the tables are searched.
*/
class MoistureStorage : public MaterialFunctionBase {
public:
	/*! The stored functions (keyword category "MoistureStorage::Functions"). */
	enum Functions {
		F_THETAL_PC_DE,		///< "Theta_l(pC)_de": desorption retention curve, Theta_l over pC
		F_PC_THETAL_DE,		///< "pC(Theta_l)_de": its inverse
		F_THETAL_RH,		///< "Theta_l(RH)": sorption isotherm
		F_THETAL_PC_AD,		///< "Theta_l(pC)_ad": adsorption curve
		F_PC_THETAL_AD,		///< "pC(Theta_l)_ad": its inverse
		F_MWU_T,			///< "mwu(T)": unfrozen water (kg/m3) over temperature (K)
		F_DE_PC,			///< "DE(pC)"
		NUM_F
	};

	/*! Retention models of the model blocks (keyword category "MoistureStorage::ModelTypes"). */
	enum ModelTypes {
		MT_GAUSS,			///< "GAUSS"
		MT_VAN_GENUCHTEN,	///< "VAN_GENUCHTEN"
		NUM_MT
	};

	/*! Form of the prepared storage function. */
	enum StorageType : unsigned int {
		ST_THETAL_PC	= 0,	///< Theta_l(pC) table
		ST_THETAL_RH	= 2,	///< Theta_l(RH) table
		ST_NONE			= 4		///< not prepared or not usable
	};

	/*! Empty functions, over-saturation slope 1e-4, cleared. */
	MoistureStorage();

	/*! Reads the body text of the section: the [MODEL] blocks, then keyword lines (FUNCTION
		with two lines of values; MODEL with the parameter line of a file older than version 6).
		Throws KOR::Exception chained with "Error reading moisture storage material data!"
		("[MoistureStorage::read]").
	*/
	void read(const std::string & data) override;
	/*! As above for the lines of the section; a FUNCTION line needs two further lines and a
		MODEL line one ("Error reading data for function '%1'.").
	*/
	void read(const std::vector<std::string> & lines) override;

	/*! The seven functions in binary table form, then the model list. Throws KOR::Exception
		"Error reading moisture storage data from input stream!" ("[MoistureStorage::readBinary]")
		chained on the cause; the group is then unchanged.
	*/
	void readBinary(std::istream & in) override;
	void writeBinary(std::ostream & out) const override;

	/*! Writes the section (nothing when it holds no function, no model block and 'writeEmpty'
		is not set); functions with 12 significant digits. The direction has no effect.
		Does not throw: a failure is reported as error message and marks the stream failed.
	*/
	void write(std::ostream & out, unsigned int indent, MaterialDirection direction, bool writeEmpty) const override;

	/*! Model blocks, functions, storage form, over-saturation slope and frost damage check
		return to their construction state; the prepared THETA_EFF copy, the reverse function
		and the transfer functions stay.
	*/
	void clear() override;


	// *** Preparation and checks ***

	/*! Prepares the group for calculation from the material's THETA_EFF, flags and
		FROST_DAMAGE_CHECK: denormalises normalised tables, takes Theta_l(pC)_de (continued to
		pC 12 when it ends with water content 0), else Theta_l(RH) with its reverse function,
		else generates Theta_l(pC)_de from a single GAUSS model block; then checks. AIR
		materials, vapour- and water-tight materials, a storage without data and a THETA_EFF
		that is missing or below 1e-20 leave ST_NONE without error.
		Errors: with 'withMoistureTransport' thrown chained with "Error initializing moisture
		storage functionality for calculation." ("[MoistureStorage::prepareCalculation]");
		without it written as error message and the call returns normally.
	*/
	void prepareCalculation(const Material * material, bool withMoistureTransport);

	/*! Multiplies the Theta_l values of Theta_l(pC)_de, pC(Theta_l)_de and Theta_l(RH) by the
		material's THETA_EFF when they are normalised (water contents from 1 to 0 within 0.001).
		Without a THETA_EFF of at least 1e-20 the range check warns and nothing is scaled.
	*/
	void denormalize(const Material * material);

	/*! Writes every text of checkFunctions() as warning. */
	void checkLimits(const Material * material) const;

	/*! The problems of the prepared functions (slopes, end values against THETA_EFF), one text
		each; empty when all is well or the group is not prepared.
	*/
	std::vector<std::string> checkFunctions(const Material * material) const;

	/*! Compares Theta_l(pC)_de with pC(Theta_l)_de point by point (tolerance 0.001) and warns
		about inconsistent tables; nothing without pC(Theta_l)_de.
	*/
	void doReverseCheck() const;

	/*! True when the wettest interval of the storage table (the first of Theta_l(pC)_de, else
		the last of Theta_l(RH)) holds at least half of thetaRef and its slope over pl differs
		from the over-saturation slope 1e-4 by a factor of 100 or more. slopeRatio and fraction
		(share of thetaRef in that interval) are set as far as they were computed, else 0.
	*/
	bool hasNumericallyUnfavorableStorage(double thetaRef, double & slopeRatio, double & fraction) const;

	/*! Makes the constant-time look-ups of the functions and of the reverse sorption isotherm
		(KOR::SplineLookup) from the current tables; the evaluations use them from then on.
		Reading, clearing and preparing drop them; after changing a table in place call this
		again (or dropLookups()). Allocates: set-up only.
	*/
	void buildLookups();
	/*! Drops the look-ups: the evaluations search the tables again. */
	void dropLookups();


	// *** Evaluation (const, allocation-free) ***

	/*! Water content (m3/m3) at the liquid pressure pl (Pa) and temperature T (K): THETA_EFF at
		saturation, a straight line of slope m_overSaturationSlope above it, the prepared table
		below it (T used only by the Theta_l(RH) form). Throws "Unsupported type of moisture
		storage function or missing initialisation." ("[MoistureStorage::Thetal_pl]") when the
		group is not prepared.
	*/
	double Thetal_pl(double pl, double T) const;

	/*! Liquid pressure (Pa) at the water content Theta_l; plGuess, the caller's last pressure,
		only seeds the iteration used without pC(Theta_l) table. The Theta_l(RH) form gives
		pressures between KOR::MIN_PC_T * T and -1 Pa below saturation. Throws "Unsupported type
		of moisture storage function or missing initialization." ("[MoistureStorage::pl_Thetal]")
		when the group is not prepared. Inline for the pC(Theta_l) table: called for every
		element at every model evaluation.
	*/
	double pl_Thetal(double Theta_l, double T, double plGuess) const;

	/*! pC at which Theta_l(pC)_de equals Theta_l, by secant iteration from pCStart (at most 50
		table evaluations; without convergence a warning and the last iterate). 14 for Theta_l 0.
		Throws "Invalid MRC function type." ("[MoistureStorage::pC_Thetal_iterative]") in any
		other form than ST_THETAL_PC.
	*/
	double pC_Thetal_iterative(double Theta_l, double pCStart) const;

	/*! Unfrozen water (kg/m3) at T (K), end values outside the table. An empty mwu(T) table
		throws the base spline's "Linear spline not properly initialized!".
	*/
	double mwu_T(double T) const;

	/*! DE(pC) at pC = log10(-pl); 0 without frost damage check or with fewer than two points.
		pl >= 0 throws the error of KOR::f_log10.
	*/
	double DE_pl(double pl) const;


	/*! The stored functions. */
	KOR::LinearSpline			m_functions[NUM_F];
	/*! Form of the prepared storage function. */
	StorageType					m_storageType = ST_NONE;
	/*! THETA_EFF (m3/m3) as copied by the preparation: the water content at pl = 0. */
	double						m_thetaEff = 0;
	/*! Slope (m3/m3 per Pa) of the line continuing the storage function above saturation. */
	double						m_overSaturationSlope = 1e-4;
	/*! Reverse sorption isotherm RH(Theta_l) of the Theta_l(RH) form. */
	KOR::LinearSpline			m_rhFromThetal;
	/*! Transition Theta_l(pl) between -100 Pa and saturation. */
	CubicMRCTransferFunction	m_transferFunction;
	/*! Reverse transition pl(Theta_l). */
	CubicRMRCTransferFunction	m_reverseTransferFunction;
	/*! FROST_DAMAGE_CHECK of the identification; negative: not given. */
	int							m_frostDamageCheck = -1;
	/*! Look-ups of m_functions and of m_rhFromThetal, made by buildLookups(); empty ones are
		evaluated through the tables.
	*/
	KOR::SplineLookup			m_lookups[NUM_F];
	KOR::SplineLookup			m_rhFromThetalLookup;

private:
	/*! Throws the error of pl_Thetal() for a group that is not prepared. */
	[[noreturn]] static void throwPlThetalNotPrepared();
	/*! pl_Thetal() below saturation without pC(Theta_l) table: iterated on Theta_l(pC), or
		from the reverse sorption isotherm.
	*/
	double pl_ThetalWithoutReverseTable(double Theta_l, double T, double plGuess) const;
};


inline double MoistureStorage::pl_Thetal(double Theta_l, double T, double plGuess) const {
	if (m_storageType == ST_NONE)
		throwPlThetalNotPrepared();
	if (Theta_l >= m_thetaEff)
		return (Theta_l - m_thetaEff) / m_overSaturationSlope;
	if (m_storageType == ST_THETAL_PC) {
		const KOR::LinearSpline & rmrc = m_functions[F_PC_THETAL_DE];
		if (!rmrc.m_x.empty())
			return -KOR::f_exp10(KOR::lookupValue(m_lookups[F_PC_THETAL_DE], rmrc, Theta_l));
	}
	return pl_ThetalWithoutReverseTable(Theta_l, T, plGuess);
}

} // namespace MM

#endif // MM_MoistureStorageH
