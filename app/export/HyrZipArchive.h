#ifndef HyrZipArchiveH
#define HyrZipArchiveH

#include <atomic>
#include <vector>

#include <QString>
#include <QStringList>

#include "HyrUnpackSpace.h"

/*! Zip archives of project packages, written and read through QuaZip's archive and entry
	classes.

	Packing writes every file and folder below a directory: entry names relative to it, UTF-8
	encoded (the archive's UTF-8 flag), folders as directory entries ("materials/"), in name order
	with each folder before its content. The archive is written into a temporary file beside the
	target and renamed over it only when complete: a failure leaves an existing archive as it was.

	Unpacking trusts nothing in the archive and is planned before anything is written (plan()).
	The whole archive is refused when one name is empty, absolute ("/x", "C:/x"), holds a ".."
	component (backslashes count as separators), is a symbolic link, is encrypted, appears twice,
	or is used both as file and as folder; and when a folder in the target stands where the
	archive has a file, or a file or link where it has a folder. The plan tells which files of the
	target the archive would replace; unpacking replaces only those the caller allows and refuses
	the archive when any other file is in the way. Before a byte is written, the sizes the entries
	state are checked against a ceiling and the free space of the target (HyrUnpackSpace); while
	unpacking, an entry that gives more data than it states is stopped there. The entries are
	unpacked into a fresh hidden folder inside the target and their checksums verified; only when
	all succeeded are they moved into place (folders created, empty ones too). On any failure the
	target is left as it was. GUI thread or any single thread; the functions share nothing but the
	test seam.
*/
class HyrZipArchive {
public:
	/*! One checked entry of an archive. */
	struct Entry {
		/*! The name as stored in the archive. */
		QString	m_name;
		/*! The relative path it unpacks to: '/' separators, no empty, "." or trailing component. */
		QString	m_path;
		/*! Where it goes, relative to the target: m_path, inside the folder of a version-5
			package, or the place given with Plan::placeFileAt().
		*/
		QString	m_place;
		/*! The uncompressed size the archive states (0 for folders). */
		quint64	m_size = 0;
		/*! A directory entry (its name ends with a separator). */
		bool	m_isDirectory = false;
		/*! Not unpacked: another entry was given its place. */
		bool	m_skipped = false;
	};

	/*! What unpacking an archive into a folder would do, worked out before anything is written. */
	struct Plan {
		/*! The archive. */
		QString				m_zipFile;
		/*! The absolute target folder. */
		QString				m_target;
		/*! The checked entries in archive order. */
		std::vector<Entry>	m_entries;
		/*! The sum of the sizes the file entries state. */
		quint64				m_statedSize = 0;

		/*! The places (relative to the target, in archive order) of the files that exist in the
			target already (links too) and would be replaced.
		*/
		QStringList existingFiles() const;
		/*! The index of the first file entry (in archive order) whose path ends with 'suffix'
			(letter case counts); -1 when there is none.
		*/
		int findFile(const QString & suffix) const;
		/*! Unpacks the file entry 'index' to the plain file name 'place' in the target instead of
			its own place; an entry that would go there is skipped. False (with the reason) when
			'place' is no plain file name or a folder stands there.
		*/
		bool placeFileAt(int index, const QString & place, QString & errorText);
	};

	/*! How an archive may change the target. */
	struct UnpackOptions {
		/*! The places (relative to the target) of existing files that may be replaced; any other
			existing file refuses the archive.
		*/
		QStringList	m_replaceable;
		/*! Ceiling of the sizes the entries state, in bytes. */
		quint64		m_sizeLimit = HyrUnpackSpace::DEFAULT_LIMIT;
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

	/*! Plans the unpacking of 'zipFile' into 'targetDirectory' (which need not exist). With a
		'folder' name the archive never writes outside the folder of that name in the target: when
		all entries lie in it they unpack as they are, otherwise they unpack into it. A package
		without any file, and the refusals of the class description, give false with 'errorText'.
		Nothing is written.
	*/
	static bool plan(const QString & zipFile, const QString & targetDirectory, const QString & folder, Plan & plan,
					 QString & errorText);

	/*! Unpacks as planned (the target is created with its parents when missing, removed again on
		failure). 'files' receives the absolute paths of the unpacked files in archive order. On
		failure 'errorText' tells why (one line) and false is returned; the target is then as
		before.
	*/
	static bool extract(const Plan & plan, const UnpackOptions & options, QStringList & files, QString & errorText);

	/*! plan(), then extract(). */
	static bool extract(const QString & zipFile, const QString & targetDirectory, const QString & folder,
						QStringList & files, QString & errorText, const UnpackOptions & options);
	/*! plan(), then extract() with the default options: no existing file replaced. */
	static bool extract(const QString & zipFile, const QString & targetDirectory, const QString & folder,
						QStringList & files, QString & errorText);

	/*! Test seam: while not negative, packDirectory() fails after writing this many entries (as a
		full disk would). -1 (the default) never fails.
	*/
	static std::atomic<int>	m_failAfterEntriesForTests;
};

#endif // HyrZipArchiveH
