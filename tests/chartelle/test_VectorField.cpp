/*
 * Tests the vector field plot item and the series that feeds it, from the arrow length arithmetic
 * and the copied samples to the painted result. Painting is checked in two ways: a recording
 * device gives exact lines and pen widths, and an image gives pixel colours where it matters what
 * lies on top. Both use scale maps with one pixel per unit, so data coordinates can be read as
 * device coordinates.
 */
#include <vector>

#include <QImage>
#include <QPainter>

#include <qwt_scale_map.h>
#include <qwt_vectorfield_symbol.h>

#include <gtest/gtest.h>

#include <RESFILE_ConstructionLines2D.h>

#include <Chl_PlotVectorField.h>
#include <Chl_VectorFieldSeries.h>

#include "PaintRecorder.h"

#include <QtTestPrinters.h>

using CHL::PlotVectorField;
using CHL::VectorFieldSeries;

namespace {

/*! One pixel per unit on 0 .. 100. */
QwtScaleMap unitMap() {
	QwtScaleMap m;
	m.setPaintInterval(0, 100);
	m.setScaleInterval(0, 100);
	return m;
}

/*! A vector field whose drawing can be called from the test. */
class DrawableVectorField : public PlotVectorField {
public:
	using PlotVectorField::PlotVectorField;
	using PlotVectorField::drawSeries;
};

} // namespace


TEST(PlotVectorField, ArrowLengthLimits) {
	struct Case {
		bool	setLimits;
		double	maxLength, minLength, factor;
		double	magnitude, length;
	};
	const std::vector<Case> cases = {
		{ false, 0, 0, 0, 80, 50 },		// the default maximum
		{ false, 0, 0, 0, 30, 30 },
		{ false, 0, 0, 0, 0, 0 },
		{ true, 50, 5, 1, 2, 5 },		// raised to the minimum
		{ true, 50, 5, 1, 0, 0 },		// 0 stays 0
		{ true, 50, 5, 1, 20, 20 },
		{ true, 100, 0, 2, 30, 60 },	// the scale factor applies before the limits
		{ true, 100, 0, 2, 80, 100 },
	};
	for (const Case & k : cases) {
		PlotVectorField f("V");
		// Rows without limits leave the item as constructed, and their zeros are not used. In the
		// last row 80 * 2 = 160 is cut to 100; if the limit came before the factor, the result
		// would be 160.
		if (k.setLimits)
			f.setArrowAttributes(true, k.maxLength, k.minLength, k.factor);
		EXPECT_DOUBLE_EQ(f.arrowLength(k.magnitude), k.length) << "magnitude " << k.magnitude;
	}
}


TEST(PlotVectorField, ArrowsColourAndRaster) {
	PlotVectorField f("V");
	EXPECT_TRUE(f.testRenderHint(QwtPlotItem::RenderAntialiased));
	f.setArrowAttributes(true, 40, 2, 3);
	EXPECT_NE(dynamic_cast<const QwtVectorFieldThinArrow *>(f.symbol()), nullptr);
	EXPECT_DOUBLE_EQ(f.magnitudeScaleFactor(), 3);
	EXPECT_DOUBLE_EQ(f.maxArrowLength(), 40);
	EXPECT_DOUBLE_EQ(f.minArrowLength(), 2);
	// The first argument selects the symbol class, so this call replaces the thin arrow by the
	// other one.
	f.setArrowAttributes(false, 40, 2, 1);
	EXPECT_NE(dynamic_cast<const QwtVectorFieldArrow *>(f.symbol()), nullptr);

	f.setArrowColor(Qt::blue);
	EXPECT_EQ(f.pen().color(), QColor(Qt::blue));
	EXPECT_EQ(f.brush().color(), QColor(Qt::blue));
	EXPECT_EQ(f.arrowColor(), QColor(Qt::blue));

	f.setRasterEnabled(true);
	EXPECT_TRUE(f.testPaintAttribute(QwtPlotVectorField::FilterVectors));
	EXPECT_TRUE(f.rasterEnabled());
	f.setRasterEnabled(false);
	EXPECT_FALSE(f.testPaintAttribute(QwtPlotVectorField::FilterVectors));
}


TEST(VectorFieldSeries, CopiesSamples) {
	VectorFieldSeries s;
	EXPECT_EQ(s.type(), 6);
	std::vector<double> x = { 1, 2 };
	std::vector<double> y = { 3, 4 };
	std::vector<double> vx = { 5, 6 };
	std::vector<double> vy = { 7, 8 };
	s.setData(2, x.data(), y.data(), vx.data(), vy.data());
	// The source arrays change after the call, yet sample 1 must still read x 2 and vy 8. The
	// caller may thus reuse or free its arrays.
	x[1] = 99;
	vy[1] = 99;
	const PlotVectorField * f = s.vectorField();
	ASSERT_EQ(f->dataSize(), 2u);
	const QwtVectorFieldSample p = f->sample(1);
	EXPECT_EQ(p.x, 2);
	EXPECT_EQ(p.y, 4);
	EXPECT_EQ(p.vx, 6);
	EXPECT_EQ(p.vy, 8);

	// A count of 0 empties the series whatever the arrays hold, and the plot item obtained earlier
	// stays the same one.
	s.setData(0, x.data(), y.data(), vx.data(), vy.data());
	EXPECT_EQ(f->dataSize(), 0u);

	s.setZValueRange(QwtInterval(0.5, 7));
	EXPECT_EQ(f->magnitudeRange(), QwtInterval(0.5, 7));
}


TEST(PlotVectorField, ConstructionLineBands) {
	// The positions lie on both sides of each limit for the area 0 to 100. Of the horizontal lines
	// y 1 and 101 are drawn, 0 and 102 are not; of the vertical ones x -1 and 101 are drawn, -2
	// and 102 are not.
	RESFILE::ConstructionLines2D lines(KOR::Unit(1));
	for (double y : { 0.0, 1.0, 101.0, 102.0 })
		lines.addHorizontalLine(y, 10, 20, false);
	for (double x : { -2.0, -1.0, 101.0, 102.0 })
		lines.addVerticalLine(x, 10, 20, false);
	// A boundary line is drawn at x -2, where the ordinary line is left out, and with width 2 for
	// a pen of width 1.
	lines.addVerticalLine(-2, -50, 500, true);
	PlotVectorField f("V");
	f.setConstructionLines(lines);
	f.setConstructionLinePen(QPen(Qt::red, 1));

	test::PaintRecorder device(200, 200);
	{
		// The painter lives in a block of its own, so that painting has ended before the records
		// are read.
		QPainter painter(&device);
		f.drawBoundaryLines(&painter, QRectF(0, 0, 100, 100), unitMap(), unitMap());
	}
	std::vector<QLineF> drawn;
	std::vector<double> widths;
	for (const test::PaintRecord & r : device.records(test::PaintRecord::Line)) {
		drawn.push_back(r.deviceLine());
		widths.push_back(r.pen.widthF());
	}
	const std::vector<QLineF> expected = {
		QLineF(10, 1, 20, 1), QLineF(10, 101, 20, 101),
		QLineF(-1, 10, -1, 20), QLineF(101, 10, 101, 20),
		QLineF(-2, 0, -2, 100),		// boundary line, clipped to the rectangle
	};
	// The comparison also fixes the order: horizontal lines, vertical lines, then the boundary
	// line.
	EXPECT_EQ(drawn, expected);
	EXPECT_EQ(widths, (std::vector<double>{ 1, 1, 1, 1, 2 }));

	// no pen, no lines
	device.clear();
	f.setConstructionLinePen(QPen(Qt::NoPen));
	{
		QPainter painter(&device);
		f.drawBoundaryLines(&painter, QRectF(0, 0, 100, 100), unitMap(), unitMap());
	}
	EXPECT_TRUE(device.records(test::PaintRecord::Line).isEmpty());
}


TEST(PlotVectorField, ArrowsLieOnSharpConstructionLines) {
	RESFILE::ConstructionLines2D lines(KOR::Unit(1));
	lines.addHorizontalLine(50, 0, 100, false);
	lines.addVerticalLine(20, 0, 100, false);
	DrawableVectorField f("V");
	f.setConstructionLines(lines);
	f.setConstructionLinePen(QPen(Qt::red, 1));
	f.setArrowAttributes(false, 50, 0, 1);
	f.setArrowColor(Qt::blue);
	// Centred on its sample at y 50, the arrow reaches about 25 pixels to either side and so
	// crosses the horizontal line.
	f.setIndicatorOrigin(QwtPlotVectorField::OriginCenter);
	// magnitude 80, drawn 50 pixels long, across the horizontal line at x = 60
	f.setSamples(QVector<QwtVectorFieldSample>{ QwtVectorFieldSample(60, 50, 0, 80) });

	QImage img(100, 100, QImage::Format_ARGB32);
	img.fill(Qt::white);
	{
		QPainter painter(&img);
		// With antialiasing on, a line between two pixel rows would blend with the white ground,
		// and the exact comparisons with red below would fail.
		painter.setRenderHint(QPainter::Antialiasing, true);
		f.drawSeries(&painter, unitMap(), unitMap(), QRectF(0, 0, 100, 100), 0, -1);
	}
	const QColor red(Qt::red);
	// the arrow lies on top of the line
	EXPECT_NE(img.pixelColor(60, 50), red);
	EXPECT_GT(img.pixelColor(60, 50).blue(), 128);
	// away from the arrow only pure red line pixels
	for (int x = 0; x < 100; ++x) {
		// The columns within 10 pixels of the arrow at x 60 are left out, as its head may cover
		// the line there.
		if (x >= 50 && x <= 70)
			continue;
		EXPECT_EQ(img.pixelColor(x, 50), red) << "x " << x;
	}
	for (int y = 0; y < 100; ++y)
		EXPECT_EQ(img.pixelColor(20, y), red) << "y " << y;
	// the arrow is 50 pixels long, not 80
	int first = -1;
	int last = -1;
	for (int y = 0; y < 100; ++y) {
		// Much blue with little red picks the arrow alone: white has full red, and the
		// construction lines have no blue.
		if (img.pixelColor(60, y).blue() > 128 && img.pixelColor(60, y).red() < 128) {
			if (first < 0)
				first = y;
			last = y;
		}
	}
	// Both end rows count, hence the 1. The tolerance allows for blended pixels at the tips.
	EXPECT_NEAR(last - first + 1, 50, 2);
}
