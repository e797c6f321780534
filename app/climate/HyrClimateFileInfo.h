#ifndef HyrClimateFileInfoH
#define HyrClimateFileInfoH

#include <array>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <MTEO_ClimateDataLoader.h>

/*! The description of one climate data file for the climate selection widgets: which file it
	is and where it lies, what it says about its location, the period its data cover, a data
	status per climate component and the climate data themselves.

	A plain value: copies duplicate everything, the hourly data included (copies are therefore
	expensive). Registered with Qt's meta-type system under its class name, so that it travels
	by value in signals, also in connections made by signature text. Holds no project data.
	GUI thread only.
*/
class HyrClimateFileInfo {
	Q_DECLARE_TR_FUNCTIONS(HyrClimateFileInfo)
public:
	/*! The database a file lies in (m_databaseKind). */
	enum DatabaseKind {
		DK_CLIMATE_DATABASE,		///< the shipped climate database
		DK_USER_CLIMATE_DATABASE,	///< the user climate database
		DK_NO_DATABASE				///< anywhere else
	};

	/*! Every member at its default (see the members). */
	HyrClimateFileInfo() = default;
	/*! Name, file name and database kind as given; everything else at its default. */
	HyrClimateFileInfo(const QString & name, const QString & fileName, int databaseKind);

	/*! Puts every member back to its default. */
	void clear() { *this = HyrClimateFileInfo(); }

	// *** Availability: the data status of the components concerned is 0 ***

	/*! Complete temperature data. */
	bool hasTemperature() const;
	/*! Complete relative humidity data. */
	bool hasRelativeHumidity() const;
	/*! Complete direct and diffuse short-wave radiation data. */
	bool hasShortWaveRadiation() const;
	/*! Complete long-wave counter radiation data. */
	bool hasLongWaveRadiation() const;
	/*! Complete wind direction, wind velocity and rain data. */
	bool hasDrivingRain() const;
	/*! Complete rain data. */
	bool hasRain() const;

	/*! Reads the climate data file 'fileInfo' into m_climateData and fills the description from
		it; with 'readData' false only the file's header (all data-status entries become 1), with
		'clearName' true m_name is emptied. A whole read of the file already described, whose
		data are loaded, does not read the file again: the description is refreshed from the
		loaded data.
		A file that cannot be read throws KOR::Exception with "Could not read climate file" as
		newest message; m_fileInfo, m_fileName and m_name are then empty, the other members keep
		what they held.
	*/
	void readInfo(const QFileInfo & fileInfo, bool readData, bool clearName);

	/*! The text of a multi-language header entry (city, country) for the language: its own
		text, else the English one; a plain text without language tags is taken as it is. A text
		tagged for other languages only gives an empty text.
	*/
	static QString localizedText(const std::string & encoded, const std::string & langId);

	/*! The country of a multi-language header entry as the program shows it in the language: its
		text (localizedText()), a country's code ("NLD", as EPW files give it) or English name in
		that language ("Niederlande" in German, "Netherlands" in English).
	*/
	static QString shownCountry(const std::string & encoded, const std::string & langId);

	/*! A time zone as the program writes it: "UTC", a blank, the sign and the offset in hours in
		the program's number locale ("UTC +1", "UTC +0", "UTC -5", "UTC +5,5" in German).
	*/
	static QString timeZoneText(double hours);

	/*! Display name; its owner sets it to the file's base name. */
	QString					m_name;
	/*! File name with all extensions. */
	QString					m_fileName;
	/*! DatabaseKind of the file; set by the owner only. */
	int						m_databaseKind = DK_NO_DATABASE;
	/*! The directory names between the database directory and the file, outermost first. */
	QStringList				m_categories;
	/*! The climate data file; empty after a failed read. */
	QFileInfo				m_fileInfo;
	/*! City in the user's language (else English). */
	QString					m_city;
	/*! Country in the user's language (else English), as shownCountry() gives it. */
	QString					m_country;
	/*! Source of the data, as stored in the file. */
	QString					m_source;
	/*! Comment, as stored in the file. */
	QString					m_comment;
	/*! Translated text on the period the data cover. */
	QString					m_dataPeriodText;
	/*! Longitude in degrees. */
	double					m_longitude = 13.737;
	/*! Latitude in degrees. */
	double					m_latitude = 51.05;
	/*! Elevation in m. */
	double					m_elevation = 0;
	/*! Time zone in whole hours relative to UTC. */
	int						m_timeZone = 1;
	/*! Per climate component (order of MTEO::ClimateDataLoader::ClimateQuantity) the check bits
		of the last whole read: 0 complete and plausible, bit 1 no usable data, bit 2 missing
		values, bit 4 values out of range. All 1 after a header-only read.
	*/
	std::array<int, MTEO::ClimateDataLoader::NUM_ClimateQuantity>	m_dataStatus = {{1, 1, 1, 1, 1, 1, 1, 1, 1}};
	/*! The file's metadata and data as read. */
	MTEO::ClimateDataLoader	m_climateData;
};

Q_DECLARE_METATYPE(HyrClimateFileInfo)

#endif // HyrClimateFileInfoH
