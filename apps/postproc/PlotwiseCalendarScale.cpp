/*
 * Places and labels the ticks of a time axis that counts days in years of 365 days.
 * Engine::divideScale() picks a step with chooseStep(), lets majorTicks() lay out the major ticks,
 * and calls it again with a finer step for the minor ones. Draw::label() later reads the finished
 * division to decide whether a date needs its time of day. Engine and Draw each hold a start year,
 * and both must be given the same one, or the labels would not fit the ticks.
 */
#include "PlotwiseCalendarScale.h"

#include <algorithm>
#include <cmath>

#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <KOR_Time.h>

#include "PlotwiseFormat.h"

namespace PlotwiseCalendarScale {

namespace {

const double DAYS_PER_YEAR = 365;
// A mean month of about 30.4 days, good enough for choosing a step; the ticks themselves use the
// true month starts.
const double DAYS_PER_MONTH = DAYS_PER_YEAR / 12;
/*! No axis gets more ticks than this (a guard against absurd ranges). */
const int MAX_TICKS = 2000;
/*! Ticks closer than this (days, about 0.1 s) to a bound or to another tick are the same. */
const double EPS = 1e-6;

/*! The year of the day 'x' since 1 January of 'startYear'. */
long long yearOf(int startYear, double x) {
	// Rounding down, not towards zero, puts days before the start into the year before: with start
	// year 2000, day -1 is in 1999 and day 365 in 2001.
	return startYear + static_cast<long long>(std::floor(x / DAYS_PER_YEAR));
}

/*! The days of the first of month 'month' (0-based) of year 'year' since 1 January of 'startYear'. */
double monthStart(int startYear, long long year, int month) {
	// 'month' must lie within 0 to 11. With start year 2000, February 2001 begins at 365 + 31 =
	// 396.
	return static_cast<double>(year - startYear) * DAYS_PER_YEAR + KOR::SECONDS_UNTIL_MONTH[month] / 86400.0;
}

/*! The step between minor ticks of a major step. */
Step minorStep(const Step & major, int maxMinor) {
	Step s = major;
	switch (major.m_kind) {
		case Step::Days :
			// One hour is split into quarters, 2 to 6 hours into hours, 12 hours into 3 hours, one
			// day into 6 hours, and longer steps into days. EPS absorbs the rounding of the
			// fractions of a day.
			if (major.m_size < 1.0 / 24 + EPS)
				s.m_size = major.m_size / 4;
			else if (major.m_size < 12.0 / 24 + EPS)
				s.m_size = major.m_size <= 6.0 / 24 + EPS ? 1.0 / 24 : 3.0 / 24;
			else if (major.m_size < 1 + EPS)
				s.m_size = 6.0 / 24;
			else
				s.m_size = 1;
			break;
		case Step::Months :
			s.m_size = 1;
			break;
		case Step::Years :
			if (major.m_size < 1.5) {
				s.m_kind = Step::Months;
				s.m_size = maxMinor >= 12 ? 1 : 3;
			}
			else {
				// Steps of 2 and 5 years get yearly minor ticks, 10 years gets one every 2 years.
				s.m_size = major.m_size <= 5 ? 1 : major.m_size / 5;
			}
			break;
	}
	return s;
}

} // namespace


Step chooseStep(double x1, double x2, int maxMajor) {
	const double span = std::fabs(x2 - x1);
	const int n = std::max(1, maxMajor);
	static const double DAY_STEPS[] = { 1.0 / 24, 2.0 / 24, 3.0 / 24, 6.0 / 24, 12.0 / 24, 1, 2, 5, 10 };
	// The first step that fits is the finest. For 365 days and at most 8 intervals, 10 days would
	// make 36.5 and one month 12, so two months with 6 intervals are taken.
	for (double d : DAY_STEPS) {
		if (span / d <= n)
			return Step{ Step::Days, d };
	}
	static const double MONTH_STEPS[] = { 1, 2, 3, 6 };
	for (double m : MONTH_STEPS) {
		if (span / (m * DAYS_PER_MONTH) <= n)
			return Step{ Step::Months, m };
	}
	// Tries 1, 2, 5, 10, 20, 50 years and so on.
	for (double decade = 1; decade < 1e9; decade *= 10) {
		for (double f : { 1.0, 2.0, 5.0 }) {
			if (span / (f * decade * DAYS_PER_YEAR) <= n)
				return Step{ Step::Years, f * decade };
		}
	}
	return Step{ Step::Years, 1e9 };
}


QList<double> majorTicks(int startYear, double x1, double x2, const Step & step) {
	QList<double> ticks;
	if (!std::isfinite(x1) || !std::isfinite(x2))
		return ticks;
	if (x1 > x2)
		std::swap(x1, x2);
	auto add = [&](double t) {
		if (t >= x1 - EPS && t <= x2 + EPS && ticks.size() < MAX_TICKS)
			ticks.append(t);
	};
	switch (step.m_kind) {
		case Step::Days : {
			// Ticks are whole multiples of the step, computed afresh from 'k' so that rounding
			// errors do not add up. For x1 = 0.3 and a step of 0.25 the first is k = 2, at 0.5.
			const double first = std::ceil(x1 / step.m_size - EPS);
			const double last = std::floor(x2 / step.m_size + EPS);
			for (double k = first; k <= last && ticks.size() < MAX_TICKS; ++k)
				add(k * step.m_size);
			break;
		}
		case Step::Months : {
			const int every = std::max(1, static_cast<int>(step.m_size));
			// Counting starts again each January, so a step of 3 gives January, April, July and
			// October in every year; add() drops those outside the range.
			for (long long y = yearOf(startYear, x1); y <= yearOf(startYear, x2) && ticks.size() < MAX_TICKS; ++y) {
				for (int m = 0; m < 12; m += every)
					add(monthStart(startYear, y, m));
			}
			break;
		}
		case Step::Years : {
			const long long every = std::max(1LL, static_cast<long long>(step.m_size));
			// For 2003 and a step of 5 the next line adds 2 and reaches 2005, while 2005 itself
			// stays. The second remainder there also makes it work for negative years.
			long long y = yearOf(startYear, x1);
			// the first multiple of the step at or after the first year
			y += ((every - y % every) % every + every) % every;
			// One year more is tried because 'x2' may lie within EPS below a New Year whose tick
			// still belongs to the axis.
			for (; y <= yearOf(startYear, x2) + 1 && ticks.size() < MAX_TICKS; y += every)
				add(monthStart(startYear, y, 0));
			break;
		}
	}
	return ticks;
}


Engine::Engine(int startYear) :
	QwtLinearScaleEngine(10),
	m_startYear(startYear)
{
}


void Engine::autoScale(int, double & x1, double & x2, double & stepSize) const {
	// the axis spans the data: a simulation period begins and ends where it does
	if (x1 > x2)
		std::swap(x1, x2);
	// A single point in time, say day 10, becomes 9.5 to 10.5, since an axis of zero width could
	// not be divided.
	if (!(x2 - x1 > 0)) {
		x1 -= 0.5;
		x2 += 0.5;
	}
	stepSize = 0;
}


QwtScaleDiv Engine::divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps, double) const {
	const double lo = std::min(x1, x2);
	const double hi = std::max(x1, x2);
	if (!(hi - lo > 0) || !std::isfinite(lo) || !std::isfinite(hi))
		return QwtScaleDiv(x1, x2);
	const Step step = chooseStep(lo, hi, maxMajorSteps);
	const QList<double> major = majorTicks(m_startYear, lo, hi, step);
	QList<double> minor;
	if (maxMinorSteps > 0) {
		for (double t : majorTicks(m_startYear, lo, hi, minorStep(step, maxMinorSteps))) {
			// The finer step also hits the major ticks, and these must not be drawn twice.
			const bool onMajor = std::any_of(major.begin(), major.end(), [t](double m) { return std::fabs(m - t) < EPS; });
			if (!onMajor)
				minor.append(t);
		}
	}
	QwtScaleDiv div(lo, hi, minor, QList<double>(), major);
	// The ticks were built in ascending order, so a reversed axis is turned round only at the end.
	if (x1 > x2)
		div.invert();
	return div;
}


Draw::Draw(int startYear) :
	m_startYear(startYear)
{
}


QwtText Draw::label(double value) const {
	const QList<double> ticks = scaleDiv().ticks(QwtScaleDiv::MajorTick);
	// The first two ticks stand for the whole axis; with fewer, its width decides. A spacing of
	// 0.25 days shows the time, one of a full day does not.
	const double spacing = ticks.size() >= 2 ? std::fabs(ticks[1] - ticks[0]) : std::fabs(scaleDiv().range());
	return QwtText(PlotwiseFormat::dateText(m_startYear, value * 86400, spacing < 1 - EPS));
}

} // namespace PlotwiseCalendarScale
