#ifndef QtVela_DatabaseReferenceH
#define QtVela_DatabaseReferenceH

#include <QString>
#include <QUrl>

#include "QtVela_Export.h"

namespace QtVela {

/*! Where a database lives (a local directory or a web service), two free texts and the address,
	with a one-line text form:
		[LOCAL_DIRECTORY|first text|second text] file:///data/materials
	The location word is "LOCAL_DIRECTORY", "WEBSERVICE" or, for every other location,
	"UNKNOWN"; exactly one blank separates the closing bracket from the address, which may be
	empty. The library only stores, writes and reads the texts.
*/
class QTVELA_EXPORT DatabaseReference {
public:
	/*! Where the database lives. */
	enum DatabaseLocation : int {
		DL_LOCAL_DIRECTORY	= 0,	// "LOCAL_DIRECTORY"
		DL_OTHER			= 1,	// no text form of its own: written as "UNKNOWN"
		DL_WEBSERVICE		= 2		// "WEBSERVICE"
	};

	/*! A local directory with two empty texts and an empty address. */
	DatabaseReference() = default;
	/*! Stores the four values unchanged. */
	DatabaseReference(DatabaseLocation location, const QString & text1, const QString & text2, const QUrl & url);

	/*! The one-line text form; the address in QUrl's default (pretty-decoded) text form. */
	QString toString() const;

	/*! Reads the text form; never fails. A text that does not begin with "[" or has no "]"
		after it gives a default reference; with a bracket content other than three parts, or a
		location word other than "LOCAL_DIRECTORY" and "WEBSERVICE", only the address is read
		(tolerant parsing, trimmed). So toString() followed by fromString() restores locations 0
		and 2 as long as neither text holds "|" or "]".
	*/
	static DatabaseReference fromString(const QString & s);

	/*! Where the database lives. */
	DatabaseLocation	m_location = DL_LOCAL_DIRECTORY;
	/*! First free text. */
	QString				m_text1;
	/*! Second free text. */
	QString				m_text2;
	/*! Address of the database (directory or service). */
	QUrl				m_url;
};

} // namespace QtVela

#endif // QtVela_DatabaseReferenceH
