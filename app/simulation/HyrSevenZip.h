#ifndef HyrSevenZipH
#define HyrSevenZipH

#include <QString>
#include <QStringList>

#include <vector>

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
	/*! Exit code of an unpacking that wrote more than its limit and was stopped. */
	static constexpr int STOPPED = -3;

	/*! One entry of a technical listing ("l -slt"), as its fields state it. */
	struct Entry {
		QString	m_path;
		bool	m_folder = false;
		/*! Whether "Size" holds a number (in m_size). */
		bool	m_sized = false;
		quint64	m_size = 0;
		/*! A Unix link type letter in "Attributes", or a link target in a field named "...Link". */
		bool	m_link = false;
	};

	/*! Runs the program with the arguments, its output on the program's console; the exit
		code, NOT_STARTED or CRASHED.
	*/
	static int run(const QString & program, const QStringList & arguments);
	/*! Runs "<program> l -slt <archive>" and returns its standard output in listing; the exit
		code, NOT_STARTED or CRASHED.
	*/
	static int list(const QString & program, const QString & archive, QString & listing);

	/*! Unpacks 'archive' into 'folder' ("x <archive> -o<folder>") and counts the bytes 7-Zip
		writes while it runs: no file may grow beyond 'byteLimit' (a file-size limit on the
		process), and when the files below 'folder' hold more than 'byteLimit' bytes in all (a
		watch on the folder, every 50 ms) the run is stopped. The exit code, NOT_STARTED, CRASHED
		or STOPPED (also when a file reached the limit). What was written stays for the caller to
		remove.
	*/
	static int extract(const QString & program, const QString & archive, const QString & folder, quint64 byteLimit);

	/*! Reads a technical listing ("l -slt") by its fields: after the line of dashes one block per
		entry, separated by empty lines, each beginning with "Path = " and holding nothing but
		"Key = value" lines, each key once (between the blocks 7-Zip's closing count "Warnings: n"
		or "Errors: n" may stand). False (with the reason in 'error') for anything else:
		no line of dashes, a line of another form (a name with a line break), a key given twice
		in a block (a name holding "\nFolder = +" must not make a file a folder), a block that
		does not begin with its path, or a "Folder" other than "+", "-" or empty.
	*/
	static bool parseListing(const QString & listing, std::vector<Entry> & entries, QString & error);

	/*! True when a technical listing ("l -slt") shows an entry that could write outside the
		folder it is unpacked into, or through a link: an absolute name, a ".." component, a
		link (Unix type letter "l" in "Attributes", or a link target), or a name that spans
		several lines. A listing that parseListing() cannot read counts as unsafe.
	*/
	static bool hasUnsafeEntries(const QString & listing);
	/*! Reads what a technical listing ("l -slt") states of the entries: 'total' the sum of their
		sizes ("Size", uncompressed; folders count nothing; the sum saturates), 'count' their
		number. False when an entry that is no folder states no size or an unreadable one (then
		nothing can be checked), with its path in 'entry'; also false (with 'entry' empty) for a
		listing that parseListing() cannot read.
	*/
	static bool statedSize(const QString & listing, quint64 & total, quint64 & count, QString & entry);
	/*! True when everything below dir (hidden entries included, links not followed) is a plain
		file or a directory.
	*/
	static bool containsOnlyFilesAndDirectories(const QString & dir);
};

#endif // HyrSevenZipH
