#include "QtVela_DoubleSpinBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "QtVela_Assert.h"
#include "QtVela_Locale.h"
#include "QtVela_RefusalNote.h"
#include "QtVela_RefusedInput.h"
#include "QtVela_Style.h"
#include "QtVela_ValidatingInputBase.h"

namespace QtVela {

namespace {

/*! Whether a number can be the value of a box of the range and decimals. */
bool takesNumber(double number, double minimum, double maximum, int decimals) {
	return number >= minimum && number <= maximum && DoubleSpinBox::fitsDecimals(number, decimals);
}

} // namespace


DoubleSpinBox::DoubleSpinBox(QWidget * parent) :
	QDoubleSpinBox(parent)
{
	// a typed number is taken when the editing ends, not from the texts on its way
	setKeyboardTracking(false);
	// the error colour goes with the refused text: when it is typed over, when a value is set
	// (the field's text signals are blocked then, so also when the field paints another text)
	lineEdit()->installEventFilter(this);
	connect(lineEdit(), &QLineEdit::textChanged, this, [this]() {
		if (m_marked && lineEdit()->text() != m_markedText)
			unmarkRefused();
	});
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


bool DoubleSpinBox::fitsDecimals(double number, int decimals) {
	// rounded as QDoubleSpinBox rounds a value it is given
	return QString::number(number, 'f', decimals).toDouble() == number;
}


QString DoubleSpinBox::refusalOfNumber(double number, double minimum, double maximum, int decimals,
									   const QString & shown)
{
	if (number < minimum || number > maximum) {
		const Locale locale;
		return tr("%1 is not between %2 and %3.")
			.arg(shown, locale.toString(minimum, 'f', decimals), locale.toString(maximum, 'f', decimals));
	}
	if (fitsDecimals(number, decimals))
		return QString();
	if (decimals <= 0)
		return tr("%1 is not a whole number.").arg(shown);
	if (decimals == 1)
		return tr("%1 has more than one decimal.").arg(shown);
	return tr("%1 has more than %2 decimals.").arg(shown).arg(decimals);
}


QString DoubleSpinBox::refusalOfText(const QString & text) const {
	const QString core = coreText(text);
	if (core.isEmpty())
		return tr("No number was typed.");
	bool ok = false;
	const double number = numberOfText(text, &ok);
	if (!ok) {
		const QString grouped = Locale().groupedThousandsRefusal(core);
		return grouped.isEmpty() ? tr("\"%1\" is not a number.").arg(core) : grouped;
	}
	return refusalOfNumber(number, minimum(), maximum(), decimals(), core);
}


QValidator::State DoubleSpinBox::validate(QString & text, int &) const {
	bool ok = false;
	const double number = numberOfText(text, &ok);
	if (ok)
		return takesNumber(number, minimum(), maximum(), decimals()) ? QValidator::Acceptable : QValidator::Intermediate;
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


QString DoubleSpinBox::refusalOfShownText() const {
	QString text = lineEdit()->displayText();
	if (!specialValueText().isEmpty() && text == specialValueText() && value() == minimum())
		return QString();
	int pos = lineEdit()->cursorPosition();
	if (validate(text, pos) == QValidator::Acceptable)
		return QString();
	const QString previous = (prefix() + textFromValue(value()) + suffix()).trimmed();
	return tr("%1 The previous value %2 stays.").arg(refusalOfText(text), previous);
}


void DoubleSpinBox::setValueKeepingRefusedText(double value) {
	if (!holdsRefusedText()) {
		setValue(value);
		return;
	}
	// a refresh of the owner's data does not take away what the user typed
	const QString typed = lineEdit()->text();
	setValue(value);
	keepText(typed);
	const QString refusal = refusalOfShownText();
	if (!refusal.isEmpty())
		markRefused(typed, refusal);
}


void DoubleSpinBox::keepText(const QString & text) {
	if (lineEdit()->text() != text)
		lineEdit()->setText(text);
}


void DoubleSpinBox::tellRefusal(const QString & message) {
	markRefused(lineEdit()->text(), message);
	RefusalNote::show(this, message);
	emit textRefused(message);
}


void DoubleSpinBox::markRefused(const QString & text, const QString & message) {
	if (!m_marked) {
		m_paletteBeforeMark = palette();
		m_fieldPaletteBeforeMark = lineEdit()->palette();
		m_marked = true;
	}
	m_markedText = text;
	// the frame and the field: the field paints its own background
	const QBrush error(QColor::fromString(Style::ErrorEditFieldBackground));
	QPalette marked = m_paletteBeforeMark;
	marked.setBrush(QPalette::Base, error);
	setPalette(marked);
	QPalette field = m_fieldPaletteBeforeMark;
	field.setBrush(QPalette::Base, error);
	lineEdit()->setPalette(field);
	lineEdit()->setToolTip(message);
}


void DoubleSpinBox::unmarkRefused() {
	if (!m_marked)
		return;
	m_marked = false;
	m_markedText.clear();
	setPalette(m_paletteBeforeMark);
	lineEdit()->setPalette(m_fieldPaletteBeforeMark);
	lineEdit()->setToolTip(QString());
}


bool DoubleSpinBox::eventFilter(QObject * watched, QEvent * event) {
	if (m_marked && watched == lineEdit() && event->type() == QEvent::Paint && lineEdit()->text() != m_markedText)
		unmarkRefused();
	return QDoubleSpinBox::eventFilter(watched, event);
}


QString DoubleSpinBox::refusalShown() {
	return RefusalNote::shown();
}


bool DoubleSpinBox::finishEditing() {
	const QString refusal = refusalOfShownText();
	if (refusal.isEmpty()) {
		interpretText();
		return true;
	}
	// a refused text is not read: it stays for the user to mend
	tellRefusal(refusal);
	return false;
}


bool DoubleSpinBox::holdBack() {
	const QString refusal = refusalOfShownText();
	if (refusal.isEmpty())
		return false;
	// typed on a page the user turned away from: the page comes back
	bringPagesOfInputToFront(this);
	setFocus(Qt::OtherFocusReason);
	selectAll();
	tellRefusal(refusal);
	return true;
}


void DoubleSpinBox::focusOutEvent(QFocusEvent * event) {
	const QString refusal = refusalOfShownText();
	const QString typed = lineEdit()->text();
	// shows the value in place of a text it does not take
	QDoubleSpinBox::focusOutEvent(event);
	if (refusal.isEmpty())
		return;
	keepText(typed);
	// a menu opened or another window chosen: the user comes back to the text, told by its colour
	if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
		markRefused(typed, refusal);
	else
		tellRefusal(refusal);
}


void DoubleSpinBox::hideEvent(QHideEvent * event) {
	m_textWhileHidden = holdsRefusedText() ? lineEdit()->text() : QString();
	QDoubleSpinBox::hideEvent(event);
	// a page left or a dialog closed: the text is there again when it shows (see showEvent())
	if (!m_textWhileHidden.isEmpty())
		keepText(m_textWhileHidden);
}


void DoubleSpinBox::showEvent(QShowEvent * event) {
	const QString kept = m_textWhileHidden;
	const QString message = kept.isEmpty() ? QString() : refusalOfShownText();
	m_textWhileHidden.clear();
	// shows the value
	QDoubleSpinBox::showEvent(event);
	if (kept.isEmpty() || message.isEmpty())
		return;
	keepText(kept);
	markRefused(kept, message);
}


void DoubleSpinBox::keyPressEvent(QKeyEvent * event) {
	if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
		RefusalNote::hide();
		QDoubleSpinBox::keyPressEvent(event);
		return;
	}
	if (finishEditing()) {
		QDoubleSpinBox::keyPressEvent(event);
		return;
	}
	// a refused text ends no dialog: the Return stays with the box, its text selected for the next try
	selectAll();
	event->accept();
}


void DoubleSpinBox::stepBy(int steps) {
	const QString refusal = refusalOfShownText();
	// a refused text does not step: the box shows its value again
	QDoubleSpinBox::stepBy(steps);
	if (refusal.isEmpty())
		return;
	unmarkRefused();
	RefusalNote::show(this, refusal);
	emit textRefused(refusal);
}

} // namespace QtVela
