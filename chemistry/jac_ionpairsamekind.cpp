/*
 * Parses the record of two ions of the same sign and computes its mixing terms: m_PhiPhi enters
 * the osmotic sum of Jac, m_Phi the activity coefficients and m_PhiPrime the sum F. The charges
 * are found through indexes that Jac::initialize() must have set.
 */
#include "jac_ionpairsamekind.h"

namespace JAC_LIB {

bool IonPairSameKind::read(const std::string & text) {
	std::size_t pos = 0;
	std::string ion1, ion2;
	if (!nextWord(text, pos, ion1) || !nextWord(text, pos, ion2))
		return false;
	TPolynom theta;
	if (!readNumbers(text, pos, theta.data(), 6))
		return false;
	m_ion1Name = ion1;
	m_ion2Name = ion2;
	m_thetaPoly = theta;
	return true;
}


void IonPairSameKind::calculateParameters(double T, double Aphi, double I, double sqrtI,
										  const std::vector<Ion> & ions)
{
	const double theta = T_polynom(T, m_thetaPoly.data());
	const double zi = ions[m_ion1Index].m_charge;
	const double zj = ions[m_ion2Index].m_charge;
	double Etheta = 0;
	double EthetaPrime = 0;
	// Equal charges give three equal x, so the J terms would cancel; charges 1 and 2 give 12, 6
	// and 24 times Aphi sqrtI.
	if (zi != zj) {
		const double xij = 6 * zi * zj * Aphi * sqrtI;
		const double xii = 6 * zi * zi * Aphi * sqrtI;
		const double xjj = 6 * zj * zj * Aphi * sqrtI;
		double Jij, Jpij, Jii, Jpii, Jjj, Jpjj;
		calculateJfuncs(xij, Jij, Jpij);
		calculateJfuncs(xii, Jii, Jpii);
		calculateJfuncs(xjj, Jjj, Jpjj);
		Etheta = zi * zj / (4 * I) * (Jij - 0.5 * Jii - 0.5 * Jjj);
		EthetaPrime = zi * zj / (8 * I * I) * (xij * Jpij - 0.5 * xii * Jpii - 0.5 * xjj * Jpjj) - Etheta / I;
	}
	m_PhiPrime = EthetaPrime;
	m_Phi = theta + Etheta;
	m_PhiPhi = theta + Etheta + I * EthetaPrime;
}

} // namespace JAC_LIB
