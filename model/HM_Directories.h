#ifndef HM_DirectoriesH
#define HM_DirectoriesH

#include <string>

#include <KOR_Exception.h>
#include <KOR_Path.h>

namespace HYGRION_MODEL {

/*! The result folder of a run cannot be used: a directory of it cannot be created
	(Directories::create()), or its lock file cannot be (Model::setupDirectories(), m_lockFile).
	m_path names what the system refused to create (the result folder, one of its parents, "log",
	"var" or "results", or the lock file), m_reason gives the system's reason ("Read-only file
	system"). The message stack is that of the program (HygrionSolver's); a caller that names the
	result folder in its own terms (the FMI library's parameter) takes the two members.
*/
class ResultFolderUnusable : public KOR::Exception {
public:
	ResultFolderUnusable(const KOR::Exception & e, const std::string & path, const std::string & reason,
						 bool lockFile) :
		KOR::Exception(e), m_path(path), m_reason(reason), m_lockFile(lockFile) {}

	std::string	m_path;
	std::string	m_reason;
	bool		m_lockFile;
};

/*! The directory set of a solver run: the project directory, the output root and the "log",
	"var" and "results" directories below it.
*/
struct Directories {
	/*! Sets the project directory and creates the output root (with all missing parents) and
		"log", "var" and "results" below it; existing directories are reused. The output
		directory is taken below the project directory, unless it begins with "/" or its
		second character is ":" (an absolute path, used as it is).

		The four output paths are assigned only once all four directories exist; until then
		they are empty (also after a failure). Throws ResultFolderUnusable ("[Directories::create]")
		when a directory cannot be created or reached: "Cannot create directory '<path>':
		<reason>." with the folder that was to be made and the system's reason, or "Cannot reach
		directory '<path>': <reason>." when a folder above it cannot be searched, so that whether
		it is there cannot be told (it is not made then). When the system refused one of its
		parents, that one comes first: "Cannot create directory '<parent>': <reason>" or "Cannot
		find out whether '<parent>' exists: <reason>". Directories created before the failure
		remain.
	*/
	void create(const std::string & projectDir, const std::string & outputDir);

	/*! Directory of the project file. */
	KOR::Path	m_projectDir;
	/*! Output root directory of the run. */
	KOR::Path	m_rootDir;
	/*! m_rootDir/log: log files of the run. */
	KOR::Path	m_logDir;
	/*! m_rootDir/var: restart file. */
	KOR::Path	m_varDir;
	/*! m_rootDir/results: output and geometry files. */
	KOR::Path	m_resultsDir;
};

} // namespace HYGRION_MODEL

#endif // HM_DirectoriesH
