#ifndef KOR_MessageHandlerRegistryH
#define KOR_MessageHandlerRegistryH

#include <atomic>

namespace KOR {

class MessageHandler;

/*! The process-wide registry of the active message handler.

	Created on first use (thread-safe) with a default handler of its own. A
	program may install its own handler; the caller keeps ownership and keeps it
	alive while it is active. Destroying the active handler makes the default
	handler active again. The active handler may be read and exchanged from any thread.

	The active handler serves every thread. Code that wants the messages of one thread for a
	while (to record or silence what a call writes) uses a ThreadMessageHandlerScope instead:
	other threads never reach such a handler, so it may live on the stack while worker
	threads log.

	The registry is destroyed with the other static objects at program exit. Code that
	runs after that (destructors of static objects that log) must not reach for it:
	activeHandlerIfAlive() tells whether it is still there.
*/
class MessageHandlerRegistry {
public:
	/*! The registry, created on the first call. Do not call it after program exit has
		destroyed the registry; see activeHandlerIfAlive().
	*/
	static MessageHandlerRegistry & instance();

	/*! activeHandler() of the registry (created on the first call); null once the registry
		has been destroyed at program exit.
	*/
	static MessageHandler * activeHandlerIfAlive();

	/*! The handler of the calling thread: that of its innermost ThreadMessageHandlerScope,
		otherwise the active handler of all threads.
	*/
	MessageHandler * activeHandler() const;
	/*! Makes 'handler' (null: the default handler) the active handler of all threads. */
	void setMessageHandler(MessageHandler * handler);
	void setDefaultMsgHandler();

	/*! Called by a handler's destructor: a destroyed active handler is replaced by
		the default handler. Safe to call after the registry itself is gone.
	*/
	static void handlerDestroyed(MessageHandler * handler);

private:
	MessageHandlerRegistry();
	~MessageHandlerRegistry();
	MessageHandlerRegistry(const MessageHandlerRegistry &) = delete;
	MessageHandlerRegistry & operator=(const MessageHandlerRegistry &) = delete;

	MessageHandler *				m_defaultHandler;
	std::atomic<MessageHandler *>	m_msgHandler;
};


/*! While it lives, the messages of the thread that created it go to 'handler', which is also
	that thread's activeHandler(); other threads keep writing to the handler they had and never
	see this one. Scopes nest; each ends on its own thread, the innermost first.
*/
class ThreadMessageHandlerScope {
public:
	explicit ThreadMessageHandlerScope(MessageHandler * handler);
	~ThreadMessageHandlerScope();
	ThreadMessageHandlerScope(const ThreadMessageHandlerScope &) = delete;
	ThreadMessageHandlerScope & operator=(const ThreadMessageHandlerScope &) = delete;

	/*! The thread's handler before this scope began (to pass messages on to). */
	MessageHandler * previous() const { return m_previous; }

private:
	/*! The thread's own handler before this scope (null: it had none). */
	MessageHandler * m_outerThreadHandler;
	MessageHandler * m_previous;
};

} // namespace KOR

#endif // KOR_MessageHandlerRegistryH
