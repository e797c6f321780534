#ifndef QtVela_LoggerH
#define QtVela_LoggerH

#include <fstream>
#include <string>

#include "QtVela_Export.h"

namespace QtVela {

/*! The report layout log: one process-wide text file shared by all reports. Closed until a
	report names a file. GUI thread only.
*/
class QTVELA_EXPORT Logger {
public:
	static Logger & instance();

	/*! Opens (replacing) the file; an empty name closes the log. */
	void setFile(const std::string & fileName);
	bool isOpen() const { return m_open; }
	/*! Writes and flushes when the log is open. */
	void write(const std::string & text);

private:
	Logger() = default;

	bool			m_open = false;
	std::ofstream	m_stream;
};

} // namespace QtVela

#endif // QtVela_LoggerH
