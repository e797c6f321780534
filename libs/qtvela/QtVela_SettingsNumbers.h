#ifndef QtVela_SettingsNumbersH
#define QtVela_SettingsNumbersH

#include <QSettings>
#include <QString>

#include "QtVela_Export.h"

namespace QtVela {

/*! The numbers of the programs' stored settings, read whole by the suite's number reader.

	A settings file keeps its values as texts, which a user may edit. The number stored under
	'key' (in the settings' current group) is returned; 'fallback' when nothing is stored. A
	stored text that is no number of the type ("abc", "0,5", "2.5" or "-1" for an unsigned
	setting) is named in a warning, "Cannot read 'abc' as a number in setting 'Group/Key'. The
	stored value is not used.", and gives 'fallback'.
*/
QTVELA_EXPORT double settingNumber(const QSettings & settings, const QString & key, double fallback);
/*! settingNumber() for a whole number that fits an int. */
QTVELA_EXPORT int settingInt(const QSettings & settings, const QString & key, int fallback);
/*! settingNumber() for a whole number that fits an unsigned int. */
QTVELA_EXPORT unsigned int settingUnsigned(const QSettings & settings, const QString & key, unsigned int fallback);
/*! settingNumber() for a whole number that fits an unsigned 64-bit integer. */
QTVELA_EXPORT unsigned long long settingUnsigned64(const QSettings & settings, const QString & key,
												   unsigned long long fallback);

/*! A whole number that is one word of a stored setting's text (a list "1 4 7", a pair "name:3"):
	true with 'value' set, or false after the warning naming the word and the setting.
*/
QTVELA_EXPORT bool settingWordInt(const QSettings & settings, const QString & key, const QString & word, int & value);

} // namespace QtVela

#endif // QtVela_SettingsNumbersH
