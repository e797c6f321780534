/*
 * Copies a marker record into the Qwt marker item field by field and keeps no link to it, so a
 * later change to the record shows only after another setProperties().
 */
#include "Chl_PlotMarker.h"

#include <qwt_text.h>

#include "Chl_Marker.h"

namespace CHL {

PlotMarker::PlotMarker() = default;


PlotMarker::~PlotMarker() = default;


void PlotMarker::setProperties(const Marker & marker) {
	// The cast keeps the number, so the record's marker types must count as
	// QwtPlotMarker::LineStyle does.
	setLineStyle(static_cast<QwtPlotMarker::LineStyle>(marker.m_markerType));
	setXValue(marker.m_xPos);
	setYValue(marker.m_yPos);
	setXAxis(marker.m_xAxisId);
	setYAxis(marker.m_yAxisId);
	QwtText label(marker.m_labelText, QwtText::AutoText);
	label.setFont(marker.m_labelFont);
	setLabel(label);
	setLabelAlignment(static_cast<Qt::Alignment>(marker.m_labelAlignment));
	setLabelOrientation(static_cast<Qt::Orientation>(marker.m_labelOrientation));
	setSpacing(marker.m_spacing);
	setLinePen(marker.m_linePen);
	setZ(marker.m_zOrder);
}

} // namespace CHL
