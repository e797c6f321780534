#ifndef jac_ionpairH
#define jac_ionpairH

#include <string>

#include "jac_private.h"

namespace JAC_LIB {

/*! The Pitzer parameters of one cation and one anion: beta0 to beta3 and C as temperature
	polynomials, and the alphas of the beta1 to beta3 terms.
*/
class IonPair {
public:
	/*! Reads the cation name, the anion name, thirty numbers (beta0, beta1, beta2, beta3, C,
		six coefficients each) and the three alphas; further words are ignored. True when read;
		false, record unchanged, when a word is missing or not a number. Indexes stay.
	*/
	bool read(const std::string & text);

	/*! Computes C, B-phi, B and B' at temperature T (K) and ionic strength I (I > 0). */
	void calculateParameters(double T, double I, double sqrtI);

	std::string		m_cationName;
	std::string		m_anionName;
	unsigned int	m_cationIndex = 0;
	unsigned int	m_anionIndex = 0;
	TPolynom		m_beta0Poly = {};
	TPolynom		m_beta1Poly = {};
	TPolynom		m_beta2Poly = {};
	TPolynom		m_beta3Poly = {};
	/*! C in the form that multiplies Z in the model's equations (C-phi / (2 sqrt|z_c z_a|)). */
	TPolynom		m_cPoly = {};
	double			m_alpha1 = 0;
	double			m_alpha2 = 0;
	double			m_alpha3 = 0;

	// computed by calculateParameters()
	double			m_C = 0;
	double			m_Bphi = 0;
	double			m_B = 0;
	double			m_Bprime = 0;
};

} // namespace JAC_LIB

#endif // jac_ionpairH
