#include "HyrEditHelpers.h"

#include <cctype>
#include <sstream>

#include <QRegularExpression>
#include <QStringList>

#include <KOR_Exception.h>
#include <KOR_NumberText.h>
#include <KOR_Parameter.h>

#include <QtVela_ValidatingInputBase.h>

double QString2Double(const QString & text, bool * ok) {
	// one parser for the whole program: the widget library's inputs read numbers the same way
	return QtVela::QString2Double(text, ok);
}


QString shortestNumberText(double value) {
	// six significant digits at least (the short form of most numbers, "20" rather than
	// "2e+01"), more until the text reads back to the value; 17 always do
	QString number;
	for (int digits = 6; digits <= 17; ++digits) {
		number = QString::number(value, 'g', digits);
		if (number.toDouble() == value)
			break;
	}
	return number;
}


KOR::Unit QString2Unit(const QString & unitName) {
	KOR::Unit unit;
	unit.set(unitName.toStdString());
	return unit;
}


QString convertSpacesToUnderscores(QString text, bool compact) {
	text.replace(QChar(' '), QChar('_'));
	if (!compact)
		return text;
	while (text.contains("__"))
		text.replace("__", "_");
	text.replace("_-_", "-");
	text.replace("_-", "-");
	text.replace("-_", "-");
	return text;
}


namespace {

/*! 1..12 for an English month name, full or abbreviated (any case), 0 otherwise. */
int monthNumber(const std::string & name) {
	static const char * const fullNames[] = { "january", "february", "march", "april", "may", "june",
		"july", "august", "september", "october", "november", "december" };
	std::string lower;
	for (char c : name)
		lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	for (int i = 0; i < 12; ++i) {
		const std::string full = fullNames[i];
		if (lower == full || lower == full.substr(0, 3))
			return i + 1;
	}
	return 0;
}

} // namespace


QDate string2Date(const std::string & text) {
	const QDate dotted = QDate::fromString(QString::fromStdString(text), "dd.MM.yyyy");
	if (dotted.isValid())
		return dotted;
	// "Tue 01 Feb 2022": day and year are words read whole
	std::istringstream in(text);
	std::string weekday;
	std::string dayText;
	std::string monthName;
	std::string yearText;
	int day = 0;
	int year = 0;
	if (!(in >> weekday >> dayText >> monthName >> yearText)
		|| KOR::readWholeNumber<int>(dayText, day) != KOR::NT_Ok
		|| KOR::readWholeNumber<int>(yearText, year) != KOR::NT_Ok)
	{
		return QDate();
	}
	const int month = monthNumber(monthName);
	if (month == 0)
		return QDate();
	return QDate(year, month, day); // invalid for a day that the month does not have
}


bool QString2Parameter(const QString & text, const std::string & name, KOR::Parameter & target) {
	static const QRegularExpression separator(" |\t");
	// empty parts stay: "20  C" has three parts and is refused
	const QStringList parts = text.split(separator, Qt::KeepEmptyParts);
	if (parts.size() != 2)
		return false;
	bool ok = false;
	const double number = QString2Double(parts[0], &ok);
	if (!ok)
		return false;
	KOR::Unit unit;
	try {
		unit = QString2Unit(parts[1]);
	}
	catch (KOR::Exception &) {
		return false;
	}
	target.set(name, number, unit);
	return true;
}
