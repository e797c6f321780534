#ifndef MM_MoistureTransportH
#define MM_MoistureTransportH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>
#include <KOR_SplineLookup.h>
#include <KOR_math.h>

#include "MM_MaterialFunctionBase.h"

namespace MM {

class Material;

/*! The moisture transport function group of a material in one direction, the content of the
	section "MOISTURE_TRANSPORT" (direction u), "MOISTURE_TRANSPORT_V" or "MOISTURE_TRANSPORT_W":
	the liquid conductivity lgKl(Theta_l), the liquid diffusivity lgDl(Theta_l), the vapour
	conductivity lgKv(Theta_l) (base-10 logarithms) and the vapour diffusion resistance factor
	mew(RH), and model parameter blocks ("SERIAL_PARALLEL").

	\code
	MM::MoistureTransport transport;
	transport.read(sectionLines);
	transport.write(out, 0, MM::MD_V, false);   // "[MOISTURE_TRANSPORT_V]"

	material.m_moistureStorage.prepareCalculation(&material, true);
	transport.prepareCalculation(&material, MM::MD_U);     // after the moisture storage
	double Kl = transport.Kl_Thetal(0.1);                  // s
	double Kv = transport.Kv_Thetal(0.1, 0.8);             // s
	\endcode

	A copyable value type. Readers add to the content. The preparation runs on one thread;
	the const evaluations may run on many threads at once. They allocate nothing, check no
	function type and cost one table look-up and at most one power of ten. The table look-ups take
	constant time once buildLookups() has made them (the material does this at the end of its
	preparation); until then the tables are searched.
*/
class MoistureTransport : public MaterialFunctionBase {
public:
	/*! The stored functions (keyword category "MoistureTransport::Functions"). */
	enum Functions {
		F_LGKL_THETAL,		///< "lgKl(Theta_l)": log10 of the liquid conductivity (s)
		F_LGDL_THETAL,		///< "lgDl(Theta_l)": log10 of the liquid diffusivity (m2/s)
		F_LGKV_THETAL,		///< "lgKv(Theta_l)": log10 of the vapour conductivity (s)
		F_MEW_RH,			///< "mew(RH)": vapour diffusion resistance factor (-)
		NUM_F
	};

	/*! Models of the model blocks (keyword category "MoistureTransport::ModelTypes"). */
	enum ModelTypes {
		MT_SERIAL_PARALLEL,	///< "SERIAL_PARALLEL", also "SP_MODEL"
		NUM_MT
	};

	/*! How the prepared group describes liquid transport. */
	enum LiquidFunctionType : unsigned int {
		LFT_KL,		///< from the lgKl table
		LFT_DL,		///< from the lgDl table through the Kirchhoff potential
		LFT_NONE	///< no liquid transport prepared
	};

	/*! How the prepared group describes vapour transport. */
	enum VaporFunctionType : unsigned int {
		VFT_KV_THETAL,	///< from the lgKv table
		VFT_MEW_RH,		///< from the mew(RH) table
		VFT_MEW_CONST,	///< from the constant m_mewConst
		VFT_NONE		///< no vapour transport prepared
	};

	/*! Empty tables, cleared. */
	MoistureTransport();

	/*! Reads the body text of the section: the [MODEL] blocks, then keyword lines (FUNCTION
		with two lines of values; MODEL with the parameter line of a file older than version 6).
		A table that cannot be read throws "Error reading data for function '%1' while %2.";
		every error is chained with "Error reading moisture transport material data!"
		("[MoistureTransport::read]").
	*/
	void read(const std::string & data) override;
	/*! As above for the lines of the section; a FUNCTION line needs two further lines ("Error
		reading data for function '%1' because too less lines left."), a MODEL line one.
	*/
	void read(const std::vector<std::string> & lines) override;

	/*! The four tables in binary form, then the model list. Throws KOR::Exception "Error
		reading moisture transport data from input stream!" ("[MoistureTransport::readBinary]")
		chained on the cause; the group is then unchanged.
	*/
	void readBinary(std::istream & in) override;
	void writeBinary(std::ostream & out) const override;

	/*! Writes the section for the direction (nothing when it holds no table, no model block
		and 'writeEmpty' is not set); tables in the stream's current number format.
		Does not throw: a failure (an invalid direction included) is reported as error message
		and marks the stream failed.
	*/
	void write(std::ostream & out, unsigned int indent, MaterialDirection direction, bool writeEmpty) const override;

	/*! Model blocks and all five tables emptied, liquid type LFT_NONE, vapour type VFT_NONE;
		m_mewConst and m_thetaPor stay.
	*/
	void clear() override;


	// *** Preparation and checks ***

	/*! Prepares the group of direction 'direction' (MD_U, MD_V, MD_W) for calculation; the
		material's moisture storage must be prepared before. Denormalises normalised tables,
		chooses the liquid function (lgKl, else lgDl; none for AIR and WATER_TIGHT materials),
		checks its monotony, integrates the Kirchhoff potential and chooses the vapour function
		(lgKv, else mew(RH), else the MEW of the direction; none for VAPOR_TIGHT materials or
		when THETA_POR or MEW is missing). Throws KOR::Exception chained with "Error
		initializing moisture transport functionality for calculation."
		("[MoistureTransport::prepareCalculation]").
	*/
	void prepareCalculation(const Material * material, MaterialDirection direction);

	/*! Scales normalised lgKl, lgDl and lgKv tables with THETA_EFF and KLEFF, THETA_EFF and
		DLEFF, THETA_POR and MEW of the u direction. Throws the "Require ..." and "Invalid ..."
		texts ("[MoistureTransport::denormalize]") when a needed parameter is missing or not above 0.
		A table whose water-content scale (THETA_EFF, or THETA_POR for lgKv) is missing or below
		1e-20 stays as it is, with the range check's warning.
	*/
	void denormalize(const Material * material);

	/*! Reports the first interval of falling liquid function (lgKl or lgDl, by the liquid
		type): thrown with strict consistency checking, otherwise a warning.
	*/
	void checkLiquidFunctionMonotony(const Material * material) const;

	/*! Builds m_psi, the Kirchhoff potential over Theta_l, from Kl over the liquid pressure
		(liquid type LFT_KL, through the material's moisture storage) or from Dl over the water
		content (LFT_DL). Throws "Error while generating Psi spline!"
		("[MoistureTransport::prepareKichhoffPotential]").
	*/
	void generateKichhoffPotential(const Material * material);

	/*! Nothing to check: returns true. */
	bool checkLimits(const Material * material) const;

	/*! The problems of the prepared tables (end values, effective values, monotony), one text
		each; empty when all is well.
	*/
	std::vector<std::string> checkFunctions(const Material * material) const;

	/*! Makes the constant-time look-ups of the tables and of the Kirchhoff potential (KOR::SplineLookup) from their current
		points; the evaluations use them from then on. Reading, clearing and preparing drop them;
		after changing a table in place call this again (or dropLookups()). Allocates: set-up only.
	*/
	void buildLookups();
	/*! Drops the look-ups: the evaluations search the tables again. */
	void dropLookups();


	// *** Evaluation (const, allocation-free) ***

	/*! Liquid conductivity (s): 10^lgKl(Theta_l). An empty table throws the base spline's
		"Linear spline not properly initialized!". Inline: called for every element at every
		model evaluation.
	*/
	double Kl_Thetal(double Theta_l) const {
		return KOR::f_exp10(KOR::lookupValue(m_lookups[F_LGKL_THETAL], m_functions[F_LGKL_THETAL], Theta_l));
	}
	/*! Liquid conductivity (s) at the water content Theta_l and liquid pressure pl (Pa), Psi
		being Psi_Thetal(Theta_l): the table form for LFT_KL, else the backward difference of
		the Kirchhoff potential over pl through the material's moisture storage.
	*/
	double Kl_Thetal(double Theta_l, double pl, double Psi, const Material * material) const;
	/*! Liquid diffusivity (m2/s): 10^lgDl(Theta_l). */
	double Dl_Thetal(double Theta_l) const;
	/*! Kirchhoff potential (kg/(m s)) at Theta_l. */
	double Psi_Thetal(double Theta_l) const { return KOR::lookupValue(m_psiLookup, m_psi, Theta_l); }
	/*! Vapour conductivity (s) at the water content Theta_l and relative humidity RH: from the
		lgKv table, or DV_AIR / (R_VAPOR mew T_REF_23) (m_thetaPor - Theta_l) / m_thetaPor with
		mew from the mew(RH) table or m_mewConst (at least 1e-20); 0 without vapour transport.
	*/
	double Kv_Thetal(double Theta_l, double RH) const;


	/*! The stored functions. */
	KOR::LinearSpline		m_functions[NUM_F];
	/*! Kirchhoff potential Psi over Theta_l, generated by the preparation; never in a file. */
	KOR::LinearSpline		m_psi;
	/*! How liquid transport is described. */
	LiquidFunctionType		m_liquidFunctionType = LFT_NONE;
	/*! How vapour transport is described. */
	VaporFunctionType		m_vaporFunctionType = VFT_NONE;
	/*! Vapour diffusion resistance factor of VFT_MEW_CONST (the MEW of the direction). */
	double					m_mewConst = 0;
	/*! Pore volume (m3/m3) of the vapour conductivity formulas. */
	double					m_thetaPor = 0;
	/*! Look-ups of m_functions and m_psi, made by buildLookups(); empty ones are evaluated
		through the tables.
	*/
	KOR::SplineLookup		m_lookups[NUM_F];
	KOR::SplineLookup		m_psiLookup;
};

} // namespace MM

#endif // MM_MoistureTransportH
