/*
 * Builds a small world of climate files, settings and a local HTTP server in a temporary folder,
 * then operates a ClimateLocationWidget through its child widgets and compares what it shows with
 * what it emits. The fixture hands the settings to setupUI() before a test body runs. Tests then
 * usually call updateFromProject(), which is expected to stay silent, and afterwards imitate user
 * actions, which are expected to emit references. SignalSpies collects the emissions, and its
 * counts go back to zero only when a test takes or clears them, so the order of action, take and
 * check matters throughout.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QUrl>

#include <KOR_Path.h>
#include <MTEOGUI_ClimateLocationWidget.h>
#include <MTEOGUI_ClimateTreeSelector.h>
#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_ValueInputComboBox.h>

#include "MteoguiTestUtils.h"
#include "QtTestPrinters.h"
#include "QtVelaTestSupport.h"
#include "QtVelaUpdateTestSupport.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using MTEOGUI::ClimateLocationWidget;
using MTEOGUI::StationInformation;
typedef MTEO::ClimateDataLoader CDL;

// Without the extension, because the same text serves as the file's base name and as the station's
// name in the tree; ".c6b" is appended where a path or reference is needed.
const char * const POTSDAM = "DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m";

/*! Receives the addresses that the widget opens in the browser. */
class UrlRecorder : public QObject {
	Q_OBJECT
public:
	// In the order of opening. Tests clear the list between cases, so a comparison covers one
	// case.
	QStringList m_urls;
public slots:
	// Must remain a slot: QDesktopServices::setUrlHandler() is given its name as text and calls it
	// through the meta-object, which is also why the class has Q_OBJECT and the moc output is
	// included at the end.
	void open(const QUrl & url) { m_urls << url.toString(); }
};

/*! Records every signal of the widget. */
struct SignalSpies {
	// Recording starts here. Signals emitted before the construction are not counted, so a test
	// that wants to ignore its preparation creates the spies after it.
	explicit SignalSpies(ClimateLocationWidget * w) :
		m_path(w, &ClimateLocationWidget::climateDataPathChanged),
		m_albedo(w, &ClimateLocationWidget::albedoChanged),
		m_report(w, &ClimateLocationWidget::showClimateReport),
		m_copy(w, &ClimateLocationWidget::copyClimateToLocation)
	{}
	// Counts what has not been taken yet. After takePaths() or takeFirst() a total of 0 therefore
	// means that nothing else was emitted, by any of the four signals.
	int total() const { return m_path.size() + m_albedo.size() + m_report.size() + m_copy.size(); }
	/*! The references emitted so far, and forgets them. */
	QStringList takePaths() {
		// An emission with an empty reference still adds an entry, so {""} (one empty reference)
		// differs from {} (no emission).
		QStringList paths;
		for (const QList<QVariant> & args : m_path)
			paths << args.at(0).toString();
		m_path.clear();
		return paths;
	}
	QSignalSpy m_path;
	QSignalSpy m_albedo;
	QSignalSpy m_report;
	QSignalSpy m_copy;
};

/*! Databases, a project folder and a station list server on 127.0.0.1:
	standard/Europe/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.c6b	52.38 N, 13.06 E, 81.4 m, UTC +1
	standard/Europe/f.c6b												UTC -5, city "<b>x"
	user/Mine/Far.c6b													UTC +13 (out of range)
	proj/p.h6p (the project, not written), proj/f.c6b, f.c6b (one folder above), proj/bad.c6b
	(no climate file)
*/
class MTEOGUI_ClimateLocationWidget : public ::testing::Test {
protected:
	// Files, server answer and settings are prepared first, since setupUI() receives the settings
	// that point to them.
	void SetUp() override {
		// Fixes the decimal point, so that texts such as "52.38" do not depend on the machine's
		// locale.
		QLocale::setDefault(QLocale::c());
		for (const char * dir : {"standard/Europe", "user/Mine", "proj"})
			std::filesystem::create_directories(m_tmp.file(dir));
		CDL potsdam = test::potsdamRecord();
		potsdam.m_elevation = 81.4;
		test::writeClimateFile(m_tmp.file(std::string("standard/Europe/") + POTSDAM + ".c6b"), potsdam);
		CDL f = test::potsdamRecord();
		f.m_timeZone = -5;
		// The tag "EN: " should vanish from the displayed city, while "<b>" has to appear
		// literally and not act as markup.
		f.m_city = "EN: <b>x";
		test::writeClimateFile(m_tmp.file("standard/Europe/f.c6b"), f);
		CDL far = test::potsdamRecord();
		far.m_timeZone = 13;
		test::writeClimateFile(m_tmp.file("user/Mine/Far.c6b"), far);
		// The name f.c6b now exists in the database, in the project folder and above it, so that a
		// mix-up of directories shows in the full paths.
		test::writeClimateFile(m_tmp.file("proj/f.c6b"), test::potsdamRecord());
		test::writeClimateFile(m_tmp.file("f.c6b"), test::potsdamRecord());
		// The file exists but holds no climate record, which makes reading fail and not the lookup
		// of the path.
		test::writeFile(m_tmp.file("proj/bad.c6b"), "broken");

		// A fatal failure in SetUp() makes GoogleTest skip the test body; TearDown() still runs.
		ASSERT_TRUE(m_server.isListening());
		// An empty JSON array: the server offers no stations, so the tests rely on the local
		// files.
		m_server.setBody("/complete_climate.json", "[]");
		m_settings.m_climateDBDir = test::qs(m_tmp.file("standard"));
		m_settings.m_userClimateDBDir = test::qs(m_tmp.file("user"));
		m_settings.m_climateServerURL = m_server.url("");
		m_settings.m_dontUseNativeDialogs = true;
		m_widget.setupUI(m_settings);
		m_project = KOR::Path(m_tmp.file("proj/p.h6p"));
	}
	// Default locale and URL handlers belong to the whole process and would otherwise carry over
	// into later tests.
	void TearDown() override {
		QLocale::setDefault(QLocale::system());
		QDesktopServices::unsetUrlHandler("https");
		// An unexpected modal box fails the test, and its title and text go into the failure
		// message.
		EXPECT_EQ(m_boxes.count(), 0) << m_boxes.m_title.toStdString() << ": " << m_boxes.m_text.toStdString();
	}

	// Finds a child by object name at any depth. T may be a base class of the real one, as in
	// areas(), which asks for plain QWidget. A missing child gives a failure with its name and a
	// null pointer; ASSERT_NE cannot be used here because it needs a function returning void.
	template <typename T>
	T * child(const char * name) const {
		T * c = m_widget.findChild<T *>(name);
		EXPECT_NE(c, nullptr) << name;
		return c;
	}
	QtVela::BrowseFilenameWidget * chooser() const {
		return child<QtVela::BrowseFilenameWidget>("lineEditClimateDataFilePath");
	}
	// The reference as displayed; the emitted one is checked separately through takePaths().
	QString reference() const { return child<QLabel>("labelFileNameReference")->text(); }
	// 0 is the tab with the station tree, 1 the tab with the file chooser.
	int currentTab() const { return child<QTabWidget>("tabWidget")->currentIndex(); }
	QString description() const { return child<QTextBrowser>("textBrowserDescription")->toPlainText(); }
	MTEOGUI::ClimateTreeSelector * selector() const { return child<MTEOGUI::ClimateTreeSelector>("widgetTreeSelector"); }
	/*! The user typed or chose the file in the file chooser. */
	void chooseFile(const std::string & file) {
		// The signal is emitted by hand below, in place of the Enter key or loss of focus that
		// ends a user's edit.
		chooser()->setFilename(test::qs(file));
		emit chooser()->editingFinished();
	}
	/*! The state of the areas that follow the radio buttons: tabs, location, preview, description,
		"Copy to...", "Report".
	*/
	std::vector<bool> areas() const {
		// isHidden() and not isVisible(): the widget is not shown in these tests, so isVisible()
		// would be false for its children even where they are switched on. isHidden() reports just
		// their own setting.
		return {!child<QWidget>("tabWidget")->isHidden(), !child<QWidget>("groupBoxLocation")->isHidden(),
				!child<QWidget>("groupBoxPreview")->isHidden(), !child<QWidget>("groupBoxDescription")->isHidden(),
				child<QWidget>("pushButtonCopyToLocation")->isEnabled(), child<QWidget>("pushButtonReport")->isEnabled()};
	}
	// Takes the name without extension and covers the standard database's Europe folder, so Far, a
	// user database file, is out of its reach.
	std::string dbFile(const std::string & name) const { return m_tmp.file("standard/Europe/" + name + ".c6b"); }

	// Members are destroyed in reverse order: the widget goes first, while its settings, server
	// and folder still exist, and the message capture goes last.
	test::MessageCapture		m_messages;
	test::TempDir				m_tmp;
	test::TestHttpServer		m_server;
	test::ModalBoxWatcher		m_boxes;
	// A derived fixture may change these before it calls the base SetUp(), which passes them to
	// the widget.
	MTEOGUI::Settings			m_settings;
	KOR::Path					m_project;
	ClimateLocationWidget		m_widget;
};

} // namespace


// Uses a fresh widget, because m_widget has already been through setupUI(); checked is what the
// constructor alone provides.
TEST_F(MTEOGUI_ClimateLocationWidget, Construction) {
	ClimateLocationWidget w;
	EXPECT_EQ(w.objectName(), "MTEOGUI__ClimateLocationWidget");
	QComboBox * zones = w.findChild<QComboBox *>("comboBoxTimeZone");
	// Offsets -12 to +12 give 25 entries with index = offset + 12, so UTC -5 is at 7. The item
	// data holds the offset itself.
	ASSERT_EQ(zones->count(), 25);
	EXPECT_EQ(zones->itemText(0), "UTC -12");
	EXPECT_EQ(zones->itemText(7), "UTC -5");
	EXPECT_EQ(zones->itemText(12), "UTC +0");
	EXPECT_EQ(zones->itemText(24), "UTC +12");
	EXPECT_EQ(zones->itemData(7).toInt(), -5);
	QComboBox * albedo = w.findChild<QComboBox *>("comboBoxAlbedo");
	ASSERT_EQ(albedo->count(), 9);
	EXPECT_EQ(albedo->itemText(8), "Dry new fallen snow - 0.82");
	EXPECT_EQ(albedo->itemData(8).toDouble(), 0.82);
	// The default completer of an editable combo box could extend a typed number to a listed
	// entry.
	EXPECT_EQ(albedo->completer(), nullptr);
	EXPECT_EQ(w.findChild<QTabWidget *>("tabWidget")->currentIndex(), 1);
	EXPECT_TRUE(w.findChild<QRadioButton *>("radioButtonSelectClimate")->isChecked());
}


// The empty path decides, not the kind of reference: CS_AbsolutePath is passed and still "no
// climate data" gets checked.
TEST_F(MTEOGUI_ClimateLocationWidget, UpdateFromProjectWithoutClimate) {
	SignalSpies spies(&m_widget);
	m_widget.updateFromProject(m_project, KOR::Path(), MTEOGUI::CS_AbsolutePath);
	EXPECT_TRUE(child<QRadioButton>("radioButtonNoClimateData")->isChecked());
	EXPECT_FALSE(child<QRadioButton>("radioButtonSelectClimate")->isChecked());
	EXPECT_EQ(areas(), std::vector<bool>(6, false));
	EXPECT_EQ(chooser()->filename(), "");
	EXPECT_EQ(reference(), "");
	// Signals left blocked after an update would silently swallow the user's later changes.
	EXPECT_FALSE(m_widget.signalsBlocked());
	EXPECT_EQ(spies.total(), 0);

	// "Copy to..." does nothing now (also when clicked by program)
	QMetaObject::invokeMethod(&m_widget, "on_pushButtonCopyToLocation_clicked");
	EXPECT_EQ(spies.total(), 0);
}


// This overload takes the reference with its placeholder and the resolved file separately; the
// three-argument one used elsewhere takes just one path.
TEST_F(MTEOGUI_ClimateLocationWidget, UpdateFromProjectWithDatabaseReference) {
	SignalSpies spies(&m_widget);
	const std::string file = dbFile(POTSDAM);
	m_widget.updateFromProject(m_project, KOR::Path(std::string("${Climate Database}/Europe/") + POTSDAM + ".c6b"),
							   KOR::Path(file), MTEOGUI::CS_Database);
	EXPECT_EQ(currentTab(), 0);
	EXPECT_EQ(areas(), std::vector<bool>(6, true));
	EXPECT_EQ(selector()->selectedClimate().m_name, POTSDAM);
	EXPECT_TRUE(description().contains("Climate data from standard database.")) << description().toStdString();
	EXPECT_EQ(child<QLineEdit>("lineEditLatitude")->text(), "52.38");
	EXPECT_EQ(spies.total(), 0);

	// a database reference that the tree does not hold: the resolved file in tab 1, the
	// reference buttons as they were
	child<QRadioButton>("radioButtonAbsoluteFilePath")->setChecked(true);
	// Checking the button may have emitted a reference; dropping it leaves the count below to the
	// update alone.
	spies.m_path.clear();
	m_widget.updateFromProject(m_project, KOR::Path("${Climate Database}/Europe/gone.c6b"),
							   KOR::Path(m_tmp.file("proj/f.c6b")), MTEOGUI::CS_Database);
	// CS_Database does not force the tree tab. The displayed reference is formed from the resolved
	// file and the checked button, so the placeholder path to gone.c6b does not appear.
	EXPECT_EQ(currentTab(), 1);
	EXPECT_EQ(chooser()->filename(), test::qs(m_tmp.file("proj/f.c6b")));
	EXPECT_TRUE(child<QRadioButton>("radioButtonAbsoluteFilePath")->isChecked());
	EXPECT_EQ(reference(), test::qs(m_tmp.file("proj/f.c6b")));
	EXPECT_TRUE(description().contains("User climate data file.")) << description().toStdString();
	EXPECT_EQ(spies.total(), 0);

	// a relative reference checks the relative button
	m_widget.updateFromProject(m_project, KOR::Path("${Project Directory}/f.c6b"), KOR::Path(m_tmp.file("proj/f.c6b")),
							   MTEOGUI::CS_RelativePath);
	EXPECT_TRUE(child<QRadioButton>("radioButtonRelativeFilePathProjectDir")->isChecked());
	EXPECT_EQ(reference(), "${Project Directory}/f.c6b");
	EXPECT_EQ(currentTab(), 1);
	EXPECT_EQ(spies.total(), 0);

	// and an absolute one the absolute button
	m_widget.updateFromProject(m_project, KOR::Path(m_tmp.file("f.c6b")), MTEOGUI::CS_AbsolutePath);
	EXPECT_TRUE(child<QRadioButton>("radioButtonAbsoluteFilePath")->isChecked());
	EXPECT_EQ(reference(), test::qs(m_tmp.file("f.c6b")));
	EXPECT_EQ(spies.total(), 0);
}


TEST_F(MTEOGUI_ClimateLocationWidget, FileReferences) {
	m_widget.updateFromProject(m_project, KOR::Path(m_tmp.file("proj/f.c6b")), MTEOGUI::CS_RelativePath);
	SignalSpies spies(&m_widget);
	const struct {
		std::string		project;
		std::string		file;
		bool			relative;
		QString			expected;
	} cases[] = {
		{m_project.str(), m_tmp.file("proj/f.c6b"), true, "${Project Directory}/f.c6b"},
		{m_project.str(), m_tmp.file("f.c6b"), true, "${Project Directory}/../f.c6b"},
		{m_project.str(), m_tmp.file("f.c6b"), false, test::qs(m_tmp.file("f.c6b"))},
		{"", m_tmp.file("proj/f.c6b"), true, test::qs(m_tmp.file("proj/f.c6b"))},		// unsaved project
	};
	for (const auto & c : cases) {
		// The project's folder is the base of relative references: f.c6b one level above it
		// becomes "${Project Directory}/../f.c6b". With an empty project path there is no base,
		// and the file comes out absolute although the relative button is checked.
		m_widget.setProjectPath(KOR::Path(c.project));
		{
			// Switching the button can emit a reference for the previous row's file. The blocker
			// keeps that out of the spies, and its scope must end before chooseFile(), whose
			// emission is wanted.
			const QSignalBlocker blocker(&m_widget);
			child<QRadioButton>(c.relative ? "radioButtonRelativeFilePathProjectDir" : "radioButtonAbsoluteFilePath")
				->setChecked(true);
		}
		chooseFile(c.file);
		// Comparing whole lists checks the number as well as the text: exactly one emission per
		// chosen file.
		EXPECT_EQ(spies.takePaths(), QStringList{c.expected}) << c.file;
		EXPECT_EQ(reference(), c.expected) << c.file;
		// the buttons stay as they were
		EXPECT_EQ(child<QRadioButton>("radioButtonRelativeFilePathProjectDir")->isChecked(), c.relative);
	}

	// every switch of the reference buttons emits once
	m_widget.setProjectPath(m_project);
	chooseFile(m_tmp.file("proj/f.c6b"));
	spies.m_path.clear();
	// The last table row left the relative button checked, so this first click is a real switch.
	child<QRadioButton>("radioButtonAbsoluteFilePath")->click();
	child<QRadioButton>("radioButtonRelativeFilePathProjectDir")->click();
	child<QRadioButton>("radioButtonAbsoluteFilePath")->click();
	// a click on the checked button changes nothing
	child<QRadioButton>("radioButtonAbsoluteFilePath")->click();
	// Four clicks, three emissions: absolute, relative, absolute, and none for the repeated click.
	EXPECT_EQ(spies.takePaths(), (QStringList{test::qs(m_tmp.file("proj/f.c6b")), "${Project Directory}/f.c6b",
											  test::qs(m_tmp.file("proj/f.c6b"))}));
	// Back to relative references, which the remaining checks expect; the emission of the switch
	// itself is dropped.
	child<QRadioButton>("radioButtonRelativeFilePathProjectDir")->click();
	spies.m_path.clear();

	// an emptied chooser is refilled with the project's file
	chooseFile("");
	EXPECT_EQ(chooser()->filename(), test::qs(m_tmp.file("proj/f.c6b")));
	EXPECT_EQ(spies.takePaths(), QStringList{"${Project Directory}/f.c6b"});

	// an unreadable file: no description, no location, but still its reference
	chooseFile(m_tmp.file("proj/bad.c6b"));
	// Forming a reference needs just the path, so it succeeds even where the content cannot be
	// read.
	EXPECT_EQ(spies.takePaths(), QStringList{"${Project Directory}/bad.c6b"});
	EXPECT_EQ(description(), "No valid climate selected.");
	// Dashes instead of 0, which would be a valid coordinate.
	EXPECT_EQ(child<QLineEdit>("lineEditLatitude")->text(), "---");
	EXPECT_EQ(child<QLineEdit>("lineEditLongitude")->text(), "---");
	EXPECT_EQ(spies.total(), 0);
}


TEST_F(MTEOGUI_ClimateLocationWidget, NoFileNoReference) {
	// a project without climate file: switching the reference buttons gives no reference
	m_widget.updateFromProject(m_project, KOR::Path(), MTEOGUI::CS_None);
	SignalSpies spies(&m_widget);
	child<QRadioButton>("radioButtonAbsoluteFilePath")->click();
	// An empty reference would count here too. It must not be sent, since it stands for the choice
	// of no climate data.
	EXPECT_EQ(spies.total(), 0);
	EXPECT_EQ(reference(), "");
}


TEST_F(MTEOGUI_ClimateLocationWidget, DatabaseReferences) {
	m_widget.updateFromProject(m_project, KOR::Path(m_tmp.file("proj/f.c6b")), MTEOGUI::CS_AbsolutePath);
	SignalSpies spies(&m_widget);
	// a station picked in the tree makes tab 0 current and gives its database reference
	EXPECT_TRUE(selector()->selectByName("f"));
	// The absolute button is checked at this point, yet a tree station gets a database
	// placeholder: the reference buttons apply to the chooser's files.
	EXPECT_EQ(spies.takePaths(), QStringList{"${Climate Database}/Europe/f.c6b"});
	EXPECT_EQ(currentTab(), 0);
	EXPECT_TRUE(selector()->selectByName("Far"));
	EXPECT_EQ(spies.takePaths(), QStringList{"${User Climate Database}/Mine/Far.c6b"});
	EXPECT_TRUE(description().contains("Climate data from user database.")) << description().toStdString();
	// a folder: empty record, no reference
	EXPECT_TRUE(selector()->selectByName("Europe"));
	// Selecting a folder empties the display but does not report an empty reference.
	EXPECT_EQ(spies.total(), 0);
	EXPECT_EQ(description(), "No valid climate selected.");
	EXPECT_EQ(child<QLineEdit>("lineEditLatitude")->text(), "---");

	// The flag picks the base directory, false for standard and true for user. It is not corrected
	// to suit the file: standard/Europe seen from the user directory becomes "../standard/Europe".
	EXPECT_EQ(m_widget.climateDBFileRelative(test::qs(m_tmp.file("standard/Europe/f.c6b")), false),
			  "${Climate Database}/Europe/f.c6b");
	EXPECT_EQ(m_widget.climateDBFileRelative(test::qs(m_tmp.file("standard/Europe/f.c6b")), true),
			  "${User Climate Database}/../standard/Europe/f.c6b");

	// a station that cannot be referenced (no database directory): shown, logged, not emitted
	m_widget.setDatabasePaths(QString(), QString());
	// The tree keeps its stations when the directories are cleared, so the pick succeeds and just
	// the reference cannot be formed.
	EXPECT_TRUE(selector()->selectByName(POTSDAM));
	EXPECT_EQ(spies.total(), 0);
	EXPECT_TRUE(description().contains("52.38 Deg")) << description().toStdString();
	EXPECT_GT(m_messages.count(KOR::MSG_ERROR), 0u);
	// A direct caller gets the exception, whereas the selection in the tree ended with a logged
	// error.
	EXPECT_THROW(m_widget.climateDBFileRelative(test::qs(dbFile(POTSDAM)), false), KOR::Exception);
}


TEST_F(MTEOGUI_ClimateLocationWidget, NoClimateDataAndBack) {
	m_widget.updateFromProject(m_project, KOR::Path(m_tmp.file("proj/f.c6b")), MTEOGUI::CS_AbsolutePath);
	SignalSpies spies(&m_widget);
	child<QRadioButton>("radioButtonNoClimateData")->click();
	// One emission with empty text tells the project to drop its climate file.
	EXPECT_EQ(spies.takePaths(), QStringList{""});
	EXPECT_EQ(areas(), std::vector<bool>(6, false));

	child<QRadioButton>("radioButtonSelectClimate")->click();
	// Switching back does not restore proj/f.c6b: the widget turns to the tree tab and emits a
	// station's reference, although the test picked none.
	EXPECT_EQ(spies.takePaths(), QStringList{QString("${Climate Database}/Europe/") + POTSDAM + ".c6b"});
	EXPECT_EQ(areas(), std::vector<bool>(6, true));
	EXPECT_EQ(currentTab(), 0);
	EXPECT_EQ(spies.total(), 0);
}


TEST_F(MTEOGUI_ClimateLocationWidget, Albedo) {
	SignalSpies spies(&m_widget);
	QtVela::ValueInputComboBox * albedo = child<QtVela::ValueInputComboBox>("comboBoxAlbedo");
	albedo->lineEdit()->setText("0.5");
	emit albedo->lineEdit()->editingFinished();
	ASSERT_EQ(spies.m_albedo.size(), 1);
	EXPECT_EQ(spies.m_albedo.takeFirst().at(0).toDouble(), 0.5);
	// Text that is no number is not reported, not even as 0.
	albedo->lineEdit()->setText("dark");
	emit albedo->lineEdit()->editingFinished();
	EXPECT_EQ(spies.total(), 0);

	// equal within 1e-12 relative: nothing
	m_widget.setAlbedo(0.2);
	// The difference is 1e-14 / 0.2 = 5e-14 relative, below the limit. The call before is silent
	// too, although 0.5 was typed earlier: typing reports a value but leaves the stored 0.2 alone.
	m_widget.setAlbedo(0.2 + 1e-14);
	EXPECT_EQ(spies.total(), 0);
	// Zero is a valid albedo and counts as a change from 0.2; the repeated call further down shows
	// that 0 equals 0 in the relative comparison.
	m_widget.setAlbedo(0);
	ASSERT_EQ(spies.m_albedo.size(), 1);
	EXPECT_EQ(spies.m_albedo.takeFirst().at(0).toDouble(), 0.0);
	m_widget.setAlbedo(0);
	EXPECT_EQ(spies.total(), 0);

	// the next location update writes the stored albedo back
	m_widget.updateFromProject(m_project, KOR::Path(m_tmp.file("proj/f.c6b")), MTEOGUI::CS_AbsolutePath);
	EXPECT_EQ(albedo->currentText(), "0");
	EXPECT_EQ(spies.total(), 0);
}


/*! The widget of a German program. */
class MTEOGUI_ClimateLocationWidgetGerman : public MTEOGUI_ClimateLocationWidget {
protected:
	void SetUp() override {
		// Has to precede the base SetUp(), which hands the settings to setupUI().
		m_settings.m_langId = "de";
		MTEOGUI_ClimateLocationWidget::SetUp();
	}
};

// A user's own EPW file names its country by the code: a German program shows the German name.
TEST_F(MTEOGUI_ClimateLocationWidgetGerman, CountryOfAUserEpwFileInGerman) {
	// EPW is an hourly format covering a year, so the record is created with that many values.
	CDL mannheim = test::potsdamRecord(CDL::HOURS_PER_YEAR);
	mannheim.m_city = "Mannheim";
	mannheim.m_country = "DEU";
	mannheim.m_latitude = 49.52;
	mannheim.m_longitude = 8.55;
	const std::string file = m_tmp.file("proj/Mannheim.epw");
	mannheim.writeClimateDataEPW(KOR::Path(file));
	chooseFile(file);
	EXPECT_TRUE(description().contains("Mannheim/Deutschland")) << description().toStdString();
}


TEST_F(MTEOGUI_ClimateLocationWidget, DescriptionAndLocation) {
	m_widget.updateFromProject(m_project, KOR::Path(std::string("${Climate Database}/Europe/") + POTSDAM + ".c6b"),
							   KOR::Path(dbFile(POTSDAM)), MTEOGUI::CS_Database);
	const QString text = description();
	EXPECT_TRUE(text.contains("City/Country: Potsdam/")) << text.toStdString();
	EXPECT_TRUE(text.contains("Source: DWD test reference year")) << text.toStdString();
	// The stored elevation of 81.4 m is displayed rounded to whole metres.
	EXPECT_TRUE(text.contains("Longitude: 13.06 Deg , Latitude: 52.38 Deg , Elevation: 81 m")) << text.toStdString();
	// The line break of the comment survives in the browser; put into HTML unchanged it would
	// collapse to a space.
	EXPECT_TRUE(text.contains("first line\nsecond line")) << text.toStdString();
	EXPECT_EQ(child<QLineEdit>("lineEditLatitude")->text(), "52.38");
	EXPECT_EQ(child<QLineEdit>("lineEditLongitude")->text(), "13.06");
	EXPECT_TRUE(child<QLineEdit>("lineEditLatitude")->isReadOnly());
	EXPECT_FALSE(child<QComboBox>("comboBoxTimeZone")->isEnabled());
	// The station's UTC +1 gives index 1 + 12 = 13.
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentIndex(), 13);
	EXPECT_EQ(child<QLabel>("labelMeanTemperature")->text(), "10.00 C");

	// time zones: -5 is index 7, 13 lies outside and shows UTC +0; the city is shown as written
	selector()->selectByName("f");
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentIndex(), 7);
	EXPECT_TRUE(description().contains("City/Country: <b>x/")) << description().toStdString();
	selector()->selectByName("Far");
	// 13 + 12 = 25 would lie one past the last index, 24.
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentIndex(), 12);

	// another locale's separator
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	// Texts are formatted when a station is displayed, so one has to be picked again after the
	// change of locale.
	selector()->selectByName(POTSDAM);
	EXPECT_EQ(child<QLineEdit>("lineEditLatitude")->text(), "52,38");
	EXPECT_TRUE(description().contains("13,06 Deg")) << description().toStdString();
}


TEST_F(MTEOGUI_ClimateLocationWidget, ButtonsAndWebPages) {
	UrlRecorder recorder;
	// From here https pages reach the recorder and not a browser, until the handler is unset.
	QDesktopServices::setUrlHandler("https", &recorder, "open");
	SignalSpies spies(&m_widget);

	const struct {
		QString		langId;
		QString		help;
		QString		info;
	} cases[] = {
		{"de", MTEOGUI::HELP_PAGE_URL_DE, MTEOGUI::CLIMATE_INFO_PAGE_URL_DE},
		{"DE", MTEOGUI::HELP_PAGE_URL_EN, MTEOGUI::CLIMATE_INFO_PAGE_URL_EN},
		{"de_DE", MTEOGUI::HELP_PAGE_URL_EN, MTEOGUI::CLIMATE_INFO_PAGE_URL_EN},
		{"en", MTEOGUI::HELP_PAGE_URL_EN, MTEOGUI::CLIMATE_INFO_PAGE_URL_EN},
	};
	// The language is compared exactly: "de" alone leads to the German pages, while "DE" and
	// "de_DE" get the English ones.
	for (const auto & c : cases) {
		// Works on a copy, so that m_settings can restore the widget afterwards.
		MTEOGUI::Settings s = m_settings;
		s.m_langId = c.langId;
		m_widget.setSettings(s);
		recorder.m_urls.clear();
		QTest::mouseClick(child<QPushButton>("pushButtonHelp"), Qt::LeftButton);
		QTest::mouseClick(child<QPushButton>("pushButtonClimateInformation"), Qt::LeftButton);
		EXPECT_EQ(recorder.m_urls, (QStringList{c.help, c.info})) << c.langId.toStdString();
	}
	// the page the program gives (its local help) goes before the online documentation
	{
		MTEOGUI::Settings s = m_settings;
		s.m_langId = "de";
		// The https scheme matters: the recorder is registered for no other.
		s.m_helpPageURL = "https://help.example/local/ClimateData_de.html";
		m_widget.setSettings(s);
		recorder.m_urls.clear();
		QTest::mouseClick(child<QPushButton>("pushButtonHelp"), Qt::LeftButton);
		EXPECT_EQ(recorder.m_urls, QStringList{ s.m_helpPageURL });
		m_widget.setSettings(m_settings);
	}
	QDesktopServices::unsetUrlHandler("https");
	// Neither changing settings nor opening pages may emit one of the widget's signals.
	EXPECT_EQ(spies.total(), 0);

	// report and copy in both tabs
	m_widget.updateFromProject(m_project, KOR::Path(m_tmp.file("proj/f.c6b")), MTEOGUI::CS_AbsolutePath);
	QTest::mouseClick(child<QPushButton>("pushButtonReport"), Qt::LeftButton);
	EXPECT_EQ(spies.m_report.size(), 1);
	QTest::mouseClick(child<QPushButton>("pushButtonCopyToLocation"), Qt::LeftButton);
	ASSERT_EQ(spies.m_copy.size(), 1);
	// The argument holds the record by value, and the list returned by takeFirst() is a temporary.
	// The pointer is valid just within this statement and must not be kept.
	EXPECT_EQ(static_cast<const StationInformation *>(spies.m_copy.takeFirst().at(0).constData())->m_fileInfo.absoluteFilePath(),
			  test::qs(m_tmp.file("proj/f.c6b")));
	// Picking in the tree makes its tab current, so the copy now has to deliver the database file.
	// Both files are called f.c6b, hence the comparison of full paths.
	selector()->selectByName("f");
	QTest::mouseClick(child<QPushButton>("pushButtonCopyToLocation"), Qt::LeftButton);
	ASSERT_EQ(spies.m_copy.size(), 1);
	EXPECT_EQ(static_cast<const StationInformation *>(spies.m_copy.takeFirst().at(0).constData())->m_fileInfo.absoluteFilePath(),
			  test::qs(dbFile("f")));
}

#include "test_MTEOGUI_ClimateLocationWidget.moc"
