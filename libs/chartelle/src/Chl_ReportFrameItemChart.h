#ifndef Chl_ReportFrameItemChartH
#define Chl_ReportFrameItemChartH

#include <QPointer>

#include <QtVela_ReportFrameItemBase.h>

namespace CHL {

class Chart;

/*! Prints a chart that the caller built, sized and keeps. The item rectangle is the chart
	widget's geometry; the chart is drawn with its scales and without background, so that the
	page shows through. The item watches the chart: once the chart is deleted the item has an
	empty rectangle and draws nothing.
*/
class ReportFrameItemChart : public QtVela::ReportFrameItemBase {
public:
	/*! Keeps 'chart' (not owned, not changed); device, width, spaces and flag go to the base. */
	ReportFrameItemChart(Chart * chart, QPaintDevice * device, double width, unsigned int spaceAfter,
						 unsigned int spaceBefore, bool pageBreakAfter);
	~ReportFrameItemChart() override;

	/*! One picture block of the item's size with "Chart." in the user's language. */
	void appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const override;
	/*! Renders the chart with its top-left corner at 'position' (which stays unchanged). */
	void drawItem(QPainter * painter, QPointF & position) override;
	/*! The chart's geometry; empty without chart. */
	void setCurrentRect() override;

	/*! The chart printed, null once it was deleted. */
	Chart * chart() const { return m_chart; }

private:
	QPointer<Chart>	m_chart;
};

} // namespace CHL

#endif // Chl_ReportFrameItemChartH
