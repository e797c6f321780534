#ifndef HyrSevenZipH
#define HyrSevenZipH

#include <QString>
#include <QStringList>

/*! Runs the 7-Zip program and checks archives from outside before they are unpacked.

	7-Zip runs with its standard input on the null device: a question it asks (overwrite,
	password) ends the run as a failure instead of waiting for an answer nobody gives. It
	inherits the program's environment and working directory. Every run blocks the caller until
	7-Zip has ended. GUI thread or any other; no state.
*/
class HyrSevenZip {
public:
	/*! Exit code of a run that could not be started. */
	static constexpr int NOT_STARTED = -2;
	/*! Exit code of a run that crashed. */
	static constexpr int CRASHED = -1;

	/*! Runs the program with the arguments, its output on the program's console; the exit
		code, NOT_STARTED or CRASHED.
	*/
	static int run(const QString & program, const QStringList & arguments);
	/*! Runs "<program> l -slt <archive>" and returns its standard output in listing; the exit
		code, NOT_STARTED or CRASHED.
	*/
	static int list(const QString & program, const QString & archive, QString & listing);

	/*! True when a technical listing ("l -slt") shows an entry that could write outside the
		folder it is unpacked into, or through a link: an absolute name, a ".." component, a
		link (Unix type letter "l" in "Attributes", or a link target), or a name that spans
		several lines. A listing without the line that begins the entries counts as unsafe.
	*/
	static bool hasUnsafeEntries(const QString & listing);
	/*! Reads what a technical listing ("l -slt") states of the entries: 'total' the sum of their
		sizes ("Size", uncompressed; folders count nothing; the sum saturates), 'count' their
		number. False when an entry that is no folder states no size or an unreadable one (then
		nothing can be checked), with its path in 'entry'; also false for a listing without the
		line that begins the entries.
	*/
	static bool statedSize(const QString & listing, quint64 & total, quint64 & count, QString & entry);
	/*! True when everything below dir (hidden entries included, links not followed) is a plain
		file or a directory.
	*/
	static bool containsOnlyFilesAndDirectories(const QString & dir);
};

#endif // HyrSevenZipH
