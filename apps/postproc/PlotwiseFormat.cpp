/*
 * Turns numbers, times, units and colours into the form in which charts, labels and exports show
 * them. Text for the screen follows the user's locale, while number(), quoted() and isoDateText()
 * give the same text in every language. Times come in as seconds relative to a start year, and the
 * date functions share calendarDate() for the split into day and clock time. Unknown units lead to
 * a fallback instead of an exception.
 */
#include "PlotwiseFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <QLocale>
#include <QRegularExpression>

#include <KOR_Exception.h>
#include <KOR_Time.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

namespace PlotwiseFormat {

std::string number(double value) {
	if (std::isnan(value))
		return "NaN";
	// Without a precision, to_chars writes the shortest digits that read back as the same double,
	// with a decimal point in any locale. It adds no terminating zero, so the end comes from
	// r.ptr.
	char buffer[64];
	const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value);
	return std::string(buffer, r.ptr);
}


std::string quoted(const QString & text) {
	QString escaped = text;
	// A quote inside a CSV field is written twice, so that a comma or quote in the text does not
	// end the field.
	escaped.replace('"', "\"\"");
	return "\"" + escaped.toStdString() + "\"";
}


bool hasDates(int startYear) {
	// The range in which a year fits the four digits of the date texts; other start years mean
	// times without a date.
	return startYear >= 1 && startYear <= 9999;
}


CalendarDate calendarDate(int startYear, double t) {
	CalendarDate date;
	// some 30 million years: beyond any simulation, within whole seconds of a double
	if (!std::isfinite(t) || std::fabs(t) > 1e15)
		return date;
	// whole seconds: a time point written as 3599.9999 is 01:00
	const KOR::Time time(startYear, static_cast<double>(std::llround(t)));
	unsigned int month = 0;
	unsigned int day = 0;
	double seconds = 0;
	time.decomposeDate(date.m_year, month, day, seconds);
	// The seconds count from midnight: 49530 gives 13:45:30. Month and day come counted from 0,
	// hence the + 1 below.
	const long long s = std::llround(seconds);
	date.m_month = month + 1;
	date.m_day = day + 1;
	date.m_hour = static_cast<unsigned int>(s / 3600);
	date.m_minute = static_cast<unsigned int>(s % 3600 / 60);
	date.m_second = static_cast<unsigned int>(s % 60);
	return date;
}


QString dateText(int startYear, double t, bool withTime) {
	// The same limits as in calendarDate(), so its unset date is never printed as a real one.
	if (!hasDates(startYear) || !std::isfinite(t) || std::fabs(t) > 1e15)
		return QString();
	const CalendarDate d = calendarDate(startYear, t);
	auto two = [](unsigned int v) { return QString("%1").arg(v, 2, 10, QChar('0')); };
	const QString year = QString("%1").arg(d.m_year, 4, 10, QChar('0'));
	const QString day = QLocale().language() == QLocale::German
		? QString("%1.%2.%3").arg(two(d.m_day), two(d.m_month), year)
		: QString("%1-%2-%3").arg(year, two(d.m_month), two(d.m_day));
	if (!withTime)
		return day;
	return QString("%1 %2:%3").arg(day, two(d.m_hour), two(d.m_minute));
}


std::string isoDateText(int startYear, double t) {
	if (!hasDates(startYear) || !std::isfinite(t) || std::fabs(t) > 1e15)
		return std::string();
	const CalendarDate d = calendarDate(startYear, t);
	char buffer[64];
	std::snprintf(buffer, sizeof(buffer), "%04d-%02u-%02u %02u:%02u:%02u", d.m_year, d.m_month, d.m_day, d.m_hour,
				  d.m_minute, d.m_second);
	return buffer;
}


QString timeText(int startYear, double t, const QString & unit) {
	double value = t;
	QString unitName = unit;
	try {
		const KOR::Unit target(unit.toStdString());
		KOR::UnitList::instance().convert(KOR::Unit("s"), target, value);
	}
	catch (KOR::Exception &) {
		// A unit that is unknown or cannot be converted from seconds falls back to hours, computed
		// afresh from t: 7200 becomes 2 h.
		value = t / 3600;
		unitName = "h";
	}
	const QString elapsed = QString("%1 %2").arg(QLocale().toString(value, 'g', 8), unitName);
	const QString date = dateText(startYear, t);
	if (date.isEmpty())
		return elapsed;
	return QString("%1 (%2)").arg(date, elapsed);
}


QString unitText(const QString & unitName) {
	if (unitName == "C")
		return QString::fromUtf8("\u00b0C");
	if (unitName == "Deg")
		return QString::fromUtf8("\u00b0");
	// the exponent of a unit symbol, not a number of its own
	static const QRegularExpression square("(?<=[A-Za-z])2(?![0-9])");
	// Only a digit right after a letter and not followed by another digit is raised, so both
	// exponents in "m3/m3" change but "m30" stays.
	static const QRegularExpression cube("(?<=[A-Za-z])3(?![0-9])");
	QString text = unitName;
	text.replace(square, QString::fromUtf8("\u00b2"));
	text.replace(cube, QString::fromUtf8("\u00b3"));
	return text;
}


QString captionText(const QString & caption) {
	// Only the text in the last pair of brackets is treated as a unit; a caption without such a
	// pair is returned unchanged.
	const int open = caption.lastIndexOf('[');
	const int close = caption.lastIndexOf(']');
	if (open < 0 || close < open)
		return caption;
	return caption.left(open + 1) + unitText(caption.mid(open + 1, close - open - 1)) + caption.mid(close);
}


QString valueText(const QString & label, double value, const QString & unit) {
	return QString("%1: %2 %3").arg(label, QLocale().toString(value, 'g', QLocale::FloatingPointShortest), unit);
}


void UnitTexts::add(CHL::AbstractChartModel::AxisPosition axis, const QString & unitName, const QString & shown) {
	QStringList & texts = m_texts[std::make_pair(static_cast<int>(axis), unitName)];
	// Each different text is kept once, so the size of the list tells text() whether the choice is
	// unique.
	if (!texts.contains(shown))
		texts << shown;
}


QString UnitTexts::text(CHL::AbstractChartModel::AxisPosition axis, const QString & unitName) const {
	const auto it = m_texts.find(std::make_pair(static_cast<int>(axis), unitName));
	// If several texts were added for the same axis and unit, none can stand for all, and the
	// general unit text is used.
	if (it != m_texts.end() && it->second.size() == 1)
		return it->second.front();
	return unitText(unitName);
}


QColor curveColor(unsigned int n) {
	static const char * const COLORS[] = {
		"#1f5fb4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b", "#e377c2", "#17becf", "#7f7f7f", "#bcbd22"
	};
	// The colours repeat after ten curves: n = 12 gets the same one as n = 2.
	return QColor(COLORS[n % (sizeof(COLORS) / sizeof(COLORS[0]))]);
}


CHL::ColorMap standardColorMap(bool moisture) {
	static const char * const COLORS[11] = {
		"#0000ff", "#0066ff", "#00ccff", "#00ffcc", "#00ff66", "#00ff00",
		"#66ff00", "#ccff00", "#ffcc00", "#ff6600", "#ff0000"
	};
	CHL::ColorMap map;
	map.m_type = CHL::ColorMap::LinearMap;
	map.m_linearColorStops.clear();
	map.m_originalColorStops.clear();
	// Eleven stops at 0, 0.1 and so on to 1, from blue to red. For moisture the order is reversed,
	// so low values are red and high ones blue.
	for (int i = 0; i < 11; ++i)
		map.m_linearColorStops.append(CHL::ColorMap::ColorStop(i / 10.0, QColor(COLORS[moisture ? 10 - i : i])));
	return map;
}


KOR::Unit valueUnit(const QString & unitName) {
	try {
		return KOR::Unit(unitName.toStdString());
	}
	catch (KOR::Exception &) {
		// A placeholder unit, so that a field with an unknown unit can still be drawn.
		return KOR::Unit("---");
	}
}


bool isMoistureUnit(const QString & unitName) {
	try {
		const KOR::Unit unit(unitName.toStdString());
		for (const char * moisture : { "%", "kg/m3", "m3/m3" }) {
			// Comparing base units also accepts other units that share a base with one of the
			// three.
			if (unit.base_id() == KOR::Unit(moisture).base_id())
				return true;
		}
	}
	catch (KOR::Exception &) {
		// a unit the table does not hold
	}
	return false;
}

} // namespace PlotwiseFormat
