#include "QtVela_RectHatchingFunctions.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QLineF>
#include <QPainter>

#include <KOR_MultiSpline.h>

#include "QtVela_Assert.h"

namespace QtVela {

namespace {

/*! sqrt(2): the step along the edges between 45 degree lines that lie one unit apart. */
const double SQRT2 = 1.414213562373095;

/*! The count int(value), truncated towards zero; 0 for values that are not positive (NaN too),
	and limited to a range where adding a few more stays an int.
*/
int truncatedCount(double value) {
	if (!(value > 0))
		return 0;
	if (value >= INT_MAX / 2)
		return INT_MAX / 2;
	return static_cast<int>(value);
}

bool isFinite(const QRectF & rect) {
	return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
		&& std::isfinite(rect.height());
}

void drawLine(QPainter * painter, const QPointF & from, const QPointF & to) {
	const QLineF line(from, to);
	painter->drawLines(&line, 1);
}

/*! Joining geometry of insulation loops of diameter s across an extent: the loop radius r, the
	offsets a and b of the points where the straight lines leave a loop, and the angle theta in
	whole degrees by which a loop stays open. Rounding may push q a hair above 1: 1 - q^2 then
	counts as 0.
*/
struct LoopGeometry {
	LoopGeometry(double s, double extent) {
		r = s / 2;
		const double q = r / (extent - s);
		const double c = std::sqrt(std::max(0.0, 1 - q * q));
		a = (q + 1) * r;
		b = r * c;
		theta = static_cast<int>(std::asin(std::min(1.0, c)) * 180 / M_PI);
	}
	double	r;
	double	a;
	double	b;
	int		theta;
};

} // namespace


void drawHorizontalLines(QPainter * painter, const QRectF & rect, double distance) {
	QTVELA_ASSERT(painter != nullptr);
	if (!(distance > 0) || !isFinite(rect))
		return;
	const int n = truncatedCount(rect.height() / distance);
	for (int i = 1; i <= n; ++i) {
		const double y = rect.y() + i * distance;
		drawLine(painter, QPointF(rect.x(), y), QPointF(rect.x() + rect.width(), y));
	}
}


void drawVerticalLines(QPainter * painter, const QRectF & rect, double distance) {
	QTVELA_ASSERT(painter != nullptr);
	if (!(distance > 0) || !isFinite(rect))
		return;
	const int n = truncatedCount(rect.width() / distance);
	for (int i = 1; i <= n; ++i) {
		const double x = rect.x() + i * distance;
		drawLine(painter, QPointF(x, rect.y()), QPointF(x, rect.y() + rect.height()));
	}
}


void drawLinesObliqueLeftToRight(QPainter * painter, const QRectF & rect, double distance) {
	QTVELA_ASSERT(painter != nullptr);
	if (!(distance > 0) || !isFinite(rect))
		return;
	const double x = rect.x();
	const double y = rect.y();
	const double w = rect.width();
	const double h = rect.height();
	const double s = SQRT2 * distance;
	const int n = truncatedCount((w + h) / s);
	for (int i = 1; i <= n; ++i) {
		const double e = i * s;
		// from the top edge (then the left edge) to the right edge (then the bottom edge)
		const QPointF from = e <= w ? QPointF(x + w - e, y) : QPointF(x, y + e - w);
		const QPointF to = e <= h ? QPointF(x + w, y + e) : QPointF(x + w - (e - h), y + h);
		drawLine(painter, from, to);
	}
}


void drawLinesObliqueRightToLeft(QPainter * painter, const QRectF & rect, double distance) {
	QTVELA_ASSERT(painter != nullptr);
	if (!(distance > 0) || !isFinite(rect))
		return;
	const double x = rect.x();
	const double y = rect.y();
	const double w = rect.width();
	const double h = rect.height();
	const double s = SQRT2 * distance;
	const int n = truncatedCount((w + h) / s);
	for (int i = 1; i <= n; ++i) {
		const double e = i * s;
		// from the left edge (then the bottom edge) to the top edge (then the right edge)
		const QPointF from = e > h ? QPointF(x + e - h, y + h) : QPointF(x, y + e);
		const QPointF to = e > w ? QPointF(x + w, y + e - w) : QPointF(x + e, y);
		// shrunk into the bottom-right corner: no further line fits
		if (std::fabs(from.x() - to.x()) <= KOR::NEAR_ZERO)
			break;
		drawLine(painter, from, to);
	}
}


void drawInsulationHatch(QPainter * painter, const QRectF & rect, double distance, bool rotated) {
	QTVELA_ASSERT(painter != nullptr);
	if (!isFinite(rect) || !(rect.width() > 0) || !(rect.height() > 0))
		return;
	const double f = std::isnan(distance) ? 3 : std::max(distance, 3.0);
	const double x = rect.x();
	const double y = rect.y();
	const double w = rect.width();
	const double h = rect.height();

	if (h >= w || rotated) {
		// loops down the left edge, joined to half loops on the right edge
		int k = truncatedCount(10 * h / (f * w)) + 2;
		// a loop wider than two thirds of the width leaves no room for the joining lines
		if (3 * h > 2 * w * k)
			k = std::max(k, truncatedCount(std::ceil(1.5 * h / w)));
		const double s = h / k;
		const LoopGeometry g(s, w);
		const double r = g.r;
		const int theta = g.theta;
		for (int i = 0; i < k; ++i) {
			const double yi = y + i * s;
			const double ci = yi + r;
			painter->drawArc(QRectF(x, yi, s, s), theta * 16, (360 - 2 * theta) * 16);
			drawLine(painter, QPointF(x + g.a, ci - g.b), QPointF(x + w - g.a, yi + g.b));
			drawLine(painter, QPointF(x + g.a, ci + g.b), QPointF(x + w - g.a, ci + r - g.b));
			// lower half of the right loop around (x + w - r, yi), upper half of the one below
			painter->drawArc(QRectF(x + w - s, y + (i - 0.5) * s, s, s), 0, -(180 - theta) * 16);
			painter->drawArc(QRectF(x + w - s, y + (i + 0.5) * s, s, s), 0, (180 - theta) * 16);
		}
	}
	else {
		// loops along the top edge, joined to half loops on the bottom edge
		int k = truncatedCount(f * w / h);
		if (k <= 0)
			return;
		if (3 * w > 2 * h * k)
			k = std::max(k, truncatedCount(std::ceil(1.5 * w / h)));
		const double s = w / k;
		const LoopGeometry g(s, h);
		const double r = g.r;
		const int theta = g.theta;
		const int gap = 90 - theta;
		for (int i = 0; i < k; ++i) {
			const double xi = x + i * s;
			const double ci = xi + r;
			painter->drawArc(QRectF(xi, y, s, s), -gap * 16, (180 + 2 * gap) * 16);
			drawLine(painter, QPointF(ci - g.b, y + g.a), QPointF(xi + g.b, y + h - g.a));
			drawLine(painter, QPointF(ci + g.b, y + g.a), QPointF(xi + s - g.b, y + h - g.a));
			// right half of the bottom loop around (xi, y + h - r), left half of the next one
			painter->drawArc(QRectF(x + (i - 0.5) * s, y + h - s, s, s), -1440, (180 - theta) * 16);
			painter->drawArc(QRectF(x + (i + 0.5) * s, y + h - s, s, s), -1440, -(180 - theta) * 16);
		}
	}
}

} // namespace QtVela
