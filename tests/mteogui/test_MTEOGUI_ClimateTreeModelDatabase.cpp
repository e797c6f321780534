/*
 * Tests a tree model that merges a standard and a user climate directory into one tree of folders
 * and stations. The fixture writes both directories and the settings but leaves the model empty;
 * updateData() scans them, addItem() adds single stations, and the lookups by name or file name
 * return indexes to check. Both ways of changing the content reset the model, so indexes are
 * looked up again afterwards. Changing the required quantities affects just the item flags and
 * keeps the tree.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QBitArray>
#include <QColor>
#include <QCoreApplication>
#include <QTranslator>
#include <QSignalSpy>

#include <KOR_Path.h>
#include <MTEOGUI_ClimateTreeModelDatabase.h>

#include "MteoguiTestUtils.h"
#include "QtTestPrinters.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using MTEOGUI::ClimateTreeModelDatabase;
using MTEOGUI::StationInformation;
typedef MTEO::ClimateDataLoader CDL;

/*! A standard and a user database:
	standard/a.b.c6b					all quantities
	standard/x.c6b						no climate file
	standard/Europe/Berlin.c6b			no short-wave radiation (diffuse radiation missing)
	standard/Europe/Germany/Potsdam.c6b	all quantities
	user/Europe/Germany/Mine.c6b		no long-wave radiation, no driving rain
*/
class MTEOGUI_ClimateTreeModelDatabase : public ::testing::Test {
protected:
	// Does not call updateData(), so that a test can first add files, change the settings or
	// attach a model tester.
	void SetUp() override {
		std::filesystem::create_directories(m_tmp.file("standard/Europe/Germany"));
		std::filesystem::create_directories(m_tmp.file("user/Europe/Germany"));
		test::writeClimateFile(m_tmp.file("standard/a.b.c6b"), test::potsdamRecord());
		test::writeFile(m_tmp.file("standard/x.c6b"), "broken");
		MTEO::ClimateDataLoader berlin = test::potsdamRecord();
		// One missing value among the time steps is enough to count short-wave radiation as
		// missing for the whole station; the bars of Berlin read 11011.
		berlin.m_data[CDL::SWRadiationDiffuse][1] = -9999;
		test::writeClimateFile(m_tmp.file("standard/Europe/Berlin.c6b"), berlin);
		test::writeClimateFile(m_tmp.file("standard/Europe/Germany/Potsdam.c6b"), test::potsdamRecord());
		MTEO::ClimateDataLoader mine = test::potsdamRecord();
		// Without sky emission the long-wave bar goes. Without wind velocity the driving rain bar
		// goes too, although the rain values themselves stay in the record. Mine therefore reads
		// 11100.
		mine.m_data[CDL::LWRadiationSkyEmission].assign(4, -9999.0);
		mine.m_data[CDL::WindVelocity].assign(4, -9999.0);
		test::writeClimateFile(m_tmp.file("user/Europe/Germany/Mine.c6b"), mine);

		m_settings.m_climateDBDir = test::qs(m_tmp.file("standard"));
		m_settings.m_userClimateDBDir = test::qs(m_tmp.file("user"));
	}

	/*! The display texts of the rows below 'parent': column 0 of folders, column 1 of stations. */
	QStringList rowNames(const QModelIndex & parent = QModelIndex()) const {
		QStringList names;
		for (int r = 0; r < m_model.rowCount(parent); ++r) {
			// An empty text in column 0 is the mark of a station here. The prefix "station " keeps
			// a folder and a station of the same name apart in the expected lists.
			const QString folder = m_model.data(m_model.index(r, 0, parent)).toString();
			names << (folder.isEmpty() ? "station " + m_model.data(m_model.index(r, 1, parent)).toString() : folder);
		}
		return names;
	}

	// Members are destroyed in reverse order, so the model goes first, while the settings, the
	// directory and the message capture still exist.
	test::MessageCapture		m_messages;
	test::TempDir				m_tmp;
	MTEOGUI::Settings			m_settings;
	ClimateTreeModelDatabase	m_model{nullptr};
};

TEST_F(MTEOGUI_ClimateTreeModelDatabase, EmptyModel) {
	// In Fatal mode an inconsistent index, parent or row count ends the test program at once. The
	// tester is attached before updateData(), so it also watches the model through the reset.
	QAbstractItemModelTester tester(&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	EXPECT_EQ(m_model.rowCount(), 0);
	EXPECT_EQ(m_model.columnCount(), 2);
	EXPECT_EQ(m_model.headerData(0, Qt::Horizontal).toString(), "World");
	EXPECT_EQ(m_model.headerData(1, Qt::Vertical).toString(), "World");
	EXPECT_FALSE(m_model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
	EXPECT_FALSE(m_model.index(0, 0).isValid());
	EXPECT_EQ(m_model.stationFromIndex(QModelIndex()), nullptr);
	EXPECT_FALSE(m_model.itemByName("World").isValid());

	// empty database directories, missing directories
	MTEOGUI::Settings s;
	std::filesystem::create_directories(m_tmp.file("empty"));
	s.m_climateDBDir = test::qs(m_tmp.file("empty"));
	s.m_userClimateDBDir = test::qs(m_tmp.file("does_not_exist"));
	// An existing empty directory and a missing one give the same result as a model that was never
	// filled: no rows, but still two columns and the "World" header.
	m_model.updateData(s);
	EXPECT_EQ(m_model.rowCount(), 0);
	EXPECT_EQ(m_model.columnCount(), 2);
	EXPECT_EQ(m_model.headerData(0, Qt::Horizontal).toString(), "World");
}

TEST_F(MTEOGUI_ClimateTreeModelDatabase, Rows) {
	QAbstractItemModelTester tester(&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	m_model.updateData(m_settings);

	// the broken file is logged and left out
	bool logged = false;
	// The whole log is searched, because the scan may write other messages before or after this
	// one.
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		logged = logged || (e.type == KOR::MSG_ERROR && e.text == "Could not read climate file");
	EXPECT_TRUE(logged);

	// top level: station "a" (of a.b.c6b) and folder "Europe", in the order of the directory walk
	QStringList top = rowNames();
	// The order in which a directory lists its entries is not fixed, so the names are sorted
	// before the comparison. The list of Germany further down stays unsorted on purpose: there the
	// order of the two databases is what is tested.
	top.sort();
	// The station name ends at the first dot, so a.b.c6b becomes "a". The unreadable x.c6b has no
	// row.
	EXPECT_EQ(top, (QStringList{"Europe", "station a"}));
	const QModelIndex europe = m_model.itemByName("Europe");
	ASSERT_TRUE(europe.isValid());
	EXPECT_EQ(europe.column(), 0);
	EXPECT_FALSE(europe.parent().isValid());
	QStringList inEurope = rowNames(europe);
	inEurope.sort();
	EXPECT_EQ(inEurope, (QStringList{"Germany", "station Berlin"}));
	// standard stations before user stations
	const QModelIndex germany = m_model.itemByName("Germany");
	ASSERT_TRUE(germany.isValid());
	EXPECT_EQ(germany.parent(), europe);
	EXPECT_EQ(rowNames(germany), (QStringList{"station Potsdam", "station Mine"}));
	EXPECT_EQ(m_model.columnCount(germany), 2);

	const QModelIndex potsdam = m_model.index(0, 0, germany);
	const QModelIndex mine = m_model.index(1, 0, germany);
	EXPECT_EQ(m_model.data(m_model.index(0, 1, germany)).toString(), "Potsdam");
	// A station has no display text in column 0, its name is in column 1. rowNames() relies on
	// this.
	EXPECT_FALSE(m_model.data(potsdam).isValid());
	EXPECT_EQ(m_model.data(potsdam, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
	EXPECT_EQ(m_model.data(m_model.index(0, 1, germany), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
	// The colour tells the source: black for the standard database, blue for the user database.
	EXPECT_EQ(m_model.data(mine, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
	// The user role gives the full path of the file, while m_filename of a scanned station holds
	// the bare file name, as checked below. Folders have no path.
	EXPECT_EQ(m_model.data(potsdam, Qt::UserRole).toString(),
			  test::qs(m_tmp.file("standard/Europe/Germany/Potsdam.c6b")));
	EXPECT_FALSE(m_model.data(germany, Qt::UserRole).isValid());
	EXPECT_FALSE(m_model.data(germany, Qt::ForegroundRole).isValid());
	EXPECT_FALSE(m_model.data(potsdam, Qt::ToolTipRole).isValid());

	// the records
	const StationInformation * p = m_model.stationFromIndex(potsdam);
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->m_name, "Potsdam");
	EXPECT_EQ(p->m_filename, "Potsdam.c6b");
	// The categories are the directory names from the database root down to the file, outermost
	// first. A file directly in the root, such as a.b.c6b, has none.
	EXPECT_EQ(p->m_categories, (QStringList{"Europe", "Germany"}));
	EXPECT_EQ(p->m_climateSource, MTEOGUI::CS_Database);
	EXPECT_EQ(p->m_city, "Potsdam");
	EXPECT_TRUE(p->hasData());
	const StationInformation * m = m_model.stationFromIndex(m_model.index(1, 1, germany));
	ASSERT_NE(m, nullptr);
	EXPECT_EQ(m->m_climateSource, MTEOGUI::CS_UserDatabase);
	// A null pointer tells callers that a valid index belongs to a folder, so the result must be
	// tested before use.
	EXPECT_EQ(m_model.stationFromIndex(germany), nullptr);
	EXPECT_EQ(m_model.stationFromIndex(europe), nullptr);
	const StationInformation * a = m_model.stationFromIndex(m_model.itemByName("a"));
	ASSERT_NE(a, nullptr);
	EXPECT_EQ(a->m_filename, "a.b.c6b");
	EXPECT_TRUE(a->m_categories.isEmpty());

	// two columns in every folder, also when a sub-folder comes first: the station names of
	// Europe show whatever the order; no children in column 1
	const int berlinRow = rowNames(europe).indexOf("station Berlin");
	// Berlin may be row 0 or row 1 of Europe, depending on the directory listing. The row must be
	// a real one, so that the request for column 2 below fails because of the column and not
	// because of the row.
	ASSERT_GE(berlinRow, 0);
	EXPECT_EQ(m_model.columnCount(europe), 2);
	// Children hang on column 0, as is usual in Qt tree models. A parent index in column 1 must
	// report none, or the same children would be reachable twice.
	EXPECT_EQ(m_model.rowCount(europe.siblingAtColumn(1)), 0);
	EXPECT_FALSE(m_model.index(0, 0, europe.siblingAtColumn(1)).isValid());
	EXPECT_EQ(m_model.rowCount(potsdam), 0);
	EXPECT_FALSE(m_model.index(0, 0, potsdam).isValid());
	EXPECT_FALSE(m_model.index(berlinRow, 2, europe).isValid());
	EXPECT_FALSE(m_model.index(5, 0, europe).isValid());
}

TEST_F(MTEOGUI_ClimateTreeModelDatabase, Lookups) {
	m_model.updateData(m_settings);
	const std::string potsdam = m_tmp.file("standard/Europe/Germany/Potsdam.c6b");
	// The lookup takes the full path of the file and returns the index in column 0, from which the
	// name is one column to the right.
	const QModelIndex found = m_model.itemByFilename(KOR::Path(potsdam));
	ASSERT_TRUE(found.isValid());
	EXPECT_EQ(found.column(), 0);
	EXPECT_EQ(m_model.data(found.siblingAtColumn(1)).toString(), "Potsdam");
	EXPECT_EQ(m_model.itemByFilename(KOR::Path(m_tmp.file("user/Europe/Germany/Mine.c6b"))),
			  m_model.itemByName("Mine"));

	// exact comparison: a relative path, another letter case, a file not in the tree, nothing
	{
		// With this working directory the relative path names an existing file. It is still not
		// found, because the lookup compares path texts and does not resolve them.
		test::WorkingDirectory cwd(m_tmp.path());
		EXPECT_FALSE(m_model.itemByFilename(KOR::Path("standard/Europe/Germany/Potsdam.c6b")).isValid());
	}
	std::string upper = potsdam;
	upper.replace(upper.find("Potsdam"), 7, "POTSDAM");
	EXPECT_FALSE(m_model.itemByFilename(KOR::Path(upper)).isValid());
	// This file exists on disk but could not be read, so it never became an item.
	EXPECT_FALSE(m_model.itemByFilename(KOR::Path(m_tmp.file("standard/x.c6b"))).isValid());
	EXPECT_FALSE(m_model.itemByFilename(KOR::Path()).isValid());
	// KOR::Path turns '\' into '/': a path written with backslashes names the same file
	std::string backslashes = potsdam;
	std::replace(backslashes.begin(), backslashes.end(), '/', '\\');
	EXPECT_EQ(m_model.itemByFilename(KOR::Path(backslashes)), found);

	// by name: stations and folders, case-sensitive, the first in depth-first row order
	const QModelIndex station = m_model.itemByName("Potsdam");
	// Equal indexes mean the same row, column and item, so both lookups lead to the same place in
	// the tree.
	EXPECT_EQ(station, found);
	const QModelIndex folder = m_model.itemByName("Germany");
	ASSERT_TRUE(folder.isValid());
	EXPECT_EQ(m_model.data(folder).toString(), "Germany");
	EXPECT_FALSE(m_model.itemByName("germany").isValid());
	EXPECT_FALSE(m_model.itemByName("Potsdam.c6b").isValid());
	EXPECT_FALSE(m_model.itemByName("x").isValid());
	// An empty name finds nothing, although stations have an empty text in column 0.
	EXPECT_FALSE(m_model.itemByName("").isValid());
}

TEST_F(MTEOGUI_ClimateTreeModelDatabase, Flags) {
	m_model.updateData(m_settings);
	const QModelIndex potsdam = m_model.itemByName("Potsdam");
	const QModelIndex berlin = m_model.itemByName("Berlin");
	const QModelIndex mine = m_model.itemByName("Mine");
	const QModelIndex germany = m_model.itemByName("Germany");
	// flags() may set further bits, so the comparisons mask out these two. Comparing with "usable"
	// demands both of them, not just one.
	const Qt::ItemFlags usable = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

	// a new model requires short-wave radiation
	EXPECT_EQ(m_model.flags(potsdam) & usable, usable);
	EXPECT_EQ(m_model.flags(potsdam.siblingAtColumn(1)) & usable, usable);
	EXPECT_EQ(m_model.flags(berlin) & usable, Qt::NoItemFlags);
	EXPECT_EQ(m_model.flags(mine) & usable, usable);
	// folders: enabled, never selectable
	EXPECT_EQ(m_model.flags(germany) & usable, Qt::ItemIsEnabled);
	EXPECT_EQ(m_model.flags(QModelIndex()), Qt::NoItemFlags);

	// A changed filter is announced as a layout change and not as a reset, because a reset would
	// make an attached view drop its selection and its expanded folders. The indexes fetched above
	// therefore stay usable after setViewFlags().
	QSignalSpy aboutToChange(&m_model, &QAbstractItemModel::layoutAboutToBeChanged);
	QSignalSpy changed(&m_model, &QAbstractItemModel::layoutChanged);
	QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
	m_model.setViewFlags(false, false, false);
	EXPECT_EQ(aboutToChange.count(), 1);
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(reset.count(), 0);
	for (const QModelIndex & i : { potsdam, berlin, mine })
		EXPECT_EQ(m_model.flags(i) & usable, usable);
	EXPECT_EQ(m_model.flags(germany) & usable, Qt::ItemIsEnabled);

	// The arguments require short-wave radiation, long-wave radiation and driving rain, in this
	// order. With long-wave alone, Berlin is usable since it lacks just short-wave, and Mine is
	// not.
	m_model.setViewFlags(false, true, false);
	EXPECT_EQ(m_model.flags(berlin) & usable, usable);
	EXPECT_EQ(m_model.flags(mine) & usable, Qt::NoItemFlags);
	m_model.setViewFlags(false, false, true);
	EXPECT_EQ(m_model.flags(mine) & usable, Qt::NoItemFlags);
	EXPECT_EQ(m_model.flags(potsdam) & usable, usable);
	// the view flags survive updates
	m_model.updateData(m_settings);
	// updateData() has rebuilt the items, so the index has to be fetched again; the old "mine" is
	// stale.
	EXPECT_EQ(m_model.flags(m_model.itemByName("Mine")) & usable, Qt::NoItemFlags);

	// the quantity bars: temperature, relative humidity, short-wave, long-wave, driving rain
	auto bits = [](const char * b) {
		// The leftmost character is bit 0, so "11011" clears bit 2, short-wave radiation. The text
		// needs at least five characters.
		QBitArray a(5);
		for (int i = 0; i < 5; ++i)
			a.setBit(i, b[i] == '1');
		return a;
	};
	const QModelIndex p = m_model.itemByName("Potsdam");
	EXPECT_EQ(m_model.data(p, Qt::DecorationRole).value<QBitArray>(), bits("11111"));
	EXPECT_EQ(m_model.data(m_model.itemByName("Berlin"), Qt::DecorationRole).value<QBitArray>(), bits("11011"));
	EXPECT_EQ(m_model.data(m_model.itemByName("Mine"), Qt::DecorationRole).value<QBitArray>(), bits("11100"));
	// The bars belong to column 0 of stations. The name column and folders have none.
	EXPECT_FALSE(m_model.data(p.siblingAtColumn(1), Qt::DecorationRole).isValid());
	EXPECT_FALSE(m_model.data(m_model.itemByName("Germany"), Qt::DecorationRole).isValid());
}

TEST_F(MTEOGUI_ClimateTreeModelDatabase, AddItem) {
	m_model.updateData(m_settings);
	QAbstractItemModelTester tester(&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	// The spies are created after updateData(), so its reset is not counted and the numbers below
	// come from addItem() alone.
	QSignalSpy aboutToReset(&m_model, &QAbstractItemModel::modelAboutToBeReset);
	QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
	QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);

	StationInformation s("Leipzig", "Europe/Germany/Leipzig.c6b", MTEOGUI::CS_UserDatabase, "en");
	s.m_categories = QStringList{"Europe", "Germany"};
	// The new station is announced by a full reset and not by inserted rows. Indexes and expanded
	// states from before the call are lost.
	m_model.addItem(s, true);
	EXPECT_EQ(aboutToReset.count(), 1);
	EXPECT_EQ(reset.count(), 1);
	EXPECT_EQ(inserted.count(), 0);
	const QModelIndex germany = m_model.itemByName("Germany");
	// The station goes to the end of the existing folder, behind those found by the scan, hence
	// row 2.
	EXPECT_EQ(rowNames(germany), (QStringList{"station Potsdam", "station Mine", "station Leipzig"}));
	EXPECT_EQ(m_model.data(m_model.index(2, 0, germany), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
	const StationInformation * l = m_model.stationFromIndex(m_model.itemByName("Leipzig"));
	ASSERT_NE(l, nullptr);
	// The file name is kept as it was passed in, with its folders, and not cut to the last part.
	EXPECT_EQ(l->m_filename, "Europe/Germany/Leipzig.c6b");

	// new folders are made; no categories make a top-level station
	StationInformation w("Wien", "Wien.c6b", MTEOGUI::CS_UserDatabase, "en");
	// Europe exists and is reused, Austria is created below it. The second check shows that
	// Austria did not become a top-level folder.
	w.m_categories = QStringList{"Europe", "Austria"};
	m_model.addItem(w, false);
	EXPECT_EQ(m_model.itemByName("Wien").parent(), m_model.itemByName("Austria"));
	EXPECT_EQ(m_model.itemByName("Austria").parent(), m_model.itemByName("Europe"));
	m_model.addItem(StationInformation("Top", "Top.c6b", MTEOGUI::CS_UserDatabase, "en"), true);
	EXPECT_FALSE(m_model.itemByName("Top").parent().isValid());
	// The three rows are the station "a", the folder Europe and the station Top. The resets also
	// number three, one for each addItem() call, whichever value its second argument has.
	EXPECT_EQ(m_model.rowCount(), 3);
	EXPECT_EQ(reset.count(), 3);
}

TEST_F(MTEOGUI_ClimateTreeModelDatabase, EmptySettingScansNothing) {
	// an empty setting would stand for the working directory, which holds a climate file here
	test::writeClimateFile(m_tmp.file("here.c6b"), test::potsdamRecord());
	// The working directory has to be changed before updateData(), or here.c6b would not be within
	// reach of a scan and the test would prove nothing.
	test::WorkingDirectory cwd(m_tmp.path());
	m_model.updateData(MTEOGUI::Settings());
	EXPECT_EQ(m_model.rowCount(), 0);

	// one empty setting: only the other database is scanned
	MTEOGUI::Settings s;
	s.m_userClimateDBDir = m_settings.m_userClimateDBDir;
	m_model.updateData(s);
	// The user database has one top folder, so the list needs no sorting here.
	EXPECT_EQ(rowNames(), QStringList{"Europe"});
	EXPECT_TRUE(m_model.itemByName("Mine").isValid());
	EXPECT_FALSE(m_model.itemByName("here").isValid());
}

TEST_F(MTEOGUI_ClimateTreeModelDatabase, SameFoldersOfBothDatabasesAndOddNames) {
	// upper-case extension, a directory named like a climate file, a directory and a station of
	// the same name side by side
	std::filesystem::create_directories(m_tmp.file("standard/folder.c6b"));
	// The standard database already has a station Berlin in Europe, so the tree gets a station and
	// a directory of the same name at the same level.
	std::filesystem::create_directories(m_tmp.file("user/Europe/Berlin"));
	test::writeClimateFile(m_tmp.file("user/Europe/Germany/UPPER.C6B"), test::potsdamRecord());
	test::writeClimateFile(m_tmp.file("user/Europe/Berlin/Mitte.c6b"), test::potsdamRecord());
	m_model.updateData(m_settings);
	EXPECT_TRUE(m_model.itemByName("UPPER").isValid());
	EXPECT_FALSE(m_model.itemByName("folder").isValid());
	// the first child named Berlin takes the station Mitte, whatever its kind
	const QModelIndex mitte = m_model.itemByName("Mitte");
	ASSERT_TRUE(mitte.isValid());
	// The parent of Mitte may be a folder, with its name in column 0, or a station, with its name
	// in column 1. The other text is empty in both cases, so joining the two gives "Berlin" either
	// way.
	EXPECT_EQ(m_model.data(mitte.parent().siblingAtColumn(1)).toString()
			  + m_model.data(mitte.parent()).toString(), "Berlin");
	// one folder Europe/Germany for both databases
	int europeFolders = 0;
	// Each match adds 1, so a separate Europe folder for each database would give 2.
	for (int r = 0; r < m_model.rowCount(); ++r)
		europeFolders += m_model.data(m_model.index(r, 0)).toString() == "Europe";
	EXPECT_EQ(europeFolders, 1);
	// Potsdam from the standard database, Mine and UPPER from the user database.
	EXPECT_EQ(m_model.rowCount(m_model.itemByName("Germany")), 3);
}

TEST_F(MTEOGUI_ClimateTreeModelDatabase, BuiltInDatabaseListsItsEpwStationsWithEveryQuantity) {
	// the shipped database as the standard database: three EPW files in two continents, each with
	// temperature, humidity, short- and long-wave radiation and driving rain
	MTEOGUI::Settings s;
	s.m_climateDBDir = QString(HYGRION_RESOURCES_DIR) + "/DB_climate";
	// A missing user directory is skipped, so the rows come from the shipped database alone.
	s.m_userClimateDBDir = test::qs(m_tmp.file("does_not_exist"));
	m_model.updateData(s);
	QStringList top = rowNames();
	top.sort();
	EXPECT_EQ(top, (QStringList{"Europe", "North America"}));
	EXPECT_EQ(rowNames(m_model.itemByName("Netherlands")), (QStringList{"station NLD_De_Bilt_2000"}));
	QStringList usa = rowNames(m_model.itemByName("USA"));
	usa.sort();
	EXPECT_EQ(usa, (QStringList{"station USA_FL_Miami_2015", "station USA_IL_Chicago_OHare_2017"}));
	for (const char * name : {"NLD_De_Bilt_2000", "USA_FL_Miami_2015", "USA_IL_Chicago_OHare_2017"}) {
		const QModelIndex station = m_model.itemByName(name);
		// An invalid index would give a null station below, so the test stops here before using
		// it.
		ASSERT_TRUE(station.isValid()) << name;
		// The bars are read from column 0, whichever column the lookup returned.
		const QBitArray bits = m_model.data(station.siblingAtColumn(0), Qt::DecorationRole).toBitArray();
		EXPECT_EQ(bits, QBitArray(5, true)) << name;
		EXPECT_TRUE(m_model.stationFromIndex(station)->m_containsRain) << name;
		EXPECT_TRUE(m_model.flags(station) & Qt::ItemIsSelectable) << name;
	}
}

// The function is static and works on path texts, so neither a model nor existing directories are
// needed. An empty list can mean the base directory itself or a directory outside it; the result
// does not tell the two apart.
TEST(MTEOGUI_ClimateTreeModelDatabaseStatic, RelativeFolderPath) {
	// The cases cover a trailing slash, "." and ".." in the base ("/db/./x/.." is cleaned to
	// "/db"), a directory above or beside the base, another letter case ("/DB" does not contain
	// "/db/Europe") and the root directory as base.
	const struct {
		const char *	base;
		const char *	dir;
		QStringList		result;
	} CASES[] = {
		{ "/db", "/db/Europe/Germany", { "Europe", "Germany" } },
		{ "/db/", "/db/Europe/Germany", { "Europe", "Germany" } },
		{ "/db/./x/..", "/db/Europe", { "Europe" } },
		{ "/db", "/db", {} },
		{ "/db", "/other/Europe", {} },
		{ "/db/Europe", "/db", {} },
		{ "/DB", "/db/Europe", {} },
		{ "/", "/Europe", { "Europe" } }
	};
	for (const auto & c : CASES)
		EXPECT_EQ(ClimateTreeModelDatabase::relativeFolderPath(QDir(c.base), QDir(c.dir)), c.result)
			<< c.base << " " << c.dir;
}

} // namespace

TEST_F(MTEOGUI_ClimateTreeModelDatabase, ContinentsAndCountriesAreShownInTheLanguageOfTheSettings) {
	// the shipped database: "Europe/Netherlands" (a country's name) and "North America/USA" (a
	// country's code); a folder below a country keeps its name
	std::filesystem::create_directories(m_tmp.file("user/Europe/Netherlands/Utrecht"));
	// This station lies one level deeper than the loops below go, so the expected lists show its
	// folder Utrecht and not the station.
	test::writeClimateFile(m_tmp.file("user/Europe/Netherlands/Utrecht/Utrecht.c6b"), test::potsdamRecord());
	QTranslator german;
	// Without the translation file the German names could not appear, so the test stops here
	// instead of failing on each path.
	ASSERT_TRUE(german.load("Hygrion6_de", HYGRION_TEST_TRANSLATIONS));
	const struct {
		const char *	m_langId;
		QStringList		m_paths;
	} cases[] = {
		{ "de", { "Europa > Deutschland > station Mine", "Europa > Niederlande > Utrecht", "Europa > Niederlande > station NLD_De_Bilt_2000",
				  "Nordamerika > Vereinigte Staaten > station USA_FL_Miami_2015",
				  "Nordamerika > Vereinigte Staaten > station USA_IL_Chicago_OHare_2017" } },
		{ "en", { "Europe > Germany > station Mine", "Europe > Netherlands > Utrecht", "Europe > Netherlands > station NLD_De_Bilt_2000",
				  "North America > United States > station USA_FL_Miami_2015",
				  "North America > United States > station USA_IL_Chicago_OHare_2017" } },
	};
	for (const auto & c : cases) {
		// the program's texts in the language of its settings
		if (QString(c.m_langId) == "de")
			QCoreApplication::installTranslator(&german);
		else
			QCoreApplication::removeTranslator(&german);
		MTEOGUI::Settings s = m_settings;
		// Just the standard database is replaced. The user database of the fixture stays, which is
		// why Mine appears below Deutschland or Germany next to the shipped stations.
		s.m_climateDBDir = QString(HYGRION_RESOURCES_DIR) + "/DB_climate";
		s.m_langId = c.m_langId;
		m_model.updateData(s);
		QStringList paths;
		for (const QString & continent : rowNames()) {
			// rowNames() returns texts in row order, so the position of a text is its row. This
			// needs different names within a folder, as is the case here.
			const QModelIndex continentIndex = m_model.index(rowNames().indexOf(continent), 0);
			for (const QString & country : rowNames(continentIndex)) {
				const QModelIndex countryIndex = m_model.index(rowNames(continentIndex).indexOf(country), 0, continentIndex);
				for (const QString & below : rowNames(countryIndex))
					paths << continent + " > " + country + " > " + below;
			}
		}
		// Sorting makes the result independent of the directory listing. It is case-sensitive, so
		// "Utrecht" comes before "station NLD_De_Bilt_2000".
		paths.sort();
		EXPECT_EQ(paths, c.m_paths) << c.m_langId;
		// found by the directory names in every language
		EXPECT_TRUE(m_model.itemByName("USA").isValid()) << c.m_langId;
		// The shown text may be "Niederlande" or "Vereinigte Staaten", but the lookup still takes
		// the directory names.
		EXPECT_TRUE(m_model.itemByName("Netherlands").isValid()) << c.m_langId;
	}
	// A translator acts on the whole application and must not stay installed for tests that expect
	// English texts. Removing one that is no longer installed has no effect.
	QCoreApplication::removeTranslator(&german);
}
