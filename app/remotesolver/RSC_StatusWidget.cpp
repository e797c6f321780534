#include "RSC_StatusWidget.h"
#include "ui_RSC_StatusWidget.h"

#include <algorithm>
#include <limits>

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSettings>
#include <QSslSocket>
#include <QTimer>

#include "RSC_RemoteSolverClientBase.h"
#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

using namespace RemoteSolverClientCommands;

const QString StatusWidget::PROGRESS_LINE_SEPARATOR = QStringLiteral("\\|");

namespace {

enum Column { COL_USER, COL_SOLVER, COL_STATUS, COL_PATH, COL_PROGRESS, COLUMN_COUNT };

/*! Item data of column 0 besides ownJob: the index of the job in the last job list, so that
	a sorted row still finds its own progress message. */
const int JobIndexRole = Qt::UserRole + 1;

const char * const READY_FOR_DOWNLOAD = "Ready for download:";

QString lastCharacters(const QString & s) {
	return s.right(StatusWidget::PROGRESS_LINE_LENGTH);
}

} // namespace


StatusWidget::StatusWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::StatusWidget),
	m_autoRefreshTimer(new QTimer(this))
{
	m_ui->setupUi(this);
	m_ui->progressBar->setEnabled(false);
	m_ui->tableWidgetStatus->setTextElideMode(Qt::ElideMiddle);
	m_ui->tableWidgetStatus->verticalHeader()->setVisible(false);
	on_tableWidgetStatus_itemSelectionChanged();
	QFont mono(QStringLiteral("Monospace"), 9);
	mono.setStyleHint(QFont::Monospace);
	m_ui->plainTextEdit->setFont(mono);
	connect(m_autoRefreshTimer, &QTimer::timeout, this, &StatusWidget::onAutoRefreshTimeout);
}


StatusWidget::~StatusWidget() {
	delete m_ui;
}


void StatusWidget::setClientBase(RemoteSolverClientBase * clientBase) {
	m_clientBase = clientBase;
	connect(m_clientBase, &RemoteSolverClientBase::connectionStateChanged, this, &StatusWidget::onConnectionStateChanged);
	connect(m_clientBase, &RemoteSolverClientBase::newMessageReceived, this, &StatusWidget::onNewMessageReceived);
	connect(m_clientBase, &RemoteSolverClientBase::progress, this, &StatusWidget::onProgress);
	connect(m_clientBase, &RemoteSolverClientBase::msgReceived, this, &StatusWidget::onMsgReceived);
}


void StatusWidget::readSettings(const QString & organization, const QString & application) {
	m_organization = organization;
	m_application = application;
	QSettings settings(m_organization, m_application);
	const unsigned int interval = settings.value("ClientConfig/AutoRefreshInterval", 0u).toUInt();
	if (interval != 0) {
		// the spin box clamps the value; its change handler starts the timer
		const QSignalBlocker block(m_ui->spinBoxAutoRefresh);
		m_ui->spinBoxAutoRefresh->setValue(int(std::min(interval, 60u)));
		m_autoRefreshTimer->start(m_ui->spinBoxAutoRefresh->value() * 1000);
	}
}


void StatusWidget::writeSettings() {
	Q_ASSERT(!m_organization.isEmpty());
	QSettings settings(m_organization, m_application);
	settings.setValue("ClientConfig/AutoRefreshInterval", unsigned(m_ui->spinBoxAutoRefresh->value()));
}


QString StatusWidget::archiveName(const QString & jobPath) {
	const int lastSlash = jobPath.lastIndexOf('/');
	const QString directory = lastSlash < 0 ? QString() : jobPath.left(lastSlash);
	QString name = directory.mid(directory.lastIndexOf('/') + 1);
	for (QChar & c : name) {
		const bool allowed = (c.unicode() < 128 && c.isLetterOrNumber()) || c == '.' || c == '_' || c == '-';
		if (!allowed)
			c = '_';
	}
	while (name.startsWith('.'))
		name.remove(0, 1);
	if (name.isEmpty())
		name = QStringLiteral("job");
	return name + QStringLiteral(".7z");
}


QString StatusWidget::downloadFileName(int /*row*/, const QString & archiveName, const QString & /*jobPath*/) {
	QString lastDir;
	if (!m_organization.isEmpty()) {
		QSettings settings(m_organization, m_application);
		lastDir = settings.value("RecentDirectories/LastSaveAsDirectory", QString()).toString();
	}
	const QString file = QFileDialog::getSaveFileName(this, tr("Save results"), lastDir + "/" + archiveName,
													  tr("All files (*.*)"));
	if (file.isEmpty())
		return QString();
	if (!m_organization.isEmpty()) {
		QSettings settings(m_organization, m_application);
		settings.setValue("RecentDirectories/LastSaveAsDirectory", QFileInfo(file).absolutePath());
	}
	return file;
}


bool StatusWidget::checkConnected() {
	Q_ASSERT(m_clientBase != nullptr);
	if (m_clientBase->m_tcpSocket->state() == QAbstractSocket::ConnectedState)
		return true;
	QMessageBox::critical(this, tr("Not connected"), tr("Login and connection required."));
	return false;
}


int StatusWidget::selectedRow() const {
	const QList<QTableWidgetItem *> items = m_ui->tableWidgetStatus->selectedItems();
	return items.isEmpty() ? -1 : items.first()->row();
}


void StatusWidget::on_pushButtonStatus_clicked() {
	if (!checkConnected())
		return;
	if (sendCommand(*m_clientBase->m_tcpSocket, MT_GET_JOB_LIST))
		m_clientBase->waitForReply(false);
}


void StatusWidget::onAutoRefreshTimeout() {
	// while a reply is awaited the button is disabled: the tick is skipped
	if (m_ui->pushButtonStatus->isEnabled())
		on_pushButtonStatus_clicked();
}


void StatusWidget::onNewMessageReceived(int /*msgType*/, qint64 totalSize) {
	m_ui->progressBar->setValue(0);
	m_ui->progressBar->setEnabled(true);
	m_ui->progressBar->setMaximum(int(std::min<qint64>(totalSize, std::numeric_limits<int>::max())));
}


void StatusWidget::onProgress(int bytesSoFar, bool enabled) {
	m_ui->progressBar->setValue(std::min(bytesSoFar, m_ui->progressBar->maximum()));
	m_ui->progressBar->setEnabled(enabled);
}


void StatusWidget::resetTable() {
	m_ui->tableWidgetStatus->clear();
	m_ui->tableWidgetStatus->setRowCount(0);
	m_ui->tableWidgetStatus->setColumnCount(0);
	m_currentProgressMsgs.clear();
}


bool StatusWidget::fillTable() {
	QTableWidget * table = m_ui->tableWidgetStatus;
	m_currentProgressMsgs.clear();
	QList<JobInfo> jobs;
	if (!decodeJobStatusList(m_clientBase->m_messageBuffer, jobs)) {
		QMessageBox::critical(this, tr("Invalid server reply"),
							  tr("Invalid server reply (mismatching versions of server and client?)."));
		table->setRowCount(0);
		table->setColumnCount(0);
		table->clear();
		return false;
	}
	m_clientBase->emitStatusMessage(tr("%1 jobs for this user").arg(jobs.size()));
	const bool firstFill = table->columnCount() != COLUMN_COUNT;
	if (!firstFill) {
		const int row = selectedRow();
		if (row != -1)
			m_selectedRow = row;
		table->setSortingEnabled(false);
		table->setRowCount(int(jobs.size()));
	}
	else {
		table->verticalHeader()->setDefaultSectionSize(18);
		table->setRowCount(int(jobs.size()));
		table->setColumnCount(COLUMN_COUNT);
		table->setSelectionMode(QAbstractItemView::SingleSelection);
		table->setSelectionBehavior(QAbstractItemView::SelectRows);
		table->setHorizontalHeaderLabels({tr("User ID"), tr("Solver ID"), tr("Status"), tr("Path"), tr("Progress Msg")});
		table->setSortingEnabled(false);
	}
	QFont mono(QStringLiteral("Monospace"));
	mono.setStyleHint(QFont::Monospace);
	for (int i = 0; i < jobs.size(); ++i) {
		const JobInfo & job = jobs[i];
		auto * user = new QTableWidgetItem(job.userId);
		user->setData(Qt::UserRole, job.ownJob);
		user->setData(JobIndexRole, i);
		auto * status = new QTableWidgetItem(job.status);
		if (job.status.startsWith(QLatin1String("Running")))
			status->setForeground(QColor(200, 0, 0));
		else if (job.status.startsWith(QLatin1String("Queued")))
			status->setForeground(QColor(0, 200, 0));
		m_currentProgressMsgs.append(job.progressMessage);
		auto * progress = new QTableWidgetItem(lastCharacters(job.progressMessage.split(PROGRESS_LINE_SEPARATOR).last()));
		progress->setData(Qt::FontRole, mono);
		QTableWidgetItem * items[COLUMN_COUNT] = {user, new QTableWidgetItem(job.solverId), status,
												  new QTableWidgetItem(job.path), progress};
		for (int c = 0; c < COLUMN_COUNT; ++c) {
			if (!job.ownJob) {
				items[c]->setFlags(Qt::ItemIsEnabled);
				items[c]->setForeground(QColor(Qt::gray));
			}
			table->setItem(i, c, items[c]);
		}
	}
	table->setSortingEnabled(true);
	if (firstFill) {
		// the path too: it names the job, an elided path hides which one it is
		for (int c = COL_USER; c <= COL_PATH; ++c)
			table->resizeColumnToContents(c);
	}
	if (m_selectedRow != -1 && table->rowCount() > 0)
		table->selectRow(std::min(m_selectedRow, table->rowCount() - 1));
	// the same row position may now hold another job: the actions follow its new cells even
	// when the selection itself did not change
	on_tableWidgetStatus_itemSelectionChanged();
	return true;
}


void StatusWidget::onMsgReceived(int msgType) {
	switch (msgType) {
		case MT_LOGIN_OK:
		case MT_LOGGED_OUT:
			resetTable();
			break;
		case MT_JOB_LIST:
			if (!fillTable())
				return;
			break;
		case MT_JOB_ACCEPTED:
		case MT_JOB_REMOVED:
			on_pushButtonStatus_clicked();
			break;
		case MT_RESULT_FILE:
			if (!m_downloadFileName.isEmpty() && decodeFileContent(m_clientBase->m_messageBuffer, m_downloadFileName))
				emit downloadComplete(m_downloadFileName);
			else
				QMessageBox::critical(this, tr("Download failed"), tr("Job download failed."));
			m_downloadFileName.clear();
			break;
		case MT_JOB_KILLED:
			QMessageBox::information(this, tr("Job Kill"),
									 tr("Job terminated via signal (may take a second to actually stop)."));
			on_pushButtonStatus_clicked();
			break;
		default:
			break;
	}
	updateProgressMessageView();
}


void StatusWidget::onConnectionStateChanged(bool connected) {
	m_ui->pushButtonStatus->setEnabled(connected);
	m_ui->tableWidgetStatus->setEnabled(connected);
	if (connected)
		on_tableWidgetStatus_itemSelectionChanged();
	else {
		m_ui->pushButtonDownload->setEnabled(false);
		m_ui->pushButtonKill->setEnabled(false);
		m_ui->pushButtonRemove->setEnabled(false);
	}
}


void StatusWidget::on_tableWidgetStatus_itemSelectionChanged() {
	m_ui->pushButtonKill->setEnabled(false);
	m_ui->pushButtonDownload->setEnabled(false);
	m_ui->pushButtonRemove->setEnabled(false);
	const QTableWidget * table = m_ui->tableWidgetStatus;
	const int row = table->rowCount() > 0 ? selectedRow() : -1;
	// while the table is refilled a row may not have all its items yet
	const QTableWidgetItem * user = row == -1 ? nullptr : table->item(row, COL_USER);
	const QTableWidgetItem * statusItem = row == -1 ? nullptr : table->item(row, COL_STATUS);
	const QTableWidgetItem * progress = row == -1 ? nullptr : table->item(row, COL_PROGRESS);
	if (user && statusItem && progress && user->data(Qt::UserRole).toBool()) {
		const QString status = statusItem->text();
		if (status.startsWith(QLatin1String("Processed"))) {
			m_ui->pushButtonRemove->setEnabled(true);
			m_ui->pushButtonDownload->setEnabled(progress->text().startsWith(QLatin1String(READY_FOR_DOWNLOAD)));
		}
		else if (status.startsWith(QLatin1String("Queued")))
			m_ui->pushButtonRemove->setEnabled(true);
		else if (status.startsWith(QLatin1String("Running")))
			m_ui->pushButtonKill->setEnabled(true);
	}
	updateProgressMessageView();
}


void StatusWidget::updateProgressMessageView() {
	m_ui->plainTextEdit->clear();
	const QTableWidget * table = m_ui->tableWidgetStatus;
	const int row = table->currentRow();
	if (row < 0 || m_currentProgressMsgs.isEmpty() || table->columnCount() != COLUMN_COUNT)
		return;
	const QTableWidgetItem * user = table->item(row, COL_USER);
	const int index = user ? user->data(JobIndexRole).toInt() : -1;
	if (index < 0 || index >= m_currentProgressMsgs.size())
		return;
	QStringList lines = m_currentProgressMsgs[index].split(PROGRESS_LINE_SEPARATOR);
	for (QString & l : lines)
		l = lastCharacters(l);
	m_ui->plainTextEdit->setPlainText(lines.join('\n'));
}


void StatusWidget::sendJobCommand(int type) {
	if (!checkConnected())
		return;
	const int row = selectedRow();
	if (row == -1)
		return;
	const QTableWidgetItem * pathItem = m_ui->tableWidgetStatus->item(row, COL_PATH);
	if (pathItem == nullptr)
		return;
	sendTextCommand(*m_clientBase->m_tcpSocket, type, pathItem->text());
	m_selectedRow = row;
	m_clientBase->waitForReply(false);
}


void StatusWidget::on_pushButtonKill_clicked() {
	sendJobCommand(MT_KILL_JOB);
}


void StatusWidget::on_pushButtonRemove_clicked() {
	sendJobCommand(MT_REMOVE_JOB);
}


void StatusWidget::on_pushButtonDownload_clicked() {
	if (!checkConnected())
		return;
	const int row = selectedRow();
	if (row == -1)
		return;
	const QTableWidgetItem * pathItem = m_ui->tableWidgetStatus->item(row, COL_PATH);
	if (pathItem == nullptr)
		return;
	const QString path = pathItem->text();
	m_clientBase->emitStatusMessage(tr("Downloading job #%1").arg(row + 1));
	m_downloadFileName = downloadFileName(row, archiveName(path), path);
	if (m_downloadFileName.isEmpty())
		return;
	if (sendTextCommand(*m_clientBase->m_tcpSocket, MT_GET_RESULTS, path)) {
		m_selectedRow = row;
		m_clientBase->waitForReply(true);
	}
}


void StatusWidget::on_spinBoxAutoRefresh_valueChanged(int value) {
	m_autoRefreshTimer->stop();
	if (value != 0)
		m_autoRefreshTimer->start(value * 1000);
	// a changed interval is kept for the next session
	if (!m_organization.isEmpty())
		writeSettings();
}

} // namespace RSC
