#include "QtVela_AutoUpdateDialog.h"
#include "ui_QtVela_AutoUpdateDialog.h"

#include <vector>

#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QScreen>
#include <QUrl>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_crypt.h>

#include "QtVela_Directories.h"
#include "QtVela_LanguageHandler.h"
#include "QtVela_SecureDownload.h"
#include "QtVela_UpdateInformation.h"

namespace QtVela {

AutoUpdateDialog::AutoUpdateDialog(QWidget * parent) :
	QDialog(parent),
	m_skipUpdate(false),
	m_ui(new Ui::AutoUpdateDialog),
	m_networkManager(nullptr)
{
	m_ui->setupUi(this);
	setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

	QFont font("Monospace");
	font.setStyleHint(QFont::TypeWriter);
	m_ui->textBrowserChangeLog->setFont(font);
	m_ui->textBrowserChangeLog->setLineWrapMode(QTextEdit::NoWrap);
	m_ui->progressBarDownload->setVisible(false);

	if (const QScreen * screen = QGuiApplication::primaryScreen())
		resize(screen->size().width() * 60 / 100, screen->size().height() * 80 / 100);

	m_networkManager = new QNetworkAccessManager(this);
	connect(m_networkManager, &QNetworkAccessManager::finished, this, &AutoUpdateDialog::onDownloadFinished);
}


AutoUpdateDialog::~AutoUpdateDialog() {
	// closing the dialog abandons a download under way
	m_networkManager->disconnect(this);
	if (!m_reply.isNull()) {
		m_reply->disconnect(this);
		m_reply->abort();
	}
}


int AutoUpdateDialog::run(const QString & currentVersion, const QString & newVersion, const QString & changelog,
						  const QMap<QString, QString> & changelogs, const QString & installerAddress,
						  const QString & installerSha256)
{
	m_ui->labelCurrentVersionNumber->setText(currentVersion);
	m_ui->labelNewVersionNumber->setText(newVersion);
	m_installerDigest.clear();
	m_installerPath.clear();

	const QString text = changeLogForLanguage(changelogs, LanguageHandler::langId());
	if (!text.isEmpty()) {
		m_ui->textBrowserChangeLog->setLineWrapMode(QTextEdit::WidgetWidth);
		m_ui->textBrowserChangeLog->setHtml(text);
	}
	else {
		m_ui->textBrowserChangeLog->setLineWrapMode(QTextEdit::NoWrap);
		m_ui->textBrowserChangeLog->setPlainText(changelog);
	}

	m_installerAddress = installerAddress;
	m_installerSha256 = installerSha256;
	return exec();
}


void AutoUpdateDialog::on_pushButtonDownload_clicked() {
	const char * const FUNC_ID = "[AutoUpdateDialog::on_pushButtonDownload_clicked]";
	const QUrl address(m_installerAddress, QUrl::TolerantMode);
	if (!isSecureUpdateAddress(address)) {
		reportInsecureAddress(m_installerAddress, FUNC_ID);
		showDownloadError(tr("Couldn't download the update."));
		return;
	}
	if (!isPlainInstallerFileName(address.fileName())) {
		KOR::KOR_Message(tr("Installer address '%1' does not end in a plain file name.").arg(m_installerAddress)
							 .toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		showDownloadError(tr("Couldn't download the update."));
		return;
	}
	// without a checksum the download could not be told from a forged one
	if (!isWellFormedSha256(m_installerSha256)) {
		showDownloadError(tr("The update information gives no checksum for the installer. "
							 "Please download and install the update manually."));
		return;
	}

	// the folder of an earlier download, else the user's download folder (else the home folder)
	QString startFolder = m_downloadFolder;
	if (startFolder.isEmpty())
		startFolder = QFileInfo(Directories::updateFilePath()).isDir() ? Directories::updateFilePath() : QDir::homePath();
	const QString folder = QFileDialog::getExistingDirectory(this, tr("Select folder"), startFolder,
		QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
	if (folder.isEmpty())
		return;
	m_downloadFolder = folder;
	KOR::KOR_Message((tr("Downloading update installer to '%1'.").arg(folder) + "\n").toStdString(), KOR::MSG_PROGRESS,
					 FUNC_ID, 1);

	m_reply = getSecurely(*m_networkManager, address, FUNC_ID);
	connect(m_reply, &QNetworkReply::downloadProgress, this, &AutoUpdateDialog::onDownloadProgress);
	m_ui->pushButtonDownload->setEnabled(false);
	m_ui->progressBarDownload->setRange(0, 100);
	m_ui->progressBarDownload->setValue(0);
	m_ui->progressBarDownload->setVisible(true);
}


void AutoUpdateDialog::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal) {
	if (bytesTotal == -1) {
		// unknown length: busy indicator
		m_ui->progressBarDownload->setRange(0, 0);
		m_ui->progressBarDownload->setValue(0);
		return;
	}
	m_ui->progressBarDownload->setMaximum(static_cast<int>(bytesTotal));
	m_ui->progressBarDownload->setValue(static_cast<int>(bytesReceived));
}


void AutoUpdateDialog::onDownloadFinished(QNetworkReply * reply) {
	const char * const FUNC_ID = "[AutoUpdateDialog::onDownloadFinished]";
	reply->deleteLater();
	if (reply != m_reply)
		return;
	m_reply = nullptr;
	m_ui->progressBarDownload->setVisible(false);
	m_ui->pushButtonDownload->setEnabled(true);

	if (reply->error() != QNetworkReply::NoError) {
		KOR::KOR_Message(tr("Network error: %1").arg(networkErrorText(*reply)).toStdString(), KOR::MSG_ERROR,
						 FUNC_ID, -1);
		showDownloadError(tr("Couldn't download the update."));
		return;
	}

	const QByteArray body = reply->readAll();
	const QString sha256 = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
	if (sha256.compare(m_installerSha256, Qt::CaseInsensitive) != 0) {
		KOR::KOR_Message(tr("Installer checksum mismatch: expected %1, got %2.").arg(m_installerSha256, sha256)
							 .toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		showDownloadError(tr("The downloaded installer does not match its checksum and was discarded."));
		return;
	}
	storeInstaller(body);
}


void AutoUpdateDialog::storeInstaller(const QByteArray & body) {
	const QString fileName = QUrl(m_installerAddress, QUrl::TolerantMode).fileName();
	const QString target = QDir::toNativeSeparators(m_downloadFolder + "/" + fileName);
	const QString notStored = tr("The update installer could not be stored on the machine, possibly through "
								 "access restrictions. Please download and install the update manually.");
	if (body.isEmpty() || !QDir().mkpath(m_downloadFolder)) {
		QMessageBox::information(this, tr("Download complete"), notStored);
		return;
	}

	// all-or-nothing: an existing file of that name is replaced only by a complete installer
	QSaveFile file(target);
	if (!file.open(QIODevice::WriteOnly)) {
		QMessageBox::information(this, tr("Download complete"), notStored);
		return;
	}
	// the permissions of a replaced file are taken over, but an installer is never executable
	file.setPermissions(file.permissions() & ~(QFileDevice::ExeOwner | QFileDevice::ExeUser
											   | QFileDevice::ExeGroup | QFileDevice::ExeOther));
	if (file.write(body) != body.size() || !file.commit() || QFileInfo(target).size() != body.size()) {
		file.cancelWriting();
		QMessageBox::information(this, tr("Download complete"), notStored);
		return;
	}

	const std::vector<unsigned char> bytes(body.constBegin(), body.constEnd());
	m_installerDigest = KOR::md5_str(bytes);
	m_installerPath = target;
	QMessageBox::information(this, tr("Download complete"),
							 tr("The software updater has downloaded the new software package in %1.").arg(target));
}


void AutoUpdateDialog::on_pushButtonSkipUpdate_clicked() {
	const int answer = QMessageBox::question(this, tr("Skip update"),
		tr("Would you like to skip this update and and not be reminded again for this version?"),
		QMessageBox::Yes | QMessageBox::No);
	if (answer == QMessageBox::Yes) {
		m_skipUpdate = true;
		reject();
	}
}


void AutoUpdateDialog::showDownloadError(const QString & text) {
	QMessageBox::critical(this, tr("Download error"), text);
}

} // namespace QtVela
