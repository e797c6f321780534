#ifndef Chl_ReportFrameItemTimeLineDataMultiChartH
#define Chl_ReportFrameItemTimeLineDataMultiChartH

#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QString>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <QtVela_ReportFrameItemBase.h>

namespace CHL {

class Chart;
class LineSeriesContentModel;

/*! Several time charts of one size printed one below the other as one report item, 5 device
	units apart. Each chart has its own content model, axes and series and is configured like
	the time-line item's chart; operations on one chart take its index (0 to count - 1).
	A chart height below 10 gives charts half as high as wide.
*/
class ReportFrameItemTimeLineDataMultiChart : public QtVela::ReportFrameItemBase {
public:
	/*! One chart with its model and its distance from the item's top. */
	struct ChartBundler {
		/*! Created without parent. */
		std::shared_ptr<LineSeriesContentModel>	m_model;
		/*! Created without parent; never shown. Declared after the model: released first. */
		std::shared_ptr<Chart>					m_chart;
		/*! Distance of the chart's top from the item's top. */
		int										m_offset = 0;
	};

	/*! 'chartCount' charts (0 counts as 1) of the full width and 'chartHeight'. Device, width,
		spaces and flag go to the base.
	*/
	ReportFrameItemTimeLineDataMultiChart(QPaintDevice * device, double width, unsigned int chartCount, bool dateTime,
										  unsigned int spaceAfter, unsigned int spaceBefore, const QString & xTitle,
										  const QString & yTitle, bool pageBreakAfter, int fontPointSize,
										  double chartHeight);
	~ReportFrameItemTimeLineDataMultiChart() override;
	ReportFrameItemTimeLineDataMultiChart(const ReportFrameItemTimeLineDataMultiChart &) = delete;
	ReportFrameItemTimeLineDataMultiChart & operator=(const ReportFrameItemTimeLineDataMultiChart &) = delete;

	// Operations on chart 'index'; an index not below the number of charts throws
	// KOR::Exception "Chart index %1 out of range (%2 charts)." and changes nothing.

	/*! The time axis: date-time switch, on a date-time axis the zero date, on a plain axis
		the unit, and autoscaling. Without autoscaling a date-time axis starts one day before the
		zero date (the limits are not used); a plain axis takes limits that differ.
	*/
	void setTimeAxis(unsigned int index, bool autoscale, bool dateTime, int year, int month, int day,
					 double maximum, double minimum, const KOR::Unit & unit);
	/*! The left value axis, as ReportFrameItemTimeLineDataChart::setValueAxis(). */
	void setValueAxis(unsigned int index, bool autoscale, double maximum, double minimum, const KOR::Unit & unit);
	/*! The chart title; with a font also the title font. */
	void setChartTitle(unsigned int index, const QString & title, const QFont * font);
	/*! Adds a solid line series; the first series of a chart sets its left y axis unit, the
		second shows its legend. Throws KOR::Exception (nothing added) for data that fit no axis.
	*/
	void addLineData(unsigned int index, const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title,
					 const QColor & color, int penWidth);
	/*! Removes the series of every chart; the charts are then as freshly made. */
	void clearLineData();

	/*! One picture block of the item's size with "Chart." in the user's language. */
	void appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const override;
	/*! Gives the charts black texts and renders chart i at 'position' moved down by its
		offset ('position' stays unchanged).
	*/
	void drawItem(QPainter * painter, QPointF & position) override;
	/*! The widest chart by the charts' heights and the gaps between them. */
	void setCurrentRect() override;

	/*! The number of charts. */
	unsigned int chartCount() const { return static_cast<unsigned int>(m_charts.size()); }
	/*! The charts with their models and offsets. */
	const std::vector<ChartBundler> & charts() const { return m_charts; }

private:
	/*! The model settings of fresh chart 'index'. */
	void applyModelSettings(unsigned int index);

	QString						m_xTitle;
	QString						m_yTitle;
	QFont						m_font;
	bool						m_dateTime;
	std::vector<ChartBundler>	m_charts;
};

} // namespace CHL

#endif // Chl_ReportFrameItemTimeLineDataMultiChartH
