#ifndef QtVela_AutoUpdaterH
#define QtVela_AutoUpdaterH

#include <string>

#include <QList>
#include <QMap>
#include <QObject>
#include <QSslError>
#include <QString>

#include "QtVela_Export.h"

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

namespace QtVela {

/*! Finds out whether a newer release of the suite exists.

	checkForUpdateInfo() fetches the update-information text (QtVela::UpdateInformation) from
	the maker's web server; only https addresses are used (http only to the loopback host, for
	tests), TLS errors are never ignored and redirects are followed only to such addresses.
	The text names the installer package of this platform, its SHA-256 and a change log in
	several languages.

	An interactive check talks to the user itself: the update dialog when a newer version is
	offered (and not skipped), the no-update dialog otherwise, a "Connection error" box when the
	request failed. A silent check only emits updateInfoRetrieved() with the codes
		0  an installer is offered (newVersion: its version; not compared with the running one)
		1  the text names no usable installer
		2  the request failed (or the address was refused)

	\code
	m_updater = new QtVela::AutoUpdater(this);
	connect(m_updater, &QtVela::AutoUpdater::updateRejected, this, &MainWindow::onUpdateRejected);
	m_updater->checkForUpdateInfo(settings.m_updateUrl, LONG_VERSION, true, settings.m_rejectedVersion);
	\endcode

	When the parent is a widget, it is the parent of every dialog and box shown. GUI thread only;
	replies arrive through the event loop.
*/
class QTVELA_EXPORT AutoUpdater : public QObject {
	Q_OBJECT
public:
	explicit AutoUpdater(QObject * parent);

	/*! Stores the running program's version (null clears it), the interactive switch and the
		skipped version, and requests the update information. Returns at once; the outcome
		arrives later. An address that is not secure sends no request: the error
		"Update address '%1' is not a secure (https) address." is written and, once control is
		back in the event loop, the check ends as after a network error.
	*/
	void checkForUpdateInfo(const QString & url, const char * currentVersion, bool showDialogs,
							QString skippedVersion);

	/*! Shows the no-update dialog modally with the change log of the current language (else the
		English one), or the raw change log from "CHANGES" on.
	*/
	void showChangelogInfo(QWidget * parent);

	/*! Runs QtVela::AutoUpdateDialog modally on the parent and copies out the stored installer's
		path and MD5 digest (both empty unless an installer was stored) and the skip flag.
	*/
	static void showUpdateDialog(QWidget * parent, const QString & currentVersion, const QString & newVersion,
								 const QString & changelog, const QMap<QString, QString> & changelogs,
								 const QString & installerAddress, const QString & installerSha256,
								 QString & installerPath, std::string & installerDigest, bool & skip);

	/*! The version offered by the last update information that named an installer. */
	const QString & newVersion() const { return m_newVersion; }
	/*! Where the offered installer is downloaded from. */
	const QString & installerAddress() const { return m_installerAddress; }
	/*! The installer's SHA-256 as given by the update information. */
	const QString & installerSha256() const { return m_installerSha256; }
	/*! Path of the installer stored by the update dialog; empty until one was stored. */
	const QString & installerPath() const { return m_installerPath; }
	/*! MD5 digest of the stored installer; empty until one was stored. */
	const std::string & installerDigest() const { return m_installerDigest; }
	/*! The change logs read so far, by language id. */
	const QMap<QString, QString> & changelogs() const { return m_changelogs; }

signals:
	/*! Outcome of a silent check: codes 0, 1, 2 (see the class description). */
	void updateInfoRetrieved(int res, QString newVersion);
	/*! After an interactive check: the user chose to skip this version for good. */
	void updateRejected(QString rejectedVersion);

public slots:
	/*! Handles the reply of the update-information request; releases it. */
	void downloadFinished(QNetworkReply * reply);
	/*! Writes every TLS error as a critical message; the connection is not continued. */
	void onSslErrors(QNetworkReply * reply, const QList<QSslError> & errors);

private:
	/*! The widget parent for dialogs; null when the parent is no widget. */
	QWidget * dialogParent() const;
	/*! The interactive comparison of versions and the dialog that follows it. */
	void offerUpdate();

	/*! Version of the running program. */
	QString					m_currentVersion;
	/*! True for an interactive check. */
	bool					m_showDialogs;
	/*! Version the user skipped; empty when none. */
	QString					m_skippedVersion;
	/*! The update-information address up to its last "/". */
	QString					m_downloadBase;
	/*! The change log of the last text that had one. */
	QString					m_changelog;
	/*! Change log sections by language id; accumulate over checks. */
	QMap<QString, QString>	m_changelogs;
	/*! Version offered by the update information. */
	QString					m_newVersion;
	/*! m_downloadBase + "/" + installer file name. */
	QString					m_installerAddress;
	/*! SHA-256 of the installer as given by the update information. */
	QString					m_installerSha256;
	/*! Path of the stored installer. */
	QString					m_installerPath;
	/*! MD5 digest of the stored installer. */
	std::string				m_installerDigest;
	/*! Owned (child). */
	QNetworkAccessManager *	m_networkManager;
};

} // namespace QtVela

#endif // QtVela_AutoUpdaterH
