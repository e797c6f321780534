// "Whole chart" on the corner example as users zoom it: every sequence of wheel steps,
// rectangles and steps back ends with the whole data (every cell of the colour map, every point
// of a curve), the button stays enabled until then, each file keeps its own zoom, and a picture
// of the whole colour map shows all of it in true proportions.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>


#include <qwt_scale_map.h>

#include <RESFILE_GeoFile.h>

#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_Chart.h>

#include "PlotwiseColorGridModel.h"
#include "PlotwiseColorMapView.h"
#include "PlotwiseMainWindow.h"
#include "PlotwiseOutputFile.h"
#include "PlotwiseProfileModel.h"
#include "PlotwiseProfileView.h"
#include "PlotwiseTimeSeriesView.h"
#include "PlotwiseZoomButton.h"

#include "ChartMouse.h"
#include "ChartScaleProbe.h"
#include "PostprocTestSupport.h"
#include "QtTestPrinters.h"

namespace {

typedef PlotwiseMainWindow W;

/*! The x and y ranges the chart's axes show now. */
QRectF shown(const CHL::Chart & chart) {
	const QwtScaleMap x = chart.canvasMap(QwtAxis::XBottom);
	const QwtScaleMap y = chart.canvasMap(QwtAxis::YLeft);
	return QRectF(QPointF(std::min(x.s1(), x.s2()), std::min(y.s1(), y.s2())),
				  QPointF(std::max(x.s1(), x.s2()), std::max(y.s1(), y.s2())));
}

/*! True when 'outer' holds 'inner' (up to a millionth of its size). */
bool holds(const QRectF & outer, const QRectF & inner) {
	const double dx = 1e-6 * inner.width();
	const double dy = 1e-6 * inner.height();
	return outer.left() <= inner.left() + dx && outer.right() >= inner.right() - dx && outer.top() <= inner.top() + dy
		&& outer.bottom() >= inner.bottom() - dy;
}

/*! Lengths per pixel along x divided by those along y. */
double proportion(const CHL::Chart & chart) {
	const QwtScaleMap x = chart.canvasMap(QwtAxis::XBottom);
	const QwtScaleMap y = chart.canvasMap(QwtAxis::YLeft);
	return (std::fabs(x.sDist()) / std::fabs(x.pDist())) / (std::fabs(y.sDist()) / std::fabs(y.pDist()));
}

/*! The range of the samples of every curve of a line model. */
QRectF curvesRange(const CHL::AbstractLineSeriesModel & model) {
	double x[2] = { 1e300, -1e300 };
	double y[2] = { 1e300, -1e300 };
	for (int s = 0; s < model.seriesCount(); ++s) {
		const int n = model.seriesData(s, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt();
		const double * xs = model.xValues(static_cast<unsigned int>(s));
		const double * ys = model.yValues(static_cast<unsigned int>(s));
		for (int i = 0; i < n; ++i) {
			x[0] = std::min(x[0], xs[i]);
			x[1] = std::max(x[1], xs[i]);
			if (!std::isnan(ys[i])) {
				y[0] = std::min(y[0], ys[i]);
				y[1] = std::max(y[1], ys[i]);
			}
		}
	}
	return QRectF(QPointF(x[0], y[0]), QPointF(x[1], y[1]));
}

using S = test::ZoomStep;
const S::Kind Wheel = S::Wheel;
const S::Kind Drag = S::Drag;
const S::Kind StepBack = S::StepBack;
const S::Kind WholeChart = S::WholeChart;

/*! Walks the steps on 'chart', their points as parts of 'range' (0 left or bottom, 1 right or
	top); "Whole chart" by the button.
*/
void walk(CHL::Chart & chart, PlotwiseZoomButton & button, const QRectF & range, const test::ZoomSequence & sequence) {
	auto point = [&range](const QPointF & part) {
		return QPointF(range.left() + part.x() * range.width(), range.top() + part.y() * range.height());
	};
	for (std::size_t n = 0; n < sequence.m_steps.size(); ++n) {
		const S & step = sequence.m_steps[n];
		switch (step.m_kind) {
			case S::Wheel :		test::wheelAt(chart, point(step.m_at), step.m_notches); break;
			case S::Drag :		test::dragRectangle(chart, point(step.m_at), point(step.m_to)); break;
			case S::StepBack :	test::rightClick(chart); break;
			case S::WholeChart :
				// offered until the whole chart is shown
				EXPECT_TRUE(button.isEnabled()) << sequence.m_name;
				button.click();
				test::settleEvents();
				break;
		}
		if (n + 1 < sequence.m_steps.size()) {
			EXPECT_TRUE(button.isEnabled()) << sequence.m_name << " after step " << n;
		}
	}
}

/*! The sequences of the issue and some more. */
std::vector<test::ZoomSequence> sequences(const QPointF & empty, const QPointF & joint) {
	return {
		{ "three notches in at an empty spot", { { Wheel, empty, 3, {} }, { WholeChart, {}, 0, {} } } },
		{ "ten notches in at the joint and ten out", { { Wheel, joint, 10, {} }, { Wheel, joint, -10, {} } } },
		{ "ten notches in at the joint", { { Wheel, joint, 10, {} }, { WholeChart, {}, 0, {} } } },
		{ "in, out, in again, a rectangle, a step back",
		  { { Wheel, joint, 3, {} }, { Wheel, joint, -1, {} }, { Wheel, empty, 2, {} },
			{ Drag, QPointF(0.3, 0.3), 0, QPointF(0.6, 0.5) }, { StepBack, {}, 0, {} }, { WholeChart, {}, 0, {} } } },
		{ "in and out at the outer corner", { { Wheel, QPointF(0.99, 0.01), 6, {} }, { Wheel, QPointF(0.99, 0.01), -6, {} } } },
	};
}

class PlotwiseZoomTest : public test::TempDirTest {
protected:
	void SetUp() override {
		const test::Run & corner = test::cornerRun();
		ASSERT_TRUE(corner.m_error.empty()) << corner.m_error;
		test::copyFolder(corner.m_results, m_dir + "/corner/results");
		m_results = m_dir + "/corner/results";
	}

	/*! The file 'name' of the corner's results. */
	QString result(const char * name) const { return test::qs(m_results + "/" + name); }
	/*! Shows the corner's result folder in 'w' (1400 x 1000 pixels) with the file 'name' chosen. */
	void showCorner(W & w, const char * name) {
		w.resize(1400, 1000);
		w.show();
		ASSERT_TRUE(w.openDirectory(test::qs(m_dir + "/corner")));
		ASSERT_TRUE(w.selectFile(result(name)));
		test::settleEvents();
	}

	std::string	m_results;
};

} // namespace


// The colour map of the corner (an L): every sequence ends with the whole L in true
// proportions and the button disabled; at the start the L is whole too.
TEST_F(PlotwiseZoomTest, EverySequenceOfZoomsOnTheColourMapEndsWithTheWholeConstruction) {
	W w;
	showCorner(w, "Moisture content field.h6o");
	if (HasFatalFailure())
		return;
	ASSERT_EQ(w.chartTab(), W::ColorMapTab);
	PlotwiseColorMapView & view = *w.colorMapView();
	CHL::Chart & chart = *view.chart();
	PlotwiseZoomButton & button = *view.findChild<PlotwiseZoomButton *>();
	const PlotwiseColorGridModel & grid = *view.model();
	const QRectF range(QPointF(grid.xBorders().front(), grid.yBorders().front()),
					   QPointF(grid.xBorders().back(), grid.yBorders().back()));

	// an empty spot: inside the L's bounds, no cell; the joint: between two materials
	QPointF empty(-1, -1);
	for (double fx = 0.95; fx > 0.05 && empty.x() < 0; fx -= 0.05)
		for (double fy = 0.95; fy > 0.05 && empty.x() < 0; fy -= 0.05)
			if (view.positionAtPoint(range.left() + fx * range.width(), range.top() + fy * range.height()) < 0)
				empty = QPointF(fx, fy);
	ASSERT_GE(empty.x(), 0) << "the corner has no empty spot";
	const PlotwiseOutputFile & file = *w.currentFile();
	QPointF joint(-1, -1);
	for (unsigned int j = file.m_indexMin[1]; j <= file.m_indexMax[1] && joint.x() < 0; ++j) {
		for (unsigned int i = file.m_indexMin[0]; i < file.m_indexMax[0] && joint.x() < 0; ++i) {
			const int a = view.positionAt(i, j, 0);
			const int b = view.positionAt(i + 1, j, 0);
			if (a < 0 || b < 0 || file.materialName(static_cast<unsigned int>(a)) == file.materialName(static_cast<unsigned int>(b)))
				continue;
			const double x = grid.xBorders()[i + 1 - file.m_indexMin[0]];
			const double y = file.m_positions[static_cast<unsigned int>(a)].m_coordinate[1];
			joint = QPointF((x - range.left()) / range.width(), (y - range.top()) / range.height());
		}
	}
	ASSERT_GE(joint.x(), 0) << "no joint of two materials along a row";

	EXPECT_TRUE(holds(shown(chart), range)) << ::testing::PrintToString(shown(chart));
	EXPECT_FALSE(button.isEnabled());
	for (const test::ZoomSequence & sequence : sequences(empty, joint)) {
		walk(chart, button, range, sequence);
		EXPECT_FALSE(button.isEnabled()) << sequence.m_name;
		EXPECT_TRUE(holds(shown(chart), range)) << sequence.m_name << ": " << ::testing::PrintToString(shown(chart))
												 << " for " << ::testing::PrintToString(range);
		EXPECT_NEAR(proportion(chart), 1, 0.01) << sequence.m_name;
	}
}


// Profiles and time series: every point of every curve, minimum and maximum included.
TEST_F(PlotwiseZoomTest, EverySequenceOfZoomsOnCurvesEndsWithEveryPoint) {
	W w;
	showCorner(w, "Temperature field.h6o");
	if (HasFatalFailure())
		return;
	w.setChartTab(W::ProfileTab);
	w.profileView()->setExtremesVisible(true);
	test::settleEvents();
	struct View {
		const char *						name;
		CHL::Chart *						chart;
		const CHL::AbstractLineSeriesModel *	model;
		PlotwiseZoomButton *				button;
	};
	const View profile = { "profile", w.profileView()->chart(), w.profileView()->model(),
						   w.profileView()->findChild<PlotwiseZoomButton *>() };
	for (const test::ZoomSequence & sequence : sequences(QPointF(0.8, 0.9), QPointF(0.4, 0.5))) {
		const QRectF range = curvesRange(*profile.model);
		walk(*profile.chart, *profile.button, range, sequence);
		EXPECT_FALSE(profile.button->isEnabled()) << sequence.m_name;
		EXPECT_TRUE(holds(shown(*profile.chart), range)) << sequence.m_name << ": " << ::testing::PrintToString(shown(*profile.chart));
	}

	ASSERT_TRUE(w.selectFile(result("Temperature - inner corner.h6o")));
	ASSERT_EQ(w.chartTab(), W::TimeSeriesTab);
	test::settleEvents();
	const View series = { "time series", w.timeSeriesView()->chart(), w.timeSeriesView()->model(),
						  w.timeSeriesView()->findChild<PlotwiseZoomButton *>() };
	for (const test::ZoomSequence & sequence : sequences(QPointF(0.1, 0.9), QPointF(0.5, 0.5))) {
		const QRectF range = curvesRange(*series.model);
		walk(*series.chart, *series.button, range, sequence);
		EXPECT_FALSE(series.button->isEnabled()) << sequence.m_name;
		EXPECT_TRUE(holds(shown(*series.chart), range)) << sequence.m_name << ": " << ::testing::PrintToString(shown(*series.chart));
	}
}


// Each file keeps its own zoom: another file opens whole, the zoomed one comes back as it was
// left, also after the time slider moved; once shown whole it stays whole.
TEST_F(PlotwiseZoomTest, EachFileKeepsItsOwnZoom) {
	W w;
	showCorner(w, "Temperature field.h6o");
	if (HasFatalFailure())
		return;
	CHL::Chart & chart = *w.colorMapView()->chart();
	PlotwiseZoomButton & button = *w.colorMapView()->findChild<PlotwiseZoomButton *>();
	const QRectF data = chart.dataRange();
	test::wheelAt(chart, data.center(), 3);
	ASSERT_TRUE(chart.isZoomed());
	const QRectF zoomed = chart.zoomedRange();
	w.colorMapView()->setTimeIndex(1);
	test::settleEvents();
	EXPECT_EQ(chart.zoomedRange(), zoomed) << "the time slider keeps the zoom";

	ASSERT_TRUE(w.selectFile(result("Relative humidity field.h6o")));
	test::settleEvents();
	EXPECT_FALSE(chart.isZoomed());
	EXPECT_FALSE(button.isEnabled());
	EXPECT_TRUE(holds(shown(chart), chart.dataRange()));

	ASSERT_TRUE(w.selectFile(result("Temperature field.h6o")));
	test::settleEvents();
	EXPECT_TRUE(chart.isZoomed());
	EXPECT_TRUE(button.isEnabled());
	EXPECT_EQ(chart.zoomedRange(), zoomed);
	button.click();
	test::settleEvents();
	ASSERT_TRUE(w.selectFile(result("Relative humidity field.h6o")));
	ASSERT_TRUE(w.selectFile(result("Temperature field.h6o")));
	test::settleEvents();
	EXPECT_FALSE(chart.isZoomed());
	EXPECT_TRUE(holds(shown(chart), data));
}


// Pictures of the colour map, of any shape and in every format: the whole L after "Whole
// chart", undistorted; a zoomed chart gives its range.
TEST_F(PlotwiseZoomTest, ExportsOfTheWholeColourMapShowTheWholeConstruction) {
	W w;
	showCorner(w, "Moisture content field.h6o");
	if (HasFatalFailure())
		return;
	CHL::Chart & chart = *w.colorMapView()->chart();
	PlotwiseZoomButton & button = *w.colorMapView()->findChild<PlotwiseZoomButton *>();
	const QRectF data = chart.dataRange();
	test::ChartScaleProbe probe;
	probe.attach(&chart);
	test::wheelAt(chart, QPointF(data.left() + 0.9 * data.width(), data.top() + 0.9 * data.height()), 3);
	button.click();
	test::settleEvents();
	struct Picture {
		const char *	name;
		int				width;
		int				height;
	};
	const Picture pictures[] = { { "tall.png", 400, 900 }, { "wide.png", 1600, 300 }, { "page.pdf", 100, 200 },
								 { "strip.svg", 300, 60 } };
	std::filesystem::create_directory(m_dir + "/out");
	for (const Picture & p : pictures) {
		QString error;
		const int before = probe.m_draws;
		ASSERT_TRUE(w.exportChart(test::qs(m_dir + "/out/" + p.name), p.width, p.height, error)) << error.toStdString();
		EXPECT_GT(probe.m_draws, before) << p.name;
		EXPECT_TRUE(probe.shows(data)) << p.name << ": " << ::testing::PrintToString(probe.shown());
		EXPECT_NEAR(probe.proportion(), 1, 0.01) << p.name;
	}
	// the chart on screen as before
	EXPECT_FALSE(chart.isZoomed());
	EXPECT_TRUE(holds(shown(chart), data));
	EXPECT_NEAR(proportion(chart), 1, 0.01);

	const QRectF part(data.left() + 0.2 * data.width(), data.top() + 0.2 * data.height(), 0.1 * data.width(),
					  0.3 * data.height());
	chart.zoomTo(part);
	test::settleEvents();
	QString error;
	ASSERT_TRUE(w.exportChart(test::qs(m_dir + "/out/part.png"), 900, 300, error)) << error.toStdString();
	EXPECT_TRUE(probe.shows(part)) << ::testing::PrintToString(probe.shown());
	EXPECT_NEAR(probe.proportion(), 1, 0.01);
	probe.detach();
}
