#include "QtVela_WorkerThreadCommandLineTool.h"

#include <QDebug>
#include <QMetaEnum>

namespace QtVela {

WorkerThreadCommandLineTool::WorkerThreadCommandLineTool(QObject * parent) :
	WorkerThread(parent),
	m_returnCode(0),
	m_processError(QProcess::UnknownError),
	m_process(nullptr)
{
}


WorkerThreadCommandLineTool::~WorkerThreadCommandLineTool() {
	delete m_process;
}


void WorkerThreadCommandLineTool::run() {
	// created here, so that the process object belongs to the worker thread
	m_process = new QProcess;
	// automatic connections: the slots run in the thread that owns the tool
	connect(m_process, &QProcess::readyReadStandardOutput, this, &WorkerThreadCommandLineTool::onReadyRead);
	connect(m_process, &QProcess::readyReadStandardError, this, &WorkerThreadCommandLineTool::onReadyRead);
	connect(m_process, &QProcess::finished, this, &WorkerThreadCommandLineTool::onFinished);
	qRegisterMetaType<QProcess::ProcessError>("QProcess::ProcessError");
	connect(m_process, &QProcess::errorOccurred, this, &WorkerThreadCommandLineTool::onErrorOccurred);

	m_process->start(m_cmd, m_args, QIODevice::ReadWrite);
	m_returnCode = exec();
	m_processError = m_process->error();

	// The loop was asked to quit (the worker was stopped) while the program still runs: it is
	// ended, and a program that did not run to its end never counts as a success.
	if (m_process->state() != QProcess::NotRunning) {
		qDebug() << "Worker thread stopped, killing its process.";
		m_process->kill();
		m_process->waitForFinished(10000);
		m_returnCode = 1;
		m_processError = m_process->error();
	}
	delete m_process;
	m_process = nullptr;
}


void WorkerThreadCommandLineTool::onReadyRead() {
	emit progress(0, m_progressMessage);
}


void WorkerThreadCommandLineTool::onFinished(int exitCode) {
	qDebug() << "Worker thread's process finished.";
	exit(exitCode);
}


void WorkerThreadCommandLineTool::onErrorOccurred(QProcess::ProcessError error) {
	qCritical().noquote() << "Worker thread's process had error:"
						  << QString("QProcess::%1").arg(QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error));
	exit(1);
}

} // namespace QtVela
