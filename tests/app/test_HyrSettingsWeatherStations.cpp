/*
 * Exercises how HyrSettings builds its list of weather stations from a built-in and a user climate
 * folder. Helper functions write small EPW and c6b files with chosen header data into temporary
 * folders, and the fixture points the settings at those folders. A test lays out files, calls
 * readWeatherStationDatabase() and compares the resulting m_weatherStationDB, often through
 * names() and paths(), which keep the list's order. Where messages matter, a MessageCapture has to
 * exist before the read. The last test calls the folder walk collectFiles() directly, without
 * settings.
 */
#include <unistd.h>

#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <MTEO_ClimateDataLoader.h>

#include "AppTestSupport.h"
#include "TestMessageCapture.h"

namespace {

/*! Location data of a climate file written by the tests. */
struct Location {
	// Tests fill this struct by position, so the order of the fields is part of its use: Location{
	// "Berlin", "Germany" } sets the first two and leaves the rest at the defaults below. A field
	// inserted in between would shift the values of the eight-value initialisers.
	std::string	m_city;
	std::string	m_country;
	double		m_latitude = 52.5;
	double		m_longitude = 13.4;
	double		m_elevation = 34;
	int			m_timeZone = 1;
	std::string	m_source = "test weather service";
	std::string	m_comment = "test year";
};

// Copies header data only. The hourly series in m_data are left as constructed, so a caller that
// writes a format with data has to fill them itself, as writeEpw() does.
MTEO::ClimateDataLoader record(const Location & location) {
	MTEO::ClimateDataLoader r;
	r.m_city = location.m_city;
	r.m_country = location.m_country;
	r.m_latitude = location.m_latitude;
	r.m_longitude = location.m_longitude;
	r.m_elevation = location.m_elevation;
	r.m_timeZone = location.m_timeZone;
	r.m_source = location.m_source;
	r.m_comment = location.m_comment;
	return r;
}

/*! An EPW file of a constant year (the writer takes annual hourly data only). */
void writeEpw(const QString & path, const Location & location) {
	MTEO::ClimateDataLoader r = record(location);
	// One constant per climate quantity, in the order of the loader's quantity enum, because the
	// loop below uses the same index for both arrays. If the enum grew, the missing entries would
	// silently become 0.
	const double values[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 10, 60, 0, 0, 180, 2, 300, 101325, 0 };
	for (int q = 0; q < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++q)
		r.m_data[q].assign(MTEO::ClimateDataLoader::HOURS_PER_YEAR, values[q]);
	// Creates the parent folder first, so a test can name a file such as "sub/e.epw" without
	// preparing "sub". An existing folder is fine.
	QDir().mkpath(QFileInfo(path).absolutePath());
	r.writeClimateDataEPW(KOR::Path(path.toStdString()));
}

/*! A binary climate file without data (its header is all the list reads). */
void writeC6b(const QString & path, const Location & location) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	record(location).writeClimateDataKOR(KOR::Path(path.toStdString()));
}

/*! Built-in and user climate folders of one test below a temporary folder. */
class HyrSettingsWeatherStations : public ::testing::Test {
protected:
	void SetUp() override {
		// A fatal failure here also keeps the test body from running, so no test works on paths
		// below an invalid temporary folder.
		ASSERT_TRUE(m_dir.isValid());
		m_builtIn = m_dir.path() + "/builtin";
		m_user = m_dir.path() + "/user";
		QDir().mkpath(m_builtIn);
		QDir().mkpath(m_user);
		m_scope.m_settings.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = m_builtIn;
		m_scope.m_settings.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = m_user;
		m_scope.m_settings.m_langId = "en";
	}

	/*! "[file] city, country" texts of the list, in order. */
	std::vector<std::string> names() const {
		std::vector<std::string> n;
		for (const HyrSettings::WeatherStation & s : m_scope.m_settings.m_weatherStationDB)
			n.push_back(s.m_name.toStdString());
		return n;
	}
	// The stored paths are compared with their placeholder, such as "${Climate Database}/a.epw",
	// which shows the folder a station came from without depending on the temporary location.
	std::vector<std::string> paths() const {
		std::vector<std::string> p;
		for (const HyrSettings::WeatherStation & s : m_scope.m_settings.m_weatherStationDB)
			p.push_back(s.m_filePath.str());
		return p;
	}
	/*! True when an error message of the list's function id has exactly this text. */
	static bool hasError(const test::MessageCapture & capture, const std::string & text) {
		// Type, text and function id must all match, and the text is compared as a whole, so
		// rewording a message in the settings breaks the tests that use this.
		for (const test::MessageCapture::Entry & e : capture.m_entries)
			if (e.type == KOR::MSG_ERROR && e.text == text && e.functionId == "[HyrSettings::readWeatherStationDatabase]")
				return true;
		return false;
	}

	// Declared before m_scope and therefore destroyed after it: the folders still exist while the
	// settings scope is torn down.
	QTemporaryDir		m_dir;
	QString				m_builtIn;
	QString				m_user;
	test::SettingsScope	m_scope{false};
};

} // namespace


// Five files are written but three stations are expected: "b.EPW" is left out because the suffix
// match is case-sensitive, and "d.csv" because of its type. The bracketed name holds just the file
// name, while the path keeps the subfolder, as in "[e.epw]" and "sub/e.epw".
TEST_F(HyrSettingsWeatherStations, BuiltInFolderGivesEpwAndC6bFilesWithTheirHeaders) {
	Location berlin{ "Berlin", "Germany" };
	berlin.m_comment = "TRY 2011";
	writeEpw(m_builtIn + "/a.epw", berlin);
	writeEpw(m_builtIn + "/b.EPW", Location{ "Upper", "Case" });
	Location oslo{ "Oslo", "Norway", 59.9, 10.75, 23, 1, "met.no", "" };
	writeC6b(m_builtIn + "/c.c6b", oslo);
	ASSERT_TRUE(test::writeText(m_builtIn + "/d.csv", "time\tvalue\n0\t1\n"));
	Location zurich{ "Zurich", "Switzerland", 47.4, 8.5, 556, 1, "MeteoSwiss", "" };
	writeEpw(m_builtIn + "/sub/e.epw", zurich);

	test::MessageCapture capture;
	m_scope.m_settings.readWeatherStationDatabase();

	EXPECT_EQ(names(), (std::vector<std::string>{ "[a.epw] Berlin, Germany", "[c.c6b] Oslo, Norway",
												   "[e.epw] Zurich, Switzerland" }));
	EXPECT_EQ(paths(), (std::vector<std::string>{ "${Climate Database}/a.epw", "${Climate Database}/c.c6b",
												   "${Climate Database}/sub/e.epw" }));
	EXPECT_EQ(capture.count(KOR::MSG_ERROR), 0u);

	const std::vector<HyrSettings::WeatherStation> & db = m_scope.m_settings.m_weatherStationDB;
	// Fatal on purpose, since the indexed checks below would read past the end of a shorter list.
	ASSERT_EQ(db.size(), 3u);
	EXPECT_EQ(db[0].m_city, "Berlin");
	EXPECT_EQ(db[0].m_country, "Germany");
	EXPECT_EQ(db[0].m_source, "test weather service");
	EXPECT_EQ(db[0].m_comment, "TRY 2011");
	EXPECT_DOUBLE_EQ(db[0].m_latitude, 52.5);
	EXPECT_DOUBLE_EQ(db[0].m_longitude, 13.4);
	EXPECT_DOUBLE_EQ(db[0].m_elevation, 34);
	EXPECT_EQ(db[0].m_timeZone, 1);
	EXPECT_TRUE(db[0].m_builtIn);
	// the binary file, read after an EPW file with a comment, has none of its own
	EXPECT_EQ(db[1].m_source, "met.no");
	EXPECT_EQ(db[1].m_comment, "");
	EXPECT_DOUBLE_EQ(db[1].m_latitude, 59.9);
	EXPECT_DOUBLE_EQ(db[1].m_longitude, 10.75);
	EXPECT_DOUBLE_EQ(db[1].m_elevation, 23);
	EXPECT_DOUBLE_EQ(db[2].m_elevation, 556);
	EXPECT_EQ(db[2].m_source, "MeteoSwiss");

	// every station is reported as progress
	int stations = 0;
	// rfind() with position 0 can match only at the start of the text, so this is a prefix test.
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.type == KOR::MSG_PROGRESS && e.text.rfind("Station: [", 0) == 0 && e.level == 1)
			++stations;
	EXPECT_EQ(stations, 3);

	// a second build starts from scratch
	m_scope.m_settings.readWeatherStationDatabase();
	// Appending to the old list would give 6 here.
	EXPECT_EQ(m_scope.m_settings.m_weatherStationDB.size(), 3u);
}


// The name that is sorted includes the "[file]" prefix, so "[a.epw] Zossen" comes before "[w.epw]
// Potsdam". The two "x.epw" stations have equal names, and the built-in one must come first
// although the user file is written first.
TEST_F(HyrSettingsWeatherStations, StationsSortByNameThenBuiltInBeforeUser) {
	writeEpw(m_user + "/x.epw", Location{ "Potsdam", "Germany" });
	writeEpw(m_builtIn + "/x.epw", Location{ "Potsdam", "Germany" });
	writeEpw(m_builtIn + "/w.epw", Location{ "Potsdam", "Germany" });
	writeEpw(m_user + "/a.epw", Location{ "Zossen", "Germany" });

	m_scope.m_settings.readWeatherStationDatabase();

	EXPECT_EQ(names(), (std::vector<std::string>{ "[a.epw] Zossen, Germany", "[w.epw] Potsdam, Germany",
												   "[x.epw] Potsdam, Germany", "[x.epw] Potsdam, Germany" }));
	EXPECT_EQ(paths(), (std::vector<std::string>{ "${User Climate Database}/a.epw", "${Climate Database}/w.epw",
												   "${Climate Database}/x.epw", "${User Climate Database}/x.epw" }));
	const std::vector<HyrSettings::WeatherStation> & db = m_scope.m_settings.m_weatherStationDB;
	ASSERT_EQ(db.size(), 4u);
	EXPECT_FALSE(db[0].m_builtIn);
	EXPECT_TRUE(db[2].m_builtIn);
	EXPECT_FALSE(db[3].m_builtIn);
}


TEST_F(HyrSettingsWeatherStations, CityAndCountryInTheCurrentLanguageElseEnglishElseUntaggedText) {
	struct Case {
		std::string	m_file;
		std::string	m_city;
		std::string	m_country;
		std::string	m_name;
	};
	// File names rise from a to e so that the sorted list lines up with this table by index. City
	// and country are resolved separately: "d.epw" takes the English city next to an untagged
	// country.
	const std::vector<Case> cases = {
		{ "a.c6b", "de:Muenchen|en:Munich", "de:Deutschland|en:Germany", "[a.c6b] Muenchen, Deutschland" },
		{ "b.c6b", "en:Munich", "en:Germany", "[b.c6b] Munich, Germany" },
		{ "c.c6b", "Passau", "Germany", "[c.c6b] Passau, Germany" },
		{ "d.epw", "en:Vienna", "Austria", "[d.epw] Vienna, Austria" },
		// tagged for other languages only: nothing, never the encoded text
		{ "e.c6b", "fr:Lyon", "fr:France|it:Francia", "[e.c6b] , " },
	};
	for (const Case & c : cases) {
		if (c.m_file.find(".epw") != std::string::npos)
			writeEpw(m_builtIn + "/" + QString::fromStdString(c.m_file), Location{ c.m_city, c.m_country });
		else
			writeC6b(m_builtIn + "/" + QString::fromStdString(c.m_file), Location{ c.m_city, c.m_country });
	}
	// Replaces the "en" of SetUp() before the read, because the expected names are those built
	// with German as the current language.
	m_scope.m_settings.m_langId = "de";
	m_scope.m_settings.readWeatherStationDatabase();

	ASSERT_EQ(m_scope.m_settings.m_weatherStationDB.size(), cases.size());
	for (std::size_t i = 0; i < cases.size(); ++i)
		EXPECT_EQ(m_scope.m_settings.m_weatherStationDB[i].m_name.toStdString(), cases[i].m_name) << cases[i].m_file;
}


TEST_F(HyrSettingsWeatherStations, MissingUserFolderIsCreated) {
	// Two levels are missing, "new" and "user climate", so the folder has to be created with its
	// parents. The name also contains a space.
	const QString user = m_dir.path() + "/new/user climate";
	m_scope.m_settings.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = user;
	writeEpw(m_builtIn + "/a.epw", Location{ "Berlin", "Germany" });

	test::MessageCapture capture;
	m_scope.m_settings.readWeatherStationDatabase();

	EXPECT_TRUE(QFileInfo(user).isDir());
	EXPECT_EQ(names(), (std::vector<std::string>{ "[a.epw] Berlin, Germany" }));
	EXPECT_EQ(capture.count(KOR::MSG_ERROR), 0u);
}


TEST_F(HyrSettingsWeatherStations, FolderProblemsAreReportedAndTheRestIsRead) {
	// built-in folder missing: reported, the user stations are read
	const QString missing = m_dir.path() + "/no such folder";
	m_scope.m_settings.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = missing;
	writeEpw(m_user + "/u.epw", Location{ "Graz", "Austria" });
	{
		// Each half has its own capture, so an error of one read cannot satisfy the check of the
		// other.
		test::MessageCapture capture;
		m_scope.m_settings.readWeatherStationDatabase();
		EXPECT_TRUE(hasError(capture, "Built-in climate data directory '" + missing.toStdString()
									  + "' does not exist or is not accessible."));
		EXPECT_EQ(paths(), (std::vector<std::string>{ "${User Climate Database}/u.epw" }));
	}

	// user folder that cannot be created (a file stands in its way): reported, no user stations
	m_scope.m_settings.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = m_builtIn;
	writeEpw(m_builtIn + "/a.epw", Location{ "Berlin", "Germany" });
	ASSERT_TRUE(test::writeText(m_dir.path() + "/blocker", "a file\n"));
	// A path below a regular file cannot be created by any user, so the failure does not depend on
	// permissions and also occurs when the tests run as root.
	const QString blocked = m_dir.path() + "/blocker/user";
	m_scope.m_settings.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = blocked;
	{
		test::MessageCapture capture;
		m_scope.m_settings.readWeatherStationDatabase();
		EXPECT_TRUE(hasError(capture, "User climate data directory '" + blocked.toStdString()
									  + "' does not exist and cannot be created (permission denied?)."));
		// "u.epw" from the first half is gone, as its folder is no longer configured and the list
		// is rebuilt.
		EXPECT_EQ(paths(), (std::vector<std::string>{ "${Climate Database}/a.epw" }));
	}
}


// The broken files sort between two good ones, so finding "d.c6b" shows that reading goes on after
// a failure.
TEST_F(HyrSettingsWeatherStations, UnreadableFileIsReportedAndLeftOut) {
	writeEpw(m_builtIn + "/a.epw", Location{ "Berlin", "Germany" });
	ASSERT_TRUE(test::writeText(m_builtIn + "/b.epw", "LOCATION,truncated\n"));
	ASSERT_TRUE(test::writeText(m_builtIn + "/c.c6b", "not a climate file"));
	writeC6b(m_builtIn + "/d.c6b", Location{ "Dresden", "Germany" });

	test::MessageCapture capture;
	m_scope.m_settings.readWeatherStationDatabase();

	EXPECT_EQ(names(), (std::vector<std::string>{ "[a.epw] Berlin, Germany", "[d.c6b] Dresden, Germany" }));
	// The error messages name the absolute file path, unlike the list, which uses placeholders.
	const std::string folder = QFileInfo(m_builtIn).absoluteFilePath().toStdString();
	EXPECT_TRUE(hasError(capture, "Error reading climate data file '" + folder + "/b.epw'."));
	EXPECT_TRUE(hasError(capture, "Error reading climate data file '" + folder + "/c.c6b'."));
}


TEST_F(HyrSettingsWeatherStations, DirectoryLinksAreFollowedButNotRoundInCycles) {
	writeEpw(m_builtIn + "/a.epw", Location{ "Berlin", "Germany" });
	writeEpw(m_builtIn + "/sub/e.epw", Location{ "Erfurt", "Germany" });
	// a link from the subfolder back to its parent, and one to a folder outside the database
	ASSERT_EQ(::symlink("..", QFile::encodeName(m_builtIn + "/sub/up").constData()), 0);
	const QString outside = m_dir.path() + "/outside";
	writeEpw(outside + "/o.epw", Location{ "Oslo", "Norway" });
	// The linked file is listed under the link's own path, "sub/link/o.epw", not under its target.
	// "sub/up" leads back to the built-in folder, and "a.epw" must still appear just once.
	ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(m_builtIn + "/sub/link").constData()), 0);

	m_scope.m_settings.readWeatherStationDatabase();

	EXPECT_EQ(paths(), (std::vector<std::string>{ "${Climate Database}/a.epw", "${Climate Database}/sub/e.epw",
												   "${Climate Database}/sub/link/o.epw" }));
}


// Files and folders share one name order: "b/" is walked between "a.epw" and "c.epw", and within
// it "c/" comes before "x.epw". Only the last suffix counts, so "d.epw.bak" is dropped.
TEST_F(HyrSettingsWeatherStations, CollectFilesWalksDepthFirstInNameOrderWithoutHiddenEntries) {
	for (const char * name : { "b/x.epw", "b/y.txt", "a.epw", "c.epw", ".hidden.epw", ".cache/h.epw", "b/c/z.c6b",
							   "noext", "d.epw.bak" })
	{
		QDir().mkpath(QFileInfo(m_builtIn + "/" + name).absolutePath());
		// The content is no climate data, which does not matter here because files are collected
		// by name without being read.
		ASSERT_TRUE(test::writeText(m_builtIn + "/" + name, "x"));
	}
	QStringList files;
	// An entry put in beforehand shows that collectFiles() appends to the list and does not clear
	// it.
	files << "kept";
	HyrSettings::collectFiles(QDir(m_builtIn), files, QStringList() << "epw" << "c6b");

	const QString root = QFileInfo(m_builtIn).absoluteFilePath();
	EXPECT_EQ(files, (QStringList{ "kept", root + "/a.epw", root + "/b/c/z.c6b", root + "/b/x.epw", root + "/c.epw" }));

	// a folder that does not exist adds nothing
	QStringList none;
	HyrSettings::collectFiles(QDir(m_dir.path() + "/missing"), none, QStringList() << "epw");
	EXPECT_TRUE(none.isEmpty());
}
