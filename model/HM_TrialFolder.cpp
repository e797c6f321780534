#include "HM_TrialFolder.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#include <sys/stat.h>

#include <KOR_FileUtils.h>

namespace HYGRION_MODEL {

TrialFolder::TrialFolder(const std::vector<std::filesystem::path> & bases, const std::vector<std::string> & subFolders) :
	m_bases(bases)
{
	const auto seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
	for (const std::filesystem::path & base : bases) {
		std::error_code error;
		if (base.empty() || !std::filesystem::is_directory(base, error))
			continue;
		std::filesystem::path made;
		for (unsigned int i = 0; i < 100 && made.empty(); ++i) {
			const std::filesystem::path candidate = base / ("hygrion-setup-trial-" + std::to_string(seed + i));
			// private to its user from the start: it takes a copy of the project's data
			if (::mkdir(candidate.c_str(), 0700) == 0)
				made = candidate;
			else if (errno != EEXIST)
				break; // the base takes no folder at all (not writable)
		}
		if (made.empty())
			continue;
		bool complete = true;
		for (const std::string & sub : subFolders)
			complete = complete && std::filesystem::create_directory(made / sub, error) && !error;
		if (complete) {
			m_path = made;
			return;
		}
		// a full disk, a sub-folder that cannot be made: nothing of the trial stays behind
		std::filesystem::remove_all(made, error);
	}
}


TrialFolder::~TrialFolder() {
	if (m_path.empty())
		return;
	std::error_code error;
	std::filesystem::remove_all(m_path, error);
}


std::function<std::vector<std::filesystem::path>()> TrialFolder::m_basesReplacement;


std::vector<std::filesystem::path> TrialFolder::temporaryBases() {
	if (m_basesReplacement)
		return m_basesReplacement();
	std::vector<std::filesystem::path> bases;
	for (const std::string & folder : KOR::temporary_folder_candidates())
		bases.emplace_back(folder);
	return bases;
}


std::string TrialFolder::triedBases() const {
	std::string text;
	for (const std::filesystem::path & b : m_bases)
		text += (text.empty() ? "'" : ", '") + b.string() + "'";
	return text;
}

} // namespace HYGRION_MODEL
