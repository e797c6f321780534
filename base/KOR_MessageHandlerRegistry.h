#ifndef KOR_MessageHandlerRegistryH
#define KOR_MessageHandlerRegistryH

namespace KOR {

class MessageHandler;

/*! The process-wide registry of the active message handler.

	Created on first use (thread-safe) with a default handler of its own. A
	program may install its own handler; the caller keeps ownership and keeps it
	alive while it is active. Destroying the active handler makes the default
	handler active again.
*/
class MessageHandlerRegistry {
public:
	static MessageHandlerRegistry & instance();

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

	MessageHandler *	m_defaultHandler;
	MessageHandler *	m_msgHandler;
};

} // namespace KOR

#endif // KOR_MessageHandlerRegistryH
