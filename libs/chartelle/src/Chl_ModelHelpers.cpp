/*
 * Turns XML element texts into values and back, and stores role values in fields with a report of
 * whether they changed. The readers go through elementText() and leave conversion errors to their
 * callers.
 */
#include "Chl_ModelHelpers.h"

#include <cmath>

#include <tinyxml.h>

#include <KOR_StringUtils.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLNumbers.h>

namespace CHL {

TiXmlElement * appendTextElement(TiXmlElement * parent, const char * name, const std::string & text) {
	return KOR::appendSingleAttributeElement(parent, name, nullptr, std::string(), text);
}


std::string elementText(const TiXmlElement * element) {
	return KOR::GetText(element);
}


bool readSwitch(const TiXmlElement * element) {
	return KOR::string2val<bool>(elementText(element));
}


int readInt(const TiXmlElement * element) {
	return KOR::string2val<int>(elementText(element));
}


double readDouble(const TiXmlElement * element) {
	return KOR::string2val<double>(elementText(element));
}


std::string exactNumberText(double value) {
	// Only finite numbers go through the round-trip search for digits: 0.5 stays short, while
	// 1234567 needs a seventh digit.
	if (!std::isfinite(value))
		return KOR::val2string(value);
	return KOR::roundTripText(value, 6);
}


QColor colorFromText(const std::string & text) {
	return QColor::fromString(fromUtf8(text));
}


void fontFromText(const std::string & text, QFont & font) {
	// Parsed into a copy, so that a refused text cannot leave 'font' half changed.
	QFont f(font);
	if (f.fromString(fromUtf8(text)))
		font = f;
}

bool storeInt(const QVariant & value, int & field, bool & changed) {
	bool ok = false;
	const int v = value.toInt(&ok);
	// 'changed' is not touched when the conversion fails, so callers must initialise it or look at
	// the result first.
	if (ok)
		changed = storeIfChanged(field, v);
	return ok;
}


bool storeDouble(const QVariant & value, double & field, bool & changed) {
	bool ok = false;
	const double v = value.toDouble(&ok);
	if (ok)
		changed = storeIfChanged(field, v);
	return ok;
}

} // namespace CHL
