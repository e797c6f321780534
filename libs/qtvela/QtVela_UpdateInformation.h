#ifndef QtVela_UpdateInformationH
#define QtVela_UpdateInformationH

#include <QMap>
#include <QString>

#include "QtVela_Export.h"

class QUrl;

namespace QtVela {

/*! The content of an update-information text, as the maker's web server publishes it next to
	the installer packages:

	\code
	linux:Setup_6.1.9_x64.tar.gz
	linux-sha256:<64 hexadecimal digits, the SHA-256 of that file>
	---HeaderEnd---
	CHANGES
	[lang:en]
	<p>Faster grid generation ...</p>
	[lang:de]
	<p>Schnellere Gittererzeugung ...</p>
	\endcode

	Header lines are "key:value" pairs (exactly one colon; other lines are ignored, a later key
	replaces an earlier one). "linux" names the installer package of this platform; its version
	is the text between the first and the second underscore. The change log after the marker is
	split into language sections, each beginning with "[lang:xx]" and a line feed.

	A value object; read() never fails.
*/
class QTVELA_EXPORT UpdateInformation {
public:
	/*! The marker between header and change log. */
	static const char * const HEADER_END;

	/*! Reads an update-information text. */
	static UpdateInformation read(const QString & text);

	/*! 0 when the text names a usable installer for this platform, 1 when not (the codes of
		AutoUpdater::updateInfoRetrieved()).
	*/
	int resultCode() const { return m_installerFileName.isEmpty() ? 1 : 0; }

	/*! Header entries, key to value (neither trimmed beyond the line's own white space). */
	QMap<QString, QString>	m_entries;
	/*! True when the text holds the header end marker (then m_changeLogText is the change log). */
	bool					m_hasChangeLog = false;
	/*! Everything after the marker; empty without marker. */
	QString					m_changeLogText;
	/*! The language sections of the change log: two-letter language id to section text. */
	QMap<QString, QString>	m_changeLogs;
	/*! The "linux" value when it is a usable installer file name (a plain file name with at
		least one underscore); empty otherwise.
	*/
	QString					m_installerFileName;
	/*! The "linux" value when it was refused because it is no plain file name; empty otherwise. */
	QString					m_invalidInstallerFileName;
	/*! The version part of m_installerFileName; empty without installer. */
	QString					m_newVersion;
	/*! The "linux-sha256" value as given (checked only by the download); empty when missing. */
	QString					m_installerSha256;
};

/*! The address that installer file names are relative to: the update-information address in
	its normalised text form, cut before its last "/" (the whole text when it has no "/").
*/
QTVELA_EXPORT QString updateDownloadBase(const QString & updateInfoAddress);

/*! The change log shown to a user of the language: its section, else (for a language other than
	English) the English one; empty when neither exists. An existing but empty section is taken
	as it is (empty).
*/
QTVELA_EXPORT QString changeLogForLanguage(const QMap<QString, QString> & changelogs, const QString & langId);

/*! True for addresses that may be used to fetch update information and installers: https with
	a host, or http to the loopback hosts 127.0.0.1, ::1 and localhost. Every other address
	(plain http to another host, other schemes, relative or unparsable addresses) is refused.
*/
QTVELA_EXPORT bool isSecureUpdateAddress(const QUrl & address);

/*! True when the text can serve as the file name of a downloaded installer in a folder of the
	user's choice: not empty, not "." and free of "/", "\", "..", ":", "?", "#", "%" and control
	characters.
*/
QTVELA_EXPORT bool isPlainInstallerFileName(const QString & name);

/*! True when the text is a SHA-256 digest: exactly 64 hexadecimal digits (any case). */
QTVELA_EXPORT bool isWellFormedSha256(const QString & text);

} // namespace QtVela

#endif // QtVela_UpdateInformationH
