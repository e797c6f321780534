#ifndef MM_FunctionsH
#define MM_FunctionsH

#include <string>
#include <utility>
#include <vector>

#include <KOR_LinearSpline.h>
#include <KOR_ScalarFunction.h>

namespace MM {

class Material;
class ModelDataContainer;

/*! \file MM_Functions.h
	Moisture retention models and the numerical integration they use; function objects of a
	prepared material for charts, and the conversion of liquid diffusivity into conductivity.

	Quantities: capillary pressure pc in Pa (negative below saturation), pC = log10(-pc) in
	log10 Pa, water content Theta_l in m3/m3; a normalised water content is Theta_l divided by
	the saturation water content.

	\code
	MM::MrcGAUSS mrc;
	mrc.setData(0.3, block);                  // GAUSS_Wi, GAUSS_Ri, GAUSS_Si of a [MODEL] block
	double theta = mrc(4.0);                  // Theta_l at pC 4
	double integral = MM::romberg_integral(mrc.m_dpC, 0, 4, 1e-10);
	\endcode

	All classes are plain value types; evaluation is const and may run on several threads at
	once on the same object.
*/

/*! The multi-modal van Genuchten retention model: a sum of weighted van Genuchten terms
	in the capillary pressure.
*/
class MrcVG : public KOR::ScalarFunction {
public:
	/*! A normalised model without modes. */
	MrcVG() = default;
	/*! Reads a mode count followed by numbers (consecutive triplets l, c, n). The count is
		limited to the number of complete triplets that follow; a text that does not start
		with an unsigned number gives a model without modes. m_thetaSat is 1.
	*/
	explicit MrcVG(const std::string & parameters);

	/*! m_thetaSat 1, no parameters, no modes. */
	void clear();

	/*! Clears the model, sets m_thetaSat and reads the three lists of numbers in parallel: one
		mode per step in which all three lists still hold a number; the first list that runs
		out ends reading. Every token is read whole: one that is no number throws the number
		reader's message ("Cannot read 'x' as a number in the model parameters '0.5 x'.",
		"[MrcVG::setData]") and leaves the model unchanged.
	*/
	void setData(double thetaSat, const std::string & l, const std::string & c, const std::string & n);
	/*! The three-list form with the block parameters "VG_Li", "VG_Ci" and "VG_Ni". Throws
		KOR::Exception "Mismatching or missing VG model parameters." ("[MrcVG::setData]") when one
		of them is missing or empty; the model is then unchanged.
	*/
	void setData(double thetaSat, const ModelDataContainer & block);

	/*! Normalised water content at the capillary pressure pc (Pa); 0 without modes.
		A positive pc throws the error of KOR::f_pow.
	*/
	double norm_w(double pc) const;
	/*! Derivative of norm_w() with respect to pc (1/Pa). */
	double norm_cap(double pc) const;
	/*! Water content at pC: m_thetaSat * norm_w(-10^pC). */
	double operator()(double pC) const override;

	/*! Saturation water content (m3/m3) scaling operator(). */
	double				m_thetaSat = 1;
	/*! Number of modes; never more than the complete triplets of m_para. */
	unsigned int		m_modeCount = 0;
	/*! Triplets (l_i weight, c_i scale in 1/Pa, n_i exponent) per mode. */
	std::vector<double>	m_para;
};

/*! True when mode counts and parameters are equal (exact; NaN never equal); m_thetaSat is
	not compared.
*/
bool operator==(const MrcVG & a, const MrcVG & b);
inline bool operator!=(const MrcVG & a, const MrcVG & b) { return !(a == b); }


/*! The Gaussian pore-size density over pC: the derivative of the desaturation with respect to
	pC, a sum of normal densities, one per mode.
*/
class MrcGAUSS_dpC : public KOR::ScalarFunction {
public:
	MrcGAUSS_dpC() = default;
	/*! Reads a mode count (discarded) followed by numbers appended to m_para. */
	explicit MrcGAUSS_dpC(const std::string & parameters);

	/*! Empties m_para. */
	void clear();

	/*! Reads the lists of weights, radii and standard deviations in parallel (as
		MrcVG::setData(), a token that is no number refused with "[MrcGAUSS_dpC::setData]"
		and the model unchanged), then checks the weights: when no mode was read or the weights do not
		sum to 1 within 1e-4 it throws KOR::Exception "Weight factors for MRC Gauss model sum up
		to %1, but sum should be 1." ("[MrcGAUSS_dpC::setData]"); a radius or deviation that is
		not a positive number throws "Radii and standard deviations of MRC Gauss model must be
		positive numbers." (same id). The values read stay stored.
	*/
	void setData(const std::string & w, const std::string & r, const std::string & s);
	/*! The three-list form with the block parameters "GAUSS_Wi", "GAUSS_Ri", "GAUSS_Si". Throws
		"Mismatching or missing GAUSS model parameters." ("[MrcGAUSS_dpC::setData]") when one is
		missing or empty.
	*/
	void setData(const ModelDataContainer & block);

	/*! The density at pC; 0 without a complete triplet. A radius that is not positive throws
		the error of KOR::f_log10.
	*/
	double operator()(double pC) const override;

	/*! Triplets (w_i weight, r_i pore radius in m, s_i standard deviation in pC) per mode;
		a remainder of one or two values is ignored.
	*/
	std::vector<double>	m_para;
};


/*! The multi-modal Gaussian retention model: the normalised water content is one minus the
	integral of the density MrcGAUSS_dpC from pC 0.
*/
class MrcGAUSS : public KOR::ScalarFunction {
public:
	MrcGAUSS() = default;

	/*! The two modes (0.7, 5e-5 m, 0.4) and (0.3, 1e-7 m, 0.6); m_thetaSat and m_tolerance stay. */
	void setDefault();

	/*! m_thetaSat = thetaSat, then MrcGAUSS_dpC::setData() with the three lists. */
	void setData(double thetaSat, const std::string & w, const std::string & r, const std::string & s);
	/*! As the density's block form, with the function id "[MrcGAUSS::setData]". */
	void setData(double thetaSat, const ModelDataContainer & block);

	/*! Normalised water content at pC: max(0, 1 - integral of the density from 0 to pC),
		integrated by romberg_integral() with the relative tolerance m_tolerance. Above 1 for
		negative pC. Costs a full adaptive integration per call.
	*/
	double norm_w(double pC) const;
	/*! m_thetaSat * norm_w(pC). */
	double operator()(double pC) const override;

	/*! Sets the model from a cumulative description, triplets (Theta_i, pC_i, s_i) per mode:
		Theta_i the water content held when the modes before i have emptied (Theta_0 the total),
		pC_i the mean of mode i. m_thetaSat = thetaSat in every case; the parameters stay
		unchanged when v is empty, its length is not a multiple of 3, or Theta_0 is not a
		positive finite number.
	*/
	void setFrom_pC(const std::vector<double> & v, double thetaSat);
	/*! The cumulative description of the model for the saturation thetaSat; empty when the
		density holds no parameters or their number is not a multiple of 3.
	*/
	void convertTo_pC(std::vector<double> & v, double thetaSat) const;

	/*! Saturation water content (m3/m3) scaling operator(). */
	double			m_thetaSat = 1;
	/*! The density defining the model. */
	MrcGAUSS_dpC	m_dpC;
	/*! Relative tolerance of the integration. */
	double			m_tolerance = 1e-10;
};


/*! Integral of f from a to b by Romberg extrapolation of trapezoid sums, after the
	substitution x(t) = a + L/2 * (1 + t + t*(1 - t^2)/2), t in [-1, 1] (L = b - a), whose
	weight vanishes at both ends: the end points are never evaluated.
	Stops when two successive extrapolated values differ by less than 16 * eps times the
	newer one, at the latest after 20 levels (2^20 - 1 evaluations); never fails.
	Allocates nothing.
*/
double romberg_integral(const KOR::ScalarFunction & f, double a, double b, double eps);



// *** Material function objects ***

/*! \name Material function objects
	Small function objects that turn one quantity of a prepared material into another, for
	charts and conversion fields: water content into relative humidity, pC into water content,
	water content into conductivities and so on. They evaluate the material's prepared function
	groups (the direction-free moisture storage and the u-direction transport groups) at
	KOR::T_DEFAULT (293.15 K) and know the x range a chart of them should cover.

	\code
	material.prepareCalculation(true);
	MM::ThetalFromRH theta(&material);
	double w = theta(0.8);                          // m3/m3 at 80 % RH
	std::pair<double, double> r = theta.xRange();   // (0, 1)
	\endcode

	Quantities: Theta_l in m3/m3, RH 0 to 1, pc and pl in Pa, pC = log10(-pc). An object may be
	constructed without material (valid() is then false) but not evaluated. The maximal
	water content Theta_max is the saturation vapour content p_sat(T) / (T RHO_W R_VAPOR) for a
	material flagged AIR (its moisture is vapour only), else THETA_EFF. A material flagged both
	VAPOR_TIGHT and WATER_TIGHT is moisture-free. The material is only read; it must outlive the
	object, and a new object is needed when it changes. Errors of the material functions pass
	out as KOR::Exception unless a class says otherwise.
*/
///@{

/*! Common base: the material looked at. */
class MaterialFunctorBase {
public:
	explicit MaterialFunctorBase(const Material * material) : m_material(material) {}
	/*! True when a material is set and its capability bits are above 0. */
	bool valid() const;
	/*! The material, not owned. */
	const Material *	m_material;
};

/*! Theta_max of the material: the saturation vapour content at 293.15 K for AIR, else THETA_EFF;
	0 without material.
*/
double thetaMax(const Material * material);

/*! Theta_l -> RH: 0 for moisture-free materials; Theta_l / Theta_max (at most 1) for AIR; else
	the Kelvin relation at the storage's inverse pl_Thetal(Theta_l).
*/
class RHFromThetal : public MaterialFunctorBase {
public:
	explicit RHFromThetal(const Material * material);
	double operator()(double Theta_l) const;
	/*! (0, Theta_max). */
	std::pair<double, double> xRange() const { return std::make_pair(0.0, m_thetaMax); }
	double	m_thetaMax;
};

/*! RH -> Theta_l: 0 for moisture-free materials; Theta_max for RH not below 1 (and NaN);
	RH * Theta_max for AIR; else the storage function at the clamped Kelvin pressure of RH.
*/
class ThetalFromRH : public MaterialFunctorBase {
public:
	explicit ThetalFromRH(const Material * material);
	double operator()(double RH) const;
	/*! (0, 1). */
	std::pair<double, double> xRange() const { return std::make_pair(0.0, 1.0); }
	double	m_thetaMax;
};

/*! Theta_l -> thermal conductivity (W/mK) at 293.15 K without ice. */
class LamdaFromThetal : public MaterialFunctorBase {
public:
	explicit LamdaFromThetal(const Material * material) : MaterialFunctorBase(material) {}
	double operator()(double Theta_l) const;
	/*! (0, Theta_max), Theta_max taken from the material now. */
	std::pair<double, double> xRange() const;
};

/*! Temperature (C) -> thermal conductivity (W/mK), dry and without ice. */
class LamdaFromT : public MaterialFunctorBase {
public:
	explicit LamdaFromT(const Material * material) : MaterialFunctorBase(material) {}
	double operator()(double T) const;
	/*! (-40, 100). */
	std::pair<double, double> xRange() const { return std::make_pair(-40.0, 100.0); }
};

/*! Theta_l -> vapour conductivity Kv (s): 0 for VAPOR_TIGHT materials; else Kv_Thetal at the RH
	of RHFromThetal. Any exception gives -1.
*/
class KvFromThetal : public MaterialFunctorBase {
public:
	explicit KvFromThetal(const Material * material) : MaterialFunctorBase(material), m_rh(material) {}
	double operator()(double Theta_l) const;
	/*! (0, Theta_max), Theta_max taken from the material now. */
	std::pair<double, double> xRange() const;
	RHFromThetal	m_rh;
};

/*! RH -> vapour diffusion resistance factor: 0 for VAPOR_TIGHT materials; else
	DV_AIR / (R_VAPOR Kv T) with Kv at the water content of ThetalFromRH.
*/
class MewFromRH : public MaterialFunctorBase {
public:
	explicit MewFromRH(const Material * material) : MaterialFunctorBase(material), m_theta(material) {}
	double operator()(double RH) const;
	/*! (0, 1). */
	std::pair<double, double> xRange() const { return std::make_pair(0.0, 1.0); }
	ThetalFromRH	m_theta;
};

/*! Theta_l -> vapour diffusivity Dv = Kv R_VAPOR T (m2/s): 0 for VAPOR_TIGHT materials. Any
	exception gives -1.
*/
class DvFromThetal : public MaterialFunctorBase {
public:
	explicit DvFromThetal(const Material * material) : MaterialFunctorBase(material), m_rh(material) {}
	double operator()(double Theta_l) const;
	/*! (0, Theta_max), Theta_max taken from the material now. */
	std::pair<double, double> xRange() const;
	RHFromThetal	m_rh;
};

/*! Theta_l -> liquid conductivity Kl (s): 0 for AIR and WATER_TIGHT materials; the lgKl table,
	or (liquid type LFT_DL) the Kirchhoff potential's derivative, 0 without potential.
*/
class KlFromThetal : public MaterialFunctorBase {
public:
	explicit KlFromThetal(const Material * material);
	double operator()(double Theta_l) const;
	bool	m_liquidFromDl;
};

/*! Theta_l -> Kirchhoff potential (kg/(m s)): 0 for AIR and WATER_TIGHT materials and without
	potential.
*/
class PsiFromThetal : public MaterialFunctorBase {
public:
	explicit PsiFromThetal(const Material * material);
	double operator()(double Theta_l) const;
	bool	m_liquidFromDl;
};

/*! pC -> Theta_l. */
class ThetalFrompC : public MaterialFunctorBase {
public:
	explicit ThetalFrompC(const Material * material);
	ThetalFrompC(const ThetalFrompC & other) = default;
	/*! pC -> Theta_l: 0 for moisture-free materials; for AIR exp(-10^pC / (RHO_W R_VAPOR T))
		Theta_max; else the storage function at -10^pC.
	*/
	double operator()(double pC) const;
	/*! (0, 12). */
	std::pair<double, double> xRange() const { return std::make_pair(0.0, 12.0); }
	double	m_thetaMax;
};

/*! pC -> liquid conductivity Kl (s): 0 for AIR and WATER_TIGHT materials, else KlFromThetal of
	ThetalFrompC.
*/
class KlFrompC : public MaterialFunctorBase {
public:
	explicit KlFrompC(const Material * material) : MaterialFunctorBase(material), m_theta(material), m_kl(material) {}
	double operator()(double pC) const;
	/*! (0, 12). */
	std::pair<double, double> xRange() const { return std::make_pair(0.0, 12.0); }
	ThetalFrompC	m_theta;
	KlFromThetal	m_kl;
};

/*! Theta_l -> liquid diffusivity Dl (m2/s): 0 for AIR and WATER_TIGHT materials; the lgDl table
	(liquid type LFT_DL); else Kl / RHO_W times the slope of pl over Theta_l from the
	pC(Theta_l)_de table (0 without it).
*/
class DlFromThetal : public MaterialFunctorBase {
public:
	explicit DlFromThetal(const Material * material);
	double operator()(double Theta_l) const;
	/*! (0, THETA_EFF). */
	std::pair<double, double> xRange() const;
	bool				m_liquidFromDl;
	/*! pl (Pa) over Theta_l from the pC(Theta_l)_de table; empty when not used. */
	KOR::LinearSpline	m_spline;
};

/*! Theta_l -> air permeability Kg (s): 0 for AIR_TIGHT materials. */
class KgFromThetal : public MaterialFunctorBase {
public:
	explicit KgFromThetal(const Material * material) : MaterialFunctorBase(material) {}
	double operator()(double Theta_l) const;
	/*! (0, Theta_max), Theta_max taken from the material now. */
	std::pair<double, double> xRange() const;
};

/*! Theta_l -> capillary pressure (Pa): 0 for moisture-free materials; for AIR the clamped
	Kelvin pressure of RH = Theta_l / Theta_max (at most 1); else pl_Thetal. Negated (a positive
	magnitude) when constructed with 'positive'.
*/
class pcFromThetal : public MaterialFunctorBase {
public:
	pcFromThetal(const Material * material, bool positive);
	double operator()(double Theta_l) const;
	/*! (0, Theta_max). */
	std::pair<double, double> xRange() const { return std::make_pair(0.0, m_thetaMax); }
	double	m_thetaMax;
	bool	m_positive;
};

/*! Theta_l -> dpc/dTheta_l (Pa): the slope of pc over the grid of the pC(Theta_l)_de table, of
	the Theta_l(RH) table, or (AIR) of 100 steps of 0.01; 0 for moisture-free materials and
	without grid.
*/
class DpcFromDThetal : public MaterialFunctorBase {
public:
	/*! Builds the spline; errors of its construction pass out. */
	explicit DpcFromDThetal(const Material * material);
	double operator()(double Theta_l) const;
	/*! (0, Theta_max). */
	std::pair<double, double> xRange() const { return std::make_pair(0.0, m_thetaMax); }
	double				m_thetaMax;
	/*! pc (Pa) over Theta_l. */
	KOR::LinearSpline	m_spline;
};

/*! Theta_l -> pC: 0 for moisture-free materials; for AIR log10 of the clamped Kelvin pressure's
	magnitude; else log10(-pl_Thetal(Theta_l)).
*/
class pCFromThetal : public MaterialFunctorBase {
public:
	explicit pCFromThetal(const Material * material);
	double operator()(double Theta_l) const;
	/*! (0, Theta_max). */
	std::pair<double, double> xRange() const { return std::make_pair(0.0, m_thetaMax); }
	double	m_thetaMax;
};

///@}


/*! Converts the material's liquid diffusivity table lgDl(Theta_l) (direction u) into a liquid
	conductivity table through its pC(Theta_l)_de table: Kl = RHO_W Dl dTheta_l/dpl at each Theta_l
	of the lgDl table. True with the Theta_l values in 'theta' and log10 Kl in 'lgKl'; false with
	a message in 'error' and both vectors empty when the data do not allow it (no or invalid
	tables, a storage function not rising in pl, a range not covered, a result not positive,
	finite and monotone). An exponent above 50 in a table throws KOR::f_pow10's error.
*/
bool convertDlToKl(const Material * material, std::vector<double> & theta, std::vector<double> & lgKl,
				   std::string & error);

} // namespace MM

#endif // MM_FunctionsH
