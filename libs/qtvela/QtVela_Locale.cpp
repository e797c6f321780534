#include "QtVela_Locale.h"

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
	value = text.toDouble(ok);
	if (*ok)
		return value;
	return 0;
}


QString Locale::shownNumber(double value) const {
	return toString(value, 'g', SHOWN_DIGITS);
}

} // namespace QtVela
