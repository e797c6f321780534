#ifndef V2D_XMLUtilsH
#define V2D_XMLUtilsH

#include <exception>
#include <string>

#include <QColor>
#include <QString>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_XMLHelpers.h>

/*! \file V2D_XMLUtils.h
	Helpers of the sketch's XML readers and writers (sketch settings, measurement chains).
*/

namespace V2D {

/*! Runs 'read', which handles the child element 'childName' of the section 'section'.
	A KOR::Exception gets "Invalid format of xml element '<childName>' in section '<section>'"
	appended; a standard exception becomes one message "<its text>\n" followed by the same text.
	Both are thrown on with 'functionId'.
*/
template <typename ReadChild>
void readSectionChild(const std::string & childName, const char * section, const char * functionId, ReadChild read) {
	try {
		read();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Invalid format of xml element '%1' in section '%2'")
								 .arg(childName).arg(section), functionId);
	}
	catch (std::exception & ex) {
		throw KOR::Exception(KOR::FormatString("%1\nInvalid format of xml element '%2' in section '%3'")
								 .arg(ex.what()).arg(childName).arg(section), functionId);
	}
}

/*! The colour's name as stored: "#" and six lower-case hexadecimal digits (no alpha). */
inline std::string colorText(const QColor & color) {
	return color.name(QColor::HexRgb).toStdString();
}

/*! The colour of a stored text; an invalid colour for a text that names none. */
inline QColor colorFromText(const std::string & text) {
	return QColor::fromString(QString::fromStdString(text));
}

/*! "true" or "false". */
inline const char * boolText(bool value) {
	return value ? "true" : "false";
}

} // namespace V2D

#endif // V2D_XMLUtilsH
