#ifndef HS_InterruptionH
#define HS_InterruptionH

namespace HS {

/*! Text of the error that ends a run on an interruption request. */
extern const char * const ABORT_MESSAGE;

/*! Installs the interruption handlers of SIGINT and SIGTERM and unblocks both signals.

	The first of them to arrive is only recorded (interruptSignal()); the program ends the
	run at its next check and then ends itself by that signal (reraiseInterruptSignal()). A
	second signal ends the process at once with the default action of that signal.

	A signal whose disposition is "ignore" when the program starts (background jobs of
	non-interactive shells) stays ignored. Unblocking means that a signal that was pending
	when the program started is seen at once.
*/
void installInterruptHandlers();

/*! Number of the interrupting signal received first (SIGINT or SIGTERM); 0 while none has
	arrived. Safe from any thread.
*/
int interruptSignal();

/*! Throws KOR::Exception ABORT_MESSAGE with the function id when a signal has arrived. */
void checkInterruption(const char * functionId);

/*! Forgets a received signal, so that the next one is again only recorded. */
void clearInterruption();

/*! Ends the process by the received signal with the signal's default action (terminate), so
	that the parent sees a process ended by that signal. Flushes standard output and error
	first. Returns only when no signal has been received, or when the signal could not end the
	process.
*/
void reraiseInterruptSignal();

} // namespace HS

#endif // HS_InterruptionH
