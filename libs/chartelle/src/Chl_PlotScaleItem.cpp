#include "Chl_PlotScaleItem.h"

#include <qwt_plot.h>
#include <qwt_scale_map.h>

namespace CHL {

PlotScaleItem::PlotScaleItem(QwtScaleDraw::Alignment alignment) :
	QwtPlotScaleItem(alignment, 0.0)
{
	QwtScaleDraw * sd = scaleDraw();
	sd->enableComponent(QwtAbstractScaleDraw::Backbone, false);
	sd->enableComponent(QwtAbstractScaleDraw::Labels, false);
	sd->setPenWidthF(1.0);
}


PlotScaleItem::~PlotScaleItem() = default;


void PlotScaleItem::draw(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						 const QRectF & canvasRect) const
{
	double pos = 0;
	switch (scaleDraw()->alignment()) {
		case QwtScaleDraw::BottomScale:
			pos = yMap.invTransform(canvasRect.top() + 0.01);
			break;
		case QwtScaleDraw::TopScale:
			pos = yMap.invTransform(canvasRect.top() + canvasRect.height() - 1.0);
			break;
		case QwtScaleDraw::LeftScale:
			pos = xMap.invTransform(canvasRect.left() + canvasRect.width() - 1.0);
			break;
		case QwtScaleDraw::RightScale:
			pos = xMap.invTransform(canvasRect.left() + 0.01);
			break;
	}
	// the position is part of the item's state, recomputed at every drawing; the change must
	// not ask a plot with automatic replot for another drawing while this one runs
	QwtPlot * p = plot();
	const bool autoReplot = p != nullptr && p->autoReplot();
	if (autoReplot)
		p->setAutoReplot(false);
	const_cast<PlotScaleItem *>(this)->setPosition(pos);
	if (autoReplot)
		p->setAutoReplot(true);
	QwtPlotScaleItem::draw(painter, xMap, yMap, canvasRect);
}

} // namespace CHL
