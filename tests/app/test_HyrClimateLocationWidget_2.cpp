/*
 * Drives a HyrClimateLocationWidget_2 through its child controls and checks what those controls
 * show and which signals come out. The fixture writes two data sets into the climate database and
 * edits the project's Init block directly; updateFromProject() then carries these values into the
 * widget. In the other direction the widget emits signals, which LocationHost keeps as texts until
 * take() fetches and empties them. The host does not write announced values back to the project,
 * so a test that needs the project to follow sets the value itself and calls updateFromProject()
 * again.
 */
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <KOR_IntPara.h>
#include <KOR_Parameter.h>

#include <HYGRION_Init.h>
#include <HYGRION_Project.h>
#include <HYGRION_KeywordList.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_HelpPage.h>
#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValueInputComboBox.h>

#include <Chl_Chart.h>

#include "ClimateDatabaseFixture.h"
#include "HyrClimateLocationWidget_2.h"
#include "HyrClimateTreeSelector.h"
#include "TestModalWidgets.h"
#include "UrlRecorder.h"

namespace {

using HYGRION::Init;

// Base name, without extension, of the data set the widget selects when climate data is asked for
// and the project names none. The default-climate test depends on SetUp() writing a file of
// exactly this name.
const char * const POTSDAM = "DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m";

/*! A host of the widget, as the program would have one: it records the six announcements as
	texts ("latitudeChanged(45)", "climateDataPathChanged(${Climate Database}/x.c6b)", ...).
*/
class LocationHost : public QWidget {
public:
	// The widget is a child of the host, so Qt deletes it with the host. The connections are made
	// after its construction, so signals emitted in its constructor would not be recorded.
	LocationHost() : m_widget(new HyrClimateLocationWidget_2(this)) {
		// QString::number() writes a double with up to six significant digits and no trailing
		// zeros, so 350.0 is compared as "350" and -45.5 as "-45.5".
		QObject::connect(m_widget, &HyrClimateLocationWidget_2::latitudeChanged, this,
						 [this](double v) { record("latitudeChanged", QString::number(v)); });
		QObject::connect(m_widget, &HyrClimateLocationWidget_2::longitudeChanged, this,
						 [this](double v) { record("longitudeChanged", QString::number(v)); });
		QObject::connect(m_widget, &HyrClimateLocationWidget_2::timeZoneChanged, this,
						 [this](int v) { record("timeZoneChanged", QString::number(v)); });
		QObject::connect(m_widget, &HyrClimateLocationWidget_2::climateDataPathChanged, this,
						 [this](const QString & v) { record("climateDataPathChanged", v); });
		QObject::connect(m_widget, &HyrClimateLocationWidget_2::albedoChanged, this,
						 [this](double v) { record("albedoChanged", QString::number(v)); });
		QObject::connect(m_widget, &HyrClimateLocationWidget_2::customLocationCheckboxChanged, this,
						 [this](bool on, double lat, double lon, int tz) {
							 // The bool becomes 1 or 0 in the text: switching on at 52.38/13.06 in
							 // UTC +1 is recorded as "1,52.38,13.06,1".
							 record("customLocationCheckboxChanged", QString("%1,%2,%3,%4").arg(on).arg(lat).arg(lon).arg(tz));
						 });
		resize(1200, 800);
	}

	// The search is recursive, so controls inside nested widgets, such as the tree within the
	// selector, are found too. The result is null when either the object name or the type does not
	// match.
	template <typename T>
	T * child(const char * name) const { return m_widget->findChild<T *>(name); }

	/*! The announcements since the last call. */
	std::vector<std::string> take() {
		std::vector<std::string> events;
		// Swapping with the empty local vector clears the record, so each check sees only what
		// happened since the previous take(), in the order of emission.
		events.swap(m_events);
		return events;
	}

	HyrClimateLocationWidget_2 *	m_widget;
	std::vector<std::string>		m_events;

private:
	// An empty value still leaves an entry: the empty climate reference is recorded as
	// "climateDataPathChanged()", which differs from no announcement at all.
	void record(const char * signal, const QString & value) {
		m_events.push_back(std::string(signal) + "(" + value.toStdString() + ")");
	}
};

// The setters below change only the project data. The widget learns of it when a test calls
// updateFromProject(), so that call has to follow them.
class ClimateLocationWidget : public test::ClimateDatabaseFixture {
protected:
	void SetUp() override {
		// The base class provides databaseFile() and the project, so its set-up runs before the
		// files are written.
		test::ClimateDatabaseFixture::SetUp();
		test::writeC6b(databaseFile(QString("DE/%1.c6b").arg(POTSDAM)), potsdam());
		// A second data set beside the default one, so that a test can pick something else in the
		// tree.
		test::writeC6b(databaseFile("DE/Berlin.c6b"), test::constantYear());
	}

	/*! The constant year at Potsdam: 13.06 E, 52.38 N, 81 m. */
	static MTEO::ClimateDataLoader potsdam() {
		MTEO::ClimateDataLoader data = test::constantYear();
		data.m_city = "de:Potsdam|en:Potsdam";
		data.m_longitude = 13.06;
		data.m_latitude = 52.38;
		data.m_elevation = 81;
		return data;
	}

	Init & init() { return project().m_init; }
	// Replaces the whole entry, keyword and unit included. The tests store longitudes in both
	// notations with it, 350 Deg and -10 Deg.
	void setPara(Init::para_t index, double value, const char * unit) {
		init().m_para[index] = KOR::Parameter(HYGRION::KeywordList::Keyword("Init::para_t", index), value, unit);
	}
	// Takes the offset to UTC in hours, not the index in the combo box: 1 means UTC +1, which is
	// entry 13.
	void setTimeZone(int hours) {
		init().m_intPara[Init::SIP_TIME_ZONE].set(HYGRION::KeywordList::Keyword("Init::intpara_t", Init::SIP_TIME_ZONE), hours);
	}
	void setCustomLocation(bool on) {
		init().m_flag[Init::SF_USE_CUSTOM_LOCATION].setOrClear(
			HYGRION::KeywordList::Keyword("Init::flag_t", Init::SF_USE_CUSTOM_LOCATION), on);
	}

	/*! Types the text into a number field and finishes the edit. */
	static void enter(QtVela::ValidatingLineEdit * edit, const QString & text) {
		edit->setText(text);
		// setText() does not emit editingFinished(), so the signal is sent by hand. This also
		// brings invalid texts such as "abc" to the widget's handler.
		emit edit->editingFinished();
	}
	/*! Chooses a file on the file tab as the browse button would. */
	static void chooseFile(LocationHost & host, const QString & path) {
		QtVela::BrowseFilenameWidget * field = host.child<QtVela::BrowseFilenameWidget>("lineEditClimateDataFilePath");
		// The text goes into the inner line edit, but the signal comes from the outer field. The
		// path is always given as an absolute one; turning it into a reference is left to the
		// widget.
		field->m_lineEdit->setText(path);
		emit field->editingFinished();
	}
	static QString description(LocationHost & host) {
		// Plain text keeps the comparisons independent of the markup in the browser; line breaks
		// arrive as "\n".
		return host.child<QTextBrowser>("textBrowserDescription")->toPlainText();
	}
	// The placeholder stays in the text unresolved. This is the form in which the widget announces
	// a file of the climate database and in which the tests store it in the project.
	static QString potsdamReference() {
		return QString("${Climate Database}/DE/%1.c6b").arg(POTSDAM);
	}
};

} // namespace


TEST_F(ClimateLocationWidget, TimeZonesAndInitialState) {
	LocationHost host;
	const QComboBox * zones = host.child<QComboBox>("comboBoxTimeZone");
	ASSERT_EQ(zones->count(), 25);
	EXPECT_EQ(zones->itemText(0), "UTC -12");
	EXPECT_EQ(zones->itemText(11), "UTC -1");
	EXPECT_EQ(zones->itemText(12), "UTC +0");
	EXPECT_EQ(zones->itemText(13), "UTC +1");
	EXPECT_EQ(zones->itemText(24), "UTC +12");
	// The item data holds the offset itself: entry 0 has -12, entry 12 has 0 and entry 24 has 12.
	for (int i = 0; i < 25; ++i)
		EXPECT_EQ(zones->itemData(i).toInt(), i - 12);
	EXPECT_TRUE(host.child<QRadioButton>("radioButtonSelectClimate")->isChecked());
	EXPECT_EQ(host.child<QTabWidget>("tabWidget")->currentIndex(), 0);
	// The host is not shown in this test, so isVisible() would be false for any child.
	// isVisibleTo() tells whether the button would appear once its parent does.
	EXPECT_FALSE(host.child<QWidget>("toolButtonUserClimateManager")->isVisibleTo(host.m_widget));
	EXPECT_TRUE(host.take().empty());
}


TEST_F(ClimateLocationWidget, NoClimateDataAndTheDefaultClimate) {
	LocationHost host;
	// isVisible() is true only when the ancestors are shown as well, so the visibility checks
	// below need a shown host.
	host.show();
	host.m_widget->updateFromProject();
	EXPECT_TRUE(host.child<QRadioButton>("radioButtonNoClimateData")->isChecked());
	for (const char * part : { "tabWidget", "groupBoxLocation", "groupBoxPreview", "groupBoxDescription" })
		EXPECT_FALSE(host.child<QWidget>(part)->isVisible()) << part;
	EXPECT_TRUE(host.take().empty());

	// asking for climate data selects the default data set and announces its reference
	host.child<QRadioButton>("radioButtonSelectClimate")->click();
	for (const char * part : { "tabWidget", "groupBoxLocation", "groupBoxPreview", "groupBoxDescription" })
		EXPECT_TRUE(host.child<QWidget>(part)->isVisible()) << part;
	EXPECT_EQ(host.child<HyrClimateTreeSelector>("widgetTreeSelectorDatabase")->selectedClimate().m_name, POTSDAM);
	EXPECT_EQ(host.take(), std::vector<std::string>({ "climateDataPathChanged(" + potsdamReference().toStdString() + ")" }));
	EXPECT_TRUE(description(host).contains("Climate data from standard database."));
	EXPECT_TRUE(description(host).contains("One year, cyclic use."));
	EXPECT_TRUE(description(host).contains("City/Country: Potsdam/Germany, Source: Test source"));
	EXPECT_TRUE(description(host).contains("Longitude: 13.06 Deg , Latitude: 52.38 Deg , Elevation: 81 m"));
	// the location of the climate file, read only
	EXPECT_EQ(host.child<QtVela::ValidatingLineEdit>("lineEditLatitude")->text(), "52.38");
	EXPECT_TRUE(host.child<QtVela::ValidatingLineEdit>("lineEditLatitude")->isReadOnly());
	EXPECT_EQ(host.child<QComboBox>("comboBoxTimeZone")->currentText(), "UTC +1");
	EXPECT_FALSE(host.child<QComboBox>("comboBoxTimeZone")->isEnabled());
	EXPECT_NE(host.child<CHL::Chart>("widgetChartTemperature")->model(), nullptr);

	// the project has the file now; "No climate data" announces the empty reference
	init().m_climateDataFilePath = KOR::Path(potsdamReference().toStdString());
	host.m_widget->updateFromProject();
	EXPECT_TRUE(host.take().empty());
	EXPECT_EQ(host.child<QTabWidget>("tabWidget")->currentIndex(), 0);
	host.child<QRadioButton>("radioButtonNoClimateData")->click();
	EXPECT_EQ(host.take(), std::vector<std::string>({ "climateDataPathChanged()" }));
	EXPECT_FALSE(host.child<QWidget>("tabWidget")->isVisible());

	// a pick in the tree announces the reference of the data set
	host.child<QRadioButton>("radioButtonSelectClimate")->click();
	// Drops what the return to climate data announced, so that the next check sees only the pick
	// in the tree.
	host.take();
	QTreeWidget * tree = host.child<QTreeWidget>("treeWidget");
	// Column 1 holds the name of a data set, and the search is recursive because the data sets lie
	// below category items.
	const QList<QTreeWidgetItem *> berlin = tree->findItems("Berlin", Qt::MatchFixedString | Qt::MatchRecursive, 1);
	ASSERT_EQ(berlin.size(), 1);
	tree->setCurrentItem(berlin.front());
	EXPECT_EQ(host.take(), std::vector<std::string>({ "climateDataPathChanged(${Climate Database}/DE/Berlin.c6b)" }));
}


TEST_F(ClimateLocationWidget, ReferencesOutsideTheTreeGoToTheFileTab) {
	// a user-database reference that the tree does not hold: shown as absolute path on tab 1
	const QString missing = userFile("Gone/Station.c6b");
	// The detour "Gone/../Gone" has to disappear when the path is resolved: the field and the
	// label are expected to show the plain path ending in "Gone/Station.c6b".
	init().m_climateDataFilePath = KOR::Path("${User Climate Database}/Gone/../Gone/Station.c6b");
	LocationHost host;
	host.m_widget->updateFromProject();
	EXPECT_EQ(host.child<QTabWidget>("tabWidget")->currentIndex(), 1);
	EXPECT_EQ(host.child<QtVela::BrowseFilenameWidget>("lineEditClimateDataFilePath")->filename(), missing);
	EXPECT_TRUE(host.child<QRadioButton>("radioButtonAbsoluteFilePath")->isChecked());
	EXPECT_EQ(host.child<QLabel>("labelFileNameReference")->text(), missing);
	EXPECT_EQ(description(host), "No valid climate selected.");
	EXPECT_EQ(host.child<QtVela::ValidatingLineEdit>("lineEditLongitude")->text(), "---");
	// The label shows an absolute path while the project holds a placeholder. Loading must stay
	// silent about this difference, or merely opening a project would change its reference.
	EXPECT_TRUE(host.take().empty());

	// a project file reference with its file: tab 1, relative reference
	const QString projectDir = m_dir.path() + "/project";
	ASSERT_TRUE(QDir().mkpath(projectDir));
	// Saving gives the project a directory, and "${Project Directory}" can be resolved only from
	// then on.
	ASSERT_TRUE(m_handler->write(projectDir + "/p.h6p"));
	const QString local = projectDir + "/climate/Local.c6b";
	// 1059 values have 1058 intervals, so the series spans 2.9 years of 365 days. The description
	// below says "2 years": the started third year is not counted.
	test::writeC6b(local, test::constantSeries(1059, 2.9 * 365 * 86400 / 1058));
	init().m_climateDataFilePath = KOR::Path("${Project Directory}/climate/Local.c6b");
	host.m_widget->updateFromProject();
	EXPECT_EQ(host.child<QTabWidget>("tabWidget")->currentIndex(), 1);
	EXPECT_TRUE(host.child<QRadioButton>("radioButtonRelativeFilePathProjectDir")->isChecked());
	EXPECT_EQ(host.child<QLabel>("labelFileNameReference")->text(), "${Project Directory}/climate/Local.c6b");
	EXPECT_TRUE(description(host).startsWith("User climate data file.\n2 years, non-cyclic use."));
	EXPECT_TRUE(host.take().empty());

	// switching to an absolute reference announces it
	host.child<QRadioButton>("radioButtonAbsoluteFilePath")->click();
	// The file is still the same; only the form of its reference has changed, and that alone is
	// worth an announcement.
	EXPECT_EQ(host.take(), std::vector<std::string>({ "climateDataPathChanged(" + local.toStdString() + ")" }));

	// a placeholder nobody provides: the reference as it stands, a file that cannot be read
	init().m_climateDataFilePath = KOR::Path("${Nowhere}/x.c6b");
	host.m_widget->updateFromProject();
	EXPECT_EQ(host.child<QTabWidget>("tabWidget")->currentIndex(), 1);
	EXPECT_EQ(host.child<QLabel>("labelFileNameReference")->text(), "${Nowhere}/x.c6b");
	EXPECT_EQ(description(host), "No valid climate selected.");
	EXPECT_TRUE(host.take().empty());
}


TEST_F(ClimateLocationWidget, FileTabReferences) {
	const QString elsewhere = m_dir.path() + "/files/Elsewhere.c6b";
	test::writeC6b(elsewhere, test::constantYear());
	LocationHost host;
	host.m_widget->updateFromProject();
	host.child<QRadioButton>("radioButtonSelectClimate")->click();
	// Drops the announcement of the default data set, which the click on
	// "radioButtonSelectClimate" has caused.
	host.take();
	host.child<QTabWidget>("tabWidget")->setCurrentIndex(1);
	EXPECT_TRUE(host.take().empty());

	// never saved: a relative reference cannot be made, the path is announced as it is
	ASSERT_TRUE(host.child<QRadioButton>("radioButtonRelativeFilePathProjectDir")->isChecked());
	chooseFile(host, elsewhere);
	EXPECT_EQ(host.take(), std::vector<std::string>({ "climateDataPathChanged(" + elsewhere.toStdString() + ")" }));
	EXPECT_EQ(host.child<QLabel>("labelFileNameReference")->text(), elsewhere);
	EXPECT_TRUE(description(host).startsWith("User climate data file."));
	// This is the latitude of the constant year, not the 52.38 of the default data set, so the
	// location fields follow the chosen file.
	EXPECT_EQ(host.child<QtVela::ValidatingLineEdit>("lineEditLatitude")->text(), "52.5");

	// saved: relative to the project file
	ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/project"));
	ASSERT_TRUE(m_handler->write(m_dir.path() + "/project/p.h6p"));
	// The same file is chosen a second time, but the project has a directory now. "project" and
	// "files" are siblings, so the reference goes one level up: "../files/Elsewhere.c6b".
	chooseFile(host, elsewhere);
	EXPECT_EQ(host.take(), std::vector<std::string>({ "climateDataPathChanged(${Project Directory}/../files/Elsewhere.c6b)" }));

	// an unreadable file: announced as typed, no valid climate, no location
	const QString broken = m_dir.path() + "/files/Broken.c6b";
	ASSERT_TRUE(test::writeText(broken, "broken"));
	host.child<QRadioButton>("radioButtonAbsoluteFilePath")->click();
	// Switching to absolute references can announce the file chosen before; dropping that leaves
	// only the broken file for the check.
	host.take();
	chooseFile(host, broken);
	EXPECT_EQ(host.take(), std::vector<std::string>({ "climateDataPathChanged(" + broken.toStdString() + ")" }));
	EXPECT_EQ(description(host), "No valid climate selected.");
	EXPECT_EQ(host.child<QtVela::ValidatingLineEdit>("lineEditLatitude")->text(), "---");
	EXPECT_EQ(host.child<QComboBox>("comboBoxTimeZone")->currentText(), "UTC +0");
	// The chart must lose its model as well, or it would go on showing the curve of the previous
	// file.
	EXPECT_EQ(host.child<CHL::Chart>("widgetChartTemperature")->model(), nullptr);
}


TEST_F(ClimateLocationWidget, CustomLocation) {
	init().m_climateDataFilePath = KOR::Path(potsdamReference().toStdString());
	setCustomLocation(true);
	setPara(Init::SP_LATITUDE, 48.1, "Deg");
	setPara(Init::SP_LONGITUDE, 350, "Deg");
	LocationHost host;
	host.m_widget->updateFromProject();
	QtVela::ValidatingLineEdit * latitude = host.child<QtVela::ValidatingLineEdit>("lineEditLatitude");
	QtVela::ValidatingLineEdit * longitude = host.child<QtVela::ValidatingLineEdit>("lineEditLongitude");
	QComboBox * zones = host.child<QComboBox>("comboBoxTimeZone");
	EXPECT_TRUE(host.child<QCheckBox>("checkBoxCustomLocation")->isChecked());
	EXPECT_FALSE(latitude->isReadOnly());
	EXPECT_EQ(latitude->text(), "48.1");
	// the project's 350 Deg is shown as -10 and stays valid; finishing the edit announces nothing
	EXPECT_EQ(longitude->text(), "-10");
	EXPECT_TRUE(longitude->isValid());
	// The field shows -10 and the project holds 350. Both are the same meridian, as -10 + 360 =
	// 350, so this must not count as a change.
	emit longitude->editingFinished();
	// no time zone in the project: UTC +1, and every choice is announced
	EXPECT_EQ(zones->currentText(), "UTC +1");
	EXPECT_TRUE(host.take().empty());
	// Entry 13 is already the current one, so QComboBox reports no change. Entry 14 is a real
	// change and gives 14 - 12 = 2.
	zones->setCurrentIndex(13);
	EXPECT_TRUE(host.take().empty());
	zones->setCurrentIndex(14);
	EXPECT_EQ(host.take(), std::vector<std::string>({ "timeZoneChanged(2)" }));

	setTimeZone(1);
	host.m_widget->updateFromProject();
	EXPECT_EQ(zones->currentText(), "UTC +1");
	// Entry 12 is offset 0, which differs from the 1 in the project and is announced. Entry 13 is
	// offset 1 again and stays silent, as the project still holds 1.
	zones->setCurrentIndex(12);
	zones->setCurrentIndex(13);
	EXPECT_EQ(host.take(), std::vector<std::string>({ "timeZoneChanged(0)" }));

	// -10 typed while the project holds -10: announced as 350
	setPara(Init::SP_LONGITUDE, -10, "Deg");
	host.m_widget->updateFromProject();
	// The typed value is brought to 350 before it is compared with the project's unconverted -10.
	// The two differ, so the edit is announced although the text looks unchanged.
	enter(longitude, "-10");
	EXPECT_EQ(host.take(), std::vector<std::string>({ "longitudeChanged(350)" }));
	// Neither "180" nor "abc" may announce anything; the next take() proves it, as it finds only
	// the latitude.
	enter(longitude, "180");
	enter(longitude, "abc");

	// latitudes: exactly 90 is invalid, the project's value is no change, others are announced
	enter(latitude, "90");
	enter(latitude, "48.1");
	enter(latitude, "-45.5");
	EXPECT_EQ(host.take(), std::vector<std::string>({ "latitudeChanged(-45.5)" }));

	// switching the custom location off and on again proposes what is shown
	host.child<QCheckBox>("checkBoxCustomLocation")->click();
	// Switching off carries no location: the three values after the flag are zeros and not the
	// fields' contents.
	EXPECT_EQ(host.take(), std::vector<std::string>({ "customLocationCheckboxChanged(0,0,0,0)" }));
	setCustomLocation(false);
	host.m_widget->updateFromProject();
	EXPECT_TRUE(latitude->isReadOnly());
	EXPECT_EQ(latitude->text(), "52.38");
	EXPECT_EQ(longitude->text(), "13.06");
	// read-only fields announce nothing
	emit latitude->editingFinished();
	EXPECT_TRUE(host.take().empty());
	host.child<QCheckBox>("checkBoxCustomLocation")->click();
	// The proposal comes from the fields, which show the climate file's location. The project
	// still holds 48.1 and -10 from before, and these are not used.
	EXPECT_EQ(host.take(), std::vector<std::string>({ "customLocationCheckboxChanged(1,52.38,13.06,1)" }));
}


TEST_F(ClimateLocationWidget, Albedo) {
	init().m_climateDataFilePath = KOR::Path(potsdamReference().toStdString());
	LocationHost host;
	host.m_widget->updateFromProject();
	QtVela::ValueInputComboBox * albedo = host.child<QtVela::ValueInputComboBox>("comboBoxAlbedo");
	EXPECT_EQ(albedo->currentText(), "0.2");
	EXPECT_EQ(albedo->count(), 9);
	EXPECT_EQ(albedo->itemText(6), "Red tiles - 0.33");
	// Qt gives an editable combo box a completer by default, which would match typed text against
	// the list entries.
	EXPECT_EQ(albedo->completer(), nullptr);

	// out of range: refused, with the error text as tool tip
	albedo->setEditText("1.5");
	emit albedo->lineEdit()->editingFinished();
	EXPECT_FALSE(albedo->isValid());
	EXPECT_EQ(albedo->toolTip(), "Albedo must be between 0 and 1.");
	// the bounds are allowed; the project's value is no change
	for (const char * text : { "1", "0", "0.2" }) {
		albedo->setEditText(text);
		// The project keeps its 0.2 throughout, since nothing is written back. So "1" and "0" are
		// both changes, while "0.2" is none.
		emit albedo->lineEdit()->editingFinished();
	}
	EXPECT_EQ(host.take(), std::vector<std::string>({ "albedoChanged(1)", "albedoChanged(0)" }));

	// a preset picked from the list is announced at once
	albedo->setCurrentIndex(6);
	// setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the user,
	// so the test sends it. Afterwards the edit holds just the number of the entry "Red tiles -
	// 0.33".
	emit albedo->activated(6);
	EXPECT_EQ(albedo->currentText(), "0.33");
	EXPECT_EQ(host.take(), std::vector<std::string>({ "albedoChanged(0.33)" }));
}


TEST_F(ClimateLocationWidget, WebAndHelpPages) {
	// Created before the first click, so that the addresses opened by the buttons are collected
	// here and can be counted.
	test::UrlRecorder urls;
	LocationHost host;
	host.child<QPushButton>("pushButtonHelp")->click();
	ASSERT_EQ(urls.m_urls.size(), 1);
	EXPECT_EQ(urls.m_urls[0], QUrl(settings().helpUrl(HyrSettings::URL_HELPER_CLIMATE)));

	// The language set here decides which address of the pair is opened: "de" leads to m_de.
	settings().m_langId = "de";
	host.child<QPushButton>("pushButtonClimateInformation")->click();
	ASSERT_EQ(urls.m_urls.size(), 2);
	EXPECT_EQ(urls.m_urls[1], QUrl(settings().m_urls[HyrSettings::URL_CLIMATE_INFORMATION].m_de));

	// a browser program that fails: the box once it has ended, over the window, which keeps working
	QtVela::setLocalPageOpener(HYGRION_TEST_DATA_DIR "/qtvela/failing-opener/xdg-open");
	host.child<QPushButton>("pushButtonClimateInformation")->click();
	// The failure is known only after the started program has ended, so the box comes later.
	// qWaitFor() keeps the event loop running meanwhile, for up to 10 seconds.
	const bool shown = QTest::qWaitFor([&host]() { return test::visibleBoxes(host).size() == 1; }, 10000);
	// Reset before the assertion: a failed ASSERT leaves the test at once, and the failing opener
	// would stay set for the tests that follow.
	QtVela::setLocalPageOpener(QString());
	ASSERT_TRUE(shown);
	QMessageBox * box = test::visibleBoxes(host).front();
	EXPECT_EQ(box->windowTitle(), "Website error!");
	EXPECT_EQ(box->text(), "Cannot open website '" + settings().m_urls[HyrSettings::URL_CLIMATE_INFORMATION].m_de + "'");
	EXPECT_EQ(box->windowModality(), Qt::NonModal);
	test::closeBoxes(host);
	// The count is still 2, as the third address went to the opener program and not to the
	// recorder.
	EXPECT_EQ(urls.m_urls.size(), 2);

	// no address at all: the box at once
	settings().m_urls[HyrSettings::URL_CLIMATE_INFORMATION] = HyrSettings::UrlPair();
	host.child<QPushButton>("pushButtonClimateInformation")->click();
	// No waiting here: without an address no program is started, so the box must be there as soon
	// as click() returns.
	ASSERT_EQ(test::visibleBoxes(host).size(), 1);
	EXPECT_EQ(test::visibleBoxes(host).front()->windowTitle(), "Website error!");
	EXPECT_EQ(test::visibleBoxes(host).front()->text(), "Cannot open website ''");
	test::closeBoxes(host);
	EXPECT_EQ(urls.m_urls.size(), 2);
}
