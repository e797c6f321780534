#ifndef HYGRION_ClimateCondCompletionOptionsH
#define HYGRION_ClimateCondCompletionOptionsH

#include <string>

namespace HYGRION {

/*! How standard climate models complete their climate conditions from the location climate. */
struct ClimateCondCompletionOptions {
	/*! Directory into which generated climate data are saved as CCD files; empty: nothing is saved. */
	std::string		m_directory;
	/*! After saving, the generated condition becomes a TabulatedData condition naming the saved file. */
	bool			m_useSavedFiles = false;
};

} // namespace HYGRION

#endif // HYGRION_ClimateCondCompletionOptionsH
