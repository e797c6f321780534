#ifndef HYGRION_ClimateCondCompletionOptionsH
#define HYGRION_ClimateCondCompletionOptionsH

#include <map>
#include <string>

namespace HYGRION {

/*! How standard climate models complete their climate conditions from the location climate.

	One options object serves one run (all interfaces of a model set-up); it remembers the
	files saved through it so that two generated conditions never share a file.
*/
struct ClimateCondCompletionOptions {
	/*! Directory into which generated climate data are saved as CCD files; empty: nothing is saved. */
	std::string		m_directory;
	/*! After saving, the generated condition becomes a TabulatedData condition naming the saved file. */
	bool			m_useSavedFiles = false;
	/*! Run time: the file name (without directory) under which each generated condition, by
		its name, was saved with these options. A condition saved again keeps its file; a
		condition whose file name is already taken by another one gets a numbered name.
	*/
	mutable std::map<std::string, std::string>	m_savedFileNames;
};

} // namespace HYGRION

#endif // HYGRION_ClimateCondCompletionOptionsH
