// Test reference years of DWD/BBSR of the climate data record.
//
// Header lines (line 2 easting, line 3 northing of the Lambert projection in m, line 4 the
// elevation, each "<keyword> : <value>"), then anything up to a line containing "***", then
// 8760 lines of 17 numbers, ended by the end of the file or a blank line.

#include "MTEO_ClimateDataLoader.h"

#include <fstream>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_TextEncoding.h>
#include <KOR_geographic.h>

#include "MTEO_ClimateFileUtils.h"

namespace MTEO {

namespace {

/*! Numbers of a data line. */
const std::size_t BBSR_COLUMNS = 17;

/*! Column (counted from 0) of each quantity, or -1 for the rain, which the file lacks. */
const int BBSR_COLUMN_OF_QUANTITY[ClimateDataLoader::NUM_ClimateQuantity] = {
	5,		// Temperature, C
	11,		// RelativeHumidity, %
	12,		// SWRadiationDirect, on the horizontal, W/m2
	13,		// SWRadiationDiffuse, W/m2
	7,		// WindDirection, Deg
	8,		// WindVelocity, m/s
	14,		// LWRadiationSkyEmission, W/m2
	6,		// GasPressure, hPa
	-1		// RainFluxHorizontal
};

} // namespace


void ClimateDataLoader::readClimateDataBBSRDat(const KOR::Path & path, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataBBSRDat]";
	std::ifstream in;
	if (!KOR::open_ifstream(in, path))
		throw KOR::Exception(KOR::FormatString("Climate data file '%1' does not exist or is not accessible.").arg(path),
							 FUNC_ID);

	KOR::skip_utf8_bom(in);

	// read into a copy, so that a failure leaves the record as it was
	ClimateDataLoader r(*this);
	try {
		// the head in UTF-8, or else in the 8-bit text the weather services write (umlauts of
		// ISO 8859-1 in its descriptions); the data lines hold numbers
		KOR::TextLineDecoder text(path.str(), KOR::EBE_WINDOWS_1252);
		std::string lines[4];
		unsigned long long lineNumber = 0;
		for (std::string & line : lines) {
			if (!std::getline(in, line))
				throw KOR::Exception("Missing header lines.\n", FUNC_ID);
			// in a file whose lines end in a lone CR the first line holds the whole file
			if (KOR::has_lone_carriage_return(line))
				throw KOR::Exception(KOR::lone_carriage_return_message(path.str(), lineNumber + 1), FUNC_ID);
			text.takeOrThrow(line, ++lineNumber, FUNC_ID);
		}
		const double easting = valueFromParaString(lines[1]);
		const double northing = valueFromParaString(lines[2]);
		r.m_elevation = valueFromParaString(lines[3]);
		KOR::transformLambertProjectionToWSG84(easting, northing, r.m_longitude, r.m_latitude);
		r.m_city = "BBSR";
		r.m_country = "Germany";
		r.m_source = "DWD/BBSR TRY 2017";
		r.m_comment = "Import from BBSR-Data";
		r.m_timeZone = 1;

		std::string line;
		for (;;) {
			if (!std::getline(in, line))
				throw KOR::Exception("Error reading last header line with ***.", FUNC_ID);
			text.takeOrThrow(line, ++lineNumber, FUNC_ID);
			if (line.find("***") != std::string::npos)
				break;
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
		r.m_cloudIndex.assign(HOURS_PER_YEAR, DATA_NOT_VALID);
		r.m_timePoints.clear();
		// lines beyond the 8760th are checked and counted for the message, but not stored
		unsigned long lineCount = 0;
		std::vector<double> values;
		RecordValueChecks possible;
		while (std::getline(in, line)) {
			++lineNumber;
			if (KOR::trim_copy(line, " \t\r").empty())
				break;
			KOR::string2valueVector(line, values);
			if (values.size() != BBSR_COLUMNS)
				throw KOR::Exception(KOR::FormatString("Invalid data line: %1, invalid number of columns (expected 17).")
									 .arg(line), FUNC_ID);
			if (++lineCount > HOURS_PER_YEAR)
				continue;
			for (unsigned int q = 0; q < NUM_ClimateQuantity; ++q) {
				const int column = BBSR_COLUMN_OF_QUANTITY[q];
				double v = column < 0 ? DATA_NOT_VALID : values[static_cast<std::size_t>(column)];
				if (q == GasPressure)
					v = scaledClimateValue(v, 100);	// hPa to Pa
				possible.check(q, v, [&]() {
					return climateFilePlace(path.str(), lineNumber, static_cast<unsigned int>(column + 1)); }, FUNC_ID);
				r.m_data[q].push_back(v);
			}
		}
		if (lineCount != HOURS_PER_YEAR)
			throw KOR::Exception(KOR::FormatString("Missing data, only got %1 values, expected 8760 hourly values.")
								 .arg(lineCount), FUNC_ID);

		r.convertDirectHorizontalToNormalRadiation();
		r.updateCheckBits();
		text.warn(climateFileText(path.str()), FUNC_ID);
		possible.warn(climateFileText(path.str()), FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading file '%1'.").arg(path), FUNC_ID);
	}
	*this = std::move(r);
}

} // namespace MTEO
