/*
 * Checks a plot curve that can be locked, splits its line at NaN values, and supplies tracker
 * texts and a legend icon. Locks are counted: while at least one is held, the curve shows no
 * samples and refuses new ones, and the old samples return with the last unlock. Drawing is
 * observed through a subclass that records index ranges instead of painting, so the splitting can
 * be compared as pairs of numbers. Icons are rendered into small images and judged by the colours
 * of single rows or pixels.
 */
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QLocale>
#include <QPainter>

#include <qwt_graphic.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <gtest/gtest.h>

#include <Chl_PlotCurve.h>
#include <Chl_SeriesDataEmpty.h>

#include <QtTestPrinters.h>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

using Range = std::pair<int, int>;

/*! A curve that records the sample ranges the base drawing hands to drawCurve. */
class RecordingCurve : public CHL::PlotCurve {
public:
	using CHL::PlotCurve::PlotCurve;

	// Mutable because drawCurve is const in the base class and still has to record its calls.
	mutable std::vector<Range>	m_ranges;

	// Nothing is painted here. The base drawing has already resolved and split the range, so from
	// and to arrive as inclusive indices.
	void drawCurve(QPainter *, int, const QwtScaleMap &, const QwtScaleMap &, const QRectF &,
				   int from, int to) const override
	{
		m_ranges.emplace_back(from, to);
	}

	/*! Draws from..to onto a small image and returns the recorded ranges. */
	std::vector<Range> drawnRanges(int from, int to) const {
		// Emptied first, so the result holds the ranges of this call only.
		m_ranges.clear();
		QImage img(10, 10, QImage::Format_ARGB32);
		QPainter p(&img);
		drawSeries(&p, QwtScaleMap(), QwtScaleMap(), QRectF(0, 0, 10, 10), from, to);
		return m_ranges;
	}
};

/*! The rectangle as (left, top, width, height) for readable failures. */
std::vector<double> parts(const QRectF & r) {
	return { r.left(), r.top(), r.width(), r.height() };
}

} // namespace


TEST(PlotCurve, LockHidesDataUntilTheLastUnlock) {
	const double x[] = { 1, 2, 3 };
	const double y[] = { 4, 5, 6 };
	const double x2[] = { 7 };
	const double y2[] = { 8 };
	RecordingCurve c("T");
	c.setRawSamples(x, y, 3);
	ASSERT_EQ(c.dataSize(), 3u);
	EXPECT_DOUBLE_EQ(c.x(2), 3);
	EXPECT_DOUBLE_EQ(c.y(2), 6);
	// A 'to' of -1 stands for the last sample: with three samples the range is 0..2.
	EXPECT_EQ(c.drawnRanges(0, -1), (std::vector<Range>{ { 0, 2 } }));

	c.lockData();
	c.lockData();
	EXPECT_EQ(c.dataSize(), 0u);
	EXPECT_EQ(c.x(0), 0);
	EXPECT_EQ(c.y(0), 0);
	// A width and height of -2 mark the rectangle as invalid, so no extent can be taken from it.
	EXPECT_EQ(parts(c.boundingRect()), (std::vector<double>{ 1, 1, -2, -2 }));
	ASSERT_NE(c.data(), nullptr);
	// While locked, data() gives a replacement object with one point and not null, so code that
	// uses the pointer keeps working. dataSize() reports 0 all the same.
	EXPECT_NE(dynamic_cast<const CHL::SeriesDataEmpty *>(c.data()), nullptr);
	EXPECT_EQ(c.data()->size(), 1u);
	EXPECT_EQ(c.data()->sample(0), QPointF(0, 0));
	EXPECT_TRUE(c.drawnRanges(0, -1).empty());

	// refused while locked, the arrays stay
	std::string err;
	// This form tells the caller about the refusal; the one without the text argument, called
	// next, ignores the new samples silently. The size of 3 after the last unlock shows that
	// neither took effect.
	EXPECT_FALSE(c.setRawSamples(x2, y2, 1, err));
	EXPECT_EQ(err, "curve is locked");
	c.setRawSamples(x2, y2, 1);

	c.unlockData();
	EXPECT_EQ(c.dataSize(), 0u) << "two locks need two unlocks";
	c.unlockData();
	ASSERT_EQ(c.dataSize(), 3u);
	EXPECT_DOUBLE_EQ(c.x(0), 1);
	EXPECT_DOUBLE_EQ(c.y(1), 5);
	// From the samples themselves: x runs 1..3 and y 4..6, so both sizes are 2.
	EXPECT_EQ(parts(c.boundingRect()), (std::vector<double>{ 1, 4, 2, 2 }));

	// an unlock at 0 keeps 0: one lock locks again
	c.unlockData();
	// If the extra unlock had taken the counter to -1, this lock would only bring it back to 0 and
	// the curve would stay open.
	c.lockData();
	EXPECT_TRUE(c.isLocked());
	EXPECT_EQ(c.dataSize(), 0u);
	c.unlockData();
	// The text still holds the earlier refusal and has to be emptied for the check that success
	// leaves it alone.
	err.clear();
	EXPECT_TRUE(c.setRawSamples(x2, y2, 1, err));
	EXPECT_TRUE(err.empty());
	EXPECT_EQ(c.dataSize(), 1u);
	EXPECT_DOUBLE_EQ(c.y(0), 8);
	// outside the samples
	EXPECT_EQ(c.x(1), 0);
	EXPECT_EQ(c.y(-1), 0);
}


TEST(PlotCurve, WithoutSamplesHasNoDataAndAnInvalidRectangle) {
	RecordingCurve c;
	ASSERT_NE(c.data(), nullptr);
	// A curve that never had samples differs from a locked one: its data object is there too, but
	// has size 0 instead of 1.
	EXPECT_EQ(c.data()->size(), 0u);
	EXPECT_EQ(c.dataSize(), 0u);
	EXPECT_EQ(c.x(0), 0);
	EXPECT_EQ(parts(c.boundingRect()), (std::vector<double>{ 1, 1, -2, -2 }));
	EXPECT_TRUE(c.drawnRanges(0, -1).empty());
}


TEST(PlotCurve, BoundingRectangleLeavesNaNOutOfItsOwnCoordinate) {
	struct Case {
		std::vector<double>	x, y;
		std::vector<double>	rect;	// left, top, width, height
	};
	// A NaN is left out of its own coordinate only. In the second row the first sample has no x
	// but its y of 5 counts: y runs -1..5, giving top -1 and height 6. A coordinate without valid
	// values gets start 1 and size -2, while the other one keeps its true extent.
	const std::vector<Case> cases = {
		{ { 0, 1, 2 }, { NaN, NaN, NaN }, { 0, 1, 2, -2 } },
		{ { NaN, 1, 3 }, { 5, NaN, -1 }, { 1, -1, 2, 6 } },
		{ { NaN, NaN }, { 2, 4 }, { 1, 2, -2, 2 } },
		{ { 7 }, { -3 }, { 7, -3, 0, 0 } },
	};
	for (const Case & k : cases) {
		CHL::PlotCurve c;
		c.setRawSamples(k.x.data(), k.y.data(), static_cast<int>(k.x.size()));
		EXPECT_EQ(parts(c.boundingRect()), k.rect) << "first x " << k.x[0];
	}
	CHL::PlotCurve c;
	const double e[] = { 0 };
	c.setRawSamples(e, e, 0);
	EXPECT_EQ(parts(c.boundingRect()), (std::vector<double>{ 1, 1, -2, -2 }));
	// a negative count shows nothing rather than reading past the arrays
	c.setRawSamples(e, e, -1);
	EXPECT_EQ(c.dataSize(), 0u);
	std::string err;
	// A negative count is accepted and treated as 0, so the call reports success.
	EXPECT_TRUE(c.setRawSamples(e, e, -5, err));
	EXPECT_EQ(c.dataSize(), 0u);
}


TEST(PlotCurve, GapsDrawEachRunOfValidSamplesOnce) {
	struct Case {
		const char *		name;
		bool				gaps;
		std::vector<double>	y;
		int					from, to;
		std::vector<Range>	ranges;
	};
	// Runs are cut to the requested range: with a gap at 2, the range 1..4 gives 1..1 and 3..4. An
	// end past the samples is reduced to the last index, so 0..99 over six samples becomes 0..5.
	// Without the flag the NaN samples stay inside one range.
	const std::vector<Case> cases = {
		{ "two runs", true, { 1, 2, NaN, NaN, 5, 6 }, 0, -1, { { 0, 1 }, { 4, 5 } } },
		{ "single-sample runs", true, { 1, NaN, 3 }, 0, -1, { { 0, 0 }, { 2, 2 } } },
		{ "ends in a gap", true, { 1, 2, NaN }, 0, -1, { { 0, 1 } } },
		{ "starts in a gap", true, { NaN, 2, 3 }, 0, -1, { { 1, 2 } } },
		{ "all gap", true, { NaN, NaN }, 0, -1, {} },
		{ "from above to", true, { 1, 2, 3 }, 2, 1, {} },
		{ "part of a run", true, { 1, 2, NaN, 4, 5, 6 }, 1, 4, { { 1, 1 }, { 3, 4 } } },
		{ "to past the end", true, { 1, 2, 3, 4, 5, 6 }, 0, 99, { { 0, 5 } } },
		{ "without the flag", false, { 1, NaN, 3 }, 0, -1, { { 0, 2 } } },
		{ "without the flag, to past the end", false, { 1, 2, 3, 4, 5, 6 }, 0, 99, { { 0, 5 } } },
		{ "without the flag, from above to", false, { 1, 2, 3 }, 2, 1, {} },
	};
	for (const Case & k : cases) {
		// the x values hold the gap of the last case too
		std::vector<double> x(k.y.size());
		for (size_t i = 0; i < x.size(); ++i)
			x[i] = static_cast<double>(i);
		RecordingCurve c;
		c.setGapsAtNaN(k.gaps);
		c.setRawSamples(x.data(), k.y.data(), static_cast<int>(k.y.size()));
		EXPECT_EQ(c.drawnRanges(k.from, k.to), k.ranges) << k.name;
	}
	// a NaN x breaks the line as well
	const double x[] = { 0, NaN, 2, 3 };
	const double y[] = { 1, 1, 1, 1 };
	RecordingCurve c;
	c.setGapsAtNaN(true);
	c.setRawSamples(x, y, 4);
	// The gap at index 1 leaves a run of a single sample, 0..0, which is still drawn.
	EXPECT_EQ(c.drawnRanges(0, -1), (std::vector<Range>{ { 0, 0 }, { 2, 3 } }));
}


TEST(PlotCurve, TrackerTexts) {
	const double x[] = { 0, 10 };
	const double y[] = { 0, 100 };
	CHL::PlotCurve c("T");
	c.setRawSamples(x, y, 2);

	// The default locale is shared by the whole process, so it is kept here and put back after the
	// text checks.
	const QLocale saved;
	QLocale::setDefault(QLocale::c());
	// The number is padded to six characters, so "3.14" gets two spaces; a longer one such as
	// "-1234.50" is not cut. The first argument does not appear in the text.
	EXPECT_EQ(c.trackerValueText(0, 3.14159).text(), QString("  3.14: T"));
	EXPECT_EQ(c.trackerValueText(7, -1234.5).text(), QString("-1234.50: T"));
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_EQ(c.trackerValueText(0, 3.14159).text(), QString("  3,14: T"));
	QLocale::setDefault(saved);

	// Between (0, 0) and (10, 100) the value is interpolated: x = 2.5 gives 25.
	EXPECT_DOUBLE_EQ(c.trackerValueAt(Qt::Horizontal, 2.5), 25);
	const QwtText info = c.trackerInfoAt(0, QPointF(5, 0));
	EXPECT_FALSE(info.isEmpty());
	EXPECT_EQ(info.renderFlags(), int(Qt::AlignLeft | Qt::AlignVCenter));
	EXPECT_FALSE(c.trackerData(QPointF(5, 0)).isEmpty());

	// a locked curve has no data for the tracker either
	c.lockData();
	// NaN tells the caller that there is no value; 0 could be mistaken for a real one.
	EXPECT_TRUE(std::isnan(c.trackerValueAt(Qt::Horizontal, 2.5)));
	EXPECT_TRUE(c.trackerData(QPointF(5, 0)).isEmpty());
	EXPECT_TRUE(c.trackerInfoAt(0, QPointF(5, 0)).isEmpty());
}


namespace {

QImage iconImage(const CHL::PlotCurve & c, QSize size) {
	QImage img(size, QImage::Format_ARGB32);
	// A new QImage has undefined pixels, so without this fill the checks for transparent rows
	// would mean nothing.
	img.fill(Qt::transparent);
	QPainter p(&img);
	c.legendIcon(0, size).render(&p, QRectF(QPointF(0, 0), size));
	return img;
}

/*! Number of pixels of 'img' in row 'row' that are opaque 'color'. */
int pixelsInRow(const QImage & img, int row, QColor color) {
	// Colours are compared exactly, so a pixel blended at an antialiased edge is not counted.
	int n = 0;
	for (int i = 0; i < img.width(); ++i)
		if (img.pixelColor(i, row) == color)
			++n;
	return n;
}

} // namespace


TEST(PlotCurve, LegendIcon) {
	CHL::PlotCurve c("T");
	// A zero width or a negative height gives a null graphic.
	EXPECT_TRUE(c.legendIcon(0, QSizeF(0, 10)).isNull());
	EXPECT_TRUE(c.legendIcon(0, QSizeF(10, -1)).isNull());

	// a line across the middle, nothing above it
	c.setPen(QPen(Qt::red, 2));
	c.setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
	QImage img = iconImage(c, QSize(20, 10));
	// The icon is 10 rows high, so row 5 is at the middle, and the line covers the full width of
	// 20.
	EXPECT_EQ(pixelsInRow(img, 5, Qt::red), 20);
	EXPECT_EQ(pixelsInRow(img, 0, Qt::transparent), 20);

	// without legend attributes and without brush: filled in the pen colour
	c.setLegendAttributes(QwtPlotCurve::LegendAttributes());
	img = iconImage(c, QSize(20, 10));
	for (int row = 0; row < 10; ++row)
		EXPECT_EQ(pixelsInRow(img, row, Qt::red), 20) << "row " << row;
	// ... but not for a curve that draws nothing
	c.setStyle(QwtPlotCurve::NoCurve);
	img = iconImage(c, QSize(20, 10));
	EXPECT_EQ(pixelsInRow(img, 0, Qt::transparent), 20);
	// The middle row is checked too, to show that no line is left there either.
	EXPECT_EQ(pixelsInRow(img, 5, Qt::transparent), 20);
	// an own brush fills as well
	c.setBrush(QBrush(Qt::green));
	img = iconImage(c, QSize(20, 10));
	EXPECT_EQ(pixelsInRow(img, 0, Qt::green), 20);

	// a symbol is drawn into the icon only with its attribute
	CHL::PlotCurve s("S");
	// Without a pen the line leaves the centre pixel empty, so a colour found there can only come
	// from the symbol.
	s.setPen(QPen(Qt::NoPen));
	// The curve takes ownership of the symbol, so it is not deleted here.
	s.setSymbol(new QwtSymbol(QwtSymbol::Rect, QBrush(Qt::blue), QPen(Qt::blue), QSize(4, 4)));
	s.setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
	img = iconImage(s, QSize(20, 10));
	EXPECT_EQ(img.pixelColor(10, 5), QColor(Qt::transparent));
	s.setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
	img = iconImage(s, QSize(20, 10));
	EXPECT_EQ(img.pixelColor(10, 5), QColor(Qt::blue));
}
