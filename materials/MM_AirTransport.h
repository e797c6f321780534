#ifndef MM_AirTransportH
#define MM_AirTransportH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include "MM_MaterialFunctionBase.h"

namespace MM {

/*! The air transport function group of a material in one direction, the content of the
	section "AIR_TRANSPORT" (direction u), "AIR_TRANSPORT_V" or "AIR_TRANSPORT_W": at most one
	table of the air permeability Kg over the liquid water content, and model parameter blocks.

	A copyable value type. Readers add to the content.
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
};

} // namespace MM

#endif // MM_AirTransportH
