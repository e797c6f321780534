#ifndef HyrReportHelperFunctionsH
#define HyrReportHelperFunctionsH

// What every report frame reads of its report: the settings, the project and the project
// analysis. The reports guarantee all three before they create frames; a frame of another
// report is a programming error and stops the program with an assertion.

namespace HYGRION {
	class Project;
}

namespace QtVela {
	class Report;
}

class HyrReportProjectHelper;
class HyrReportSettings;

/*! The report's settings as HyrReportSettings (assertion "derivedSettings != nullptr"). */
HyrReportSettings & reportSettings(const QtVela::Report * report);

/*! The project of an input, assessment or location-climate report (assertion
	"project != nullptr" for another report or one without project).
*/
const HYGRION::Project & reportProject(const QtVela::Report * report);

/*! The project analysis of an input or assessment report (an assertion for another report). */
const HyrReportProjectHelper & reportProjectHelper(const QtVela::Report * report);

#endif // HyrReportHelperFunctionsH
