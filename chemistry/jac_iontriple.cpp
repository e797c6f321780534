/*
 * Parses a three-ion record and evaluates psi, which depends on temperature alone; the words go
 * into locals first, so a failed read changes no member.
 */
#include "jac_iontriple.h"

namespace JAC_LIB {

bool IonTriple::read(const std::string & text) {
	std::size_t pos = 0;
	std::string ion1, ion2, ion3;
	if (!nextWord(text, pos, ion1) || !nextWord(text, pos, ion2) || !nextWord(text, pos, ion3))
		return false;
	TPolynom psi;
	if (!readNumbers(text, pos, psi.data(), 6))
		return false;
	m_ion1Name = ion1;
	m_ion2Name = ion2;
	m_ion3Name = ion3;
	m_psiPoly = psi;
	return true;
}


void IonTriple::calculateParameters(double T) {
	m_psi = T_polynom(T, m_psiPoly.data());
}

} // namespace JAC_LIB
