/*
 * Turns stored setting texts into numbers and falls back to the caller's value when that fails. A
 * reader fetches the value under the key, converts it to UTF-8 text and passes it to the KOR
 * number reader; a status other than NT_Ok ends in a warning that names the setting. The
 * whole-number readers share one template, while settingWordInt() starts from a word that the
 * caller has already cut out.
 */
#include "QtVela_SettingsNumbers.h"

#include <string>
#include <string_view>

#include <QByteArray>
#include <QVariant>

#include <KOR_MessageHandler.h>
#include <KOR_NumberText.h>

namespace QtVela {

namespace {

const char * const FUNC_ID = "[QtVela::settingNumber]";
/*! The end of the warning about a stored text that is no number. */
const char * const NOT_USED = " The stored value is not used.";

/*! "setting 'Group/Key'". */
std::string subject(const QSettings & settings, const QString & key) {
	const QString group = settings.group();
	// In group "Window" the key "Width" gives 'Window/Width'; outside a group it is just 'Width'.
	return "setting '" + (group.isEmpty() ? key : group + "/" + key).toStdString() + "'";
}

/*! The stored text of a value: a settings file gives texts; a value set during this run may hold
	its number, whose text reads back to it.
*/
QByteArray storedText(const QVariant & value) {
	return value.toString().toUtf8();
}

template <typename T>
T wholeSetting(const QSettings & settings, const QString & key, T fallback) {
	const QVariant value = settings.value(key);
	// A key that is not stored is normal and gives the fallback without a warning; a stored empty
	// text is valid and goes on to the reader.
	if (!value.isValid())
		return fallback;
	const QByteArray text = storedText(value);
	// The view points into the bytes of 'text', which must therefore stay a named local until the
	// message is built.
	const std::string_view t(text.constData(), static_cast<std::size_t>(text.size()));
	T v = 0;
	const KOR::NumberTextStatus status = KOR::readWholeNumber<T>(t, v);
	if (status == KOR::NT_Ok)
		return v;
	KOR::KOR_Message(KOR::numberTextMessage(status, t, subject(settings, key), std::string(), true,
											KOR::wholeNumberRange<T>()) + NOT_USED, KOR::MSG_WARNING, FUNC_ID, -1);
	return fallback;
}

} // namespace


double settingNumber(const QSettings & settings, const QString & key, double fallback) {
	const QVariant value = settings.value(key);
	if (!value.isValid())
		return fallback;
	const QByteArray text = storedText(value);
	const std::string_view t(text.constData(), static_cast<std::size_t>(text.size()));
	double v = 0;
	const KOR::NumberTextStatus status = KOR::readNumber(t, v);
	if (status == KOR::NT_Ok)
		return v;
	KOR::KOR_Message(KOR::numberTextMessage(status, t, subject(settings, key)) + NOT_USED, KOR::MSG_WARNING, FUNC_ID,
					 -1);
	return fallback;
}


int settingInt(const QSettings & settings, const QString & key, int fallback) {
	return wholeSetting<int>(settings, key, fallback);
}


unsigned int settingUnsigned(const QSettings & settings, const QString & key, unsigned int fallback) {
	return wholeSetting<unsigned int>(settings, key, fallback);
}


unsigned long long settingUnsigned64(const QSettings & settings, const QString & key, unsigned long long fallback) {
	return wholeSetting<unsigned long long>(settings, key, fallback);
}


// 'settings' and 'key' serve only to name the setting in the warning; the store is not read here.
bool settingWordInt(const QSettings & settings, const QString & key, const QString & word, int & value) {
	const QByteArray text = word.toUtf8();
	const std::string_view t(text.constData(), static_cast<std::size_t>(text.size()));
	// Read into a local, so that the caller's 'value' stays untouched when false is returned.
	int v = 0;
	const KOR::NumberTextStatus status = KOR::readWholeNumber<int>(t, v);
	if (status == KOR::NT_Ok) {
		value = v;
		return true;
	}
	KOR::KOR_Message(KOR::numberTextMessage(status, t, subject(settings, key), std::string(), true,
											KOR::wholeNumberRange<int>()) + NOT_USED,
					 KOR::MSG_WARNING, FUNC_ID, -1);
	return false;
}

} // namespace QtVela
