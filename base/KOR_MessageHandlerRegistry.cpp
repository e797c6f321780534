#include "KOR_MessageHandlerRegistry.h"

#include "KOR_MessageHandler.h"

namespace KOR {

namespace {
// Set while the registry exists; handlers destroyed after the registry (at
// program exit) must not reach for it again.
std::atomic<MessageHandlerRegistry *> s_registry{nullptr};
// Set once the registry has been destroyed; stays set until the process ends
// (a trivially destructible object, usable by every later static destructor).
std::atomic<bool> s_registryDestroyed{false};
// The handler of the calling thread's innermost ThreadMessageHandlerScope; null outside any.
thread_local MessageHandler * t_threadHandler = nullptr;
}

MessageHandlerRegistry & MessageHandlerRegistry::instance() {
	// function-local static: thread-safe one-time construction
	static MessageHandlerRegistry registry;
	return registry;
}

MessageHandler * MessageHandlerRegistry::activeHandlerIfAlive() {
	if (s_registryDestroyed.load())
		return nullptr;
	return instance().activeHandler();
}

MessageHandlerRegistry::MessageHandlerRegistry() :
	m_defaultHandler(nullptr),
	m_msgHandler(nullptr)
{
	m_defaultHandler = new MessageHandler;
	m_msgHandler = m_defaultHandler;
	s_registry = this;
}

MessageHandlerRegistry::~MessageHandlerRegistry() {
	s_registryDestroyed = true;
	s_registry = nullptr;
	m_msgHandler = m_defaultHandler;
	delete m_defaultHandler;
	m_defaultHandler = nullptr;
	m_msgHandler = nullptr;
}

MessageHandler * MessageHandlerRegistry::activeHandler() const {
	MessageHandler * own = t_threadHandler;
	return own != nullptr ? own : m_msgHandler.load();
}

void MessageHandlerRegistry::setMessageHandler(MessageHandler * handler) {
	m_msgHandler = (handler != nullptr) ? handler : m_defaultHandler;
}

void MessageHandlerRegistry::setDefaultMsgHandler() {
	m_msgHandler = m_defaultHandler;
}

void MessageHandlerRegistry::handlerDestroyed(MessageHandler * handler) {
	// a handler that goes before its scope ends: the thread writes to the shared handler meanwhile
	if (t_threadHandler == handler)
		t_threadHandler = nullptr;
	MessageHandlerRegistry * reg = s_registry;
	if (reg == nullptr)
		return;
	// only the handler that is active is replaced (a concurrent exchange wins)
	MessageHandler * expected = handler;
	reg->m_msgHandler.compare_exchange_strong(expected, reg->m_defaultHandler);
}


ThreadMessageHandlerScope::ThreadMessageHandlerScope(MessageHandler * handler) :
	m_outerThreadHandler(t_threadHandler),
	m_previous(MessageHandlerRegistry::activeHandlerIfAlive())
{
	t_threadHandler = handler;
}

ThreadMessageHandlerScope::~ThreadMessageHandlerScope() {
	t_threadHandler = m_outerThreadHandler;
}

} // namespace KOR
