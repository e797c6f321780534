#ifndef HM_DirectoriesH
#define HM_DirectoriesH

#include <string>

#include <KOR_Path.h>

namespace HYGRION_MODEL {

/*! The directory set of a solver run: the project directory, the output root and the "log",
	"var" and "results" directories below it.
*/
struct Directories {
	/*! Sets the project directory and creates the output root (with all missing parents) and
		"log", "var" and "results" below it; existing directories are reused. The output
		directory is taken below the project directory, unless it begins with "/" or its
		second character is ":" (an absolute path, used as it is).

		The four output paths are assigned only once all four directories exist; until then
		they are empty (also after a failure). Throws KOR::Exception ("[Directories::create]")
		"Cannot create directory '<path>'. Perhaps missing priviliges?" when a directory cannot
		be created; directories created before the failure remain.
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
