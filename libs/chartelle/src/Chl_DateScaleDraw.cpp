#include "Chl_DateScaleDraw.h"

#include <algorithm>

#include <qwt_date.h>

namespace CHL {

namespace {

/*! Number of QwtDate::IntervalType values, millisecond to year. */
const int INTERVAL_TYPE_COUNT = QwtDate::Year + 1;

} // namespace


DateScaleDraw::DateScaleDraw() :
	QwtDateScaleDraw(Qt::LocalTime)
{
	setDateFormats(defaultFormats());
	setTimeSpec(Qt::UTC);
}


DateScaleDraw::~DateScaleDraw() = default;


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
		format.replace(QLatin1String(";;"), QLatin1String("\n"));
		setDateFormat(static_cast<QwtDate::IntervalType>(i), format);
	}
	// the tick labels are cached in the old formats
	invalidateCache();
}


QwtText DateScaleDraw::dateLabel(double value, int level) const {
	const QDateTime dateTime = toDateTime(value);
	int type = intervalType(scaleDiv());
	if (level > 0)
		type = std::max(0, type - level);
	const auto intervalType = static_cast<QwtDate::IntervalType>(type);
	return QwtText(QwtDate::toString(dateTime, dateFormatOfDate(dateTime, intervalType), week0Type()));
}

} // namespace CHL
