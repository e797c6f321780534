/*
 * Stopping is cooperative: stop() only raises a flag that run() polls.
 */
#include "QtVela_WorkerThread.h"

namespace QtVela {

WorkerThread::WorkerThread(QObject * parent) :
	QThread(parent),
	m_stopRequested(false)
{
}


void WorkerThread::stop() {
	m_stopRequested = true;
}

} // namespace QtVela
