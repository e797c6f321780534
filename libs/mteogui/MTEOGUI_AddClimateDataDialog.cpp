/*
 * Adds a climate station to the user database, from a server or from a local file, and announces
 * it with addStation. A remote station goes from the tree selection to download(), which starts a
 * request and keeps a copy of the station in m_pending, and then through requestFinished() to
 * fileDownload(), which parses, stores and rereads the file. A local file is written directly by
 * addLocalFile(). Selection changes, page changes and downloads all set the state of the one add
 * button, so the latest of them decides it.
 */
#include "MTEOGUI_AddClimateDataDialog.h"
#include "ui_MTEOGUI_AddClimateDataDialog.h"

#include <sstream>
#include <string>

#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <QtVela_SecureDownload.h>

#include <KOR_Exception.h>
#include <MTEO_ClimateDataLoader.h>

#include "MTEOGUI_ClimateItemDelegate.h"
#include "MTEOGUI_ClimateTreeModelRemote.h"
#include "MTEOGUI_UserDatabasePath.h"

namespace MTEOGUI {

namespace {

/*! Marks a reply aborted because its body grew too large. */
const char * const TOO_LARGE_PROPERTY = "climateDownloadTooLarge";

} // namespace


// The delegate is given the parameter before it is moved into m_settings. Members are initialised
// in the order of their declaration, so m_delegate has to be declared before m_settings.
AddClimateDataDialog::AddClimateDataDialog(Settings settings, QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui_AddClimateDataDialog),
	m_delegate(new ClimateItemDelegate(settings, this)),
	m_settings(std::move(settings)),
	m_networkManager(new QNetworkAccessManager(this))
{
	m_ui->setupUi(this);
	m_ui->widgetAddFromFile->setupUI(m_settings);

	m_remoteModel = new ClimateTreeModelRemote(m_settings, m_ui->treeViewRemote, this);
	m_ui->treeViewRemote->setModel(m_remoteModel);
	m_ui->treeViewRemote->setItemDelegateForColumn(0, m_delegate);
	m_ui->treeViewRemote->setUniformRowHeights(true);
	m_ui->treeViewRemote->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

	m_ui->pushButtonAdd->setEnabled(false);
	// A page change can run on_tabWidget_currentChanged(), which queries the file widget, so that
	// widget is set up first. If this page is already current no signal comes, and the group box
	// is hidden explicitly.
	m_ui->tabWidget->setCurrentWidget(m_ui->tabFile);
	m_ui->groupBoxData->setVisible(false);

	// setModel() gives the view a new selection model, so this connection can only be made after
	// it.
	connect(m_ui->treeViewRemote->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &AddClimateDataDialog::onSelectedRemote);
	connect(m_ui->widgetAddFromFile, &AddClimateFileWidget::fileSelected, this, &AddClimateDataDialog::onSelectedFile);
}


AddClimateDataDialog::~AddClimateDataDialog() {
	// replies still running go with the network manager; none may report to a half-destroyed dialog
	for (const auto & pending : m_pending)
		disconnect(pending.first, nullptr, this, nullptr);
}


void AddClimateDataDialog::setJsonConfig(const QString & json, QWidget * parent) {
	m_remoteModel->update(json, parent);
}


void AddClimateDataDialog::setRemotePath(const KOR::Path & path, QWidget * parent) {
	m_remoteModel->update(path, parent);
}


StationInformation * AddClimateDataDialog::selectedRemoteStation() const {
	const QModelIndexList indexes = m_ui->treeViewRemote->selectionModel()->selectedIndexes();
	if (indexes.isEmpty())
		return nullptr;
	return m_remoteModel->stationFromIndex(indexes.front());
}


void AddClimateDataDialog::onSelectedRemote(const QItemSelection & selected, const QItemSelection &) {
	m_ui->lineEditSelectedFile->setText(tr("None"));
	m_ui->labelMeanTemperature->setText(QString());
	m_ui->labelRainSum->setText(QString());
	const StationInformation * station = nullptr;
	// When the selection is cleared there are no selected indexes: the labels stay empty, the
	// button is disabled and stationSelected carries null, which its receivers must expect.
	if (!selected.indexes().isEmpty())
		station = m_remoteModel->stationFromIndex(selected.indexes().front());
	if (station != nullptr) {
		m_ui->labelMeanTemperature->setText(tr("%1 C").arg(station->m_averageTemperature, 0, 'f', 2));
		m_ui->labelRainSum->setText(tr("%1 L").arg(station->m_annualPrecipitation, 0, 'f', 2));
		m_ui->pushButtonAdd->setEnabled(true);
		m_ui->lineEditSelectedFile->setText(station->m_name);
	}
	else
		m_ui->pushButtonAdd->setEnabled(false);
	emit stationSelected(station);
}


void AddClimateDataDialog::onSelectedFile(QString file) {
	m_ui->pushButtonAdd->setEnabled(!file.isEmpty());
	m_ui->lineEditSelectedFile->setText(file.isEmpty() ? tr("None") : file);
}


void AddClimateDataDialog::on_tabWidget_currentChanged(int index) {
	// Index 0 is the server page. The button is evaluated anew on each change, because both pages
	// share it and the other page may have left it enabled.
	if (index == 0) {
		m_ui->groupBoxData->setVisible(true);
		m_ui->pushButtonAdd->setEnabled(selectedRemoteStation() != nullptr);
		return;
	}
	m_ui->groupBoxData->setVisible(false);
	bool valid = false;
	try {
		valid = m_ui->widgetAddFromFile->userClimateFile().isValid() && m_ui->widgetAddFromFile->hasValidStation();
	}
	catch (KOR::Exception &) {
		// the chosen file can no longer be read
		valid = false;
	}
	m_ui->pushButtonAdd->setEnabled(valid);
}


void AddClimateDataDialog::on_pushButtonAdd_clicked() {
	if (m_ui->tabWidget->currentIndex() != 0) {
		addLocalFile();
		return;
	}
	const StationInformation * station = selectedRemoteStation();
	if (station == nullptr)
		return;
	download(*station);
}


void AddClimateDataDialog::download(const StationInformation & station) {
	// the server's names become the request path and folders of the user database: each must
	// stay one plain name
	QStringList encodedParts;
	const QStringList parts = station.m_filename.split(QLatin1Char('/'));
	// The target folder is worked out before the request, so a station that could not be filed is
	// not downloaded at all.
	bool safe = !station.m_filename.isEmpty() && downloadFolder(station).isValid();
	for (const QString & part : parts) {
		// Percent encoding leaves dots as they are, so these two names have to be refused here.
		if (part == QLatin1String(".") || part == QLatin1String(".."))
			safe = false;
		// Each part is encoded separately so that the slashes between them remain separators,
		// while characters such as # or ? cannot end the path: "a b/c#1" becomes "a%20b/c%231".
		encodedParts << QString::fromLatin1(QUrl::toPercentEncoding(part));
	}
	if (!safe) {
		critical(tr("Climate data import"), tr("Invalid station data from remote server."));
		return;
	}
	const QString address = m_settings.m_climateServerURL + QStringLiteral("/climate/") + encodedParts.join(QLatin1Char('/'));
	const QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
	QNetworkReply * reply = m_networkManager->get(request);
	// requestFinished() discards replies it does not find here, so the entry is made before
	// control returns to the event loop.
	m_pending.emplace(reply, station);
	// A new selection can enable the button again while this download runs, so several replies may
	// be pending at once.
	m_ui->pushButtonAdd->setEnabled(false);
	// a body announced or grown beyond the limit is not read on
	const auto checkSize = [reply]() {
		if (reply->isFinished())
			return;
		// Without a length header this is 0, and then only the received amount counts. Nothing is
		// read from the reply before it has finished, so bytesAvailable() is the whole body
		// received so far.
		const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
		if (announced > MAX_DOWNLOAD_SIZE || reply->bytesAvailable() > MAX_DOWNLOAD_SIZE) {
			// Set before abort(), because abort() makes the reply emit finished() and
			// requestFinished() chooses its message by this property.
			reply->setProperty(TOO_LARGE_PROPERTY, true);
			reply->abort();
		}
	};
	connect(reply, &QNetworkReply::metaDataChanged, this, checkSize);
	connect(reply, &QNetworkReply::readyRead, this, checkSize);
	connect(reply, &QNetworkReply::finished, this, &AddClimateDataDialog::requestFinished);
}


// From the widest to the narrowest level. Empty names stay in this list, while downloadFolder()
// leaves them out of the path.
QStringList AddClimateDataDialog::downloadCategories(const StationInformation & station) {
	return QStringList{ClimateTreeModelRemote::continentNames(station.m_continent), station.m_countryLong,
					   station.m_provinceLong, station.m_city};
}


// An invalid path signals that a name cannot be used or that no user database folder is set. With
// the folder /db, the continent Europe, the country Germany, no province and the city Dresden the
// result is /db/Europe/Germany/Dresden.
KOR::Path AddClimateDataDialog::downloadFolder(const StationInformation & station) const {
	if (m_settings.m_userClimateDBDir.isEmpty() || !isPlainPathComponent(station.m_name))
		return KOR::Path();
	KOR::Path folder(m_settings.m_userClimateDBDir.toStdString());
	for (const QString & name : downloadCategories(station)) {
		if (name.isEmpty())
			continue;
		if (!isPlainPathComponent(name))
			return KOR::Path();
		folder /= name.toStdString();
	}
	return folder;
}


void AddClimateDataDialog::requestFinished() {
	// sender() is only set while a signal is being delivered, so this slot has to be run by the
	// reply's finished().
	QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	if (reply == nullptr) {
		m_ui->pushButtonAdd->setEnabled(true);
		critical(tr("Climate data import"), tr("No response from remote server. Cannot read climate data."));
		return;
	}
	// the station the download was sent for, whatever is selected now
	const auto pending = m_pending.find(reply);
	if (pending == m_pending.end()) {
		reply->deleteLater();
		return;
	}
	// A copy, as erasing the entry destroys the station it holds.
	const StationInformation station = pending->second;
	m_pending.erase(pending);

	if (reply->error() != QNetworkReply::NoError) {
		const QString text = reply->property(TOO_LARGE_PROPERTY).toBool()
			? tr("The climate data from the remote server are larger than %1 MiB.").arg(MAX_DOWNLOAD_SIZE / (1024 * 1024))
			: QtVela::networkErrorText(*reply);
		reply->deleteLater();
		m_ui->pushButtonAdd->setEnabled(true);
		critical(tr("Remote access error"), text);
		return;
	}
	// This only schedules the deletion, so the body can still be read in the next line.
	reply->deleteLater();
	fileDownload(reply->readAll(), station);
	m_ui->pushButtonAdd->setEnabled(true);
}


// The station is taken by value because reading the stored file overwrites its fields.
void AddClimateDataDialog::fileDownload(const QByteArray & body, StationInformation station) {
	MTEO::ClimateDataLoader loader;
	// The body is parsed before any folder or file is created, so data that cannot be read leave
	// no trace in the database.
	try {
		std::istringstream in(std::string(body.constData(), static_cast<std::size_t>(body.size())),
							  std::ios_base::in | std::ios_base::binary);
		loader.readClimateDataKOR(in, false);
	}
	catch (KOR::Exception &) {
		critical(tr("Climate data import"), tr("Cannot read climate data."));
		return;
	}
	// City and country from the server's station list replace those of the downloaded data before
	// the file is written.
	loader.m_city = station.m_city.toStdString();
	loader.m_country = station.m_countryLong.toStdString();

	const KOR::Path folder = downloadFolder(station);
	KOR::Path target = folder;
	target /= (station.m_name + QStringLiteral(".c6b")).toStdString();
	// The individual names are checked in downloadFolder(). This also tests the finished path,
	// file name included, before anything is created.
	if (!folder.isValid() || !liesBelow(m_settings.m_userClimateDBDir, QString::fromStdString(target.str()))) {
		critical(tr("Climate data import"), tr("Invalid station data from remote server."));
		return;
	}
	if (!folder.isDirectory() && !KOR::Path::makePath(folder)) {
		critical(tr("Climate data import"), tr("Cannot write climate data to user database"));
		return;
	}
	// An existing file is never overwritten, but the function goes on: the station is then read
	// from that file and announced like a new one.
	if (!target.exists()) {
		try {
			loader.writeClimateDataKOR(target);
		}
		catch (KOR::Exception & ex) {
			ex.writeMsgStackToError();
			critical(tr("Climate data import"), tr("Cannot write climate data to user database"));
			return;
		}
		information(tr("Climate data import"), tr("Climate added to user database."));
	}
	else
		information(tr("Climate data import"), tr("Climate file already exist. Climate not added."));

	// the folders the file was filed under; reading the file replaces city and country by those
	// of its header
	const QStringList categories = downloadCategories(station);
	try {
		station.readInfo(QFileInfo(QString::fromStdString(target.str())), CS_UserDatabase, true, false);
	}
	catch (KOR::Exception &) {
		critical(tr("Climate data import"), tr("Cannot read climate data."));
		return;
	}
	station.m_categories = categories;
	emit addStation(station);
}


void AddClimateDataDialog::addLocalFile() {
	const KOR::Path target = m_ui->widgetAddFromFile->userClimateFile();
	if (!target.isValid())
		return;
	if (target.exists()) {
		critical(tr("Write error"), tr("A climate file with this name already exists in the user database."));
		return;
	}
	bool written = false;
	// Declared outside the try block because it is announced after the write has succeeded.
	StationInformation station(m_settings.m_langId);
	try {
		station = m_ui->widgetAddFromFile->currentStation();
		const KOR::Path folder = target.parentPath();
		// new categories are new folders
		written = (folder.isDirectory() || KOR::Path::makePath(folder)) && station.writeKORFile(target);
	}
	catch (KOR::Exception &) {
		written = false;
	}
	// Reached with false when the folder cannot be made, when the write reports failure or when an
	// exception was thrown. The station is then not announced.
	if (!written) {
		critical(tr("Write error"), tr("Cannot write climate data to user database"));
		return;
	}
	information(tr("Write success"), tr("Climate data written to user database"));
	emit addStation(station);
}


void AddClimateDataDialog::critical(const QString & title, const QString & text) {
	QMessageBox::critical(this, title, text, QMessageBox::Ok);
}


void AddClimateDataDialog::information(const QString & title, const QString & text) {
	QMessageBox::information(this, title, text, QMessageBox::Ok);
}

} // namespace MTEOGUI
