#ifndef MTEO_ClimateFileUtilsH
#define MTEO_ClimateFileUtilsH

#include <cstddef>
#include <string>

#include "MTEO_ClimateValueCheck.h"

/*! \file MTEO_ClimateFileUtils.h
	Helpers shared by the text climate file readers of the climate data record.
*/

namespace MTEO {

class ClimateDataLoader;

/*! True when the value counts as missing: its truncation to an integer is DATA_NOT_VALID. */
bool isMissingClimateValue(double value);

/*! The value times 'factor' (a unit conversion on reading); a missing value stays
	DATA_NOT_VALID.
*/
double scaledClimateValue(double value, double factor);

/*! The number at the start of the text (KOR::string2val<double>) cut to an integer towards
	zero ("5.5" gives 5, "-3.5" gives -3). Throws KOR::Exception "Could not convert '%1' into
	value." with 'functionId' for a number that is not finite or lies outside the range of int.
*/
int truncatedIntFromString(const std::string & text, const char * functionId);

/*! The check of every quantity of the climate data record (in its stored units) for the readers
	of whole climate files, under CLIMATE_FILE_POLICY.
*/
class RecordValueChecks {
public:
	RecordValueChecks();

	/*! Checks 'value' of quantity 'q' (a rounded value is replaced). Throws KOR::Exception
		('functionId') "<where>: <why>." for an impossible value; 'where' is only called then
		and names the place ("Climate data file '...', line 12, column 7").
	*/
	template <typename Where>
	void check(unsigned int q, double & value, const Where & where, const char * functionId) {
		if (m_checks[q].check(value) == ClimateValueCheck::Refused)
			refuse(q, value, where(), functionId);
	}

	/*! The warning about relative humidities taken as 100 % in 'source' (as "Climate data file
		'<path>'"), when there are any.
	*/
	void warn(const std::string & source, const char * functionId) const;

private:
	[[noreturn]] void refuse(unsigned int q, double value, const std::string & where, const char * functionId) const;

	ClimateValueCheck	m_checks[9];
};

/*! "Value <i + 1> of the <quantity> series": the place of a value of a record without lines. */
std::string seriesPlace(unsigned int quantity, std::size_t i);

/*! Throws KOR::Exception ('functionId') "Value <i> of the <quantity> series: <why>." for the
	first value of the record that a climate file reader would refuse (missing values pass), so
	that a writer writes nothing its readers refuse. The quantity 'unchecked' (when it is one)
	is left out: a writer that writes its impossible values as missing.
*/
void checkRecordValues(const ClimateDataLoader & record, const char * functionId, int unchecked = -1);

/*! "Climate data file '<file>'". */
std::string climateFileText(const std::string & file);

/*! The place "Climate data file '<file>', line <line>, column <column>" of a value. */
std::string climateFilePlace(const std::string & file, unsigned long long line, unsigned int column);

} // namespace MTEO

#endif // MTEO_ClimateFileUtilsH
