#ifndef PlotwiseCalendarScaleH
#define PlotwiseCalendarScaleH

#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>

/*! The time axis of the viewer in dates of the suite's calendar: years of 365 days, as the
	solver and the climate files count them (the date-time axis of the chart library counts
	29 February and would show every date from then on one day early).

	The axis is a linear axis in days since 1 January 00:00 of the start year. The engine puts
	the ticks on calendar steps (hours, days, the first of months, years), the draw labels them
	with the date in the viewer's one format (PlotwiseFormat::dateText), with the time of day
	while the ticks lie less than a day apart.
*/
namespace PlotwiseCalendarScale {

/*! The tick steps, finest first: hours and days in days, months and years as counts. */
struct Step {
	enum Kind {
		Days,
		Months,
		Years
	};
	Kind	m_kind = Days;
	/*! Days (Days, may be a fraction), months or years between two ticks. */
	double	m_size = 1;
};

/*! The finest step with at most 'maxMajor' intervals between 'x1' and 'x2' (days). */
Step chooseStep(double x1, double x2, int maxMajor);

/*! The major ticks of 'step' within [x1, x2] (days since 1 January of 'startYear'). */
QList<double> majorTicks(int startYear, double x1, double x2, const Step & step);


/*! The scale engine of the calendar axis: autoscaling keeps the range of the data, the ticks
	lie on calendar steps.
*/
class Engine : public QwtLinearScaleEngine {
public:
	explicit Engine(int startYear);

	void autoScale(int maxNumSteps, double & x1, double & x2, double & stepSize) const override;
	QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
							double stepSize = 0.0) const override;

private:
	int		m_startYear;
};


/*! The scale draw of the calendar axis: the date of each tick. */
class Draw : public QwtScaleDraw {
public:
	explicit Draw(int startYear);

	/*! The date of 'value' (days since 1 January of the start year); with the time of day when
		the major ticks lie less than one day apart.
	*/
	QwtText label(double value) const override;

	int startYear() const { return m_startYear; }

private:
	int		m_startYear;
};

} // namespace PlotwiseCalendarScale

#endif // PlotwiseCalendarScaleH
