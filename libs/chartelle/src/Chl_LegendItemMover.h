#ifndef Chl_LegendItemMoverH
#define Chl_LegendItemMoverH

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QRegion>

#include <qwt_widget_overlay.h>

class QwtPlot;
class QwtPlotLegendItem;

namespace CHL {

class LegendItemMover;
class PlotZoomer;

/*! The transparent widget over the canvas on which the mover draws the dragged legend. */
class Overlay : public QwtWidgetOverlay {
	Q_OBJECT
public:
	/*! The overlay over 'canvas', painted by 'mover' (not null, outlives the overlay). */
	Overlay(QWidget * canvas, LegendItemMover * mover);
	~Overlay() override;

protected:
	QRegion maskHint() const override;
	void drawOverlay(QPainter * painter) const override;

private:
	LegendItemMover *	m_mover;
};


/*! Lets the user drag the legend inside the canvas with the left mouse button and drops it into
	the nearest corner; the corner and the distances to its edges go into the chart model (legend
	alignment 1 top-left, 3 top-right, 5 bottom-right, 7 bottom-left, and the legend offset),
	so they are saved with the chart. On a plot without a chart model only the item moves.

	While dragging, the legend is drawn on an overlay and the zoomer's coordinates text is off.
	Create the mover after the zoomer and the panner: its filter then sees the canvas' mouse
	presses first, and a press on the legend never starts a zoom rectangle or a pan.
*/
class LegendItemMover : public QObject {
	Q_OBJECT
public:
	/*! The mover of the legend items of 'plot' (its parent); 'zoomer' may be null. */
	LegendItemMover(QwtPlot * plot, PlotZoomer * zoomer);
	~LegendItemMover() override;

	QwtPlot * plot();
	const QwtPlot * plot() const;

	/*! The contents rectangle of the canvas; all zero without a plot. */
	QRectF canvasRect() const;
	/*! The visible inside legend under the canvas position 'pos', null for none. */
	QwtPlotLegendItem * itemAt(const QPoint & pos) const;

	/*! Starts a drag of the legend under 'pos'; false when there is none. */
	bool pressed(const QPoint & pos);
	/*! Moves the dragged legend with the mouse, within the canvas; false without a plot. */
	bool moved(const QPoint & pos);
	/*! Drops the legend into the nearest corner and ends the drag. */
	void released(const QPoint & pos);

	/*! The dragged item's geometry grown by one pixel right and down; empty without one. */
	QRegion maskHint() const;
	/*! Draws the dragged item as the plot would. */
	void drawOverlay(QPainter * painter) const;
	/*! Shows or hides the dragged item on the plot and repaints its place. */
	void setItemVisible(bool visible);

	/*! The overlay of a drag in progress, else null. */
	const Overlay * overlay() const { return m_overlay.data(); }

	bool eventFilter(QObject * object, QEvent * event) override;

private:
	/*! Switches the zoomer's coordinates text on or off. */
	void setTrackerTextEnabled(bool enabled);

	QPointer<Overlay>		m_overlay;
	QPointF					m_lastPosition;
	QwtPlotLegendItem *		m_item = nullptr;
	PlotZoomer *			m_zoomer;
};

} // namespace CHL

#endif // Chl_LegendItemMoverH
