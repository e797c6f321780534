#ifndef MM_AirTransportH
#define MM_AirTransportH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>
#include <KOR_SplineLookup.h>
#include <KOR_math.h>

#include "MM_MaterialFunctionBase.h"

namespace MM {

class Material;

/*! The air transport function group of a material in one direction, the content of the
	section "AIR_TRANSPORT" (direction u), "AIR_TRANSPORT_V" or "AIR_TRANSPORT_W": at most one
	table of the air permeability Kg over the liquid water content, and model parameter blocks.

	\code
	MM::AirTransport & a = material.m_airTransport[MM::MD_U];
	a.prepareCalculation(&material, MM::MD_U);   // KG and the moisture limit of the material
	double Kg = a.Kg_Thetal(0.1);                 // s at Theta_l 0.1 m3/m3
	\endcode

	A copyable value type. Readers add to the content. The preparation runs on one thread (it
	may change the material); Kg_Thetal() is const, allocates nothing, never throws and may run
	on many threads at once.
*/
class AirTransport : public MaterialFunctionBase {
public:
	/*! The stored functions (keyword category "AirTransport::Functions"). */
	enum Functions {
		F_KG_THETAL,	///< "Kg(Theta_l)", also "Kg(Ol)"; Kg in s, not logarithmic
		NUM_F
	};

	/*! Permeability model chosen by the preparation. */
	enum KgModel : unsigned int {
		KM_FUNCTION	= 0,	///< from the Kg(Theta_l) table
		KM_LINEAR	= 1,	///< linear from KG at Theta_l = 0 to 0 at m_thetaLimit
		KM_NONE		= 2		///< not prepared, or the material is air-tight
	};

	/*! Empty table, cleared; m_thetaLimit and m_kgDry 0. */
	AirTransport();

	/*! Air permeability (s) at the water content Theta_l (m3/m3): m_kgDry while the group is
		constant (not prepared, or the material is air-tight; 0 before the first preparation);
		the table (KM_FUNCTION); KG falling linearly to 0 at m_thetaLimit and smoothed to zero
		slope over the last 0.001 m3/m3 (KM_LINEAR); otherwise 0.
	*/
	double Kg_Thetal(double Theta_l) const;

	/*! Prepares the group of direction 'direction' for calculation; nothing for an AIR_TIGHT
		material. Takes the KG of the direction (missing or below 1e-20: "KG is necessary for air
		flow model.") and the moisture limit THETA_POR, else THETA_EFF, else 1 m3/m3 for a
		material flagged AIR (which then gets THETA_POR = THETA_EFF = 1 m3/m3), else the value
		THETA_EFF holds; then the table form or the linear model, and the table checked.
		Does not denormalise. Throws KOR::Exception chained with "Error initializing air
		transport functionality for calculation." ("[AirTransport::prepareCalculation]").
	*/
	void prepareCalculation(Material * material, MaterialDirection direction);

	/*! Scales a normalised table (x 0 to 1, y 1 to 0, within 0.001) in place to x * THETA_POR
		and y * KG of the u direction. Throws KOR::Exception ("[AirTransport::denormalize]")
		"Required parameter MP_THETA_POR for denormalization of Kg(Theta_l) spline." or "Required
		parameter MP_KG for denormalization of Kg(Theta_l) spline." when a parameter is missing or
		not above 0; the table is then unchanged.
	*/
	void denormalize(const Material * material);

	/*! Checks the table of the KM_FUNCTION model against KG and the moisture limit; throws
		KOR::Exception ("[AirTransport::checkLimits]") at the first failure.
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
		with two lines of values). Throws KOR::Exception chained with "Error reading air
		transport data!" ("[AirTransport::read]").
	*/
	void read(const std::string & data) override;
	/*! As above for the lines of the section; a FUNCTION line needs two further lines. */
	void read(const std::vector<std::string> & lines) override;

	/*! The table in binary form, then the model list. Throws KOR::Exception "Error reading air
		transport data from input stream!" ("[AirTransport::readBinary]") chained on the cause;
		the group is then unchanged.
	*/
	void readBinary(std::istream & in) override;
	void writeBinary(std::ostream & out) const override;

	/*! Writes the section for the direction (nothing when it holds no table, no model block
		and 'writeEmpty' is not set). Does not throw: a failure (an invalid direction included)
		is reported as error message and marks the stream failed.
	*/
	void write(std::ostream & out, unsigned int indent, MaterialDirection direction, bool writeEmpty) const override;

	/*! Model blocks and table emptied, model KM_NONE, constant permeability; m_thetaLimit and
		m_kgDry stay.
	*/
	void clear() override;

	/*! Width (m3/m3) of the smoothing of the linear model before its limit. */
	static constexpr double SMOOTHING = 0.001;

	/*! The stored table. */
	KOR::LinearSpline	m_functions[NUM_F];
	/*! The permeability model. */
	KgModel				m_kgModel = KM_NONE;
	/*! Water content (m3/m3) at which the linear model reaches 0. */
	double				m_thetaLimit = 0;
	/*! KG (s) of the direction. */
	double				m_kgDry = 0;
	/*! When set the permeability is m_kgDry at every water content. */
	bool				m_constantKg = true;
	/*! Look-ups of m_functions, made by buildLookups(); empty ones are evaluated through the
		tables.
	*/
	KOR::SplineLookup	m_lookups[NUM_F];
};


// Inline: called for every element at every model evaluation.
inline double AirTransport::Kg_Thetal(double Theta_l) const {
	if (m_constantKg)
		return m_kgDry;
	if (m_kgModel == KM_LINEAR) {
		const double b = m_thetaLimit;
		if (Theta_l <= b - SMOOTHING)
			return m_kgDry * (b - Theta_l) / b;
		if (Theta_l >= b)
			return 0;
		return m_kgDry * SMOOTHING / b * KOR::scale2(b - Theta_l, SMOOTHING);
	}
	if (m_kgModel == KM_FUNCTION)
		return KOR::lookupValue(m_lookups[F_KG_THETAL], m_functions[F_KG_THETAL], Theta_l);
	return 0;
}

} // namespace MM

#endif // MM_AirTransportH
