#ifndef HyrConstantsH
#define HyrConstantsH

/*! Names and version of the main program. */

/*! Organisation name of the settings store. */
inline constexpr const char * HYR_ORGANIZATION = "KOR";
/*! Qt application name, settings application name and the name in the command-line help. */
inline constexpr const char * HYR_APPLICATION_NAME = "Hygrion 6.1";
/*! Program name in user paths, log and translation file names. */
inline constexpr const char * HYR_PROGRAM_NAME = "Hygrion6";
/*! Version text of window title, desktop entry and update check. */
inline constexpr const char * HYR_LONG_VERSION = "6.1.8";

/*! Modification type of HyrProjectHandler::modified: the whole project was replaced. */
inline constexpr int HYR_MODIFICATION_PROJECT_REPLACED = 0xFF0001;

#endif // HyrConstantsH
