#ifndef Chl_ChartRenderWidgetH
#define Chl_ChartRenderWidgetH

#include <QWidget>

#include <qwt_plot_renderer.h>

namespace CHL {

class Chart;

/*! The preview of a vector export: shows how a chart looks when it is exported at a size in
	millimetres, scaled down into the widget and anchored at its top left corner.
	The owner writes the public members directly and repaints the widget after every change;
	it sets m_chart to null before the chart can go away.
*/
class ChartRenderWidget : public QWidget {
	Q_OBJECT
public:
	explicit ChartRenderWidget(QWidget * parent = nullptr);

	/*! The chart to preview (not owned); null shows an empty widget. */
	Chart *							m_chart = nullptr;
	/*! Width divided by height of the exported picture. */
	double							m_aspectRatio = 1.0;
	/*! Width of the exported picture in millimetres. */
	double							m_widthMM = -1.0;
	/*! Height of the exported picture in millimetres. */
	double							m_heightMM = -1.0;
	/*! The chart thins out its line curves while it is drawn. */
	bool							m_dataReduction = false;
	/*! Parts of the chart left out of the picture. */
	QwtPlotRenderer::DiscardFlags	m_discardFlags;

protected:
	void paintEvent(QPaintEvent * event) override;
};

} // namespace CHL

#endif // Chl_ChartRenderWidgetH
