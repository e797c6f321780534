#ifndef QtVela_WorkerThreadH
#define QtVela_WorkerThreadH

#include <atomic>

#include <QString>
#include <QThread>

#include "QtVela_Export.h"

namespace QtVela {

/*! A long task of a graphical program that runs in a thread of its own, usually behind a
	QtVela::WorkerThreadProgressDialog.

	A program derives its worker from this class, overrides run() (the work, executed in the new
	thread) and max(), reports progress with the signal progress() and polls m_stopRequested
	often enough to end soon after stop(). Results are kept in members of the derived class and
	read after the thread has finished.

	\code
	class MaterialReader : public QtVela::WorkerThread {
	public:
		int max() const override { return m_files.size(); }
		void run() override {
			for (int i = 0; i < m_files.size() && !m_stopRequested; ++i) {
				emit progress(i + 1, m_files[i]);
				readMaterial(m_files[i]);
			}
		}
		...
	};
	\endcode
*/
class QTVELA_EXPORT WorkerThread : public QThread {
	Q_OBJECT
public:
	explicit WorkerThread(QObject * parent = nullptr);

	/*! The number of progress steps the worker reports (the maximum of a progress bar); 0 when
		the worker cannot tell (a busy indicator is shown then).
	*/
	virtual int max() const = 0;

	/*! Set by stop(), polled by run(); written by the GUI thread, read by the worker thread. */
	std::atomic<bool>	m_stopRequested;

signals:
	/*! Emitted by the worker with the step reached and a text describing it. */
	void progress(int stepNr, QString message);

public slots:
	/*! Asks the worker to stop: sets m_stopRequested. Returns at once; run() decides when. */
	virtual void stop();
};

} // namespace QtVela

#endif // QtVela_WorkerThreadH
