#ifndef jac_iontripleH
#define jac_iontripleH

#include <string>

#include "jac_private.h"

namespace JAC_LIB {

/*! The three-ion parameter psi of two cations and an anion (cation, cation, anion) or of a
	cation and two anions (cation, anion, anion).
*/
class IonTriple {
public:
	/*! Reads three ion names and the six coefficients of psi; further words are ignored.
		True when read; false, record unchanged, when a word is missing or not a number.
	*/
	bool read(const std::string & text);

	/*! Computes psi at temperature T (K). */
	void calculateParameters(double T);

	/*! Type of the second ion, set by the selection: 0 two cations and an anion, 1 a cation
		and two anions.
	*/
	unsigned int	m_type = 0;
	std::string		m_ion1Name;
	std::string		m_ion2Name;
	std::string		m_ion3Name;
	unsigned int	m_ion1Index = 0;
	unsigned int	m_ion2Index = 0;
	unsigned int	m_ion3Index = 0;
	TPolynom		m_psiPoly = {};

	// computed by calculateParameters()
	double			m_psi = 0;
};

} // namespace JAC_LIB

#endif // jac_iontripleH
