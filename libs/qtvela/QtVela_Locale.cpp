#include "QtVela_Locale.h"

#include <QCoreApplication>

#include "QtVela_Assert.h"

namespace QtVela {

Locale::Locale() {
	setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
}


double Locale::toDoubleWithFallback(const QString & text, bool * ok) const {
	QTVELA_ASSERT(ok != nullptr);
	double value = toDouble(text, ok);
	if (*ok)
		return value;
	// "1.000" in German: a thousand to its reader, one in the C form; neither is guessed
	if (readsAsGroupedThousands(text)) {
		*ok = false;
		return 0;
	}
	value = text.toDouble(ok);
	if (*ok)
		return value;
	return 0;
}


bool Locale::readsAsGroupedThousands(const QString & text) const {
	if (groupSeparator() != QLatin1String("."))
		return false;
	const QString core = text.trimmed();
	qsizetype i = 0;
	if (i < core.size() && (core[i] == QLatin1Char('+') || core[i] == QLatin1Char('-')))
		++i;
	// the leading group: 1 to 3 digits, not a lone 0
	const qsizetype first = i;
	while (i < core.size() && core[i] >= QLatin1Char('0') && core[i] <= QLatin1Char('9'))
		++i;
	const qsizetype leading = i - first;
	if (leading < 1 || leading > 3 || (leading == 1 && core[first] == QLatin1Char('0')))
		return false;
	// then groups of exactly three digits, each after a point
	int groups = 0;
	while (i < core.size()) {
		if (core[i] != QLatin1Char('.'))
			return false;
		++i;
		int digits = 0;
		while (i < core.size() && core[i] >= QLatin1Char('0') && core[i] <= QLatin1Char('9')) {
			++i;
			++digits;
		}
		if (digits != 3)
			return false;
		++groups;
	}
	return groups > 0;
}


QString Locale::groupedThousandsRefusal(const QString & text) const {
	if (!readsAsGroupedThousands(text))
		return QString();
	const QString core = text.trimmed();
	QString digits = core;
	digits.remove(QLatin1Char('.'));
	if (digits.startsWith(QLatin1Char('+')))
		digits.remove(0, 1);
	// one group: the point may also be the decimal point of the C form
	if (core.count(QLatin1Char('.')) == 1) {
		const QString decimal = toString(core.toDouble(), 'g', 15);
		return QCoreApplication::translate("QtVela::Locale", "\"%1\" may mean %2 or %3. Type \"%2\" or \"%3\".")
			.arg(core, digits, decimal);
	}
	return QCoreApplication::translate("QtVela::Locale", "\"%1\" may mean %2. Type it without points: \"%2\".")
		.arg(core, digits);
}


QString Locale::shownNumber(double value) const {
	return toString(value, 'g', SHOWN_DIGITS);
}

} // namespace QtVela
