#ifndef KOR_MessageHandlerRegistryH
#define KOR_MessageHandlerRegistryH

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace KOR {

class MessageHandler;

/*! The process-wide registry of the active message handler.

	Created on first use (thread-safe) with a default handler of its own. A
	program may install its own handler; the caller keeps ownership and keeps it
	alive while it is active. Destroying the active handler makes the default
	handler active again. The active handler may be read and exchanged from any thread;
	an exchange returns once no other thread writes to the replaced handler any more, so
	that handler may be destroyed right after it.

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
	/*! Makes 'handler' (null: the default handler) the active handler of all threads; returns
		when the uses of the replaced handler by other threads (see HandlerUse) have ended.
	*/
	void setMessageHandler(MessageHandler * handler);
	void setDefaultMsgHandler();

	/*! Called by a handler's destructor: a destroyed active handler is replaced by
		the default handler. Safe to call after the registry itself is gone.
	*/
	static void handlerDestroyed(MessageHandler * handler);

	/*! Holds the calling thread's handler while it lives, for one message or one step of
		indentation: an exchange of the active handler waits for the uses of the replaced one
		that began before it. handler() is null once the registry has been destroyed at
		program exit.
	*/
	class HandlerUse {
	public:
		HandlerUse();
		~HandlerUse();
		HandlerUse(const HandlerUse &) = delete;
		HandlerUse & operator=(const HandlerUse &) = delete;

		MessageHandler * handler() const { return m_handler; }

	private:
		MessageHandler *	m_handler = nullptr;
		/*! The use is counted: a handler of all threads (a thread's own one is not). */
		bool				m_counted = false;
	};

private:
	MessageHandlerRegistry();
	~MessageHandlerRegistry();
	MessageHandlerRegistry(const MessageHandlerRegistry &) = delete;
	MessageHandlerRegistry & operator=(const MessageHandlerRegistry &) = delete;

	/*! With m_useMutex held: waits until the only uses of 'replaced' left are the calling
		thread's own (a handler that exchanges the handler while it writes a message).
	*/
	void waitForOtherUses(std::unique_lock<std::mutex> & lock, MessageHandler * replaced);

	MessageHandler *				m_defaultHandler;
	std::atomic<MessageHandler *>	m_msgHandler;
	/*! Guards m_inUse and the exchange of m_msgHandler. */
	std::mutex						m_useMutex;
	/*! Signalled when a use ends. */
	std::condition_variable			m_useEnded;
	/*! The handler of each counted use in progress, one entry per use. */
	std::vector<MessageHandler *>	m_inUse;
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
