#ifndef MM_FunctionsH
#define MM_FunctionsH

#include <string>
#include <vector>

#include <KOR_ScalarFunction.h>

namespace MM {

class ModelDataContainer;

/*! \file MM_Functions.h
	Moisture retention models and the numerical integration they use.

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
		out or holds a non-number ends reading.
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
		MrcVG::setData()), then checks the weights: when no mode was read or the weights do not
		sum to 1 within 1e-4 it throws KOR::Exception "Weight factors for MRC Gauss model sum up
		to %1, but sum should be 1." ("[MrcGAUSS_dpC::setData]"); the values read stay stored.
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

} // namespace MM

#endif // MM_FunctionsH
