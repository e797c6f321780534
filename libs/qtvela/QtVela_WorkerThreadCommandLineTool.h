#ifndef QtVela_WorkerThreadCommandLineToolH
#define QtVela_WorkerThreadCommandLineToolH

#include <QProcess>
#include <QString>
#include <QStringList>

#include "QtVela_Export.h"
#include "QtVela_WorkerThread.h"

namespace QtVela {

/*! A worker that runs an external command-line program (a solver, the grid generator, ...)
	and waits for it to end.

	Whoever creates the tool sets m_cmd, m_args and m_progressMessage before it is started,
	normally by QtVela::WorkerThreadProgressDialog::run(), and reads m_returnCode and
	m_processError after it has finished. The program's output is not read; every portion of it
	only announces progress (step 0, so a progress bar with max() 0 stays busy).

	The process object lives in the worker thread; its signals reach the tool in the thread
	that owns the tool (the GUI thread), whose event loop must run while the program runs.
*/
class QTVELA_EXPORT WorkerThreadCommandLineTool : public WorkerThread {
	Q_OBJECT
public:
	explicit WorkerThreadCommandLineTool(QObject * parent = nullptr);
	~WorkerThreadCommandLineTool() override;

	/*! Starts the program and runs the thread's event loop until the program has ended or the
		worker was asked to quit. A program still running then is killed (return code 1).
	*/
	void run() override;
	/*! 0: the number of steps is unknown. */
	int max() const override { return 0; }

	/*! The program to run. */
	QString					m_cmd;
	/*! Its arguments. */
	QStringList				m_args;
	/*! The text reported with every progress signal. */
	QString					m_progressMessage;
	/*! After the run: the program's exit code, or 1 when it could not be started, crashed or
		was ended because the worker was stopped.
	*/
	int						m_returnCode;
	/*! After the run: the process's error state (QProcess::UnknownError when there was none). */
	QProcess::ProcessError	m_processError;

private slots:
	/*! The program wrote output: emits progress(0, m_progressMessage). */
	void onReadyRead();
	/*! The program ended: ends the worker's event loop with its exit code. */
	void onFinished(int exitCode);
	/*! The program could not be started or crashed: ends the worker's event loop with 1. */
	void onErrorOccurred(QProcess::ProcessError error);

private:
	/*! The running program; lives in the worker thread, null outside run(). Owned. */
	QProcess *				m_process;
};

} // namespace QtVela

#endif // QtVela_WorkerThreadCommandLineToolH
