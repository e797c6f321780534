/*
 * Draws a curve straight from arrays it does not own and hides them while the curve is locked. The
 * lock and the index limits sit in dataSize(), x() and y(); the bounding rectangle, the drawing
 * and the tracker's view are built on these, so a lock reaches all of them. Drawing limits the
 * range of samples first, then hands it to Qwt whole or, with the gap flag, in runs of valid
 * samples.
 */
#include "Chl_PlotCurve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include <QPainter>

#include <qwt_graphic.h>
#include <qwt_symbol.h>

#include "Chl_SeriesDataEmpty.h"

namespace CHL {

PlotCurve::PlotCurve() :
	PlotCurve(QwtText())
{
}


PlotCurve::PlotCurve(const QString & title) :
	PlotCurve(QwtText(title))
{
}


PlotCurve::PlotCurve(const QwtText & title) :
	QwtPlotCurve(title),
	m_emptyData(new SeriesDataEmpty),
	m_trackerView(*this)
{
}


// Defined here, where SeriesDataEmpty is a complete type, as the unique_ptr needs for deleting it.
PlotCurve::~PlotCurve() = default;


void PlotCurve::lockData() {
	++m_lockCount;
}


void PlotCurve::unlockData() {
	// An unlock too many leaves the count at 0, so the next lock still takes effect.
	if (m_lockCount > 0)
		--m_lockCount;
}


QwtSeriesData<QPointF> * PlotCurve::data() {
	if (isLocked())
		return m_emptyData.get();
	return QwtPlotCurve::data();
}


const QwtSeriesData<QPointF> * PlotCurve::data() const {
	if (isLocked())
		return m_emptyData.get();
	return QwtPlotCurve::data();
}


size_t PlotCurve::dataSize() const {
	if (isLocked())
		return 0;
	// The qualified call reaches the stored series data past this class's own data().
	const QwtSeriesData<QPointF> * d = QwtPlotCurve::data();
	return d == nullptr ? 0 : d->size();
}


double PlotCurve::x(int i) const {
	// The sign is tested before the cast, which would turn -1 into a huge index. A locked curve
	// has size 0, so each index is refused then.
	if (i < 0 || static_cast<size_t>(i) >= dataSize())
		return 0;
	return QwtPlotCurve::data()->sample(static_cast<size_t>(i)).x();
}


double PlotCurve::y(int i) const {
	if (i < 0 || static_cast<size_t>(i) >= dataSize())
		return 0;
	return QwtPlotCurve::data()->sample(static_cast<size_t>(i)).y();
}


void PlotCurve::setRawSamples(const double * xData, const double * yData, int size) {
	if (isLocked())
		return;
	// a negative count would turn into a huge unsigned sample count
	QwtPlotCurve::setRawSamples(xData, yData, std::max(size, 0));
}


bool PlotCurve::setRawSamples(const double * xData, const double * yData, int size, std::string & errmsg) {
	if (isLocked()) {
		errmsg = "curve is locked";
		return false;
	}
	QwtPlotCurve::setRawSamples(xData, yData, std::max(size, 0));
	return true;
}


// Walks through all samples on each call; nothing is cached. For x values 1, NaN, 3 and y values
// NaN, 5, 7 the result starts at (1, 5) with width 2 and height 2: a sample with one NaN still
// counts for its other coordinate.
QRectF PlotCurve::boundingRect() const {
	double xMin = DBL_MAX;
	double xMax = -DBL_MAX;
	double yMin = DBL_MAX;
	double yMax = -DBL_MAX;
	const int n = static_cast<int>(dataSize());
	for (int i = 0; i < n; ++i) {
		const double xv = x(i);
		const double yv = y(i);
		if (!std::isnan(xv)) {
			xMin = std::min(xMin, xv);
			xMax = std::max(xMax, xv);
		}
		if (!std::isnan(yv)) {
			yMin = std::min(yMin, yv);
			yMax = std::max(yMax, yv);
		}
	}
	// a coordinate without any valid value is invalid on its own (start 1, extent -2)
	QRectF r(1, 1, -2, -2);
	// Limits still at their start values mean that no valid x was found.
	if (xMin != DBL_MAX && xMax != -DBL_MAX) {
		r.setLeft(xMin);
		r.setWidth(xMax - xMin);
	}
	if (yMin != DBL_MAX && yMax != -DBL_MAX) {
		r.setTop(yMin);
		r.setHeight(yMax - yMin);
	}
	return r;
}


void PlotCurve::drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						   const QRectF & canvasRect, int from, int to) const
{
	const int n = static_cast<int>(dataSize());
	// A locked curve ends here with 0 samples, before the base class can get at the arrays.
	if (painter == nullptr || n <= 0)
		return;
	// limited to the samples, as the base drawing does
	if (to < 0 || to > n - 1)
		to = n - 1;
	if (from < 0)
		from = 0;
	// Happens when 'from' lies behind the last sample, for instance 7 with 5 samples.
	if (from > to)
		return;
	if (!m_gapsAtNaN) {
		QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
		return;
	}
	// With samples 0 to 5 and a NaN in sample 2, the loop draws 0 to 1 when it meets the gap, and
	// the run from 3 to 5 is drawn after the loop.
	int runStart = -1;		// first sample of the open run of valid samples, -1: in a gap
	for (int i = from; i <= to; ++i) {
		const bool valid = !std::isnan(x(i)) && !std::isnan(y(i));
		if (valid) {
			if (runStart < 0)
				runStart = i;
		}
		else if (runStart >= 0) {
			QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, runStart, i - 1);
			runStart = -1;
		}
	}
	// A run that reaches 'to' meets no gap that would close it.
	if (runStart >= 0)
		QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, runStart, to);
}


void PlotCurve::drawSymbols(QPainter * painter, const QwtSymbol & symbol, const QwtScaleMap & xMap,
							const QwtScaleMap & yMap, const QRectF & canvasRect, int from, int to) const
{
	QwtPlotCurve::drawSymbols(painter, symbol, xMap, yMap, canvasRect, from, to);
}


QwtGraphic PlotCurve::legendIcon(int /*index*/, const QSizeF & size) const {
	if (size.width() <= 0 || size.height() <= 0)
		return QwtGraphic();

	QwtGraphic graphic;
	graphic.setDefaultSize(size);
	// Keeps pen widths as they are when the icon is scaled.
	graphic.setRenderHint(QwtGraphic::RenderPensUnscaled, true);

	QPainter painter(&graphic);
	painter.setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));

	const QRectF r(0, 0, size.width(), size.height());
	const bool noAttributes = legendAttributes() == 0;
	if (noAttributes || testLegendAttribute(QwtPlotCurve::LegendShowBrush)) {
		// The pen colour stands in only without legend attributes, and not for a curve of style
		// NoCurve.
		QBrush b = brush();
		if (b.style() == Qt::NoBrush && noAttributes && style() != QwtPlotCurve::NoCurve)
			b = QBrush(pen().color(), Qt::SolidPattern);
		if (b.style() != Qt::NoBrush)
			painter.fillRect(r, b);
	}

	if (testLegendAttribute(QwtPlotCurve::LegendShowLine) && pen().style() != Qt::NoPen) {
		// A flat cap ends the line at the icon's edges; a square one would reach half a pen width
		// beyond.
		QPen pn = pen();
		pn.setCapStyle(Qt::FlatCap);
		painter.setPen(pn);
		const double y = 0.5 * size.height();
		painter.drawLine(QLineF(0.0, y, size.width(), y));
	}

	if (testLegendAttribute(QwtPlotCurve::LegendShowSymbol) && symbol() != nullptr)
		symbol()->drawSymbol(&painter, r);

	return graphic;
}


QwtText PlotCurve::trackerInfoAt(int index, const QPointF & pos) const {
	QwtText text = TrackerItem::trackerInfoAt(index, pos);
	text.setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
	return text;
}


QwtText PlotCurve::trackerValueText(int /*index*/, double value) const {
	// In an English locale 3.14159 with the title "A" gives "  3.14: A". The title is inserted
	// last, so a "%1" in it stays as it is.
	return QwtText(QString("%L1: %2").arg(value, 6, 'f', 2).arg(title().text()));
}


const QwtSeriesData<QPointF> * PlotCurve::trackerSamples() const {
	return &m_trackerView;
}


size_t PlotCurve::TrackerView::size() const {
	return m_curve.dataSize();
}


// An index outside the samples gives the point (0, 0), as x() and y() do.
QPointF PlotCurve::TrackerView::sample(size_t i) const {
	const int k = static_cast<int>(i);
	return QPointF(m_curve.x(k), m_curve.y(k));
}


QRectF PlotCurve::TrackerView::boundingRect() const {
	return m_curve.boundingRect();
}

} // namespace CHL
