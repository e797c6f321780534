/*
 * Converts a database reference to and from its one-line text, filling a default object step by
 * step so that a malformed text still yields whatever was read before the first mismatch.
 */
#include "QtVela_DatabaseReference.h"

#include <QStringList>

namespace QtVela {

namespace {

const char * const LOCAL_DIRECTORY = "LOCAL_DIRECTORY";
const char * const WEBSERVICE = "WEBSERVICE";
const char * const UNKNOWN = "UNKNOWN";

} // namespace


DatabaseReference::DatabaseReference(DatabaseLocation location, const QString & text1, const QString & text2,
									 const QUrl & url) :
	m_location(location),
	m_text1(text1),
	m_text2(text2),
	m_url(url)
{
}


QString DatabaseReference::toString() const {
	const char * word = UNKNOWN;
	if (m_location == DL_LOCAL_DIRECTORY)
		word = LOCAL_DIRECTORY;
	else if (m_location == DL_WEBSERVICE)
		word = WEBSERVICE;
	return "[" + QString(word) + "|" + m_text1 + "|" + m_text2 + "] " + m_url.toString();
}


DatabaseReference DatabaseReference::fromString(const QString & s) {
	DatabaseReference ref;
	const int open = s.indexOf('[');
	const int close = s.indexOf(']');
	// A missing "]" gives -1, which is below open and so ends here too.
	if (open != 0 || close < open)
		return ref;
	ref.m_url = QUrl(s.mid(close + 1).trimmed(), QUrl::TolerantMode);
	// Empty parts must be kept: "LOCAL_DIRECTORY||" then still gives three parts, while a "|"
	// inside a text gives four and is turned down.
	const QStringList parts = s.mid(open + 1, close - open - 1).split('|', Qt::KeepEmptyParts);
	if (parts.size() != 3)
		return ref;
	if (parts[0] == LOCAL_DIRECTORY)
		ref.m_location = DL_LOCAL_DIRECTORY;
	else if (parts[0] == WEBSERVICE)
		ref.m_location = DL_WEBSERVICE;
	else
		return ref;
	ref.m_text1 = parts[1];
	ref.m_text2 = parts[2];
	return ref;
}

} // namespace QtVela
