#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QPolygonF>

#include <gtest/gtest.h>

#include <Chl_DataReductionCurveFitter.h>

#include <TestMessageCapture.h>

using CHL::DataReductionCurveFitter;

namespace {

/*! The triangle wave of period 2: 0 at even t, 1 at odd t, straight in between. */
double triangle(double t) {
	return 1 - std::fabs(std::fmod(t, 2.0) - 1);
}

/*! 10 000 points at x = 0, 1, 2, ...; the points of each chunk of 100 (the fitter's chunks)
	follow 'shape' (chunk index, index within the chunk).
*/
QPolygonF curve(const std::function<double(int, int)> & shape) {
	QPolygonF points;
	for (int chunk = 0; chunk < 100; ++chunk)
		for (int i = 0; i < 100; ++i)
			points.append(QPointF(100 * chunk + i, shape(chunk, i)));
	return points;
}

/*! The x values of the result that lie in chunk 'chunk'. */
std::vector<double> xInChunk(const QPolygonF & result, int chunk) {
	std::vector<double> x;
	for (const QPointF & p : result)
		if (p.x() >= 100 * chunk && p.x() < 100 * (chunk + 1))
			x.push_back(p.x() - 100 * chunk);
	return x;
}

/*! The one message of the fitter. */
std::string reductionMessage(const test::MessageCapture & capture) {
	EXPECT_EQ(capture.m_entries.size(), 1u);
	if (capture.m_entries.empty())
		return std::string();
	const test::MessageCapture::Entry & e = capture.m_entries.front();
	EXPECT_EQ(e.type, KOR::MSG_PROGRESS);
	EXPECT_EQ(e.level, 2);
	EXPECT_EQ(e.functionId, "[DataReductionCurveFitter::fitCurve]");
	return e.text;
}

/*
	How the curves thin out. The weeding keeps the end points of each chunk of 100 points and,
	recursively, the point farthest from the line between two kept points while that distance
	exceeds the tolerance. Points on a straight piece between two kept points are dropped.

	A triangle wave of amplitude A with corners every w points (w = 5: corners at 0, 5, ..., 95
	of a chunk; the chunk's last point 99 lies on the way down from the peak at 95): on every
	line between two kept points with corners between them, some corner is at least 2/3 A away
	(a peak between two valleys is A away; between a valley and a peak at least three corners
	apart, the first corner is at least A (1 - 1/3) away). With the slopes of these curves the
	perpendicular distance is the vertical one within 2 %. So:
	- 2/3 A above the tolerance: all 20 corners and point 99 are kept, 21 points per chunk;
	- A below the tolerance: only the chunk's ends, 2 points.
	A wave with w = 50 and A = 1: corners 0 and 50 and point 99, 3 points at every tolerance.
*/

TEST(DataReductionCurveFitter, StopsAtTheFirstToleranceGivingAtMost500Points) {
	// chunks 0..49: A = 5e-4, w = 5 (21 points at 1e-5 and 1e-4, 2 at 1e-3)
	// chunks 50..99: A = 1, w = 50 (3 points)
	// 1e-4: 50 * 21 + 50 * 3 = 1200 > 500; 1e-3: 50 * 2 + 50 * 3 = 250
	const QPolygonF points = curve([](int chunk, int i) {
		return chunk < 50 ? 5e-4 * triangle(i / 5.0) : triangle(i / 50.0);
	});
	DataReductionCurveFitter fitter(1.0);
	test::MessageCapture capture;
	const QPolygonF result = fitter.fitCurve(points);

	EXPECT_EQ(result.size(), 250);
	EXPECT_EQ(xInChunk(result, 0), (std::vector<double>{0, 99}));
	EXPECT_EQ(xInChunk(result, 49), (std::vector<double>{0, 99}));
	EXPECT_EQ(xInChunk(result, 50), (std::vector<double>{0, 50, 99}));
	// points of the input, in their order
	for (int i = 1; i < result.size(); ++i)
		EXPECT_LT(result[i - 1].x(), result[i].x());
	EXPECT_EQ(result[101], points[5050]);

	// two attempts: the fitter is left at 1e-3
	EXPECT_DOUBLE_EQ(fitter.tolerance(), 1e-3);
	EXPECT_EQ(fitter.chunkSize(), 100u);
	EXPECT_EQ(reductionMessage(capture), "Data reduction (tol=0.001): 10000   -> 250\n");
}


TEST(DataReductionCurveFitter, NoisyCurvesStopAfterFourAttempts) {
	// every chunk a wave of amplitude 1 with corners every 5 points: 21 points per chunk at
	// every tolerance up to 0.1, 2100 in all
	const QPolygonF points = curve([](int, int i) { return triangle(i / 5.0); });
	DataReductionCurveFitter fitter;
	test::MessageCapture capture;
	const QPolygonF result = fitter.fitCurve(points);

	EXPECT_EQ(result.size(), 2100);
	EXPECT_EQ(xInChunk(result, 0), (std::vector<double>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75,
														 80, 85, 90, 95, 99}));
	EXPECT_DOUBLE_EQ(fitter.tolerance(), 0.1);
	EXPECT_EQ(reductionMessage(capture), "Data reduction (tol=0.1): 10000   -> 2100\n");
}


TEST(DataReductionCurveFitter, ShortCurvesKeepEveryCorner) {
	// a short curve is done at the first tolerance: of 7 points only (4, 3) goes, which lies
	// on the straight piece from (3, 2) to (5, 4)
	const QPolygonF points({{0, 0}, {1, 1}, {2, 0}, {3, 2}, {4, 3}, {5, 4}, {6, 0}});
	DataReductionCurveFitter fitter;
	test::MessageCapture capture;
	const QPolygonF result = fitter.fitCurve(points);
	EXPECT_EQ(result, QPolygonF({{0, 0}, {1, 1}, {2, 0}, {3, 2}, {5, 4}, {6, 0}}));
	EXPECT_DOUBLE_EQ(fitter.tolerance(), 1e-4);
	EXPECT_EQ(reductionMessage(capture), "Data reduction (tol=0.0001): 7   -> 6\n");

	capture.m_entries.clear();
	EXPECT_TRUE(fitter.fitCurve(QPolygonF()).isEmpty());
	EXPECT_EQ(reductionMessage(capture), "Data reduction (tol=0.0001): 0   -> 0\n");
}

} // namespace
