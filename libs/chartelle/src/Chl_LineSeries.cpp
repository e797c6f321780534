/*
 * Drives one curve of a chart from arrays that belong to somebody else. Both constructors give the
 * base class a new PlotCurve, and the setters then work on that object and mostly end in a replot
 * of the chart. Data flows through setData(), which remembers the addresses and passes them to the
 * curve uncopied, so the arrays must outlive their use here. Marker settings are kept in the
 * series itself, and the curve's symbol is rebuilt from them whenever one changes.
 */
#include "Chl_LineSeries.h"

#include <string>

#include <qwt_symbol.h>

#include "Chl_Chart.h"
#include "Chl_DataReductionCurveFitter.h"
#include "Chl_PlotCurve.h"

namespace CHL {

namespace {

/*! The single point shown for a series without values. */
const double ZERO_X = 0;
const double ZERO_Y = 0;

} // namespace


LineSeries::LineSeries(Chart * chart, const QString & title, bool gaps) :
	ChartSeries(new PlotCurve(title), chart)
{
	PlotCurve * c = editCurve();
	c->setPen(QPen(Qt::black));
	c->setBrush(Qt::NoBrush);
	c->setGapsAtNaN(gaps);
	// The curve takes ownership of the fitter, as QwtPlotCurve does, so it is not deleted here.
	c->setCurveFitter(new DataReductionCurveFitter(1.0));
}


LineSeries::LineSeries(Chart * chart, int count, const double * x, const double * y, const QString & title,
					   bool gaps, const QColor & color) :
	ChartSeries(new PlotCurve(title), chart)
{
	setData(count, x, y);
	PlotCurve * c = editCurve();
	c->setPen(QPen(color));
	c->setBrush(Qt::NoBrush);
	c->setGapsAtNaN(gaps);
	c->setCurveFitter(new DataReductionCurveFitter(1.0));
}


int LineSeries::type() const {
	return 1;
}


const PlotCurve * LineSeries::curve() const {
	Q_ASSERT(m_ser != nullptr);
	// The cast holds because both constructors hand a PlotCurve to the base class.
	return static_cast<const PlotCurve *>(m_ser);
}


PlotCurve * LineSeries::editCurve() {
	Q_ASSERT(m_ser != nullptr);
	return static_cast<PlotCurve *>(m_ser);
}


void LineSeries::replot() {
	if (m_chart != nullptr)
		m_chart->replot();
}


bool LineSeries::setData(int count, const double * x, const double * y) {
	if (m_ser == nullptr)
		return false;
	if (count == 0) {
		// The curve keeps addresses, not values, so the substitute point has to live in namespace
		// constants; local variables would be gone by the next paint.
		count = 1;
		x = &ZERO_X;
		y = &ZERO_Y;
	}
	m_count = count;
	m_x = x;
	m_y = y;
	std::string err;
	// The members are stored before the curve answers. After a refusal they already name the new
	// arrays while the curve still draws the old ones, and updateBoundaryRect() would hand over
	// the new ones.
	m_accepted = editCurve()->setRawSamples(m_x, m_y, m_count, err);
	return m_accepted;
}


void LineSeries::updateBoundaryRect() {
	editCurve()->setRawSamples(m_x, m_y, m_count);
}


void LineSeries::lockSeries() {
	editCurve()->lockData();
}


void LineSeries::unlockSeries() {
	editCurve()->unlockData();
}


QPen LineSeries::pen() const {
	return curve()->pen();
}


int LineSeries::width() const {
	return curve()->pen().width();
}


QColor LineSeries::color() const {
	return curve()->pen().color();
}


void LineSeries::setPen(const QPen & pen) {
	editCurve()->setPen(pen);
	replot();
}


void LineSeries::setLineWidth(int width) {
	// Working on a copy of the present pen keeps its colour and line style.
	QPen p = editCurve()->pen();
	p.setWidth(width);
	editCurve()->setPen(p);
	replot();
}


void LineSeries::setColor(const QColor & color) {
	QPen p = editCurve()->pen();
	p.setColor(color);
	editCurve()->setPen(p);
	replot();
}


void LineSeries::setType(QwtPlotCurve::CurveStyle style) {
	if (editCurve()->style() == style)
		return;
	// The brush goes with the old style, so a fill has to be set after the style, not before.
	editCurve()->setBrush(Qt::NoBrush);
	editCurve()->setStyle(style);
	replot();
}


void LineSeries::setInverted(bool inverted) {
	editCurve()->setCurveAttribute(QwtPlotCurve::Inverted, inverted);
	replot();
}


void LineSeries::setFitted(bool /*fitted*/) {
}


void LineSeries::setDataReduction(bool on) {
	editCurve()->setCurveAttribute(QwtPlotCurve::Fitted, on);
}


void LineSeries::setLegendIconSize(const QSize & size) {
	// Starting from the present size lets a dimension of 0 or less mean "keep": 20 x 0 applied to
	// 8 x 8 gives 20 x 8.
	QSize s = editCurve()->legendIconSize();
	if (size.width() > 0)
		s.setWidth(size.width());
	if (size.height() > 0)
		s.setHeight(size.height());
	editCurve()->setLegendIconSize(s);
}


void LineSeries::setLegendIconStyle(int style) {
	const bool lineAndSymbol = style != 0;
	editCurve()->setLegendAttribute(QwtPlotCurve::LegendShowLine, lineAndSymbol);
	editCurve()->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, lineAndSymbol);
}


void LineSeries::setLegendIconVisible(bool visible) {
	editCurve()->setItemAttribute(QwtPlotItem::Legend, visible);
}


void LineSeries::setBrush(const QBrush & brush) {
	editCurve()->setBrush(brush);
}


QBrush LineSeries::brush() const {
	return curve()->brush();
}


void LineSeries::setMarkerStyle(int style) {
	if (style == m_markerStyle)
		return;
	m_markerStyle = style;
	updateMarker();
	replot();
}


void LineSeries::setMarkerColor(const QColor & color) {
	if (color == m_markerColor)
		return;
	m_markerColor = color;
	updateMarker();
	replot();
}


void LineSeries::setMarkerFilled(bool filled) {
	if (filled == m_markerFilled)
		return;
	m_markerFilled = filled;
	updateMarker();
	replot();
}


void LineSeries::setMarkerSize(unsigned int size) {
	if (size == m_markerSize)
		return;
	m_markerSize = size;
	updateMarker();
	replot();
}


void LineSeries::updateMarker() {
	// Colour, size and fill stay stored while there is no marker and take effect once a style is
	// chosen.
	if (m_markerStyle == -1) {
		if (editCurve()->symbol() != nullptr)
			editCurve()->setSymbol(nullptr);
		return;
	}
	const QBrush brush = m_markerFilled ? QBrush(m_markerColor, Qt::SolidPattern) : QBrush(Qt::NoBrush);
	const int s = static_cast<int>(m_markerSize);
	// A new symbol is built each time because the curve owns the one it has and deletes it on
	// replacement. The outline uses the marker colour even when the marker is not filled.
	editCurve()->setSymbol(new QwtSymbol(static_cast<QwtSymbol::Style>(m_markerStyle), brush,
									 QPen(m_markerColor), QSize(s, s)));
}

} // namespace CHL
