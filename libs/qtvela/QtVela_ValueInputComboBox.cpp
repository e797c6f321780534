/*
 * Lets the user pick a preset number or type one, and shows by colour and tool tip whether the
 * text is acceptable. The edit text is the working state: value(), isValid() and check() parse it
 * afresh instead of reading a stored number. Text changes end in updateAppearance(), either
 * through currentTextChanged or, where setValue() blocks that signal, by a direct call.
 * onActivated() relies on eventFilter() having noted a Return beforehand, to tell it from a pick
 * in the list.
 */
#include "QtVela_ValueInputComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include "QtVela_Style.h"

namespace QtVela {

namespace {

/*! A number as preset and parameter values are shown: six significant digits, default locale. */
QString presetText(double value) {
	// Precision -1 means Qt's default of six digits, so 0.12345678 becomes 0.123457 in a locale
	// with a decimal point.
	return QString("%L1").arg(value, 0, 'g', -1);
}

} // namespace


ValueInputComboBox::ValueInputComboBox(QWidget * parent) :
	QComboBox(parent)
{
	setPalette(paletteWithBase(QPalette(), Style::EditFieldBackground));
	// Creates the line edit; lineEdit() is null before this, so the alignment and the connection
	// below must follow it.
	setEditable(true);
	lineEdit()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
	connect(lineEdit(), &QLineEdit::editingFinished, this, &ValueInputComboBox::onEditingFinished);
	connect(this, &QComboBox::activated, this, &ValueInputComboBox::onActivated);
	connect(this, &QComboBox::currentTextChanged, this, &ValueInputComboBox::onCurrentTextChanged);
	installEventFilter(this);
}


bool ValueInputComboBox::isValidNumber(double & number) const {
	return parseNumber(currentText(), number);
}


bool ValueInputComboBox::isValid() const {
	return isValidText(currentText());
}


double ValueInputComboBox::value() const {
	return QString2Double(currentText(), nullptr);
}


void ValueInputComboBox::setValue(double value) {
	QString text;
	// A formatter takes precedence over the number format. 'a' is no format letter of Qt and is
	// therefore turned into 'g' with six digits here.
	if (m_formatter != nullptr)
		text = m_formatter->toString(value);
	else if (m_format == 'a')
		text = QLocale().toString(value, 'g', 6);
	else
		text = QLocale().toString(value, m_format, m_precision);
	setCurrentText(text);
	if (lineEdit()->isReadOnly() || !isEnabled())
		m_value = value;
}


void ValueInputComboBox::setFromParameter(const KOR::Parameter & parameter, const std::string & unitName,
										  double defaultValue)
{
	if (parameter.name.empty()) {
		// Unlike setValue(), setEditText() leaves the signals on, so a changed text is announced
		// and onCurrentTextChanged() updates the colours.
		setEditText(presetText(defaultValue));
		return;
	}
	QString text;
	try {
		text = presetText(parameter.get_value(KOR::Unit(unitName)));
	}
	catch (KOR::Exception &) {
		text = presetText(parameter.value);
	}
	setEditText(text);
}


bool ValueInputComboBox::check(double minimum, double maximum, bool minimumInclusive, bool maximumInclusive,
							   const QString & errorMessage)
{
	if (!isEnabled())
		return true;
	bool ok;
	const double number = QString2Double(currentText(), &ok);
	if (!ok) {
		reportInputError(tr("A valid numeric number is needed."));
		return false;
	}
	// An exclusive bound rejects the bound itself: with minimum 0, an entry of 0 passes if
	// minimumInclusive is true and fails otherwise.
	if (minimumInclusive ? number < minimum : number <= minimum) {
		reportInputError(errorMessage);
		return false;
	}
	if (maximumInclusive ? number > maximum : number >= maximum) {
		reportInputError(errorMessage);
		return false;
	}
	return true;
}


void ValueInputComboBox::setEnabled(bool enabled) {
	// Must come first, as updateAppearance() reads isEnabled().
	QComboBox::setEnabled(enabled);
	updateAppearance();
}


bool ValueInputComboBox::eventFilter(QObject * watched, QEvent * event) {
	// key presses of the combo box itself; anything else QComboBox watches is its own business
	if (watched == this && event->type() == QEvent::KeyPress) {
		const int key = static_cast<QKeyEvent *>(event)->key();
		if (key == Qt::Key_Return || key == Qt::Key_Enter) {
			m_enterPressed = true;
			// The activation that Return causes comes while the key is handled; a Return that
			// causes none must not swallow the next pick from the list.
			QTimer::singleShot(0, this, [this]() { m_enterPressed = false; });
		}
	}
	// The key is only noted, not consumed: the base class result lets it go on to the normal
	// handling.
	return QComboBox::eventFilter(watched, event);
}


void ValueInputComboBox::setCurrentText(const QString & text) {
	{
		// With the signals blocked, onCurrentTextChanged() does not run, hence the direct
		// updateAppearance() after the block.
		const QSignalBlocker blocker(this);
		QComboBox::setCurrentText(text);
	}
	updateAppearance();
}


void ValueInputComboBox::onEditingFinished() {
	if (isValid())
		emit editingFinishedSuccessfully();
}


void ValueInputComboBox::onCurrentTextChanged(const QString &) {
	updateAppearance();
}


void ValueInputComboBox::onActivated(int index) {
	// the activation that Return causes keeps the typed number
	if (m_enterPressed) {
		m_enterPressed = false;
		return;
	}
	if (index < 0 || index >= count())
		return;
	// an entry without a number (a typed text QComboBox added to the list) keeps its text
	bool isNumber;
	// An item shown as "Half" with the number 0.5 as its data puts 0.5 into the field; missing
	// data clears isNumber.
	const double preset = itemData(index).toDouble(&isNumber);
	if (isNumber)
		setEditText(presetText(preset));
}


void ValueInputComboBox::updateAppearance() {
	// A disabled field never shows the error state, even if its text is invalid.
	if (!isEnabled()) {
		setPalette(QPalette());
		setToolTip(QString());
		return;
	}
	if (isValid()) {
		setPalette(paletteWithBase(QPalette(), Style::EditFieldBackground));
		setToolTip(QString());
		return;
	}
	setPalette(paletteWithBase(QPalette(), Style::ErrorEditFieldBackground));
	setToolTip(invalidEntryMessage());
}


void ValueInputComboBox::reportInputError(const QString & text) {
	QMessageBox::critical(this, tr("Input error"), text);
	setFocus(Qt::OtherFocusReason);
}

} // namespace QtVela
