/*
 * Reads numbers out of chart settings and hands them over only when the whole text was read. The
 * three readers share one path: text to UTF-8, reading by the suite's number reader into a local,
 * then either assignment to the caller's variable or a warning through warn(). No state is kept
 * between calls.
 */
#include "qpltsettingsnumbers.h"

#include <string>
#include <string_view>

#include <QByteArray>
#include <QDebug>

#include <KOR_NumberText.h>

namespace QPLTSettingsNumbers {

namespace {

/*! The warning about a text that could not be read. */
void warn(const std::string & reason) {
	// The + joins both texts before they are streamed, so the warning is one piece; noquote()
	// keeps Qt from putting quotes around it.
	qWarning().noquote() << QString::fromStdString(reason) + QStringLiteral(" The value is not used.");
}

std::string attributeSubject(const QDomElement & element, const QString & name) {
	// Both places are filled by one arg() call, so a '%2' inside the attribute name is not
	// replaced by the tag name.
	return QStringLiteral("attribute '%1' of element '%2'").arg(name, element.tagName()).toStdString();
}

const char * const PLACE = "chart settings";

} // namespace


bool number(const QDomElement & element, const QString & name, double & value) {
	if (!element.hasAttribute(name))
		return false;
	// The bytes need a variable of their own: the view below only points into them and is used
	// again for the warning.
	const QByteArray text = element.attribute(name).toUtf8();
	const std::string_view t(text.constData(), static_cast<std::size_t>(text.size()));
	double v = 0;
	const KOR::NumberTextStatus status = KOR::readNumber(t, v);
	if (status != KOR::NT_Ok) {
		warn(KOR::numberTextMessage(status, t, attributeSubject(element, name), PLACE));
		return false;
	}
	value = v;
	return true;
}


bool wholeNumber(const QDomElement & element, const QString & name, int & value) {
	if (!element.hasAttribute(name))
		return false;
	const QByteArray text = element.attribute(name).toUtf8();
	const std::string_view t(text.constData(), static_cast<std::size_t>(text.size()));
	// Reads into a local, so that a failed reading cannot touch the caller's value.
	int v = 0;
	const KOR::NumberTextStatus status = KOR::readWholeNumber<int>(t, v);
	if (status != KOR::NT_Ok) {
		warn(KOR::numberTextMessage(status, t, attributeSubject(element, name), PLACE, true,
									KOR::wholeNumberRange<int>()));
		return false;
	}
	value = v;
	return true;
}


bool wholeNumber(const QString & text, const QString & subject, int & value) {
	const QByteArray utf8 = text.toUtf8();
	const std::string_view t(utf8.constData(), static_cast<std::size_t>(utf8.size()));
	int v = 0;
	const KOR::NumberTextStatus status = KOR::readWholeNumber<int>(t, v);
	if (status != KOR::NT_Ok) {
		warn(KOR::numberTextMessage(status, t, subject.toStdString(), PLACE, true, KOR::wholeNumberRange<int>()));
		return false;
	}
	value = v;
	return true;
}

} // namespace QPLTSettingsNumbers
