#ifndef KOR_FileLockH
#define KOR_FileLockH

#include <string>

#include "KOR_Path.h"

namespace KOR {

/*! An exclusive lock taken through a lock file, so that only one holder at a time works on
	what the file guards (a result folder).

	The lock is a flock() on a descriptor of its own, which locks the open file description:
	two FileLock objects of one process conflict just as two processes do. The kernel releases
	it when the descriptor is closed or the process ends, however it ends, so that a killed
	holder never leaves it stuck. The descriptor is not inherited by programs the holder
	starts. The holder writes its process id (decimal digits and a line feed) into the file,
	followed by its note (setNote()) and a line feed when it has one; a refused caller reads
	them from there. Releasing removes the lock file (a lock file that is
	removed or replaced while being taken is opened anew, so that no two holders ever lock two
	different files of one name).

	Not for use by several threads on one object.
*/
class FileLock {
public:
	/*! What acquire() found. */
	enum Result {
		/*! The lock is held by this object now. */
		LR_TAKEN,
		/*! Another holder has the lock (the pid it wrote, where known, in 'holder'). */
		LR_HELD,
		/*! Without 'create' only: there is no lock file, so nobody holds the lock. */
		LR_NO_FILE,
		/*! The file system offers no locks (the reason says why); nothing is held. */
		LR_UNSUPPORTED,
		/*! The lock file cannot be opened or created (the reason says why). */
		LR_FAILED
	};

	/*! Who holds a lock that acquire() found held. */
	struct Holder {
		/*! The process id that the holder wrote into the lock file; 0 when it has written none yet. */
		long		m_pid = 0;
		/*! The note that the holder wrote after its process id (at most NOTE_BYTES of it); empty
			when it wrote none.
		*/
		std::string	m_note;
		/*! The holder is this process, another FileLock of it (of another copy of a library
			loaded twice, say): the process id is this process's and, where the process's
			descriptors can be listed (/proc/self/fd), one of them is open on the lock file.
		*/
		bool		m_thisProcess = false;
	};

	/*! The most bytes of a holder's note that a refused caller reads. */
	static const unsigned int NOTE_BYTES = 4096;

	FileLock() = default;
	/*! release(). */
	~FileLock();

	FileLock(const FileLock &) = delete;
	FileLock & operator=(const FileLock &) = delete;

	/*! Takes the lock of the lock file 'path' without waiting (a lock held already by this
		object is released first). With 'create' a missing file is created (0666 less the
		umask), otherwise a missing file gives LR_NO_FILE. 'holder' receives the process id
		that the holder wrote into the file for LR_HELD (0 when it has written none yet), 0
		otherwise; 'reason' the system's description of a failure (empty otherwise).
	*/
	Result acquire(const Path & path, bool create, long & holder, std::string & reason);
	/*! As above; for LR_HELD 'holder' receives all that is known of the holder. */
	Result acquire(const Path & path, bool create, Holder & holder, std::string & reason);

	/*! What this object writes into the lock file after its process id when it takes the lock
		(a description of the holder for a refused caller, a line or more); none by default.
	*/
	void setNote(const std::string & note) { m_note = note; }

	/*! Removes the lock file (when it is still the one locked) and gives the lock free. Does
		nothing when no lock is held.
	*/
	void release();

	/*! True while this object holds the lock. */
	bool isHeld() const { return m_fd >= 0; }
	/*! The lock file of the lock held; empty when none is held. */
	const Path & path() const { return m_path; }

private:
	/*! The descriptor of the locked file; -1 when no lock is held. */
	int		m_fd = -1;
	/*! The lock file. */
	Path	m_path;
	/*! Written after the process id (setNote()). */
	std::string	m_note;
};

} // namespace KOR

#endif // KOR_FileLockH
