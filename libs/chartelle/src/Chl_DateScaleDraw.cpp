/*
 * Labels a date axis with one format per interval type and leaves out labels that would run into
 * their neighbour. draw() first has labelledTicks() choose the ticks, then runs the base class
 * drawing, which comes back through drawLabel() for each label. The choice is held in
 * m_labelledTicks for the length of that one call, so drawLabel() paints nothing outside draw().
 */
#include "Chl_DateScaleDraw.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

#include <qwt_date.h>
#include <qwt_scale_map.h>

namespace CHL {

namespace {

/*! Number of QwtDate::IntervalType values, millisecond to year. */
const int INTERVAL_TYPE_COUNT = QwtDate::Year + 1;

} // namespace


DateScaleDraw::DateScaleDraw() :
	QwtDateScaleDraw(Qt::LocalTime)
{
	setDateFormats(defaultFormats());
	// Replaces the local time handed to the base constructor; labels are written in UTC.
	setTimeSpec(Qt::UTC);
}


DateScaleDraw::~DateScaleDraw() = default;


// The position in the list is the QwtDate::IntervalType, from millisecond to year, so the order
// and the eight entries must stay; setDateFormats() ignores a list of another length.
QStringList DateScaleDraw::defaultFormats() {
	return QStringList()
		<< QStringLiteral("hh:mm:ss:zzz")
		<< QStringLiteral("dd hh:mm:ss")
		<< QStringLiteral("dd.MM. hh:mm")
		<< QStringLiteral("hh:mm;;dd.MM.")
		<< QStringLiteral("dd.MM.yyyy")
		<< QStringLiteral("dd.MM.yyyy")
		<< QStringLiteral("MMM yyyy")
		<< QStringLiteral("yyyy");
}


void DateScaleDraw::setDateFormats(const QStringList & formats) {
	// formats may come from style files: a list of the wrong length is not applied at all
	if (formats.size() != INTERVAL_TYPE_COUNT)
		return;
	for (int i = 0; i < INTERVAL_TYPE_COUNT; ++i) {
		QString format = formats[i];
		// A double semicolon stands for a line break: "hh:mm;;dd.MM." shows 14:30 on 5 March as
		// "14:30" above "05.03.".
		format.replace(QLatin1String(";;"), QLatin1String("\n"));
		setDateFormat(static_cast<QwtDate::IntervalType>(i), format);
	}
	// the tick labels are cached in the old formats
	invalidateCache();
}


QwtText DateScaleDraw::dateLabel(double value, int level) const {
	const QDateTime dateTime = toDateTime(value);
	int type = intervalType(scaleDiv());
	// A higher level picks a finer format: on a scale of days, level 1 uses the hour format. The
	// lower bound 0 is the millisecond format.
	if (level > 0)
		type = std::max(0, type - level);
	const auto intervalType = static_cast<QwtDate::IntervalType>(type);
	return QwtText(QwtDate::toString(dateTime, dateFormatOfDate(dateTime, intervalType), week0Type()));
}



QList<double> DateScaleDraw::labelledTicks(const QFont & font) const {
	QList<double> ticks;
	for (double value : scaleDiv().ticks(QwtScaleDiv::MajorTick))
		if (scaleDiv().contains(value) && !tickLabel(font, value).isEmpty())
			ticks.push_back(value);
	// in axis direction, also for an inverted scale
	const QwtScaleMap & map = scaleMap();
	std::sort(ticks.begin(), ticks.end(), [&map](double a, double b) { return map.transform(a) < map.transform(b); });

	const bool horizontal = orientation() == Qt::Horizontal;
	const double gap = QFontMetricsF(font).averageCharWidth();
	QList<double> labelled;
	double lastEnd = 0;
	// Greedy from the start of the axis: a label is compared with the last one kept, not with a
	// dropped one. With a gap of 6 and labels at 0-40, 30-70 and 60-100, the second starts before
	// 46 and is dropped, the third is kept.
	for (double value : ticks) {
		const QRect r = boundingLabelRect(font, value);
		const double begin = horizontal ? r.left() : r.top();
		// QRect::right() and bottom() name the last pixel inside, hence the 1 added to get the
		// end.
		const double end = horizontal ? r.right() + 1 : r.bottom() + 1;
		if (!labelled.isEmpty() && begin < lastEnd + gap)
			continue;
		labelled.push_back(value);
		lastEnd = end;
	}
	return labelled;
}


void DateScaleDraw::draw(QPainter * painter, const QPalette & palette) const {
	m_labelledTicks = labelledTicks(painter->font());
	QwtDateScaleDraw::draw(painter, palette);
	m_labelledTicks.clear();
}


void DateScaleDraw::drawLabel(QPainter * painter, double value) const {
	// The exact comparison of doubles holds because both sides come unchanged from the same scale
	// division.
	if (m_labelledTicks.contains(value))
		QwtDateScaleDraw::drawLabel(painter, value);
}

} // namespace CHL
