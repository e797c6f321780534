#ifndef MTEOGUI_SettingsH
#define MTEOGUI_SettingsH

#include <array>

#include <QColor>
#include <QString>

namespace MTEOGUI {

/*! The five climate quantities whose presence the library shows: the index of the chart colour
	of a quantity and the bit of the quantity bars of a station (see StationInformation::quantityBits()).
*/
enum ClimateQuantity {
	CQ_Temperature,				///< air temperature
	CQ_RelativeHumidity,		///< relative humidity
	CQ_ShortwaveRadiation,		///< direct and diffuse short-wave radiation
	CQ_LongwaveRadiation,		///< long-wave counter radiation
	CQ_DrivingRain,				///< wind direction, wind velocity and rain
	NUM_CQ
};

/*! The configuration of the climate selection library.

	The embedding program builds one value (defaults, then its language and its two climate
	database directories) and hands a copy to the climate location widget; every part of the
	library keeps a copy of its own, so a later change of one copy reaches no other. The library
	never reads or writes this value from the Qt settings store. No field is validated.
*/
class Settings {
public:
	/*! The defaults: language "en", Qt file dialogs, the five standard chart colours, no database
		directories and the climate server of DEFAULT_CLIMATE_SERVER_URL.
	*/
	Settings();

	/*! Two-letter language id of the user interface ("de" selects the German web pages). */
	QString							m_langId;
	/*! When true, the library's file choosers use the Qt file dialog, not the platform's. */
	bool							m_dontUseNativeDialogs;
	/*! Colours of the five climate quantities, indexed by ClimateQuantity. */
	std::array<QColor, NUM_CQ>		m_chartColors;
	/*! Absolute directory of the standard climate database ("${Climate Database}"). */
	QString							m_climateDBDir;
	/*! Absolute directory of the user climate database ("${User Climate Database}"). */
	QString							m_userClimateDBDir;
	/*! Base address of the climate server, without trailing '/'; climate files lie below
		"/climate/", the station list is "complete_climate.json".
	*/
	QString							m_climateServerURL;
	/*! The page the Help button of the climate location widget opens, as the embedding program
		knows it (its help pages installed with it); empty: the online documentation of the
		language (helpPageURL()).
	*/
	QString							m_helpPageURL;
};


// *** Library constants ***

/*! Default of Settings::m_climateServerURL. */
extern const QString DEFAULT_CLIMATE_SERVER_URL;
/*! The climate-data chapter of the online documentation, German and English edition. */
extern const QString HELP_PAGE_URL_DE;
extern const QString HELP_PAGE_URL_EN;
/*! The climate-data information page of the climate service, German and English. */
extern const QString CLIMATE_INFO_PAGE_URL_DE;
extern const QString CLIMATE_INFO_PAGE_URL_EN;

/*! Name of the standard climate database ("Climate Database"). */
extern const QString CLIMATE_DB_NAME;
/*! Name of the user climate database ("User Climate Database"). */
extern const QString USER_CLIMATE_DB_NAME;
/*! Placeholder of the standard climate database in file references ("${Climate Database}"). */
extern const QString CLIMATE_DB_PLACEHOLDER;
/*! Placeholder of the user climate database in file references ("${User Climate Database}"). */
extern const QString USER_CLIMATE_DB_PLACEHOLDER;

/*! The help page for a language: the German edition for exactly "de" (case-sensitive, no region
	suffix), the English edition for every other id.
*/
const QString & helpPageURL(const QString & langId);
/*! The climate information page for a language, chosen as in helpPageURL(). */
const QString & climateInfoPageURL(const QString & langId);

} // namespace MTEOGUI

#endif // MTEOGUI_SettingsH
