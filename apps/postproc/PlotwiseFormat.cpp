#include "PlotwiseFormat.h"

#include <charconv>
#include <cmath>

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

namespace PlotwiseFormat {

std::string number(double value) {
	if (std::isnan(value))
		return "NaN";
	char buffer[64];
	const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value);
	return std::string(buffer, r.ptr);
}


std::string quoted(const QString & text) {
	QString escaped = text;
	escaped.replace('"', "\"\"");
	return "\"" + escaped.toStdString() + "\"";
}


QDateTime dateTime(int startYear, double t) {
	// the year range of QDate, far beyond any simulation
	if (startYear < 1 || startYear > 9999 || !std::isfinite(t))
		return QDateTime();
	const QDateTime start(QDate(startYear, 1, 1), QTime(0, 0), Qt::UTC);
	return start.addMSecs(static_cast<qint64>(std::llround(t * 1000)));
}


QString timeText(int startYear, double t, const QString & unit) {
	double value = t;
	QString unitName = unit;
	try {
		const KOR::Unit target(unit.toStdString());
		KOR::UnitList::instance().convert(KOR::Unit("s"), target, value);
	}
	catch (KOR::Exception &) {
		value = t / 3600;
		unitName = "h";
	}
	const QString elapsed = QString("%1 %2").arg(value, 0, 'g', 8).arg(unitName);
	const QDateTime date = dateTime(startYear, t);
	if (!date.isValid())
		return elapsed;
	return QString("%1 (%2)").arg(date.toString("yyyy-MM-dd hh:mm"), elapsed);
}


QString unitText(const QString & unitName) {
	if (unitName == "C")
		return QString::fromUtf8("\u00b0C");
	if (unitName == "Deg")
		return QString::fromUtf8("\u00b0");
	// the exponent of a unit symbol, not a number of its own
	static const QRegularExpression square("(?<=[A-Za-z])2(?![0-9])");
	static const QRegularExpression cube("(?<=[A-Za-z])3(?![0-9])");
	QString text = unitName;
	text.replace(square, QString::fromUtf8("\u00b2"));
	text.replace(cube, QString::fromUtf8("\u00b3"));
	return text;
}


QColor curveColor(unsigned int n) {
	static const char * const COLORS[] = {
		"#1f5fb4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b", "#e377c2", "#17becf", "#7f7f7f", "#bcbd22"
	};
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
	for (int i = 0; i < 11; ++i)
		map.m_linearColorStops.append(CHL::ColorMap::ColorStop(i / 10.0, QColor(COLORS[moisture ? 10 - i : i])));
	return map;
}


KOR::Unit valueUnit(const QString & unitName) {
	try {
		return KOR::Unit(unitName.toStdString());
	}
	catch (KOR::Exception &) {
		return KOR::Unit("---");
	}
}


bool isMoistureUnit(const QString & unitName) {
	try {
		const KOR::Unit unit(unitName.toStdString());
		for (const char * moisture : { "%", "kg/m3", "m3/m3" }) {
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
