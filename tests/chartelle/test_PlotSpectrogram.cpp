#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <qwt_color_map.h>
#include <qwt_interval.h>
#include <qwt_plot.h>
#include <qwt_plot_renderer.h>
#include <qwt_raster_data.h>
#include <qwt_scale_map.h>

#include <gtest/gtest.h>

#include <Chl_ColorGrid3DData.h>
#include <Chl_PlotSpectrogram.h>

#include <QtTestPrinters.h>
#include <TestMessageCapture.h>

#include "PaintRecorder.h"

using CHL::PlotSpectrogram;
using test::PaintRecord;
using test::PaintRecorder;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! The spectrogram with its drawing operations open to the tests. */
class Spectrogram : public PlotSpectrogram {
public:
	Spectrogram() {
		setColorMap(new QwtLinearColorMap(QColor(0, 0, 255), QColor(255, 0, 0)));
	}
	using PlotSpectrogram::drawContourLines;
	using PlotSpectrogram::renderContourLines;
	using PlotSpectrogram::renderImage;
};

/*! The arrays of a colour grid; they outlive the spectrogram that points into them. */
struct Grid {
	std::vector<double>	x;
	std::vector<double>	y;
	unsigned int		columns = 0;
	std::vector<double>	values;

	unsigned int rows() const { return columns == 0 ? 0 : static_cast<unsigned int>(values.size() / columns); }

	/*! Hands the grid to s with the z interval. */
	void setTo(PlotSpectrogram & s, bool interpolate, QwtInterval z = QwtInterval(0, 40)) const {
		CHL::ColorGrid3DData * d = new CHL::ColorGrid3DData(static_cast<unsigned int>(x.size()), x.data(),
			static_cast<unsigned int>(y.size()), y.data(), columns, rows(), values.data());
		d->setInterval(Qt::ZAxis, z);
		s.setData(d, interpolate);
	}
};

/*! The grid of the hand calculations: x (0, 1, 3) as cell borders, y (0, 1, 4), cells row 0:
	10, 20 and row 1: 30, NaN.
*/
Grid fixtureGrid() {
	return Grid{ {0, 1, 3}, {0, 1, 4}, 2, {10, 20, 30, NaN} };
}

QwtScaleMap scaleMap(double s1, double s2, double p1, double p2) {
	QwtScaleMap m;
	m.setScaleInterval(s1, s2);
	m.setPaintInterval(p1, p2);
	return m;
}

/*! NaN-aware equality of doubles within 1e-9. */
::testing::AssertionResult near(double expected, double actual) {
	if ((std::isnan(expected) && std::isnan(actual)) || std::abs(expected - actual) <= 1e-9)
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

QRgb colourOf(const PlotSpectrogram & s, double value) {
	return s.colorMap()->rgb(s.data()->interval(Qt::ZAxis), value);
}

} // namespace


// *** Value matrices and lookups ***

TEST(PlotSpectrogram, nodeTablesOfCellsFollowTheHandCalculation) {
	const Grid g = fixtureGrid();
	Spectrogram s;
	g.setTo(s, false);

	const KOR::matrix<double> & xNodes = s.xNodeValues();
	ASSERT_EQ(xNodes.rows(), 2u);
	ASSERT_EQ(xNodes.cols(), 3u);
	// row 0: node 1 between the centres 0.5 and 2 at t = 1/3: 10 * 2/3 + 20 * 1/3
	const double row0[3] = { 10, 10.0 * 2 / 3 + 20.0 / 3, 20 };
	// row 1: the NaN cell's neighbour gives its right node, the last node stays NaN
	const double row1[3] = { 30, 30, NaN };
	for (unsigned int c = 0; c < 3; ++c) {
		EXPECT_TRUE(near(row0[c], xNodes(0, c))) << "column " << c;
		EXPECT_TRUE(near(row1[c], xNodes(1, c))) << "column " << c;
	}

	const KOR::matrix<double> & nodes = s.nodeValues();
	ASSERT_EQ(nodes.rows(), 3u);
	ASSERT_EQ(nodes.cols(), 3u);
	// inner row at y 1: t = (4 - 1) / (4 - 0) = 0.75 of the row below; NaN above takes below
	const double inner[3] = { 30 * 0.25 + 10 * 0.75, 30 * 0.25 + row0[1] * 0.75, 20 };
	EXPECT_TRUE(near(15, inner[0]));
	EXPECT_TRUE(near(17.5, inner[1]));
	for (unsigned int c = 0; c < 3; ++c) {
		EXPECT_TRUE(near(row0[c], nodes(0, c))) << "column " << c;
		EXPECT_TRUE(near(inner[c], nodes(1, c))) << "column " << c;
		EXPECT_TRUE(near(row1[c], nodes(2, c))) << "column " << c;
	}
}


TEST(PlotSpectrogram, valueLookups) {
	struct Case { bool interpolate; double x, y, expected; };
	const Case cases[] = {
		{ false, 0.5, 0.5, 10 },
		{ false, -5, 0.5, 10 },		// left of the grid: the first column's cell
		{ false, 10, 0.5, 20 },		// right of it: the last column's cell
		{ false, 2, 3, NaN },		// the NaN cell
		{ false, 2, 100, NaN },		// above the grid: the top row's cell
		{ true, 0, 1, 15 },			// on the inner node row
		{ true, 1, 1, 17.5 },
		{ true, 2, 0.5, (13.0 + 1.0 / 3 + 20 + 17.5 + 20) / 4 },	// the middle of cell (1, 0): the mean of its nodes
		{ true, 0.5, 0.5, (10 + 13.0 + 1.0 / 3 + 15 + 17.5) / 4 },
		{ true, 2, 3, 20 * 0.25 + NaN },	// a NaN node
	};
	const Grid g = fixtureGrid();
	for (const Case & c : cases) {
		Spectrogram s;
		g.setTo(s, c.interpolate);
		EXPECT_TRUE(near(c.expected, s.value(c.x, c.y))) << "(" << c.x << ", " << c.y << ") interpolate " << c.interpolate;
	}
	Spectrogram s;
	g.setTo(s, true);
	EXPECT_NEAR(s.value(2, 0.5), 17.7083, 1e-4);
	g.setTo(s, false);
	EXPECT_EQ(s.value(1, 2, 0.5), 20);
	EXPECT_TRUE(std::isnan(s.value(4, 0.5, 0.5)));		// index a * b
	EXPECT_TRUE(std::isnan(s.value(100, 0.5, 0.5)));
	EXPECT_TRUE(std::isnan(s.value(-1, 0.5, 0.5)));
	s.setInterpolation(true);
	EXPECT_TRUE(s.isInterpolated());
	EXPECT_TRUE(near(15, s.value(0, 1)));
}


TEST(PlotSpectrogram, valueLookupsWithXAsNodes) {
	// x nodes (0, 1, 2), y (0, 1), values 5, 7, 9: the nearer node, the left one at the middle
	const Grid g{ {0, 1, 2}, {0, 1}, 3, {5, 7, 9} };
	Spectrogram s;
	g.setTo(s, false);
	EXPECT_EQ(s.value(0.4, 0.5), 5);
	EXPECT_EQ(s.value(0.6, 0.5), 7);
	EXPECT_EQ(s.value(1.5, 0.5), 7);
	EXPECT_EQ(s.value(1.6, 0.5), 9);
	EXPECT_EQ(s.value(7, 0.5), 9);		// right of the grid: the last cell between two nodes
	// the node table holds the values as they are
	EXPECT_EQ(s.xNodeValues()[0], (std::vector<double>{5, 7, 9}));
	EXPECT_EQ(s.nodeValues()[1], (std::vector<double>{5, 7, 9}));
	s.setInterpolation(true);
	EXPECT_TRUE(near(6, s.value(0.5, 0.2)));
	EXPECT_TRUE(near(8.5, s.value(1.75, 0.9)));
}


TEST(PlotSpectrogram, descendingGrids) {
	// cells x (3, 1, 0), y (4, 1, 0): cell (0, 0) spans x 3..1 and y 4..1
	const Grid g{ {3, 1, 0}, {4, 1, 0}, 2, {1, 2, 3, 4} };
	Spectrogram s;
	g.setTo(s, false);
	EXPECT_EQ(s.boundingRect(), QRectF(0, 0, 3, 4));
	EXPECT_EQ(s.value(2, 3), 1);
	EXPECT_EQ(s.value(0.5, 3), 2);
	EXPECT_EQ(s.value(2, 0.5), 3);
	EXPECT_EQ(s.value(0.5, 0.5), 4);
	EXPECT_EQ(s.value(-1, -1), 4);
	EXPECT_EQ(s.value(9, 9), 1);

	const Grid ascending = fixtureGrid();
	ascending.setTo(s, false);
	EXPECT_EQ(s.boundingRect(), QRectF(0, 0, 3, 4));
}


TEST(PlotSpectrogram, dataWithoutValuesOrOfWrongShapeDrawsNothing) {
	struct Case { unsigned int nx, ny, columns, rows; bool arrays; std::size_t errors; };
	const Case cases[] = {
		{ 3, 3, 0, 2, false, 0 },	// no value columns: the null arrays are never read
		{ 3, 1, 2, 0, false, 0 },	// no value rows
		{ 5, 3, 2, 2, true, 1 },	// x fits neither shape
		{ 3, 2, 2, 2, true, 1 },	// y must hold one more coordinate than rows
	};
	const std::vector<double> coordinates(5, 1.0);
	const std::vector<double> values(4, 1.0);
	for (const Case & c : cases) {
		test::MessageCapture messages;
		Spectrogram s;
		s.setContourLevels({ 0.5, 1 });
		CHL::ColorGrid3DData * d = new CHL::ColorGrid3DData(c.nx, c.arrays ? coordinates.data() : nullptr, c.ny,
			c.arrays ? coordinates.data() : nullptr, c.columns, c.rows, c.arrays ? values.data() : nullptr);
		d->setInterval(Qt::ZAxis, QwtInterval(0, 2));
		s.setData(d, true);
		EXPECT_EQ(messages.count(KOR::MSG_ERROR), c.errors) << c.nx << " x " << c.ny;
		EXPECT_TRUE(s.xNodeValues().empty());
		EXPECT_TRUE(s.nodeValues().empty());
		EXPECT_TRUE(std::isnan(s.value(0.5, 0.5)));
		EXPECT_TRUE(std::isnan(s.value(0, 0.5, 0.5)));
		EXPECT_FALSE(s.boundingRect().isValid());
		EXPECT_TRUE(s.renderImage(scaleMap(0, 1, 0, 10), scaleMap(0, 1, 10, 0), QRectF(0, 0, 1, 1), QSize(10, 10)).isNull());
		EXPECT_TRUE(s.renderContourLines(QRectF(0, 0, 1, 1), QSize(10, 10)).isEmpty());
	}
}


// *** Image ***

namespace {

/*! The image of the whole grid of g at one pixel per unit (y upwards, as on a plot). */
QImage imageOf(const Spectrogram & s, const Grid & g) {
	const double w = g.x.back() - g.x.front();
	const double h = g.y.back() - g.y.front();
	return s.renderImage(scaleMap(g.x.front(), g.x.back(), 0, w), scaleMap(g.y.front(), g.y.back(), h, 0),
						 QRectF(g.x.front(), g.y.front(), w, h), QSize(int(w), int(h)));
}

} // namespace


TEST(PlotSpectrogram, imageCarriesTheCellColours) {
	const Grid g = fixtureGrid();
	Spectrogram s;
	g.setTo(s, false);
	const QImage image = imageOf(s, g);
	ASSERT_EQ(image.size(), QSize(3, 4));
	ASSERT_EQ(image.format(), QImage::Format_ARGB32);
	// image rows from the top: y 4..1 is value row 1, y 1..0 value row 0; columns: x 0..1, 1..3
	const double expected[4][3] = {
		{ 30, NaN, NaN }, { 30, NaN, NaN }, { 30, NaN, NaN }, { 10, 20, 20 }
	};
	for (int j = 0; j < 4; ++j)
		for (int i = 0; i < 3; ++i) {
			const QRgb want = std::isnan(expected[j][i]) ? 0u : colourOf(s, expected[j][i]);
			EXPECT_EQ(image.pixel(i, j), want) << "pixel " << i << ", " << j;
			if (std::isnan(expected[j][i])) {
				EXPECT_EQ(qAlpha(image.pixel(i, j)), 0);	// a NaN cell stays transparent
			}
		}
}


TEST(PlotSpectrogram, interpolatedImageCarriesTheNodeInterpolation) {
	const Grid g = fixtureGrid();
	Spectrogram s;
	g.setTo(s, true);
	const QImage image = imageOf(s, g);
	ASSERT_EQ(image.size(), QSize(3, 4));
	// pixel (i, j) shows the position (i, 4 - j); node rows 10, 13.33, 20 / 15, 17.5, 20 / 30, 30, NaN
	const double expected[4][3] = {
		{ 30, NaN, NaN },				// y 4: the top node row
		{ 15 + 15 * 2.0 / 3, NaN, NaN },	// y 3: two thirds from 15 up to 30
		{ 15 + 15 * 1.0 / 3, NaN, NaN },	// y 2
		{ 15, 17.5, 17.5 * 0.5 + 20 * 0.5 }	// y 1: the inner node row; x 2 halfway between nodes 1 and 3
	};
	for (int j = 0; j < 4; ++j)
		for (int i = 0; i < 3; ++i) {
			if (std::isnan(expected[j][i])) {
				EXPECT_EQ(image.pixel(i, j), 0u) << "pixel " << i << ", " << j;		// the NaN cell
			}
			else {
				EXPECT_EQ(image.pixel(i, j), colourOf(s, expected[j][i])) << "pixel " << i << ", " << j;
			}
		}
}


TEST(PlotSpectrogram, imageWithXAsNodesPaintsAPixelNearANaNNodeWhite) {
	// x nodes (0, 2, 4, 6), values 5, 7, NaN, 9: the cell between 4 and 6 has no value; two
	// pixels per unit, pixel i at x i / 2
	const Grid g{ {0, 2, 4, 6}, {0, 1}, 4, {5, 7, NaN, 9} };
	Spectrogram s;
	g.setTo(s, false);
	const QImage image = s.renderImage(scaleMap(0, 6, 0, 12), scaleMap(0, 1, 1, 0), QRectF(0, 0, 6, 1), QSize(12, 1));
	ASSERT_EQ(image.size(), QSize(12, 1));
	const QRgb white = 0xffffffffu;
	const QRgb expected[12] = {
		colourOf(s, 5), colourOf(s, 5), colourOf(s, 5), colourOf(s, 7),	// x 0 .. 1.5: the middle 1 takes the left node
		colourOf(s, 7), colourOf(s, 7), colourOf(s, 7), white,			// x 3.5 lies nearer the NaN node
		0u, 0u, 0u, 0u														// the cell of the NaN value: transparent
	};
	for (int i = 0; i < 12; ++i)
		EXPECT_EQ(image.pixel(i, 0), expected[i]) << "pixel " << i;
}


TEST(PlotSpectrogram, indexedColourMapPaintsNoCells) {
	const Grid g = fixtureGrid();
	Spectrogram s;
	s.setColorMap(new QwtLinearColorMap(QColor(0, 0, 255), QColor(255, 0, 0), QwtColorMap::Indexed));
	g.setTo(s, false);
	const QImage image = imageOf(s, g);
	ASSERT_EQ(image.size(), QSize(3, 4));
	EXPECT_EQ(image.format(), QImage::Format_Indexed8);
	for (int j = 0; j < 4; ++j)
		for (int i = 0; i < 3; ++i)
			EXPECT_EQ(qAlpha(image.pixel(i, j)), 0);
}


TEST(PlotSpectrogram, invalidZIntervalGivesTransparentImageAndOneErrorPerRendering) {
	const Grid g = fixtureGrid();
	Spectrogram s;
	g.setTo(s, false, QwtInterval(0, -1));
	test::MessageCapture messages;
	const QImage image = imageOf(s, g);
	ASSERT_EQ(image.size(), QSize(3, 4));
	for (int j = 0; j < 4; ++j)
		for (int i = 0; i < 3; ++i)
			EXPECT_EQ(image.pixel(i, j), 0u);
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "Invalid data/z-value range.");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(messages.m_entries[0].functionId, "[ChlSpectrogramChart::renderImage]");
	imageOf(s, g);
	EXPECT_EQ(messages.m_entries.size(), 2u);
}


TEST(PlotSpectrogram, emptyAreaGivesEmptyImage) {
	const Grid g = fixtureGrid();
	Spectrogram s;
	g.setTo(s, false);
	const QwtScaleMap xMap = scaleMap(0, 3, 0, 3);
	const QwtScaleMap yMap = scaleMap(0, 4, 4, 0);
	EXPECT_TRUE(s.renderImage(xMap, yMap, QRectF(1, 0, 0, 4), QSize(3, 4)).isNull());
	EXPECT_TRUE(s.renderImage(xMap, yMap, QRectF(0, 1, 3, 0), QSize(3, 4)).isNull());
	EXPECT_TRUE(s.renderImage(xMap, yMap, QRectF(0, 0, 3, 4), QSize(0, 4)).isNull());
}


TEST(PlotSpectrogram, pixelsAreWrittenOnlyInsideTheImage) {
	// the area shows a part of the grid: the cells reaching out of it are cut at the image's edges
	const Grid g = fixtureGrid();
	Spectrogram s;
	g.setTo(s, false);
	const QImage part = s.renderImage(scaleMap(0.5, 2, 0, 3), scaleMap(0.5, 1.5, 2, 0), QRectF(0.5, 0.5, 1.5, 1),
									  QSize(3, 2));
	ASSERT_EQ(part.size(), QSize(3, 2));
	// two pixels per unit: x 0.5..1 cell 0, 1..2 cell 1; y 1.5..1 row 1 (top), 1..0.5 row 0
	EXPECT_EQ(part.pixel(0, 1), colourOf(s, 10));
	EXPECT_EQ(part.pixel(1, 1), colourOf(s, 20));
	EXPECT_EQ(part.pixel(2, 1), colourOf(s, 20));
	EXPECT_EQ(part.pixel(0, 0), colourOf(s, 30));
	EXPECT_EQ(part.pixel(2, 0), 0u);

	// coordinates far beyond any image, and NaN ones, are cut or skipped, not converted
	const Grid wild{ {-1e300, 1, 1e300, NaN}, {-1e300, 1e300}, 3, {10, 20, 30} };
	wild.setTo(s, true);
	const QImage image = s.renderImage(scaleMap(0, 2, 0, 4), scaleMap(0, 2, 4, 0), QRectF(0, 0, 2, 2), QSize(4, 4));
	ASSERT_EQ(image.size(), QSize(4, 4));
	for (int j = 0; j < 4; ++j)
		for (int i = 0; i < 4; ++i)
			EXPECT_EQ(qAlpha(image.pixel(i, j)), 255) << i << ", " << j;
}


// *** Construction lines ***

namespace {

/*! Material and boundary lines of both directions: x 0..10 maps to pixels 10..110, y 0..5 to
	60..10, the rectangle (10, 10, 100, 50).
*/
RESFILE::ConstructionLines2D constructionLines() {
	RESFILE::ConstructionLines2D lines{KOR::Unit("m")};
	lines.addHorizontalLine(2, -5, 20, false);		// longer than the rectangle: clipped
	lines.addHorizontalLine(7, 1, 2, false);		// above the rectangle: left out
	lines.addHorizontalLine(4, 9, 1, true);			// ends in either order
	lines.addVerticalLine(3, 1, 4, false);
	lines.addVerticalLine(-1, 1, 4, false);			// left of the rectangle: left out
	lines.addVerticalLine(10, 0, 5, true);			// on the right edge: the last pixel inside
	lines.addHorizontalLine(1, 11, 12, false);		// right of the rectangle: left out
	return lines;
}

} // namespace


TEST(PlotSpectrogram, constructionLinesOnTheRecorder) {
	Spectrogram s;
	s.setConstructionLines(constructionLines());
	EXPECT_EQ(s.constructionLines().m_horizontalLines.size(), 3u);
	const QwtScaleMap xMap = scaleMap(0, 10, 10, 110);
	const QwtScaleMap yMap = scaleMap(0, 5, 60, 10);
	const QRectF rect(10, 10, 100, 50);

	PaintRecorder device(200, 100);
	s.setConstructionLinePen(QPen(QColor(0, 128, 0), 3));
	{
		QPainter painter(&device);
		painter.setRenderHint(QPainter::Antialiasing, true);
		s.drawBoundaryLines(&painter, rect, xMap, yMap);
	}
	const QList<PaintRecord> lines = device.records(PaintRecord::Line);
	const QLineF expected[] = {
		QLineF(10, 40, 109, 40),	// material, horizontal at y 2 clipped to the rectangle
		QLineF(40, 20, 40, 50),		// material, vertical at x 3
		QLineF(20, 20, 100, 20),	// boundary, horizontal at y 4
		QLineF(109, 10, 109, 59),	// boundary, vertical at x 10 on the right edge, y 0..5 up to the last pixel
	};
	ASSERT_EQ(lines.size(), 4);
	for (int i = 0; i < 4; ++i) {
		EXPECT_EQ(lines[i].deviceLine(), expected[i]) << "line " << i;
		EXPECT_EQ(lines[i].pen.color(), QColor(0, 128, 0));
		EXPECT_EQ(lines[i].pen.widthF(), i < 2 ? 3.0 : 6.0) << "line " << i;
		EXPECT_FALSE(lines[i].hints.testFlag(QPainter::Antialiasing));
	}

	// without a pen nothing is drawn
	device.clear();
	s.setConstructionLinePen(QPen(Qt::NoPen));
	{
		QPainter painter(&device);
		s.drawBoundaryLines(&painter, rect, xMap, yMap);
	}
	EXPECT_TRUE(device.records().isEmpty());
}


TEST(PlotSpectrogram, constructionLinesArePartOfTheImageOrDrawnWithTheContours) {
	// a grid of x 0..10, y 0..5 at one pixel per unit; one vertical line at x 3
	const Grid g{ {0, 5, 10}, {0, 5}, 2, {10, 20} };
	Spectrogram s;
	g.setTo(s, false);
	RESFILE::ConstructionLines2D lines{KOR::Unit("m")};
	lines.addVerticalLine(3, 0, 5, false);
	s.setConstructionLines(lines);
	s.setConstructionLinePen(QPen(QColor(0, 255, 0), 1));
	const QImage image = imageOf(s, g);
	for (int j = 0; j < 5; ++j) {
		EXPECT_EQ(image.pixel(3, j), qRgb(0, 255, 0)) << "row " << j;
		EXPECT_EQ(image.pixel(2, j), colourOf(s, 10)) << "row " << j;
	}

	// the contour pass draws them only when the image is off
	const QwtScaleMap xMap = scaleMap(0, 10, 0, 100);
	const QwtScaleMap yMap = scaleMap(0, 5, 50, 0);
	for (bool imageMode : { true, false }) {
		s.setDisplayMode(QwtPlotSpectrogram::ImageMode, imageMode);
		PaintRecorder device(100, 50);
		{
			QPainter painter(&device);
			s.drawContourLines(&painter, xMap, yMap, QwtRasterData::ContourLines());
		}
		const QList<PaintRecord> drawn = device.records(PaintRecord::Line);
		if (imageMode)
			EXPECT_TRUE(drawn.isEmpty());
		else {
			ASSERT_EQ(drawn.size(), 1);
			EXPECT_EQ(drawn[0].deviceLine(), QLineF(30, 0, 30, 49));
		}
	}
}


// *** Contour lines ***

TEST(PlotSpectrogram, contourSegmentsOfOneCell) {
	// x nodes (0, 1), y (0, 1), values 0, 10: corners 0, 10, 10, 0
	Grid g{ {0, 1}, {0, 1}, 2, {0, 10} };
	Spectrogram s;
	g.setTo(s, false, QwtInterval(0, 10));
	const QRectF rect(0, 0, 1, 1);
	const QSize raster(10, 10);

	QwtRasterData::ContourLines lines = s.contourLines(rect, raster, { 5 });
	ASSERT_EQ(lines.size(), 1);
	const QPolygonF points = lines.value(5);
	ASSERT_EQ(points.size(), 4);	// two segments
	for (const QPointF & p : points) {
		EXPECT_DOUBLE_EQ(p.x(), 0.5);
		EXPECT_TRUE(p.y() == 0 || p.y() == 0.5 || p.y() == 1) << p.y();
	}
	EXPECT_TRUE(s.contourLines(rect, raster, { 20 }).isEmpty());
	EXPECT_TRUE(s.contourLines(rect, raster, {}).isEmpty());
	EXPECT_TRUE(s.contourLines(QRectF(0, 0, 0, 1), raster, { 5 }).isEmpty());
	EXPECT_TRUE(s.contourLines(rect, QSize(-1, 10), { 5 }).isEmpty());
	// neither the rectangle nor the raster limit the grid
	EXPECT_EQ(s.contourLines(QRectF(7, 7, 1, 1), QSize(0, 0), { 5 }).value(5), points);
	// the spectrogram's own levels
	s.setContourLevels({ 20, 5 });
	EXPECT_EQ(s.renderContourLines(rect, raster).value(5), points);

	// out of range: ignored only with the flag and a valid interval
	// level 2 of the field 10 x (corners 0, 10, 10, 0, centre 5): the triangles below, left and
	// above the centre each cross it once, on the line x = 0.2; the right one lies above it
	g.setTo(s, false, QwtInterval(0, 4));
	const QPolygonF level2 = s.contourLines(rect, raster, { 2 }).value(2);
	ASSERT_EQ(level2.size(), 6);
	for (const QPointF & p : level2)
		EXPECT_NEAR(p.x(), 0.2, 1e-12);
	s.setConrecFlag(QwtRasterData::IgnoreOutOfRange, true);
	EXPECT_TRUE(s.contourLines(rect, raster, { 2 }).value(2).isEmpty());
	g.setTo(s, false, QwtInterval(0, -1));		// an invalid interval ignores the flag
	EXPECT_EQ(s.contourLines(rect, raster, { 2 }).value(2), level2);

	// a NaN corner skips the cell
	g.values = { 0, NaN };
	g.setTo(s, false, QwtInterval(0, 10));
	EXPECT_TRUE(s.contourLines(rect, raster, { 5 }).isEmpty());
}


TEST(PlotSpectrogram, contourPlaneCases) {
	using P = PlotSpectrogram::Contour3DPoint;
	const PlotSpectrogram::ContourPlane plane(1);
	QPointF line[2];
	// all three on the level: the edge from vertex 2 to vertex 0, unless ignored
	const P onPlane[3] = { P(0, 0, 1), P(1, 0, 1), P(0, 1, 1) };
	EXPECT_FALSE(plane.intersect(onPlane, line, true));
	ASSERT_TRUE(plane.intersect(onPlane, line, false));
	EXPECT_EQ(line[0], QPointF(0, 1));
	EXPECT_EQ(line[1], QPointF(0, 0));
	// one vertex on the level, the others on one side: nothing
	const P touching[3] = { P(0, 0, 1), P(1, 0, 0), P(0, 1, 0) };
	EXPECT_FALSE(plane.intersect(touching, line, false));
	// vertex 1 apart: the crossings of edges 0-1 and 1-2
	const P apart[3] = { P(0, 0, 0), P(2, 0, 2), P(2, 2, 0) };
	ASSERT_TRUE(plane.intersect(apart, line, true));
	EXPECT_EQ(line[0], QPointF(1, 0));
	EXPECT_EQ(line[1], QPointF(2, 1));
	EXPECT_EQ(plane.z(), 1);
}


namespace {

/*! Node values on the integer positions of a raster, for Qwt's own contouring. */
class NodeRaster : public QwtRasterData {
public:
	NodeRaster(const KOR::matrix<double> & nodes, QwtInterval z) : m_nodes(nodes), m_z(z) {}
	QwtInterval interval(Qt::Axis axis) const override {
		return axis == Qt::ZAxis ? m_z : QwtInterval(0, axis == Qt::XAxis ? m_nodes.cols() : m_nodes.rows());
	}
	double value(double x, double y) const override {
		return m_nodes(static_cast<unsigned int>(std::lround(y)), static_cast<unsigned int>(std::lround(x)));
	}
	KOR::matrix<double>	m_nodes;
	QwtInterval			m_z;
};

/*! The segments of each level, rounded and sorted, for comparing contours found in other orders. */
std::vector<std::pair<double, std::vector<std::vector<long long>>>> segments(const QwtRasterData::ContourLines & lines) {
	std::vector<std::pair<double, std::vector<std::vector<long long>>>> result;
	for (auto it = lines.begin(); it != lines.end(); ++it) {
		std::vector<std::vector<long long>> level;
		const QPolygonF & p = it.value();
		for (qsizetype i = 0; i + 1 < p.size(); i += 2)
			level.push_back({ std::llround(p[i].x() * 1e9), std::llround(p[i].y() * 1e9),
							  std::llround(p[i + 1].x() * 1e9), std::llround(p[i + 1].y() * 1e9) });
		std::sort(level.begin(), level.end());
		result.emplace_back(it.key(), level);
	}
	return result;
}

} // namespace


// On a uniform grid of unit steps the node grid is a raster: the contours must be those of
// Qwt's own raster contouring of the same node values, segment by segment and direction.
TEST(PlotSpectrogram, contoursMatchQwtOnAUniformGrid) {
	std::mt19937 random(83);
	std::uniform_int_distribution<int> digit(0, 8);
	const QList<double> levels = { 0.5, 1, 2, 2.5, 3 };
	for (int round = 0; round < 12; ++round) {
		Grid g;
		g.columns = 9;
		for (unsigned int i = 0; i < g.columns; ++i)
			g.x.push_back(i);
		for (int j = 0; j < 8; ++j)
			g.y.push_back(j);
		// values 0, 0.5 .. 3.5 (many nodes on a level) and a few holes
		for (int k = 0; k < 9 * 7; ++k)
			g.values.push_back(digit(random) == 8 && round % 2 == 1 ? NaN : 0.5 * digit(random));
		const QwtInterval z(0, 3);
		Spectrogram s;
		g.setTo(s, false, z);
		const bool ignoreOnLevel = round % 3 != 0;
		const bool ignoreOutOfRange = round % 4 == 1;
		s.setConrecFlag(QwtRasterData::IgnoreAllVerticesOnLevel, ignoreOnLevel);
		s.setConrecFlag(QwtRasterData::IgnoreOutOfRange, ignoreOutOfRange);
		QwtRasterData::ConrecFlags flags;
		if (ignoreOnLevel)
			flags |= QwtRasterData::IgnoreAllVerticesOnLevel;
		if (ignoreOutOfRange)
			flags |= QwtRasterData::IgnoreOutOfRange;

		const NodeRaster raster(s.nodeValues(), z);
		const QwtRasterData::ContourLines qwt = raster.contourLines(QRectF(0, 0, 9, 8), QSize(9, 8), levels, flags);
		const QwtRasterData::ContourLines ours = s.contourLines(QRectF(0, 0, 8, 7), QSize(9, 8), levels);
		EXPECT_EQ(segments(ours), segments(qwt)) << "round " << round;
		EXPECT_FALSE(ours.isEmpty());
	}
}


// *** Labels ***

namespace {

/*! Levels 1 to 5 as vertical lines at x = level over a grid that reaches beyond the canvas in y:
	x nodes 0.5 .. 6.5 with the value x, y cell borders -2 .. 12. Each level crosses 14 node
	cells in two segments each, both starting at the cell's centre (level, centre y).
	The canvas of 200 x 200 pixels shows x 0..10 and y 0..10.
*/
struct LabelFixture {
	LabelFixture() {
		for (int i = 0; i < 7; ++i)
			grid.x.push_back(i + 0.5);
		for (int j = -2; j <= 12; ++j)
			grid.y.push_back(j);
		grid.columns = 7;
		for (int r = 0; r < 14; ++r)
			grid.values.insert(grid.values.end(), grid.x.begin(), grid.x.end());
		grid.setTo(s, false, QwtInterval(0, 10));
		s.setContourLevels({ 1, 2, 3, 4, 5 });
		s.setDefaultContourPen(QPen(QColor(0, 0, 0), 1));
	}

	/*! The contour pass of the spectrogram on a new recorder. */
	void draw() {
		device.reset(new PaintRecorder(200, 200));
		QPainter painter(device.get());
		const QwtScaleMap xMap = scaleMap(0, 10, 0, 200);
		const QwtScaleMap yMap = scaleMap(0, 10, 200, 0);
		s.drawContourLines(&painter, xMap, yMap, s.contourLines(QRectF(0, 0, 10, 10), QSize(100, 100), s.contourLevels()));
	}

	Grid							grid;
	Spectrogram						s;
	std::unique_ptr<PaintRecorder>	device;
};

} // namespace


TEST(PlotSpectrogram, labelsAtTheHighestSegmentOfEveryLabelStepthLevel) {
	LabelFixture f;
	EXPECT_EQ(f.s.labelPlacement(), 16u);
	EXPECT_EQ(f.s.labelMargin(), 15);
	f.s.setLabelStep(2);
	f.draw();
	// all five levels get their lines
	EXPECT_EQ(f.device->records(PaintRecord::Line).size(), 5 * 28);
	const QList<PaintRecord> texts = f.device->records(PaintRecord::Text);
	ASSERT_EQ(f.device->texts(), QStringList({ "1", "3", "5" }));
	// the highest centre inside the label rectangle (pixel y 15..185, y 0.75..9.25) is y 8.5,
	// pixel 30; its first segment runs down to y 8, turning the label by +90 degrees
	const QFontMetrics metrics(f.s.labelFont(), f.device.get());
	for (const PaintRecord & t : texts) {
		const double level = t.text.toDouble();
		const QRect box = metrics.boundingRect(t.text);
		const QPointF anchor = t.transform.map(t.pos + QPointF(box.width() / 2, -0.1 * box.top()));
		EXPECT_NEAR(anchor.x(), 20 * level, 1e-9) << t.text.toStdString();
		EXPECT_NEAR(anchor.y(), 30, 1e-9) << t.text.toStdString();
		EXPECT_NEAR(t.rotation(), 90, 1e-9);
		EXPECT_EQ(t.font, f.s.labelFont());
		EXPECT_EQ(t.pen.color(), QColor(0, 0, 0));
	}
	EXPECT_EQ(f.s.labelFont(), QFont("Helvetica", 8, QFont::Bold));

	// the default background is invisible: no box; a visible one is filled without outline
	EXPECT_TRUE(f.device->records(PaintRecord::Rect).isEmpty());
	f.s.setLabelBackground(QBrush(QColor(255, 255, 255)));
	f.draw();
	const QList<PaintRecord> boxes = f.device->records(PaintRecord::Rect);
	ASSERT_EQ(boxes.size(), 3);
	EXPECT_EQ(boxes[0].brush.color(), QColor(255, 255, 255));
	EXPECT_EQ(boxes[0].pen.style(), Qt::NoPen);
	EXPECT_EQ(boxes[0].transform, f.device->records(PaintRecord::Text)[0].transform);
}


TEST(PlotSpectrogram, labelStepAndPlacement) {
	struct Case { int step; unsigned int placement; QStringList texts; };
	const Case cases[] = {
		{ 1, 16, { "1", "2", "3", "4", "5" } },
		{ 0, 16, { "1", "2", "3", "4", "5" } },		// a step below 1 acts as 1
		{ -3, 16, { "1", "2", "3", "4", "5" } },
		{ 10, 16, { "1" } },
		{ 4, 16, { "1", "5" } },
		{ 3, 0, {} },								// placement 0: no labels
		{ 3, 2 | 4 | 8, { "1", "1", "1", "4", "4", "4" } },	// each bit its own label
		{ 3, 1, { "1", "1", "4", "4" } },			// spread: 56 points, 2 per level: step 14, segments 14 and 42
		{ 3, 1 | 16, { "1", "1", "1", "4", "4", "4" } },
	};
	for (const Case & c : cases) {
		LabelFixture f;
		f.s.setLabelStep(c.step);
		f.s.setLabelPlacement(c.placement);
		f.draw();
		EXPECT_EQ(f.device->texts(), c.texts) << "step " << c.step << ", placement " << c.placement;
	}

	// the extremes of each bit: smallest and largest x are the level's line itself (the first
	// inside segment wins), smallest y is the lowest centre inside (y 1.5, pixel 170)
	LabelFixture f;
	f.s.setLabelPlacement(8);
	f.s.setLabelStep(5);
	f.draw();
	const QList<PaintRecord> texts = f.device->records(PaintRecord::Text);
	ASSERT_EQ(texts.size(), 1);
	const QRect box = QFontMetrics(f.s.labelFont(), f.device.get()).boundingRect("1");
	const QPointF anchor = texts[0].transform.map(texts[0].pos + QPointF(box.width() / 2, -0.1 * box.top()));
	EXPECT_NEAR(anchor.x(), 20, 1e-9);
	EXPECT_NEAR(anchor.y(), 170, 1e-9);
}


TEST(PlotSpectrogram, labelOnASegmentRunningRightToLeftIsTurnedUpright) {
	// x cells (0, 1), y (0, 1, 2), values 0 and 10: node rows 0, 5, 10; level 2.5 crosses the
	// lower cell horizontally in two segments from its centre: to (1, 0.5), then to (0, 0.5)
	const Grid g{ {0, 1}, {0, 1, 2}, 1, {0, 10} };
	Spectrogram s;
	g.setTo(s, false, QwtInterval(0, 10));
	s.setContourLevels({ 2.5 });
	const QPolygonF points = s.contourLines(QRectF(0, 0, 1, 2), QSize(10, 10), { 2.5 }).value(2.5);
	ASSERT_EQ(points, QPolygonF({ QPointF(0.5, 0.5), QPointF(1, 0.5), QPointF(0.5, 0.5), QPointF(0, 0.5) }));

	struct Case { unsigned int placement; int perLevel; bool invertedX; };
	// the highest segment is the first (left to right); the spread label with one label per
	// level takes point index 2, the segment running right to left; with the x axis inverted
	// on screen the first segment is the one drawn right to left
	for (const Case & c : { Case{ 16, 2, false }, Case{ 1, 1, false }, Case{ 16, 2, true } }) {
		s.setLabelPlacement(c.placement);
		s.setLabelsPerContourLevel(c.perLevel);
		PaintRecorder device(200, 400);
		{
			QPainter painter(&device);
			s.drawContourLines(&painter, c.invertedX ? scaleMap(0, 1, 200, 0) : scaleMap(0, 1, 0, 200),
							   scaleMap(0, 2, 400, 0), s.renderContourLines(QRectF(0, 0, 1, 2), QSize(10, 10)));
		}
		const QList<PaintRecord> texts = device.records(PaintRecord::Text);
		ASSERT_EQ(texts.size(), 1) << "placement " << c.placement;
		EXPECT_EQ(texts[0].text, "2.5");
		// upright: turned by 0 (or 360) degrees, never 180
		EXPECT_NEAR(texts[0].transform.m11(), 1, 1e-9) << "placement " << c.placement;
		EXPECT_NEAR(texts[0].transform.m12(), 0, 1e-9);
		const QRect box = QFontMetrics(s.labelFont(), &device).boundingRect("2.5");
		const QPointF anchor = texts[0].transform.map(texts[0].pos + QPointF(box.width() / 2, -0.1 * box.top()));
		EXPECT_NEAR(anchor.x(), 100, 1e-9);
		EXPECT_NEAR(anchor.y(), 300, 1e-9);
	}
}


TEST(PlotSpectrogram, spreadLabelsNeedAStepOfTwo) {
	// x nodes (0, 1), two value rows of 0 and 10: level 5 has 4 segments (8 points)
	const Grid g{ {0, 1}, {0, 1, 2}, 2, {0, 10, 0, 10} };
	struct Case { int perLevel; int labels; };
	const Case cases[] = {
		{ 1, 1 },	// step 4: point 4
		{ 2, 2 },	// step 2: points 2 and 6
		{ 3, 0 },	// step 1 rounds down to 0: no spread label, and no endless loop
		{ 4, 0 },
		{ 0, 0 },
		{ -2, 0 },
	};
	for (const Case & c : cases) {
		Spectrogram s;
		g.setTo(s, false, QwtInterval(0, 10));
		s.setContourLevels({ 5 });
		s.setLabelPlacement(1);
		s.setLabelsPerContourLevel(c.perLevel);
		ASSERT_EQ(s.contourLines(QRectF(0, 0, 1, 2), QSize(2, 2), { 5 }).value(5).size(), 8);
		PaintRecorder device(100, 200);
		{
			QPainter painter(&device);
			s.drawContourLines(&painter, scaleMap(0, 1, 0, 100), scaleMap(0, 2, 200, 0),
							   s.renderContourLines(QRectF(0, 0, 1, 2), QSize(2, 2)));
		}
		EXPECT_EQ(device.texts().size(), c.labels) << c.perLevel << " per level";
		// the extreme bits still apply
		s.setLabelPlacement(1 | 16);
		PaintRecorder again(100, 200);
		{
			QPainter painter(&again);
			s.drawContourLines(&painter, scaleMap(0, 1, 0, 100), scaleMap(0, 2, 200, 0),
							   s.renderContourLines(QRectF(0, 0, 1, 2), QSize(2, 2)));
		}
		EXPECT_EQ(again.texts().size(), c.labels + 1) << c.perLevel << " per level";
	}
}


namespace {

/*! Draws no line and no label for level 3. */
class NoPenForThree : public Spectrogram {
public:
	QPen contourPen(double level) const override {
		return level == 3 ? QPen(Qt::NoPen) : Spectrogram::contourPen(level);
	}
};

} // namespace


TEST(PlotSpectrogram, contourPensAndLabelTexts) {
	Spectrogram s;
	// the field 0.2 x: level 0.1234567 runs at x 0.617, pixel 61, inside the label rectangle
	const Grid g{ {0, 1}, {0, 1}, 2, {0, 0.2} };
	g.setTo(s, false, QwtInterval(0, 10));
	s.setDefaultContourPen(QPen(Qt::NoPen));	// every level in its own colour
	s.setContourPen(QPen(QColor(1, 2, 3), 3, Qt::DashLine));
	EXPECT_EQ(s.contourPenTemplate().widthF(), 3.0);
	for (double level : { 0.0, 2.5, 10.0 }) {
		const QPen pen = s.contourPen(level);
		EXPECT_EQ(pen.color(), QColor::fromRgba(colourOf(s, level))) << level;
		EXPECT_EQ(pen.widthF(), 3.0);
		EXPECT_EQ(pen.style(), Qt::DashLine);
	}

	// the level as text with 6 significant digits; lines in the level's colour
	s.setContourLevels({ 0.1234567 });
	PaintRecorder device(100, 100);
	{
		QPainter painter(&device);
		s.drawContourLines(&painter, scaleMap(0, 1, 0, 100), scaleMap(0, 1, 100, 0),
						   s.renderContourLines(QRectF(0, 0, 1, 1), QSize(2, 2)));
	}
	EXPECT_EQ(device.texts(), QStringList({ "0.123457" }));
	EXPECT_EQ(device.records(PaintRecord::Text)[0].pen.color(), QColor::fromRgba(colourOf(s, 0.1234567)));
	EXPECT_EQ(device.records(PaintRecord::Line).size(), 3);	// centre 0.1 below the level: three triangles cross it

	// a level whose pen has no style gets neither lines nor label
	LabelFixture f;
	NoPenForThree three;
	f.grid.setTo(three, false, QwtInterval(0, 10));
	three.setContourLevels({ 1, 2, 3, 4, 5 });
	three.setDefaultContourPen(QPen(Qt::NoPen));
	{
		PaintRecorder recorder(200, 200);
		QPainter painter(&recorder);
		three.drawContourLines(&painter, scaleMap(0, 10, 0, 200), scaleMap(0, 10, 200, 0),
							   three.renderContourLines(QRectF(0, 0, 10, 10), QSize(10, 10)));
		painter.end();
		EXPECT_EQ(recorder.texts(), QStringList({ "1", "2", "4", "5" }));
		EXPECT_EQ(recorder.records(PaintRecord::Line).size(), 4 * 28);
	}
}


// *** Helpers ***

TEST(PlotSpectrogram, triangleInterpolation) {
	RESFILE::GeoFile::Element a, b, c;
	b.x = 2;
	c.y = 2;
	// the plane v = x + 2 y through (0, 0, 0), (2, 0, 2), (0, 2, 4)
	EXPECT_DOUBLE_EQ(PlotSpectrogram::triangleInterpolate(a, b, c, 0, 2, 4, 1, 1), 3);
	EXPECT_DOUBLE_EQ(PlotSpectrogram::triangleInterpolate(a, b, c, 0, 2, 4, 2, 0), 2);
	EXPECT_DOUBLE_EQ(PlotSpectrogram::triangleInterpolate(c, a, b, 4, 0, 2, -1, 3), 5);
	// centres on a line span no plane
	c.x = 4;
	c.y = 0;
	EXPECT_TRUE(std::isnan(PlotSpectrogram::triangleInterpolate(a, b, c, 0, 2, 4, 1, 1)));
}


TEST(PlotSpectrogram, pointComparison) {
	using CHL::operator<=;
	EXPECT_TRUE(QPoint(1, 2) <= QPoint(1, 3));
	EXPECT_TRUE(QPoint(1, 2) <= QPoint(1, 2));
	EXPECT_FALSE(QPoint(2, 1) <= QPoint(1, 3));
	EXPECT_FALSE(QPoint(1, 3) <= QPoint(2, 1));
}


TEST(PlotSpectrogram, startValues) {
	Spectrogram s;
	EXPECT_EQ(s.labelsPerContourLevel(), 2);
	EXPECT_EQ(s.labelStep(), 1);
	EXPECT_EQ(s.labelBackground(), QBrush(QColor(0, 0, 0, 0)));
	EXPECT_EQ(s.constructionLinePen(), QPen(Qt::black));
	EXPECT_EQ(s.contourPenTemplate(), QPen());
	EXPECT_TRUE(s.constructionLines().empty());
	EXPECT_EQ(s.constructionLines().m_xUnit.id(), 1u);
	EXPECT_FALSE(s.isInterpolated());
	EXPECT_TRUE(s.xNodeValues().empty());
}


// *** On a plot ***

// Qwt's raster item asks for the image through its own maps (pixel centres on the area's
// borders): the cells still fill the canvas to its last pixels, with borders where the maps put them.
TEST(PlotSpectrogram, imageFillsTheCanvasThroughQwt) {
	const Grid g{ {0, 1, 3}, {0, 1, 4}, 2, {10, 20, 30, 40} };
	Spectrogram s;
	g.setTo(s, false);
	QImage canvas(300, 400, QImage::Format_ARGB32);
	canvas.fill(Qt::white);
	{
		QPainter painter(&canvas);
		s.draw(&painter, scaleMap(0, 3, 0, 300), scaleMap(0, 4, 400, 0), QRectF(0, 0, 300, 400));
	}
	EXPECT_EQ(canvas.pixel(0, 399), colourOf(s, 10));
	EXPECT_EQ(canvas.pixel(99, 399), colourOf(s, 10));
	EXPECT_EQ(canvas.pixel(100, 399), colourOf(s, 20));
	EXPECT_EQ(canvas.pixel(299, 399), colourOf(s, 20));
	EXPECT_EQ(canvas.pixel(299, 300), colourOf(s, 20));
	EXPECT_EQ(canvas.pixel(299, 299), colourOf(s, 40));
	EXPECT_EQ(canvas.pixel(0, 0), colourOf(s, 30));
	EXPECT_EQ(canvas.pixel(299, 0), colourOf(s, 40));
}


// A few hundred cells of a non-uniform grid with a hole, contours, labels and construction
// lines on a plot. With HYGRION_TEST_PNG_DIR set the picture is written there to be looked at.
TEST(PlotSpectrogram, plotWithContoursLabelsAndConstructionLines) {
	Grid g;
	// a wall of three layers: fine near the layer borders at x 0.1 and 0.3, 24 x 16 cells
	const double xs[] = { 0, 0.02, 0.04, 0.06, 0.08, 0.09, 0.095, 0.1, 0.105, 0.11, 0.12, 0.14, 0.17, 0.2, 0.23,
						  0.26, 0.28, 0.29, 0.295, 0.3, 0.305, 0.31, 0.32, 0.34, 0.36 };
	g.x.assign(std::begin(xs), std::end(xs));
	for (int j = 0; j <= 16; ++j)
		g.y.push_back(0.5 * std::pow(j / 16.0, 1.3));
	g.columns = static_cast<unsigned int>(g.x.size() - 1);
	for (int r = 0; r < 16; ++r)
		for (unsigned int c = 0; c < g.columns; ++c) {
			const double x = 0.5 * (g.x[c] + g.x[c + 1]);
			const double y = 0.5 * (g.y[r] + g.y[r + 1]);
			const bool hole = x > 0.2 && x < 0.26 && y > 0.3 && y < 0.4;
			g.values.push_back(hole ? NaN : 20 - 30 * x + 8 * std::sin(9 * y) * std::exp(-8 * x));
		}
	QwtPlot plot;
	plot.setAxisScale(QwtAxis::XBottom, 0, 0.36);
	plot.setAxisScale(QwtAxis::YLeft, 0, 0.5);
	Spectrogram * s = new Spectrogram;
	g.setTo(*s, true, QwtInterval(0, 30));
	s->setColorMap(new QwtLinearColorMap(QColor(40, 40, 200), QColor(220, 60, 40)));
	QList<double> levels;
	for (double l = 2; l < 30; l += 2)
		levels << l;
	s->setContourLevels(levels);
	s->setDisplayMode(QwtPlotSpectrogram::ContourMode, true);
	s->setDefaultContourPen(QPen(Qt::black, 0));
	s->setLabelPlacement(1 | 16);
	s->setLabelBackground(QBrush(QColor(255, 255, 255, 160)));
	RESFILE::ConstructionLines2D lines{KOR::Unit("m")};
	for (double x : { 0.1, 0.3 })
		lines.addVerticalLine(x, 0, 0.5, false);
	lines.addVerticalLine(0, 0, 0.5, true);
	lines.addVerticalLine(0.36, 0, 0.5, true);
	lines.addHorizontalLine(0, 0, 0.36, true);
	lines.addHorizontalLine(0.5, 0, 0.36, true);
	s->setConstructionLines(lines);
	s->setConstructionLinePen(QPen(Qt::white, 1));
	s->attach(&plot);
	plot.resize(900, 600);
	plot.replot();

	QImage image(900, 600, QImage::Format_ARGB32);
	image.fill(Qt::white);
	QwtPlotRenderer().renderTo(&plot, image);
	// the image covers the canvas: most pixels are neither white nor transparent
	int coloured = 0;
	for (int y = 0; y < image.height(); y += 3)
		for (int x = 0; x < image.width(); x += 3)
			if (image.pixel(x, y) != qRgb(255, 255, 255))
				++coloured;
	EXPECT_GT(coloured, (300 * 200) / 2);

	const QByteArray dir = qgetenv("HYGRION_TEST_PNG_DIR");
	if (!dir.isEmpty()) {
		EXPECT_TRUE(image.save(QDir(QString::fromLocal8Bit(dir)).filePath("spectrogram.png")));
	}
}
