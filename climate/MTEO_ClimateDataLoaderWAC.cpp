// WAC climate files of the climate data record.
//
// Line 1 contains "WAC", line 2 the number N: the header block ends with line N + 1. Lines 3
// to 11 hold location name, comment, longitude, latitude, elevation, time zone, time step in
// hours, number of data lines and number of columns; line N + 2 the tab-separated column
// captions, then one tab-separated data line per time step.

#include "MTEO_ClimateDataLoader.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_TextEncoding.h>
#include <KOR_Time.h>

#include "MTEO_ClimateFileUtils.h"

namespace MTEO {

namespace {

/*! Columns of the captions the reader knows. */
enum WACColumn {
	WC_TA,		///< air temperature, C
	WC_HREL,	///< relative humidity, fraction
	WC_ISGH,	///< global radiation on the horizontal, W/m2
	WC_ISDH,	///< direct radiation on the horizontal, W/m2
	WC_ISD,		///< diffuse radiation on the horizontal, W/m2
	WC_WD,		///< wind direction, Deg
	WC_WS,		///< wind velocity, m/s ("WS" or "WV")
	WC_ILAH,	///< long-wave sky radiation, W/m2
	WC_PSTA,	///< air pressure, hPa
	WC_RN,		///< rain, l/m2h
	WC_TIME,	///< time stamp "yyyy-MM-dd hh:mm"
	NUM_WC
};

/*! The column of a caption; NUM_WC for a caption the reader does not use. */
WACColumn columnOfCaption(const std::string & caption) {
	static const char * const CAPTIONS[] = { "TA", "HREL", "ISGH", "ISDH", "ISD", "WD", "WS", "ILAH", "PSTA", "RN",
											 "TIME" };
	if (caption == "WV")
		return WC_WS;
	for (unsigned int c = 0; c < NUM_WC; ++c)
		if (caption == CAPTIONS[c])
			return static_cast<WACColumn>(c);
	return NUM_WC;
}

/*! The first non-empty tab-separated field of a header line; empty when there is none. */
std::string headerValue(const std::string & line) {
	const std::vector<std::string> tokens = KOR::explode(line, '\t', 1);
	return tokens.empty() ? std::string() : tokens.front();
}

/*! The year of a time stamp "yyyy-MM-dd hh:mm" (seconds may follow), each of its parts read
	whole as an integer; false when it is no such stamp.
*/
bool yearOfTimeStamp(std::string text, int & year) {
	std::replace(text.begin(), text.end(), ':', ' ');
	std::replace(text.begin(), text.end(), '-', ' ');
	std::vector<std::string> parts;
	KOR::explode(text, parts, " \t", 0);
	if (parts.size() < 5 || parts.size() > 6)
		return false;
	int values[6];
	for (std::size_t i = 0; i < parts.size(); ++i)
		if (KOR::readWholeNumber<int>(parts[i], values[i]) != KOR::NT_Ok)
			return false;
	year = values[0];
	return true;
}

} // namespace


void ClimateDataLoader::readClimateDataWAC(const KOR::Path & path, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataWAC]";
	std::ifstream in;
	if (!KOR::open_ifstream(in, path))
		throw KOR::Exception(KOR::FormatString("Climate data file '%1' does not exist or is not accessible.").arg(path),
							 FUNC_ID);

	KOR::skip_utf8_bom(in);

	// read into a copy, so that a failure leaves the record as it was
	ClimateDataLoader r(*this);
	r.m_cloudIndex.clear();
	try {
		// the texts of the head (name, comment, descriptions, captions) in UTF-8, or else as other
		// programs write them; the data lines hold numbers and time stamps
		KOR::TextLineDecoder text(path.str(), KOR::EBE_WINDOWS_1252);
		std::string line;
		if (!std::getline(in, line))
			throw KOR::Exception("Error reading line 1.", FUNC_ID);
		text.takeOrThrow(line, 1, FUNC_ID);
		if (line.find("WAC") == std::string::npos)
			throw KOR::Exception("Invalid file format, expected WAC in line 1.", FUNC_ID);

		unsigned int headerEnd = 0;	// N: the header block ends with line N + 1
		try {
			if (!std::getline(in, line))
				throw KOR::Exception();
			text.takeOrThrow(line, 2, FUNC_ID);
			// the count, then its description in the next field
			headerEnd = KOR::string2val<unsigned int>(headerValue(line));
		}
		catch (KOR::Exception &) {
			if (!text.refusal().empty())
				throw;
			throw KOR::Exception("Error reading number of header lines from line 2.", FUNC_ID);
		}

		// lines 3 to N + 1; only lines 3 to 11 are kept
		std::string headerLines[9];
		for (std::uint64_t i = 2; i <= headerEnd; ++i) {
			if (!std::getline(in, line))
				throw KOR::Exception(KOR::FormatString("Expected header lines (offset) %1, but got an error reading "
					"line #%2.").arg(headerEnd).arg(static_cast<unsigned long long>(i + 1)), FUNC_ID);
			text.takeOrThrow(line, i + 1, FUNC_ID);
			if (i - 2 < 9)
				headerLines[i - 2].swap(line);
		}
		if (headerEnd < 10)
			throw KOR::Exception("Missing header lines, expected at least 9 lines.", FUNC_ID);
		r.m_city = KOR::trim_copy(headerLines[0], " \t\r");
		r.m_comment = headerLines[1];
		r.m_longitude = KOR::string2val<double>(headerValue(headerLines[2]));
		r.m_latitude = KOR::string2val<double>(headerValue(headerLines[3]));
		r.m_elevation = KOR::string2val<double>(headerValue(headerLines[4]));
		r.m_timeZone = truncatedIntFromString(headerValue(headerLines[5]), FUNC_ID);
		if (r.m_timeZone > 12)
			r.m_timeZone -= 24;
		const double timeStep = KOR::string2val<double>(headerValue(headerLines[6]));
		const unsigned int lineCount = KOR::string2val<unsigned int>(headerValue(headerLines[7]));
		const unsigned int columnCount = KOR::string2val<unsigned int>(headerValue(headerLines[8]));
		const bool annual = lineCount == HOURS_PER_YEAR && timeStep == 1;

		if (!std::getline(in, line))
			throw KOR::Exception("Error reading last header line with table captions.", FUNC_ID);
		text.takeOrThrow(line, static_cast<unsigned long long>(headerEnd) + 2, FUNC_ID);
		std::vector<std::string> captions;
		KOR::explode(line, captions, "\t", KOR::SplitTrim);
		int columns[NUM_WC];
		std::fill(columns, columns + NUM_WC, -1);
		for (std::size_t c = 0; c < captions.size(); ++c) {
			const WACColumn col = columnOfCaption(captions[c]);
			if (col != NUM_WC)
				columns[col] = static_cast<int>(c);	// a repeated caption: the later column counts
		}

		if (columns[WC_TIME] == -1 && !annual)
			throw KOR::Exception("WAC files without time column must be annual climate data files with 8760 values "
								 "spaced at 1 h time difference.", FUNC_ID);
		const bool global = columns[WC_ISGH] != -1;
		if (!global) {
			if (columns[WC_ISDH] == -1)
				throw KOR::Exception("Missing direct radiation or global radiation, either must be present!", FUNC_ID);
		}
		else if (columns[WC_ISD] == -1)
			throw KOR::Exception("Diffuse radiation is required to split global radiation into direct radiation "
								 "component!", FUNC_ID);
		if (columns[WC_TA] == -1)
			throw KOR::Exception("Missing temperature column 'TA'!", FUNC_ID);
		if (columns[WC_HREL] == -1)
			throw KOR::Exception("Missing relative humidity column 'HREL'!", FUNC_ID);
		if (columns[WC_ISD] == -1)
			throw KOR::Exception("Missing diffuse radiation column 'ISD'!", FUNC_ID);
		const int directColumn = global ? columns[WC_ISGH] : columns[WC_ISDH];
		// every column used must exist in data lines of the declared width (ISDH is not used beside ISGH)
		for (int c = 0; c < NUM_WC; ++c) {
			if (columns[c] != -1 && static_cast<unsigned int>(columns[c]) >= columnCount && !(c == WC_ISDH && global))
				throw KOR::Exception(KOR::FormatString("Column '%1' is column %2, but data lines have only %3 columns.")
									 .arg(captions[static_cast<std::size_t>(columns[c])]).arg(columns[c] + 1)
									 .arg(columnCount), FUNC_ID);
		}

		if (headerOnly) {
			text.warn(climateFileText(path.str()), FUNC_ID);
			*this = std::move(r);
			return;
		}

		for (std::vector<double> & series : r.m_data) {
			series.clear();
			series.reserve(std::min(lineCount, 10 * HOURS_PER_YEAR));	// the count is only a claim of the file
		}
		r.m_timePoints.clear();
		if (columns[WC_TIME] == -1)
			r.m_startYear = 2007;
		const KOR::Time::TimeFormatInfo timeFormat = KOR::Time::formatInfo("yyyy-MM-dd hh:mm");
		KOR::Time start;
		std::vector<std::string> fields;
		std::string lastLine = line;
		RecordValueChecks possible;
		for (unsigned long k = 1; k <= lineCount; ++k) {
			const unsigned long long total = static_cast<unsigned long long>(headerEnd) + 2 + k;
			if (!std::getline(in, line))
				throw KOR::Exception(KOR::FormatString("Error reading data line #%1 (total line #%2), last successfully "
					"read line was '%3'.").arg(k).arg(total).arg(lastLine), FUNC_ID);
			lastLine = line;
			KOR::trim(line, " \t\r");
			if (line.empty())
				throw KOR::Exception(KOR::FormatString("Missing data, empty line encountered in data line #%1 (total "
					"line #%2), expected %3 lines of data.").arg(k).arg(total).arg(lineCount), FUNC_ID);
			KOR::explode(line, fields, "\t", 0);
			if (fields.size() != columnCount)
				throw KOR::Exception(KOR::FormatString("Error reading data line #%1 (total line #%2); not enough columns "
					"(expected %3 columns, got %4 columns)!").arg(k).arg(total).arg(columnCount)
					.arg(static_cast<unsigned long>(fields.size())), FUNC_ID);

			if (columns[WC_TIME] != -1) {
				const std::string & stamp = fields[static_cast<std::size_t>(columns[WC_TIME])];
				const KOR::FormatString parseError = KOR::FormatString("Error parsing date/time entry in line #%1 (total "
					"line #%2)").arg(k).arg(total);
				if (annual) {
					if (k == 1 && !yearOfTimeStamp(stamp, r.m_startYear))
						throw KOR::Exception(parseError, FUNC_ID);
				}
				else {
					const KOR::Time t = KOR::Time::fromString(stamp, timeFormat, false);
					if (!t.isValid())
						throw KOR::Exception(parseError, FUNC_ID);
					if (k == 1) {
						r.m_startYear = t.m_year;
						start = KOR::Time(t.m_year, 0);
					}
					r.m_timePoints.push_back(start.secondsUntil(t));
				}
			}

			// every value read whole, naming its column and line
			const auto number = [&](int column) {
				const std::string & text = fields[static_cast<std::size_t>(column)];
				double value = 0;
				const KOR::NumberTextStatus status = KOR::readNumber(text, value);
				if (status != KOR::NT_Ok)
					throw KOR::Exception(KOR::numberTextMessage(status, text,
						KOR::FormatString("column %1 ('%2')").arg(column + 1)
						.arg(captions[static_cast<std::size_t>(column)]).str(),
						KOR::FormatString("line %1 of '%2'").arg(total).arg(path).str()), FUNC_ID);
				return value;
			};
			const auto value = [&](WACColumn col) {
				return number(columns[col]);
			};
			const auto optional = [&](WACColumn col, double factor) {
				return columns[col] == -1 ? static_cast<double>(DATA_NOT_VALID) : scaledClimateValue(value(col), factor);
			};
			const double diffuse = value(WC_ISD);
			double direct = number(directColumn);
			if (global) {
				direct -= diffuse;
				if (direct < 0)
					throw KOR::Exception(KOR::FormatString("Error in line #%1 (total line #%2): global radiation intensity "
						"must not be smaller than diffuse radiation intensity!").arg(k).arg(total), FUNC_ID);
			}
			// the quantities with their columns (of the direct radiation the one read)
			const struct {
				ClimateQuantity	m_quantity;
				double			m_value;
				int				m_column;
			} row[] = {
				{ Temperature,				value(WC_TA),								columns[WC_TA] },
				{ RelativeHumidity,			scaledClimateValue(value(WC_HREL), 100),	columns[WC_HREL] },
				{ SWRadiationDirect,		direct,										directColumn },
				{ SWRadiationDiffuse,		diffuse,									columns[WC_ISD] },
				{ WindDirection,			optional(WC_WD, 1),							columns[WC_WD] },
				{ WindVelocity,				optional(WC_WS, 1),							columns[WC_WS] },
				{ LWRadiationSkyEmission,	optional(WC_ILAH, 1),						columns[WC_ILAH] },
				{ GasPressure,				optional(WC_PSTA, 100),						columns[WC_PSTA] },
				{ RainFluxHorizontal,		optional(WC_RN, 1),							columns[WC_RN] }
			};
			for (const auto & item : row) {
				double v = item.m_value;
				possible.check(item.m_quantity, v, [&]() {
					return climateFilePlace(path.str(), total, static_cast<unsigned int>(item.m_column + 1)); }, FUNC_ID);
				r.m_data[item.m_quantity].push_back(v);
			}
		}
		if (annual)
			r.m_timePoints.clear();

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
