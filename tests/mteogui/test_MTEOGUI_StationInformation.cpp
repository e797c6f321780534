#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaType>
#include <QVariant>

#include <KOR_Exception.h>
#include <MTEOGUI_Countries.h>
#include <MTEOGUI_StationInformation.h>

#include "MteoguiTestUtils.h"
#include "QtTestPrinters.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using MTEOGUI::StationInformation;
typedef MTEO::ClimateDataLoader CDL;

/*! The 23 keys of a station object, sorted. */
QStringList stationKeys() {
	QStringList keys = { "name", "continent", "city", "country", "country_long", "province", "province_long",
						 "source", "wmo_code", "coord_latitude", "coord_longitude", "elevation", "time_zone",
						 "average_temperature", "annual_precipitation", "contains_rain",
						 "contains_shortwave_radiation", "contains_drivingRain", "contains_longwave_radiation",
						 "contains_temperature", "contains_relhum", "comments", "filename" };
	keys.sort();
	return keys;
}

const char * const FLAG_KEYS[] = { "contains_rain", "contains_shortwave_radiation", "contains_drivingRain",
								   "contains_longwave_radiation", "contains_temperature", "contains_relhum" };
const char * const STRING_KEYS[] = { "name", "city", "country", "country_long", "province", "province_long",
									 "source", "wmo_code", "comments", "filename" };


// *** New stations and station objects ***

TEST(MTEOGUI_StationInformation, NewStation) {
	const StationInformation s("de");
	EXPECT_EQ(s.m_climateSource, MTEOGUI::CS_None);
	EXPECT_EQ(s.m_continent, MTEOGUI::C_Somewhere);
	EXPECT_EQ(s.langId(), "de");
	EXPECT_FALSE(s.hasData());
	EXPECT_EQ(s.m_nonCyclic, 0);
	EXPECT_TRUE(s.m_categories.isEmpty());

	const QJsonObject o = s.toJSON();
	EXPECT_EQ(o.keys(), stationKeys());
	EXPECT_TRUE(o["continent"].isDouble());
	EXPECT_EQ(o["continent"].toInt(-1), 7);
	EXPECT_EQ(o["time_zone"].toInt(-1), 0);
	for (const char * k : FLAG_KEYS) {
		EXPECT_TRUE(o[k].isBool()) << k;
		EXPECT_FALSE(o[k].toBool(true)) << k;
	}
	for (const char * k : STRING_KEYS) {
		EXPECT_TRUE(o[k].isString()) << k;
		EXPECT_EQ(o[k].toString("x"), "") << k;
	}
	for (const char * k : { "coord_latitude", "coord_longitude", "elevation", "average_temperature",
							"annual_precipitation" })
		EXPECT_EQ(o[k].toDouble(-1), 0.0) << k;

	const StationInformation named("Potsdam", "Europe/Potsdam.c6b", MTEOGUI::CS_UserDatabase, "en");
	EXPECT_EQ(named.m_name, "Potsdam");
	EXPECT_EQ(named.m_filename, "Europe/Potsdam.c6b");
	EXPECT_EQ(named.m_climateSource, MTEOGUI::CS_UserDatabase);
}

/*! A station whose every field of the station object is set, none to its initial value. */
StationInformation fullStation() {
	StationInformation s("en");
	s.m_continent = MTEOGUI::C_Asia;
	s.m_name = "Name";
	s.m_city = QString::fromUtf8("Köln");
	s.m_country = "DEU";
	s.m_countryLong = "Germany";
	s.m_province = "NW";
	s.m_provinceLong = "Nordrhein-Westfalen";
	s.m_source = "Source";
	s.m_wmoCode = "10513";
	s.m_latitude = 50.86;
	s.m_longitude = -7.16;
	s.m_elevation = -92.5;
	s.m_timeZone = -5;
	s.m_averageTemperature = 10.25;
	s.m_annualPrecipitation = 803.5;
	s.m_containsRain = true;
	s.m_containsShortwaveRadiation = true;
	s.m_containsLongwaveRadiation = true;
	s.m_containsTemperature = true;
	s.m_containsRelHum = true;
	s.m_containsDrivingRain = true;
	s.m_comments = "a\nb";
	s.m_filename = "Europe/Germany/Koeln.c6b";
	return s;
}

TEST(MTEOGUI_StationInformation, ParseRestoresWhatToJSONWrote) {
	const StationInformation s = fullStation();
	const QJsonObject o = s.toJSON();
	EXPECT_EQ(o.keys(), stationKeys());
	EXPECT_EQ(o["continent"].toInt(), 1);
	EXPECT_EQ(o["time_zone"].toInt(), -5);

	// through the text form, as a metadata file holds it
	const StationInformation r = StationInformation::fromJSON(QString::fromUtf8(QJsonDocument(o).toJson()), "de");
	EXPECT_EQ(r.m_climateSource, MTEOGUI::CS_Remote);
	EXPECT_EQ(r.langId(), "de");
	EXPECT_EQ(r.m_name, s.m_name);
	EXPECT_EQ(r.m_city, s.m_city);
	EXPECT_EQ(r.m_country, s.m_country);
	EXPECT_EQ(r.m_province, s.m_province);
	EXPECT_EQ(r.m_source, s.m_source);
	EXPECT_EQ(r.m_wmoCode, s.m_wmoCode);
	EXPECT_EQ(r.m_latitude, s.m_latitude);
	EXPECT_EQ(r.m_longitude, s.m_longitude);
	EXPECT_EQ(r.m_elevation, s.m_elevation);
	EXPECT_EQ(r.m_timeZone, s.m_timeZone);
	EXPECT_EQ(r.m_averageTemperature, s.m_averageTemperature);
	EXPECT_EQ(r.m_annualPrecipitation, s.m_annualPrecipitation);
	EXPECT_TRUE(r.m_containsRain);
	EXPECT_TRUE(r.m_containsShortwaveRadiation);
	EXPECT_TRUE(r.m_containsLongwaveRadiation);
	EXPECT_TRUE(r.m_containsTemperature);
	EXPECT_TRUE(r.m_containsRelHum);
	EXPECT_TRUE(r.m_containsDrivingRain);
	EXPECT_EQ(r.m_comments, s.m_comments);
	EXPECT_EQ(r.m_filename, s.m_filename);
	// derived by complete(), not read
	EXPECT_EQ(r.m_continent, MTEOGUI::C_Somewhere);
	EXPECT_EQ(r.m_countryLong, "");
	EXPECT_EQ(r.m_provinceLong, "");
	EXPECT_FALSE(r.hasData());
}

TEST(MTEOGUI_StationInformation, Parse) {
	const struct {
		const char *	json;
		bool			result;
	} CASES[] = {
		// numbers must be JSON numbers; "time_zone" a whole one; nothing below -998
		{ R"({"coord_latitude": "52"})", false },
		{ R"({"coord_longitude": null})", false },
		{ R"({"elevation": true})", false },
		{ R"({"time_zone": 1.5})", false },
		{ R"({"time_zone": 1e12})", false },
		{ R"({"time_zone": "1"})", false },
		{ R"({"average_temperature": -998.5})", false },
		{ R"({"annual_precipitation": -999})", false },
		{ R"({"coord_latitude": -998, "time_zone": -12})", true },
		{ R"({"time_zone": 2.0})", true },
		// texts, flags and unknown keys never fail
		{ R"({"name": 5, "contains_rain": "yes", "comments": {}, "other": -5000})", true },
		{ R"({})", true }
	};
	for (const auto & c : CASES) {
		StationInformation s("en");
		EXPECT_EQ(s.parse(QJsonDocument::fromJson(c.json).object()), c.result) << c.json;
		EXPECT_EQ(s.m_climateSource, MTEOGUI::CS_Remote) << c.json;
	}
}

TEST(MTEOGUI_StationInformation, ParseDetails) {
	// an empty object changes nothing but the source
	StationInformation s = fullStation();
	EXPECT_TRUE(s.parse(QJsonObject()));
	EXPECT_EQ(s.m_climateSource, MTEOGUI::CS_Remote);
	EXPECT_EQ(s.toJSON(), fullStation().toJSON());

	// the derived keys are ignored
	StationInformation d("en");
	EXPECT_TRUE(d.parse(QJsonDocument::fromJson(
		R"({"continent": 3, "country_long": "Narnia", "province_long": "North", "country": "DEU"})").object()));
	EXPECT_EQ(d.m_continent, MTEOGUI::C_Somewhere);
	EXPECT_EQ(d.m_countryLong, "");
	EXPECT_EQ(d.m_provinceLong, "");
	EXPECT_EQ(d.m_country, "DEU");

	// comments from an array; other values give empty texts
	StationInformation c("en");
	EXPECT_TRUE(c.parse(QJsonDocument::fromJson(R"({"comments": ["a", 3, "b"], "city": 12, "contains_rain": 1})").object()));
	EXPECT_EQ(c.m_comments, "a\n\nb");
	EXPECT_EQ(c.m_city, "");
	EXPECT_FALSE(c.m_containsRain);

	// keys are read in sorted order up to the first invalid number
	StationInformation p("en");
	EXPECT_FALSE(p.parse(QJsonDocument::fromJson(
		R"({"wmo_code": "10379", "elevation": 81, "name": "Potsdam", "coord_latitude": 52.4, "city": "Potsdam")"
		R"(, "filename": "x.c6b", "time_zone": "UTC"})").object()));
	EXPECT_EQ(p.m_latitude, 52.4);
	EXPECT_EQ(p.m_elevation, 81);
	EXPECT_EQ(p.m_name, "Potsdam");
	EXPECT_EQ(p.m_timeZone, -999);
	EXPECT_EQ(p.m_wmoCode, "");	// after "time_zone"
}

TEST(MTEOGUI_StationInformation, FromJSON) {
	// a syntax error or a failed parse gives a new station
	for (const char * text : { "{\"name\": \"x\"", "", "nonsense", "{\"name\": \"x\", \"time_zone\": 0.5}",
							   "{\"coord_latitude\": \"52\"}" }) {
		const StationInformation s = StationInformation::fromJSON(text, "de");
		EXPECT_EQ(s.m_climateSource, MTEOGUI::CS_None) << text;
		EXPECT_EQ(s.m_name, "") << text;
		EXPECT_EQ(s.langId(), "de") << text;
		EXPECT_EQ(s.toJSON(), StationInformation("de").toJSON()) << text;
	}
	// an array root counts as an empty object
	const StationInformation a = StationInformation::fromJSON(R"([{"name": "x"}])", "en");
	EXPECT_EQ(a.m_climateSource, MTEOGUI::CS_Remote);
	EXPECT_EQ(a.m_name, "");
	QJsonObject expected = StationInformation("en").toJSON();
	EXPECT_EQ(a.toJSON(), expected);

	const StationInformation s = StationInformation::fromJSON(QString::fromUtf8(R"({"name": "Wien", "city": "Wien ü"})"), "en");
	EXPECT_EQ(s.m_climateSource, MTEOGUI::CS_Remote);
	EXPECT_EQ(s.m_name, "Wien");
	EXPECT_EQ(s.m_city, QString::fromUtf8("Wien ü"));
}

TEST(MTEOGUI_StationInformation, Complete) {
	const MTEOGUI::Countries countries;

	StationInformation s("en");
	s.m_country = "DEU";
	s.m_provinceLong = "kept";
	s.complete(countries);
	EXPECT_EQ(s.m_countryLong, "Germany");
	EXPECT_EQ(s.m_continent, MTEOGUI::C_Europe);
	EXPECT_EQ(s.m_provinceLong, "kept");

	s.m_province = "BB";
	s.complete(countries);
	EXPECT_EQ(s.m_provinceLong, "Brandenburg");

	// an unknown code clears what a previous code gave
	s.m_country = "XYZ";
	s.complete(countries);
	EXPECT_EQ(s.m_countryLong, "");
	EXPECT_EQ(s.m_continent, MTEOGUI::C_Somewhere);
	EXPECT_EQ(s.m_provinceLong, "");

	// without a country nothing changes
	StationInformation n = fullStation();
	n.m_country.clear();
	n.complete(countries);
	EXPECT_EQ(n.m_countryLong, "Germany");
	EXPECT_EQ(n.m_continent, MTEOGUI::C_Asia);

	// the climate zones of California
	StationInformation z("en");
	z.m_country = "California";
	z.m_province = "California";
	z.complete(countries);
	EXPECT_EQ(z.m_countryLong, "Climate Zones");
	EXPECT_EQ(z.m_provinceLong, "CTZ 2016");
	EXPECT_EQ(z.m_continent, MTEOGUI::C_NorthAmerica);
}

TEST(MTEOGUI_StationInformation, MetaType) {
	const QMetaType type = QMetaType::fromName("MTEOGUI::StationInformation");
	ASSERT_TRUE(type.isValid());
	EXPECT_EQ(type, QMetaType::fromType<StationInformation>());
	EXPECT_TRUE(QMetaType::fromName("const MTEOGUI::StationInformation*").isValid());
	StationInformation s = fullStation();
	const QVariant v = QVariant::fromValue(s);
	// value<>() needs a default constructor, which the type has not
	ASSERT_EQ(v.metaType(), type);
	EXPECT_EQ(static_cast<const StationInformation *>(v.constData())->toJSON(), s.toJSON());
}


// *** Climate files ***

class MTEOGUI_StationInformationFile : public test::TempDirTest {
protected:
	QFileInfo write(const std::string & name, const MTEO::ClimateDataLoader & record) {
		return QFileInfo(test::qs(test::writeClimateFile(m_tmp.file(name), record)));
	}
};

TEST_F(MTEOGUI_StationInformationFile, HeaderOnly) {
	const QFileInfo file = write("Potsdam.c6b", test::potsdamRecord());
	StationInformation s("de");
	s.m_name = "Station";
	s.m_country = "DEU";
	s.m_wmoCode = "10379";
	s.readInfo(file, MTEOGUI::CS_AbsolutePath, false, false);
	EXPECT_EQ(s.m_climateSource, MTEOGUI::CS_AbsolutePath);
	EXPECT_EQ(s.m_fileInfo, file);
	EXPECT_EQ(s.m_filename, "Potsdam.c6b");
	EXPECT_EQ(s.m_name, "Station");
	EXPECT_EQ(s.m_city, "Potsdam-Stadt");
	EXPECT_EQ(s.m_countryLong, "Deutschland");
	EXPECT_EQ(s.m_source, "DWD test reference year");
	EXPECT_EQ(s.m_comments, "first line\nsecond line");
	EXPECT_EQ(s.m_latitude, 52.38);
	EXPECT_EQ(s.m_longitude, 13.06);
	EXPECT_EQ(s.m_elevation, 81);
	EXPECT_EQ(s.m_timeZone, 1);
	// not taken from the file
	EXPECT_EQ(s.m_country, "DEU");
	EXPECT_EQ(s.m_wmoCode, "10379");
	EXPECT_EQ(s.m_continent, MTEOGUI::C_Somewhere);
	// no data, no flags
	EXPECT_FALSE(s.hasData());
	EXPECT_EQ(s.toJSON()["contains_rain"], false);
	for (const char * k : FLAG_KEYS)
		EXPECT_FALSE(s.toJSON()[k].toBool(true)) << k;
	EXPECT_TRUE(s.loader().m_data[CDL::Temperature].empty());

	// clearName makes the name a null text
	s.readInfo(file, MTEOGUI::CS_AbsolutePath, false, true);
	EXPECT_TRUE(s.m_name.isNull());
}

TEST_F(MTEOGUI_StationInformationFile, WithData) {
	const QFileInfo file = write("Potsdam.c6b", test::potsdamRecord());
	StationInformation s("en");
	s.readInfo(file, MTEOGUI::CS_Database, true, false);
	EXPECT_TRUE(s.hasData());
	EXPECT_TRUE(s.m_containsTemperature);
	EXPECT_TRUE(s.m_containsRelHum);
	EXPECT_TRUE(s.m_containsShortwaveRadiation);
	EXPECT_TRUE(s.m_containsLongwaveRadiation);
	EXPECT_TRUE(s.m_containsRain);
	EXPECT_TRUE(s.m_containsDrivingRain);
	EXPECT_EQ(s.m_city, "Potsdam");
	EXPECT_EQ(s.quantityBits(), QBitArray(5, true));
	EXPECT_EQ(s.loader().m_data[CDL::Temperature], std::vector<double>(4, 10.0));
	// hourly time points within the year are cyclic
	EXPECT_EQ(s.m_nonCyclic, 0);

	// the second read of the same file takes the data already loaded: the file is replaced
	// in between, and the first data stay
	s.setFilename("Europe/Potsdam.c6b");
	MTEO::ClimateDataLoader warmer = test::potsdamRecord();
	warmer.m_data[CDL::Temperature].assign(4, 20.0);
	warmer.m_data[CDL::SWRadiationDirect].assign(4, -9999.0);
	write("Potsdam.c6b", warmer);
	s.readInfo(QFileInfo(file.absoluteFilePath()), MTEOGUI::CS_Database, true, false);
	EXPECT_EQ(s.loader().m_data[CDL::Temperature], std::vector<double>(4, 10.0));
	EXPECT_TRUE(s.m_containsShortwaveRadiation);
	EXPECT_EQ(s.m_filename, "Europe/Potsdam.c6b");
	EXPECT_TRUE(s.hasData());

	// a header-only read of the same file reads the file again
	s.readInfo(file, MTEOGUI::CS_Database, false, false);
	EXPECT_FALSE(s.hasData());
	EXPECT_FALSE(s.m_containsTemperature);
}

// vectors of stations move their records when they grow instead of copying every data column
static_assert(std::is_nothrow_move_constructible<StationInformation>::value, "StationInformation moves without throwing");

TEST_F(MTEOGUI_StationInformationFile, CopiesAndMovesCarryTheData) {
	StationInformation s("de");
	s.m_categories = QStringList{"Europe"};
	s.readInfo(write("Potsdam.c6b", test::potsdamRecord()), MTEOGUI::CS_Database, true, false);
	const StationInformation copy = s;
	std::vector<StationInformation> stations;
	stations.push_back(s);
	stations.push_back(StationInformation(s));	// grows: the first one is moved
	for (const StationInformation * c : std::vector<const StationInformation *>{ &copy, &stations[0], &stations[1] }) {
		EXPECT_TRUE(c->hasData());
		EXPECT_EQ(c->loader().m_data, s.loader().m_data);
		EXPECT_EQ(c->toJSON(), s.toJSON());
		EXPECT_EQ(c->m_fileInfo, s.m_fileInfo);
		EXPECT_EQ(c->m_categories, s.m_categories);
		EXPECT_EQ(c->langId(), "de");
	}
}

TEST_F(MTEOGUI_StationInformationFile, DataOfAnotherFileAreNotTaken) {
	// a header-only read of a second file must not leave the first file's data for a later read
	// with data of the second file
	MTEO::ClimateDataLoader other = test::potsdamRecord();
	other.m_data[CDL::Temperature].assign(4, -5.0);
	other.m_data[CDL::SWRadiationDiffuse].assign(4, -9999.0);
	const QFileInfo first = write("first.c6b", test::potsdamRecord());
	const QFileInfo second = write("second.c6b", other);
	StationInformation s("en");
	s.readInfo(first, MTEOGUI::CS_Database, true, false);
	s.readInfo(second, MTEOGUI::CS_Database, false, false);
	s.readInfo(second, MTEOGUI::CS_Database, true, false);
	EXPECT_EQ(s.loader().m_data[CDL::Temperature], std::vector<double>(4, -5.0));
	EXPECT_FALSE(s.m_containsShortwaveRadiation);
}

TEST_F(MTEOGUI_StationInformationFile, Flags) {
	// one missing diffuse value clears the short-wave flag only; a missing rain value clears
	// rain and driving rain
	const struct {
		unsigned int	quantity;
		double			value;
		const char *	cleared;
	} CASES[] = {
		{ CDL::SWRadiationDiffuse, -9999, "contains_shortwave_radiation" },
		{ CDL::SWRadiationDirect, 2000, "contains_shortwave_radiation" },
		{ CDL::Temperature, -9999, "contains_temperature" },
		{ CDL::RelativeHumidity, -9999, "contains_relhum" },
		{ CDL::LWRadiationSkyEmission, -9999, "contains_longwave_radiation" },
		{ CDL::WindDirection, -9999, "contains_drivingRain" },
		{ CDL::WindVelocity, -9999, "contains_drivingRain" },
		{ CDL::RainFluxHorizontal, -9999, "contains_rain contains_drivingRain" },
		{ CDL::GasPressure, -9999, "" }
	};
	for (const auto & c : CASES) {
		MTEO::ClimateDataLoader r = test::potsdamRecord();
		r.m_data[c.quantity][2] = c.value;
		StationInformation s("en");
		s.readInfo(write("flags.c6b", r), MTEOGUI::CS_Database, true, false);
		EXPECT_TRUE(s.hasData()) << c.quantity;
		const QJsonObject o = s.toJSON();
		const QStringList cleared = QString(c.cleared).split(' ', Qt::SkipEmptyParts);
		for (const char * k : FLAG_KEYS)
			EXPECT_EQ(o[k].toBool(), !cleared.contains(k)) << c.quantity << " " << k;
	}

	// a file with only missing values has no data at all
	MTEO::ClimateDataLoader none = test::potsdamRecord();
	for (std::vector<double> & series : none.m_data)
		series.assign(4, -9999.0);
	StationInformation s("en");
	s.readInfo(write("none.c6b", none), MTEOGUI::CS_Database, true, false);
	EXPECT_FALSE(s.hasData());
	EXPECT_EQ(s.quantityBits(), QBitArray(5, false));
}

TEST_F(MTEOGUI_StationInformationFile, CyclicCheck) {
	const struct {
		std::vector<double>		timePoints;
		int						nonCyclic;
	} CASES[] = {
		{ { 0, 31536000 }, 1 },			// both 0 d and 365 d
		{ { 3600, 31536001 }, 1 },		// beyond 365 d
		{ { 0 }, 1 },					// fewer than two
		{ { 3600, 31536000 }, 0 },
		{ {}, 0 }						// annual hourly data have no time points
	};
	for (const auto & c : CASES) {
		const unsigned int n = c.timePoints.empty() ? 8760 : static_cast<unsigned int>(c.timePoints.size());
		MTEO::ClimateDataLoader r = test::potsdamRecord(n);
		r.m_timePoints = c.timePoints;
		StationInformation s("en");
		s.readInfo(write("cyclic.c6b", r), MTEOGUI::CS_Database, true, false);
		EXPECT_EQ(s.m_nonCyclic, c.nonCyclic) << c.timePoints.size();
	}
}

// City and country as the header gives them, in the station's language; a country given by its
// code in the country table (as EPW files do) by the table's full name.
TEST_F(MTEOGUI_StationInformationFile, HeaderTextsByLanguage) {
	const struct {
		const char *	header;
		const char *	langId;
		const char *	city;
		const char *	country;
	} CASES[] = {
		{ "EN: Munich", "de", "Munich", "Munich" },		// English when the language is missing
		{ "EN: Munich |DE: München", "de", "München", "München" },
		{ "EN: Munich |DE: München", "fr", "Munich", "Munich" },
		{ "FR: Munich", "de", "", "" },					// neither the language nor English
		{ "Munich", "de", "Munich", "Munich" },			// a text without language ids, as EPW files write it
		{ "De Bilt", "en", "De Bilt", "De Bilt" },
		{ "NLD", "de", "NLD", "Netherlands" },				// the code of the country table
		{ "EN: NLD |DE: NLD", "de", "NLD", "Netherlands" },
		{ "XYZ", "en", "XYZ", "XYZ" },						// a code the table does not know
		{ "Nld", "en", "Nld", "Nld" },						// codes are capitals
		{ "California", "en", "California", "California" },	// a key of the table, but no code
	};
	for (const auto & c : CASES) {
		MTEO::ClimateDataLoader r = test::potsdamRecord();
		r.m_city = c.header;
		r.m_country = c.header;
		StationInformation s(c.langId);
		s.readInfo(write("city.c6b", r), MTEOGUI::CS_Database, false, false);
		EXPECT_EQ(s.m_city, QString::fromUtf8(c.city)) << c.header << " " << c.langId;
		EXPECT_EQ(s.m_countryLong, QString::fromUtf8(c.country)) << c.header << " " << c.langId;
		// the code stays where the station keeps it
		EXPECT_EQ(s.m_country, "") << c.header;
	}
}

TEST_F(MTEOGUI_StationInformationFile, UnreadableFile) {
	const QFileInfo file = write("Potsdam.c6b", test::potsdamRecord());
	StationInformation s("en");
	s.m_name = "Potsdam";
	s.readInfo(file, MTEOGUI::CS_Database, true, false);
	ASSERT_TRUE(s.hasData());

	// a missing file
	const KOR::Exception ex = test::thrown([&] {
		s.readInfo(QFileInfo(test::qs(m_tmp.file("missing.c6b"))), MTEOGUI::CS_UserDatabase, true, false);
	});
	EXPECT_STREQ(ex.what(), "Could not read climate file");
	EXPECT_STREQ(ex.location(), "[StationInformation::readInfo]");
	EXPECT_GE(ex.messages().size(), 2u);
	EXPECT_EQ(s.m_filename, "");
	EXPECT_EQ(s.m_name, "");
	EXPECT_TRUE(s.m_fileInfo.filePath().isEmpty());
	EXPECT_FALSE(s.hasData());
	EXPECT_EQ(s.m_climateSource, MTEOGUI::CS_UserDatabase);
	EXPECT_TRUE(s.m_containsTemperature);	// the flags keep their values
	EXPECT_EQ(s.m_city, "Potsdam");

	// a file that is no climate file, an unknown extension
	for (const char * name : { "garbage.c6b", "notes.txt" }) {
		test::writeFile(m_tmp.file(name), "no climate data\n");
		StationInformation g("en");
		EXPECT_EQ(test::messageOf([&] {
			g.readInfo(QFileInfo(test::qs(m_tmp.file(name))), MTEOGUI::CS_AbsolutePath, true, false);
		}), "Could not read climate file") << name;
		EXPECT_EQ(g.m_filename, "") << name;
	}
}

TEST_F(MTEOGUI_StationInformationFile, WriteKORFile) {
	test::MessageCapture messages;
	StationInformation s("en");
	// without data nothing is written, also after a header-only read
	EXPECT_FALSE(s.writeKORFile(KOR::Path(m_tmp.file("empty.c6b"))));
	const QFileInfo file = write("Potsdam.c6b", test::potsdamRecord());
	s.readInfo(file, MTEOGUI::CS_Database, false, false);
	EXPECT_FALSE(s.writeKORFile(KOR::Path(m_tmp.file("header.c6b"))));
	EXPECT_EQ(entries(), std::vector<std::string>{"Potsdam.c6b"});
	EXPECT_TRUE(messages.m_entries.empty());

	// with data: the file reads back with the same header and columns
	s.readInfo(file, MTEOGUI::CS_Database, true, false);
	ASSERT_TRUE(s.writeKORFile(KOR::Path(m_tmp.file("copy.c6b"))));
	StationInformation r("de");
	r.readInfo(QFileInfo(test::qs(m_tmp.file("copy.c6b"))), MTEOGUI::CS_UserDatabase, true, false);
	EXPECT_EQ(r.loader().m_city, s.loader().m_city);
	EXPECT_EQ(r.loader().m_country, s.loader().m_country);
	EXPECT_EQ(r.loader().m_source, s.loader().m_source);
	EXPECT_EQ(r.loader().m_comment, s.loader().m_comment);
	EXPECT_EQ(r.loader().m_latitude, s.loader().m_latitude);
	EXPECT_EQ(r.loader().m_longitude, s.loader().m_longitude);
	EXPECT_EQ(r.loader().m_elevation, s.loader().m_elevation);
	EXPECT_EQ(r.loader().m_timeZone, s.loader().m_timeZone);
	EXPECT_EQ(r.loader().m_data, s.loader().m_data);
	EXPECT_EQ(r.loader().m_timePoints, s.loader().m_timePoints);
	EXPECT_EQ(r.quantityBits(), s.quantityBits());

	// into a missing folder: false, no file, and the reason as error messages
	EXPECT_FALSE(s.writeKORFile(KOR::Path(m_tmp.file("missing/copy.c6b"))));
	EXPECT_EQ(entries(), (std::vector<std::string>{"Potsdam.c6b", "copy.c6b"}));
	ASSERT_FALSE(messages.m_entries.empty());
	EXPECT_EQ(messages.m_entries.back().type, KOR::MSG_ERROR);
	EXPECT_EQ(messages.m_entries.back().functionId, "[StationInformation::writeKORFile]");
}

} // namespace
