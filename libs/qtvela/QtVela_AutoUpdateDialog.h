#ifndef QtVela_AutoUpdateDialogH
#define QtVela_AutoUpdateDialogH

#include <memory>
#include <string>

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>

#include "QtVela_Export.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace QtVela {

namespace Ui {
	class AutoUpdateDialog;
}

/*! The dialog of an interactive update check that offers a newer version: current and new
	version, the change log, the download of the installer package into a folder of the user's
	choice, and skipping this version for good. Built and run by
	QtVela::AutoUpdater::showUpdateDialog(), which reads m_skipUpdate, m_installerPath and
	m_installerDigest afterwards.

	An installer is something the user will run, so the download is guarded: the installer
	address must be https (http only to the loopback host), redirects are followed only to such
	addresses, TLS errors end the download, and the body is stored only when its SHA-256 matches
	the checksum of the update information. It is written all-or-nothing (an existing file of
	that name is replaced only then), never made executable and never started.
*/
class QTVELA_EXPORT AutoUpdateDialog : public QDialog {
	Q_OBJECT
public:
	explicit AutoUpdateDialog(QWidget * parent);
	~AutoUpdateDialog() override;

	/*! Shows the versions and the change log (the section of the current language, else the
		English one when the current language is not English, each as rich text; when that is
		empty the whole change-log text as plain text) and runs the dialog modally.
		installerSha256 is the checksum of the installer (64 hexadecimal digits; the download is
		refused without a well-formed one). Returns the dialog's result code.
	*/
	int run(const QString & currentVersion, const QString & newVersion, const QString & changelog,
			const QMap<QString, QString> & changelogs, const QString & installerAddress,
			const QString & installerSha256);

	/*! True when the user confirmed skipping this version. */
	bool			m_skipUpdate;
	/*! MD5 digest of the stored installer (32 lower-case hexadecimal digits); empty unless an
		installer was stored during the last run.
	*/
	std::string		m_installerDigest;
	/*! Full path of the stored installer; empty unless an installer that matched its checksum
		was stored during the last run.
	*/
	QString			m_installerPath;

private slots:
	/*! Checks address and checksum, asks for the folder and starts the download. */
	void on_pushButtonDownload_clicked();
	/*! Moves the progress bar; a busy indicator while the total is unknown. */
	void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
	/*! Checks and stores the installer, or reports why not. */
	void onDownloadFinished(QNetworkReply * reply);
	/*! Asks, and closes the dialog with m_skipUpdate set on Yes. */
	void on_pushButtonSkipUpdate_clicked();

private:
	/*! Shows the critical box "Download error" with the text. */
	void showDownloadError(const QString & text);
	/*! Writes the checked body into the chosen folder and reports the outcome. */
	void storeInstaller(const QByteArray & body);

	/*! The form. */
	std::unique_ptr<Ui::AutoUpdateDialog>	m_ui;
	/*! Where the installer is downloaded from. */
	QString									m_installerAddress;
	/*! The installer's SHA-256 as given by the update information. */
	QString									m_installerSha256;
	/*! The folder chosen for the download; the folder chooser starts there. */
	QString									m_downloadFolder;
	/*! Child of the dialog. */
	QNetworkAccessManager *					m_networkManager;
	/*! The download under way; null when none is. */
	QPointer<QNetworkReply>					m_reply;
};

} // namespace QtVela

#endif // QtVela_AutoUpdateDialogH
