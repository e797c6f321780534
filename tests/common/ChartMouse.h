#ifndef ChartMouseH
#define ChartMouseH

#include <cmath>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QWheelEvent>

#include <qwt_plot.h>
#include <qwt_scale_map.h>

/*! A user's mouse on the canvas of a plot, in plot coordinates: wheel steps, a dragged
	rectangle, a right click. Each step lets the events that follow it be handled.
*/
namespace test {

/*! Handles what is pending (layouts, paints). */
inline void settleEvents() {
	for (int i = 0; i < 3; ++i)
		QApplication::processEvents();
}

/*! The canvas pixel of the plot point 'p' of 'plot' (bottom x and left y axis). */
inline QPoint canvasPixel(const QwtPlot & plot, const QPointF & p) {
	return QPoint(static_cast<int>(std::lround(plot.canvasMap(QwtAxis::XBottom).transform(p.x()))),
				  static_cast<int>(std::lround(plot.canvasMap(QwtAxis::YLeft).transform(p.y()))));
}

inline void canvasMouse(QwtPlot & plot, QEvent::Type type, const QPoint & pos, Qt::MouseButton button,
						Qt::MouseButtons buttons)
{
	QMouseEvent e(type, QPointF(pos), plot.canvas()->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
	QApplication::sendEvent(plot.canvas(), &e);
}

/*! 'notches' notches of the wheel (forward for a positive number), one by one, the mouse
	standing still at the plot point 'at'.
*/
inline void wheelAt(QwtPlot & plot, const QPointF & at, int notches) {
	const QPoint pos = canvasPixel(plot, at);
	for (int n = 0; n < std::abs(notches); ++n) {
		QWheelEvent e(QPointF(pos), plot.canvas()->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
					  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
		QApplication::sendEvent(plot.canvas(), &e);
		settleEvents();
	}
}

/*! A rectangle dragged with the left button from the plot point 'from' to 'to'. */
inline void dragRectangle(QwtPlot & plot, const QPointF & from, const QPointF & to) {
	const QPoint a = canvasPixel(plot, from);
	const QPoint b = canvasPixel(plot, to);
	canvasMouse(plot, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
	canvasMouse(plot, QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton);
	canvasMouse(plot, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
	canvasMouse(plot, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
	settleEvents();
}

/*! A right click in the middle of the canvas: one zoom step back. */
inline void rightClick(QwtPlot & plot) {
	const QPoint c = plot.canvas()->contentsRect().center();
	canvasMouse(plot, QEvent::MouseButtonPress, c, Qt::RightButton, Qt::RightButton);
	canvasMouse(plot, QEvent::MouseButtonRelease, c, Qt::RightButton, Qt::NoButton);
	settleEvents();
}

/*! One step of a user's zoom: wheel notches at a point, a rectangle dragged from a point to
	another, a step back, or "Whole chart".
*/
struct ZoomStep {
	enum Kind { Wheel, Drag, StepBack, WholeChart };
	Kind	m_kind;
	/*! Where the mouse stands (where the rectangle begins). */
	QPointF	m_at;
	/*! Wheel notches, forward for a positive number. */
	int		m_notches;
	/*! Where the rectangle ends. */
	QPointF	m_to;
};

/*! A named sequence of zoom steps. */
struct ZoomSequence {
	const char *			m_name;
	std::vector<ZoomStep>	m_steps;
};

} // namespace test

#endif // ChartMouseH
