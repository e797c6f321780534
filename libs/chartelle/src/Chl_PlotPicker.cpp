/*
 * Forwards the tracker text to m_pickerText with the picker's own plot and rubber band, and flips
 * the tracker mode around a selection.
 */
#include "Chl_PlotPicker.h"

namespace CHL {

PlotPicker::PlotPicker(int xAxis, int yAxis, QWidget * canvas, const ChartAxis * axis) :
	QwtPlotPicker(xAxis, yAxis, canvas),
	m_pickerText(axis)
{
}


QwtText PlotPicker::trackerText(const QPoint & pos) const {
	return m_pickerText.composeTrackerText(plot(), rubberBand(), pos);
}


void PlotPicker::begin() {
	setTrackerMode(QwtPicker::AlwaysOff);
	QwtPicker::begin();
}


bool PlotPicker::end(bool ok) {
	// A rejected selection ('ok' false) brings the tracker back too.
	setTrackerMode(QwtPicker::AlwaysOn);
	return QwtPicker::end(ok);
}

} // namespace CHL
