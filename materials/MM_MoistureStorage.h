#ifndef MM_MoistureStorageH
#define MM_MoistureStorageH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include "MM_CubicMRCTransferFunction.h"
#include "MM_CubicRMRCTransferFunction.h"
#include "MM_MaterialFunctionBase.h"

namespace MM {

/*! The moisture storage function group of a material, the content of the section
	"MOISTURE_STORAGE": the retention curves Theta_l(pC) and pC(Theta_l) (desorption and
	adsorption), the sorption isotherm Theta_l(RH), the unfrozen water content mwu(T), the
	function DE(pC), and model parameter blocks ("GAUSS", "VAN_GENUCHTEN").

	\code
	MM::MoistureStorage storage;
	storage.read(sectionLines);            // functions and [MODEL] blocks
	storage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE].m_x;   // pC values
	storage.write(out, 0, MM::MD_NONE, false);
	\endcode

	A copyable value type. Readers add to the content; the material clears a record before
	it reads a file.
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
};

} // namespace MM

#endif // MM_MoistureStorageH
