#include "MM_Functions.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <KOR_ClassicLocale.h>
#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_math.h>

#include "MM_ModelDataContainer.h"

namespace MM {

namespace {

/*! sqrt(2 pi) as the density formula writes it (six decimals). */
const double SQRT_2PI = 2.506628;

/*! Twice the surface tension of water (N/m) as the density formula writes it. */
const double TWO_SIGMA_W = 0.152;

/*! Reads a leading unsigned mode count and the numbers after it into 'values' (until the
	first token that is no number), every token read whole; false, with nothing read, when
	the text does not start with a whole unsigned number.
*/
bool readCountAndNumbers(const std::string & text, unsigned int & count, std::vector<double> & values) {
	values.clear();
	count = 0;
	std::vector<std::string> tokens;
	KOR::explode(text, tokens, " \t\r\n", 0);
	if (tokens.empty() || KOR::readWholeNumber<unsigned int>(tokens.front(), count) != KOR::NT_Ok) {
		count = 0;
		return false;
	}
	double v = 0;
	for (std::size_t i = 1; i < tokens.size() && KOR::readNumber(tokens[i], v) == KOR::NT_Ok; ++i)
		values.push_back(v);
	return true;
}

/*! The numbers of a parameter list, every token read whole; a token that is no number throws
	the number reader's message naming the list.
*/
std::vector<double> parameterList(const std::string & text, const char * functionId) {
	std::vector<std::string> tokens;
	KOR::explode(text, tokens, " \t\r\n", 0);
	std::vector<double> values;
	values.reserve(tokens.size());
	for (const std::string & token : tokens)
		values.push_back(KOR::numberFromText(token, "the model parameters '" + text + "'", std::string(), functionId));
	return values;
}

/*! Reads three lists of numbers in parallel into triplets (a_i, b_i, c_i): as many as the
	shortest list holds. A token that is no number throws (parameterList()).
*/
void readTriplets(const std::string & a, const std::string & b, const std::string & c, std::vector<double> & para,
				  const char * functionId)
{
	const std::vector<double> va = parameterList(a, functionId);
	const std::vector<double> vb = parameterList(b, functionId);
	const std::vector<double> vc = parameterList(c, functionId);
	const std::size_t n = std::min(va.size(), std::min(vb.size(), vc.size()));
	std::vector<double> triplets;
	triplets.reserve(3 * n);
	for (std::size_t i = 0; i < n; ++i) {
		triplets.push_back(va[i]);
		triplets.push_back(vb[i]);
		triplets.push_back(vc[i]);
	}
	para.swap(triplets);
}

} // namespace


// *** MrcVG ***

MrcVG::MrcVG(const std::string & parameters) {
	unsigned int count = 0;
	readCountAndNumbers(parameters, count, m_para);
	// a count beyond the complete triplets would evaluate modes without parameters
	m_modeCount = std::min(count, static_cast<unsigned int>(m_para.size() / 3));
}


void MrcVG::clear() {
	m_thetaSat = 1;
	m_para.clear();
	m_modeCount = 0;
}


void MrcVG::setData(double thetaSat, const std::string & l, const std::string & c, const std::string & n) {
	std::vector<double> para;
	readTriplets(l, c, n, para, "[MrcVG::setData]");
	clear();
	m_thetaSat = thetaSat;
	m_para.swap(para);
	m_modeCount = static_cast<unsigned int>(m_para.size() / 3);
}


void MrcVG::setData(double thetaSat, const ModelDataContainer & block) {
	const std::string l = block.strings("VG_Li");
	const std::string c = block.strings("VG_Ci");
	const std::string n = block.strings("VG_Ni");
	if (l.empty() || c.empty() || n.empty())
		throw KOR::Exception("Mismatching or missing VG model parameters.", "[MrcVG::setData]");
	setData(thetaSat, l, c, n);
}


double MrcVG::norm_w(double pc) const {
	double sum = 0;
	for (unsigned int i = 0; i < m_modeCount; ++i) {
		const double l = m_para[3*i], c = m_para[3*i + 1], n = m_para[3*i + 2];
		sum += l * KOR::f_pow(1 + KOR::f_pow(-c * pc, n), (1 - n) / n);
	}
	return sum;
}


double MrcVG::norm_cap(double pc) const {
	double sum = 0;
	for (unsigned int i = 0; i < m_modeCount; ++i) {
		const double l = m_para[3*i], c = m_para[3*i + 1], n = m_para[3*i + 2];
		const double x = -c * pc;
		sum += l * c * (n - 1) * KOR::f_pow(x, n - 1) * KOR::f_pow(1 + KOR::f_pow(x, n), (1 - 2 * n) / n);
	}
	return sum;
}


double MrcVG::operator()(double pC) const {
	return m_thetaSat * norm_w(-KOR::f_pow10(pC));
}


bool operator==(const MrcVG & a, const MrcVG & b) {
	// vector comparison is exact, and a NaN compares unequal to everything
	return a.m_modeCount == b.m_modeCount && a.m_para == b.m_para;
}


// *** MrcGAUSS_dpC ***

MrcGAUSS_dpC::MrcGAUSS_dpC(const std::string & parameters) {
	unsigned int count = 0;
	readCountAndNumbers(parameters, count, m_para);
}


void MrcGAUSS_dpC::clear() {
	m_para.clear();
}


void MrcGAUSS_dpC::setData(const std::string & w, const std::string & r, const std::string & s) {
	std::vector<double> para;
	readTriplets(w, r, s, para, "[MrcGAUSS_dpC::setData]");
	clear();
	m_para.swap(para);
	double sum = 0;
	for (std::size_t i = 0; i + 2 < m_para.size(); i += 3)
		sum += m_para[i];
	if (m_para.empty() || std::fabs(sum - 1) > 1e-4)
		throw KOR::Exception(KOR::FormatString("Weight factors for MRC Gauss model sum up to %1, but sum should be 1.")
							 .arg(sum), "[MrcGAUSS_dpC::setData]");
	// a radius of 0 puts its mode at an infinite pC, a deviation of 0 makes the density 0/0
	for (std::size_t i = 0; i + 2 < m_para.size(); i += 3) {
		const double r = m_para[i + 1], s = m_para[i + 2];
		if (!(r > 0) || !(s > 0) || !std::isfinite(r) || !std::isfinite(s))
			throw KOR::Exception("Radii and standard deviations of MRC Gauss model must be positive numbers.",
								 "[MrcGAUSS_dpC::setData]");
	}
}


void MrcGAUSS_dpC::setData(const ModelDataContainer & block) {
	const std::string w = block.strings("GAUSS_Wi");
	const std::string r = block.strings("GAUSS_Ri");
	const std::string s = block.strings("GAUSS_Si");
	if (w.empty() || r.empty() || s.empty())
		throw KOR::Exception("Mismatching or missing GAUSS model parameters.", "[MrcGAUSS_dpC::setData]");
	setData(w, r, s);
}


double MrcGAUSS_dpC::operator()(double pC) const {
	double sum = 0;
	for (std::size_t i = 0; i + 2 < m_para.size(); i += 3) {
		const double w = m_para[i], r = m_para[i + 1], s = m_para[i + 2];
		const double mean = KOR::f_log10(TWO_SIGMA_W / r);
		const double d = pC - mean;
		sum += w / (SQRT_2PI * s) * std::exp(-d * d / (2 * s * s));
	}
	return sum;
}


// *** MrcGAUSS ***

void MrcGAUSS::setDefault() {
	m_dpC.m_para = {0.7, 5e-05, 0.4, 0.3, 1e-07, 0.6};
}


void MrcGAUSS::setData(double thetaSat, const std::string & w, const std::string & r, const std::string & s) {
	m_thetaSat = thetaSat;
	m_dpC.setData(w, r, s);
}


void MrcGAUSS::setData(double thetaSat, const ModelDataContainer & block) {
	const std::string w = block.strings("GAUSS_Wi");
	const std::string r = block.strings("GAUSS_Ri");
	const std::string s = block.strings("GAUSS_Si");
	if (w.empty() || r.empty() || s.empty())
		throw KOR::Exception("Mismatching or missing GAUSS model parameters.", "[MrcGAUSS::setData]");
	setData(thetaSat, w, r, s);
}


double MrcGAUSS::norm_w(double pC) const {
	const double integral = romberg_integral(m_dpC, 0, pC, m_tolerance);
	return std::max(0.0, 1 - integral);
}


double MrcGAUSS::operator()(double pC) const {
	return m_thetaSat * norm_w(pC);
}


void MrcGAUSS::setFrom_pC(const std::vector<double> & v, double thetaSat) {
	m_thetaSat = thetaSat;
	if (v.empty() || v.size() % 3 != 0)
		return;
	const double theta0 = v[0];
	// a total that is not positive would give infinite or meaningless weights
	if (!(theta0 > 0) || !std::isfinite(theta0))
		return;
	const std::size_t k = v.size() / 3;
	std::vector<double> & p = m_dpC.m_para;
	p.resize(v.size());
	for (std::size_t i = 0; i < k; ++i) {
		const double thetaNext = i + 1 < k ? v[3*(i + 1)] : 0;
		p[3*i] = (v[3*i] - thetaNext) / theta0;
		p[3*i + 1] = 2 * KOR::SIGMA_W / std::pow(10.0, v[3*i + 1]);
		p[3*i + 2] = v[3*i + 2];
	}
}


void MrcGAUSS::convertTo_pC(std::vector<double> & v, double thetaSat) const {
	const std::vector<double> & p = m_dpC.m_para;
	if (p.empty() || p.size() % 3 != 0) {
		v.clear();
		return;
	}
	const std::size_t k = p.size() / 3;
	v.resize(p.size());
	double thetaNext = 0;
	for (std::size_t i = k; i-- > 0;) {
		v[3*i] = thetaSat * p[3*i] + thetaNext;
		v[3*i + 1] = std::log10(2 * KOR::SIGMA_W / p[3*i + 1]);
		v[3*i + 2] = p[3*i + 2];
		thetaNext = v[3*i];
	}
	if (k == 1)
		v[0] = thetaSat;
}


// *** Romberg integration ***

double romberg_integral(const KOR::ScalarFunction & f, double a, double b, double eps) {
	const unsigned int MAX_LEVELS = 20;
	const double L = b - a;
	// row[j] holds R(k, j) of the current level k; R(0, 0) = T_0 = 0
	double row[MAX_LEVELS + 1] = {0};
	double trapezoid = 0;
	double best = 0;
	for (unsigned int k = 1; k <= MAX_LEVELS; ++k) {
		const unsigned long points = 1ul << (k - 1);
		const double h = 2.0 / static_cast<double>(points);
		double sum = 0;
		for (unsigned long j = 0; j < points; ++j) {
			const double t = -1 + h / 2 + static_cast<double>(j) * h;
			const double weight = 1 - t * t;
			sum += weight * f(a + L / 2 * (1 + t + t * weight / 2));
		}
		trapezoid = (trapezoid + h * sum) / 2;

		double previous = row[0];	// R(k-1, 0)
		row[0] = trapezoid;
		double pow4 = 1;
		for (unsigned int j = 1; j <= k; ++j) {
			pow4 *= 4;
			const double next = row[j];	// R(k-1, j), needed for R(k, j+1)
			row[j] = (pow4 * row[j - 1] - previous) / (pow4 - 1);
			previous = next;
		}
		const double previousBest = best;
		best = row[k];
		if (std::fabs(best - previousBest) < 16 * eps * std::fabs(best))
			break;
	}
	return 0.75 * L * best;
}

} // namespace MM
