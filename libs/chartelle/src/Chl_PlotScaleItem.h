#ifndef Chl_PlotScaleItemH
#define Chl_PlotScaleItemH

#include <qwt_plot_scaleitem.h>
#include <qwt_scale_draw.h>

namespace CHL {

/*! Tick marks inside the canvas along one of its edges: the scale of the axis named by the
	alignment, without backbone and labels, with ticks of pen width 1. Before every drawing
	it moves to the canvas edge opposite its alignment, so that the ticks point into the
	canvas whatever the axes show.
*/
class PlotScaleItem : public QwtPlotScaleItem {
public:
	explicit PlotScaleItem(QwtScaleDraw::Alignment alignment);
	~PlotScaleItem() override;

	/*! Moves the scale to its canvas edge, then draws it. */
	void draw(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
			  const QRectF & canvasRect) const override;
};

} // namespace CHL

#endif // Chl_PlotScaleItemH
