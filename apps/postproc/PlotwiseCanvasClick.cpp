/*
 * Tells a plain left click on the chart canvas from a drag and reports its place in axis values.
 * The filter only watches: events go on to the base class, so other handlers on the canvas still
 * see them.
 */
#include "PlotwiseCanvasClick.h"

#include <QMouseEvent>

#include <qwt_plot_marker.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <Chl_Chart.h>

PlotwiseCanvasClick::PlotwiseCanvasClick(CHL::Chart * chart) :
	QObject(chart),
	m_chart(chart)
{
	m_chart->canvas()->installEventFilter(this);
}


bool PlotwiseCanvasClick::eventFilter(QObject * watched, QEvent * event) {
	if (watched != m_chart->canvas())
		return QObject::eventFilter(watched, event);
	if (event->type() == QEvent::MouseButtonPress) {
		const QMouseEvent * e = static_cast<const QMouseEvent *>(event);
		m_pressed = e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier;
		m_pressedAt = e->position().toPoint();
	}
	else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
		const QMouseEvent * e = static_cast<const QMouseEvent *>(event);
		m_pressed = false;
		// The distance is the sum of both directions: 2 pixels across and 1 down count as 3. The
		// point of the press is reported, not that of the release.
		if (e->button() == Qt::LeftButton && (e->position().toPoint() - m_pressedAt).manhattanLength() <= MAX_MOVE)
			Q_EMIT clicked(m_chart->canvasMap(QwtAxis::XBottom).invTransform(m_pressedAt.x()),
						   m_chart->canvasMap(QwtAxis::YLeft).invTransform(m_pressedAt.y()));
	}
	return QObject::eventFilter(watched, event);
}


QwtPlotMarker * PlotwiseCanvasClick::attachMark(CHL::Chart * chart) {
	QwtPlotMarker * mark = new QwtPlotMarker;
	// The marker takes ownership of the symbol.
	mark->setSymbol(new QwtSymbol(QwtSymbol::XCross, QBrush(), QPen(Qt::black, 2), QSize(13, 13)));
	mark->setZ(100);
	// Hidden until the caller has given it a position.
	mark->setVisible(false);
	// By Qwt's default the plot deletes its attached items, so the chart owns the mark.
	mark->attach(chart);
	return mark;
}
