/*
 * Checks the way from a directory of metadata files to a JSON station array, and from such an
 * array to the tree shown to the user. In the first half, tests write files into a temporary
 * directory, and scan() runs the threaded search, waits for its finished signal and returns the
 * array. In the second half, JSON objects are built in memory, passed to the tree model as text,
 * and read back level by level: continent, country, province, city, station. The halves share no
 * data. Both need a running event loop, as signals and dialogs are observed through it.
 */
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "MTEOGUI_ClimateTreeModelRemote.h"
#include "MTEOGUI_RemoteStations.h"
#include "TestHelpers.h"

#include "MteoguiTestUtils.h"

namespace {

/*! A metadata file text of a station. */
std::string stationText(const std::string & country, const std::string & province, const std::string & extra = "") {
	// Several values are wrong on purpose: "ignored", "Narnia" and continent 5 must not survive
	// the scan, which takes them from the file path and the country table. The text in 'extra'
	// lands directly after 9.5, so it has to start with a comma.
	return "{\"name\": \"ignored\", \"filename\": \"ignored.c6b\", \"city\": \"Potsdam\", \"country\": \"" + country
		+ "\", \"province\": \"" + province + "\", \"country_long\": \"Narnia\", \"province_long\": \"X\","
		" \"continent\": 5, \"average_temperature\": 9.5" + extra + "}";
}

class RemoteStationsTest : public ::testing::Test {
protected:
	void write(const std::string & name, const std::string & content) {
		// The name may hold subdirectories, so these are created first; writing a file does not
		// create its directory.
		const std::filesystem::path p(m_tmp.file(name));
		std::filesystem::create_directories(p.parent_path());
		test::writeFile(p.string(), content);
	}
	/*! Scans the temporary directory and waits for the end; returns the document's array. */
	QJsonArray scan() {
		MTEOGUI::RemoteStations stations;
		// Both spies are connected before the scan starts, so that no emission is missed.
		QSignalSpy finished(&stations, &MTEOGUI::RemoteStations::finished);
		QSignalSpy localCounts(&stations, &MTEOGUI::RemoteStations::fileCountChanged);
		stations.addFromDirectory(QDir(test::qs(m_tmp.path())));
		// The wait runs an event loop, in which signals from the scanning thread are delivered. It
		// is an EXPECT because the ASSERT macros return without a value and do not compile in a
		// function that returns one.
		EXPECT_TRUE(finished.wait(30000));
		// This is the number of emissions, not the count that a signal carries.
		m_countCount = static_cast<int>(localCounts.size());
		EXPECT_TRUE(stations.jsonDoc().isArray());
		return stations.jsonDoc().array();
	}
	/*! The element whose "filename" is 'filename'. */
	static QJsonObject byFilename(const QJsonArray & array, const QString & filename) {
		for (const QJsonValue & v : array)
			if (v.toObject().value("filename").toString() == filename)
				return v.toObject();
		// Reports the missing station but goes on with an empty object, so the caller's own checks
		// on its values still run.
		ADD_FAILURE() << "no station with filename " << filename.toStdString();
		return QJsonObject();
	}

	test::TempDir	m_tmp{"remote_stations"};
	// No spy can have this size, so a test that forgot to call scan() can't pass by comparing with
	// 0.
	int				m_countCount = -1;
};

} // namespace


TEST_F(RemoteStationsTest, EmptyRootGivesEmptyArrayWithoutCounts) {
	const QJsonArray array = scan();
	EXPECT_TRUE(array.isEmpty());
	EXPECT_EQ(m_countCount, 0);
}


TEST_F(RemoteStationsTest, StationListFromNestedMetadataFiles) {
	write("Europe/Germany/Potsdam.json", stationText("DEU", "BB"));
	write("Europe/Germany/Potsdam.c6b", "not looked at");
	write("Bad.json", "{ this is no json");
	write("deep/UPPER.JSON", stationText("DEU", "BE"));
	write("readme.txt", "other files are not counted");
	write(".hidden/Secret.json", stationText("DEU", "BB"));

	const QJsonArray array = scan();
	ASSERT_EQ(array.size(), 3);
	// One signal for each of Potsdam.json, Bad.json and UPPER.JSON; the climate file, the text
	// file and the hidden directory add none.
	EXPECT_EQ(m_countCount, 3);

	const QJsonObject potsdam = byFilename(array, "Europe/Germany/Potsdam.c6b");
	EXPECT_EQ(potsdam.value("name").toString(), "Potsdam");
	EXPECT_EQ(potsdam.value("city").toString(), "Potsdam");
	// country table values, whatever the metadata file said
	EXPECT_EQ(potsdam.value("country_long").toString(), "Germany");
	EXPECT_EQ(potsdam.value("province_long").toString(), "Brandenburg");
	// The expected 0 is also what toInt() gives for a missing key; with -1 as the default a
	// missing key fails.
	EXPECT_EQ(potsdam.value("continent").toInt(-1), 0);
	EXPECT_DOUBLE_EQ(potsdam.value("average_temperature").toDouble(), 9.5);

	// invalid JSON: only file name and name, initial values otherwise
	const QJsonObject bad = byFilename(array, "Bad.c6b");
	EXPECT_EQ(bad.value("name").toString(), "Bad");
	// 7 is C_Somewhere, the continent of a station without a known country.
	EXPECT_EQ(bad.value("continent").toInt(-1), 7);
	// The default "x" tells an empty string that is present from a key that is absent.
	EXPECT_EQ(bad.value("city").toString("x"), "");
	EXPECT_EQ(bad.value("country_long").toString("x"), "");
	EXPECT_DOUBLE_EQ(bad.value("average_temperature").toDouble(-1), 0);

	// the upper-case extension is found but not rewritten
	const QJsonObject upper = byFilename(array, "deep/UPPER.JSON");
	EXPECT_EQ(upper.value("name").toString(), "UPPER.JSON");
	EXPECT_EQ(upper.value("province_long").toString(), "Berlin");
}


TEST_F(RemoteStationsTest, WorkerStoppedBeforeRunFinishesAtOnce) {
	write("A.json", stationText("DEU", "BB"));
	MTEOGUI::Worker worker(QDir(test::qs(m_tmp.path()), "*.json", QDir::NoSort,
								QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot), nullptr);
	QSignalSpy finished(&worker, &MTEOGUI::Worker::finished);
	QSignalSpy counts(&worker, &MTEOGUI::Worker::fileCountChanged);
	worker.stop();
	// Called directly, without a thread, so the signals have arrived when run() returns and no
	// waiting is needed. A stop requested earlier must still hold here, and finished must be sent
	// even so.
	worker.run();
	EXPECT_EQ(finished.size(), 1);
	EXPECT_EQ(counts.size(), 0);
	EXPECT_TRUE(worker.stations().empty());
	EXPECT_TRUE(worker.files().isEmpty());
}


TEST_F(RemoteStationsTest, DestroyedOrRestartedDuringScan) {
	// Spreads 2000 files over 20 directories, 100 in each: directory 1 gets s1, s21, up to s1981.
	for (int i = 0; i < 2000; ++i)
		write("many/" + std::to_string(i % 20) + "/s" + std::to_string(i) + ".json", stationText("DEU", "BB"));
	{
		// destroyed while its thread still scans: stops and waits, no late signal
		MTEOGUI::RemoteStations stations;
		stations.addFromDirectory(QDir(test::qs(m_tmp.path())));
	}
	// Gives events still queued from the destroyed object's scan the chance to show up within this
	// test.
	QApplication::processEvents();

	// a second scan started during the first replaces it; only the second reports
	MTEOGUI::RemoteStations stations;
	QSignalSpy finished(&stations, &MTEOGUI::RemoteStations::finished);
	stations.addFromDirectory(QDir(test::qs(m_tmp.file("many/0"))));
	stations.addFromDirectory(QDir(test::qs(m_tmp.file("many/1"))));
	ASSERT_TRUE(finished.wait(60000));
	// The first signal ends the wait above; the extra 50 ms let a late one from the replaced scan
	// arrive and be counted.
	QTest::qWait(50);
	EXPECT_EQ(finished.size(), 1);
	// Results of both scans merged would give 200.
	EXPECT_EQ(stations.jsonDoc().array().size(), 100);
}


// ---- remote station tree ----

namespace {

QJsonObject station(const QString & name, const QString & country, const QString & province, const QString & city) {
	QJsonObject o;
	o["name"] = name;
	o["country"] = country;
	o["province"] = province;
	o["city"] = city;
	o["filename"] = city + "/" + name + ".c6b";
	o["contains_temperature"] = true;
	return o;
}

QString toText(const QJsonArray & array) {
	return QString::fromUtf8(QJsonDocument(array).toJson());
}

/*! Names of the children of 'parent' in column 'column'. */
QStringList names(const QAbstractItemModel & model, const QModelIndex & parent, int column = 0) {
	QStringList list;
	for (int r = 0; r < model.rowCount(parent); ++r)
		list << model.index(r, column, parent).data().toString();
	return list;
}

/*! Records the maximum of every progress dialog shown while it lives. */
struct ProgressWatcher : public QObject {
	// A filter on the application object sees the events of its widgets, so the dialog is caught
	// although the model creates it internally.
	ProgressWatcher() { qApp->installEventFilter(this); }
	~ProgressWatcher() override { qApp->removeEventFilter(this); }
	bool eventFilter(QObject * object, QEvent * event) override {
		if (event->type() == QEvent::Show)
			if (auto * p = qobject_cast<QProgressDialog *>(object)) {
				m_seen = true;
				m_maximum = p->maximum();
			}
		// The event is only observed; returning true would keep it from the dialog.
		return false;
	}
	bool	m_seen = false;
	int		m_maximum = -1;
};

} // namespace


TEST(ClimateTreeModelRemote, EmptyInput) {
	MTEOGUI::ClimateTreeModelRemote model(MTEOGUI::Settings(), nullptr, nullptr);
	{
		ProgressWatcher watcher;
		model.update(QString(), nullptr);
		QApplication::processEvents();
		EXPECT_FALSE(watcher.m_seen);
	}
	EXPECT_EQ(model.rowCount(), 0);
	model.update(QStringLiteral("[]"), nullptr);
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_EQ(model.columnCount(QModelIndex()), 2);
	model.update(QStringLiteral("{\"not\": \"an array\"}"), nullptr);
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "World");
	// a file that cannot be opened keeps the model
	model.update(toText(QJsonArray{station("P", "DEU", "BB", "Potsdam")}), nullptr);
	// One station was loaded just before, so a kept model (one continent row) differs from an
	// emptied one.
	model.update(KOR::Path("/nonexistent/complete_climate.json"), nullptr);
	EXPECT_EQ(model.rowCount(), 1);
}


TEST(ClimateTreeModelRemote, ContinentNames) {
	EXPECT_EQ(MTEOGUI::ClimateTreeModelRemote::continentNames(MTEOGUI::C_Europe), "Europe");
	EXPECT_EQ(MTEOGUI::ClimateTreeModelRemote::continentNames(MTEOGUI::C_SouthPacific), "South Pacific");
	EXPECT_EQ(MTEOGUI::ClimateTreeModelRemote::continentNames(MTEOGUI::C_Somewhere), "Somewhere");
	// 8 and -1 lie just outside the range 0 to 7 and must give an empty name.
	EXPECT_EQ(MTEOGUI::ClimateTreeModelRemote::continentNames(static_cast<MTEOGUI::Continents>(8)), "");
	EXPECT_EQ(MTEOGUI::ClimateTreeModelRemote::continentNames(static_cast<MTEOGUI::Continents>(-1)), "");
}


TEST(ClimateTreeModelRemote, TreeLevelsOrderAndFlags) {
	QJsonObject broken = station("Broken", "DEU", "BB", "Potsdam");
	broken["elevation"] = "high";	// no number: parse fails, left out
	QJsonObject usa = station("Boston", "USA", "MA", "Boston");
	QJsonObject first = station("Twice", "DEU", "BE", "Berlin");
	// The two records differ only in this code, which shows later which of them was kept.
	first["wmo_code"] = "first";
	QJsonObject second = station("Twice", "DEU", "BE", "Berlin");
	second["wmo_code"] = "second";
	const QJsonArray array{
		usa, station("Z", "DEU", "BB", "aachen"), station("Y", "DEU", "BB", "Zurich"),
		station("Lost", "XXX", "", "Nowhere"), broken, first, second
	};
	MTEOGUI::ClimateTreeModelRemote model(MTEOGUI::Settings(), nullptr, nullptr);
	ProgressWatcher watcher;
	model.update(toText(array), nullptr);
	EXPECT_TRUE(watcher.m_seen);
	// Three steps per record, here 3 * 7 = 21; the broken and the duplicate record count as well.
	EXPECT_EQ(watcher.m_maximum, 3 * array.size());

	// continents in value order, not alphabetical
	EXPECT_EQ(names(model, QModelIndex()), (QStringList{"Europe", "North America", "Somewhere"}));
	const QModelIndex europe = model.index(0, 0);
	EXPECT_EQ(names(model, europe), QStringList{"Germany"});
	const QModelIndex germany = model.index(0, 0, europe);
	// Sorted by long name: by code, BB would come before BE and put Brandenburg first.
	EXPECT_EQ(names(model, germany), (QStringList{"Berlin", "Brandenburg"}));
	const QModelIndex brandenburg = model.index(1, 0, germany);
	// case-sensitive by code units: upper case first
	EXPECT_EQ(names(model, brandenburg), (QStringList{"Zurich", "aachen"}));
	const QModelIndex zurich = model.index(0, 0, brandenburg);
	EXPECT_EQ(names(model, zurich, 1), QStringList{"Y"});

	// the same five keys give one item, the later record
	const QModelIndex berlinCity = model.index(0, 0, model.index(0, 0, germany));
	ASSERT_EQ(model.rowCount(berlinCity), 1);
	const MTEOGUI::StationInformation * twice = model.stationFromIndex(model.index(0, 0, berlinCity));
	ASSERT_NE(twice, nullptr);
	EXPECT_EQ(twice->m_wmoCode, "second");

	// unknown country: "Somewhere", nameless country and province folders
	const QModelIndex somewhere = model.index(2, 0);
	EXPECT_EQ(names(model, somewhere), QStringList{""});
	// Steps down through the nameless country and the nameless province to the city.
	const QModelIndex lostCity = model.index(0, 0, model.index(0, 0, model.index(0, 0, somewhere)));
	EXPECT_EQ(lostCity.data().toString(), "Nowhere");
	// Asked from column 1, the parent is still the city's index in column 0, the column that
	// carries the children.
	EXPECT_EQ(model.parent(model.index(0, 1, lostCity)), lostCity);

	// flags, decoration and station pointers
	const QModelIndex y = model.index(0, 0, zurich);
	EXPECT_TRUE(model.flags(y) & Qt::ItemIsSelectable);
	EXPECT_TRUE(model.flags(y) & Qt::ItemIsEnabled);
	// Group rows can be opened but not selected, so a selection is a station.
	EXPECT_FALSE(model.flags(zurich) & Qt::ItemIsSelectable);
	EXPECT_TRUE(model.flags(zurich) & Qt::ItemIsEnabled);
	EXPECT_FALSE(model.flags(europe) & Qt::ItemIsSelectable);
	EXPECT_EQ(model.stationFromIndex(zurich), nullptr);
	EXPECT_EQ(model.stationFromIndex(QModelIndex()), nullptr);
	const QBitArray bits = model.data(y, Qt::DecorationRole).toBitArray();
	// Stops here on a wrong size, as testBit() needs an index within the array.
	ASSERT_EQ(bits.size(), 5);
	EXPECT_TRUE(bits.testBit(0));
	EXPECT_FALSE(bits.testBit(1));
	EXPECT_FALSE(model.data(y, Qt::ForegroundRole).isValid());
	EXPECT_FALSE(model.data(y, Qt::UserRole).isValid());
	// station() sets neither the long country name nor the continent; both are derived from the
	// code "DEU".
	EXPECT_EQ(model.stationFromIndex(y)->m_countryLong, "Germany");
	EXPECT_EQ(model.stationFromIndex(y)->m_continent, MTEOGUI::C_Europe);
}
