#ifndef MM_ThermalTransportH
#define MM_ThermalTransportH

#include <iosfwd>
#include <string>
#include <vector>

#include <algorithm>

#include <KOR_Constants.h>
#include <KOR_LinearSpline.h>
#include <KOR_SplineLookup.h>

#include "MM_MaterialFunctionBase.h"

namespace MM {

class Material;

/*! The thermal transport function group of a material in one direction, the content of the
	section "HEAT_TRANSPORT" (direction u), "HEAT_TRANSPORT_V" or "HEAT_TRANSPORT_W": the thermal
	conductivity over the liquid water content, over the temperature (degrees Celsius) and of the
	frozen material over the moisture content, and model parameter blocks.

	\code
	MM::ThermalTransport & t = material.m_thermalTransport[MM::MD_U];
	t.prepareCalculation(&material, MM::MD_U);   // model by the tables given
	double l = t.lambda(0.1, 293.15, 0);          // W/mK at Theta_l 0.1 m3/m3, 20 C, no ice
	\endcode

	A copyable value type. Readers add to the content. The preparation runs on one thread;
	lambda() is const, allocates nothing, never throws and may run on many threads at once.
*/
class ThermalTransport : public MaterialFunctionBase {
public:
	/*! The stored functions (keyword category "ThermalTransport::Functions"). */
	enum Functions {
		F_LAMBDA_THETAL,		///< "lambda(Theta_l)"
		F_LAMBDA_T,				///< "lambda(T)", T in degrees Celsius
		F_LAMBDA_THETA_ICE,		///< "lambda(Theta_ice)"
		NUM_F
	};

	/*! Conductivity model chosen by the preparation; the values are part of the interface. */
	enum LambdaModel : unsigned int {
		LM_MOISTURE				= 0,	///< only lambda(Theta_l) given
		LM_TEMPERATURE			= 1,	///< only lambda(T) given
		LM_MOISTURE_TEMPERATURE	= 2,	///< both given
		LM_CONSTANT				= 3,	///< neither given: LAMBDA plus moisture and ice terms
		LM_NONE					= 4		///< not prepared, or LAMBDA of the direction missing
	};

	/*! Empty tables, cleared; m_lambdaDry 0. */
	ThermalTransport();

	/*! Thermal conductivity (W/mK) at the water content Theta_l (m3/m3, taken as 0 when the
		moisture is ignored), the temperature T (K) and the ice content Theta_ice (m3/m3):
		- LM_MOISTURE: lambda(Theta_l); with ice the ice term LAMBDA_ICE * Theta_ice, or, when
		  lambda(Theta_ice) is given, both tables mixed by the share of liquid in the total
		  moisture;
		- LM_TEMPERATURE: lambda(T) at T in degrees Celsius;
		- LM_MOISTURE_TEMPERATURE: the product of both tables times LAMBDA (scaling functions)
		  or divided by LAMBDA (absolute tables), plus the ice term;
		- LM_CONSTANT: LAMBDA + 0.56 Theta_l + LAMBDA_ICE Theta_ice;
		- LM_NONE: 0.
	*/
	double lambda(double Theta_l, double T, double Theta_ice) const;

	/*! Prepares the group of direction 'direction' for calculation: denormalises a normalised
		table, ignores moisture without a THETA_EFF of at least 1e-20, takes the LAMBDA of the
		direction (without one the group stays LM_NONE, with a warning but no error), chooses
		the model by the tables given and checks the tables against LAMBDA (warnings).
		Throws KOR::Exception chained with "Error initializing thermal transport functionality
		for calculation." ("[ThermalTransport::prepareCalculation]").
	*/
	void prepareCalculation(const Material * material, MaterialDirection direction);

	/*! Scales a normalised table in place with the u-direction parameters: lambda(Theta_l)
		(x 0 to 1, first y 1) to x * THETA_POR and y * LAMBDA when lambda(T) is empty;
		otherwise, without lambda(Theta_l), a lambda(T) that is 1 at 23 C to y * LAMBDA.
		A table stays unscaled, with a warning, when THETA_POR or LAMBDA is missing or below
		1e-20. Throws KOR::Exception ("[ThermalTransport::denormalize]") when the scaled table
		is not valid; the table is then unchanged.
	*/
	void denormalize(const Material * material);

	/*! Sets m_normalizedFunctions when the model is LM_MOISTURE_TEMPERATURE and both tables are
		1 (within KOR::NEAR_ZERO) at their reference points Theta_l = 0 and 23 C, and returns
		true then; false for two tables that differ there or are not 1; true for other models.
	*/
	bool checkLambdaFunctions();

	/*! Warns about tables that do not fit LAMBDA (type 2, level 2). Throws KOR::Exception
		"Material '%1' has an invalid lambda dry-value (negativ or zero).\n"
		("[ThermalTransport::checkLimits]") for LM_CONSTANT and LM_MOISTURE_TEMPERATURE with
		m_lambdaDry not above 0.
	*/
	void checkLimits(const Material * material) const;

	/*! Makes the constant-time look-ups of the tables (KOR::SplineLookup) from their current
		points; the evaluations use them from then on. Reading, clearing and preparing drop them;
		after changing a table in place call this again (or dropLookups()). Allocates: set-up only.
	*/
	void buildLookups();
	/*! Drops the look-ups: the evaluations search the tables again. */
	void dropLookups();

	/*! Reads the body text of the section: the [MODEL] blocks, then keyword lines (FUNCTION
		with two lines of values). Throws KOR::Exception chained with "Error reading thermal
		transport data!" ("[ThermalTransport::read]").
	*/
	void read(const std::string & data) override;
	/*! As above for the lines of the section; a FUNCTION line needs two further lines. */
	void read(const std::vector<std::string> & lines) override;

	/*! The three tables in binary form, then the model list. Throws KOR::Exception "Error
		reading thermal transport data from input stream!" ("[ThermalTransport::readBinary]")
		chained on the cause; the group is then unchanged.
	*/
	void readBinary(std::istream & in) override;
	void writeBinary(std::ostream & out) const override;

	/*! Writes the section for the direction (nothing when it holds no table, no model block
		and 'writeEmpty' is not set). Does not throw: a failure (an invalid direction included)
		is reported as error message and marks the stream failed.
	*/
	void write(std::ostream & out, unsigned int indent, MaterialDirection direction, bool writeEmpty) const override;

	/*! Model blocks and tables emptied, model LM_NONE, moisture ignored, no scaling functions;
		m_lambdaDry stays.
	*/
	void clear() override;

	/*! Thermal conductivity of liquid water (W/mK) in the constant model. */
	static constexpr double LAMBDA_WATER = 0.56;

	/*! The stored functions. */
	KOR::LinearSpline	m_functions[NUM_F];
	/*! The conductivity model. */
	LambdaModel			m_lambdaModel = LM_NONE;
	/*! LAMBDA (W/mK) of the direction, copied by the preparation. */
	double				m_lambdaDry = 0;
	/*! Set when the material has no usable THETA_EFF: the moisture content counts as 0. */
	bool				m_ignoreMoisture = true;
	/*! Set when lambda(Theta_l) and lambda(T) are both scaling functions. */
	bool				m_normalizedFunctions = false;
	/*! Look-ups of m_functions, made by buildLookups(); empty ones are evaluated through the
		tables.
	*/
	KOR::SplineLookup	m_lookups[NUM_F];

private:
	/*! Table f at x, through its look-up when it has one. */
	double tableValue(int f, double x) const { return KOR::lookupValue(m_lookups[f], m_functions[f], x); }
};

/*! True when the models are equal, the three tables have the same points (compared exactly;
	a NaN makes them unequal) and extrapolation, and the model blocks are equal in identifiers
	and content. m_lambdaDry and the flags are not compared.
*/
bool operator==(const ThermalTransport & a, const ThermalTransport & b);
inline bool operator!=(const ThermalTransport & a, const ThermalTransport & b) { return !(a == b); }


// Inline: called for every element at every model evaluation.
inline double ThermalTransport::lambda(double Theta_l, double T, double Theta_ice) const {
	if (m_ignoreMoisture)
		Theta_l = 0;
	if (m_lambdaModel == LM_CONSTANT)
		return m_lambdaDry + LAMBDA_WATER * Theta_l + KOR::LAMBDA_ICE * Theta_ice;
	const KOR::LinearSpline & lTheta = m_functions[F_LAMBDA_THETAL];
	if (m_lambdaModel == LM_MOISTURE) {
		const double v = tableValue(F_LAMBDA_THETAL, Theta_l);
		if (!(Theta_ice > 0))
			return v;
		const KOR::LinearSpline & lIce = m_functions[F_LAMBDA_THETA_ICE];
		if (lIce.m_x.empty())
			return v + KOR::LAMBDA_ICE * Theta_ice;
		// mixed by the liquid share of the total moisture (liquid-equivalent volume)
		const double thetaTot = Theta_l + KOR::RHO_ICE * Theta_ice / KOR::RHO_W;
		const double w = (thetaTot - Theta_ice) / thetaTot;
		const double x = std::min(thetaTot, std::max(lIce.m_x.back(), lTheta.m_x.back()));
		return (1 - w) * tableValue(F_LAMBDA_THETA_ICE, x) + w * tableValue(F_LAMBDA_THETAL, x);
	}
	if (m_lambdaModel == LM_MOISTURE_TEMPERATURE) {
		const double product = tableValue(F_LAMBDA_THETAL, Theta_l) * tableValue(F_LAMBDA_T, T - 273.15);
		return (m_normalizedFunctions ? product * m_lambdaDry : product / m_lambdaDry) + KOR::LAMBDA_ICE * Theta_ice;
	}
	if (m_lambdaModel == LM_TEMPERATURE)
		return tableValue(F_LAMBDA_T, T - 273.15);
	return 0;
}

} // namespace MM

#endif // MM_ThermalTransportH
