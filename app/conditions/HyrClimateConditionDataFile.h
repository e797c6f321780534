#ifndef HyrClimateConditionDataFileH
#define HyrClimateConditionDataFileH

#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_Unit.h>

// The data files of tabulated climate conditions, read as the climate condition previews and
// the reports show them.

/*! Reads the time series of a data file as a tabulated climate condition names it: the path may
	begin with a directory placeholder (resolved by the project handler, so a project must be
	held) and may end with "?" and the number of the value column (counted from 0, column 0
	holds the time; a missing or non-positive number means column 1). The format follows the
	extension, compared without regard to case:
	- "ccd": a single-quantity climate file; its quantity name and unit;
	- "csv" and "tsv": a tab-separated table with units in square brackets in the header; the
	  caption and the unit ("-" when none) of the chosen column, the time unit of column 0;
	- "h6o" and "h6b": an output file; its time points, values, quantity and unit.
	Time points are returned in s. Throws KOR::Exception with 'functionId' for every failure:
	"Empty file.", "Not enough columns.", "Undefined/unknown unit.", the readers' errors and an
	unknown extension.
*/
void readClimateConditionDataFile(const KOR::Path & fileName, std::vector<double> & timePoints,
								  std::vector<double> & values, std::string & quantityName,
								  KOR::Unit & valueUnit, const char * functionId);

/*! Turns n data points into steps of 2n - 1 points: each value holds until 1e-5 s before the
	next time point.
*/
void makeClimateDataSteps(std::vector<double> & timePoints, std::vector<double> & values);

#endif // HyrClimateConditionDataFileH
