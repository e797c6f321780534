/*
 * Loads one time series from a climate data file and can reshape it into steps for display. The
 * reader splits the column number off the path, resolves placeholders and then picks a format by
 * extension; each branch fills the same output arguments. Because these are filled as reading
 * proceeds, they may be partly overwritten when an exception is thrown.
 */
#include "HyrClimateConditionDataFile.h"

#include <algorithm>
#include <cstddef>

#include <KOR_CSVReader.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_StringUtils.h>
#include <KOR_UnitVector.h>

#include <MTEO_ClimateDataLoader.h>
#include <MTEO_ClimateFileUtils.h>
#include <RESFILE_ResFile.h>

#include "HyrProjectHandler.h"

namespace {

/*! Shift of the extra point that makes a step: just before the next time point. */
const double STEP_OFFSET = 1e-5;

/*! The unit of that name; "Undefined/unknown unit." for a name the unit table does not know. */
KOR::Unit knownUnit(const std::string & name, const char * functionId) {
	try {
		return KOR::Unit(name);
	}
	catch (KOR::Exception &) {
		throw KOR::Exception("Undefined/unknown unit.", functionId);
	}
}

} // namespace


void readClimateConditionDataFile(const KOR::Path & fileName, std::vector<double> & timePoints,
								  std::vector<double> & values, std::string & quantityName,
								  KOR::Unit & valueUnit, const char * functionId)
{
	int column = 1;
	KOR::Path basePath;
	KOR::extract_number_suffix(fileName, basePath, column);
	// Column 0 is the time, so values start at 1; this also keeps the later casts to unsigned from
	// wrapping.
	if (column < 1)
		column = 1;
	// The suffix is removed first, otherwise "?2" would end up in the file name and its extension.
	const KOR::Path path = HyrProjectHandler::instance().replacePathPlaceholders(basePath);
	const std::string extension = KOR::tolower_string(path.extension());

	if (extension == "ccd") {
		std::string comment;
		std::string errorText;
		const MTEO::ClimateDataLoader::ReadFunctionReturnValues result =
			MTEO::ClimateDataLoader::readCCDFile(path, timePoints, values, comment, quantityName, valueUnit, errorText);
		if (result != MTEO::ClimateDataLoader::RF_OK)
			throw KOR::Exception(MTEO::ClimateDataLoader::composeErrorText(result, path, errorText), functionId);
	}
	else if (extension == "csv" || extension == "tsv") {
		KOR::CSVReader reader;
		reader.m_separationCharacter = '\t';
		reader.read(path, false, true);
		if (reader.m_nRows == 0)
			throw KOR::Exception("Empty file.", functionId);
		// Columns count from 0: with three columns, 2 is the last valid number and 3 is refused.
		if (reader.m_nColumns < 2 || static_cast<unsigned int>(column) >= reader.m_nColumns)
			throw KOR::Exception("Not enough columns.", functionId);
		quantityName = reader.m_captions[static_cast<unsigned int>(column)];
		const std::string & unitName = reader.m_units[static_cast<unsigned int>(column)];
		valueUnit = knownUnit(unitName.empty() ? std::string("-") : unitName, functionId);
		const KOR::Unit timeUnit = knownUnit(reader.m_units[0], functionId);
		KOR::UnitVector times;
		times.m_unit = timeUnit;
		times.m_data = reader.colData(0);
		values = reader.colData(static_cast<unsigned int>(column));
		// Converts from the unit of the header, so times of 0, 1 and 2 h become 0, 3600 and 7200
		// s.
		times.convert(KOR::Unit("s"));
		timePoints.swap(times.m_data);
		reader.m_text.warn(MTEO::climateFileText(path.str()), functionId);
	}
	else if (extension == "h6o" || extension == "h6b") {
		RESFILE::ResFile resFile;
		resFile.read(path, false, nullptr);
		const std::vector<double> & data = resFile.dataVector();
		timePoints = resFile.m_timepoints;
		// a file cut short holds fewer values than time points: only the complete points count
		const std::size_t count = std::min(data.size(), timePoints.size());
		// Both series end with equal length: 10 time points with 7 values give 7 pairs.
		values.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(count));
		timePoints.resize(count);
		quantityName = resFile.m_quantity;
		valueUnit = KOR::Unit(resFile.m_valueUnit);
	}
	else {
		throw KOR::Exception(MTEO::ClimateDataLoader::composeErrorText(MTEO::ClimateDataLoader::RF_CANNOT_OPEN_FILE,
																	   path, std::string()), functionId);
	}
}


void makeClimateDataSteps(std::vector<double> & timePoints, std::vector<double> & values) {
	// A single point has no step, and for an empty series 2 * size - 1 would wrap around.
	if (timePoints.size() < 2)
		return;
	std::vector<double> t;
	std::vector<double> v;
	t.reserve(2 * timePoints.size() - 1);
	v.reserve(2 * timePoints.size() - 1);
	t.push_back(timePoints[0]);
	v.push_back(values[0]);
	for (std::size_t k = 1; k < timePoints.size(); ++k) {
		// Times 0, 10, 20 with values 1, 2, 3 become 0, 9.99999, 10, 19.99999, 20 with 1, 1, 2, 2,
		// 3. Times must be in s and more than 1e-5 apart to stay ascending, and there must be a
		// value for each of them.
		t.push_back(timePoints[k] - STEP_OFFSET);
		v.push_back(values[k - 1]);
		t.push_back(timePoints[k]);
		v.push_back(values[k]);
	}
	timePoints.swap(t);
	values.swap(v);
}
