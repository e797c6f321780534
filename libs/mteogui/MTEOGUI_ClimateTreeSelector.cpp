/*
 * Shows the climate databases as a tree, reports the selected station and fetches the server's
 * station list, from which stations can be added. setupUI() supplies settings, delegate and data,
 * then requests the list at once or leaves that to showEvent(). m_reply refers to the one current
 * request; its handlers store the text in m_jsonConfig or clear it, and switch the add button
 * along with it. Updating or extending the database resets the model, so expanded folders are
 * remembered as paths of names instead of indexes.
 */
#include "MTEOGUI_ClimateTreeSelector.h"
#include "MTEOGUI_AddClimateDataDialog.h"
#include "ui_MTEOGUI_ClimateTreeSelector.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <QtVela_SecureDownload.h>

#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include "MTEOGUI_ClimateItemDelegate.h"
#include "MTEOGUI_ClimateTableViewDialog.h"
#include "MTEOGUI_ClimateTreeModelDatabase.h"

namespace MTEOGUI {

namespace {
/*! Set on a reply aborted for its size. */
const char * const TOO_LARGE_PROPERTY = "stationListTooLarge";
}


ClimateTreeSelector::ClimateTreeSelector(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_ClimateTreeSelector),
	m_model(new ClimateTreeModelDatabase(this)),
	m_networkManager(new QNetworkAccessManager)
{
	m_ui->setupUi(this);
	// The view creates its selection model here, so the connection to selectionChanged below has
	// to come afterwards.
	m_ui->treeView->setModel(m_model);
	// Lets the view measure one row instead of all, which requires that the rows are equally high.
	m_ui->treeView->setUniformRowHeights(true);
	m_ui->treeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
	connect(m_ui->treeView->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &ClimateTreeSelector::onClimateSelectionChanged);
	m_ui->toolButtonAddClimateFile->setEnabled(false);
	// only a click by the user changes the filter, not a state set by program; the initial
	// states equal the model's initial view flags
	connect(m_ui->checkBoxShortwaveRadiation, &QCheckBox::clicked, this, &ClimateTreeSelector::updateFilterFlags);
	connect(m_ui->checkBoxLongwaveRadiation, &QCheckBox::clicked, this, &ClimateTreeSelector::updateFilterFlags);
	connect(m_ui->checkBoxRain, &QCheckBox::clicked, this, &ClimateTreeSelector::updateFilterFlags);
}


ClimateTreeSelector::~ClimateTreeSelector() {
	// Aborting a reply emits signals; abandonRequest() cuts them off first, so no handler runs on
	// a widget being destroyed.
	abandonRequest();
}


void ClimateTreeSelector::setupUI(Settings settings) {
	m_settings = std::move(settings);
	// The view does not own its delegate. The new one is installed before the swap, and the old
	// one dies at the end of this method, when the view no longer refers to it.
	std::unique_ptr<ClimateItemDelegate> delegate(new ClimateItemDelegate(m_settings, nullptr));
	m_ui->treeView->setItemDelegateForColumn(0, delegate.get());
	m_delegate.swap(delegate);
	updateData();
	// The reset in updateData() has collapsed the tree, so expanding must follow it.
	m_ui->treeView->expandAll();

	// isVisible() is also false while a parent widget is hidden. Several calls before the first
	// showing lead to a single request, made with the latest settings.
	if (m_requestWhenShown && !isVisible()) {
		// the list of an earlier request stays until the new one is sent
		m_requestPending = true;
		return;
	}
	requestStationList();
}


void ClimateTreeSelector::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	if (m_requestPending)
		requestStationList();
}


void ClimateTreeSelector::requestStationList() {
	// Cleared first, so that showing the widget again does not repeat the request.
	m_requestPending = false;
	// a new request replaces one still running, which must not report anything any more
	abandonRequest();
	clearStationList();
	m_ui->labelServerStatus->clear();
	m_ui->labelServerStatus->setVisible(false);
	const QUrl url(m_settings.m_climateServerURL + QStringLiteral("/complete_climate.json"));
	m_reply = m_networkManager->get(QNetworkRequest(url));
	// After a failure Qt emits errorOccurred() and then finished(): requestError() reports,
	// requestFinished() releases the reply.
	connect(m_reply.data(), &QNetworkReply::finished, this, &ClimateTreeSelector::requestFinished);
	connect(m_reply.data(), &QNetworkReply::errorOccurred, this, &ClimateTreeSelector::requestError);
	// Checks the announced length as soon as the headers are in, before the body has been loaded.
	// A missing header gives 0 and passes; the progress check then decides.
	connect(m_reply.data(), &QNetworkReply::metaDataChanged, this, [this]() {
		if (!m_reply.isNull())
			checkStationListSize(m_reply.data(), 0, m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
	});
	connect(m_reply.data(), &QNetworkReply::downloadProgress, this, &ClimateTreeSelector::requestProgress);
}


// Reads the databases again, but keeps the delegate and the station list that setupUI() brought
// in.
void ClimateTreeSelector::setSettings(const Settings & settings) {
	m_settings = settings;
	updateData();
}


void ClimateTreeSelector::updateData() {
	m_model->updateData(m_settings);
}


void ClimateTreeSelector::updateFilterFlags() {
	// The model answers with a layout change, not a reset, so expanded folders stay expanded and
	// no state needs saving.
	m_model->setViewFlags(m_ui->checkBoxShortwaveRadiation->isChecked(), m_ui->checkBoxLongwaveRadiation->isChecked(),
						  m_ui->checkBoxRain->isChecked());
}


void ClimateTreeSelector::on_toolButtonExpandAll_clicked() {
	m_ui->treeView->expandAll();
}


void ClimateTreeSelector::on_toolButtonCollapsAll_clicked() {
	m_ui->treeView->collapseAll();
}


// Returns a copy, which outlives the next model reset. The first index is enough, as both columns
// of a row lead to the same record. Without a station the result is an empty record in the
// settings' language, which callers can tell by hasData().
StationInformation ClimateTreeSelector::stationOf(const QModelIndexList & indexes) const {
	if (!indexes.isEmpty()) {
		const StationInformation * station = m_model->stationFromIndex(indexes.front());
		if (station != nullptr)
			return *station;
	}
	return StationInformation(m_settings.m_langId);
}


// 'selected' holds only what was newly selected, so a mere deselection emits an empty record.
void ClimateTreeSelector::onClimateSelectionChanged(const QItemSelection & selected, const QItemSelection &) {
	// folders and disabled stations contribute no index
	emit climateSelected(stationOf(selected.indexes()));
}


void ClimateTreeSelector::on_toolButtonTableView_clicked() {
	const StationInformation station = selectedClimate();
	if (!station.hasData())
		return;
	// the dialog edits its own copy: the station's data stay as read
	MTEO::ClimateDataLoader data = station.loader();
	// the dialog's title shows the city in the language of the station record, not the encoded
	// multi-language text of the file
	if (!station.m_city.isEmpty())
		data.m_city = station.m_city.toUtf8().toStdString();
	ClimateTableViewDialog dlg(nullptr);
	dlg.show(&data);
}


// Unlike the signal, this reads the whole current selection.
StationInformation ClimateTreeSelector::selectedClimate() const {
	return stationOf(m_ui->treeView->selectionModel()->selection().indexes());
}


// Resolves a leading database placeholder before the search: the placeholder followed by
// "/Europe/a.c6b" with the directory "/data/db" becomes "/data/db/Europe/a.c6b". Other paths are
// searched as they are. The result tells whether the file is in the tree.
bool ClimateTreeSelector::selectClimateFile(const KOR::Path & climateFile, ClimateSource source, bool emitSignals) {
	QString path = QString::fromStdString(climateFile.str());
	QString placeholder;
	QString directory;
	if (source == CS_Database) {
		placeholder = CLIMATE_DB_PLACEHOLDER;
		directory = m_settings.m_climateDBDir;
	}
	else if (source == CS_UserDatabase) {
		placeholder = USER_CLIMATE_DB_PLACEHOLDER;
		directory = m_settings.m_userClimateDBDir;
	}
	// Every string starts with an empty one, so without the first test paths from other sources
	// would be resolved against an empty directory.
	if (!placeholder.isEmpty() && path.startsWith(placeholder)) {
		QString rest = path.mid(placeholder.size());
		// The separators must go, because absoluteFilePath() returns an absolute argument
		// unchanged and "/Europe/a.c6b" would lose the database directory.
		while (rest.startsWith(QLatin1Char('/')) || rest.startsWith(QLatin1Char('\\')))
			rest.remove(0, 1);
		path = QDir(directory).absoluteFilePath(QDir::fromNativeSeparators(rest));
	}
	const QModelIndex index = m_model->itemByFilename(KOR::Path(path.toStdString()));
	if (!index.isValid())
		return false;
	QItemSelectionModel * selection = m_ui->treeView->selectionModel();
	const QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
	if (emitSignals) {
		selection->select(index, flags);
	}
	else {
		const bool blocked = selection->blockSignals(true);
		selection->select(index, flags);
		// Puts back the earlier state instead of plain false, so a block set by a caller survives.
		selection->blockSignals(blocked);
	}
	return true;
}


// A folder with this directory name counts as a hit too.
bool ClimateTreeSelector::selectByName(const QString & name) {
	const QModelIndex index = m_model->itemByName(name);
	if (!index.isValid())
		return false;
	m_ui->treeView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	return true;
}


// Takes the path literally; placeholders are resolved only in selectClimateFile().
bool ClimateTreeSelector::hasClimateFile(const KOR::Path & climateFile) const {
	return m_model->itemByFilename(climateFile).isValid();
}


// Joins the shown names from the top down, such as "Europe/Germany". The names depend on the
// language, so keys match only while the model shows the same one.
QString ClimateTreeSelector::itemKey(const QModelIndex & index) const {
	QStringList names;
	for (QModelIndex i = index.siblingAtColumn(0); i.isValid(); i = i.parent())
		names.prepend(m_model->data(i, Qt::DisplayRole).toString());
	return names.join(QLatin1Char('/'));
}


void ClimateTreeSelector::saveExpandedState() {
	m_expandedItems.clear();
	saveExpandedState(QModelIndex());
}


void ClimateTreeSelector::saveExpandedState(const QModelIndex & parent) {
	for (int row = 0; row < m_model->rowCount(parent); ++row) {
		const QModelIndex index = m_model->index(row, 0, parent);
		// Collapsed folders are skipped with all that lies below them, so an expanded folder
		// inside a collapsed one is not remembered.
		if (!index.isValid() || !m_ui->treeView->isExpanded(index))
			continue;
		m_expandedItems << itemKey(index);
		saveExpandedState(index);
	}
}


void ClimateTreeSelector::restoreExpandedState() {
	// Spares a repaint for each expanded folder.
	m_ui->treeView->setUpdatesEnabled(false);
	restoreExpandedState(QModelIndex());
	m_ui->treeView->setUpdatesEnabled(true);
}


void ClimateTreeSelector::restoreExpandedState(const QModelIndex & parent) {
	for (int row = 0; row < m_model->rowCount(parent); ++row) {
		const QModelIndex index = m_model->index(row, 0, parent);
		// A key is saved only together with those of its parents, so nothing below an unknown
		// folder needs a look. Saved folders that are gone are ignored, new ones stay collapsed.
		if (!m_expandedItems.contains(itemKey(index)))
			continue;
		m_ui->treeView->expand(index);
		restoreExpandedState(index);
	}
}


void ClimateTreeSelector::clearStationList() {
	m_jsonConfig.clear();
	m_ui->toolButtonAddClimateFile->setEnabled(false);
}


// The order matters: abort() emits signals at once, so the reply is first forgotten and
// disconnected, else its handlers would report a request nobody waits for. As requestFinished() no
// longer runs for it, the reply is released here.
void ClimateTreeSelector::abandonRequest() {
	if (m_reply.isNull())
		return;
	QNetworkReply * reply = m_reply.data();
	m_reply.clear();
	reply->disconnect(this);
	reply->abort();
	reply->deleteLater();
}


void ClimateTreeSelector::requestProgress(qint64 bytesReceived, qint64 bytesTotal) {
	checkStationListSize(qobject_cast<QNetworkReply *>(sender()), bytesReceived, bytesTotal);
}


// A size equal to the limit still passes. An unknown total arrives as -1 and passes as well,
// leaving the decision to the bytes received. Finished replies are left to requestFinished().
void ClimateTreeSelector::checkStationListSize(QNetworkReply * reply, qint64 bytesReceived, qint64 bytesTotal) {
	if (reply == nullptr || reply->isFinished()
		|| (bytesReceived <= MAX_STATION_LIST_SIZE && bytesTotal <= MAX_STATION_LIST_SIZE))
		return;
	// reported by requestError() as an error of its own
	reply->setProperty(TOO_LARGE_PROPERTY, true);
	// The error handler runs inside this call, so the mark has to be set by now.
	reply->abort();
}


void ClimateTreeSelector::requestFinished() {
	QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	if (reply == nullptr) {
		clearStationList();
	}
	else {
		// the body of an error reply (an error page) is no station list
		if (reply->error() != QNetworkReply::NoError) {
			// No message here, as requestError() has already shown one.
			clearStationList();
		}
		else if (reply->bytesAvailable() > MAX_STATION_LIST_SIZE) {
			// arrived whole before its size could be checked on the way
			clearStationList();
			showRemoteAccessError(tr("Station list too large."));
		}
		else {
			m_jsonConfig = QString::fromUtf8(reply->readAll());
			m_ui->toolButtonAddClimateFile->setEnabled(true);
		}
		// Only the current request is forgotten, never a newer one.
		if (reply == m_reply)
			m_reply.clear();
		// The reply is still emitting this signal, so it must not be deleted directly.
		reply->deleteLater();
	}
	QApplication::processEvents();
}


// Leaves the reply alone, because requestFinished() follows and still needs it.
void ClimateTreeSelector::requestError(QNetworkReply::NetworkError) {
	clearStationList();
	QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	QString text;
	if (reply == nullptr)
		text = tr("Unknown network error");
	else if (reply->property(TOO_LARGE_PROPERTY).toBool())
		text = tr("Station list too large.");
	else
		text = QtVela::networkErrorText(*reply);
	showRemoteAccessError(text);
}


void ClimateTreeSelector::showRemoteAccessError(const QString & text) {
	// The selector asks for the station list by itself, whenever it is set up: a user without
	// network has not asked for the server and gets no box, but a line below the tree (and one
	// in the log) that says why the server's stations are missing.
	const QString message = tr("The climate server cannot be reached (%1): the stations of the server are not "
							   "listed.").arg(text);
	m_ui->labelServerStatus->setText(message);
	m_ui->labelServerStatus->setVisible(true);
	KOR::KOR_Message(message.toStdString(), KOR::MSG_WARNING, "[ClimateTreeSelector::requestStationList]", 1);
}

void ClimateTreeSelector::on_toolButtonAddClimateFile_clicked() {
	if (m_jsonConfig.isEmpty())
		return;
	AddClimateDataDialog dialog(m_settings, nullptr);
	dialog.setModal(true);
	// Must be connected before exec(), which returns only when the dialog is closed.
	connect(&dialog, &AddClimateDataDialog::addStation, this, &ClimateTreeSelector::onAddStationToUserDatabase);
	dialog.setJsonConfig(m_jsonConfig, this);
	dialog.exec();
}


void ClimateTreeSelector::onAddStationToUserDatabase(MTEOGUI::StationInformation station) {
	// addItem() resets the model and the view forgets what was expanded, so the state is taken
	// before and applied after.
	saveExpandedState();
	m_model->addItem(station, true);
	restoreExpandedState();
}

} // namespace MTEOGUI
