/*
 * Turns grid arrays and contour settings into calls on a spectrogram, which is held as m_ser and
 * cast back to its real type by spectrogram(). The order of calls is setData(), then
 * setZValueRange(): a new data object starts without a valid z range, so levels can be built only
 * once the range is set. The contour interval is kept in the series, and setData(),
 * setZValueRange() and setDisplayMode() pass it to setContourInterval() again to rebuild the
 * levels.
 */
#include "Chl_ColorGridSeries.h"

#include <cmath>
#include <limits>

#include <QList>

#include <KOR_Exception.h>

#include "Chl_Chart.h"
#include "Chl_ColorGrid3DData.h"
#include "Chl_PlotSpectrogram.h"

namespace CHL {

ColorGridSeries::ColorGridSeries() :
	ColorGridSeries(nullptr, QString())
{
}


// The NaN interval makes setContourInterval() return at once, so no levels are built before a
// caller has chosen a distance.
ColorGridSeries::ColorGridSeries(Chart * chart, const QString & title) :
	ChartSeries(new PlotSpectrogram(title), chart),
	m_contourInterval(std::numeric_limits<double>::quiet_NaN())
{
}


ColorGridSeries::~ColorGridSeries() = default;


int ColorGridSeries::type() const {
	return 4;
}


const PlotSpectrogram * ColorGridSeries::spectrogram() const {
	return static_cast<const PlotSpectrogram *>(m_ser);
}


PlotSpectrogram * ColorGridSeries::spectrogram() {
	return static_cast<PlotSpectrogram *>(m_ser);
}


void ColorGridSeries::setData(unsigned int xGridSize, const double * x, unsigned int yGridSize, const double * y,
							  unsigned int valueCountX, unsigned int valueCountY, const double * values)
{
	const char * const FUNC_ID = "[ColorGridSeries::setData]";
	// sums in 64 bits: a count of 2^32 - 1 must not wrap to 0
	const unsigned long long nx = xGridSize;
	const unsigned long long ny = yGridSize;
	const unsigned long long a = valueCountX;
	const unsigned long long b = valueCountY;
	// With 4 values along x, 4 or 5 coordinates pass; along y, 3 rows need exactly 4. A y grid
	// size of 0 needs no test of its own, since b + 1 is at least 1.
	if (nx == 0 || (nx != a && nx != a + 1))
		throw KOR::Exception("Invalid x-grid and x-value sizes.", FUNC_ID);
	if (ny != b + 1)
		throw KOR::Exception("Invalid y-grid and y-value sizes.", FUNC_ID);

	ColorGrid3DData * data = new ColorGrid3DData(xGridSize, x, yGridSize, y, valueCountX, valueCountY, values);
	// the spectrogram owns the data object from here on
	spectrogram()->setData(data, false);
	spectrogram()->setDisplayMode(QwtPlotSpectrogram::ImageMode, true);
	setContourInterval(m_contourInterval);
}


void ColorGridSeries::setZValueRange(const QwtInterval & range) {
	ColorGrid3DData * data = dynamic_cast<ColorGrid3DData *>(spectrogram()->data());
	Q_ASSERT(data != nullptr);
	if (data == nullptr)
		return;
	// The range has to be in the data object before setContourInterval() reads it back below.
	data->setInterval(Qt::ZAxis, range);
	// the image was coloured for the old range
	spectrogram()->invalidateCache();
	setContourInterval(m_contourInterval);
}


void ColorGridSeries::setContourInterval(double interval) {
	if (std::isnan(interval))
		return;
	// Stored ahead of the tests below, so a distance given before data or z range exist takes
	// effect once they do.
	m_contourInterval = interval;
	if (!(interval > 0) || std::isinf(interval))
		return;
	const QwtRasterData * data = spectrogram()->data();
	if (data == nullptr)
		return;
	const QwtInterval z = data->interval(Qt::ZAxis);
	const double minimum = z.minValue();
	const double maximum = z.maxValue();
	// the initial z range (0, -1) and ranges with a NaN end or an infinite end give no levels
	if (!std::isfinite(minimum) || !std::isfinite(maximum) || minimum > maximum)
		return;

	QList<double> levels;
	// A range of 0 to 1 with interval 0.25 gives 0, 0.25, 0.5 and 0.75. Equal ends give an empty
	// list, which replaces the former levels.
	for (double level = minimum; level < maximum; level += interval) {
		// also ends an interval too small to move a level of this size
		if (levels.size() == MAX_CONTOUR_LEVELS)
			return;
		levels.append(level);
	}
	spectrogram()->setContourLevels(levels);
}


void ColorGridSeries::setDisplayMode(int mode) {
	if (mode <= 0)
		return;
	// Mode 1 gives image without contours, 2 contours without image, 3 and above both.
	const bool contours = mode >= 2;
	const bool image = mode != 2;
	spectrogram()->setDisplayMode(QwtPlotSpectrogram::ContourMode, contours);
	spectrogram()->setDisplayMode(QwtPlotSpectrogram::ImageMode, image);
	if (contours)
		setContourInterval(m_contourInterval);
}


void ColorGridSeries::setInterpolation(bool on) {
	spectrogram()->setInterpolation(on);
	Q_ASSERT(m_chart != nullptr);
	if (m_chart != nullptr)
		m_chart->replot();
}


bool ColorGridSeries::isInterpolated() const {
	return spectrogram()->isInterpolated();
}


void ColorGridSeries::setContourPen(const QPen & pen) {
	m_contourPen = pen;
	// Qwt asks for a pen per level only while the default contour pen is Qt::NoPen; a drawable
	// default pen is used for all levels alike.
	if (m_contourIntervalColor)
		spectrogram()->setDefaultContourPen(QPen(Qt::NoPen));
	else
		spectrogram()->setDefaultContourPen(m_contourPen);
	spectrogram()->setContourPen(m_contourPen);
}


void ColorGridSeries::setContourIntervalColor(bool on) {
	if (on == m_contourIntervalColor)
		return;
	m_contourIntervalColor = on;
	// The copy keeps the argument apart from m_contourPen, which setContourPen() assigns to.
	const QPen pen = m_contourPen;
	setContourPen(pen);
}


void ColorGridSeries::setLabelPlacement(unsigned int flags) {
	spectrogram()->setLabelPlacement(flags);
}


void ColorGridSeries::setLabelPlacement(bool on, unsigned int flags) {
	unsigned int placement = spectrogram()->labelPlacement();
	// With placement binary 001 and flags 110, switching on gives 111; switching the same flags
	// off again gives 001.
	if (on)
		placement |= flags;
	else
		placement &= ~flags;
	spectrogram()->setLabelPlacement(placement);
}


void ColorGridSeries::setNPerLevel(int n) {
	spectrogram()->setLabelsPerContourLevel(n);
}


void ColorGridSeries::setLabelStep(int step) {
	spectrogram()->setLabelStep(step);
}

} // namespace CHL
