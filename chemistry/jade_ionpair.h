#ifndef jade_ionpairH
#define jade_ionpairH

#include <array>
#include <string>

namespace JADE_LIB {

/*! The volumetric Pitzer parameters of one cation and one anion. */
class IonPair {
public:
	/*! Reads the two ion names, 24 numbers (beta0V, beta1V, beta2V, CV, six each) and the two
		alphas, separated by white space; further words are ignored. True when read (indexes
		stay); false, record unchanged, when a word is missing or not a number.
	*/
	bool read(const std::string & text);

	std::string				m_cationName;
	std::string				m_anionName;
	/*! Positions of the two ions among the selected ions, set by Jade::initialize(). */
	unsigned int			m_cationIndex = 0;
	unsigned int			m_anionIndex = 0;
	std::array<double, 6>	m_beta0VPoly = {};
	std::array<double, 6>	m_beta1VPoly = {};
	std::array<double, 6>	m_beta2VPoly = {};
	std::array<double, 6>	m_cVPoly = {};
	double					m_alpha1 = 0;
	double					m_alpha2 = 0;
};

} // namespace JADE_LIB

#endif // jade_ionpairH
