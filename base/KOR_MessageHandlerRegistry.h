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

	/*! The active handler of the registry (created on the first call); null once the registry
		has been destroyed at program exit.
	*/
	static MessageHandler * activeHandlerIfAlive();

	MessageHandler * activeHandler() const { return m_msgHandler; }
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

} // namespace KOR

#endif // KOR_MessageHandlerRegistryH
