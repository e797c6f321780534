#ifndef Chl_ReportFrameItemTimeLineDataChartH
#define Chl_ReportFrameItemTimeLineDataChartH

#include <memory>

#include <QColor>
#include <QFont>
#include <QString>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <QtVela_ReportFrameItemBase.h>

namespace CHL {

class Chart;
class LineSeriesContentModel;

/*! Time series printed into a report frame: line series over a time axis and a left value
	axis. The time axis is either a date-time axis (x values in milliseconds since 1970 UTC,
	labelled with calendar dates; at first the year 2000 with a day of room before it) or a
	plain value axis. The item owns its content model and an off-screen chart of the given
	width and height (half the width for a height below 10), drawn in "Roboto" at the given
	point size with black texts.
	\code
	CHL::ReportFrameItemTimeLineDataChart * item = new CHL::ReportFrameItemTimeLineDataChart(
		device, width, false, 10, 0, tr("Time [d]"), tr("Relative humidity [%]"), false, 9, 0);
	item->addLineData(time, humidity, tr("Surface"), Qt::blue, 1);
	item->setTimeAxis(true, true, 2024, 1, 1, 0, 0, KOR::Unit("d"), QString());
	item->setValueAxis(false, 100, 30, KOR::Unit("%"));
	frame->addItem(item);	// the frame owns it
	\endcode
*/
class ReportFrameItemTimeLineDataChart : public QtVela::ReportFrameItemBase {
public:
	/*! Device, width, spaces and flag go to the base. 'dateTime' starts with the date-time year
		2000, else with an autoscaled plain x axis.
	*/
	ReportFrameItemTimeLineDataChart(QPaintDevice * device, double width, bool dateTime, unsigned int spaceAfter,
									 unsigned int spaceBefore, const QString & xTitle, const QString & yTitle,
									 bool pageBreakAfter, int fontPointSize, double height);
	/*! Deletes the chart, then the model. */
	~ReportFrameItemTimeLineDataChart() override;
	ReportFrameItemTimeLineDataChart(const ReportFrameItemTimeLineDataChart &) = delete;
	ReportFrameItemTimeLineDataChart & operator=(const ReportFrameItemTimeLineDataChart &) = delete;

	/*! The time axis: date-time or plain, the zero date (year, month, day at 00:00 UTC; used
		on a date-time axis), the unit, autoscaling and, when not empty, one label format for
		all tick intervals. Without autoscaling the range is set from the limits; on a
		date-time axis equal limits move only the minimum, to one day before the zero date, and
		on a plain axis equal limits keep the range.
	*/
	void setTimeAxis(bool autoscale, bool dateTime, int year, int month, int day, double maximum, double minimum,
					 const KOR::Unit & unit, const QString & format);
	/*! The left value axis. Nothing happens before the first series. Autoscale or equal limits
		switch autoscaling on; else the range is fixed, in the unit the axis has, and an axis in
		the base unit of 'unit' then switches to 'unit', converting the range.
	*/
	void setValueAxis(bool autoscale, double maximum, double minimum, const KOR::Unit & unit);
	/*! At most 'maxMinor' minor and 'maxMajor' major ticks on the time axis. */
	void setAxisScaleLimits(int maxMinor, int maxMajor);
	/*! The chart title; with a font also the title font. */
	void setChartTitle(const QString & title, const QFont * font);
	/*! Adds a solid line series; the first series sets the left y axis unit, the second shows
		the legend. Throws KOR::Exception (nothing added) for data that fit no axis.
	*/
	void addLineData(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title,
					 const QColor & color, int penWidth);
	/*! Removes every series; the item is then as freshly made. */
	void clearLineData();

	/*! One picture block of the item's size with "Chart." in the user's language. */
	void appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const override;
	/*! Gives the chart black texts and renders it with its top-left corner at 'position'
		(which stays unchanged).
	*/
	void drawItem(QPainter * painter, QPointF & position) override;
	/*! The chart's geometry. */
	void setCurrentRect() override;

	/*! The chart printed. */
	const Chart * chart() const { return m_chart.get(); }
	/*! The content model. */
	const LineSeriesContentModel * model() const { return m_model.get(); }

private:
	/*! The model settings of a fresh item. */
	void applyModelSettings();

	QString									m_xTitle;
	QString									m_yTitle;
	QFont									m_font;
	bool									m_dateTime;
	std::unique_ptr<LineSeriesContentModel>	m_model;
	std::unique_ptr<Chart>					m_chart;
};

} // namespace CHL

#endif // Chl_ReportFrameItemTimeLineDataChartH
