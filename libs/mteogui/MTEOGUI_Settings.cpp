/*
 * Supplies the library's default configuration and its fixed texts: web addresses, database names
 * and the placeholders built from them. The language functions hand out references to these
 * constants instead of copies.
 */
#include "MTEOGUI_Settings.h"

#include <KOR_Constants.h>

namespace MTEOGUI {

namespace {
// also for Settings values made while other libraries initialise their statics
const char * const CLIMATE_SERVER = "https://climate.hygrion.org";
}

// The web addresses of the library, all in this one place.
const QString DEFAULT_CLIMATE_SERVER_URL = QString::fromLatin1(CLIMATE_SERVER);
const QString HELP_PAGE_URL_DE = QStringLiteral("https://docs.hygrion.org/de/climate-data.html");
const QString HELP_PAGE_URL_EN = QStringLiteral("https://docs.hygrion.org/en/climate-data.html");
const QString CLIMATE_INFO_PAGE_URL_DE = QStringLiteral("https://climate.hygrion.org/de/info.html");
const QString CLIMATE_INFO_PAGE_URL_EN = QStringLiteral("https://climate.hygrion.org/en/info.html");

const QString CLIMATE_DB_NAME = QString::fromUtf8(KOR::PLACEHOLDER_CLIMATE_DB_DIR);
const QString USER_CLIMATE_DB_NAME = QString::fromUtf8(KOR::PLACEHOLDER_USER_CLIMATE_DB_DIR);
// Must stay below the two names: constants of one source file are initialised in the order of
// their definition, and an earlier placeholder would be built from a string not yet constructed.
const QString CLIMATE_DB_PLACEHOLDER = QStringLiteral("${") + CLIMATE_DB_NAME + QStringLiteral("}");
const QString USER_CLIMATE_DB_PLACEHOLDER = QStringLiteral("${") + USER_CLIMATE_DB_NAME + QStringLiteral("}");


// The colours stand in the order of ClimateQuantity, from temperature (#e00000) to driving rain
// (#3bd700).
Settings::Settings() :
	m_langId(QStringLiteral("en")),
	m_dontUseNativeDialogs(true),
	m_chartColors{{QColor(QStringLiteral("#e00000")), QColor(QStringLiteral("#5e8deb")),
				   QColor(QStringLiteral("#ffee00")), QColor(QStringLiteral("#8c0098")),
				   QColor(QStringLiteral("#3bd700"))}},
	m_climateServerURL(QString::fromLatin1(CLIMATE_SERVER))
{
}


// The returned reference stays valid until the program's statics are destroyed.
const QString & helpPageURL(const QString & langId) {
	return langId == QLatin1String("de") ? HELP_PAGE_URL_DE : HELP_PAGE_URL_EN;
}


const QString & climateInfoPageURL(const QString & langId) {
	return langId == QLatin1String("de") ? CLIMATE_INFO_PAGE_URL_DE : CLIMATE_INFO_PAGE_URL_EN;
}

} // namespace MTEOGUI
