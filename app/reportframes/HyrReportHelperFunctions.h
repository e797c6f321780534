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
class QString;

/*! The report's settings as HyrReportSettings (assertion "derivedSettings != nullptr"). */
HyrReportSettings & reportSettings(const QtVela::Report * report);

/*! The project of an input, assessment or location-climate report (assertion
	"project != nullptr" for another report or one without project).
*/
const HYGRION::Project & reportProject(const QtVela::Report * report);

/*! The project analysis of an input or assessment report (an assertion for another report). */
const HyrReportProjectHelper & reportProjectHelper(const QtVela::Report * report);

/*! A number as the report tables print it: in the program's number locale without group
	separators, in format 'f', 'e' or 'g' with 'precision' digits (-1 with 'g': the shortest
	text that reads back as the same number), the exponent written with a small "e" in every
	language ("2.50e-08", "2,50e-08").
*/
QString reportNumber(double value, char format, int precision);

#endif // HyrReportHelperFunctionsH
