// Reading a climate file chosen by its extension, and what the text readers share.

#include "MTEO_ClimateDataLoader.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include <KOR_FileUtils.h>

#include "MTEO_ClimateFileUtils.h"
#include "MTEO_SolarRadiationModel.h"

namespace MTEO {

// The extension alone, in any letter case, picks the reader; "EPW" and "epw" go the same way.
// Failures of the reader and an unknown extension leave through the same catch block.
void ClimateDataLoader::readClimateData(const KOR::Path & path, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateData]";
	try {
		// A missing file skips the size check and goes on to its reader; those for "c6b" and "wac"
		// then report it by path.
		if (path.exists())
			KOR::check_input_file(path, KOR::MAX_CLIMATE_FILE_BYTES, "Climate data file", FUNC_ID);
		const std::string ext = path.extension();
		if (KOR::string_nocase_compare(ext, "epw"))
			readClimateDataEPW(path, headerOnly);
		else if (KOR::string_nocase_compare(ext, "c6b"))
			readClimateDataKOR(path, headerOnly);
		else if (KOR::string_nocase_compare(ext, "wac"))
			readClimateDataWAC(path, headerOnly);
		else if (KOR::string_nocase_compare(ext, "dat"))
			readClimateDataBBSRDat(path, headerOnly);
		else
			throw KOR::Exception("Unknown/unsupported climate data file format.", FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading climate data file.", FUNC_ID);
	}
}


// Overwrites the direct series in place, so call it once per record, after position, time zone and
// time points are set. The WAC reader calls it on its copy.
void ClimateDataLoader::convertDirectHorizontalToNormalRadiation() {
	SolarRadiationModel model;
	// degrees to radians: pi/180 rounded to eleven digits
	const double DEG_TO_RAD = 0.01745329252;
	model.m_sunPositionModel.m_latitude = m_latitude * DEG_TO_RAD;
	model.m_sunPositionModel.m_longitude = m_longitude * DEG_TO_RAD;
	model.m_climateDataLoader.m_timeZone = m_timeZone;
	std::vector<double> & direct = m_data[SWRadiationDirect];
	// the readers give every series one value per time point
	const std::size_t n = m_timePoints.empty() ? direct.size() : std::min(direct.size(), m_timePoints.size());
	for (std::size_t i = 0; i < n; ++i) {
		// A missing value keeps its marker instead of being converted as if it were radiation.
		if (isMissingClimateValue(direct[i]))
			continue;
		// Without time points, value i counts at the middle of its hour: i = 12 gives 45000 s, or
		// 12:30 on the first day.
		const double t = m_timePoints.empty() ? 1800 + 3600.0 * i : m_timePoints[i];
		double normal = 0;
		model.convertHorizontalToNormalRadiation(t, direct[i], normal);
		direct[i] = normal;
	}
}

} // namespace MTEO
