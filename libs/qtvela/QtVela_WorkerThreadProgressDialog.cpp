#include "QtVela_WorkerThreadProgressDialog.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDebug>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QVBoxLayout>

#include "QtVela_Assert.h"
#include "QtVela_WorkerThread.h"

namespace QtVela {

namespace {

/*! Deletes a worker the dialog owns. A running worker is asked to stop and waited for 1000 ms;
	one still running then is never terminated (forced termination can leave locks held and
	data half written) but left to end on its own and deleted by its own finished signal.
*/
void disposeWorker(WorkerThread * worker, QObject * dialog) {
	if (worker == nullptr)
		return;
	worker->disconnect(dialog);
	if (worker->isRunning()) {
		// connected before the stop, so that the end of the thread cannot slip past it
		QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
		worker->stop();
		worker->quit();
		if (!worker->wait(1000)) {
			qDebug() << "Worker still running, it is deleted when it has finished.";
			// not deleted with the dialog when it happens to be its child
			worker->setParent(nullptr);
			return;
		}
	}
	// a deferred deletion that may already be queued is dropped with the object
	delete worker;
}

} // namespace


WorkerThreadProgressDialog::WorkerThreadProgressDialog(QWidget * parent, const QString & title) :
	QDialog(parent),
	m_closeWhenFinished(true),
	m_stopWaitSeconds(10),
	m_worker(nullptr)
{
	setWindowTitle(title);
	QVBoxLayout * layout = new QVBoxLayout(this);
	m_label = new QLabel(this);
	layout->addWidget(m_label);
	m_progressBar = new QProgressBar(this);
	layout->addWidget(m_progressBar);
	QDialogButtonBox * buttonBox = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
	layout->addWidget(buttonBox);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &WorkerThreadProgressDialog::onCancelClicked);
}


WorkerThreadProgressDialog::~WorkerThreadProgressDialog() {
	disposeWorker(m_worker, this);
}


int WorkerThreadProgressDialog::run(WorkerThread * worker) {
	QTVELA_ASSERT(worker != nullptr);
	if (worker != m_worker) {
		disposeWorker(m_worker, this);
		m_worker = worker;
		// automatic connections: both signals are emitted in the worker thread
		connect(m_worker, &WorkerThread::progress, this, &WorkerThreadProgressDialog::onProgress);
		connect(m_worker, &QThread::finished, this, &WorkerThreadProgressDialog::onWorkerFinished);
	}
	m_progressBar->setMinimum(0);
	m_progressBar->setMaximum(m_worker->max());
	m_progressBar->setValue(0);
	m_worker->start(QThread::InheritPriority);
	return exec();
}


WorkerThread * WorkerThreadProgressDialog::releaseWorker() {
	WorkerThread * worker = m_worker;
	// a worker run again by another dialog, or by this one, is connected anew
	if (worker != nullptr)
		worker->disconnect(this);
	m_worker = nullptr;
	return worker;
}


void WorkerThreadProgressDialog::stopWorkerAndCancel() {
	if (m_worker != nullptr) {
		m_worker->stop();
		m_worker->quit();
		m_worker->wait(static_cast<unsigned long>(std::max(0, m_stopWaitSeconds)) * 1000u);
	}
	QDialog::reject();
}


void WorkerThreadProgressDialog::reject() {
	if (m_worker != nullptr && m_worker->isRunning())
		close();
	else
		QDialog::reject();
}


void WorkerThreadProgressDialog::onProgress(int stepNr, QString currentTask) {
	m_label->setText(currentTask);
	m_progressBar->setValue(stepNr);
}


void WorkerThreadProgressDialog::onStartupTimerExpired() {
	qDebug() << "Startup timer expired.";
	hide();
}


void WorkerThreadProgressDialog::onCancelClicked() {
	qDebug() << "Cancel pressed.";
	stopWorkerAndCancel();
}


void WorkerThreadProgressDialog::onWorkerFinished() {
	qDebug() << "Worker has finished";
	if (m_closeWhenFinished)
		close();
}


void WorkerThreadProgressDialog::closeEvent(QCloseEvent * event) {
	if (m_worker != nullptr && m_worker->isRunning()) {
		const int answer = QMessageBox::question(this, QString(), tr("Abort process?"),
												 QMessageBox::Yes | QMessageBox::No);
		// the worker may have finished while the question was shown: then there is nothing to abort
		if (answer == QMessageBox::No && m_worker != nullptr && m_worker->isRunning()) {
			event->ignore();
			return;
		}
		stopWorkerAndCancel();
	}
	event->accept();
}

} // namespace QtVela
