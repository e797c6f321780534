#ifndef MM_ThermalTransportH
#define MM_ThermalTransportH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include "MM_MaterialFunctionBase.h"

namespace MM {

/*! The thermal transport function group of a material in one direction, the content of the
	section "HEAT_TRANSPORT" (direction u), "HEAT_TRANSPORT_V" or "HEAT_TRANSPORT_W": the thermal
	conductivity over the liquid water content, over the temperature (degrees Celsius) and of the
	frozen material over the moisture content, and model parameter blocks.

	A copyable value type. Readers add to the content.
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
};

/*! True when the models are equal, the three tables have the same points (compared exactly;
	a NaN makes them unequal) and extrapolation, and the model blocks are equal in identifiers
	and content. m_lambdaDry and the flags are not compared.
*/
bool operator==(const ThermalTransport & a, const ThermalTransport & b);
inline bool operator!=(const ThermalTransport & a, const ThermalTransport & b) { return !(a == b); }

} // namespace MM

#endif // MM_ThermalTransportH
