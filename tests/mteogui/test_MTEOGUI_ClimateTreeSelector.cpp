#include <filesystem>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTableView>
#include <QTreeView>

#include <KOR_Path.h>
#include <MTEOGUI_ClimateItemDelegate.h>
#include <MTEOGUI_ClimateTreeModelDatabase.h>
#include <MTEOGUI_ClimateTreeSelector.h>

#include "MteoguiTestUtils.h"
#include "QtTestPrinters.h"
#include "QtVelaDialogDriver.h"
#include "QtVelaTestSupport.h"
#include "QtVelaUpdateTestSupport.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using MTEOGUI::ClimateTreeSelector;
using MTEOGUI::StationInformation;
typedef MTEO::ClimateDataLoader CDL;

/*! The station of a recorded climateSelected() signal. */
StationInformation stationOf(const QList<QVariant> & arguments) {
	return *static_cast<const StationInformation *>(arguments.at(0).constData());
}

/*! Generous, for a loaded machine. */
const int WAIT_MS = 60000;

/*! A standard and a user database and a station list server on 127.0.0.1:
	standard/Europe/Germany/Potsdam.c6b		all quantities
	standard/Europe/North/Oslo.c6b			all quantities
	standard/Europe/Berlin.c6b				no short-wave radiation (disabled by "Solar radiation")
	standard/America/North/Boston.c6b		all quantities
	user/DE/Potsdam.c6b						no long-wave radiation
*/
class MTEOGUI_ClimateTreeSelector : public ::testing::Test {
protected:
	void SetUp() override {
		for (const char * dir : {"standard/Europe/Germany", "standard/Europe/North", "standard/America/North", "user/DE"})
			std::filesystem::create_directories(m_tmp.file(dir));
		test::writeClimateFile(m_tmp.file("standard/Europe/Germany/Potsdam.c6b"), test::potsdamRecord());
		test::writeClimateFile(m_tmp.file("standard/Europe/North/Oslo.c6b"), test::potsdamRecord());
		test::writeClimateFile(m_tmp.file("standard/America/North/Boston.c6b"), test::potsdamRecord());
		CDL berlin = test::potsdamRecord();
		berlin.m_data[CDL::SWRadiationDirect].assign(4, -9999.0);
		test::writeClimateFile(m_tmp.file("standard/Europe/Berlin.c6b"), berlin);
		CDL mine = test::potsdamRecord();
		mine.m_data[CDL::LWRadiationSkyEmission].assign(4, -9999.0);
		test::writeClimateFile(m_tmp.file("user/DE/Potsdam.c6b"), mine);

		ASSERT_TRUE(m_server.isListening());
		m_server.setBody("/complete_climate.json", STATION_LIST);
		m_settings.m_langId = "de";
		m_settings.m_climateDBDir = test::qs(m_tmp.file("standard"));
		m_settings.m_userClimateDBDir = test::qs(m_tmp.file("user"));
		m_settings.m_climateServerURL = m_server.url("");
	}

	/*! Sets the selector up and waits until the station list request has ended. */
	void setup() {
		m_selector.setupUI(m_settings);
		ASSERT_TRUE(QTest::qWaitFor([this]() { return m_server.m_log.size() == 1; }, WAIT_MS));
	}

	QTreeView * tree() const { return m_selector.findChild<QTreeView *>("treeView"); }
	MTEOGUI::ClimateTreeModelDatabase * model() const {
		return static_cast<MTEOGUI::ClimateTreeModelDatabase *>(tree()->model());
	}
	QToolButton * addButton() const { return m_selector.findChild<QToolButton *>("toolButtonAddClimateFile"); }
	/*! The index of column 0 of the item of that path of shown folder names ("Europe/North"; the
		country below a continent in the language of the settings, "Europe/Deutschland"). */
	QModelIndex folder(const QString & path) const {
		QModelIndex index;
		for (const QString & name : path.split('/')) {
			QModelIndex child;
			for (int r = 0; r < model()->rowCount(index) && !child.isValid(); ++r)
				if (model()->index(r, 0, index).data().toString() == name)
					child = model()->index(r, 0, index);
			index = child;
		}
		return index;
	}

	static constexpr const char * STATION_LIST = "[{\"name\":\"Potsdam\"}]";

	test::MessageCapture		m_messages;
	test::TempDir				m_tmp;
	test::TestHttpServer		m_server;
	MTEOGUI::Settings			m_settings;
	// boxes that should not open are rejected and counted
	test::ModalBoxWatcher		m_boxes{[](QMessageBox * box) { box->accept(); }};
	ClimateTreeSelector			m_selector;
};

} // namespace


TEST_F(MTEOGUI_ClimateTreeSelector, Construction) {
	// no request and no delegate before setupUI
	EXPECT_FALSE(addButton()->isEnabled());
	EXPECT_EQ(m_selector.stationList(), "");
	EXPECT_EQ(tree()->itemDelegateForColumn(0), nullptr);
	EXPECT_EQ(m_selector.objectName(), "MTEOGUI__ClimateTreeSelector");
	EXPECT_TRUE(m_selector.findChild<QCheckBox *>("checkBoxShortwaveRadiation")->isChecked());
	EXPECT_FALSE(m_selector.findChild<QCheckBox *>("checkBoxLongwaveRadiation")->isChecked());
	EXPECT_FALSE(m_selector.findChild<QCheckBox *>("checkBoxRain")->isChecked());
	QTest::qWait(50);
	EXPECT_TRUE(m_server.m_log.isEmpty());
}


TEST_F(MTEOGUI_ClimateTreeSelector, StationListArrives) {
	setup();
	EXPECT_EQ(m_server.m_log, QStringList{"GET /complete_climate.json"});
	ASSERT_TRUE(QTest::qWaitFor([this]() { return addButton()->isEnabled(); }, WAIT_MS));
	EXPECT_EQ(m_selector.stationList(), STATION_LIST);
	EXPECT_NE(qobject_cast<MTEOGUI::ClimateItemDelegate *>(tree()->itemDelegateForColumn(0)), nullptr);
	// the tree is filled and expanded completely
	EXPECT_TRUE(tree()->isExpanded(folder("Europe/Deutschland")));
	EXPECT_TRUE(tree()->isExpanded(folder("America/North")));
	EXPECT_EQ(m_boxes.count(), 0);

	// a second setupUI sends a new request and installs a new delegate
	m_selector.setupUI(m_settings);
	ASSERT_TRUE(QTest::qWaitFor([this]() { return m_server.m_log.size() == 2 && addButton()->isEnabled(); }, WAIT_MS));
	EXPECT_NE(qobject_cast<MTEOGUI::ClimateItemDelegate *>(tree()->itemDelegateForColumn(0)), nullptr);
}


TEST_F(MTEOGUI_ClimateTreeSelector, RequestCanWaitForTheFirstShowing) {
	// hidden: the tree is set up at once, the climate server is asked only when shown
	m_selector.setRequestStationListWhenShown(true);
	m_selector.setupUI(m_settings);
	EXPECT_NE(qobject_cast<MTEOGUI::ClimateItemDelegate *>(tree()->itemDelegateForColumn(0)), nullptr);
	EXPECT_TRUE(tree()->isExpanded(folder("Europe/Deutschland")));
	QTest::qWait(100);
	EXPECT_TRUE(m_server.m_log.isEmpty());
	EXPECT_FALSE(addButton()->isEnabled());

	m_selector.show();
	ASSERT_TRUE(QTest::qWaitFor([this]() { return addButton()->isEnabled(); }, WAIT_MS));
	EXPECT_EQ(m_server.m_log, QStringList{"GET /complete_climate.json"});
	EXPECT_EQ(m_selector.stationList(), STATION_LIST);

	// shown again: no second request; setupUI on the shown selector asks at once
	m_selector.hide();
	m_selector.show();
	QTest::qWait(100);
	EXPECT_EQ(m_server.m_log.size(), 1);
	m_selector.setupUI(m_settings);
	ASSERT_TRUE(QTest::qWaitFor([this]() { return m_server.m_log.size() == 2 && addButton()->isEnabled(); }, WAIT_MS));
	EXPECT_EQ(m_boxes.count(), 0);
}


// The selector asks for the station list by itself: a failure shows no box (nobody asked for
// the server) but a line below the tree, with the reason, and a warning in the log; the next
// request that succeeds hides the line.
TEST_F(MTEOGUI_ClimateTreeSelector, StationListErrors) {
	QLabel * status = m_selector.findChild<QLabel *>("labelServerStatus");
	ASSERT_NE(status, nullptr);
	m_selector.show();
	EXPECT_FALSE(status->isVisible());
	std::size_t warnings = 0;
	const auto failed = [&](const QString & reason) {
		SCOPED_TRACE(reason.toStdString());
		ASSERT_TRUE(QTest::qWaitFor([&]() { return m_messages.count(KOR::MSG_WARNING) == warnings + 1; }, WAIT_MS));
		++warnings;
		EXPECT_TRUE(status->isVisible());
		EXPECT_TRUE(status->text().startsWith("The climate server cannot be reached (")) << status->text().toStdString();
		EXPECT_TRUE(status->text().contains(reason)) << status->text().toStdString();
		EXPECT_EQ(m_messages.m_entries.back().text, status->text().toStdString());
		QTest::qWait(100);
		EXPECT_EQ(m_boxes.count(), 0);
		EXPECT_FALSE(addButton()->isEnabled());
		EXPECT_EQ(m_selector.stationList(), "");
	};

	// 404 with an error page: the page is no station list
	m_server.setBody("/complete_climate.json", QByteArray());
	test::HttpResponse notFound;
	notFound.m_status = 404;
	notFound.m_body = "<html>Not here</html>";
	m_server.setResponse("/complete_climate.json", notFound);
	setup();
	failed("complete_climate.json");

	// nobody listening
	m_settings.m_climateServerURL = QString("http://127.0.0.1:%1").arg(test::unusedPort());
	m_selector.setupUI(m_settings);
	failed("refused");

	// a list announced larger than 32 MiB is dropped before it has arrived
	test::HttpResponse huge;
	huge.m_body = QByteArray(ClimateTreeSelector::MAX_STATION_LIST_SIZE + 1, ' ');
	huge.m_holdAfter = 10;
	m_server.setResponse("/complete_climate.json", huge);
	m_settings.m_climateServerURL = m_server.url("");
	m_selector.setupUI(m_settings);
	failed("Station list too large.");

	// the same without announced length: dropped once more has arrived
	huge.m_holdAfter = -1;
	huge.m_withLength = false;
	m_server.setResponse("/complete_climate.json", huge);
	m_selector.setupUI(m_settings);
	failed("Station list too large.");

	// the server answers again: the line goes
	test::HttpResponse list;
	list.m_body = QByteArray(STATION_LIST);
	m_server.setResponse("/complete_climate.json", list);
	m_selector.setupUI(m_settings);
	ASSERT_TRUE(QTest::qWaitFor([this]() { return addButton()->isEnabled(); }, WAIT_MS));
	EXPECT_FALSE(status->isVisible());
	EXPECT_EQ(m_messages.count(KOR::MSG_WARNING), warnings);
}


TEST_F(MTEOGUI_ClimateTreeSelector, SelectByNameAndEmptyRecords) {
	setup();
	QSignalSpy spy(&m_selector, &ClimateTreeSelector::climateSelected);

	EXPECT_TRUE(m_selector.selectByName("Oslo"));
	ASSERT_EQ(spy.size(), 1);
	StationInformation station = stationOf(spy.takeFirst());
	EXPECT_EQ(station.m_fileInfo.absoluteFilePath(), test::qs(m_tmp.file("standard/Europe/North/Oslo.c6b")));
	EXPECT_EQ(m_selector.selectedClimate().m_fileInfo, station.m_fileInfo);

	// an unknown name keeps the selection
	EXPECT_FALSE(m_selector.selectByName("Atlantis"));
	EXPECT_EQ(spy.size(), 0);
	EXPECT_EQ(m_selector.selectedClimate().m_fileInfo, station.m_fileInfo);

	// a folder and a station without short-wave radiation give the empty record with the language
	for (const char * name : {"Germany", "Berlin"}) {
		EXPECT_TRUE(m_selector.selectByName(name)) << name;
		ASSERT_EQ(spy.size(), 1) << name;
		station = stationOf(spy.takeFirst());
		EXPECT_EQ(station.m_climateSource, MTEOGUI::CS_None) << name;
		EXPECT_EQ(station.m_filename, "") << name;
		EXPECT_EQ(station.langId(), "de") << name;
		EXPECT_EQ(m_selector.selectedClimate().m_climateSource, MTEOGUI::CS_None) << name;
	}
	EXPECT_EQ(m_boxes.count(), 0);
}


TEST_F(MTEOGUI_ClimateTreeSelector, SelectClimateFile) {
	setup();
	const QString potsdam = test::qs(m_tmp.file("user/DE/Potsdam.c6b"));
	const struct {
		QString						reference;
		MTEOGUI::ClimateSource		source;
		QString						found;	// empty: not found
	} cases[] = {
		{"${User Climate Database}/DE/Potsdam.c6b", MTEOGUI::CS_UserDatabase, potsdam},
		{"${User Climate Database}//\\DE/Potsdam.c6b", MTEOGUI::CS_UserDatabase, potsdam},
		{"${User Climate Database}/DE/Potsdam.c6b", MTEOGUI::CS_Database, ""},
		{"${Climate Database}/Europe/North/Oslo.c6b", MTEOGUI::CS_Database,
			test::qs(m_tmp.file("standard/Europe/North/Oslo.c6b"))},
		{"${Climate Database}/Europe/North/Oslo.c6b", MTEOGUI::CS_UserDatabase, ""},
		{"${Climate Database}/Europe/North/Missing.c6b", MTEOGUI::CS_Database, ""},
		{potsdam, MTEOGUI::CS_AbsolutePath, potsdam},
		{"", MTEOGUI::CS_AbsolutePath, ""},
	};
	for (const auto & c : cases) {
		m_selector.selectByName("Boston");
		const bool found = m_selector.selectClimateFile(KOR::Path(c.reference.toStdString()), c.source, false);
		EXPECT_EQ(found, !c.found.isEmpty()) << c.reference.toStdString() << " " << c.source;
		// not found: the selection stays
		EXPECT_EQ(m_selector.selectedClimate().m_fileInfo.absoluteFilePath(),
				  c.found.isEmpty() ? test::qs(m_tmp.file("standard/America/North/Boston.c6b")) : c.found)
			<< c.reference.toStdString() << " " << c.source;
	}
	EXPECT_TRUE(m_selector.hasClimateFile(KOR::Path(potsdam.toStdString())));
	EXPECT_FALSE(m_selector.hasClimateFile(KOR::Path("${User Climate Database}/DE/Potsdam.c6b")));
}


TEST_F(MTEOGUI_ClimateTreeSelector, SelectClimateFileSignals) {
	setup();
	QSignalSpy spy(&m_selector, &ClimateTreeSelector::climateSelected);
	const KOR::Path oslo("${Climate Database}/Europe/North/Oslo.c6b");
	const KOR::Path boston("${Climate Database}/America/North/Boston.c6b");

	EXPECT_TRUE(m_selector.selectClimateFile(oslo, MTEOGUI::CS_Database, false));
	EXPECT_EQ(spy.size(), 0);
	EXPECT_EQ(m_selector.selectedClimate().m_name, "Oslo");

	EXPECT_TRUE(m_selector.selectClimateFile(boston, MTEOGUI::CS_Database, true));
	ASSERT_EQ(spy.size(), 1);
	EXPECT_EQ(stationOf(spy.at(0)).m_name, "Boston");
	// already the whole selection: no change, no signal
	EXPECT_TRUE(m_selector.selectClimateFile(boston, MTEOGUI::CS_Database, true));
	EXPECT_EQ(spy.size(), 1);
	// the selection model's signals are unblocked again
	EXPECT_FALSE(tree()->selectionModel()->signalsBlocked());
}


TEST_F(MTEOGUI_ClimateTreeSelector, FilterBoxes) {
	setup();
	const QModelIndex mine = model()->itemByName("Potsdam").isValid() ? folder("DE") : QModelIndex();
	ASSERT_TRUE(mine.isValid());
	const QModelIndex userStation = model()->index(0, 0, mine);
	const QModelIndex berlin = model()->itemByName("Berlin");
	ASSERT_TRUE(userStation.isValid() && berlin.isValid());
	EXPECT_TRUE(model()->flags(userStation) & Qt::ItemIsEnabled);
	EXPECT_FALSE(model()->flags(berlin) & Qt::ItemIsEnabled);

	QCheckBox * longwave = m_selector.findChild<QCheckBox *>("checkBoxLongwaveRadiation");
	QCheckBox * solar = m_selector.findChild<QCheckBox *>("checkBoxShortwaveRadiation");
	// set by program: the flags stay
	longwave->setChecked(true);
	solar->setChecked(false);
	EXPECT_TRUE(model()->flags(userStation) & Qt::ItemIsEnabled);
	EXPECT_FALSE(model()->flags(berlin) & Qt::ItemIsEnabled);
	longwave->setChecked(false);
	solar->setChecked(true);

	// clicked: the station without long-wave radiation is disabled, then enabled again
	QTest::mouseClick(longwave, Qt::LeftButton, {}, QPoint(5, longwave->height() / 2));
	EXPECT_TRUE(longwave->isChecked());
	EXPECT_FALSE(model()->flags(userStation) & Qt::ItemIsEnabled);
	QTest::mouseClick(solar, Qt::LeftButton, {}, QPoint(5, solar->height() / 2));
	EXPECT_TRUE(model()->flags(berlin) & Qt::ItemIsEnabled);
	QTest::mouseClick(longwave, Qt::LeftButton, {}, QPoint(5, longwave->height() / 2));
	EXPECT_TRUE(model()->flags(userStation) & Qt::ItemIsEnabled);
}


TEST_F(MTEOGUI_ClimateTreeSelector, ExpandedStateSurvivesAddItem) {
	setup();
	// expanded: Europe, Europe/North; collapsed: Europe/Germany, America (its North folder is
	// expanded but hidden under it), DE
	tree()->collapseAll();
	tree()->expand(folder("Europe"));
	tree()->expand(folder("Europe/North"));
	tree()->expand(folder("America/North"));
	m_selector.saveExpandedState();

	// addItem resets the model, which collapses the whole tree
	StationInformation added("en");
	added.m_name = "Added";
	added.m_categories = QStringList{"Europe", "North"};
	model()->addItem(added, false);
	EXPECT_FALSE(tree()->isExpanded(folder("Europe")));

	m_selector.restoreExpandedState();
	EXPECT_TRUE(tree()->isExpanded(folder("Europe")));
	EXPECT_TRUE(tree()->isExpanded(folder("Europe/North")));
	EXPECT_FALSE(tree()->isExpanded(folder("Europe/Deutschland")));
	EXPECT_FALSE(tree()->isExpanded(folder("America")));
	// the same name below another folder is another item
	EXPECT_FALSE(tree()->isExpanded(folder("America/North")));
	EXPECT_FALSE(tree()->isExpanded(folder("DE")));
	EXPECT_TRUE(model()->itemByName("Added").isValid());
	EXPECT_TRUE(tree()->updatesEnabled());

	// expand and collapse buttons
	QTest::mouseClick(m_selector.findChild<QToolButton *>("toolButtonExpandAll"), Qt::LeftButton);
	EXPECT_TRUE(tree()->isExpanded(folder("America/North")));
	QTest::mouseClick(m_selector.findChild<QToolButton *>("toolButtonCollapsAll"), Qt::LeftButton);
	EXPECT_FALSE(tree()->isExpanded(folder("Europe")));
}


TEST_F(MTEOGUI_ClimateTreeSelector, TableButtonShowsCopyOfStationData) {
	setup();
	QToolButton * button = m_selector.findChild<QToolButton *>("toolButtonTableView");
	ASSERT_NE(button, nullptr);
	ASSERT_TRUE(m_selector.selectByName("Oslo"));
	ASSERT_TRUE(m_selector.selectedClimate().hasData());
	const MTEO::ClimateDataLoader before = m_selector.selectedClimate().loader();
	int rows = 0;
	{
		test::DialogDriver driver([&](QWidget * w) {
			QTableView * view = w->findChild<QTableView *>("tableViewClimateData");
			ASSERT_NE(view, nullptr);
			rows = view->model()->rowCount();
			EXPECT_TRUE(view->model()->setData(view->model()->index(0, 1), QStringLiteral("-55")));
			EXPECT_TRUE(view->model()->removeRows(0, 2));
			static_cast<QDialog *>(w)->accept();
		});
		button->click();
		EXPECT_TRUE(driver.handled());
		// the city in the settings' language (German) of the encoded name of the file
		EXPECT_EQ(driver.m_title, "Climate table view Potsdam-Stadt");
	}
	EXPECT_EQ(rows, 4);
	EXPECT_EQ(m_selector.selectedClimate().loader().m_data, before.m_data);
	EXPECT_EQ(m_selector.selectedClimate().loader().m_timePoints, before.m_timePoints);

	// a folder (no station data): no dialog
	tree()->selectionModel()->select(folder("Europe"), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	ASSERT_FALSE(m_selector.selectedClimate().hasData());
	test::DialogDriver none([](QWidget * w) { static_cast<QDialog *>(w)->reject(); });
	button->click();
	QTest::qWait(100);
	EXPECT_FALSE(none.handled());
}
