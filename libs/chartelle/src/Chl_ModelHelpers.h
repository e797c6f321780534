#ifndef Chl_ModelHelpersH
#define Chl_ModelHelpersH

#include <string>

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

class TiXmlElement;

/*! \file Chl_ModelHelpers.h
	What the chart models and the colour map share: the value forms of their XML sections
	(switches "true"/"false", colours "#rrggbb", fonts as QFont::toString(), texts as UTF-8) and
	the conversion and storing of role values.
*/

namespace CHL {

/*! Appends an element 'name' with 'text' (no text child for an empty text) to 'parent'. */
TiXmlElement * appendTextElement(TiXmlElement * parent, const char * name, const std::string & text);

/*! "true" or "false". */
inline std::string switchText(bool value) { return value ? "true" : "false"; }

/*! The text of the element (empty when it has none). */
std::string elementText(const TiXmlElement * element);

/*! The element's text read as a switch ("true", "1", "false", "0"); anything else throws
	the base library's conversion error.
*/
bool readSwitch(const TiXmlElement * element);
/*! The element's text read as a whole number; throws the conversion error. */
int readInt(const TiXmlElement * element);
/*! The element's text read as a number (the base library's NaN text gives NaN); throws the
	conversion error.
*/
double readDouble(const TiXmlElement * element);

/*! A number with the digits it takes to read it back to the same double (in the short form of
	six significant digits where that suffices); NaN and infinity in the base library's texts.
*/
std::string exactNumberText(double value);

inline QString fromUtf8(const std::string & text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string toUtf8(const QString & text) { return text.toUtf8().toStdString(); }

/*! "#" and six lower-case hexadecimal digits; alpha is dropped. */
inline std::string colorText(const QColor & color) { return color.name().toStdString(); }
/*! The colour a text names (QColor::fromString); invalid for a text that names none. */
QColor colorFromText(const std::string & text);

inline std::string fontText(const QFont & font) { return toUtf8(font.toString()); }
/*! Sets 'font' from its text form; a text that QFont does not accept leaves it unchanged. */
void fontFromText(const std::string & text, QFont & font);

/*! Converts a role value into T: true and 'result' set when the value holds a T or can be
	converted into one.
*/
template <typename T>
bool convertVariant(const QVariant & value, T & result) {
	const QMetaType type = QMetaType::fromType<T>();
	if (value.metaType() == type) {
		result = value.value<T>();
		return true;
	}
	if (!value.isValid() || !value.canConvert(type))
		return false;
	QVariant converted(value);
	if (!converted.convert(type))
		return false;
	result = converted.value<T>();
	return true;
}

/*! Stores 'value' in 'field' unless equal (a NaN equals nothing); true when it changed. */
template <typename T>
bool storeIfChanged(T & field, const T & value) {
	if (field == value)
		return false;
	field = value;
	return true;
}

/*! Stores a role value that converts into the field's type (convertVariant()); false when
	it does not convert. 'changed' tells whether the field changed.
*/
template <typename T>
bool storeConverted(const QVariant & value, T & field, bool & changed) {
	T v;
	if (!convertVariant(value, v))
		return false;
	changed = storeIfChanged(field, v);
	return true;
}

/*! Stores a role value that QVariant::toInt() converts; false when it does not. */
bool storeInt(const QVariant & value, int & field, bool & changed);
/*! Stores a role value that QVariant::toDouble() converts; false when it does not. */
bool storeDouble(const QVariant & value, double & field, bool & changed);

} // namespace CHL

#endif // Chl_ModelHelpersH
