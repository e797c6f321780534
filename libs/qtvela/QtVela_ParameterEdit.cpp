/*
 * Keeps a typed number and the unit picked in a combo box in step. m_currentUnit records which
 * unit the shown number is in; toParameter() reads both together, so code that changes one has to
 * keep the other matching. A pick by the user arrives in unitChanged(), which converts the number,
 * while setUnit() moves the selection silently for values set by the program. Two free functions
 * at the end turn parameters into text and back.
 */
#include "QtVela_ParameterEdit.h"

#include <vector>

#include <QComboBox>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_UnitList.h>

namespace QtVela {

ParameterEdit::ParameterEdit(QWidget * parent) :
	ValidatingLineEdit(parent)
{
}


void ParameterEdit::populateUnitCombo(QComboBox * combo, const KOR::Unit & unit) {
	std::vector<KOR::Unit> units;
	KOR::UnitList::instance().convertible_units(units, unit, false);
	for (const KOR::Unit & u : units)
		combo->addItem(QString::fromStdString(u.name()), QVariant::fromValue(u.id()));
}


void ParameterEdit::setBuddyUnitCombo(QComboBox * combo, const KOR::Unit & unit) {
	// Disconnecting first also matters when the same combo box is set again: clearing and
	// refilling it below would otherwise reach unitChanged().
	if (m_unitCombo != nullptr)
		disconnect(m_unitCombo, &QComboBox::currentTextChanged, this, &ParameterEdit::unitChanged);
	m_unitCombo = combo;
	if (combo == nullptr)
		return;
	combo->clear();
	populateUnitCombo(combo, unit);
	connect(combo, &QComboBox::currentTextChanged, this, &ParameterEdit::unitChanged);
}


void ParameterEdit::setup(QComboBox * combo, const KOR::Unit & unit, double minimum, double maximum,
						  const QString & errorMessage, bool minimumInclusive, bool maximumInclusive)
{
	ValidatingInputBase::setup(minimum, maximum, errorMessage, minimumInclusive, maximumInclusive);
	setBuddyUnitCombo(combo, unit);
}


void ParameterEdit::setUnit(const KOR::Unit & unit) {
	const char * const FUNC_ID = "[ParameterEdit::setUnit]";
	if (m_unitCombo == nullptr)
		throw KOR::Exception("UnitCombo buddy not set.", FUNC_ID);
	// Without the blocker the new selection would reach unitChanged() and convert a number that is
	// about to be replaced.
	const QSignalBlocker blocker(m_unitCombo);
	for (int i = 0; i < m_unitCombo->count(); ++i) {
		if (m_unitCombo->itemData(i).toUInt() == unit.id()) {
			m_unitCombo->setCurrentIndex(i);
			return;
		}
	}
	throw KOR::Exception("Invalid unit, does not match list of possible units.", FUNC_ID);
}


void ParameterEdit::setEnabled(bool enabled) {
	if (m_unitCombo != nullptr)
		m_unitCombo->setEnabled(enabled);
	ValidatingLineEdit::setEnabled(enabled);
}


KOR::Parameter ParameterEdit::toParameter(const char * name) const {
	if (!isValid())
		return KOR::Parameter();
	if (text().trimmed().isEmpty() && !placeholderText().isEmpty())
		return KOR::Parameter();
	double number;
	if (isValidNumber(number))
		return KOR::Parameter(name, number, m_currentUnit);
	return KOR::Parameter();
}


void ParameterEdit::setFromParameter(const KOR::Parameter & parameter) {
	// Reset first, so that id 0 remains if the buddy's text is no unit name and the constructor
	// below throws.
	m_currentUnit = KOR::Unit();
	if (m_unitCombo != nullptr)
		m_currentUnit = KOR::Unit(m_unitCombo->currentText().toStdString());
	showOrClear(parameter);
}


void ParameterEdit::setFromParameter(const KOR::Parameter & parameter, const KOR::Unit & unit) {
	m_currentUnit = unit;
	showOrClear(parameter);
}


void ParameterEdit::setFromParameter(const KOR::Parameter & parameter, double defaultValue, const KOR::Unit & unit) {
	m_currentUnit = unit;
	if (parameter.name.empty()) {
		// The value goes in before setUnit(), so it is shown even when that call throws.
		setValue(defaultValue);
		setUnit(unit);
		return;
	}
	try {
		// without buddy the default is shown (setUnit() throws)
		showInUnit(parameter.get_value(parameter.IO_unit), parameter.IO_unit);
	}
	catch (KOR::Exception &) {
		// the default is a number in the given unit: the buddy shows that unit where it can
		setValue(defaultValue);
		if (m_unitCombo != nullptr) {
			try {
				setUnit(unit);
			}
			catch (KOR::Exception &) {
				// the buddy does not list it; the number stays in the given unit
			}
		}
	}
}


void ParameterEdit::unitChanged(const QString & unit) {
	KOR::Unit newUnit;
	try {
		newUnit = KOR::Unit(unit.toStdString());
	}
	catch (KOR::Exception &) {
		// not a unit: the buddy is being cleared or refilled
		return;
	}
	bool converted = false;
	double number;
	if (isValidNumber(number)) {
		try {
			KOR::UnitList::instance().convert(m_currentUnit, newUnit, number);
			// Silences the edit while the converted number is written; listeners get the one
			// signal at the end instead.
			const QSignalBlocker blocker(this);
			setValue(number);
			converted = true;
		}
		catch (KOR::Exception &) {
			// no unit known yet, or another quantity: the number stays as typed
		}
	}
	// Set after the conversion, which needs the old unit, and before the signal, so that a
	// listener calling toParameter() gets number and unit that match.
	m_currentUnit = newUnit;
	// The range is checked on the new number: with a maximum of 100, 1.5 m is valid, but as 1500
	// mm it is not, and no signal is sent.
	if (converted && isValid())
		emit editingFinishedSuccessfully();
}


void ParameterEdit::showOrClear(const KOR::Parameter & parameter) {
	if (parameter.name.empty()) {
		setText(QString());
		return;
	}
	try {
		const double number = parameter.get_value(parameter.IO_unit);
		// showInUnit() needs a buddy, as setUnit() throws without one.
		if (m_unitCombo != nullptr)
			showInUnit(number, parameter.IO_unit);
		else
			setValue(number);
	}
	catch (KOR::Exception &) {
		setText(QString());
	}
}


void ParameterEdit::showInUnit(double value, const KOR::Unit & unit) {
	// Comes first because it may throw: the current unit and the text are then still unchanged.
	setUnit(unit);
	m_currentUnit = unit;
	setValue(value);
}


QString parameter2String(const KOR::Parameter & parameter) {
	if (parameter.IO_unit.id() != 0)
		return QString("%L1 %2").arg(parameter.get_value(parameter.IO_unit), 0, 'g', -1)
								.arg(QString::fromStdString(parameter.IO_unit.name()));
	return QString("%L1 -").arg(parameter.value, 0, 'g', -1);
}


bool QString2Parameter(const QString & text, const std::string & name, KOR::Parameter & result) {
	static const QRegularExpression separator(" |\t");
	// Skipping empty parts lets "1.5   m" count as two parts; "1.5m" gives one part and is
	// refused.
	const QStringList parts = text.split(separator, Qt::SkipEmptyParts);
	if (parts.size() != 2)
		return false;
	bool ok;
	const double number = QString2Double(parts[0], &ok);
	if (!ok)
		return false;
	try {
		// Filled locally and copied only on success, so a failure at any step leaves the caller's
		// object alone.
		KOR::Parameter parameter;
		if (!parameter.set(name, number, KOR::Unit(parts[1].toStdString())))
			return false;
		result = parameter;
		return true;
	}
	catch (KOR::Exception &) {
		return false;
	}
}

} // namespace QtVela
