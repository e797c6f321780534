// Tab-separated tables of climate data: the export of all quantities of a record and the
// time series of one quantity read from a table whose first column is the time.

#include "MTEO_ClimateDataLoader.h"
#include "MTEO_ClimateFileUtils.h"

#include <exception>
#include <ostream>

#include <KOR_CSVReader.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>
#include <KOR_UnitVector.h>

namespace MTEO {

namespace {

/*! Column heads of the nine quantities, in quantity order. */
const char * const QUANTITY_HEADS =
	"Temperature [C]\tRelative Humidity [%]\tDirectRadiationNormal [W/m2]\tDiffuseRadiationHorizontal [W/m2]\t"
	"WindDirection [deg]\tWindVelocity [m/s]\tLongWaveCounterRadiation [W/m2]\tAirPressure [Pa]\tRain [l/m2h]";

} // namespace


void ClimateDataLoader::writeClimateDataTSV(const KOR::Path & path) const {
	const char * const FUNC_ID = "[ClimateDataLoader::writeClimateDataTSV]";
	const KOR::FormatString failure = KOR::FormatString("Cannot write climate data file '%1'.").arg(path);
	if (!seriesMatchTimePoints(false))
		throw KOR::Exception(KOR::Exception("The data vectors differ in length or match neither 8760 hourly values "
			"nor the time points.", FUNC_ID), failure, FUNC_ID);

	std::string reason;
	const bool written = KOR::write_file_atomically(path, [this](std::ostream & out) {
		if (m_timePoints.empty()) {
			out << "Hour of year\tDate/Time\t" << QUANTITY_HEADS << '\n';
			for (unsigned int i = 1; i <= HOURS_PER_YEAR; ++i) {
				out << i << '\t' << KOR::Time(2000, 3600.0 * i).toShortDateFormat() << '\t';
				for (const std::vector<double> & series : m_data)
					out << series[i - 1] << '\t';
				out << '\n';
			}
		}
		else {
			out << "Time [d]\t" << QUANTITY_HEADS << '\n';
			for (std::size_t i = 0; i < m_timePoints.size(); ++i) {
				out << m_timePoints[i] / 86400 << '\t';
				for (const std::vector<double> & series : m_data)
					out << series[i] << '\t';
				out << '\n';
			}
		}
		return static_cast<bool>(out);
	}, &reason);
	if (!written) {
		if (reason.empty())
			throw KOR::Exception(failure, FUNC_ID);
		throw KOR::Exception(KOR::Exception(reason, FUNC_ID), failure, FUNC_ID);
	}
}


ClimateDataLoader::ReadFunctionReturnValues ClimateDataLoader::readCSVFile(const KOR::Path & path,
	std::vector<double> & timePoints, std::vector<double> & values, std::string & quantityName, KOR::Unit & valueUnit,
	std::string & errmsg, const char * checkedAs, const char * checkedUnit)
{
	const char * const FUNC_ID = "[ClimateDataLoader::readCSVFile]";
	try {
		if (!path.isValid())
			return RF_CANNOT_OPEN_FILE;
		KOR::Path filePath;
		int column = 1;
		KOR::extract_number_suffix(path, filePath, column);
		if (!filePath.isFile())
			return RF_CANNOT_OPEN_FILE;

		KOR::CSVReader reader;
		reader.m_separationCharacter = '\t';
		try {
			reader.read(filePath, false, true);
		}
		catch (KOR::Exception &) {
			// a file in UTF-16 is named as such, not as a table of wrong format
			if (reader.m_text.refusal().empty())
				throw;
			errmsg = reader.m_text.refusal();
			return RF_NOT_UTF8;
		}

		if (reader.m_nColumns < 2 || column < 0 || static_cast<unsigned int>(column) >= reader.m_nColumns) {
			errmsg.clear();
			return RF_BAD_HEADER;
		}
		const unsigned int c = static_cast<unsigned int>(column);
		quantityName = reader.m_captions[c];
		const std::string valueUnitName = reader.m_units[c].empty() ? std::string("-") : reader.m_units[c];
		KOR::Unit timeUnit;
		try {
			valueUnit.set(valueUnitName);
			timeUnit.set(reader.m_units[0]);
		}
		catch (KOR::Exception &) {
			errmsg = "Undefined/unknown value unit.";
			return RF_BAD_HEADER;
		}

		// the values must be in a unit of the quantity they are read as (the unit of the
		// caption in the first line), and possible for it
		const std::string readAs = checkedAs != nullptr ? std::string(checkedAs) : quantityName;
		const std::string mismatch = unitMismatch(readAs, valueUnitName, quantityUnit(readAs, checkedUnit));
		if (!mismatch.empty()) {
			errmsg = KOR::FormatString("line 1, column %1: %2").arg(c + 1).arg(mismatch).str();
			return RF_UNFIT_UNIT;
		}
		KOR::UnitVector time;
		time.m_unit = timeUnit;
		time.m_data = reader.colData(0);
		std::vector<double> columnValues = reader.colData(c);
		ClimateValueCheck possible(climateBoundKind(readAs), valueUnitName, CLIMATE_FILE_POLICY);
		for (std::size_t r = 0; r < columnValues.size(); ++r) {
			if (possible.check(columnValues[r]) == ClimateValueCheck::Refused) {
				errmsg = KOR::FormatString("line %1, column %2: %3").arg(reader.m_rowLines[r]).arg(c + 1)
						 .arg(possible.refusal(columnValues[r])).str();
				return RF_IMPOSSIBLE_VALUE;
			}
		}
		// a time column in a unit that is no time fails here, before any output is set
		time.convert(KOR::Unit("s"));
		timePoints.swap(time.m_data);
		values.swap(columnValues);
		reader.m_text.warn(climateFileText(filePath.str()), FUNC_ID);
		const std::string warning = possible.roundingWarning(climateFileText(filePath.str()));
		if (!warning.empty())
			KOR::KOR_Message(warning, KOR::MSG_WARNING, FUNC_ID, 1);
		return RF_OK;
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	return RF_INVALID_FORMAT;
}

} // namespace MTEO
