#include "jac_private.h"

#include <cmath>

#include <KOR_NumberText.h>

namespace JAC_LIB {

namespace {

/*! Pole of the c5 term of the temperature function, in K. */
constexpr double T_POLE = 225;

/*! Chebyshev coefficients a0 to a20 of J(x) for x < 1 and for x >= 1, from
	C. E. Harvie, "Theoretical investigations in geochemistry and atom surface scattering",
	PhD thesis, Harvard University, 1981, as published in L. N. Plummer, D. L. Parkhurst,
	G. W. Fleming, S. A. Dunkle, "A computer program incorporating Pitzer's equations for
	calculation of geochemical reactions in brines", U.S. Geological Survey Water-Resources
	Investigations Report 88-4153 (1988). Checked against the defining integral of J by
	quadrature in the tests (agreement better than 1e-9).
*/
constexpr double J_COEFFS_SMALL_X[21] = {
	 1.925154014814667, -0.060076477753119, -0.029779077456514,
	-0.007299499690937,  0.000388260636404,  0.000636874599598,
	 0.000036583601823, -0.000045036975204, -0.000004537895710,
	 0.000002937706971,  0.000000396566462, -0.000000202099617,
	-0.000000025267769,  0.000000013522610,  0.000000001229405,
	-0.000000000821969, -0.000000000050847,  0.000000000046333,
	 0.000000000001943, -0.000000000002563, -0.000000000010991
};
constexpr double J_COEFFS_LARGE_X[21] = {
	 0.628023320520852,  0.462762985338493,  0.150044637187895,
	-0.028796057604906, -0.036552745910311, -0.001668087945272,
	 0.006519840398744,  0.001130378079086, -0.000887171310131,
	-0.000242107641309,  0.000087294451594,  0.000034682122751,
	-0.000004583768938, -0.000003548684306, -0.000000250453880,
	 0.000000216991779,  0.000000080779570,  0.000000004558555,
	-0.000000006944757, -0.000000002849257,  0.000000000237816
};

} // namespace


double T_polynom(double T, const double * c) {
	double value = c[0] + c[1] * (1 / T - 1 / T_REF) + c[2] * std::log(T / T_REF) + c[3] * (T - T_REF)
				   + c[4] * ((T - T_REF) * (T + T_REF));
	if (c[5] != 0)
		value += c[5] * std::log(T - T_POLE);
	return value;
}


double g(double x) {
	if (x == 0)
		return 0;
	return 2 * (1 - (1 + x) * std::exp(-x)) / (x * x);
}


double dg(double x) {
	if (x == 0)
		return 0;
	return 2 * ((1 + x + 0.5 * x * x) * std::exp(-x) - 1) / (x * x);
}


void calculateJfuncs(double x, double & J, double & Jprime) {
	const double * a;
	double z, dzdx;
	if (x < 1) {
		z = 4 * std::pow(x, 0.2) - 2;
		dzdx = 0.8 * std::pow(x, -0.8);
		a = J_COEFFS_SMALL_X;
	}
	else {
		z = (40 * std::pow(x, -0.1) - 22) / 9;
		dzdx = -(4.0 / 9.0) * std::pow(x, -1.1);
		a = J_COEFFS_LARGE_X;
	}
	// Clenshaw recurrences of the series and of its derivative with respect to z
	double b0 = 0, b1 = 0, b2 = 0;
	double d0 = 0, d1 = 0, d2 = 0;
	for (int k = 20; k >= 0; --k) {
		b2 = b1;
		b1 = b0;
		b0 = z * b1 - b2 + a[k];
		d2 = d1;
		d1 = d0;
		d0 = b1 + z * d1 - d2;
	}
	J = 0.25 * x - 1 + 0.5 * (b0 - b2);
	Jprime = 0.25 + dzdx * 0.5 * (d0 - d2);
}


bool isBlankText(const std::string & text) {
	for (char c : text)
		if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
			return false;
	return true;
}


bool nextWord(const std::string & text, std::size_t & pos, std::string & word) {
	std::size_t begin = pos;
	while (begin < text.size() && isRecordSpace(text[begin]))
		++begin;
	if (begin >= text.size()) {
		pos = text.size();
		return false;
	}
	std::size_t end = begin;
	while (end < text.size() && !isRecordSpace(text[end]))
		++end;
	word.assign(text, begin, end - begin);
	pos = end;
	return true;
}


bool toDouble(const std::string & word, double & value) {
	return KOR::readNumber(word, value) == KOR::NT_Ok;
}


bool toInt(const std::string & word, int & value) {
	return KOR::readWholeNumber(word, value) == KOR::NT_Ok;
}


bool toUnsigned(const std::string & word, unsigned int & value) {
	// no sign: the word begins with a digit
	return !word.empty() && word[0] >= '0' && word[0] <= '9' && KOR::readWholeNumber(word, value) == KOR::NT_Ok;
}


bool readNumbers(const std::string & text, std::size_t & pos, double * values, std::size_t count) {
	std::string word;
	for (std::size_t i = 0; i < count; ++i) {
		if (!nextWord(text, pos, word) || !toDouble(word, values[i]))
			return false;
	}
	return true;
}

} // namespace JAC_LIB
