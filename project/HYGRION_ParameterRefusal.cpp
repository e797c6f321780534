/*
 * Turns the message stack of a refusal into text: message() takes the front entry, context() the
 * later ones, and text() joins the two.
 */
#include "HYGRION_ParameterRefusal.h"

#include <KOR_StringUtils.h>

namespace HYGRION {

std::string ParameterRefusal::message() const {
	const std::list<KOR::Exception::MsgInfo> & stack = m_reason.messages();
	return stack.empty() ? std::string() : KOR::trim_copy(stack.front().m_what, " \t\r\n");
}


std::string ParameterRefusal::context() const {
	const std::list<KOR::Exception::MsgInfo> & stack = m_reason.messages();
	std::string text;
	for (auto it = stack.begin(); it != stack.end(); ++it) {
		// The front entry is the reason itself, which message() returns; including it here would
		// double it in text().
		if (it == stack.begin())
			continue;
		if (!text.empty())
			text += ' ';
		text += KOR::trim_copy(it->m_what, " \t\r\n");
	}
	return text;
}


std::string ParameterRefusal::text() const {
	const std::string further = context();
	return further.empty() ? message() : message() + " " + further;
}

} // namespace HYGRION
