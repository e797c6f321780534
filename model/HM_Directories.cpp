#include "HM_Directories.h"

#include <KOR_Exception.h>

namespace HYGRION_MODEL {

namespace {

/*! Creates the directory with all missing parents unless it is a directory already. */
void makeDirectory(const KOR::Path & dir, const std::string & shownName) {
	if (dir.isDirectory())
		return;
	if (!KOR::Path::makePath(dir) || !dir.isDirectory())
		throw KOR::Exception("Cannot create directory '" + shownName + "'. Perhaps missing priviliges?",
							 "[Directories::create]");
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
