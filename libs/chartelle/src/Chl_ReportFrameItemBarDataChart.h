#ifndef Chl_ReportFrameItemBarDataChartH
#define Chl_ReportFrameItemBarDataChartH

#include <memory>

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <KOR_UnitVector.h>

#include <QtVela_ReportFrameItemBase.h>

namespace CHL {

class BarSeriesContentModel;
class Chart;

/*! A bar diagram printed into a report frame: one bar per text label, all in one colour, the
	heights taken from one unit vector. The item owns its bar model and an off-screen chart of
	the given width by half of it, with 10 point axis fonts, an autoscaled value axis and
	dotted value grid lines.
*/
class ReportFrameItemBarDataChart : public QtVela::ReportFrameItemBase {
public:
	/*! Device, width, spaces and flag go to the base; the axis titles are printed as given. */
	ReportFrameItemBarDataChart(QPaintDevice * device, double width, unsigned int spaceAfter, unsigned int spaceBefore,
								const QString & xTitle, const QString & yTitle, bool pageBreakAfter);
	/*! Deletes the chart, then the model. */
	~ReportFrameItemBarDataChart() override;
	ReportFrameItemBarDataChart(const ReportFrameItemBarDataChart &) = delete;
	ReportFrameItemBarDataChart & operator=(const ReportFrameItemBarDataChart &) = delete;

	/*! Replaces the bars: value i stands at label i, at x = i, in 'color'; the value axis takes
		the unit of the values and the x axis spans -0.5 to n - 0.5 with at most n major ticks
		(so that only whole positions, the bars, are labelled). No labels and no values
		clear the chart (clearLineData()). Throws KOR::Exception, with nothing changed, for
		different numbers of labels and values and for values the model refuses.
	*/
	void addBarData(const QStringList & labels, const KOR::UnitVector & values, const QString & title,
					const QColor & color);
	/*! Removes the bars; the item is then as freshly made (titles, fonts, grid). */
	void clearLineData();

	/*! One picture block of the item's size with "Chart." in the user's language. */
	void appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const override;
	/*! Renders the chart with its top-left corner at 'position' (which stays unchanged). */
	void drawItem(QPainter * painter, QPointF & position) override;
	/*! The chart's geometry. */
	void setCurrentRect() override;

	/*! The chart printed. */
	const Chart * chart() const { return m_chart.get(); }
	/*! The bar model. */
	const BarSeriesContentModel * model() const { return m_model.get(); }

private:
	/*! The model settings of a fresh item. */
	void applyModelSettings();

	QString									m_xTitle;
	QString									m_yTitle;
	QFont									m_font;
	std::unique_ptr<BarSeriesContentModel>	m_model;
	std::unique_ptr<Chart>					m_chart;
};

} // namespace CHL

#endif // Chl_ReportFrameItemBarDataChartH
