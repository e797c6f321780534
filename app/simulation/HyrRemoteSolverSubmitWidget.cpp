/*
 * Connects the solver panel to the server: it fills the solver list from the server's reply, sends
 * the current project as a job and passes finished downloads on. Replies arrive through
 * onMsgReceived(), which can also run while on_pushButtonSubmit_clicked() is still inside
 * sendFile(), because the progress dialog lets the event loop run. The two share m_packageFile,
 * m_uploading and m_acceptedDuringUpload, which therefore have to be set before the upload starts.
 * The connectionStateChanged signal switches the submit button, also when this class emits it
 * itself.
 */
#include "HyrRemoteSolverSubmitWidget.h"
#include "ui_HyrRemoteSolverSubmitWidget.h"

#include <memory>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QSslSocket>
#include <QStyle>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Version.h>

#include <QtVela_Directories.h>

#include <RSC_RemoteSolverClientCommands.h>
#include <RSC_SubmitProgressDialog.h>

#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrRemoteSolverResultDownloadDialog.h"

using namespace RSC::RemoteSolverClientCommands;

namespace {

const char * const FUNC_ID_MSG = "[HyrRemoteSolverSubmitWidget::onMsgReceived]";

/*! Options of every solver run on the server. */
const char * const SOLVER_ARGUMENTS = "--verbosity-level=0";

/*! A solver id of the form "Hygrion_<version>": true with the version read when it can be. */
bool hygrionVersion(const QString & solverId, bool & readable, unsigned int & major, unsigned int & minor) {
	// "Hygrion_3.4" splits into two parts and is taken; "Hygrion_3.4_x" has three and is not. The
	// return value tells about the name alone: a matching name with an unreadable version still
	// returns true, with readable false. When false is returned, readable is not set.
	const QStringList parts = solverId.split('_');
	if (parts.size() != 2 || parts[0] != QLatin1String("Hygrion"))
		return false;
	readable = KOR::Version::extractMajorMinorVersionNumber(parts[1].toStdString(), major, minor);
	return true;
}

} // namespace


HyrRemoteSolverSubmitWidget::HyrRemoteSolverSubmitWidget(QWidget * parent) :
	RSC::RemoteSolverClientBase(parent),
	m_ui(new Ui::HyrRemoteSolverSubmitWidget)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	// the solver choice lines up with the fields of the login panel and the job list above and
	// below, which keep their own margins
	m_ui->gridLayout->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0,
										 style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
	// Both panels get their connection before their settings are read and before the signals below
	// are connected.
	m_ui->loginWidget->setClientBase(this);
	m_ui->statusWidget->setClientBase(this);
	m_ui->loginWidget->readSettings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	m_ui->statusWidget->readSettings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	// the job list was connected first and so handles every reply first
	connect(this, &RSC::RemoteSolverClientBase::connectionStateChanged,
			this, &HyrRemoteSolverSubmitWidget::onConnectionStateChanged);
	connect(this, &RSC::RemoteSolverClientBase::msgReceived, this, &HyrRemoteSolverSubmitWidget::onMsgReceived);
	connect(m_ui->statusWidget, &RSC::StatusWidget::downloadComplete, this, &HyrRemoteSolverSubmitWidget::onDownloadComplete);
	// Emitted after the connects, so that onConnectionStateChanged() puts the submit button into
	// its disabled starting state.
	emit connectionStateChanged(false);
}


HyrRemoteSolverSubmitWidget::~HyrRemoteSolverSubmitWidget() {
	delete m_ui;
}


QString HyrRemoteSolverSubmitWidget::packageFileName(const QString & projectFile) {
	// baseName() ends at the first dot: for "wall.v2.prj" the first candidate is "wall.1.h6pp" in
	// the same directory.
	const QFileInfo info(projectFile);
	const QString base = info.absolutePath() + "/" + info.baseName();
	for (unsigned int n = 1;; ++n) {
		const QString candidate = base + QString(".%1.h6pp").arg(n);
		// A dangling link counts as taken, too; exporting to that name would write to wherever the
		// link points.
		const QFileInfo c(candidate);
		if (!c.exists() && !c.isSymLink())
			return candidate;
	}
}


void HyrRemoteSolverSubmitWidget::onConnectionStateChanged(bool ready) {
	m_ui->pushButtonSubmit->setEnabled(ready);
	if (ready)
		m_ui->pushButtonSubmit->setFocus(Qt::OtherFocusReason);
}


void HyrRemoteSolverSubmitWidget::submissionError(const QString & text) {
	QMessageBox box(QMessageBox::Critical, tr("Submission error"), text, QMessageBox::Ok, this);
	box.exec();
}


void HyrRemoteSolverSubmitWidget::on_pushButtonSubmit_clicked() {
	// An empty std::function converts to false, so without a check the submission goes on.
	if (m_heldBack && m_heldBack())
		return;
	const QComboBox * solvers = m_ui->comboBoxSolver;
	// An item without UsableRole yields an invalid QVariant, whose toBool() is false. Solvers with
	// an unreadable version are thus refused just like those marked unusable.
	if (solvers->count() == 0 || !solvers->currentData(UsableRole).toBool()) {
		submissionError(tr("Server does not provide a suitable HYGRION solver or suitable version."));
		return;
	}
	// The id comes from the item data, since the visible text has its underscores replaced by
	// blanks.
	const QString solverId = solvers->currentData(Qt::UserRole).toString();
	HyrMainWindow & mainWindow = *HyrMainWindow::instance();
	if (!mainWindow.ensureProjectSaved())
		return;
	// Read after ensureProjectSaved(), because the package name and the job's file name both
	// derive from the path of the saved project.
	const QString projectFile = HyrProjectHandler::instance().projectFile();
	const QString package = packageFileName(projectFile);
	if (!QtVela::Directories::checkForWriteAccess(package)) {
		submissionError(tr("Cannot write to temporary file '%1'").arg(package));
		return;
	}
	if (!mainWindow.exportProjectPackage(package, true)) {
		submissionError(tr("Error exporting project package, see logfile for details."));
		return;
	}

	// while the package is on its way no other request may go out: the job list's
	// auto-refresh would put its request between the bytes of the package
	emit connectionStateChanged(false);
	// sendFile() receives pointers to two members of this dialog, so the dialog has to outlive
	// that call; close() merely hides it, and the unique_ptr deletes it on return.
	std::unique_ptr<RSC::SubmitProgressDialog> dialog(new RSC::SubmitProgressDialog(nullptr));
	dialog->show();
	// Set before sending: the acceptance can arrive inside sendFile(), and onMsgReceived() needs
	// the path then to remove the package.
	m_packageFile = package;
	m_uploading = true;
	m_acceptedDuringUpload = false;
	const bool sent = sendFile(*m_tcpSocket, package, m_ui->radioButtonSlow->isChecked() ? 1 : 0,
							   QFileInfo(projectFile).fileName(), SOLVER_ARGUMENTS, solverId,
							   &dialog->m_aborted, &dialog->m_notificationHelper);
	m_uploading = false;
	dialog->close();
	// Waiting after an acceptance that was already handled would wait for a reply that has been
	// consumed, hence the flag.
	if (sent) {
		// the progress dialog lets the event loop run: the answer may be here already
		if (!m_acceptedDuringUpload)
			waitForReply(false);
		return;
	}
	// cancelled or failed: the package stays; the server holds part of a message at most, so
	// the connection cannot be used any more
	m_packageFile.clear();
	if (m_tcpSocket->state() == QAbstractSocket::ConnectedState)
		m_tcpSocket->disconnectFromHost();
	emitStatusMessage(tr("Not connected"));
	emit connectionStateChanged(false);
}


void HyrRemoteSolverSubmitWidget::onMsgReceived(int msgType) {
	if (msgType == MT_JOB_ACCEPTED) {
		if (m_uploading)
			m_acceptedDuringUpload = true;
		// A package that is already gone is no error; just a failed removal is logged. The path is
		// cleared below in either case, so a removal is not tried again with the next acceptance.
		if (!m_packageFile.isEmpty() && QFile::exists(m_packageFile) && !QFile::remove(m_packageFile)) {
			KOR::KOR_Message(tr("Cannot remove temporary file '%1'.").arg(m_packageFile.trimmed()).toStdString(),
							 KOR::MSG_ERROR, FUNC_ID_MSG, -1);
		}
		m_packageFile.clear();
	}
	else if (msgType == MT_SOLVER_LIST) {
		// Cleared before decoding, so after an invalid reply the list is empty and a submission
		// ends with the "suitable solver" message instead of using an outdated entry.
		m_ui->comboBoxSolver->clear();
		if (!decodeStringList(m_messageBuffer, m_solverList)) {
			KOR::KOR_Message(tr("Invalid server reply (mismatching versions of server and client?).").toStdString(),
							 KOR::MSG_ERROR, FUNC_ID_MSG, -1);
			return;
		}
		m_ui->loginWidget->onAddStatusMessage(tr("%1 solver(s) registered").arg(m_solverList.size()));
		fillSolverList();
		// The job list is requested from here, after the solver list has been received and
		// decoded.
		m_ui->statusWidget->on_pushButtonStatus_clicked();
	}
}


void HyrRemoteSolverSubmitWidget::fillSolverList() {
	unsigned int ownMajor = 0;
	unsigned int ownMinor = 0;
	KOR::Version::extractMajorMinorVersionNumber(HYR_LONG_VERSION, ownMajor, ownMinor);
	QComboBox * combo = m_ui->comboBoxSolver;
	unsigned int bestMajor = 0;
	unsigned int bestMinor = 0;
	int best = -1;
	for (const QString & id : m_solverList) {
		// The count before adding is the index of the new item. replace() changes its string in
		// place, so it works on a copy and the id stored as item data stays as the server sent it.
		const int index = combo->count();
		combo->addItem(QString(id).replace('_', ' '), id);
		bool readable = false;
		unsigned int major = 0;
		unsigned int minor = 0;
		const bool hygrion = hygrionVersion(id, readable, major, minor);
		if (hygrion && !readable)
			continue;	// no data: the default look, not usable
		QFont font = combo->font();
		font.setWeight(QFont::Normal);
		QColor color(Qt::gray);
		bool usable = false;
		// With an own version of 3.4, "Hygrion_3.5" is usable and bold black, while "Hygrion_3.2"
		// is usable but in the warning colour.
		if (hygrion && major == ownMajor) {
			usable = true;
			if (minor >= ownMinor) {
				font.setWeight(QFont::Bold);
				color = QColor(Qt::black);
			}
			else
				color = QColor(128, 60, 60);
		}
		else
			font.setItalic(true);
		combo->setItemData(index, font, Qt::FontRole);
		combo->setItemData(index, color, Qt::ForegroundRole);
		combo->setItemData(index, usable, UsableRole);
		// Major and minor are compared as numbers, so 3.10 beats 3.9. The comparison is strict: of
		// two equal versions the first in the list stays selected.
		if (hygrion && (major > bestMajor || (major == bestMajor && minor > bestMinor))) {
			bestMajor = major;
			bestMinor = minor;
			best = index;
		}
	}
	// With no readable Hygrion version in the list, best is still -1 and the first item is
	// selected.
	if (combo->count() > 0)
		combo->setCurrentIndex(best == -1 ? 0 : best);
}


void HyrRemoteSolverSubmitWidget::onDownloadComplete(QString fileName) {
	// The dialog lives on the stack for one archive; processDownloadedFile() returns after the
	// work on the archive is done, so this slot blocks until then.
	HyrRemoteSolverResultDownloadDialog dialog(this);
	dialog.processDownloadedFile(fileName);
}
