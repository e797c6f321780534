#ifndef MTEOGUI_StationInformationH
#define MTEOGUI_StationInformationH

#include <cstdint>

#include <QBitArray>
#include <QFileInfo>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <MTEO_ClimateDataLoader.h>

#include "MTEOGUI_Countries.h"
#include "MTEOGUI_Settings.h"

namespace KOR {
class Path;
}

namespace MTEOGUI {

/*! Where the climate file of a station comes from. CS_Database, CS_UserDatabase and CS_Remote
	count as database sources, CS_AbsolutePath and CS_RelativePath as file sources.
*/
enum ClimateSource : std::int32_t {
	CS_Database,		///< file of the standard climate database ("${Climate Database}")
	CS_UserDatabase,	///< file of the user climate database ("${User Climate Database}")
	CS_AbsolutePath,	///< file given by an absolute path
	CS_RelativePath,	///< file given relative to the project directory ("${Project Directory}")
	CS_Remote,			///< station described by a station object (metadata file or server list)
	CS_None				///< no source; a new station
};

/*! One climate station: a climate data file with its location metadata.

	A station is filled from a climate file (readInfo(), optionally with all its data), from a
	station object (parse(), fromJSON()), and completed with the long country and province names
	and the continent of the country table (complete()). It writes itself as a station object
	(toJSON()) and its loaded data as a binary climate file (writeKORFile()).

	The station object is a JSON object of 23 keys; toJSON() writes all of them, parse() reads
	them as follows ("continent", "country_long" and "province_long" are ignored, complete()
	derives them):
	- strings: "name", "city", "country", "province", "source", "wmo_code", "filename"; a value
	  that is no JSON string gives an empty text;
	- numbers: "coord_latitude", "coord_longitude", "elevation", "average_temperature",
	  "annual_precipitation", and the whole number "time_zone"; a value that is no JSON number (no
	  whole number for "time_zone") counts as -999, and any value below -998 makes parse() fail;
	- booleans: "contains_rain", "contains_shortwave_radiation", "contains_longwave_radiation",
	  "contains_temperature", "contains_relhum", "contains_drivingRain"; anything else is false;
	- "comments": a string, or an array whose elements (as strings) are joined with "\n".

	The type is a value: a copy takes every field, the loaded data included (as large as the
	file's data). It has no locking; one thread uses a station at a time. It is registered as
	the Qt meta type "MTEOGUI::StationInformation" (and its const pointer type).
*/
class StationInformation {
public:
	/*! A new station with the language id of the texts picked from multi-language headers. */
	explicit StationInformation(const QString & langId);
	/*! A new station with name, file name and source. */
	StationInformation(const QString & name, const QString & filename, ClimateSource source, const QString & langId);

	StationInformation(const StationInformation &) = default;
	/*! Moves every member. QFileInfo has no move constructor: it is copied, which only shares
		its data and cannot fail. So vectors of stations move their records when they grow,
		instead of copying all data.
	*/
	StationInformation(StationInformation &&) noexcept = default;
	StationInformation & operator=(const StationInformation &) = default;
	StationInformation & operator=(StationInformation &&) noexcept = default;
	~StationInformation() = default;

	/*! Reads the climate file (the format is chosen by its extension) into the station.

		The station takes 'source' and, for a file other than the last one read, the file info and
		its file name (m_filename; for the same file m_filename stays); 'clearName' makes m_name a
		null text. With 'readData' all data are read and the six 'contains' flags and hasData()
		are computed from the loader's check bits; a file already read with data is not read
		again. Without 'readData' only the header is read and the flags are false. The city and
		the long country name are the header texts for the station's language, else for "en",
		or the header's text itself when it has no language ids (EPW files); a country given by
		its code in the country table ("NLD") gets the table's full name ("Netherlands"), as the
		description shows it (m_country stays as it is); source, comments, latitude, longitude,
		elevation and time zone come from the header; m_nonCyclic is 1 when time points exist and
		fail the cyclic check.

		Throws KOR::Exception "Could not read climate file" (chained to the reader's error) when
		the file cannot be read; file info, m_filename and m_name are then empty, hasData() is
		false, the other fields keep their values.
	*/
	void readInfo(const QFileInfo & fileInfo, ClimateSource source, bool readData, bool clearName);

	/*! The station object with all 23 keys. */
	QJsonObject toJSON() const;
	/*! Reads a station object (see the class description): m_climateSource becomes CS_Remote in
		every case; an empty object changes nothing else. Keys are read in the object's (sorted)
		order; at the first invalid number parse() returns false, with the keys before it read.
	*/
	bool parse(const QJsonObject & object);
	/*! The station described by a JSON text: a syntax error or a failed parse() gives a new
		station (CS_None); a root that is an array counts as an empty object (a CS_Remote station
		with nothing else set). Never throws.
	*/
	static StationInformation fromJSON(const QString & text, const QString & langId);
	/*! Fills the long country name and the continent (from m_country, overwritten also for an
		unknown code) and, when m_province is set, the long province name. Nothing happens
		without m_country.
	*/
	void complete(const Countries & countries);

	/*! Writes the loaded data as a binary climate file ("c6b"), all or nothing. Returns true when
		the file was written; false without data (nothing is written) and when writing failed
		(the reason goes out as error messages; an existing file keeps its bytes).
	*/
	bool writeKORFile(const KOR::Path & path) const;

	/*! The five contained-quantity flags as bits of ClimateQuantity (temperature, relative
		humidity, short-wave radiation, long-wave radiation, driving rain).
	*/
	QBitArray quantityBits() const;

	/*! The loader holding the header and the data of the last file read. */
	const MTEO::ClimateDataLoader & loader() const { return m_loader; }
	/*! True when the last readInfo() read the data and found a usable quantity group. */
	bool hasData() const { return m_hasData; }
	void setFilename(const QString & filename) { m_filename = filename; }
	void setLangId(const QString & langId) { m_langId = langId; }
	const QString & langId() const { return m_langId; }

	/*! Origin of the climate file. */
	ClimateSource		m_climateSource;
	/*! Continent of the station's country (complete()). */
	Continents			m_continent;
	/*! Display name, as a rule the climate file's name without extension ("name"). */
	QString				m_name;
	/*! City or site ("city"). */
	QString				m_city;
	/*! Country code of the country table, e.g. "DEU" ("country"). */
	QString				m_country;
	/*! Full country name ("country_long"). */
	QString				m_countryLong;
	/*! Province code within the country ("province"). */
	QString				m_province;
	/*! Full province name ("province_long"). */
	QString				m_provinceLong;
	/*! Origin of the data ("source"). */
	QString				m_source;
	/*! WMO station code ("wmo_code"). */
	QString				m_wmoCode;
	/*! Latitude in degrees, north positive ("coord_latitude"). */
	double				m_latitude;
	/*! Longitude in degrees, east positive ("coord_longitude"). */
	double				m_longitude;
	/*! Elevation above sea level in m ("elevation"). */
	double				m_elevation;
	/*! Time zone in whole hours from UTC ("time_zone"). */
	std::int32_t		m_timeZone;
	/*! Annual mean air temperature in C ("average_temperature"). */
	double				m_averageTemperature;
	/*! Annual rain sum in l/m2 ("annual_precipitation"). */
	double				m_annualPrecipitation;
	/*! Usable rain data ("contains_rain"). */
	bool				m_containsRain;
	/*! Usable direct and diffuse short-wave radiation ("contains_shortwave_radiation"). */
	bool				m_containsShortwaveRadiation;
	/*! Usable long-wave counter radiation ("contains_longwave_radiation"). */
	bool				m_containsLongwaveRadiation;
	/*! Usable air temperature ("contains_temperature"). */
	bool				m_containsTemperature;
	/*! Usable relative humidity ("contains_relhum"). */
	bool				m_containsRelHum;
	/*! Usable wind direction, wind velocity and rain ("contains_drivingRain"). */
	bool				m_containsDrivingRain;
	/*! Free comment, lines separated by "\n" ("comments"). */
	QString				m_comments;
	/*! Climate file name, or its path relative to a database, scan or server root ("filename"). */
	QString				m_filename;
	/*! The climate file readInfo() read last. */
	QFileInfo			m_fileInfo;
	/*! Folder names of the station inside a climate database, outermost first; not part of the
		station object.
	*/
	QStringList			m_categories;
	/*! 1 when the loaded time points cannot serve as one cyclic year, else 0. */
	std::int32_t		m_nonCyclic;

private:
	/*! Header and data of the last file read. */
	MTEO::ClimateDataLoader	m_loader;
	/*! The last readInfo() read the data and found a usable quantity group. */
	bool					m_hasData;
	/*! Language of the texts picked from multi-language headers ("en", "de"). */
	QString					m_langId;
};

} // namespace MTEOGUI

Q_DECLARE_METATYPE(MTEOGUI::StationInformation)
Q_DECLARE_METATYPE(const MTEOGUI::StationInformation *)

#endif // MTEOGUI_StationInformationH
