#include "QtVela_DoubleSpinBox.h"

#include "QtVela_Assert.h"
#include "QtVela_Locale.h"
#include "QtVela_ValidatingInputBase.h"

namespace QtVela {

DoubleSpinBox::DoubleSpinBox(QWidget * parent) :
	QDoubleSpinBox(parent)
{
}


double DoubleSpinBox::numberOfText(const QString & text, bool * ok) const {
	QTVELA_ASSERT(ok != nullptr);
	return QString2Double(coreText(text), ok);
}


QString DoubleSpinBox::coreText(const QString & text) const {
	QString core = text;
	if (!prefix().isEmpty() && core.startsWith(prefix()))
		core.remove(0, prefix().size());
	if (!suffix().isEmpty() && core.endsWith(suffix()))
		core.chop(suffix().size());
	return core.trimmed();
}


QValidator::State DoubleSpinBox::validate(QString & text, int &) const {
	bool ok = false;
	const double number = numberOfText(text, &ok);
	if (ok)
		return number >= minimum() && number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
	// a number on its way ("", "-", "1e") or a refused one ("1.000,5"): not taken, but typed on
	for (const QChar c : coreText(text)) {
		if (!(c.isDigit() || QStringLiteral("+-.,eE").contains(c)))
			return QValidator::Invalid;
	}
	return QValidator::Intermediate;
}


double DoubleSpinBox::valueFromText(const QString & text) const {
	bool ok = false;
	const double number = numberOfText(text, &ok);
	return ok ? number : value();
}


QString DoubleSpinBox::textFromValue(double value) const {
	return Locale().toString(value, 'f', decimals());
}


void DoubleSpinBox::fixup(QString &) const {
}

} // namespace QtVela
