/*
 * Pins the defaults of the settings object, its copy behaviour, the database names and the choice
 * of web pages by language. Most expectations repeat literal values, so a changed default colour
 * or database name must be changed here too. The URLs are only parsed, nothing is fetched.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include <MTEOGUI_Settings.h>

#include "QtTestPrinters.h"

namespace {

TEST(MTEOGUI_Settings, Defaults) {
	const MTEOGUI::Settings s;
	EXPECT_EQ(s.m_langId, "en");
	EXPECT_TRUE(s.m_dontUseNativeDialogs);
	EXPECT_TRUE(s.m_climateDBDir.isEmpty());
	EXPECT_TRUE(s.m_userClimateDBDir.isEmpty());
	EXPECT_EQ(s.m_climateServerURL, MTEOGUI::DEFAULT_CLIMATE_SERVER_URL);
	// Checked apart from the comparison above, which would still pass if the constant itself
	// gained a slash.
	EXPECT_FALSE(s.m_climateServerURL.endsWith('/'));
	// colours by quantity: temperature, relative humidity, short-wave, long-wave, driving rain
	const char * const COLORS[] = { "#e00000", "#5e8deb", "#ffee00", "#8c0098", "#3bd700" };
	// COLORS is indexed by quantity, so its order must follow the enumeration and NUM_CQ must not
	// exceed its five entries.
	for (int i = 0; i < MTEOGUI::NUM_CQ; ++i)
		EXPECT_EQ(s.m_chartColors[static_cast<std::size_t>(i)], QColor(COLORS[i])) << i;
}

TEST(MTEOGUI_Settings, CopiesAreIndependent) {
	MTEOGUI::Settings a;
	a.m_climateDBDir = "/db";
	MTEOGUI::Settings b = a;
	b.m_climateDBDir = "/other";
	// Changes one array element in place, which would show up in a if copies shared their colours.
	b.m_chartColors[0] = Qt::green;
	EXPECT_EQ(a.m_climateDBDir, "/db");
	EXPECT_EQ(a.m_chartColors[0], QColor("#e00000"));
}

TEST(MTEOGUI_Settings, DatabaseNamesAndPlaceholders) {
	EXPECT_EQ(MTEOGUI::CLIMATE_DB_NAME, "Climate Database");
	EXPECT_EQ(MTEOGUI::USER_CLIMATE_DB_NAME, "User Climate Database");
	EXPECT_EQ(MTEOGUI::CLIMATE_DB_PLACEHOLDER, "${Climate Database}");
	EXPECT_EQ(MTEOGUI::USER_CLIMATE_DB_PLACEHOLDER, "${User Climate Database}");
}

TEST(MTEOGUI_Settings, WebPagesByLanguage) {
	// only exactly "de" selects the German pages
	const struct {
		const char *	langId;
		bool			german;
	} CASES[] = { { "de", true }, { "DE", false }, { "de_DE", false }, { "de-AT", false }, { "en", false },
				  { "fr", false }, { "", false } };
	for (const auto & c : CASES) {
		EXPECT_EQ(MTEOGUI::helpPageURL(c.langId),
				  c.german ? MTEOGUI::HELP_PAGE_URL_DE : MTEOGUI::HELP_PAGE_URL_EN) << c.langId;
		EXPECT_EQ(MTEOGUI::climateInfoPageURL(c.langId),
				  c.german ? MTEOGUI::CLIMATE_INFO_PAGE_URL_DE : MTEOGUI::CLIMATE_INFO_PAGE_URL_EN) << c.langId;
	}
	// four distinct pages and the server, all encrypted and well-formed
	const QString URLS[] = { MTEOGUI::HELP_PAGE_URL_DE, MTEOGUI::HELP_PAGE_URL_EN, MTEOGUI::CLIMATE_INFO_PAGE_URL_DE,
							 MTEOGUI::CLIMATE_INFO_PAGE_URL_EN, MTEOGUI::DEFAULT_CLIMATE_SERVER_URL };
	for (const QString & u : URLS) {
		// Strict mode rejects a malformed URL; the default tolerant mode would try to repair it
		// first.
		const QUrl url(u, QUrl::StrictMode);
		EXPECT_TRUE(url.isValid()) << u.toStdString();
		EXPECT_EQ(url.scheme(), "https") << u.toStdString();
	}
	// The cases above would also pass if both languages had the same page.
	EXPECT_NE(MTEOGUI::HELP_PAGE_URL_DE, MTEOGUI::HELP_PAGE_URL_EN);
	EXPECT_NE(MTEOGUI::CLIMATE_INFO_PAGE_URL_DE, MTEOGUI::CLIMATE_INFO_PAGE_URL_EN);
}

} // namespace
