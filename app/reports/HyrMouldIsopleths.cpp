/*
 * Tabulates germination isopleths once and measures how long a course of temperature and relative
 * humidity stays above them. The constructor fills the lines of the polluted substrate only, and
 * line(), isAbove() and exceedanceTime() reach a line through filledLine(), which yields null for
 * an empty one. germinationSums() walks the time steps and adds up germinationFraction(), which
 * relates the time from exceedanceTime() to the germination time of the line. Times are in hours,
 * since the days are multiplied by 24.
 */
#include "HyrMouldIsopleths.h"

#include <cmath>

#include <KOR_UnitVector.h>

namespace {

/*! One isopleth of the heavily polluted surface: RH = a + b e^(c T) from 'firstTemperature'
	to 30 C; where the curve lies above 100 % at the first temperature, 'firstValue' replaces
	it (0 keeps the curve).
*/
struct IsoplethCurve {
	const char *	m_name;
	double			m_firstTemperature;
	// The exponent factor is negative in every row, so RH falls towards this value as T rises.
	double			m_a;
	double			m_b;
	double			m_c;
	// For the 8-day line, 79.060 + 22.409 e^(-0.131 * 0.5) is about 100.05, so 99.911 is stored
	// instead.
	double			m_firstValue;
};

const IsoplethCurve POLLUTED_SURFACE_CURVES[HyrMouldIsopleths::LINE_COUNT] = {
	{ "Germination within 1 day with heavily polluted surface", 6.0, 89.649, 24.117, -0.141, 0 },
	{ "Germination within 2 days with heavily polluted surface", 3.25, 84.669, 24.239, -0.143, 0 },
	{ "Germination within 4 days with heavily polluted surface", 1.75, 81.637, 23.589, -0.139, 99.979 },
	{ "Germination within 8 days with heavily polluted surface", 0.5, 79.060, 22.409, -0.131, 99.911 },
	{ "Germination within 16 days with heavily polluted surface", 0.0, 76.613, 22.587, -0.136, 0 },
	{ "Limit for germination with heavily polluted surface", 0.0, 74.165, 22.685, -0.136, 0 }
};

// Same order as POLLUTED_SURFACE_CURVES; the final 0 marks the limit line, which has no
// germination time.
const unsigned int GERMINATION_DAYS[HyrMouldIsopleths::LINE_COUNT] = { 1, 2, 4, 8, 16, 0 };

/*! The lines are tabulated up to this temperature in C ... */
const double LAST_TEMPERATURE = 30.0;
/*! ... in steps of this many K. */
const double TEMPERATURE_STEP = 0.25;

} // namespace


HyrMouldIsopleths::HyrMouldIsopleths() :
	m_lines(SUBSTRATE_COUNT, std::vector<KOR::LinearSpline>(LINE_COUNT)),
	m_names(SUBSTRATE_COUNT, std::vector<std::string>(LINE_COUNT))
{
	for (unsigned int j = 0; j < LINE_COUNT; ++j) {
		const IsoplethCurve & curve = POLLUTED_SURFACE_CURVES[j];
		std::vector<double> x;
		std::vector<double> y;
		// x_k = first + k * step is exact in binary for these quarter degrees
		for (unsigned int k = 0;; ++k) {
			const double T = curve.m_firstTemperature + TEMPERATURE_STEP * k;
			if (T > LAST_TEMPERATURE)
				break;
			const double RH = curve.m_a + curve.m_b * std::exp(curve.m_c * T);
			x.push_back(T);
			y.push_back(std::round(RH * 1000.0) / 1000.0);
		}
		if (curve.m_firstValue > 0)
			y.front() = curve.m_firstValue;
		m_lines[POLLUTED_SUBSTRATE][j].setValues(x, y);
		m_names[POLLUTED_SUBSTRATE][j] = curve.m_name;
	}
}


unsigned int HyrMouldIsopleths::germinationDays(unsigned int index) {
	return index < LINE_COUNT ? GERMINATION_DAYS[index] : 0;
}


KOR::LinearSpline HyrMouldIsopleths::line(unsigned int substrate, unsigned int index) const {
	const KOR::LinearSpline * l = filledLine(substrate, index);
	return l != nullptr ? *l : KOR::LinearSpline();
}


std::string HyrMouldIsopleths::lineName(unsigned int substrate, unsigned int index) const {
	if (substrate != POLLUTED_SUBSTRATE || index >= LINE_COUNT)
		return std::string();
	return m_names[substrate][index];
}


// A point exactly on the line is not above it here, whereas exceedanceTime() counts it.
bool HyrMouldIsopleths::isAbove(unsigned int substrate, unsigned int index, double T, double RH) const {
	const KOR::LinearSpline * l = filledLine(substrate, index);
	return l != nullptr && RH > l->value(T);
}


double HyrMouldIsopleths::exceedanceTime(unsigned int substrate, unsigned int index, double T1, double T0,
										 double RH1, double RH0, double t1, double t0) const
{
	const KOR::LinearSpline * l = filledLine(substrate, index);
	if (l == nullptr)
		return 0;
	// a point on the line counts as above it
	const double d0 = RH0 - l->value(T0);
	const double d1 = RH1 - l->value(T1);
	const bool startAbove = d0 >= 0;
	const bool endAbove = d1 >= 0;
	if (startAbove && endAbove)
		return t1 - t0;
	if (!startAbove && !endAbove)
		return 0;
	// one end above, the other below: d0 != d1, the crossing lies within the step
	const double tCross = (t1 * d0 - t0 * d1) / (d0 - d1);
	return endAbove ? t1 - tCross : tCross - t0;
}


double HyrMouldIsopleths::germinationFraction(unsigned int index, double T1, double T0, double RH1, double RH0,
											  double t1, double t0) const
{
	const double exceedance = exceedanceTime(POLLUTED_SUBSTRATE, index, T1, T0, RH1, RH0, t1, t0);
	const unsigned int days = germinationDays(index);
	// Without a germination time there is nothing to divide by; in germinationSums() the limit
	// line therefore counts the steps with an exceedance.
	if (days == 0)
		return exceedance > 0 ? 1 : 0;
	return exceedance / (days * 24.0);
}


std::array<double, HyrMouldIsopleths::LINE_COUNT> HyrMouldIsopleths::germinationSums(const KOR::UnitVector & time,
																					 const KOR::UnitVector & T,
																					 const KOR::UnitVector & RH) const
{
	std::array<double, LINE_COUNT> sums{};
	const std::vector<double> & t = time.m_data;
	// Each step needs its start point, so fewer than two times leave all sums 0. T and RH must
	// hold at least as many values as time.
	for (std::size_t i = 1; i < t.size(); ++i) {
		for (unsigned int j = 0; j < LINE_COUNT; ++j)
			sums[j] += germinationFraction(j, T.m_data[i], T.m_data[i - 1], RH.m_data[i], RH.m_data[i - 1], t[i], t[i - 1]);
	}
	return sums;
}


const KOR::LinearSpline * HyrMouldIsopleths::filledLine(unsigned int substrate, unsigned int index) const {
	if (substrate >= m_lines.size() || index >= m_lines[substrate].size())
		return nullptr;
	const KOR::LinearSpline & l = m_lines[substrate][index];
	// The pointer leads into m_lines and must not outlive this object.
	return l.size() == 0 ? nullptr : &l;
}
