#include "KOR_MessageHandlerRegistry.h"

#include <algorithm>
#include <chrono>
#include <iterator>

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
// The handlers of the calling thread's counted uses, innermost last (trivially destructible: a
// static object may log at exit after the thread's objects are gone). Uses nested deeper than
// this are counted but not known as the thread's own: an exchange within them does not wait.
const int OWN_USES = 8;
thread_local MessageHandler * t_ownUses[OWN_USES];
thread_local int t_ownUseCount = 0;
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
	m_inUse.reserve(64);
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
	std::unique_lock<std::mutex> lock(m_useMutex);
	MessageHandler * replaced = m_msgHandler.exchange(handler != nullptr ? handler : m_defaultHandler);
	waitForOtherUses(lock, replaced);
}

void MessageHandlerRegistry::setDefaultMsgHandler() {
	setMessageHandler(nullptr);
}

void MessageHandlerRegistry::waitForOtherUses(std::unique_lock<std::mutex> & lock, MessageHandler * replaced) {
	if (replaced == m_msgHandler.load() || t_ownUseCount > OWN_USES)
		return;
	const int own = static_cast<int>(std::count(t_ownUses, t_ownUses + t_ownUseCount, replaced));
	const auto othersDone = [&]() { return std::count(m_inUse.begin(), m_inUse.end(), replaced) <= own; };
	// timed: the untimed wait would need a newer C++ run-time library than the exported solver
	// library may ask its hosts for
	while (!m_useEnded.wait_for(lock, std::chrono::seconds(1), othersDone)) {
	}
}

void MessageHandlerRegistry::handlerDestroyed(MessageHandler * handler) {
	// a handler that goes before its scope ends: the thread writes to the shared handler meanwhile
	if (t_threadHandler == handler)
		t_threadHandler = nullptr;
	MessageHandlerRegistry * reg = s_registry;
	if (reg == nullptr)
		return;
	// only the handler that is active is replaced (a concurrent exchange wins)
	std::unique_lock<std::mutex> lock(reg->m_useMutex);
	MessageHandler * expected = handler;
	if (reg->m_msgHandler.compare_exchange_strong(expected, reg->m_defaultHandler))
		reg->waitForOtherUses(lock, handler);
}


MessageHandlerRegistry::HandlerUse::HandlerUse() {
	if (s_registryDestroyed.load())
		return;
	if (t_threadHandler != nullptr) {
		m_handler = t_threadHandler;
		return;
	}
	MessageHandlerRegistry & reg = instance();
	std::lock_guard<std::mutex> lock(reg.m_useMutex);
	m_handler = reg.m_msgHandler.load();
	reg.m_inUse.push_back(m_handler);
	if (t_ownUseCount < OWN_USES)
		t_ownUses[t_ownUseCount] = m_handler;
	++t_ownUseCount;
	m_counted = true;
}

MessageHandlerRegistry::HandlerUse::~HandlerUse() {
	if (!m_counted)
		return;
	--t_ownUseCount;
	MessageHandlerRegistry * reg = s_registry;
	if (reg == nullptr)
		return;
	std::lock_guard<std::mutex> lock(reg->m_useMutex);
	const auto it = std::find(reg->m_inUse.rbegin(), reg->m_inUse.rend(), m_handler);
	if (it != reg->m_inUse.rend())
		reg->m_inUse.erase(std::next(it).base());
	reg->m_useEnded.notify_all();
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
