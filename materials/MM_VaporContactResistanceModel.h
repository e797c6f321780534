#ifndef MM_VaporContactResistanceModelH
#define MM_VaporContactResistanceModelH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include "MM_MaterialFunctionBase.h"

namespace MM {

/*! The vapour contact resistance of a material surface, the content of the section
	"VAPOR_CONTACT_RESISTANCE": the diffusion-equivalent air layer thickness sd over the relative
	humidity for the positive and the negative direction of vapour flow, with weighting factors
	and the parameters of square scaling functions. A data carrier: nothing of it is evaluated
	here. It never has model blocks.

	A copyable value type.
*/
class VaporContactResistanceModel : public MaterialFunctionBase {
public:
	/*! The tables (keyword category "VaporContactResistanceModel::Functions"). */
	enum Functions {
		F_SD_POS_RH,	///< "sd+(rh)": sd over rh, positive flow direction
		F_SD_NEG_RH,	///< "sd-(rh)": sd over rh, negative flow direction
		NUM_F
	};

	/*! The parameters (keyword category "VaporContactResistanceModel::Param"), without unit. */
	enum Param {
		P_WEIGHT_FACTOR_POS,	///< default 1
		P_WEIGHT_FACTOR_NEG,	///< default 1
		P_SCALING_A_POS,		///< default 0
		P_SCALING_B_POS,		///< default 0
		P_SCALING_C_POS,		///< default 0
		P_SCALING_A_NEG,		///< default 0
		P_SCALING_B_NEG,		///< default 0
		P_SCALING_C_NEG,		///< default 0
		NUM_P
	};

	/*! Empty tables, parameters at their defaults. */
	VaporContactResistanceModel();

	/*! True when the sd+(rh) table is empty: the resistance does not depend on moisture. */
	bool isConstant() const;
	/*! True when both tables are given. */
	bool isDirectionDependent() const;

	/*! Reads the body text of the section (blank lines skipped; parameter lines, FUNCTION with
		two lines of values). Throws KOR::Exception chained with "Error reading vapor transport
		resistance section!" ("[VaporContactResistanceModel::read]"); what was read before the
		error stays.
	*/
	void read(const std::string & data) override;
	/*! As above for the lines of the section, chained with "Error reading material vapor
		transport resistance section!"; a FUNCTION line needs two further lines.
	*/
	void read(const std::vector<std::string> & lines) override;

	/*! Both tables in binary form, then the eight parameters as doubles. Throws KOR::Exception
		"Error reading vapor contact resistance data from input stream!"
		("[VaporContactResistanceModel::readBinary]") chained on the cause; the object is then
		unchanged.
	*/
	void readBinary(std::istream & in) override;
	void writeBinary(std::ostream & out) const override;

	/*! Writes the section, also when everything is empty: the tables, and the parameters that
		differ from their defaults (or, with 'writeEmpty', the weighting factors and the negative
		scaling parameters). The direction is not used. Does not throw: a failure is reported as
		error message and marks the stream failed.
	*/
	void write(std::ostream & out, unsigned int indent, MaterialDirection direction, bool writeEmpty) const override;

	/*! Empty tables, parameters at their defaults. */
	void clear() override;

	/*! The tables. */
	KOR::LinearSpline	m_functions[NUM_F];
	/*! The parameters. */
	double				m_para[NUM_P];

private:
	/*! Reads the lines with the given context message for errors. */
	void readLines(const std::vector<std::string> & lines, bool listForm, const char * context);
};

} // namespace MM

#endif // MM_VaporContactResistanceModelH
