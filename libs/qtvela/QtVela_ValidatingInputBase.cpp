/*
 * Turns entered text into a checked number: isValidText() parses it with parseNumber() and passes
 * the result to isValidImpl(), which stores an accepted value in m_value. A validator, once set,
 * replaces the range limits and has the first say on the error message.
 */
#include "QtVela_ValidatingInputBase.h"

#include <cmath>
#include <limits>

#include <QBrush>
#include <QColor>
#include <QLocale>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Unit.h>

#include "QtVela_Locale.h"

namespace QtVela {

FormatterBase::~FormatterBase() = default;


ValidatingInputBase::ValidatingInputBase() :
	m_minimum(std::numeric_limits<double>::lowest()),
	m_maximum(std::numeric_limits<double>::max())
{
}


ValidatingInputBase::~ValidatingInputBase() = default;


void ValidatingInputBase::setup(double minimum, double maximum, const QString & errorMessage,
								bool minimumInclusive, bool maximumInclusive)
{
	m_minimum = minimum;
	m_maximum = maximum;
	m_errorMessage = errorMessage;
	m_minimumInclusive = minimumInclusive;
	m_maximumInclusive = maximumInclusive;
}


void ValidatingInputBase::setMinimum(double value, bool inclusive) {
	m_minimum = value;
	m_minimumInclusive = inclusive;
}


void ValidatingInputBase::setMaximum(double value, bool inclusive) {
	m_maximum = value;
	m_maximumInclusive = inclusive;
}


// Takes ownership; null removes the validator and brings the range limits back into force. Passing
// the current one again must change nothing, as a reset would delete the object still in use.
void ValidatingInputBase::setValidator(ValidatorBase * validator) {
	if (validator != m_validator.get())
		m_validator.reset(validator);
}


void ValidatingInputBase::setFormatter(FormatterBase * formatter) {
	if (formatter != m_formatter.get())
		m_formatter.reset(formatter);
}


// Any letter not listed, 'F' included, is stored as 'a'; the precision is kept either way.
void ValidatingInputBase::setFormat(char format, int precision) {
	m_precision = precision;
	switch (format) {
		case 'e' : case 'E' : case 'f' : case 'g' : case 'G' :
			m_format = format;
			break;
		default :
			m_format = 'a';
	}
}


bool ValidatingInputBase::isValidImpl(double value) const {
	// NaN would pass every comparison below, an infinity every open range
	if (!std::isfinite(value))
		return false;
	if (m_validator != nullptr) {
		if (!m_validator->isValid(value))
			return false;
	}
	else {
		// With minimum 0, the value 0 passes when inclusive and fails when exclusive.
		if (m_minimumInclusive ? value < m_minimum : value <= m_minimum)
			return false;
		if (m_maximumInclusive ? value > m_maximum : value >= m_maximum)
			return false;
	}
	// Reached only by accepted values, so a rejected one leaves the previous m_value in place.
	m_value = value;
	return true;
}


bool ValidatingInputBase::parseNumber(const QString & text, double & number) const {
	bool ok = false;
	if (m_acceptOnlyInteger) {
		// A fraction or a number beyond the int range fails here and yields 0.
		const int n = QLocale().toInt(text, &ok);
		number = ok ? n : 0;
	}
	else
		number = QString2Double(text, &ok);
	return ok;
}


bool ValidatingInputBase::isValidText(const QString & text) const {
	// Blank input is accepted without parsing, so m_value still holds the last accepted number.
	if (m_emptyAllowed && text.trimmed().isEmpty())
		return true;
	double number;
	return parseNumber(text, number) && isValidImpl(number);
}


QString ValidatingInputBase::invalidEntryMessage() const {
	if (m_validator != nullptr) {
		const QString message = m_validator->errorMessage();
		// A validator without a message of its own falls back to the one from setup().
		if (!message.isEmpty())
			return message;
	}
	return m_errorMessage;
}


QPalette ValidatingInputBase::paletteWithBase(QPalette palette, const QString & colourName) {
	palette.setBrush(QPalette::Base, QBrush(QColor::fromString(colourName)));
	return palette;
}


void ValidatingInputBase::throwUnitMismatch(const KOR::Unit & unit, const KOR::Unit & targetUnit) {
	throw KOR::Exception(KOR::FormatString("Mismatching units, cannot relate unit if parameter '%1' to "
		"requested target unit '%2'.").arg(unit.name()).arg(targetUnit.name()),
		"[ValidatingLineEdit::setFromParameter]");
}


double QString2Double(const QString & text, bool * ok) {
	bool read = false;
	double number = Locale().toDoubleWithFallback(text, &read);
	// A text read as infinity or NaN counts as unreadable and yields 0.
	if (read && !std::isfinite(number)) {
		read = false;
		number = 0;
	}
	if (ok != nullptr)
		*ok = read;
	return number;
}

} // namespace QtVela
