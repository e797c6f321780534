// Time of the colour-grid spectrogram: a grid of 400 x 300 cells with non-uniform coordinates
// (cells growing away from two layer borders and from the bottom) rendered into an image of
// 1200 x 900 pixels with the cells' own values and with bilinear interpolation, the contour
// lines of 20 levels on the node grid, and those lines drawn with their labels. Prints the best
// and the median wall time of each of seven runs.
//
// Usage: bench_spectrogram (runs offscreen unless QT_QPA_PLATFORM is set)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <qwt_color_map.h>
#include <qwt_scale_map.h>

#include <Chl_ColorGrid3DData.h>
#include <Chl_PlotSpectrogram.h>

#include "BenchTiming.h"

namespace {

const unsigned int COLUMNS = 400;
const unsigned int ROWS = 300;
const int WIDTH = 1200;
const int HEIGHT = 900;
const int RUNS = 7;

/*! The drawing operations of the spectrogram, open to the benchmark. */
class Spectrogram : public CHL::PlotSpectrogram {
public:
	using CHL::PlotSpectrogram::drawContourLines;
	using CHL::PlotSpectrogram::renderImage;
};

/*! n + 1 cell borders from 0 to length, fine at the given positions (as a grid generator
	refines at layer borders), coarse between them.
*/
std::vector<double> borders(unsigned int n, double length, const std::vector<double> & fine) {
	std::vector<double> widths(n);
	double sum = 0;
	for (unsigned int i = 0; i < n; ++i) {
		const double x = (i + 0.5) / n * length;
		double d = length;
		for (double f : fine)
			d = std::min(d, std::abs(x - f));
		widths[i] = 0.2 + d / length;
		sum += widths[i];
	}
	std::vector<double> result(1, 0.0);
	for (double w : widths)
		result.push_back(result.back() + w / sum * length);
	return result;
}

QwtScaleMap scaleMap(double s1, double s2, double p1, double p2) {
	QwtScaleMap m;
	m.setScaleInterval(s1, s2);
	m.setPaintInterval(p1, p2);
	return m;
}

/*! Best and median of RUNS runs of f, in ms. */
void time(const char * what, const std::function<void()> & f) {
	bench::printBestAndMedian(what, RUNS, f);
}

} // namespace

int main(int argc, char ** argv) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	QGuiApplication app(argc, argv);

	const std::vector<double> x = borders(COLUMNS, 0.4, { 0.1, 0.3 });
	const std::vector<double> y = borders(ROWS, 0.3, { 0.0 });
	std::vector<double> values;
	values.reserve(static_cast<std::size_t>(COLUMNS) * ROWS);
	for (unsigned int r = 0; r < ROWS; ++r)
		for (unsigned int c = 0; c < COLUMNS; ++c) {
			const double xc = 0.5 * (x[c] + x[c + 1]);
			const double yc = 0.5 * (y[r] + y[r + 1]);
			values.push_back(20 - 30 * xc + 8 * std::sin(20 * yc) * std::exp(-6 * xc));
		}

	Spectrogram s;
	s.setColorMap(new QwtLinearColorMap(QColor(40, 40, 200), QColor(220, 60, 40)));
	CHL::ColorGrid3DData * data = new CHL::ColorGrid3DData(COLUMNS + 1, x.data(), ROWS + 1, y.data(), COLUMNS, ROWS,
														   values.data());
	data->setInterval(Qt::ZAxis, QwtInterval(0, 30));
	s.setData(data, false);
	QList<double> levels;
	for (int l = 1; l <= 20; ++l)
		levels << 1.5 * l;
	s.setContourLevels(levels);
	s.setDefaultContourPen(QPen(Qt::black, 0));
	s.setLabelPlacement(1 | 16);

	// the maps of a plot's image: the area's borders on the first and the last pixel
	const QwtScaleMap xMap = scaleMap(0, 0.4, 0, WIDTH - 1);
	const QwtScaleMap yMap = scaleMap(0, 0.3, HEIGHT - 1, 0);
	const QRectF area(0, 0, 0.4, 0.3);
	std::printf("grid %u x %u cells, image %d x %d pixels, %d contour levels\n", COLUMNS, ROWS, WIDTH, HEIGHT,
				int(levels.size()));

	QImage image;
	time("image, cell values", [&]() { image = s.renderImage(xMap, yMap, area, QSize(WIDTH, HEIGHT)); });
	s.setInterpolation(true);
	time("image, bilinear interpolation", [&]() { image = s.renderImage(xMap, yMap, area, QSize(WIDTH, HEIGHT)); });

	QwtRasterData::ContourLines lines;
	time("contour lines, 20 levels", [&]() { lines = s.contourLines(area, QSize(WIDTH, HEIGHT), levels); });
	qsizetype points = 0;
	for (const QPolygonF & p : lines)
		points += p.size();
	std::printf("  %lld segments\n", static_cast<long long>(points / 2));

	QImage canvas(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
	time("contour lines and labels drawn", [&]() {
		canvas.fill(Qt::white);
		QPainter painter(&canvas);
		s.drawContourLines(&painter, xMap, yMap, lines);
	});
	return image.isNull() ? 1 : 0;
}
