/*
 * Holds one climate station and moves its metadata between climate files, JSON objects and the
 * country table. readInfo() fills the fields from a loader that also keeps the file's data for a
 * later read or for writeKORFile(); fromJSON() goes through parse() and yields a fresh station
 * when that fails. Long names and continent are not taken from JSON, so complete() has to follow
 * parse() where they are needed. toJSON() and the tables in parse() share their key names and must
 * change together.
 */
#include "MTEOGUI_StationInformation.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_Path.h>

namespace MTEOGUI {

namespace {

// the station travels by value through queued signals of the widgets
const bool META_TYPES_REGISTERED = [] {
	qRegisterMetaType<StationInformation>("MTEOGUI::StationInformation");
	qRegisterMetaType<const StationInformation *>("const MTEOGUI::StationInformation*");
	return true;
}();

/*! A number of a station object below this value is invalid; a missing number reads as -999. */
const double INVALID_NUMBER_LIMIT = -998;
const int MISSING_NUMBER = -999;

/*! The text of a multi-language header for the language, else for "en"; a header without
	language ids (as EPW files write city and country) is the text itself.
*/
QString headerText(const std::string & encoded, const QString & langId) {
	const KOR::MultiLanguageString text(encoded);
	if (text.languages().empty())
		return QString::fromStdString(text.encodedString());
	// A header that has language ids but no text for either language gives an empty result.
	std::string s = text.string(langId.toStdString(), false);
	if (s.empty())
		s = text.string("en", false);
	return QString::fromStdString(s);
}

} // namespace


StationInformation::StationInformation(const QString & langId) :
	m_climateSource(CS_None),
	m_continent(C_Somewhere),
	m_latitude(0),
	m_longitude(0),
	m_elevation(0),
	m_timeZone(0),
	m_averageTemperature(0),
	m_annualPrecipitation(0),
	m_containsRain(false),
	m_containsShortwaveRadiation(false),
	m_containsLongwaveRadiation(false),
	m_containsTemperature(false),
	m_containsRelHum(false),
	m_containsDrivingRain(false),
	m_nonCyclic(0),
	m_hasData(false),
	m_langId(langId)
{
	(void)META_TYPES_REGISTERED;
}


StationInformation::StationInformation(const QString & name, const QString & filename, ClimateSource source,
									   const QString & langId) :
	StationInformation(langId)
{
	m_climateSource = source;
	m_name = name;
	m_filename = filename;
}


void StationInformation::readInfo(const QFileInfo & fileInfo, ClimateSource source, bool readData, bool clearName) {
	const char * const FUNC_ID = "[StationInformation::readInfo]";
	// Cleared first, so that the flag is false when reading throws.
	m_hasData = false;
	m_climateSource = source;
	const bool sameFile = (m_fileInfo == fileInfo);
	if (!sameFile) {
		m_fileInfo = fileInfo;
		m_filename = fileInfo.fileName();
		// A header-only read keeps the loader's data: data of another file must not be taken
		// for this file's data by a later read with data.
		m_loader = MTEO::ClimateDataLoader();
	}
	if (clearName && !m_name.isNull())
		m_name = QString();

	const KOR::Path path(fileInfo.absoluteFilePath().toStdString());
	typedef MTEO::ClimateDataLoader CDL;
	// Data are reused only for the same file with temperature values in the loader: a full read, a
	// header read and another full read of one file load its data once. Reuse does not look at
	// whether the file has changed on disk. A header-only read goes to the file each time.
	if (!(readData && sameFile && !m_loader.m_data[CDL::Temperature].empty())) {
		try {
			m_loader.readClimateData(path, !readData);
		}
		catch (KOR::Exception & ex) {
			// Forgetting the file makes the next call treat it as a new one, which starts with an
			// empty loader instead of whatever the failed read left behind.
			m_fileInfo = QFileInfo();
			m_filename.clear();
			m_name.clear();
			throw KOR::Exception(ex, "Could not read climate file", FUNC_ID);
		}
	}

	if (readData) {
		// A check value of 0 means usable. With rain at 0 but wind direction not, m_containsRain
		// is true, m_containsDrivingRain is false and the station still has data.
		const std::array<int, CDL::NUM_ClimateQuantity> & bits = m_loader.m_checkBits;
		m_containsTemperature = bits[CDL::Temperature] == 0;
		m_containsRelHum = bits[CDL::RelativeHumidity] == 0;
		m_containsShortwaveRadiation = bits[CDL::SWRadiationDirect] == 0 && bits[CDL::SWRadiationDiffuse] == 0;
		m_containsLongwaveRadiation = bits[CDL::LWRadiationSkyEmission] == 0;
		m_containsRain = bits[CDL::RainFluxHorizontal] == 0;
		m_containsDrivingRain = bits[CDL::WindDirection] == 0 && bits[CDL::WindVelocity] == 0
				&& bits[CDL::RainFluxHorizontal] == 0;
		m_hasData = m_containsTemperature || m_containsRelHum || m_containsShortwaveRadiation
				|| m_containsLongwaveRadiation || m_containsRain || m_containsDrivingRain;
	}
	else {
		// The flags describe this call, not the loader, which may still hold data of an earlier
		// full read; m_hasData is false too, so writeKORFile() refuses until the next read with
		// data.
		m_containsRain = false;
		m_containsShortwaveRadiation = false;
		m_containsLongwaveRadiation = false;
		m_containsTemperature = false;
		m_containsRelHum = false;
		m_containsDrivingRain = false;
	}

	// Picked for the language set at this moment: after setLangId() the texts change only with
	// another readInfo().
	m_city = headerText(m_loader.m_city, m_langId);
	m_countryLong = longCountryName(headerText(m_loader.m_country, m_langId));
	m_source = QString::fromStdString(m_loader.m_source);
	m_comments = QString::fromStdString(m_loader.m_comment);
	m_latitude = m_loader.m_latitude;
	m_longitude = m_loader.m_longitude;
	m_elevation = m_loader.m_elevation;
	m_timeZone = m_loader.m_timeZone;

	m_nonCyclic = 0;
	// Without time points the value stays 0, so 0 alone does not prove a cyclic year.
	if (!m_loader.m_timePoints.empty()) {
		std::string reason;
		if (!CDL::checkForValidCyclicData(m_loader.m_timePoints, reason))
			m_nonCyclic = 1;
	}
}


// Language, folder names, source kind and the cyclic flag are not written. QJsonObject keeps its
// keys sorted, so the order of the inserts does not matter.
QJsonObject StationInformation::toJSON() const {
	QJsonObject o;
	o.insert(QStringLiteral("name"), m_name);
	o.insert(QStringLiteral("continent"), static_cast<int>(m_continent));
	o.insert(QStringLiteral("city"), m_city);
	o.insert(QStringLiteral("country"), m_country);
	o.insert(QStringLiteral("country_long"), m_countryLong);
	o.insert(QStringLiteral("province"), m_province);
	o.insert(QStringLiteral("province_long"), m_provinceLong);
	o.insert(QStringLiteral("source"), m_source);
	o.insert(QStringLiteral("wmo_code"), m_wmoCode);
	o.insert(QStringLiteral("coord_latitude"), m_latitude);
	o.insert(QStringLiteral("coord_longitude"), m_longitude);
	o.insert(QStringLiteral("elevation"), m_elevation);
	o.insert(QStringLiteral("time_zone"), static_cast<int>(m_timeZone));
	o.insert(QStringLiteral("average_temperature"), m_averageTemperature);
	o.insert(QStringLiteral("annual_precipitation"), m_annualPrecipitation);
	o.insert(QStringLiteral("contains_rain"), m_containsRain);
	o.insert(QStringLiteral("contains_shortwave_radiation"), m_containsShortwaveRadiation);
	o.insert(QStringLiteral("contains_drivingRain"), m_containsDrivingRain);
	o.insert(QStringLiteral("contains_longwave_radiation"), m_containsLongwaveRadiation);
	o.insert(QStringLiteral("contains_temperature"), m_containsTemperature);
	o.insert(QStringLiteral("contains_relhum"), m_containsRelHum);
	o.insert(QStringLiteral("comments"), m_comments);
	o.insert(QStringLiteral("filename"), m_filename);
	return o;
}


// Keys absent from the object leave their fields as they are, so parsing into a used station
// merges. With "city", "elevation" -999 and "name", the city is read, m_elevation already holds
// -999 when parse() returns false, and the name is not reached.
bool StationInformation::parse(const QJsonObject & object) {
	m_climateSource = CS_Remote;
	if (object.isEmpty())
		return true;

	// Each row ties a key to a member, assigned through this->*; a new text field needs a row here
	// and an insert in toJSON().
	static const struct {
		const char *	key;
		QString			StationInformation::*field;
	} STRINGS[] = {
		{ "name", &StationInformation::m_name },
		{ "city", &StationInformation::m_city },
		{ "country", &StationInformation::m_country },
		{ "province", &StationInformation::m_province },
		{ "source", &StationInformation::m_source },
		{ "wmo_code", &StationInformation::m_wmoCode },
		{ "filename", &StationInformation::m_filename }
	};
	static const struct {
		const char *	key;
		double			StationInformation::*field;
	} NUMBERS[] = {
		{ "coord_latitude", &StationInformation::m_latitude },
		{ "coord_longitude", &StationInformation::m_longitude },
		{ "elevation", &StationInformation::m_elevation },
		{ "average_temperature", &StationInformation::m_averageTemperature },
		{ "annual_precipitation", &StationInformation::m_annualPrecipitation }
	};
	static const struct {
		const char *	key;
		bool			StationInformation::*field;
	} FLAGS[] = {
		{ "contains_rain", &StationInformation::m_containsRain },
		{ "contains_shortwave_radiation", &StationInformation::m_containsShortwaveRadiation },
		{ "contains_drivingRain", &StationInformation::m_containsDrivingRain },
		{ "contains_longwave_radiation", &StationInformation::m_containsLongwaveRadiation },
		{ "contains_temperature", &StationInformation::m_containsTemperature },
		{ "contains_relhum", &StationInformation::m_containsRelHum }
	};

	for (QJsonObject::const_iterator it = object.constBegin(); it != object.constEnd(); ++it) {
		const QString key = it.key();
		const QJsonValue value = it.value();
		// The inner break leaves only the table loop; this flag carries the match out, so that the
		// later tables are skipped.
		bool known = false;
		for (const auto & s : STRINGS) {
			if (key == QLatin1String(s.key)) {
				this->*s.field = value.toString();
				known = true;
				break;
			}
		}
		if (known)
			continue;
		for (const auto & n : NUMBERS) {
			if (key == QLatin1String(n.key)) {
				this->*n.field = value.toDouble(MISSING_NUMBER);
				// The comparison is strict: -998 is accepted, -998.5 is not.
				if (this->*n.field < INVALID_NUMBER_LIMIT)
					return false;
				known = true;
				break;
			}
		}
		if (known)
			continue;
		for (const auto & f : FLAGS) {
			if (key == QLatin1String(f.key)) {
				this->*f.field = value.toBool(false);
				known = true;
				break;
			}
		}
		if (known)
			continue;
		// Kept out of NUMBERS because m_timeZone is an integer: 5.5 becomes -999 and the object is
		// rejected.
		if (key == QLatin1String("time_zone")) {
			// toInt() gives the default also for fractions and numbers beyond the int range
			m_timeZone = value.toInt(MISSING_NUMBER);
			if (m_timeZone < INVALID_NUMBER_LIMIT)
				return false;
		}
		else if (key == QLatin1String("comments")) {
			if (value.isArray()) {
				QStringList lines;
				// An element that is no string still adds a line, an empty one: ["a", 1, "b"]
				// gives "a", an empty line and "b".
				for (const QJsonValue & line : value.toArray())
					lines << line.toString();
				m_comments = lines.join(QLatin1Char('\n'));
			}
			else
				m_comments = value.toString();
		}
		// "continent", "country_long", "province_long" and unknown keys are ignored
	}
	return true;
}


StationInformation StationInformation::fromJSON(const QString & text, const QString & langId) {
	QJsonParseError error;
	const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
	if (error.error != QJsonParseError::NoError)
		return StationInformation(langId);
	StationInformation station(langId);
	if (station.parse(doc.object()))
		return station;
	// parse() may have filled part of the station, so a fresh one is returned; its CS_None tells
	// it from a parsed one.
	return StationInformation(langId);
}


void StationInformation::complete(const Countries & countries) {
	if (m_country.isEmpty())
		return;
	m_countryLong = countries.longCountry(m_country);
	m_continent = countries.continent(m_country);
	// A province code is looked up within its country; without one, an earlier m_provinceLong
	// stays.
	if (m_province.isEmpty())
		return;
	m_provinceLong = countries.longProvince(m_country, m_province);
}


bool StationInformation::writeKORFile(const KOR::Path & path) const {
	if (!m_hasData)
		return false;
	try {
		m_loader.writeClimateDataKOR(path);
	}
	catch (KOR::Exception & ex) {
		// The error is chained and written out here, so the caller sees a failed write only as
		// false.
		KOR::Exception(ex, KOR::FormatString("Could not write climate file '%1'.").arg(path),
					   "[StationInformation::writeKORFile]").writeMsgStackToError();
		return false;
	}
	return true;
}


QBitArray StationInformation::quantityBits() const {
	QBitArray bits(NUM_CQ);
	// Rain alone has no bit: with rain but no usable wind, the driving rain bit stays clear.
	bits.setBit(CQ_Temperature, m_containsTemperature);
	bits.setBit(CQ_RelativeHumidity, m_containsRelHum);
	bits.setBit(CQ_ShortwaveRadiation, m_containsShortwaveRadiation);
	bits.setBit(CQ_LongwaveRadiation, m_containsLongwaveRadiation);
	bits.setBit(CQ_DrivingRain, m_containsDrivingRain);
	return bits;
}

} // namespace MTEOGUI
