#ifndef QtVela_ValidatingInputBaseH
#define QtVela_ValidatingInputBaseH

#include <memory>

#include <QObject>
#include <QPalette>
#include <QString>

#include "QtVela_Export.h"

namespace KOR {
class Unit;
}

namespace QtVela {

/*! Decides instead of the range whether a number typed into a validating input is acceptable.
	An input owns the validator set on it (give it no QObject parent) and deletes it when it is
	replaced or when the input is destroyed. The library ships no implementation.
*/
class QTVELA_EXPORT ValidatorBase : public QObject {
	Q_OBJECT
public:
	/*! Whether the value is acceptable. Only finite values are asked. */
	virtual bool isValid(double value) const = 0;
	/*! The tool tip of an invalid entry; an empty text makes the input show its own message. */
	virtual QString errorMessage() const = 0;
};


/*! Turns a value into the text a validating input shows for it, instead of the input's number
	format. Owned by the input, like the validator. The library ships no implementation.
*/
class QTVELA_EXPORT FormatterBase {
public:
	virtual ~FormatterBase();
	/*! The text to show for the value. */
	virtual QString toString(double value) const = 0;
};


/*! The configuration shared by all validating inputs (line edit, unit edit, value combo box):
	the accepted range with its inclusive flags, the error text shown as tool tip of an invalid
	entry, the switch for empty entries, integer parsing, an optional validator and formatter,
	and the number format used to show values.

	A fresh input accepts every finite number except the two extreme doubles (both bounds
	exclusive). Numbers that are not finite (NaN, infinities, "1e999") are never accepted.
	Owners call the input's isValid() and then read value().
*/
class QTVELA_EXPORT ValidatingInputBase {
public:
	ValidatingInputBase();
	virtual ~ValidatingInputBase();
	ValidatingInputBase(const ValidatingInputBase &) = delete;
	ValidatingInputBase & operator=(const ValidatingInputBase &) = delete;

	/*! Range, error text and both inclusive flags at once; changes no text and no colour, the
		next validation uses them.
	*/
	void setup(double minimum, double maximum, const QString & errorMessage,
			   bool minimumInclusive, bool maximumInclusive);
	/*! The lower bound and whether it is accepted itself. */
	void setMinimum(double value, bool inclusive);
	/*! The upper bound and whether it is accepted itself. */
	void setMaximum(double value, bool inclusive);

	/*! Installs a validator (null removes it) and deletes the one installed before, unless it
		is the same object. The input owns it from now on.
	*/
	void setValidator(ValidatorBase * validator);
	ValidatorBase * validator() const { return m_validator.get(); }
	/*! Installs a formatter (null removes it), as setValidator(). */
	void setFormatter(FormatterBase * formatter);
	FormatterBase * formatter() const { return m_formatter.get(); }

	/*! Number format of shown values: 'e', 'E', 'f', 'g' or 'G' with the precision; any other
		character (also 'F') means automatic ('a').
	*/
	void setFormat(char format, int precision);

	/*! The range test: with a validator its verdict alone, otherwise the bounds with their
		inclusive flags. A value that is not finite is refused (the validator is not asked).
		An accepted value becomes value().
	*/
	bool isValidImpl(double value) const;

	/*! The last value that passed the range test, or the last value shown while the input was
		read-only or disabled.
	*/
	double value() const { return m_value; }

	/*! The text is read as an integer (in the application's default locale, group separators
		allowed) instead of a floating-point number. Set by the owner directly.
	*/
	bool m_acceptOnlyInteger = false;

protected:
	/*! Reads the text as the input's number: an integer when m_acceptOnlyInteger is set,
		otherwise as QString2Double(). 'number' receives the result, 0 when it is none.
	*/
	bool parseNumber(const QString & text, double & number) const;
	/*! Validity of an entry: a blank text when empty entries are allowed (value() unchanged),
		otherwise a number that passes the range test.
	*/
	bool isValidText(const QString & text) const;
	/*! The tool tip of an invalid entry: the validator's message when it has one, otherwise
		m_errorMessage.
	*/
	QString invalidEntryMessage() const;
	/*! The palette with the colour (a colour text such as QtVela::Style::EditFieldBackground) as
		solid Base brush of all colour groups.
	*/
	static QPalette paletteWithBase(QPalette palette, const QString & colourName);
	/*! Throws "Mismatching units, cannot relate unit if parameter '%1' to requested target unit
		'%2'." ("[ValidatingLineEdit::setFromParameter]") with the names of both units.
	*/
	[[noreturn]] static void throwUnitMismatch(const KOR::Unit & unit, const KOR::Unit & targetUnit);

	/*! Lower bound of the accepted range. */
	double							m_minimum;
	/*! Upper bound of the accepted range. */
	double							m_maximum;
	/*! Tool tip of an invalid entry. */
	QString							m_errorMessage;
	/*! The lower bound itself is accepted. */
	bool							m_minimumInclusive = false;
	/*! The upper bound itself is accepted. */
	bool							m_maximumInclusive = false;
	/*! A blank entry is valid. */
	bool							m_emptyAllowed = false;
	/*! Replaces the range test when set. */
	std::unique_ptr<ValidatorBase>	m_validator;
	/*! Replaces the number format when set (destroyed before the validator). */
	std::unique_ptr<FormatterBase>	m_formatter;
	/*! 'e', 'E', 'f', 'g', 'G' or 'a' (automatic). */
	char							m_format = 'a';
	/*! Precision of the formats other than 'a'. */
	int								m_precision = 0;
	/*! See value(). */
	mutable double					m_value = 0;
};


/*! Reads a number typed by a user: in the suite's number locale (QtVela::Locale), or else in
	the locale-independent C form. A text that is neither, or whose number is not finite ("nan",
	"inf", "1e999"), gives 0 and sets 'ok' (may be null) to false. Never throws.
*/
QTVELA_EXPORT double QString2Double(const QString & text, bool * ok);

} // namespace QtVela

#endif // QtVela_ValidatingInputBaseH
