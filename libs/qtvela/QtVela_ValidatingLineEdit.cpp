/*
 * Turns typed text into a checked number and shows the verdict as background colour and tool tip.
 * Text changes, typed or set by the program, end in updateAppearance(), which asks isValid(); that
 * test also stores an accepted number for value(), so colour and stored number move together while
 * the edit is enabled and editable. Finished edits and pauses in typing are reported on separate
 * paths, each testing the entry again before it emits. The parameter setters end in setValue() or,
 * to clear, in setText().
 */
#include "QtVela_ValidatingLineEdit.h"

#include <algorithm>

#include <QEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include "QtVela_Locale.h"
#include "QtVela_RefusalNote.h"
#include "QtVela_RefusedInput.h"
#include "QtVela_Style.h"

namespace QtVela {

ValidatingLineEdit::ValidatingLineEdit(QWidget * parent) :
	QLineEdit(parent),
	m_delayedUpdateTimer(new QTimer(this))
{
	// Set without a validity test, so a new empty edit does not look like an error until a text,
	// state or empty rule changes.
	setPalette(paletteWithBase(QPalette(), Style::EditFieldBackground));
	setAlignment(Qt::AlignRight | Qt::AlignVCenter);
	m_delayedUpdateTimer->setSingleShot(true);
	connect(this, &QLineEdit::textChanged, this, &ValidatingLineEdit::onTextChanged);
	connect(this, &QLineEdit::textEdited, this, &ValidatingLineEdit::onTextEdited);
	connect(this, &QLineEdit::editingFinished, this, &ValidatingLineEdit::onEditingFinished);
	connect(m_delayedUpdateTimer, &QTimer::timeout, this, &ValidatingLineEdit::onDelayedUpdateTimeout);
}


void ValidatingLineEdit::setValidator(ValidatorBase * validator) {
	ValidatingInputBase::setValidator(validator);
}


void ValidatingLineEdit::setDelayedUpdateEnabled(bool enabled) {
	m_delayedUpdate = enabled;
	if (!enabled)
		m_delayedUpdateTimer->stop();
}


void ValidatingLineEdit::setDelayedUpdateInterval(int milliseconds) {
	m_delayedUpdateInterval = std::max(0, milliseconds);
}


bool ValidatingLineEdit::isValidNumber(double & number) const {
	return parseNumber(text(), number);
}


bool ValidatingLineEdit::isValid() const {
	return isValidText(text());
}


QString ValidatingLineEdit::refusal() const {
	if (isValid())
		return QString();
	const QString grouped = groupedThousandsRefusal();
	if (!grouped.isEmpty())
		return grouped;
	// what the text is, then the rule it breaks
	const QString message = invalidEntryMessage();
	const QString typed = text().trimmed();
	double number = 0;
	QString what;
	if (typed.isEmpty())
		what = tr("No number was typed.");
	else if (!isValidNumber(number))
		what = tr("\"%1\" is not a number.").arg(typed);
	else if (message.isEmpty())
		what = tr("\"%1\" is not valid here.").arg(typed);
	// Still empty only for a number that the range test refused and that has a message, which then
	// stands alone. For the text "abc" and the message "Enter 1 to 5." the result is: "abc" is not
	// a number. Enter 1 to 5.
	if (what.isEmpty())
		return message;
	return message.isEmpty() ? what : what + QLatin1Char(' ') + message;
}


QString ValidatingLineEdit::groupedThousandsRefusal() const {
	// the integer form reads "1.000" with the locale's group separator
	if (m_acceptOnlyInteger)
		return QString();
	return Locale().groupedThousandsRefusal(text());
}


bool ValidatingLineEdit::holdBack() {
	if (!isEnabled() || isReadOnly() || isValid())
		return false;
	// typed on a page the user turned away from: the page comes back
	bringPagesOfInputToFront(this);
	setFocus(Qt::OtherFocusReason);
	selectAll();
	RefusalNote::show(this, refusal());
	return true;
}


void ValidatingLineEdit::setEnabled(bool enabled) {
	QLineEdit::setEnabled(enabled);
	updateAppearance();
	update();
}


void ValidatingLineEdit::setReadOnly(bool readOnly) {
	QLineEdit::setReadOnly(readOnly);
	updateAppearance();
}


void ValidatingLineEdit::setEmptyAllowed(bool allowed, const QString & placeholderText) {
	m_emptyAllowed = allowed;
	setPlaceholderText(placeholderText);
	updateAppearance();
}


void ValidatingLineEdit::setText(const QString & text) {
	{
		// Blocked signals keep onTextChanged() from running, so updateAppearance() is called
		// directly below; without that call value() would go stale too.
		const QSignalBlocker blocker(this);
		QLineEdit::setText(text.trimmed());
	}
	updateAppearance();
}


QString ValidatingLineEdit::formattedValue(double value) const {
	// The formatter wins over the number format. The 15 digits of the automatic form hide binary
	// rounding: 0.1 + 0.2 shows as 0.3, not as 0.30000000000000004.
	if (m_formatter != nullptr)
		return m_formatter->toString(value);
	if (m_format == 'a')
		return Locale().toString(value, 'g', 15);
	return Locale().toString(value, m_format, m_precision);
}


int lineEditWidthForText(const QLineEdit * edit, const QString & text) {
	const QMargins margins = edit->textMargins();
	const int contentWidth = edit->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 4;
	// the option QLineEdit::initStyleOption() fills
	QStyleOptionFrame option;
	option.initFrom(edit);
	option.rect = edit->contentsRect();
	option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
	option.midLineWidth = 0;
	option.state |= QStyle::State_Sunken;
	if (edit->isReadOnly())
		option.state |= QStyle::State_ReadOnly;
	option.features = QStyleOptionFrame::None;
	return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
										   QSize(contentWidth, edit->fontMetrics().height()), edit).width();
}


void ValidatingLineEdit::setMinimumWidthForText(const QString & text) {
	setMinimumWidth(lineEditWidthForText(this, text));
}


void ValidatingLineEdit::setValue(double value) {
	setText(formattedValue(value));
	// In these states updateAppearance() returns before isValid(), so the number is stored here,
	// unrounded and without a range test. In an editable edit value() is read back from the text:
	// format 'f' with precision 2 turns 1.2345 into 1.23, and a number outside the range leaves
	// the old value().
	if (isReadOnly() || !isEnabled())
		m_value = value;
}


void ValidatingLineEdit::setFromParameter(const KOR::Parameter & parameter, const KOR::Unit & targetUnit) {
	if (parameter.name.empty()) {
		setText(QString());
		return;
	}
	// Tested before any change, so the text survives the throw. An unset parameter has already
	// returned above, whatever its unit.
	if (parameter.IO_unit.base_id() != targetUnit.base_id())
		throwUnitMismatch(parameter.IO_unit, targetUnit);
	setValue(parameter.get_value(targetUnit));
}


void ValidatingLineEdit::setFromParameterOrClear(const KOR::Parameter & parameter, const KOR::Unit & targetUnit) {
	try {
		setFromParameter(parameter, targetUnit);
	}
	catch (KOR::Exception &) {
		setText(QString());
	}
}


void ValidatingLineEdit::setFromParameterOrDefault(const KOR::Parameter & parameter,
												   const KOR::Parameter & defaultParameter)
{
	const KOR::Parameter & shown = parameter.name.empty() ? defaultParameter : parameter;
	setValue(shown.get_value(defaultParameter.IO_unit));
}


void ValidatingLineEdit::changeEvent(QEvent * event) {
	QLineEdit::changeEvent(event);
	// setPalette() in updateAppearance() sends change events back to this method; the type test
	// keeps that from recursing.
	if (event->type() == QEvent::EnabledChange)
		updateAppearance();
}


void ValidatingLineEdit::onEditingFinished() {
	if (m_editingFinishedLock)
		return;
	// Set before the signals: if a receiver opens a dialog and the edit loses the focus, the
	// editingFinished this causes is swallowed. The release timer starts only after the receivers
	// have returned. An invalid entry takes the lock too.
	m_editingFinishedLock = true;
	// a receiver may delete this edit
	const QPointer<ValidatingLineEdit> self(this);
	if (m_delayedUpdate && m_delayedUpdateTimer->isActive()) {
		// Stopped first, or the timeout would report the same edit a second time.
		m_delayedUpdateTimer->stop();
		if (isValid())
			emit delayedEditingFinishedSuccessfully();
		if (self == nullptr)
			return;
	}
	if (isValid())
		emit editingFinishedSuccessfully();
	if (self == nullptr)
		return;
	// Return followed at once by the focus change reports the edit only once
	QTimer::singleShot(100, Qt::PreciseTimer, this, [this]() { m_editingFinishedLock = false; });
}


void ValidatingLineEdit::onTextChanged(const QString &) {
	updateAppearance();
}


void ValidatingLineEdit::onTextEdited(const QString &) {
	// the user mends the text the note was about
	RefusalNote::hide();
	// Each keystroke restarts the delay: with 250 ms and keys at 0, 100 and 200 ms, the single
	// timeout comes at about 450 ms. Texts set by the program do not emit textEdited and start
	// nothing.
	if (m_delayedUpdate)
		m_delayedUpdateTimer->start(m_delayedUpdateInterval);
}


void ValidatingLineEdit::onDelayedUpdateTimeout() {
	if (m_delayedUpdate && isValid())
		emit delayedEditingFinishedSuccessfully();
}


void ValidatingLineEdit::updateAppearance() {
	QPalette pal = palette();
	pal.setColor(QPalette::Base, QPalette().color(QPalette::Base));
	setPalette(pal);
	// The order of the tests is a priority: disabled beats read-only, and both skip isValid(), so
	// value() stays as it was.
	if (!isEnabled()) {
		setToolTip(QString());
		setPalette(QPalette());
		return;
	}
	if (isReadOnly()) {
		setPalette(paletteWithBase(palette(), Style::ReadOnlyEditFieldBackground));
		setToolTip(QString());
		return;
	}
	if (isValid()) {
		setPalette(paletteWithBase(palette(), Style::EditFieldBackground));
		// an empty field says in its placeholder what it stands for; a narrow field may cut it
		setToolTip(text().isEmpty() ? placeholderText() : QString());
		return;
	}
	setPalette(paletteWithBase(palette(), Style::ErrorEditFieldBackground));
	// a German "1.000" is refused for a reason of its own
	const QString grouped = groupedThousandsRefusal();
	setToolTip(grouped.isEmpty() ? invalidEntryMessage() : grouped);
}

} // namespace QtVela
