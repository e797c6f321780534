#ifndef ModelTestHelpersH
#define ModelTestHelpersH

#include <string>
#include <vector>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

/*! Helpers of the model tests: a message handler that also records the indentation of every
	message, and a minimal project file.
*/
namespace test {

/*! Records every message with its indentation level while it is the active handler. */
class IndentCapture : public KOR::MessageHandler {
public:
	struct Entry {
		std::string		text;
		KOR::msg_type_t	type;
		std::string		functionId;
		int				level;
		int				indentation;
	};

	IndentCapture() { KOR::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~IndentCapture() override { KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }

	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int level) override {
		m_entries.push_back(Entry{text, type, functionId == nullptr ? std::string() : std::string(functionId), level,
								  m_indentationLevel.load()});
	}

	/*! The texts of the messages with this function id, in order. */
	std::vector<std::string> texts(const std::string & functionId) const {
		std::vector<std::string> result;
		for (const Entry & e : m_entries)
			if (e.functionId == functionId)
				result.push_back(e.text);
		return result;
	}

	/*! The texts of all messages, in order. */
	std::vector<std::string> texts() const {
		std::vector<std::string> result;
		for (const Entry & e : m_entries)
			result.push_back(e.text);
		return result;
	}

	/*! The first message with this text; a test failure and an empty entry when there is none. */
	Entry find(const std::string & text) const {
		for (const Entry & e : m_entries)
			if (e.text == text)
				return e;
		ADD_FAILURE() << "no message '" << text << "'";
		return Entry{std::string(), KOR::MSG_PROGRESS, std::string(), 0, -1};
	}

	std::vector<Entry> m_entries;
};


/*! A project file text with the balance-equation module and, inside "Init", the given extra
	XML (simulation parameters follow the module element).
*/
inline std::string projectText(const std::string & beModule, const std::string & extraSimulationParameters = "",
							   const std::string & extraSections = "")
{
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		   "<HygrionProject fileVersion=\"6.1\">\n"
		   "\t<Init>\n"
		   "\t\t<SimulationParameter>\n"
		   "\t\t\t<BalanceEquationModule>" + beModule + "</BalanceEquationModule>\n"
		   + extraSimulationParameters +
		   "\t\t</SimulationParameter>\n"
		   "\t</Init>\n"
		   + extraSections +
		   "</HygrionProject>\n";
}

} // namespace test

#endif // ModelTestHelpersH
