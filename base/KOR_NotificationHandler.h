#ifndef KOR_NotificationHandlerH
#define KOR_NotificationHandlerH

namespace KOR {

/*! Receiver of progress reports from long-running operations (file readers and writers).
	Operations take a pointer to a handler and accept a null pointer, in which case they
	report nothing.

	Derived handlers override notify() to show activity without a known measure and
	notify(double) to show the fraction of work done. The base versions of the forms with
	arguments call notify(), so a handler that implements only the plain form still sees
	every report.
*/
class NotificationHandler {
public:
	virtual ~NotificationHandler();

	/*! Something happened; no measure of progress is known. Does nothing in the base. */
	virtual void notify();
	/*! Progress as the fraction of the work done, 0 to 1. The base calls notify(). */
	virtual void notify(double fraction);
	/*! Progress with an accompanying text. The base calls notify(). */
	virtual void notify(double fraction, const char * text);
};

} // namespace KOR

#endif // KOR_NotificationHandlerH
