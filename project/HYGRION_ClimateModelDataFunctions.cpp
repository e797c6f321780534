#include "HYGRION_ClimateModelDataFunctions.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include <KOR_Constants.h>
#include <KOR_Time.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>

#include "HYGRION_InterfaceHelper.h"

namespace HYGRION {

namespace {

/*! The text with every character of 'characters' replaced by "_". */
std::string replaceCharacters(std::string text, const char * characters) {
	for (const char * c = characters; *c != '\0'; ++c)
		text = KOR::replace_string(text, std::string(1, *c), "_", KOR::ReplaceAll);
	return text;
}

} // namespace


unsigned int monthIndexFromSecondOfYear(double t) {
	static const double MONTH_START[13] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365 };
	const double year = KOR::SECONDS_PER_YEAR;
	double r = std::fmod(t, year);
	if (r < 0)
		r += year;
	const double day = r / KOR::SECONDS_PER_DAY;
	for (unsigned int i = 0; i < 11; ++i) {
		if (day >= MONTH_START[i] && day < MONTH_START[i + 1])
			return i;
	}
	return 11;
}


std::string sanitizedInterfaceName(const std::string & name) {
	return replaceCharacters(name, "\\/:");
}


std::string formattedSuffix(double value) {
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out << std::fixed << std::setprecision(1) << value;
	return out.str();
}


void saveGeneratedClimateCondition(ClimateCond & cc, const InterfaceType & interfaceType,
								   const std::string & interfaceName,
								   const ClimateCondCompletionOptions & options,
								   const std::string & header)
{
	if (options.m_directory.empty())
		return;

	// one file per generated condition and run: a second condition whose name gives the same
	// file name gets a numbered name instead of overwriting the first one's data
	std::string fileName;
	auto known = options.m_savedFileNames.find(cc.m_name);
	if (known != options.m_savedFileNames.end()) {
		fileName = known->second;
	}
	else {
		const std::string stem = replaceCharacters(climateName(cc.m_type, interfaceType, interfaceName), "\\/:&?*");
		fileName = stem + ".ccd";
		for (unsigned int n = 2; ; ++n) {
			bool taken = false;
			for (const auto & entry : options.m_savedFileNames) {
				if (entry.second == fileName) {
					taken = true;
					break;
				}
			}
			if (!taken)
				break;
			fileName = stem + "_" + std::to_string(n) + ".ccd";
		}
		options.m_savedFileNames[cc.m_name] = fileName;
	}

	const KOR::Path path = KOR::Path(options.m_directory) / fileName;
	const bool written = cc.writeCCD(path, header, true);
	if (options.m_useSavedFiles) {
		// the condition would name a file that does not hold its data
		if (!written)
			throw KOR::Exception(KOR::FormatString("Cannot write generated climate data file '%1'.").arg(path.str()),
								 "[HYGRION::saveGeneratedClimateCondition]");
		cc.m_kind = ClimateCond::CK_TABULATED_DATA;
		cc.m_filename = path.str();
	}
}


void prepareLocationFedClimateConditions(std::map<ClimateCond::condition_t, ClimateCond> & conditions,
										 const InterfaceType & interfaceType,
										 const std::string & interfaceName)
{
	for (ClimateCond::condition_t quantity : { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY }) {
		ClimateCond & cc = conditions[quantity];
		cc.m_name = climateName(quantity, interfaceType, interfaceName);
		cc.m_type = quantity;
		cc.m_kind = ClimateCond::CK_MTEO;
	}
}

} // namespace HYGRION
