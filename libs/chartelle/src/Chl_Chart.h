#ifndef Chl_ChartH
#define Chl_ChartH

#include <vector>

#include <QList>

#include <qwt_plot.h>

#include <KOR_Time.h>

#include "Chl_ChartAxis.h"

namespace CHL {

class AbstractChartModel;
class ChartSeries;

/*! The chart widget: a plot that shows one chart model.

	This is the core of the widget: the model pointer, the four axis handles, the series
	objects, the update suppression and the time frame of charts whose x values are times.

	Update suppression: prohibitUpdate() and allowUpdate() count nested suppressions; while the
	count is above 0 replot() draws nothing. Bracket a burst of changes with prohibitUpdate()
	and allowUpdateAndReplot() to draw once at its end. The plot's own automatic replot is off.
	\code
	chart->prohibitUpdate();
	... many changes of the model ...
	chart->allowUpdateAndReplot();	// draws once
	\endcode
*/
class Chart : public QwtPlot {
	Q_OBJECT
public:
	explicit Chart(QWidget * parent = nullptr);
	~Chart() override;

	/*! The model shown, null for none; not owned. */
	AbstractChartModel * model() { return m_model; }
	const AbstractChartModel * model() const { return m_model; }

	/*! The series object at 'index'; null for an index not below the number of series. */
	const ChartSeries * seriesAt(unsigned int index) const;

	/*! The handle of an axis; null for a value outside ChartAxis::AxisType. */
	ChartAxis * axis(ChartAxis::AxisType type);
	const ChartAxis * axis(ChartAxis::AxisType type) const;

	// *** Time frame: state that programs showing time series keep with the chart ***

	/*! Copies the time points (seconds after 'startTime'); a list that is not empty makes its
		last point the current one (an empty list keeps the current index).
	*/
	void setTimeFrame(const std::vector<double> & timePoints, const KOR::Time & startTime);
	unsigned int nTimePoints() const { return static_cast<unsigned int>(m_timePoints.size()); }
	unsigned int currentTimeIndex() const { return m_currentTimeIdx; }
	/*! Sets the index without checks. */
	void setCurrentTimeIndex(unsigned int index) { m_currentTimeIdx = index; }
	KOR::Time startDate() const { return m_startTime; }
	/*! The start advanced by the last time point; there must be one. */
	KOR::Time endDate() const;
	/*! The start advanced by the current time point; the current index must lie in the list. */
	KOR::Time currentDate() const;

public Q_SLOTS:
	/*! Replots, unless updates are suppressed. */
	void replot() override;
	/*! One more level of update suppression. */
	void prohibitUpdate();
	/*! One level of update suppression less; must follow a prohibitUpdate(). */
	void allowUpdate();
	/*! allowUpdate(), then replot(): draws when the last suppression ends. */
	void allowUpdateAndReplot();

protected:
	/*! The model shown; not owned. */
	AbstractChartModel *	m_model = nullptr;
	/*! Depth of update suppression. */
	int						m_noUpdateCounter = 0;
	/*! The series objects in model series order; owned. */
	QList<ChartSeries *>	m_series;

	ChartAxis				m_axisYLeft;
	ChartAxis				m_axisYRight;
	ChartAxis				m_axisXTop;
	ChartAxis				m_axisXBottom;

	/*! Start of the time frame. */
	KOR::Time				m_startTime;
	/*! Index of the current time point. */
	unsigned int			m_currentTimeIdx;
	/*! Time points in seconds after m_startTime. */
	std::vector<double>		m_timePoints;
};

} // namespace CHL

#endif // Chl_ChartH
