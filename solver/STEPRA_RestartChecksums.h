#ifndef STEPRA_RestartChecksumsH
#define STEPRA_RestartChecksumsH

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <KOR_Path.h>

#include "STEPRA_RestartFingerprint.h"

namespace STEPRA {

/*! The 64-bit FNV-1a hash of 'size' bytes: the check sum of one restart block. Every change
	of a single byte changes it (each step of the hash is a bijection of its state).
*/
std::uint64_t restartBlockChecksum(const void * data, std::size_t size);

/*! The check sums of the blocks of a restart file, kept in a file beside it (the restart
	file's path with ".sum" appended), so that a damaged block is told from a good one.

	File layout (host byte order): "H6RC", "SUM2", the block size in bytes, the number of
	entries and one check sum per entry, the length of the fingerprint of the run that wrote the
	blocks in bytes (0: none), its bytes (RestartFingerprint::encode()) and zero bytes up to a
	multiple of 8, and last the check sum (restartBlockChecksum()) of every byte before it: a
	damaged byte anywhere makes the file damaged. All numbers are unsigned 64-bit. The entries
	are a set: a block is good when its check sum is among them.

	Files of the earlier form are read as well: "H6RC", "RLZ!", the block size, the entries,
	then optionally the eight bytes "H6RFRLZ!", the fingerprint's length, its bytes and zero
	bytes up to a multiple of 8. Such a file is taken only when it has that layout whole, with a
	fingerprint of one of the versions files of that form hold, whole and giving its own check
	sum where its version has one; a word one byte away from the mark is a damaged mark. Its
	fingerprint is of an earlier version (FS_OtherVersion).

	A writer lists the check sums of the blocks the restart file holds and of the block it is
	about to write before it writes that block, so that the restart file is good at every moment
	a process may be killed: before the new block is in place, and after.
*/
class RestartChecksums {
public:
	/*! What reading found. */
	enum ReadResult {
		/*! There is no check sum file: the restart file is checked without check sums. */
		RCR_Missing,
		/*! The check sums were read. */
		RCR_Read,
		/*! The file exists but holds no check sums of restart blocks (the reason says why). */
		RCR_Damaged
	};

	/*! The path of the check sum file that belongs to 'restartFile'. */
	static KOR::Path pathOf(const KOR::Path & restartFile);

	/*! Reads the check sum file 'file'. A file that cannot be opened counts as missing only
		when it does not exist. 'reason' receives why a damaged file is no check sum file.
		Never throws.
	*/
	ReadResult read(const KOR::Path & file, std::string & reason);

	/*! Writes the check sum file 'file' all or nothing; false (with the reason in 'errmsg',
		when given) when it cannot be written. Never throws.
	*/
	bool write(const KOR::Path & file, std::string * errmsg = nullptr) const;

	/*! True when 'sum' is one of the entries. */
	bool contains(std::uint64_t sum) const;

	/*! Adds the entries of 'other' that are not listed yet. */
	void merge(const std::vector<std::uint64_t> & other);

	/*! What the file says of the project its blocks belong to. */
	enum FingerprintState {
		/*! No fingerprint is stored. */
		FS_None,
		/*! m_fingerprint is the stored one. */
		FS_Stored,
		/*! A fingerprint of another version is stored; it cannot be compared. */
		FS_OtherVersion
	};

	/*! Bytes of one block of the restart file. */
	std::uint64_t				m_blockSize = 0;
	/*! Whether a fingerprint is stored (read() sets it; write() stores m_fingerprint with FS_Stored). */
	FingerprintState			m_fingerprintState = FS_None;
	/*! The stored fingerprint (FS_Stored). */
	RestartFingerprint			m_fingerprint;
	/*! The check sums, in the order they were added. */
	std::vector<std::uint64_t>	m_sums;

	/*! Most entries a check sum file may hold when read (about 8 million blocks, 64 MiB). */
	static const std::uint64_t MAX_ENTRIES = 8u << 20;
};

} // namespace STEPRA

#endif // STEPRA_RestartChecksumsH
