#include <cmath>
#include <functional>
#include <vector>

#include <QPainter>

#include <gtest/gtest.h>

#include <QtVela_RectHatchingFunctions.h>

#include "QtVelaRecordingDevice.h"

namespace {

const double SQRT2 = 1.414213562373095;

/*! What one hatch call draws. */
test::Recording record(const std::function<void(QPainter *)> & draw) {
	test::RecordingDevice device;
	{
		QPainter painter(&device);
		draw(&painter);
	}
	return device.recording;
}

/*! Start point of a recorded arc path, and its end point. */
QPointF arcStart(const QPainterPath & p) { return p.elementAt(0); }
QPointF arcEnd(const QPainterPath & p) { return p.currentPosition(); }

/*! The point at 'degrees' (counter-clockwise on screen from three o'clock) on the circle in 'square'. */
QPointF onCircle(const QRectF & square, double degrees) {
	const double a = degrees * M_PI / 180;
	return QPointF(square.center().x() + square.width() / 2 * std::cos(a),
				   square.center().y() - square.height() / 2 * std::sin(a));
}

void expectNear(const QPointF & a, const QPointF & b, double tol = 1e-6) {
	EXPECT_NEAR(a.x(), b.x(), tol);
	EXPECT_NEAR(a.y(), b.y(), tol);
}

} // namespace


TEST(QtVelaRectHatching, ParallelLinesFallOnWholeMultiplesOfTheDistance) {
	struct Case { bool horizontal; QRectF rect; double distance; std::vector<double> at; };
	// hand-counted: lines at i*d below the top (right of the left edge) for i = 1 .. int(extent / d)
	const Case cases[] = {
		{true, QRectF(0, 0, 20, 10), 3, {3, 6, 9}},
		{true, QRectF(0, 0, 20, 10), 5, {5, 10}},			// the second one on the bottom edge
		{true, QRectF(0, 0, 20, 10), 12, {}},
		{true, QRectF(0, 0, 20, 10), 0, {}},
		{true, QRectF(0, 0, 20, 10), -2, {}},
		{true, QRectF(5, 100, 20, 10), 4, {104, 108}},
		{false, QRectF(10, 0, 7, 30), 2, {12, 14, 16}},
		{false, QRectF(0, 0, 7, 30), 8, {}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << (c.horizontal ? "horizontal " : "vertical ") << c.distance);
		const test::Recording rec = record([&](QPainter * p) {
			if (c.horizontal)
				QtVela::drawHorizontalLines(p, c.rect, c.distance);
			else
				QtVela::drawVerticalLines(p, c.rect, c.distance);
		});
		ASSERT_EQ(rec.lines.size(), c.at.size());
		for (std::size_t i = 0; i < c.at.size(); ++i) {
			const QLineF l = rec.lines[i].line;
			if (c.horizontal)
				EXPECT_EQ(l, QLineF(c.rect.left(), c.at[i], c.rect.right(), c.at[i]));
			else
				EXPECT_EQ(l, QLineF(c.at[i], c.rect.top(), c.at[i], c.rect.bottom()));
		}
	}
}


TEST(QtVelaRectHatching, ObliqueFamiliesKeepThePerpendicularDistance) {
	// w + h = 5 s exactly (s = sqrt(2) d, d = 1): five steps along the edges
	const QRectF rect(10, 20, 3 * SQRT2, 2 * SQRT2);
	auto onBorder = [&](const QPointF & p) {
		const double tol = 1e-9;
		const bool inside = p.x() > rect.left() - tol && p.x() < rect.right() + tol && p.y() > rect.top() - tol
			&& p.y() < rect.bottom() + tol;
		const bool edge = std::fabs(p.x() - rect.left()) < tol || std::fabs(p.x() - rect.right()) < tol
			|| std::fabs(p.y() - rect.top()) < tol || std::fabs(p.y() - rect.bottom()) < tol;
		return inside && edge;
	};

	const test::Recording falling = record([&](QPainter * p) { QtVela::drawLinesObliqueLeftToRight(p, rect, 1); });
	// five lines, the last one of zero length in the bottom-left corner
	ASSERT_EQ(falling.lines.size(), 5u);
	for (std::size_t i = 0; i < falling.lines.size(); ++i) {
		const QLineF l = falling.lines[i].line;
		EXPECT_TRUE(onBorder(l.p1()) && onBorder(l.p2())) << i;
		EXPECT_NEAR(l.dx(), l.dy(), 1e-9) << "falls at 45 degrees";
		// the lines y - x = c lie d = 1 apart: c grows by sqrt(2) from line to line
		if (i > 0) {
			const QLineF prev = falling.lines[i - 1].line;
			EXPECT_NEAR(((l.y1() - l.x1()) - (prev.y1() - prev.x1())) / SQRT2, 1, 1e-9);
		}
	}
	expectNear(falling.lines.front().line.p1(), QPointF(rect.right() - SQRT2, rect.top()));
	expectNear(falling.lines.back().line.p1(), rect.bottomLeft(), 1e-9);
	expectNear(falling.lines.back().line.p2(), rect.bottomLeft(), 1e-9);

	const test::Recording rising = record([&](QPainter * p) { QtVela::drawLinesObliqueRightToLeft(p, rect, 1); });
	// the fifth line would shrink into the bottom-right corner: not drawn
	ASSERT_EQ(rising.lines.size(), 4u);
	for (std::size_t i = 0; i < rising.lines.size(); ++i) {
		const QLineF l = rising.lines[i].line;
		EXPECT_TRUE(onBorder(l.p1()) && onBorder(l.p2())) << i;
		EXPECT_NEAR(l.dx(), -l.dy(), 1e-9) << "rises at 45 degrees";
		if (i > 0) {
			const QLineF prev = rising.lines[i - 1].line;
			EXPECT_NEAR(((l.y1() + l.x1()) - (prev.y1() + prev.x1())) / SQRT2, 1, 1e-9);
		}
	}
	// the first one cuts off the top-left corner
	expectNear(rising.lines.front().line.p1(), QPointF(rect.left(), rect.top() + SQRT2));
	expectNear(rising.lines.front().line.p2(), QPointF(rect.left() + SQRT2, rect.top()));

	EXPECT_TRUE(record([&](QPainter * p) { QtVela::drawLinesObliqueLeftToRight(p, rect, 0); }).empty());
	EXPECT_TRUE(record([&](QPainter * p) { QtVela::drawLinesObliqueRightToLeft(p, rect, -1); }).empty());
}


TEST(QtVelaRectHatching, InsulationLoops) {
	struct Case {
		QRectF rect;
		double distance;
		bool rotated;
		bool vertical;		// loops along the left edge (else along the top edge)
		int loops;
		double diameter;
		int theta;			// whole degrees the loops stay open
	};
	// by hand: vertical k = int(10 h / (f w)) + 2, s = h / k, q = (s/2) / (w - s),
	// theta = int(asin(sqrt(1 - q^2))); horizontal k = int(f w / h), s = w / k, q = (s/2) / (h - s)
	const Case cases[] = {
		// square: k = int(10/3) + 2 = 5, s = 20, q = 10/80, asin(0.99216) = 82.8 degrees
		{QRectF(0, 0, 100, 100), 3, false, true, 5, 20, 82},
		// wide: k = int(3 * 200 / 20) = 30, s = 20/3, q = 0.25, asin(0.96825) = 75.5 degrees
		{QRectF(0, 0, 200, 20), 3, false, false, 30, 20.0 / 3, 75},
		// wide but rotated: k = int(200 / 600) + 2 = 2, s = 10, q = 5/190
		{QRectF(0, 0, 200, 20), 3, true, true, 2, 10, 88},
		// k = int(400 / 300) + 2 = 3 would give loops of 13.3 in a width of 10: raised to
		// ceil(1.5 * 40 / 10) = 6, s = 6.67 = two thirds of the width, q = 1
		{QRectF(0, 0, 10, 40), 30, false, true, 6, 40.0 / 6, 0},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.rect.width() << " x " << c.rect.height() << " d " << c.distance);
		const test::Recording rec = record([&](QPainter * p) { QtVela::drawInsulationHatch(p, c.rect, c.distance, c.rotated); });
		ASSERT_TRUE(rec.finite());
		// every iteration: one loop, two joining lines, two half loops on the opposite edge
		ASSERT_EQ(rec.paths.size(), 3u * c.loops);
		ASSERT_EQ(rec.lines.size(), 2u * c.loops);
		int loops = 0;
		for (std::size_t i = 0; i < rec.paths.size(); i += 3) {
			const QPainterPath & loop = rec.paths[i].path;
			const double x0 = c.rect.left();
			const double y0 = c.rect.top();
			const double s = c.diameter;
			const int k = static_cast<int>(i / 3);
			if (c.vertical) {
				// (Qt approximates the arc ends to a few thousandths) the loop in the square (x, y + k s, s, s), open to the right between -theta and +theta
				const QRectF square(x0, y0 + k * s, s, s);
				expectNear(arcStart(loop), onCircle(square, c.theta), 0.01);
				expectNear(arcEnd(loop), onCircle(square, 360 - c.theta), 0.01);
				EXPECT_NEAR(loop.boundingRect().height(), s, 0.01);
			}
			else {
				const QRectF square(x0 + k * s, y0, s, s);
				expectNear(arcStart(loop), onCircle(square, -(90 - c.theta)), 0.01);
				expectNear(arcEnd(loop), onCircle(square, 180 + 90 - c.theta), 0.01);
				EXPECT_NEAR(loop.boundingRect().width(), s, 0.01);
			}
			++loops;
		}
		EXPECT_EQ(loops, c.loops);
	}
}


TEST(QtVelaRectHatching, InsulationEdgeCases) {
	auto draw = [](QRectF rect, double d, bool rotated = false) {
		return record([&](QPainter * p) { QtVela::drawInsulationHatch(p, rect, d, rotated); });
	};
	auto same = [](const test::Recording & a, const test::Recording & b) {
		if (a.lines.size() != b.lines.size() || a.paths.size() != b.paths.size())
			return false;
		for (std::size_t i = 0; i < a.lines.size(); ++i)
			if (a.lines[i].line != b.lines[i].line)
				return false;
		for (std::size_t i = 0; i < a.paths.size(); ++i)
			if (a.paths[i].path != b.paths[i].path)
				return false;
		return true;
	};
	// a distance below 3 counts as 3
	EXPECT_TRUE(same(draw(QRectF(0, 0, 100, 100), 1), draw(QRectF(0, 0, 100, 100), 3)));
	EXPECT_TRUE(same(draw(QRectF(0, 0, 200, 20), -4), draw(QRectF(0, 0, 200, 20), 3)));
	// no area, nothing drawn
	EXPECT_TRUE(draw(QRectF(0, 0, 200, 0), 3).empty());
	EXPECT_TRUE(draw(QRectF(0, 0, 0, 50), 3).empty());
	EXPECT_TRUE(draw(QRectF(0, 0, 0, 0), 3, true).empty());
	// loops of a wide, flat rectangle and of a huge distance stay finite
	for (double d : {3.0, 50.0}) {
		const test::Recording rec = draw(QRectF(0, 0, 300, 2), d);
		EXPECT_TRUE(rec.finite()) << d;
		EXPECT_FALSE(rec.empty()) << d;
	}
	EXPECT_TRUE(draw(QRectF(0, 0, 3, 300), 1e6).finite());
}
