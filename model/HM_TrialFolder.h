#ifndef HM_TrialFolderH
#define HM_TrialFolderH

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace HYGRION_MODEL {

/*! A folder of its own for a trial of the set-up, with the sub-folders a run needs (log, var,
	results), removed with all it holds when the object goes. It is made in the first of the
	base folders that takes it with all its sub-folders: a base that is missing, no folder or
	not writable is passed over, and a folder whose sub-folders cannot be made is removed
	again before the next base is tried. The folder is private to its user (mode 0700), as the
	program's own temporary folder is: the trial copies the project's data into it.

	\code
	const TrialFolder folder(TrialFolder::temporaryBases(), { "log", "var", "results" });
	if (folder.valid())
		run(folder.path() / "log");
	\endcode
*/
class TrialFolder {
public:
	/*! Tries the bases in their order; valid() tells whether one took the folder. */
	TrialFolder(const std::vector<std::filesystem::path> & bases, const std::vector<std::string> & subFolders);
	~TrialFolder();
	TrialFolder(const TrialFolder &) = delete;
	TrialFolder & operator=(const TrialFolder &) = delete;

	/*! The folders a program makes its temporary folders in (KOR::temporary_folder_candidates()):
		TMPDIR when it is set, then "/tmp", "/var/tmp" and "/dev/shm", each once.
	*/
	static std::vector<std::filesystem::path> temporaryBases();
	/*! When set, temporaryBases() gives its bases instead (tests: no base that takes a folder). */
	static std::function<std::vector<std::filesystem::path>()>	m_basesReplacement;

	/*! True when a base took the folder and all its sub-folders. */
	bool valid() const { return !m_path.empty(); }
	/*! The folder; empty when none could be made. */
	const std::filesystem::path & path() const { return m_path; }
	/*! The bases tried, joined by ", " ("'/x', '/tmp'"), for a message when none took it. */
	std::string triedBases() const;

private:
	std::filesystem::path				m_path;
	std::vector<std::filesystem::path>	m_bases;
};

} // namespace HYGRION_MODEL

#endif // HM_TrialFolderH
