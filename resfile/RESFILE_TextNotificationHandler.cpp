#include "RESFILE_TextNotificationHandler.h"

#include <cmath>
#include <string>

#include <KOR_MessageHandler.h>

namespace RESFILE {

namespace {

const char * const FUNC_ID = "[TextNotificationHandler::notify]";

/*! Width of percentage and bar together with the prefix. */
const int LINE_WIDTH = 70;

/*! Least time between two percentage outputs, in ms. */
const double MIN_INTERVAL_MS = 50;

} // namespace


void TextNotificationHandler::notify() {
	if (m_quiet)
		return;
	m_counter = (m_counter + 1) & 3;
	std::string text = "\r" + m_prefix;
	text += CHARS[m_counter];
	KOR::KOR_Message(text, KOR::MSG_CONT, FUNC_ID, 1);
}


void TextNotificationHandler::notify(double fraction) {
	if (m_quiet || m_stopWatch.difference() < MIN_INTERVAL_MS)
		return;
	m_stopWatch.start();
	// a fraction beyond 0...1 would give a bar longer than its field
	if (!(fraction > 0))
		fraction = 0;
	else if (fraction > 1)
		fraction = 1;
	const int percent = static_cast<int>(fraction * 100);
	std::string number = std::to_string(percent);
	if (number.size() < 3)
		number.insert(0, 3 - number.size(), ' ');
	std::string text = "\r" + m_prefix + number + "% ";
	const int barWidth = LINE_WIDTH - static_cast<int>(m_prefix.size());
	if (barWidth > 0) {
		const int done = static_cast<int>(std::floor(barWidth * fraction));
		text += '[';
		text.append(static_cast<std::size_t>(done), '#');
		text.append(static_cast<std::size_t>(barWidth - done), ' ');
		text += ']';
	}
	KOR::KOR_Message(text, KOR::MSG_CONT, FUNC_ID, 1);
}

} // namespace RESFILE
