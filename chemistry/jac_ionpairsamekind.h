#ifndef jac_ionpairsamekindH
#define jac_ionpairsamekindH

#include <string>
#include <vector>

#include "jac_ion.h"
#include "jac_private.h"

namespace JAC_LIB {

/*! The mixing parameter theta of two cations or two anions, with the unsymmetrical-mixing
	(E-theta) terms of ions of different charge.
*/
class IonPairSameKind {
public:
	/*! Reads two ion names and the six coefficients of theta; further words are ignored.
		True when read; false, record unchanged, when a word is missing or not a number.
	*/
	bool read(const std::string & text);

	/*! Computes Phi, Phi-phi and Phi' at temperature T (K), Debye-Hueckel slope Aphi and ionic
		strength I (I > 0); the charges come from 'ions' at the record's indexes.
	*/
	void calculateParameters(double T, double Aphi, double I, double sqrtI, const std::vector<Ion> & ions);

	/*! 0 two cations, 1 two anions; set by the selection from the type of the first ion. */
	unsigned int	m_type = 0;
	std::string		m_ion1Name;
	unsigned int	m_ion1Index = 0;
	std::string		m_ion2Name;
	unsigned int	m_ion2Index = 0;
	TPolynom		m_thetaPoly = {};

	// computed by calculateParameters()
	/*! theta + E-theta + I E-theta' */
	double			m_PhiPhi = 0;
	/*! theta + E-theta */
	double			m_Phi = 0;
	/*! E-theta' */
	double			m_PhiPrime = 0;
};

} // namespace JAC_LIB

#endif // jac_ionpairsamekindH
