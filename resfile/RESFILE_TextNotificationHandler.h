#ifndef RESFILE_TextNotificationHandlerH
#define RESFILE_TextNotificationHandlerH

#include <string>

#include <KOR_NotificationHandler.h>
#include <KOR_StopWatch.h>

namespace RESFILE {

/*! The spinner characters of TextNotificationHandler, in turning order. */
inline constexpr char CHARS[] = "/-\\|";

/*! Progress shown on one console line for command-line programs: a turning spinner for
	activity without a measure, a percentage with a bar for a fraction. Each output begins
	with a carriage return, so it overwrites the previous one, and is sent as continued text
	(verbosity level 1) through the message handler.

	\code
	RESFILE::TextNotificationHandler progress;
	progress.m_prefix = "Reading geometry ";
	geo.read(path, &progress);	// "\rReading geometry  42% [#####       ]"
	\endcode
*/
class TextNotificationHandler : public KOR::NotificationHandler {
public:
	using KOR::NotificationHandler::notify;

	/*! Advances the spinner and sends "\r", the prefix and the spinner character. */
	void notify() override;
	/*! Sends "\r", the prefix, the percentage (truncated, 3 characters) and "% ", then, when
		the prefix is shorter than 70 characters, a bar of 70 minus its length characters in
		brackets, filled with '#' by the fraction. The fraction is clamped to 0...1 (NaN counts
		as 0). Outputs come at most every 50 ms; reports in between are dropped.
	*/
	void notify(double fraction) override;

	/*! Text written before the spinner or percentage. */
	std::string		m_prefix;
	/*! When set, nothing is shown and the spinner stands still. */
	bool			m_quiet = false;
	/*! Position of the spinner in CHARS (0 to 3). */
	int				m_counter = 0;
	/*! Time since the last percentage output (running from construction). */
	KOR::StopWatch	m_stopWatch;
};

} // namespace RESFILE

#endif // RESFILE_TextNotificationHandlerH
