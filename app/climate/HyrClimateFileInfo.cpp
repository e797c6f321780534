/*
 * Turns a climate data file into the description that the selection widgets show, and keeps its
 * data. readInfo() loads a file into m_climateData and derives the texts, location and data status
 * from it; the availability queries then look at nothing but m_dataStatus. Their answers are
 * therefore as good as the last readInfo(): before a whole read they are all false. The static
 * text helpers hold no state and also serve code that has no description object.
 */
#include "HyrClimateFileInfo.h"

#include <utility>

#include <KOR_Exception.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_Path.h>

#include <MTEOGUI_Countries.h>

#include <QtVela_Locale.h>

#include "HyrSettings.h"

namespace {

/*! The type is known to Qt by its class name before any connection by signature text is made. */
[[maybe_unused]] const int META_TYPE_ID = qRegisterMetaType<HyrClimateFileInfo>("HyrClimateFileInfo");

/*! Seconds of a year of 365 days. */
const double SECONDS_PER_YEAR = 3600.0 * 8760.0;

} // namespace


// The categories, location and data keep their member defaults until they are set or readInfo()
// runs.
HyrClimateFileInfo::HyrClimateFileInfo(const QString & name, const QString & fileName, int databaseKind) :
	m_name(name),
	m_fileName(fileName),
	m_databaseKind(databaseKind)
{
}


// The status is a set of bits, so any nonzero value counts as incomplete: 2 for missing values
// fails just as 1 does. The same holds for the queries below.
bool HyrClimateFileInfo::hasTemperature() const {
	return m_dataStatus[MTEO::ClimateDataLoader::Temperature] == 0;
}


bool HyrClimateFileInfo::hasRelativeHumidity() const {
	return m_dataStatus[MTEO::ClimateDataLoader::RelativeHumidity] == 0;
}


// Both parts are needed; complete direct radiation with gaps in the diffuse part gives false.
bool HyrClimateFileInfo::hasShortWaveRadiation() const {
	return m_dataStatus[MTEO::ClimateDataLoader::SWRadiationDirect] == 0
		&& m_dataStatus[MTEO::ClimateDataLoader::SWRadiationDiffuse] == 0;
}


bool HyrClimateFileInfo::hasLongWaveRadiation() const {
	return m_dataStatus[MTEO::ClimateDataLoader::LWRadiationSkyEmission] == 0;
}


bool HyrClimateFileInfo::hasRain() const {
	return m_dataStatus[MTEO::ClimateDataLoader::RainFluxHorizontal] == 0;
}


// Includes the rain status, so whenever this is true hasRain() is true too.
bool HyrClimateFileInfo::hasDrivingRain() const {
	return m_dataStatus[MTEO::ClimateDataLoader::WindDirection] == 0
		&& m_dataStatus[MTEO::ClimateDataLoader::WindVelocity] == 0
		&& m_dataStatus[MTEO::ClimateDataLoader::RainFluxHorizontal] == 0;
}


void HyrClimateFileInfo::readInfo(const QFileInfo & fileInfo, bool readData, bool clearName) {
	const char * const FUNC_ID = "[HyrClimateFileInfo::readInfo]";
	// Compared before m_fileInfo is replaced; afterwards the two would always match.
	const bool sameFile = (fileInfo == m_fileInfo);
	if (!sameFile) {
		m_fileInfo = fileInfo;
		m_fileName = fileInfo.fileName();
	}
	if (clearName)
		m_name.clear();

	const KOR::Path path(fileInfo.absoluteFilePath().toUtf8().toStdString());
	// Loaded temperatures stand for the whole series: after a header-only read they are empty, so
	// a later whole read of the same file goes to disk.
	const bool loaded = !m_climateData.m_data[MTEO::ClimateDataLoader::Temperature].empty();
	// A header-only request reads each time, even for the same file, and so also releases series
	// loaded before.
	if (!readData || !sameFile || !loaded) {
		try {
			// read into a fresh record: a header-only read must not leave the series of the file
			// read before, which a later whole read of this file would take for its own
			MTEO::ClimateDataLoader data;
			data.readClimateData(path, !readData);
			m_climateData = std::move(data);
		}
		catch (KOR::Exception & ex) {
			// With the file info emptied, the next attempt at this file counts as a different file
			// and reads it again, although m_climateData still holds the older data.
			m_fileInfo = QFileInfo();
			m_fileName.clear();
			m_name.clear();
			throw KOR::Exception(ex, "Could not read climate file", FUNC_ID);
		}
	}

	// After a header-only read nothing is known about the series, so each entry becomes 1 and the
	// availability queries answer false.
	for (unsigned int i = 0; i < m_dataStatus.size(); ++i)
		m_dataStatus[i] = readData ? m_climateData.m_checkBits[i] : 1;

	const std::string langId = HyrSettings::instance().m_langId.toStdString();
	m_city = localizedText(m_climateData.m_city, langId);
	m_country = shownCountry(m_climateData.m_country, langId);
	m_source = QString::fromStdString(m_climateData.m_source);
	m_comment = QString::fromStdString(m_climateData.m_comment);
	m_longitude = m_climateData.m_longitude;
	m_latitude = m_climateData.m_latitude;
	m_elevation = m_climateData.m_elevation;
	m_timeZone = m_climateData.m_timeZone;

	m_dataPeriodText = tr("One year, cyclic use.");
	const std::vector<double> & timePoints = m_climateData.m_timePoints;
	if (!timePoints.empty()) {
		try {
			// The check reports time points unfit for cyclic use by throwing, so the exception
			// here is an ordinary result and is not passed on. Without time points the text for
			// one cyclic year stands.
			MTEO::ClimateDataLoader::checkForValidCyclicData(timePoints);
		}
		catch (KOR::Exception &) {
			const int years = static_cast<int>((timePoints.back() - timePoints.front()) / SECONDS_PER_YEAR);
			m_dataPeriodText = tr("%1 years, non-cyclic use.").arg(years);
		}
	}
}


QString HyrClimateFileInfo::localizedText(const std::string & encoded, const std::string & langId) {
	const KOR::MultiLanguageString text(encoded);
	// A plain text has no tags to look up and is returned before the language search. With tags
	// for German and English, the language "fr" finds nothing and falls back to English.
	if (text.languages().empty())
		return QString::fromStdString(text.encodedString());
	std::string result = text.string(langId, false);
	if (result.empty())
		result = text.string("en", false);
	return QString::fromStdString(result);
}


QString HyrClimateFileInfo::shownCountry(const std::string & encoded, const std::string & langId) {
	// Works from the inside out: pick the language text, turn a code into the long name, then
	// translate that name for display.
	return MTEOGUI::shownCountryName(MTEOGUI::longCountryName(localizedText(encoded, langId)),
									 QString::fromStdString(langId));
}


QString HyrClimateFileInfo::timeZoneText(double hours) {
	// A negative number brings its own minus sign, so a plus is added only from 0 upwards: -5
	// gives "UTC -5", 3.5 gives "UTC +3.5" in an English locale.
	return QString("UTC %1%2").arg(hours < 0 ? "" : "+", QtVela::Locale().toString(hours, 'g', 6));
}
