#include "KOR_MessageHandlerRegistry.h"

#include <atomic>

#include "KOR_MessageHandler.h"

namespace KOR {

namespace {
// Set while the registry exists; handlers destroyed after the registry (at
// program exit) must not reach for it again.
std::atomic<MessageHandlerRegistry *> s_registry{nullptr};
}

MessageHandlerRegistry & MessageHandlerRegistry::instance() {
	// function-local static: thread-safe one-time construction
	static MessageHandlerRegistry registry;
	return registry;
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
	s_registry = nullptr;
	m_msgHandler = m_defaultHandler;
	delete m_defaultHandler;
	m_defaultHandler = nullptr;
	m_msgHandler = nullptr;
}

void MessageHandlerRegistry::setMessageHandler(MessageHandler * handler) {
	m_msgHandler = (handler != nullptr) ? handler : m_defaultHandler;
}

void MessageHandlerRegistry::setDefaultMsgHandler() {
	m_msgHandler = m_defaultHandler;
}

void MessageHandlerRegistry::handlerDestroyed(MessageHandler * handler) {
	MessageHandlerRegistry * reg = s_registry;
	if (reg != nullptr && reg->m_msgHandler == handler)
		reg->setDefaultMsgHandler();
}

} // namespace KOR
