#ifndef TestMessageCaptureH
#define TestMessageCaptureH

#include <string>
#include <vector>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

namespace test {

/*! Records the messages of the creating thread while it lives; nothing of them reaches the
	console. Other threads (the worker threads of a main window under test) go on writing to
	the handler they had and never reach the capture.
*/
class MessageCapture : public KOR::MessageHandler {
public:
	struct Entry {
		std::string		text;
		KOR::msg_type_t	type;
		std::string		functionId;
		int				level;
	};

	MessageCapture() : m_scope(this) {}

	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int level) override {
		m_entries.push_back(Entry{text, type, functionId == nullptr ? std::string() : std::string(functionId), level});
	}

	/*! Number of messages of the given type. */
	std::size_t count(KOR::msg_type_t type) const {
		std::size_t n = 0;
		for (const Entry & e : m_entries)
			if (e.type == type)
				++n;
		return n;
	}

	std::vector<Entry> m_entries;

private:
	KOR::ThreadMessageHandlerScope m_scope;
};

} // namespace test

#endif // TestMessageCaptureH
