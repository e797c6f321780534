#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <MTEOGUI_Countries.h>

#include "QtTestPrinters.h"

namespace {

using MTEOGUI::Countries;

TEST(MTEOGUI_Countries, NamedRowsOfTheLibraryTable) {
	const Countries c;
	EXPECT_EQ(c.longCountry("DEU"), "Germany");
	EXPECT_EQ(c.continent("DEU"), MTEOGUI::C_Europe);
	EXPECT_EQ(c.longProvince("DEU", "BE"), "Berlin");
	EXPECT_EQ(c.longProvince("DEU", "TH"), QString::fromUtf8("Thüringen"));
	EXPECT_EQ(c.longCountry("USA"), "United States");
	EXPECT_EQ(c.continent("USA"), MTEOGUI::C_NorthAmerica);
	EXPECT_EQ(c.longProvince("USA", "CA"), "California");
	EXPECT_EQ(c.longProvince("USA", "DC"), "District of Columbia");
	// the outlying areas are countries of their own, not states
	EXPECT_EQ(c.longProvince("USA", "PR"), "");
	EXPECT_EQ(c.longCountry("PRI"), "Puerto Rico");
	EXPECT_EQ(c.continent("AUS"), MTEOGUI::C_SouthPacific);
	EXPECT_EQ(c.continent("BRA"), MTEOGUI::C_SouthAmerica);
	EXPECT_EQ(c.continent("KEN"), MTEOGUI::C_Africa);
	EXPECT_EQ(c.continent("JPN"), MTEOGUI::C_Asia);
	// Antarctica lists the stations by operating country
	EXPECT_EQ(c.longCountry("ATA"), "Antarctica");
	EXPECT_EQ(c.continent("ATA"), MTEOGUI::C_Antarctica);
	EXPECT_EQ(c.longProvince("ATA", "DEU"), "Germany Antarctica Station");
	// the climate zones of California are no ISO country
	EXPECT_EQ(c.longCountry("California"), "Climate Zones");
	EXPECT_EQ(c.continent("California"), MTEOGUI::C_NorthAmerica);
	EXPECT_EQ(c.longProvince("California", "California"), "CTZ 2016");
	// every row has a name and a known continent; no province key starts with '_'
	ASSERT_FALSE(c.m_countries.empty());
	for (const MTEOGUI::Country & row : c.m_countries) {
		EXPECT_FALSE(row.m_name.isEmpty()) << row.m_code.toStdString();
		EXPECT_NE(row.m_continent, MTEOGUI::C_Somewhere) << row.m_code.toStdString();
		for (const auto & p : row.m_provinces)
			EXPECT_FALSE(p.first.startsWith('_')) << row.m_code.toStdString();
	}
}

// The countries as a German program shows them: the German name of the table's English one;
// English programs, and names that are no row's name, get the name itself. The table stays
// English.
TEST(MTEOGUI_Countries, ShownNamesInGerman) {
	const struct {
		const char *	m_name;
		const char *	m_langId;
		const char *	m_shown;
	} cases[] = {
		{ "Germany", "de", "Deutschland" },
		{ "Netherlands", "de", "Niederlande" },
		{ "United States", "de", "Vereinigte Staaten" },
		{ "Austria", "de", "Österreich" },
		{ "Switzerland", "de", "Schweiz" },
		{ "United Kingdom", "de", "Vereinigtes Königreich" },
		{ "Antarctica", "de", "Antarktis" },
		{ "Climate Zones", "de", "Klimazonen" },
		{ "Germany", "en", "Germany" },
		{ "Germany", "", "Germany" },
		{ "Deutschland", "de", "Deutschland" },		// a header's own German text
		{ "DEU", "de", "DEU" },						// a code is no name
		{ "germany", "de", "germany" },				// exact names only
		{ "", "de", "" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(MTEOGUI::shownCountryName(QString::fromUtf8(c.m_name), c.m_langId), QString::fromUtf8(c.m_shown))
			<< c.m_name << " " << c.m_langId;
	EXPECT_EQ(Countries().longCountry("DEU"), "Germany");

	// every row of the table has a German name beside it
	QFile file(MTEOGUI::COUNTRY_NAMES_DE_RESOURCE);
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QJsonObject german = QJsonDocument::fromJson(file.readAll()).object();
	const Countries table;
	EXPECT_EQ(german.size(), static_cast<qsizetype>(table.m_countries.size()));
	for (const MTEOGUI::Country & row : table.m_countries)
		EXPECT_FALSE(german.value(row.m_code).toString().isEmpty()) << row.m_code.toStdString();
}


TEST(MTEOGUI_Countries, LookupsAreExact) {
	const Countries c;
	// codes are case-sensitive
	EXPECT_EQ(c.longCountry("deu"), "");
	EXPECT_EQ(c.continent("deu"), MTEOGUI::C_Somewhere);
	EXPECT_EQ(c.longProvince("DEU", "be"), "");
	// the province is looked up in the row of the given country only
	EXPECT_EQ(c.longProvince("USA", "BE"), "");
	EXPECT_EQ(c.longProvince("XXX", "BE"), "");
	EXPECT_EQ(c.longCountry(""), "");
	EXPECT_EQ(c.continent(""), MTEOGUI::C_Somewhere);
}

TEST(MTEOGUI_Countries, ContinentNames) {
	const struct {
		const char *			name;
		MTEOGUI::Continents		continent;
	} CASES[] = {
		{ "Europe", MTEOGUI::C_Europe },
		{ "Asia", MTEOGUI::C_Asia },
		{ "Africa", MTEOGUI::C_Africa },
		{ "Southwest Pacific", MTEOGUI::C_SouthPacific },
		{ "South America", MTEOGUI::C_SouthAmerica },
		{ "North and Central America", MTEOGUI::C_NorthAmerica },
		{ "Antarctica", MTEOGUI::C_Antarctica },
		// display names and other spellings are no table names
		{ "South Pacific", MTEOGUI::C_Somewhere },
		{ "North America", MTEOGUI::C_Somewhere },
		{ "europe", MTEOGUI::C_Somewhere },
		{ " Europe", MTEOGUI::C_Somewhere },
		{ "", MTEOGUI::C_Somewhere }
	};
	for (const auto & c : CASES)
		EXPECT_EQ(MTEOGUI::continentType(c.name), c.continent) << c.name;
	EXPECT_EQ(static_cast<int>(MTEOGUI::C_Somewhere), 7);
}

TEST(MTEOGUI_Countries, UnusableTablesAreEmpty) {
	// a table whose root is an array, a missing resource
	const Countries arrayRoot(":/test/array_root.json");
	EXPECT_TRUE(arrayRoot.m_countries.empty());
	EXPECT_EQ(arrayRoot.longCountry("DEU"), "");
	EXPECT_EQ(arrayRoot.continent("DEU"), MTEOGUI::C_Somewhere);
	const Countries missing(":/test/no_such_table.json");
	EXPECT_TRUE(missing.m_countries.empty());
	const Countries truncated(":/test/truncated.json");
	EXPECT_TRUE(truncated.m_countries.empty());
}

TEST(MTEOGUI_Countries, OddRowsAreTakenAsFarAsTheyGo) {
	// a row that is no object, names that are no strings, an unknown continent, no continent
	const Countries c(":/test/odd_rows.json");
	ASSERT_EQ(c.m_countries.size(), 3u);
	EXPECT_EQ(c.m_countries[0].m_code, "AAA");
	EXPECT_EQ(c.longCountry("AAA"), "");
	EXPECT_TRUE(c.m_countries[0].m_provinces.empty());
	EXPECT_EQ(c.longCountry("BBB"), "");
	EXPECT_EQ(c.continent("BBB"), MTEOGUI::C_Somewhere);
	EXPECT_EQ(c.m_countries[1].m_provinces.size(), 1u);
	EXPECT_EQ(c.longProvince("BBB", "X"), "");
	EXPECT_EQ(c.longCountry("CCC"), "Ccc");
	EXPECT_EQ(c.continent("CCC"), MTEOGUI::C_Somewhere);
	EXPECT_EQ(c.longProvince("CCC", "Y"), "Why");
}

TEST(MTEOGUI_Countries, DefaultRow) {
	const MTEOGUI::Country row;
	EXPECT_TRUE(row.m_name.isEmpty());
	EXPECT_TRUE(row.m_code.isEmpty());
	EXPECT_EQ(row.m_continent, MTEOGUI::C_Somewhere);
	EXPECT_TRUE(row.m_provinces.empty());
}

} // namespace
