#include "HM_Directories.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace HYGRION_MODEL {

namespace {

/*! Creates the directory with all missing parents (0755) unless it is a directory already; see
	Directories::create() for the failure.
*/
void makeDirectory(const KOR::Path & dir, const std::string & shownName) {
	const char * const FUNC_ID = "[Directories::create]";
	std::string text = dir.osStr();
	if (text.empty() || text.back() != '/')
		text += '/';
	// every path up to a separator, from the outermost on: the first one that is no directory
	// and cannot be made one is named with the system's reason
	for (std::size_t pos = text.find('/', 1); pos != std::string::npos; pos = text.find('/', pos + 1)) {
		const std::string prefix = text.substr(0, pos);
		if (prefix.empty() || prefix.back() == '/')
			continue;
		struct stat info;
		int err = 0;
		// a folder above that cannot be searched (or a loop of links) hides whether the directory
		// is there: it is not made then, and the look-up's reason is given; a name too long to
		// be looked up is one too long to be made
		bool lookedUp = true;
		if (::stat(prefix.c_str(), &info) == 0)
			err = S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
		else if (errno != ENOENT && errno != ENAMETOOLONG) {
			err = errno;
			lookedUp = false;
		}
		else if (::mkdir(prefix.c_str(), 0755) != 0) {
			err = errno;
			// made meanwhile by another run
			if (err == EEXIST)
				err = ::stat(prefix.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
		}
		if (err == 0)
			continue;
		const std::string reason = std::strerror(err);
		const KOR::FormatString refused = lookedUp
			? KOR::FormatString("Cannot create directory '%1': %2.").arg(shownName).arg(reason)
			: KOR::FormatString("Cannot reach directory '%1': %2.").arg(shownName).arg(reason);
		// the directory itself refused: its reason alone; a folder above it: that one first
		if (prefix == text.substr(0, text.size() - 1))
			throw ResultFolderUnusable(KOR::Exception(refused, FUNC_ID), prefix, reason, false);
		const KOR::Exception cause = lookedUp
			? KOR::Exception(KOR::FormatString("Cannot create directory '%1': %2").arg(prefix).arg(reason), FUNC_ID)
			: KOR::Exception(KOR::FormatString("Cannot find out whether '%1' exists: %2").arg(prefix).arg(reason), FUNC_ID);
		throw ResultFolderUnusable(KOR::Exception(cause, refused, FUNC_ID), prefix, reason, false);
	}
}

} // namespace


void Directories::create(const std::string & projectDir, const std::string & outputDir) {
	m_rootDir.clear();
	m_logDir.clear();
	m_varDir.clear();
	m_resultsDir.clear();
	m_projectDir = projectDir;

	std::string rootText;
	if (!outputDir.empty() && (outputDir[0] == '/' || (outputDir.size() > 1 && outputDir[1] == ':')))
		rootText = outputDir;
	else if (!projectDir.empty() && projectDir[projectDir.size() - 1] == '/')
		// "./" or "/": one separator only, so that "./" + "wall" stays relative
		rootText = projectDir + outputDir;
	else
		rootText = projectDir + "/" + outputDir;

	const KOR::Path root(rootText);
	makeDirectory(root, rootText);

	const KOR::Path logDir = root / "log";
	const KOR::Path varDir = root / "var";
	const KOR::Path resultsDir = root / "results";
	makeDirectory(logDir, logDir.str());
	makeDirectory(varDir, varDir.str());
	makeDirectory(resultsDir, resultsDir.str());

	m_rootDir = root;
	m_logDir = logDir;
	m_varDir = varDir;
	m_resultsDir = resultsDir;
}

} // namespace HYGRION_MODEL
