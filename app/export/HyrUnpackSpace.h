#ifndef HyrUnpackSpaceH
#define HyrUnpackSpaceH

#include <atomic>

#include <QString>
#include <QtGlobal>

/*! The check made before an archive from outside is unpacked: the sizes its entries state
	(uncompressed) must fit under a ceiling and into the free space of the target's file system,
	with a reserve. Used for project packages and for downloaded result archives alike, so that an
	archive built to fill the disk ("zip bomb") is refused before a byte is written.

	The reserve covers what the file system needs beyond the data: up to one block per entry for
	the last, partly filled block of each file, and 1 MiB plus 1/64 of the data for folders and
	for the program's own files written right afterwards (the project file, logs).

	Texts are translated in the context "HyrUnpackSpace". Any thread; nothing shared but the test
	seam.
*/
class HyrUnpackSpace {
public:
	/*! Default of the ceiling (setting "UnpackSizeLimit"): 4 GiB. */
	static constexpr quint64 DEFAULT_LIMIT = quint64(4) << 30;
	/*! Block size assumed for the reserve per entry. */
	static constexpr quint64 BLOCK_SIZE = 4096;

	/*! The free space an archive of 'statedSize' bytes in 'entryCount' entries needs: the data
		and the reserve.
	*/
	static quint64 requiredSpace(quint64 statedSize, quint64 entryCount);

	/*! Checks an archive whose entries state 'statedSize' bytes in all ('entryCount' entries)
		before it is unpacked into 'targetDirectory' (which need not exist yet: the free space is
		that of the nearest folder above it that exists). Refused above 'limit' bytes, or when the
		required space (requiredSpace()) exceeds the free space; 'errorText' then names the figures
		in bytes and MiB and false is returned.
	*/
	static bool check(quint64 statedSize, quint64 entryCount, const QString & targetDirectory, quint64 limit,
					  QString & errorText);

	/*! The space available to the user on the file system of 'path' (the nearest existing folder
		at or above it); false with the operating system's reason when it cannot be determined.
	*/
	static bool freeSpace(const QString & path, quint64 & bytes, QString & errorText);

	/*! "<n> bytes (<n/2^20 with one decimal> MiB)". */
	static QString sizeText(quint64 bytes);

	/*! Test seam: while not negative, freeSpace() reports this many bytes for every path (for
		machines where no small file system can be mounted). -1 (the default) asks the system.
	*/
	static std::atomic<qint64>	m_freeSpaceForTests;
};

#endif // HyrUnpackSpaceH
