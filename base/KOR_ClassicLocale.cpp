/*
 * Pins streams to the classic locale, for good or for an object's lifetime.
 */
#include "KOR_ClassicLocale.h"

namespace KOR {

// imbue() returns the locale it replaces, so one call both switches the stream and saves it.
ClassicLocale::ClassicLocale(std::ios & stream) :
	m_stream(stream),
	m_previous(stream.imbue(std::locale::classic()))
{
}


ClassicLocale::~ClassicLocale() {
	m_stream.imbue(m_previous);
}


std::istringstream ClassicLocale::inputStream(const std::string & text) {
	std::istringstream in(text);
	in.imbue(std::locale::classic());
	return in;
}


std::ostringstream ClassicLocale::outputStream() {
	std::ostringstream out;
	out.imbue(std::locale::classic());
	return out;
}


void ClassicLocale::imbue(std::ios & stream) {
	stream.imbue(std::locale::classic());
}

} // namespace KOR
