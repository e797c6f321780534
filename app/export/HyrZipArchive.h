#ifndef HyrZipArchiveH
#define HyrZipArchiveH

#include <atomic>
#include <vector>

#include <QString>
#include <QStringList>

/*! Zip archives of project packages, written and read through QuaZip's archive and entry
	classes.

	Packing writes every file and folder below a directory: entry names relative to it, UTF-8
	encoded (the archive's UTF-8 flag), folders as directory entries ("materials/"), in name order
	with each folder before its content. The archive is written into a temporary file beside the
	target and renamed over it only when complete: a failure leaves an existing archive as it was.

	Unpacking trusts nothing in the archive. First every entry is checked, and the whole archive
	is refused when one name is empty, absolute ("/x", "C:/x"), holds a ".." component
	(backslashes count as separators), is a symbolic link, is encrypted, appears twice, or is used
	both as file and as folder. The entries are then unpacked into a fresh hidden folder inside
	the target and their checksums verified; only when all succeeded are they moved into place
	(existing files replaced, folders created, empty ones too). A folder in the target where the
	archive has a file, or a file or link where it has a folder, refuses the archive before
	anything moves. On any failure the target is left as it was. GUI thread or any single thread;
	the functions share nothing but the test seam.
*/
class HyrZipArchive {
public:
	/*! One checked entry of an archive. */
	struct Entry {
		/*! The name as stored in the archive. */
		QString	m_name;
		/*! The relative path it unpacks to: '/' separators, no empty, "." or trailing component. */
		QString	m_path;
		/*! A directory entry (its name ends with a separator). */
		bool	m_isDirectory = false;
	};

	/*! Writes every file and folder below 'directory' into the archive 'zipFile', replacing an
		existing file only by a complete archive. Symbolic links below 'directory' are not
		packed: one fails the packing. On failure 'errorText' tells why and false is returned.
	*/
	static bool packDirectory(const QString & directory, const QString & zipFile, QString & errorText);

	/*! Reads and checks the entries of 'zipFile' (see the class description), in archive order.
		On a refusal 'errorText' is "Entry '<name>' is refused: <reason>." and false is returned;
		an unreadable archive gives its own text.
	*/
	static bool readEntries(const QString & zipFile, std::vector<Entry> & entries, QString & errorText);

	/*! Unpacks 'zipFile' into 'targetDirectory' (created with its parents when missing, removed
		again on failure). With a 'folder' name the archive never writes outside the folder of that
		name in the target: when all entries lie in it they unpack as they are, otherwise they unpack
		into it. 'files' receives the absolute paths of the unpacked files in archive order. A
		package without any file is refused as well. On failure 'errorText' tells why (one line)
		and false is returned; the target is then as before.
	*/
	static bool extract(const QString & zipFile, const QString & targetDirectory, const QString & folder,
						QStringList & files, QString & errorText);

	/*! Test seam: while not negative, packDirectory() fails after writing this many entries (as a
		full disk would). -1 (the default) never fails.
	*/
	static std::atomic<int>	m_failAfterEntriesForTests;
};

#endif // HyrZipArchiveH
