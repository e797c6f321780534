/*
 * Sends report texts to one shared stream: setFile() empties the file it opens, and write() drops
 * texts while none is open.
 */
#include "QtVela_Logger.h"

namespace QtVela {

Logger & Logger::instance() {
	static Logger logger;
	return logger;
}


void Logger::setFile(const std::string & fileName) {
	if (m_stream.is_open())
		m_stream.close();
	m_stream.clear();
	m_open = false;
	if (fileName.empty())
		return;
	m_stream.open(fileName, std::ios::out | std::ios::trunc);
	m_open = m_stream.is_open();
}


void Logger::write(const std::string & text) {
	if (!m_open)
		return;
	m_stream << text;
	m_stream.flush();
}

} // namespace QtVela
