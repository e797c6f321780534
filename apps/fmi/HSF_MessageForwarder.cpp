/*
 * Sorts the solver's messages by type and passes them on to the importing tool's logger. msg()
 * first lets the base handler process the message, then picks a status and category and calls
 * forward(). That applies the category switches and rewrites NaN texts just before the logger
 * call. Without a logger the switches play no part: error statuses alone get out, to standard
 * error.
 */
#include "HSF_MessageForwarder.h"

namespace HSF {

namespace {

// Indexed by Category, so the order must match the enum.
const char * const CATEGORY_NAMES[MessageForwarder::NUM_CATEGORIES] = {
	"logStatusWarning", "logStatusError", "logAll", "logFmi2Call"
};

/*! The text without the line feeds and blanks at its end. */
std::string withoutTrailingBreaks(const std::string & text) {
	std::string::size_type end = text.size();
	while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r' || text[end - 1] == ' '))
		--end;
	return text.substr(0, end);
}

} // namespace


MessageForwarder::MessageForwarder(fmi2CallbackLogger logger, fmi2ComponentEnvironment environment,
								   const std::string & instanceName, bool loggingOn) :
	// the console is the importing program's: errors go to its standard error only when it
	// gave no logger (forward())
	KOR::MessageHandler(false),
	m_logger(logger),
	m_environment(environment),
	m_instanceName(instanceName)
{
	m_enabled[LogStatusWarning] = true;
	m_enabled[LogStatusError] = true;
	m_enabled[LogAll] = loggingOn;
	m_enabled[LogFmi2Call] = loggingOn;
	m_functionIdColumnWidth = 48;
}


MessageForwarder::Category MessageForwarder::category(const std::string & name) {
	for (int i = 0; i < NUM_CATEGORIES; ++i) {
		if (name == CATEGORY_NAMES[i])
			return static_cast<Category>(i);
	}
	return NUM_CATEGORIES;
}


const char * MessageForwarder::categoryName(Category c) {
	return c < NUM_CATEGORIES ? CATEGORY_NAMES[c] : "";
}


std::string MessageForwarder::plainNonFiniteNumbers(const std::string & text) {
	std::string plain;
	plain.reserve(text.size());
	const std::string qnan = "1.#QNAN";
	const std::string negativeNan = "-nan";
	const auto isWordCharacter = [](char c) {
		return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
	};
	std::string::size_type i = 0;
	while (i < text.size()) {
		// Near the end of the text compare() takes just the characters left, so a shorter rest is
		// unequal and needs no bounds check.
		if (text.compare(i, qnan.size(), qnan) == 0) {
			plain += "nan";
			i += qnan.size();
			continue;
		}
		// Replaced only as a whole word: "x=-nan" becomes "x=nan", while "a-nan" and "-nano" stay.
		if (text.compare(i, negativeNan.size(), negativeNan) == 0 && (i == 0 || !isWordCharacter(text[i - 1]))
			&& (i + negativeNan.size() == text.size() || !isWordCharacter(text[i + negativeNan.size()])))
		{
			plain += "nan";
			i += negativeNan.size();
			continue;
		}
		plain += text[i];
		++i;
	}
	return plain;
}


void MessageForwarder::forward(fmi2Status status, Category c, const std::string & text) const {
	if (m_logger == nullptr) {
		// without a logger the reasons of errors reach the program at least on its standard error
		if (status == fmi2Error || status == fmi2Fatal)
			KOR::printErrorUtf8(plainNonFiniteNumbers(text) + "\n");
		return;
	}
	// The range test must come first: category() returns NUM_CATEGORIES for an unknown name, which
	// would index past m_enabled.
	if (c >= NUM_CATEGORIES || !m_enabled[c])
		return;
	// The converted text is a temporary that lives until this call returns, so a logger that keeps
	// it must copy it.
	m_logger(m_environment, m_instanceName.c_str(), status, CATEGORY_NAMES[c], "%s",
			 plainNonFiniteNumbers(text).c_str());
}


void MessageForwarder::msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int level) {
	KOR::MessageHandler::msg(text, type, functionId, level);
	switch (type) {
		case KOR::MSG_ERROR :
			forward(fmi2Error, LogStatusError, withoutTrailingBreaks(text));
			break;
		case KOR::MSG_WARNING :
			forward(fmi2Warning, LogStatusWarning, withoutTrailingBreaks(text));
			break;
		case KOR::MSG_PROGRESS :
		case KOR::MSG_CONT :
		case KOR::MSG_DEBUG : {
			// A progress text of level 2 is dropped here, a debug text of level 2 goes on.
			if (level > 1 && type != KOR::MSG_DEBUG)
				break;
			const std::string line = withoutTrailingBreaks(text);
			// A text of line breaks alone is empty after trimming and would give a blank log
			// entry.
			if (!line.empty())
				forward(fmi2OK, LogAll, line);
		} break;
	}
}

} // namespace HSF
