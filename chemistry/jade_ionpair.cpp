/*
 * Parses one ion-pair record into local variables and copies them to the members after the last
 * number has been read.
 */
#include "jade_ionpair.h"

#include "jac_private.h"

namespace JADE_LIB {

bool IonPair::read(const std::string & text) {
	std::size_t pos = 0;
	std::string cation, anion;
	if (!JAC_LIB::nextWord(text, pos, cation) || !JAC_LIB::nextWord(text, pos, anion))
		return false;
	double numbers[26];
	if (!JAC_LIB::readNumbers(text, pos, numbers, 26))
		return false;
	m_cationName = cation;
	m_anionName = anion;
	// The order of this table is the order of the groups in the text: p = 2, k = 3 takes
	// numbers[15], the c3 of beta2V.
	std::array<double, 6> * polys[4] = { &m_beta0VPoly, &m_beta1VPoly, &m_beta2VPoly, &m_cVPoly };
	for (int p = 0; p < 4; ++p)
		for (int k = 0; k < 6; ++k)
			(*polys[p])[k] = numbers[6 * p + k];
	m_alpha1 = numbers[24];
	m_alpha2 = numbers[25];
	return true;
}

} // namespace JADE_LIB
