/*
 * Turns the texts 1/yes/true and 0/no/false, in any letter case, into a boolean state, throwing on
 * other text, and writes that state back as yes or no.
 */
#include "KOR_Flag.h"

#include <iomanip>
#include <istream>
#include <ostream>

#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_MessageText.h"
#include "KOR_StringUtils.h"

namespace KOR {

void Flag::set(const std::string & name, const std::string & valueText) {
	// Stored before the value is checked: after a throw the new name stands beside the old state.
	m_name = name;
	const std::string lowered = tolower_string(valueText);
	if (lowered == "1" || lowered == "yes" || lowered == "true")
		m_state = true;
	else if (lowered == "0" || lowered == "no" || lowered == "false")
		m_state = false;
	else
		throw Exception(FormatString("Invalid value '%2' for flag '%1'!").arg(name).arg(message_text(valueText)), "[Flag::set]");
}


void Flag::read(std::istream & in) {
	const char * const FUNC_ID = "[Flag::read]";
	std::string nameToken, valueToken;
	in >> nameToken >> valueToken;
	// A value that ends the stream still passes; a missing token fails.
	if (in.fail())
		throw Exception("Error reading flag!", FUNC_ID);
	if (valueToken == "1" || string_nocase_compare(valueToken, "yes") || string_nocase_compare(valueToken, "true"))
		m_state = true;
	else if (valueToken == "0" || string_nocase_compare(valueToken, "no") || string_nocase_compare(valueToken, "false"))
		m_state = false;
	else
		throw Exception(FormatString("Invalid value for flag '%1' !").arg(nameToken), FUNC_ID);
}


void Flag::write(std::ostream & out, unsigned int indent, unsigned int nameWidth) const {
	out << std::string(indent, ' ');
	// The width pads only the name and cuts nothing: "Dry" with width 5 gives "Dry   = yes" after
	// the indent.
	out << std::setw(static_cast<int>(nameWidth)) << std::left << m_name << " = " << (m_state ? "yes" : "no");
}

} // namespace KOR
