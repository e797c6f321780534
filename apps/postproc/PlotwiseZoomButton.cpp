#include "PlotwiseZoomButton.h"

#include <Chl_Chart.h>

PlotwiseZoomButton::PlotwiseZoomButton(CHL::Chart * chart, QWidget * parent) :
	QToolButton(parent),
	m_chart(chart)
{
	setText(tr("Whole chart"));
	setToolTip(tr("Zoom: drag a rectangle with the left mouse button, or turn the mouse wheel. A right click goes "
				  "one step back; this button shows the whole chart again."));
	m_chart->setWheelZoomEnabled(true);
	connect(m_chart, &CHL::Chart::zoomChanged, this, &PlotwiseZoomButton::onZoomChanged);
	connect(this, &QToolButton::clicked, m_chart, &CHL::Chart::resetZoom);
	onZoomChanged();
}


void PlotwiseZoomButton::onZoomChanged() {
	setEnabled(m_chart->isZoomed());
}
