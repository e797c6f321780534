/*
 * Reads the coefficients of a cation/anion pair and evaluates them for a given temperature and I.
 * read() must succeed first, as calculateParameters() works on the stored polynomials.
 */
#include "jac_ionpair.h"

#include <cmath>

namespace JAC_LIB {

bool IonPair::read(const std::string & text) {
	std::size_t pos = 0;
	std::string cation, anion;
	if (!nextWord(text, pos, cation) || !nextWord(text, pos, anion))
		return false;
	double numbers[33];
	if (!readNumbers(text, pos, numbers, 33))
		return false;
	m_cationName = cation;
	m_anionName = anion;
	// Six coefficients per polynomial, in this order: p = 4, k = 2 takes numbers[26] for m_cPoly.
	// The three alphas follow from index 30.
	TPolynom * polys[5] = { &m_beta0Poly, &m_beta1Poly, &m_beta2Poly, &m_beta3Poly, &m_cPoly };
	for (int p = 0; p < 5; ++p)
		for (int k = 0; k < 6; ++k)
			(*polys[p])[k] = numbers[6 * p + k];
	m_alpha1 = numbers[30];
	m_alpha2 = numbers[31];
	m_alpha3 = numbers[32];
	return true;
}


void IonPair::calculateParameters(double T, double I, double sqrtI) {
	const double beta0 = T_polynom(T, m_beta0Poly.data());
	const double beta1 = T_polynom(T, m_beta1Poly.data());
	const double beta2 = T_polynom(T, m_beta2Poly.data());
	const double beta3 = T_polynom(T, m_beta3Poly.data());
	m_C = T_polynom(T, m_cPoly.data());
	const double x1 = m_alpha1 * sqrtI;
	const double x2 = m_alpha2 * sqrtI;
	const double x3 = m_alpha3 * sqrtI;
	m_Bphi = beta0 + beta1 * std::exp(-x1) + beta2 * std::exp(-x2) + beta3 * std::exp(-x3);
	m_B = beta0 + beta1 * g(x1) + beta2 * g(x2) + beta3 * g(x3);
	m_Bprime = (beta1 * dg(x1) + beta2 * dg(x2) + beta3 * dg(x3)) / I;
}

} // namespace JAC_LIB
