#include "QtVela_AutoUpdater.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Version.h>

#include "QtVela_AutoUpdateDialog.h"
#include "QtVela_LanguageHandler.h"
#include "QtVela_SecureDownload.h"
#include "QtVela_UpdateInformation.h"

namespace QtVela {

AutoUpdater::AutoUpdater(QObject * parent) :
	QObject(parent),
	m_showDialogs(false),
	m_networkManager(new QNetworkAccessManager(this))
{
	connect(m_networkManager, &QNetworkAccessManager::finished, this, &AutoUpdater::downloadFinished);
	connect(m_networkManager, &QNetworkAccessManager::sslErrors, this, &AutoUpdater::onSslErrors);
}


void AutoUpdater::checkForUpdateInfo(const QString & url, const char * currentVersion, bool showDialogs,
									 QString skippedVersion)
{
	const char * const FUNC_ID = "[AutoUpdater::checkForUpdateInfo]";
	m_currentVersion = currentVersion == nullptr ? QString() : QString::fromUtf8(currentVersion);
	m_showDialogs = showDialogs;
	m_skippedVersion = skippedVersion;
	m_downloadBase = updateDownloadBase(url);

	const QUrl address(url, QUrl::TolerantMode);
	if (!isSecureUpdateAddress(address)) {
		reportInsecureAddress(url, FUNC_ID);
		// the outcome arrives from the event loop, as that of a request would
		QMetaObject::invokeMethod(this, [this, showDialogs]() {
			if (showDialogs)
				QMessageBox::critical(dialogParent(), tr("Connection error"), tr("Could not retrieve update information."));
			else
				emit updateInfoRetrieved(2, QString());
		}, Qt::QueuedConnection);
		return;
	}
	getSecurely(*m_networkManager, address, FUNC_ID);
}


void AutoUpdater::downloadFinished(QNetworkReply * reply) {
	const char * const FUNC_ID = "[AutoUpdater::downloadFinished]";
	reply->deleteLater();

	if (reply->error() != QNetworkReply::NoError) {
		KOR::KOR_Message(tr("Network error: %1").arg(networkErrorText(*reply)).toStdString(), KOR::MSG_ERROR,
						 FUNC_ID, -1);
		if (m_showDialogs)
			QMessageBox::critical(dialogParent(), tr("Connection error"), tr("Could not retrieve update information."));
		else
			emit updateInfoRetrieved(2, QString());
		return;
	}

	const UpdateInformation info = UpdateInformation::read(QString::fromUtf8(reply->readAll()));
	if (info.m_hasChangeLog)
		m_changelog = info.m_changeLogText;
	for (auto it = info.m_changeLogs.constBegin(); it != info.m_changeLogs.constEnd(); ++it)
		m_changelogs[it.key()] = it.value();
	if (!info.m_invalidInstallerFileName.isEmpty())
		KOR::KOR_Message(tr("Update information names an invalid installer file '%1'.")
							 .arg(info.m_invalidInstallerFileName).toStdString(), KOR::MSG_WARNING, FUNC_ID, -1);

	if (info.resultCode() != 0) {
		if (m_showDialogs)
			showChangelogInfo(dialogParent());
		else
			emit updateInfoRetrieved(1, QString());
		return;
	}

	m_newVersion = info.m_newVersion;
	m_installerAddress = m_downloadBase + "/" + info.m_installerFileName;
	m_installerSha256 = info.m_installerSha256;
	// the receiver of a silent check compares the versions itself
	if (!m_showDialogs) {
		emit updateInfoRetrieved(0, m_newVersion);
		return;
	}
	offerUpdate();
}


void AutoUpdater::onSslErrors(QNetworkReply * /*reply*/, const QList<QSslError> & errors) {
	// not ignored: the handshake fails and the reply ends with a network error
	for (const QSslError & error : errors)
		qCritical().noquote() << "TLS error:" << error.errorString();
}


void AutoUpdater::offerUpdate() {
	const std::string current = m_currentVersion.toStdString();
	const std::string offered = m_newVersion.toStdString();
	std::string reference = current;
	try {
		if (!KOR::Version::lesserVersionNumber(current, offered)) {
			showChangelogInfo(dialogParent());
			return;
		}
		// a skipped version that cannot be read counts as none
		try {
			if (!m_skippedVersion.isEmpty() && KOR::Version::lesserVersionNumber(current, m_skippedVersion.toStdString()))
				reference = m_skippedVersion.toStdString();
		}
		catch (KOR::Exception &) {
		}
		if (!KOR::Version::lesserVersionNumber(reference, offered))
			return;
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(dialogParent(), tr("Update check"),
							  tr("The offered version '%1' cannot be compared with this version.").arg(m_newVersion));
		return;
	}

	bool skip = false;
	showUpdateDialog(dialogParent(), m_currentVersion, m_newVersion, m_changelog, m_changelogs,
					 m_installerAddress, m_installerSha256, m_installerPath, m_installerDigest, skip);
	if (skip)
		emit updateRejected(m_newVersion);
}


void AutoUpdater::showChangelogInfo(QWidget * parent) {
	QDialog dlg(parent);
	dlg.setWindowFlags(dlg.windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
	dlg.setWindowTitle(tr("No update available"));
	QVBoxLayout * layout = new QVBoxLayout(&dlg);
	layout->addWidget(new QLabel(tr("There is currently no update available for this software and platform/OS."), &dlg));
	QPlainTextEdit * edit = new QPlainTextEdit(&dlg);
	edit->setReadOnly(true);
	QFont font("Monospace", 8);
	font.setStyleHint(QFont::TypeWriter);
	edit->setFont(font);
	edit->setLineWrapMode(QPlainTextEdit::NoWrap);
	layout->addWidget(edit);

	QString text = changeLogForLanguage(m_changelogs, LanguageHandler::langId());
	if (text.isEmpty()) {
		text = m_changelog;
		const int pos = text.indexOf("CHANGES");
		if (pos > 0)
			text = text.mid(pos);
	}
	edit->setPlainText(text);

	QScreen * screen = nullptr;
	if (parent != nullptr && parent->window()->windowHandle() != nullptr)
		screen = parent->window()->windowHandle()->screen();
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	if (screen != nullptr)
		dlg.resize(screen->size().width() * 60 / 100, screen->size().height() * 80 / 100);
	dlg.exec();
}


void AutoUpdater::showUpdateDialog(QWidget * parent, const QString & currentVersion, const QString & newVersion,
								   const QString & changelog, const QMap<QString, QString> & changelogs,
								   const QString & installerAddress, const QString & installerSha256,
								   QString & installerPath, std::string & installerDigest, bool & skip)
{
	AutoUpdateDialog dlg(parent);
	dlg.run(currentVersion, newVersion, changelog, changelogs, installerAddress, installerSha256);
	installerPath = dlg.m_installerPath;
	installerDigest = dlg.m_installerDigest;
	skip = dlg.m_skipUpdate;
}


QWidget * AutoUpdater::dialogParent() const {
	return qobject_cast<QWidget *>(parent());
}

} // namespace QtVela
