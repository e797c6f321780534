#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <qwt_interval.h>
#include <qwt_plot_spectrogram.h>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <Chl_Chart.h>
#include <Chl_ColorGrid3DData.h>
#include <Chl_ColorGridSeries.h>
#include <Chl_PlotSpectrogram.h>

#include <QtTestPrinters.h>

using CHL::ColorGridSeries;
using CHL::PlotSpectrogram;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

/*! Arrays large enough for every grid of the tests (up to 11 coordinates and 11 x 11 values). */
struct Arrays {
	Arrays() : x(11), y(11), values(121, 1.0) {
		for (int i = 0; i < 11; ++i) {
			x[i] = i;
			y[i] = 0.5 * i;
		}
	}
	std::vector<double> x;
	std::vector<double> y;
	std::vector<double> values;
};

/*! A 10 x 10 coordinate grid with 10 x 9 values. */
void setGrid(ColorGridSeries & s, const Arrays & a) {
	s.setData(10, a.x.data(), 10, a.y.data(), 10, 9, a.values.data());
}

const CHL::ColorGrid3DData * dataOf(const ColorGridSeries & s) {
	return dynamic_cast<const CHL::ColorGrid3DData *>(s.spectrogram()->data());
}


TEST(ColorGridSeries, GridSizes) {
	const Arrays a;
	struct Case {
		unsigned int	xGrid, yGrid, valuesX, valuesY;
		const char *	error;		// null when accepted
	};
	const unsigned int maxCount = std::numeric_limits<unsigned int>::max();
	const Case cases[] = {
		{10, 10, 10, 9, nullptr},		// one value per x coordinate
		{10, 10, 9, 9, nullptr},		// one value per x interval
		{10, 10, 8, 9, "Invalid x-grid and x-value sizes."},
		{10, 10, 11, 9, "Invalid x-grid and x-value sizes."},
		{10, 10, 10, 10, "Invalid y-grid and y-value sizes."},
		{10, 10, 10, 8, "Invalid y-grid and y-value sizes."},
		{0, 10, 0, 9, "Invalid x-grid and x-value sizes."},
		{10, 0, 10, 0, "Invalid y-grid and y-value sizes."},
		// counts whose successor wraps to 0 in 32 bits
		{0, 10, maxCount, 9, "Invalid x-grid and x-value sizes."},
		{10, 0, 10, maxCount, "Invalid y-grid and y-value sizes."},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.xGrid) + " " + std::to_string(c.yGrid) + " " + std::to_string(c.valuesX) + " "
					 + std::to_string(c.valuesY));
		ColorGridSeries s;
		setGrid(s, a);
		const CHL::ColorGrid3DData * before = dataOf(s);
		try {
			s.setData(c.xGrid, a.x.data(), c.yGrid, a.y.data(), c.valuesX, c.valuesY, a.values.data());
			EXPECT_EQ(c.error, nullptr);
			const CHL::ColorGrid3DData * data = dataOf(s);
			ASSERT_NE(data, nullptr);
			EXPECT_NE(data, before);
			EXPECT_EQ(data->xGridSize(), c.xGrid);
			EXPECT_EQ(data->valueCountX(), c.valuesX);
			EXPECT_EQ(data->values(), a.values.data());
		}
		catch (const KOR::Exception & e) {
			ASSERT_NE(c.error, nullptr) << e.what();
			EXPECT_EQ(std::string(e.what()), c.error);
			EXPECT_EQ(std::string(e.location()), "[ColorGridSeries::setData]");
			// nothing changed
			EXPECT_EQ(dataOf(s), before);
		}
	}
}


TEST(ColorGridSeries, NewDataSwitchInterpolationOffAndTheImageOn) {
	CHL::Chart chart;
	const Arrays a;
	ColorGridSeries s(&chart, "Moisture");
	EXPECT_EQ(s.type(), 4);
	EXPECT_EQ(s.title(), "Moisture");
	// a new series shows the image only and has no levels
	EXPECT_TRUE(s.spectrogram()->testDisplayMode(QwtPlotSpectrogram::ImageMode));
	EXPECT_FALSE(s.spectrogram()->testDisplayMode(QwtPlotSpectrogram::ContourMode));
	EXPECT_TRUE(s.spectrogram()->contourLevels().isEmpty());
	EXPECT_TRUE(std::isnan(s.contourInterval()));

	s.setInterpolation(true);
	EXPECT_TRUE(s.isInterpolated());
	s.setDisplayMode(2);
	ASSERT_FALSE(s.spectrogram()->testDisplayMode(QwtPlotSpectrogram::ImageMode));

	setGrid(s, a);
	EXPECT_FALSE(s.isInterpolated());
	EXPECT_TRUE(s.spectrogram()->testDisplayMode(QwtPlotSpectrogram::ImageMode));
	// the contour mode stays
	EXPECT_TRUE(s.spectrogram()->testDisplayMode(QwtPlotSpectrogram::ContourMode));
}


TEST(ColorGridSeries, ContourLevels) {
	const Arrays a;
	ColorGridSeries s;
	setGrid(s, a);
	// before any z range (the data's initial range is invalid): stored, no levels
	s.setContourInterval(1);
	EXPECT_EQ(s.contourInterval(), 1);
	EXPECT_TRUE(s.spectrogram()->contourLevels().isEmpty());
	// the range builds them with the stored interval; the maximum is no level
	s.setZValueRange(QwtInterval(0, 3));
	EXPECT_EQ(s.spectrogram()->contourLevels(), QList<double>({0, 1, 2}));

	s.setZValueRange(QwtInterval(0, 10));
	s.setContourInterval(2.5);
	const QList<double> levels({0, 2.5, 5, 7.5});
	EXPECT_EQ(s.spectrogram()->contourLevels(), levels);

	// NaN: nothing at all
	s.setContourInterval(NaN);
	EXPECT_EQ(s.contourInterval(), 2.5);
	EXPECT_EQ(s.spectrogram()->contourLevels(), levels);
	// intervals that give no list: stored, levels kept
	for (double d : {0.0, -1.0, Inf, -Inf, 1e-300}) {
		s.setContourInterval(d);
		EXPECT_EQ(s.contourInterval(), d);
		EXPECT_EQ(s.spectrogram()->contourLevels(), levels) << d;
	}
	s.setContourInterval(2.5);

	// z ranges that give no list
	for (QwtInterval z : {QwtInterval(0, Inf), QwtInterval(NaN, 10), QwtInterval(5, 4)}) {
		s.setZValueRange(z);
		EXPECT_EQ(s.spectrogram()->contourLevels(), levels);
	}
	// an interval too small to move the levels' values
	s.setZValueRange(QwtInterval(1e20, 2e20));
	s.setContourInterval(1);
	EXPECT_EQ(s.spectrogram()->contourLevels(), levels);

	// at most 10 000 levels
	s.setZValueRange(QwtInterval(0, 10000));
	EXPECT_EQ(s.spectrogram()->contourLevels().size(), 10000);
	EXPECT_EQ(s.spectrogram()->contourLevels().last(), 9999);
	s.setZValueRange(QwtInterval(0, 3));
	s.setZValueRange(QwtInterval(0, 10001));
	EXPECT_EQ(s.spectrogram()->contourLevels(), QList<double>({0, 1, 2}));
	s.setZValueRange(QwtInterval(-1, -1));
	EXPECT_TRUE(s.spectrogram()->contourLevels().isEmpty());
	EXPECT_EQ(dataOf(s)->interval(Qt::ZAxis).minValue(), -1);
}


TEST(ColorGridSeries, DisplayModes) {
	const Arrays a;
	struct Case {
		int		mode;
		bool	contours, image;
	};
	// each from a series showing the image only
	const Case cases[] = {
		{0, false, true}, {-4, false, true}, {1, false, true}, {2, true, false}, {3, true, true}, {7, true, true},
	};
	for (const Case & c : cases) {
		ColorGridSeries s;
		setGrid(s, a);
		s.setZValueRange(QwtInterval(0, 4));
		s.setDisplayMode(c.mode);
		EXPECT_EQ(s.spectrogram()->testDisplayMode(QwtPlotSpectrogram::ContourMode), c.contours) << c.mode;
		EXPECT_EQ(s.spectrogram()->testDisplayMode(QwtPlotSpectrogram::ImageMode), c.image) << c.mode;
	}
	// 0 also leaves contours and image switched on
	ColorGridSeries s;
	s.setDisplayMode(3);
	s.setDisplayMode(0);
	EXPECT_TRUE(s.spectrogram()->testDisplayMode(QwtPlotSpectrogram::ContourMode));
	s.setDisplayMode(1);
	EXPECT_FALSE(s.spectrogram()->testDisplayMode(QwtPlotSpectrogram::ContourMode));
}


TEST(ColorGridSeries, LabelPlacementBits) {
	ColorGridSeries s;
	s.setLabelPlacement(0x1Fu);
	s.setLabelPlacement(false, 1u);
	EXPECT_EQ(s.spectrogram()->labelPlacement(), 0x1Eu);
	s.setLabelPlacement(true, 1u);
	EXPECT_EQ(s.spectrogram()->labelPlacement(), 0x1Fu);
	s.setLabelPlacement(false, 0x6u);
	EXPECT_EQ(s.spectrogram()->labelPlacement(), 0x19u);
	s.setLabelPlacement(true, 0x4u);
	EXPECT_EQ(s.spectrogram()->labelPlacement(), 0x1Du);

	s.setNPerLevel(3);
	s.setLabelStep(2);
	EXPECT_EQ(s.spectrogram()->labelsPerContourLevel(), 3);
	EXPECT_EQ(s.spectrogram()->labelStep(), 2);
}


TEST(ColorGridSeries, ContourPenAndLevelColours) {
	ColorGridSeries s;
	PlotSpectrogram * spectrogram = s.spectrogram();
	const QPen pen(QColor(200, 0, 0), 2, Qt::DashLine);

	// colouring by level: no default pen, the pen is the template of the level pens
	EXPECT_TRUE(s.contourIntervalColor());
	s.setContourPen(pen);
	EXPECT_EQ(s.contourPen(), pen);
	EXPECT_EQ(spectrogram->defaultContourPen().style(), Qt::NoPen);
	EXPECT_EQ(spectrogram->contourPenTemplate(), pen);

	// switched off: the stored pen for every level
	s.setContourIntervalColor(false);
	EXPECT_EQ(spectrogram->defaultContourPen(), pen);
	EXPECT_EQ(spectrogram->contourPenTemplate(), pen);

	// the current value does nothing
	spectrogram->setDefaultContourPen(QPen(Qt::blue));
	s.setContourIntervalColor(false);
	EXPECT_EQ(spectrogram->defaultContourPen(), QPen(Qt::blue));

	// on again: the stored pen applied again
	spectrogram->setContourPen(QPen(Qt::green));
	s.setContourIntervalColor(true);
	EXPECT_EQ(spectrogram->defaultContourPen().style(), Qt::NoPen);
	EXPECT_EQ(spectrogram->contourPenTemplate(), pen);
	spectrogram->setDefaultContourPen(QPen(Qt::blue));
	s.setContourIntervalColor(true);
	EXPECT_EQ(spectrogram->defaultContourPen(), QPen(Qt::blue));
}

} // namespace
