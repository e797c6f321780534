// EnergyPlus weather files (EPW) of the climate data record.
//
// Eight header lines (LOCATION, DESIGN CONDITIONS, TYPICAL/EXTREME PERIODS, GROUND TEMPERATURES,
// HOLIDAYS/DAYLIGHT SAVINGS, COMMENTS 1, COMMENTS 2, DATA PERIODS), then one comma-separated
// line of 35 fields per hour. Fields are numbered from 1 below, as in the EPW definition.
//
// The rain is the liquid precipitation depth of field 34 in mm, which for hourly data is the
// rain of the hour in mm/h, that is l/m2h, the unit of the record. Field 35, the period of the
// depth, is not read: weather services write 1 there, but files with 0 or the marker 99 there
// beside a valid depth exist too, and their depth is the rain of the hour as well.

#include "MTEO_ClimateDataLoader.h"

#include <cmath>
#include <fstream>
#include <locale>
#include <ostream>
#include <sstream>
#include <utility>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MultiSpline.h>
#include <KOR_NumberText.h>
#include <KOR_StringUtils.h>
#include <KOR_TextEncoding.h>
#include <KOR_Time.h>
#include <KOR_math.h>

#include "MTEO_ClimateFileUtils.h"
#include "MTEO_SolarRadiationModel.h"

namespace MTEO {

namespace {

/*! Fields of a data line the reader takes, with the EPW marker of a missing value. */
struct EPWField {
	unsigned int	m_field;	///< field number, counted from 1
	int				m_quantity;	///< quantity index; -1 for the total sky cover (cloud index)
	double			m_marker;	///< missing-value marker of the field
	const char *	m_name;		///< the field's name in the EPW definition, for messages
};

const EPWField EPW_FIELDS[] = {
	{ 7,	ClimateDataLoader::Temperature,				99.9,	"dry bulb temperature" },
	{ 9,	ClimateDataLoader::RelativeHumidity,		999,	"relative humidity" },
	{ 10,	ClimateDataLoader::GasPressure,				999999,	"atmospheric station pressure" },
	{ 13,	ClimateDataLoader::LWRadiationSkyEmission,	9999,	"horizontal infrared radiation intensity" },
	{ 15,	ClimateDataLoader::SWRadiationDirect,		9999,	"direct normal radiation" },
	{ 16,	ClimateDataLoader::SWRadiationDiffuse,		9999,	"diffuse horizontal radiation" },
	{ 21,	ClimateDataLoader::WindDirection,			999,	"wind direction" },
	{ 22,	ClimateDataLoader::WindVelocity,			999,	"wind speed" },
	{ 23,	-1,											99,		"total sky cover" }
};

/*! Fields an EPW data line must have. */
const std::size_t EPW_DATA_FIELDS = 35;

/*! The liquid precipitation depth and its missing-value marker. */
const unsigned int EPW_RAIN_FIELD = 34;
const double EPW_RAIN_MARKER = 999;

/*! Trims the line of blanks, tabs and carriage returns and splits it at commas outside
	double quotes. Callers move their line in: a long line is then held once, in the fields.
*/
void splitEPWLine(std::string line, std::vector<std::string> & fields) {
	KOR::trim(line, " \t\r");
	KOR::explode_csv(line, fields);
}

/*! The number of field 'field' (counted from 1) of line 'lineNumber', read whole; otherwise
	KOR::Exception "Cannot read '<text>' as a number in field <n> (<name>) (line <l> of '<path>')."
*/
double fieldNumber(const std::vector<std::string> & fields, unsigned int field, const char * name,
				   unsigned int lineNumber, const KOR::Path & path, const char * functionId)
{
	double value = 0;
	const KOR::NumberTextStatus status = KOR::readNumber(fields[field - 1], value);
	if (status != KOR::NT_Ok)
		throw KOR::Exception(KOR::numberTextMessage(status, fields[field - 1],
			KOR::FormatString("field %1 (%2)").arg(field).arg(name).str(),
			KOR::FormatString("line %1 of '%2'").arg(lineNumber).arg(path).str()), functionId);
	return value;
}

/*! Dew point in C of the temperature in C and the relative humidity in %. Throws the
	KOR::f_pow message for a negative relative humidity.
*/
double dewPoint(double temperature, double relHum) {
	const double T = temperature + 273.15;
	if (T < 273.15)
		return (T - 124.55) * KOR::f_pow(relHum / 100, 0.08130081300813008) + 124.55 - 273.15;
	return (T - 163.35) * KOR::f_pow(relHum / 100, 0.12468827930174564) + 163.35 - 273.15;
}

} // namespace


void ClimateDataLoader::readClimateDataEPW(const KOR::Path & path, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataEPW]";
	std::ifstream in;
	if (!KOR::open_ifstream(in, path))
		throw KOR::Exception(KOR::FormatString("Climate data file '%1' does not exist or is not accessible.").arg(path),
							 FUNC_ID);

	KOR::skip_utf8_bom(in);

	// read into a copy, so that a failure leaves the record as it was
	ClimateDataLoader r(*this);
	try {
		// the texts of the head (location, source, comments) in UTF-8, or else as other programs
		// write them; the data lines hold numbers and the flags of their sources, which are skipped
		KOR::TextLineDecoder text(path.str(), KOR::EBE_WINDOWS_1252);
		std::string line;
		std::vector<std::string> fields;
		if (!std::getline(in, line))
			throw KOR::Exception("Error reading line 1.", FUNC_ID);
		// in a file whose lines end in a lone CR the first line holds the whole file
		if (KOR::has_lone_carriage_return(line))
			throw KOR::Exception(KOR::lone_carriage_return_message(path.str(), 1), FUNC_ID);
		text.takeOrThrow(line, 1, FUNC_ID);
		splitEPWLine(std::move(line), fields);
		if (fields.size() < 10)
			throw KOR::Exception("Error reading line 1, bad format.", FUNC_ID);
		r.m_city = fields[1];
		r.m_country = fields[3];
		r.m_source = fields[4];
		r.m_wmoCode = fields[5];
		r.m_latitude = fieldNumber(fields, 7, "latitude", 1, path, FUNC_ID);
		r.m_longitude = fieldNumber(fields, 8, "longitude", 1, path, FUNC_ID);
		r.m_timeZone = truncatedIntFromString(fields[8], FUNC_ID);
		r.m_elevation = fieldNumber(fields, 10, "elevation", 1, path, FUNC_ID);

		// lines 2 to 5 hold nothing the record keeps; then COMMENTS 1, and COMMENTS 2 with DATA
		// PERIODS or DATA PERIODS alone. 'lineNumber' is the line last read, for the messages.
		unsigned int lineNumber = 1;
		for (int i = 2; i <= 5; ++i) {
			++lineNumber;
			if (std::getline(in, line))
				text.takeOrThrow(line, lineNumber, FUNC_ID);
		}
		line.clear();
		++lineNumber;
		std::getline(in, line);	// COMMENTS 1
		text.takeOrThrow(line, lineNumber, FUNC_ID);
		splitEPWLine(std::move(line), fields);
		if (fields.size() == 2) {
			KOR::trim(fields[1], " \t\r");
			r.m_comment = std::move(fields[1]);
		}
		line.clear();
		++lineNumber;
		std::getline(in, line);	// COMMENTS 2, or DATA PERIODS when there is no second comment line
		text.takeOrThrow(line, lineNumber, FUNC_ID);
		splitEPWLine(std::move(line), fields);
		if (fields.size() == 2) {
			KOR::trim(fields[1], " \t\r");
			if (!fields[1].empty()) {
				r.m_comment += '\n';
				r.m_comment += fields[1];
			}
		}
		if (!fields.empty() && fields[0].find("COMMENTS") != std::string::npos) {
			++lineNumber;
			if (std::getline(in, line))	// DATA PERIODS
				text.takeOrThrow(line, lineNumber, FUNC_ID);
		}

		if (headerOnly) {
			text.warn(climateFileText(path.str()), FUNC_ID);
			*this = std::move(r);
			return;
		}

		for (std::vector<double> & series : r.m_data) {
			series.clear();
			series.reserve(HOURS_PER_YEAR);
		}
		r.m_cloudIndex.clear();
		r.m_cloudIndex.reserve(HOURS_PER_YEAR);
		r.m_startYear = DATA_NOT_VALID;
		RecordValueChecks possible;
		for (unsigned int hour = 0; hour < HOURS_PER_YEAR; ++hour) {
			fields.clear();
			++lineNumber;
			if (std::getline(in, line))
				splitEPWLine(std::move(line), fields);
			if (fields.size() < EPW_DATA_FIELDS)
				throw KOR::Exception(KOR::FormatString("Error reading file '%1' for hour %2.").arg(path).arg(hour),
									 FUNC_ID);
			// more fields would shift every value behind the extra one into the wrong field
			if (fields.size() > EPW_DATA_FIELDS)
				throw KOR::Exception(KOR::FormatString("Line %1 of '%2' holds %3 fields instead of %4 (a number written "
					"with a decimal comma makes two fields).").arg(lineNumber).arg(path)
					.arg(static_cast<unsigned long long>(fields.size())).arg(static_cast<unsigned long long>(EPW_DATA_FIELDS)),
					FUNC_ID);
			if (r.m_startYear == DATA_NOT_VALID)
				r.m_startYear = KOR::wholeNumberFromText<int>(fields[0], "field 1 (year)",
					KOR::FormatString("line %1 of '%2'").arg(lineNumber).arg(path).str(), FUNC_ID);
			for (const EPWField & f : EPW_FIELDS) {
				double value = fieldNumber(fields, f.m_field, f.m_name, lineNumber, path, FUNC_ID);
				if (std::fabs(value - f.m_marker) < KOR::NEAR_ZERO)
					value = DATA_NOT_VALID;
				if (f.m_quantity >= 0) {
					possible.check(static_cast<unsigned int>(f.m_quantity), value, [&]() {
						return climateFilePlace(path.str(), lineNumber, f.m_field); }, FUNC_ID);
					r.m_data[f.m_quantity].push_back(value);
				}
				else {
					// total sky cover in tenths, stored in eighths as the cloud index
					r.m_cloudIndex.push_back(value == DATA_NOT_VALID ? value : value * 0.8);
				}
			}
			// an empty rain field is missing, as the marker is
			const std::string & rainField = fields[EPW_RAIN_FIELD - 1];
			double rain = DATA_NOT_VALID;
			if (rainField.find_first_not_of(" \t") != std::string::npos) {
				rain = fieldNumber(fields, EPW_RAIN_FIELD, "liquid precipitation depth", lineNumber, path, FUNC_ID);
				if (std::fabs(rain - EPW_RAIN_MARKER) < KOR::NEAR_ZERO)
					rain = DATA_NOT_VALID;
			}
			possible.check(RainFluxHorizontal, rain, [&]() {
				return climateFilePlace(path.str(), lineNumber, EPW_RAIN_FIELD); }, FUNC_ID);
			r.m_data[RainFluxHorizontal].push_back(rain);
		}
		r.m_timePoints.clear();
		r.updateCheckBits();
		text.warn(climateFileText(path.str()), FUNC_ID);
		possible.warn(climateFileText(path.str()), FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading file '%1'.").arg(path), FUNC_ID);
	}
	*this = std::move(r);
}


void ClimateDataLoader::writeClimateDataEPW(const KOR::Path & path) const {
	const char * const FUNC_ID = "[ClimateDataLoader::writeClimateDataEPW]";
	const KOR::FormatString failure = KOR::FormatString("Cannot write climate data file '%1'.").arg(path);
	if (!m_timePoints.empty())
		throw KOR::Exception("Climate data with custom time points cannot be saved as epw.", FUNC_ID);
	for (const std::vector<double> & series : m_data)
		if (series.size() != HOURS_PER_YEAR)
			throw KOR::Exception(KOR::Exception("Every data vector must hold 8760 hourly values.", FUNC_ID),
								 failure, FUNC_ID);
	// nothing the reader refuses (a negative sky emission is written as missing)
	try {
		checkRecordValues(*this, FUNC_ID, LWRadiationSkyEmission);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, failure, FUNC_ID);
	}

	std::ostringstream header;
	header.imbue(std::locale::classic());
	header << "LOCATION," << m_city << ",-," << m_country << ',' << m_source << ',' << m_wmoCode << ','
		   << m_latitude << ',' << m_longitude << ',' << m_timeZone << ',' << m_elevation << '\n';
	header << "DESIGN CONDITIONS,0\n"
			  "TYPICAL/EXTREME PERIODS,0\n"
			  "GROUND TEMPERATURES,0\n"
			  "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\n";
	std::vector<std::string> commentLines;
	KOR::explode(m_comment, commentLines, "\n", 0);
	if (commentLines.empty())
		header << "COMMENTS 1,\nCOMMENTS 2,\n";
	else {
		header << "COMMENTS 1," << commentLines[0] << '\n';
		if (commentLines.size() > 1)
			header << "COMMENTS 2," << commentLines[1] << '\n';
	}
	header << "DATA PERIODS,1,1,Data,Tuesday,1/1,12/31\n";

	// direct normal radiation to the horizontal for the global radiation
	SolarRadiationModel sun;
	sun.m_sunPositionModel.m_latitude = m_latitude * KOR::DEG2RAD;
	sun.m_sunPositionModel.m_longitude = m_longitude * KOR::DEG2RAD;
	sun.m_climateDataLoader.m_timeZone = m_timeZone;

	std::string reason;
	const bool written = KOR::write_file_atomically(path, [&](std::ostream & out) {
		out.imbue(std::locale::classic());
		out << header.str();
		for (unsigned int i = 0; i < HOURS_PER_YEAR; ++i) {
			const KOR::Time t(m_startYear, 3600.0 * i);
			int year;
			unsigned int month, day, hour, minute, second;
			double secondsOfDay;
			t.decomposeDate(year, month, day, secondsOfDay);
			unsigned int dayOfYear;
			t.decomposeTOY(dayOfYear, hour, minute, second);

			const double temperature = m_data[Temperature][i];
			const double relHum = m_data[RelativeHumidity][i];
			const double sky = m_data[LWRadiationSkyEmission][i];
			const double direct = m_data[SWRadiationDirect][i];
			const double diffuse = m_data[SWRadiationDiffuse][i];
			const double rain = m_data[RainFluxHorizontal][i];
			double directHorizontal = 0;
			sun.convertNormalToHorizontalRadiation(3600.0 * i + 1800, direct, directHorizontal);
			// the global radiation is unknown when a part of it is
			const double global = isMissingClimateValue(direct) || isMissingClimateValue(diffuse)
								  ? DATA_NOT_VALID : diffuse + directHorizontal;

			out << m_startYear << ',' << month + 1 << ',' << day + 1 << ',' << hour + 1 << ",60,"
				<< "B8E7B8B8?9?0?0?0?0?0?0B8B8B8B8?0?0F8F8A7E7,"
				<< temperature << ',' << dewPoint(temperature, relHum) << ',' << relHum << ','
				<< m_data[GasPressure][i] << ",9999,9999,";
			if (sky < 0)
				out << "9999";
			else
				out << sky;
			out << ',' << global << ',' << direct << ',' << diffuse
				<< ",999999,999999,999999,9999," << m_data[WindDirection][i] << ',' << m_data[WindVelocity][i]
				<< ",99,99,9999,99999,0,999999999,999,.999,999,99,999,";
			// precipitation depth in mm (l/m2 per hour) and its period of one hour
			if (isMissingClimateValue(rain))
				out << "999,99\n";
			else
				out << rain << ",1\n";
		}
		return static_cast<bool>(out);
	}, &reason);
	if (!written) {
		if (reason.empty())
			throw KOR::Exception(failure, FUNC_ID);
		throw KOR::Exception(KOR::Exception(reason, FUNC_ID), failure, FUNC_ID);
	}
}

} // namespace MTEO
