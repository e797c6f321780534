#ifndef QtVela_WorkerThreadProgressDialogH
#define QtVela_WorkerThreadProgressDialogH

#include <QDialog>
#include <QString>

#include "QtVela_Export.h"

class QLabel;
class QProgressBar;

namespace QtVela {

class WorkerThread;

/*! The modal window behind which a worker thread runs: a text, a progress bar and Cancel.

	\code
	QtVela::WorkerThreadProgressDialog dlg(this, tr("Reading material database"));
	dlg.run(new MaterialReader(files));		// returns when the worker has finished
	std::unique_ptr<MaterialReader> reader(static_cast<MaterialReader*>(dlg.releaseWorker()));
	\endcode

	The window never accepts: run() gives QDialog::Rejected whether the worker completed, was
	cancelled or the window was closed; callers judge success from the worker's own results.
	Cancel stops the worker and waits for it at most m_stopWaitSeconds. Closing the window (or
	Escape) while the worker runs asks "Abort process?" first. GUI thread only.
*/
class QTVELA_EXPORT WorkerThreadProgressDialog : public QDialog {
	Q_OBJECT
public:
	WorkerThreadProgressDialog(QWidget * parent, const QString & title);
	/*! Deletes the worker. A worker that still runs is asked to stop and waited for 1000 ms;
		one that is still running then is never terminated (forced termination can leave locks
		held and data half written) but left to end on its own: it deletes itself when it has
		finished.
	*/
	~WorkerThreadProgressDialog() override;

	/*! Takes ownership of the worker (deleting a previous, different one), starts it with the
		priority of the calling thread and shows the window modally until it closes.
		Returns QDialog::Rejected.
	*/
	int run(WorkerThread * worker);

	/*! Returns the worker and gives up its ownership; the caller reads its results. */
	WorkerThread * releaseWorker();

	/*! Asks the worker to stop and its event loop to quit, waits for it at most
		m_stopWaitSeconds and closes the window, whether it has ended or not.
	*/
	void stopWorkerAndCancel();

	/*! Escape: while the worker runs, the same as closing the window (asks first); otherwise
		closes the window.
	*/
	void reject() override;

	/*! Close the window when the worker has finished (true after construction). */
	bool			m_closeWhenFinished;
	/*! How long Cancel waits for the worker to end, in seconds (10 after construction). */
	int				m_stopWaitSeconds;

public slots:
	/*! Shows the worker's task and step. */
	void onProgress(int stepNr, QString currentTask);
	/*! Hides the window (ending a modal run) while the worker goes on; for a program's own
		start-up timer.
	*/
	void onStartupTimerExpired();
	/*! Cancel: stopWorkerAndCancel(). */
	void onCancelClicked();
	/*! Closes the window when m_closeWhenFinished is set. */
	void onWorkerFinished();

protected:
	/*! While the worker runs, asks "Abort process?": No keeps window and worker, otherwise the
		worker is stopped as by Cancel.
	*/
	void closeEvent(QCloseEvent * event) override;

private:
	/*! The worker; owned; null when none is set or it was released. */
	WorkerThread *	m_worker;
	/*! Child widget. */
	QProgressBar *	m_progressBar;
	/*! Child widget. */
	QLabel *		m_label;
};

} // namespace QtVela

#endif // QtVela_WorkerThreadProgressDialogH
