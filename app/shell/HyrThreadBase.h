#ifndef HyrThreadBaseH
#define HyrThreadBaseH

#include <QThread>

/*! A background worker of the main program, run by the main window's worker queue one at a
	time in the order handed in: fetch() takes the input in the GUI thread before the thread
	starts, run() works in the thread, store() publishes the results in the GUI thread after the
	thread finished. The queue owns the worker and deletes it after store().
*/
class HyrThreadBase : public QThread {
	Q_OBJECT
public:
	explicit HyrThreadBase(QObject * parent = nullptr) : QThread(parent) {}

	/*! Asks the running thread to end soon. */
	virtual void stop() = 0;
	/*! Takes the worker's input; GUI thread, before the thread starts. Does nothing here. */
	virtual void fetch() {}
	/*! Publishes the worker's results; GUI thread, after the thread finished. Does nothing here. */
	virtual void store() {}

	/*! Hands the worker to the queue of the main window, which takes it over. */
	void enqueueWorkerThread();

signals:
	/*! A new caption for a progress display. */
	void progressCaptionChanged(const QString & caption);
	/*! Progress of a counted task: item 'currentItem' of 'totalItems'; (0, -1) ends the task. */
	void progressInfoChanged(int totalItems, int currentItem);

protected:
	/*! With 'totalItems' -1 announces 'caption', otherwise the item count (the caption is
		ignored then). Any thread: the signals reach receivers in other threads queued.
	*/
	void notifyProgress(int totalItems, int currentItem, const QString & caption);
};

#endif // HyrThreadBaseH
