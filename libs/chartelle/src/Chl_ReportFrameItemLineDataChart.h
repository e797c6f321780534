#ifndef Chl_ReportFrameItemLineDataChartH
#define Chl_ReportFrameItemLineDataChartH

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

/*! An x/y diagram printed into a report frame: line series and marker-only series over an x
	axis and a left y axis, filled from pairs of unit vectors. The item owns its content model
	and an off-screen chart of the item's size: the given width by half of it (both truncated),
	with 10 point axis fonts, autoscaled axes, dotted grid lines and no legend until a second
	series arrives.
	\code
	CHL::ReportFrameItemLineDataChart * item =
		new CHL::ReportFrameItemLineDataChart(device, width, 10, 0, tr("Temperature [C]"), tr("Relative humidity [%]"), false);
	item->addMarkerData(temperatures, humidities, tr("Surface"), Qt::blue, 2, CHL::ReportFrameItemLineDataChart::XCross);
	item->addLineData(isoplethX, isoplethY, tr("LIM B I"), Qt::red, 1);
	frame->addItem(item);	// the frame owns it
	\endcode
*/
class ReportFrameItemLineDataChart : public QtVela::ReportFrameItemBase {
public:
	/*! The marker symbols of addMarkerData(); the numbers of the plotting library's symbols. */
	enum MarkerStyle {
		NoSymbol = -1,
		Ellipse,
		Rect,
		Diamond,
		Triangle,
		DTriangle,
		UTriangle,
		LTriangle,
		RTriangle,
		Cross,
		XCross,
		HLine,
		VLine,
		Star1,
		Star2,
		Hexagon
	};

	/*! Device, width, spaces and flag go to the base; the axis titles are printed as given. */
	ReportFrameItemLineDataChart(QPaintDevice * device, double width, unsigned int spaceAfter, unsigned int spaceBefore,
								 const QString & xTitle, const QString & yTitle, bool pageBreakAfter);
	/*! Deletes the chart, then the model. */
	~ReportFrameItemLineDataChart() override;
	ReportFrameItemLineDataChart(const ReportFrameItemLineDataChart &) = delete;
	ReportFrameItemLineDataChart & operator=(const ReportFrameItemLineDataChart &) = delete;

	/*! The chart title; with a font also the title font. */
	void setChartTitle(const QString & title, const QFont * font);
	/*! Unit and autoscaling of the x axis ('xAxis') or the left y axis; without autoscaling and
		with limits that differ, also the range (minimum, then maximum).
	*/
	void setAxis(bool xAxis, bool autoscale, const KOR::Unit & unit, double maximum, double minimum);
	/*! Adds a solid line series; the first series sets the left y axis unit, the second shows
		the legend. Throws KOR::Exception (nothing added) for data that fit no axis.
	*/
	void addLineData(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title,
					 const QColor & color, int penWidth);
	/*! Adds a series drawn as markers only, of that colour, size and symbol; otherwise as
		addLineData().
	*/
	void addMarkerData(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title,
					   const QColor & color, int markerSize, MarkerStyle style);
	/*! Removes every series; the item is then as freshly made (titles, fonts, grid, no legend). */
	void clearLineData();

	/*! One picture block of the item's size with "Chart." in the user's language. */
	void appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const override;
	/*! Renders the chart with its top-left corner at 'position' (which stays unchanged). */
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
	std::unique_ptr<LineSeriesContentModel>	m_model;
	std::unique_ptr<Chart>					m_chart;
};

} // namespace CHL

#endif // Chl_ReportFrameItemLineDataChartH
