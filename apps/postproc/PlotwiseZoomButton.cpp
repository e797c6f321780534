/*
 * Keeps one zoom range per key and ties the button's enabled state to the chart. The current zoom
 * is always asked of the chart; keepZoom() files it under the key that the last restoreZoom() set,
 * so the two must be called in turn around a change of content.
 */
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


void PlotwiseZoomButton::keepZoom() {
	if (m_key.isEmpty())
		return;
	if (m_chart->isZoomed())
		m_zooms[m_key] = m_chart->zoomedRange();
	else
		m_zooms.erase(m_key);
}


void PlotwiseZoomButton::restoreZoom(const QString & key) {
	m_key = key;
	const std::map<QString, QRectF>::const_iterator zoom = key.isEmpty() ? m_zooms.end() : m_zooms.find(key);
	if (zoom != m_zooms.end()) {
		// still zoomed so (the model kept its ranges): the zoom steps stay
		if (!m_chart->isZoomed() || m_chart->zoomedRange() != zoom->second)
			m_chart->zoomTo(zoom->second);
	}
	else if (m_chart->isZoomed())
		m_chart->resetZoom();
	// Called directly because the chart may not have been touched above, and then no signal
	// updates the button.
	onZoomChanged();
}


void PlotwiseZoomButton::onZoomChanged() {
	setEnabled(m_chart->isZoomed());
}
