// Climate data stored as a directory of CCD files (one per quantity), the XML description of
// the location, and the lookup of the WMO station code in an MLID station database.
//
// Location description:
//   <ClimateDataLocation>
//     <Position latitude="51.05" longitude="13.74" altitude="113"/>
//     <TimeZone>1</TimeZone>
//     <Description langid="en">Dresden, Germany</Description>
//     <Description langid="de">Dresden, Deutschland</Description>
//     <Source>...</Source>
//     <Comment>...</Comment>
//   </ClimateDataLocation>

#include "MTEO_ClimateDataLoader.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <string>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_StringUtils.h>
#include <KOR_UnitVector.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLHelpers.h>

#include "MTEO_ClimateFileUtils.h"
#include "MTEO_SolarRadiationModel.h"

namespace MTEO {

namespace {

/*! File names of the quantity files of a CCD directory, in quantity order. */
const char * const CCD_FILE_NAMES[ClimateDataLoader::NUM_ClimateQuantity] = {
	"Temperature.ccd",
	"RelativeHumidity.ccd",
	"DirectRadiation.ccd",
	"DiffuseRadiation.ccd",
	"WindDirection.ccd",
	"WindVelocity.ccd",
	"SkyRadiation.ccd",
	"TotalPressure.ccd",
	"VerticalRain.ccd"
};

/*! Fields of an MLID station record, counted from 0. */
enum MLIDField {
	// The numbers index the result of splitting a record at commas. Longitude is the highest one
	// used, so a station record needs at least 31 fields before all of these can be read.
	MLID_COUNTRY	= 2,
	MLID_CITY		= 5,
	MLID_WMO_CODE	= 24,
	MLID_LATITUDE	= 29,
	MLID_LONGITUDE	= 30
};

/*! True when 'text' contains 'name'. */
inline bool contains(const std::string & text, const std::string & name) {
	// The match is case-sensitive and accepts any substring, so a longer field such as
	// "Dresden-Klotzsche" matches "Dresden". An empty name would match every text.
	return text.find(name) != std::string::npos;
}

} // namespace


// Each quantity passes the same steps: read, check the time points, expand to hourly values,
// convert the unit and, for direct radiation, turn it to the normal plane with solarModel. The
// record changes only after the last file has passed. An absent file is tolerated and reported
// through missingFiles, while any other failure throws.
void ClimateDataLoader::readClimateDataCCDDirectory(const KOR::Path & directory, SolarRadiationModel & solarModel,
													std::string & missingFiles)
{
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataCCDDirectory]";
	// read into local series, so that a failure leaves the record as it was
	std::array<std::vector<double>, NUM_ClimateQuantity> data;
	// Collected locally as well, so the caller's missingFiles stays untouched when a later file
	// throws.
	std::string missing;
	try {
		for (unsigned int q = 0; q < NUM_ClimateQuantity; ++q) {
			const KOR::Path file = directory / CCD_FILE_NAMES[q];
			try {
				std::vector<double> timePoints;
				std::vector<double> values;
				std::string comment;
				std::string quantity;
				std::string errmsg;
				KOR::Unit unit;
				// a file's role comes from its name: its values must be possible for that quantity
				const ReadFunctionReturnValues res = readCCDFile(file, timePoints, values, comment, quantity, unit,
																 errmsg, quantityProperties(q).m_name);
				// An absent file is no error: its series is filled with the missing marker for
				// every hour, so it has the full annual length, and its path is noted on a line of
				// its own.
				if (res == RF_CANNOT_OPEN_FILE) {
					data[q].assign(HOURS_PER_YEAR, DATA_NOT_VALID);
					missing += file.str() + "\n";
					continue;
				}
				const KOR::Unit defaultUnit(DEFAULT_UNITS[q]);
				// Built ahead of the checks because two of them use it: the reader's own verdict
				// on the unit, and the comparison of base units further down.
				const KOR::FormatString incompatible = KOR::FormatString("Incompatible units in file '%1'. Expected "
					"'%2', got '%3'.").arg(file).arg(DEFAULT_UNITS[q]).arg(unit.name());
				if (res == RF_UNFIT_UNIT)
					throw KOR::Exception(incompatible, FUNC_ID);
				if (res != RF_OK)
					throw KOR::Exception(composeErrorText(res, file, errmsg), FUNC_ID);

				// The check comes first, so the expansion works only on time points that passed
				// it. Afterwards timePoints[j] belongs to values[j], which the conversion of the
				// direct radiation relies on.
				checkForValidCyclicData(timePoints);
				expandToAnnualHourlyData(timePoints, values);

				if (unit != defaultUnit) {
					// Only units that share a base unit can be converted into each other; a file
					// in a unit of another kind is refused here.
					if (unit.base_id() != defaultUnit.base_id())
						throw KOR::Exception(incompatible, FUNC_ID);
					// The whole series is converted in a copy, and only the valid entries are
					// taken back. Missing entries in values thus keep their marker and are still
					// recognised later.
					KOR::UnitVector converted;
					converted.m_unit = unit;
					converted.m_data = values;
					converted.convert(defaultUnit);
					// a missing value is no number to convert
					for (std::size_t j = 0; j < values.size(); ++j)
						if (!isMissingClimateValue(values[j]))
							values[j] = converted.m_data[j];
				}
				// the file holds the direct radiation on the horizontal plane
				if (q == SWRadiationDirect)
					for (std::size_t j = 0; j < values.size(); ++j)
						if (!isMissingClimateValue(values[j]))
							solarModel.convertHorizontalToNormalRadiation(timePoints[j], values[j], values[j]);
				data[q].swap(values);
			}
			catch (KOR::Exception & ex) {
				// Names the file that failed; the outer handler then adds that the directory
				// import failed, so the message chain runs from the cause to the whole operation.
				throw KOR::Exception(ex, KOR::FormatString("Error importing CCD file '%1'.").arg(file), FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error importing CCD files from climate data directory.", FUNC_ID);
	}

	// First change to the record, made once all series are complete. The previous series end up in
	// the local array and are released on return.
	m_data.swap(data);
	// the directory carries no cloud index; its series are annual hourly data
	m_cloudIndex.assign(HOURS_PER_YEAR, DATA_NOT_VALID);
	// Empty time points stand for plain hourly data; writeClimateDataEPW refuses a record that has
	// any.
	m_timePoints.clear();
	// Appended, so text the caller already has in the string is kept.
	missingFiles += missing;
	// Has to come last, after the series, the cloud index and the time points have been replaced.
	updateCheckBits();
}


// Position with latitude and longitude and at least one complete Description are required and
// throw when absent. Altitude, TimeZone, Source and Comment have fallbacks. The coordinates and
// the English names stored here are what fillWMOCodeFromMLID later compares with the station
// database; the WMO code itself is not touched.
void ClimateDataLoader::readDescriptionCCD(const KOR::Path & path) {
	const char * const FUNC_ID = "[ClimateDataLoader::readDescriptionCCD]";
	if (!path.isFile())
		throw KOR::Exception(KOR::FormatString("File '%1' does not exist or cannot be opened for reading.").arg(path),
							 FUNC_ID);
	// the suite's loader guards the parser (invalid UTF-8, nesting deeper than 256 levels)
	TiXmlDocument doc;
	KOR::loadXMLDocument(doc, path.osStr(), [&path](unsigned int line, const std::string & description) {
		return KOR::FormatString("Error in line %1 of project file '%2':\n%3").arg(line).arg(path).arg(description).str();
	}, FUNC_ID);

	const TiXmlElement * root = doc.FirstChildElement();
	if (root == nullptr)
		throw KOR::Exception(KOR::FormatString("%1 - not available").arg(path), FUNC_ID);
	if (KOR::singleRootElement(doc, "ClimateDataLocation") == nullptr)
		throw KOR::Exception(KOR::FormatString("Expected 'ClimateDataLocation' as root node in description XML "
			"file %1.").arg(path), FUNC_ID);

	// conversions of the base library do not know the file: name it
	const KOR::FormatString context = KOR::FormatString("Error reading description XML file %1.").arg(path);
	// Wraps each text conversion, so that a bad number is reported together with the file it
	// stands in. The checks for absent tags name the file themselves and need no wrapper.
	auto inFile = [&](const std::function<void()> & f) {
		try {
			f();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, context, FUNC_ID);
		}
	};

	// everything is read into local copies first, so that a failure leaves the record as it was
	const TiXmlElement * position = root->FirstChildElement("Position");
	if (position == nullptr)
		throw KOR::Exception(KOR::FormatString("Expected tag 'Position' in description XML file %1.").arg(path),
							 FUNC_ID);
	double latitude = 0;
	double longitude = 0;
	// Stays 0, with a warning, when the altitude attribute is absent. An altitude that is present
	// but unreadable still throws.
	double elevation = 0;
	// The two arrays run in parallel: entry i names the attribute whose value is stored through
	// pointer i.
	const char * const COORDINATES[] = { "latitude", "longitude" };
	double * const coordinates[] = { &latitude, &longitude };
	for (unsigned int i = 0; i < 2; ++i) {
		const TiXmlAttribute * a = KOR::attributeByName(position, COORDINATES[i]);
		if (a == nullptr)
			throw KOR::Exception(KOR::FormatString("Expected attribute '%1' in 'Position' tag in description XML "
				"file %2.").arg(COORDINATES[i]).arg(path), FUNC_ID);
		inFile([&]() { *coordinates[i] = KOR::string2val<double>(a->ValueStr()); });
	}
	if (const TiXmlAttribute * a = KOR::attributeByName(position, "altitude"))
		inFile([&]() { elevation = KOR::string2val<double>(a->ValueStr()); });
	else
		KOR::KOR_Message(KOR::FormatString("Expected attribute 'altitude' in 'Position' tag in description XML "
			"file %1.").arg(path), KOR::MSG_WARNING, FUNC_ID, -1);

	// an empty time zone counts as missing
	int timeZone = 1;
	const TiXmlElement * timeZoneElement = root->FirstChildElement("TimeZone");
	// Trimmed before the test, so a tag holding only blanks or line breaks leads to the warning
	// and the default of 1. Text that is not empty but cannot be converted throws.
	const std::string timeZoneText = KOR::trim_copy(KOR::GetText(timeZoneElement), " \t\r\n");
	if (timeZoneText.empty())
		KOR::KOR_Message(KOR::FormatString("Expected tag 'TimeZone' in description XML file %1.").arg(path),
						 KOR::MSG_WARNING, FUNC_ID, -1);
	else
		inFile([&]() { timeZone = KOR::string2val<int>(timeZoneText); });

	KOR::MultiLanguageString city;
	KOR::MultiLanguageString country;
	const TiXmlElement * description = root->FirstChildElement("Description");
	if (description == nullptr)
		throw KOR::Exception(KOR::FormatString("Expected tag 'Description' in description XML file %1.").arg(path),
							 FUNC_ID);
	// One element per language, and a single incomplete one rejects the whole file. "Dresden,
	// Germany" with langid "en" sets the English city to "Dresden" and the English country to
	// "Germany"; text after a second comma is not used.
	for (; description != nullptr; description = description->NextSiblingElement("Description")) {
		const TiXmlAttribute * langid = KOR::attributeByName(description, "langid");
		if (langid == nullptr || KOR::trim_copy(langid->ValueStr()).empty())
			throw KOR::Exception(KOR::FormatString("Expected attribute 'langid' in 'Description' tag in description "
				"XML file %1.").arg(path), FUNC_ID);
		std::vector<std::string> parts;
		KOR::explode(KOR::GetValueText(description), parts, ',', true);
		for (std::string & part : parts)
			part = KOR::trimValueText(part);
		if (parts.size() < 2 || parts[0].empty() || parts[1].empty())
			throw KOR::Exception(KOR::FormatString("Expected city and country inside 'Description' tag in "
				"description XML file %1.").arg(path), FUNC_ID);
		inFile([&]() {
			city.setString(parts[0], langid->ValueStr());
			country.setString(parts[1], langid->ValueStr());
		});
	}

	std::string source;
	if (const TiXmlElement * e = root->FirstChildElement("Source"))
		source = KOR::GetText(e);
	else
		source = path.parentPath().str();
	// This default and the directory path used as source apply only when the element is absent;
	// otherwise the element's text is taken.
	std::string comment = "Data converted from CCD format";
	if (const TiXmlElement * e = root->FirstChildElement("Comment"))
		comment = KOR::GetText(e);

	m_latitude = latitude;
	m_longitude = longitude;
	m_elevation = elevation;
	m_timeZone = timeZone;
	// The encoded form keeps all languages in one string, which fillWMOCodeFromMLID unpacks again
	// to get the English names.
	m_city = city.encodedString();
	m_country = country.encodedString();
	m_source.swap(source);
	m_comment.swap(comment);
}


// Returns true only when a code was stored. A lookup that cannot be made or finds nothing gives a
// warning and false, whereas an unreadable file or a malformed record throws. Both loops read the
// same stream once: the first stops at the country's first record, and the second continues from
// there.
bool ClimateDataLoader::fillWMOCodeFromMLID(const KOR::Path & path) {
	const char * const FUNC_ID = "[ClimateDataLoader::fillWMOCodeFromMLID]";
	const std::string ignore = "Ignore request for finding WMO code inside data base %1: ";
	auto warn = [&](const KOR::FormatString & text) {
		KOR::KOR_Message(text, KOR::MSG_WARNING, FUNC_ID, 2);
	};

	// A code that is already set is never overwritten.
	if (!m_wmoCode.empty()) {
		warn(KOR::FormatString(ignore + "We defined a valid WMO already.").arg(path));
		return false;
	}
	const KOR::MultiLanguageString cityTexts(m_city);
	const KOR::MultiLanguageString countryTexts(m_country);
	const std::string country = countryTexts.string("en", false);
	const std::string city = cityTexts.string("en", false);
	// Besides being useless for a search, an empty country or city would be found in every line by
	// contains().
	if (country.empty()) {
		warn(KOR::FormatString(ignore + "We need a valid country name (in english language).").arg(path));
		return false;
	}
	if (city.empty()) {
		warn(KOR::FormatString(ignore + "We need a valid city name (in english language).").arg(path));
		return false;
	}

	std::ifstream in;
	if (!KOR::open_ifstream(in, path))
		throw KOR::Exception(KOR::FormatString("%1 - not available").arg(path), FUNC_ID);
	KOR::skip_utf8_bom(in);
	KOR::KOR_Message(KOR::FormatString("Reading MLID database file %1 and trying to find the current climate "
		"location %2, %3\n").arg(path).arg(cityTexts).arg(countryTexts), KOR::MSG_PROGRESS, FUNC_ID, 2);
	const KOR::FormatString invalidFormat = KOR::FormatString("Invalid MLID data format in file %1.").arg(path);

	// the records of the country
	std::string line;
	bool countryFound = false;
	while (std::getline(in, line)) {
		// A cheap test on the raw line spares splitting most records. The country field is then
		// checked separately, because the name may also occur in another field.
		if (!contains(line, country))
			continue;
		const std::vector<std::string> fields = KOR::explode(line, ',');
		if (fields.size() <= MLID_COUNTRY)
			throw KOR::Exception(invalidFormat, FUNC_ID);
		if (contains(fields[MLID_COUNTRY], country)) {
			countryFound = true;
			break;
		}
	}
	if (!countryFound) {
		warn(KOR::FormatString(ignore + "Country name %2 is unknown.").arg(path).arg(country));
		return false;
	}

	// the stations of the country, which stand on the lines after the first one
	bool cityFound = false;
	// Stops at the first line without the country name, so the records of a country must stand
	// together; a later block would not be reached.
	while (std::getline(in, line) && contains(line, country)) {
		if (!contains(line, city))
			continue;
		const std::vector<std::string> fields = KOR::explode(line, ',');
		// Testing the highest index also covers the city and the WMO code, which stand before it.
		if (fields.size() <= MLID_LONGITUDE)
			throw KOR::Exception(invalidFormat, FUNC_ID);
		if (!contains(fields[MLID_CITY], city))
			continue;
		double latitude = 0;
		double longitude = 0;
		try {
			latitude = KOR::string2val<double>(fields[MLID_LATITUDE]);
			longitude = KOR::string2val<double>(fields[MLID_LONGITUDE]);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, invalidFormat, FUNC_ID);
		}
		// Set before the coordinates are compared, so that the closing warning can tell an unknown
		// city from a known one at another position.
		cityFound = true;
		// Both differences must be below 0.1 degrees. For a record at 51.05, 13.74, a station at
		// 51.13, 13.75 matches (0.08 and 0.01), but one at 51.20, 13.74 does not (0.15). The
		// search then goes on, since several stations can carry the city's name, and the first
		// match wins.
		if (std::fabs(latitude - m_latitude) < 0.1 && std::fabs(longitude - m_longitude) < 0.1) {
			m_wmoCode = KOR::trim_copy(fields[MLID_WMO_CODE], " \t\r");
			return true;
		}
	}
	if (!cityFound)
		warn(KOR::FormatString(ignore + "City name %2 is unknown.").arg(path).arg(city));
	else
		warn(KOR::FormatString(ignore + "Location with latitude %2 and longitude %3 is unknown.").arg(path)
			 .arg(m_latitude).arg(m_longitude));
	return false;
}

} // namespace MTEO
