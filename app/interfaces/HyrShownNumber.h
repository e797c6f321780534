#ifndef HyrShownNumberH
#define HyrShownNumberH

#include <string>

#include <QString>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValueInputComboBox.h>

/*! The number a page put into a number input, and the text the input showed for it. Inputs
	round what they show (fixed decimals, six or fifteen significant digits); as long as the
	user has not changed the text, value() gives back the exact number, so that accepting a
	dialog without changes keeps the interface's values. Once the text differs, value() is the
	input's own.
*/
class HyrShownNumber {
public:
	/*! Shows the number in the field and notes it. */
	void show(QtVela::ValidatingLineEdit * field, double number) {
		field->setValue(number);
		m_text = field->text();
		m_number = number;
	}
	/*! Shows the parameter in the combo box as QtVela::ValueInputComboBox::setFromParameter()
		does (in the unit, as stored when it does not convert, the default when it is not set)
		and notes the number shown. Never throws.
	*/
	void show(QtVela::ValueInputComboBox * combo, const KOR::Parameter & parameter, const std::string & unitName,
			  double defaultValue)
	{
		double number = defaultValue;
		if (!parameter.name.empty()) {
			try {
				number = parameter.get_value(KOR::Unit(unitName));
			}
			catch (KOR::Exception &) {
				number = parameter.value;
			}
		}
		combo->setFromParameter(parameter, unitName, defaultValue);
		m_text = combo->currentText();
		m_number = number;
	}

	/*! The exact number while the input still shows its text, else the input's own number. */
	double value(const QtVela::ValidatingLineEdit * field) const {
		return field->text() == m_text ? m_number : field->value();
	}
	double value(const QtVela::ValueInputComboBox * combo) const {
		return combo->currentText() == m_text ? m_number : combo->value();
	}

private:
	QString	m_text;
	double	m_number = 0;
};

#endif // HyrShownNumberH
