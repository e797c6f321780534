// In German the program's own lines of the application log (the log dock and the log file), the
// library lines it shows on the way (material files read, unused definitions removed) and the
// titles of its small windows are German; without a translator they stay the English texts
// that the log's readers and the other tests know.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_Path.h>

#include <HYGRION_Project.h>
#include <MM_Material.h>

#include <MTEO_ClimateDataLoader.h>
#include <QtVela_DateTimeInputDialog.h>
#include <QtVela_AutoUpdater.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrLogFileDialog.h"
#include "HyrLogWidget.h"
#include "HyrMessageHandler.h"
#include "HyrProjectHandler.h"
#include "HyrReportSettings.h"
#include "HyrScheduleEditDialog.h"
#include "HyrShowHelpDialog.h"

namespace {

/*! The program's message handler on a log file of its own with the log dock's view behind it,
	at the levels of a default start (level 1 on the console and in the view).
*/
class HyrGermanLog : public ::testing::Test {
protected:
	void SetUp() override {
		std::string error;
		ASSERT_TRUE(m_handler.openLogFile(m_dir.file("Hygrion6.log"), false, error)) << error;
		m_handler.setConsoleVerbosityLevel(1);
		m_handler.setLogfileVerbosityLevel(1);
		KOR::MessageHandlerRegistry::instance().setMessageHandler(&m_handler);
		QObject::connect(&m_handler, &HyrMessageHandler::msgReceived, &m_view, &HyrLogWidget::onMsgReceived);
	}
	void TearDown() override {
		KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	}

	/*! The lines the view shows. */
	QStringList viewLines() const {
		return m_view.textEdit()->toPlainText().split('\n', Qt::SkipEmptyParts);
	}

	test::SettingsScope	m_settings{false};
	HyrProjectHandler	m_projectHandler;
	test::TempDir		m_dir;
	HyrMessageHandler	m_handler;
	HyrLogWidget		m_view;
};

/*! A built-in climate folder that does not exist and a user folder with one station. */
void readStations(HyrSettings & settings, const QString & dir) {
	settings.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = dir + "/no builtin";
	settings.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = dir + "/user";
	settings.m_langId = "en";
	MTEO::ClimateDataLoader record;
	record.m_city = "Berlin";
	record.m_country = "Germany";
	QDir().mkpath(dir + "/user");
	record.writeClimateDataKOR(KOR::Path((dir + "/user/a.c6b").toStdString()));
	settings.readWeatherStationDatabase();
}

} // namespace


TEST_F(HyrGermanLog, ProgramLinesOfTheApplicationLogInTheProgramsLanguage) {
	const QString dir = QString::fromStdString(m_dir.path());
	struct Case {
		const char *			m_what;
		std::function<void()>	m_write;
		/*! Lines of the view (and of the log file) in English, then in German. */
		QStringList				m_english;
		QStringList				m_german;
	};
	const std::vector<Case> cases = {
		{ "log file dialog, reload",
		  [&]() {
			  HyrLogFileDialog dialog(nullptr);
			  dialog.setLogFile(dir + "/Hygrion6.log", "/data/old/../projects/wall.h6p", true);
			  dialog.reloadProjectButton()->click();
		  },
		  { "Reload project '/data/projects/wall.h6p'" },
		  { "Projekt '/data/projects/wall.h6p' neu laden" } },
		{ "climate stations",
		  [&]() { readStations(m_settings.m_settings, dir); },
		  { "Built-in climate data directory '" + dir + "/no builtin' does not exist or is not accessible.",
			"Station: [a.c6b] Berlin, Germany" },
		  { "Das Verzeichnis der mitgelieferten Klimadaten '" + dir + "/no builtin' existiert nicht oder ist nicht "
			"zugänglich.", "Wetterstation: [a.c6b] Berlin, Germany" } },
		{ "report sketch settings",
		  [&]() { HyrReportSettings().readSketch2D(dir + "/none.rps"); },
		  { "File '" + dir + "/none.rps' does not exist or permissions are missing for accessing the file." },
		  { "Die Datei '" + dir + "/none.rps' existiert nicht, oder die Rechte für den Zugriff fehlen." } },
		{ "update check (widget library)",
		  []() {
			  // an address that is not https is refused before any request goes out
			  QtVela::AutoUpdater updater(nullptr);
			  QSignalSpy answered(&updater, &QtVela::AutoUpdater::updateInfoRetrieved);
			  updater.checkForUpdateInfo("http://example.invalid/u.txt", "6.1.8", false, QString());
			  EXPECT_TRUE(answered.size() == 1 || answered.wait(10000));
		  },
		  { "Update address 'http://example.invalid/u.txt' is not a secure (https) address." },
		  { "Die Aktualisierungsadresse 'http://example.invalid/u.txt' ist keine sichere (https-)Adresse." } },
		{ "update check, the server refuses (widget library): the network error in words",
		  []() {
			  // nobody listens on port 1 of this machine
			  QtVela::AutoUpdater updater(nullptr);
			  QSignalSpy answered(&updater, &QtVela::AutoUpdater::updateInfoRetrieved);
			  updater.checkForUpdateInfo("https://127.0.0.1:1/u.txt", "6.1.8", false, QString());
			  EXPECT_TRUE(answered.size() == 1 || answered.wait(10000));
		  },
		  { "Network error: the server '127.0.0.1' refused the connection" },
		  { "Netzwerkfehler: Der Server '127.0.0.1' hat die Verbindung abgelehnt" } },
	};
	for (const Case & c : cases) {
		for (const bool german : { false, true }) {
			SCOPED_TRACE(std::string(c.m_what) + (german ? ", German" : ", English"));
			std::unique_ptr<test::German> translation;
			if (german) {
				translation.reset(new test::German);
				ASSERT_TRUE(translation->m_loaded);
			}
			m_view.clear();
			c.m_write();
			const QStringList expected = german ? c.m_german : c.m_english;
			QStringList shown = viewLines();
			shown.removeAll(QString(54, '-'));
			EXPECT_EQ(shown, expected);
			const QString logFile = QString::fromStdString(test::readFile(m_dir.file("Hygrion6.log")));
			for (const QString & line : expected)
				EXPECT_TRUE(logFile.contains("\t" + line + "\n")) << line.toStdString();
		}
	}
}



// The libraries' lines that the program translates, written by the libraries themselves (a material
// file read and prepared, a missing material file, Clean project on an empty project) and a few
// written directly: lines that only resemble a listed one, a line nobody listed, a listed line as
// the second line of a message and as a continuation. Log-file and view level 2, so that the
// preparation line shows as well.
TEST_F(HyrGermanLog, LibraryLinesOfTheApplicationLogInTheProgramsLanguage) {
	m_handler.setConsoleVerbosityLevel(2);
	m_handler.setLogfileVerbosityLevel(2);
	const std::string brick = std::string(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6";
	const QString missing = QString::fromStdString(m_dir.path()) + "/moved/Masonry_101.m6";
	struct Case {
		const char *			m_what;
		std::function<void()>	m_write;
		/*! Lines of the view in English, then in German; the log file holds each of them with
			the marker of its type in front.
		*/
		QStringList				m_english;
		QStringList				m_german;
		const char *			m_marker;
	};
	const std::vector<Case> cases = {
		{ "material read and prepared",
		  [&]() {
			  MM::Material material;
			  material.read(KOR::Path(brick));
			  material.prepareCalculation(true);
		  },
		  { "Reading material file 'brick_hygrothermal_7.m6'.", "Preparing material 'Brick' ID: 7 for calculation." },
		  { "Materialdatei 'brick_hygrothermal_7.m6' wird gelesen.",
			"Material 'Brick' (ID 7) wird für die Berechnung vorbereitet." },
		  "[Progress]" },
		{ "material file missing",
		  [&]() {
			  try {
				  MM::Material().read(KOR::Path(missing.toStdString()));
				  ADD_FAILURE() << "a missing material file was read";
			  }
			  catch (KOR::Exception & ex) {
				  m_view.clear();
				  ex.writeMsgStackToError();
			  }
		  },
		  { "Cannot open file: '" + missing + "'" },
		  { "Die Datei '" + missing + "' kann nicht geöffnet werden." },
		  "[Error   ]" },
		{ "unused definitions removed",
		  []() { HYGRION::Project().clean(); },
		  { "Removed unused definitions from project", "0 materials (of 0) used:", "0 interface definitions (of 0) used:",
			"0 initial conditions (of 0) used:", "0 field conditions (of 0) used:", "0 contact conditions (of 0) used:",
			"0 boundary conditions (of 0) used:", "0 climate conditions (of 0) used:",
			"0 output file definition (of 0) used:", "0 output grids (of 0) used:" },
		  { "Unbenutzte Definitionen aus dem Projekt entfernt", "0 Materialien (von 0) verwendet:",
			"0 Oberflächen (von 0) verwendet:", "0 Anfangsbedingungen (von 0) verwendet:",
			"0 Feldbedingungen (von 0) verwendet:", "0 Kontaktbedingungen (von 0) verwendet:",
			"0 Randbedingungen (von 0) verwendet:", "0 Klimabedingungen (von 0) verwendet:",
			"0 Ausgabedateien (von 0) verwendet:", "0 Ausgabegitter (von 0) verwendet:" },
		  "[Progress]" },
		{ "a placeholder's text that looks like a placeholder",
		  []() { KOR::KOR_Message("Reading material file 'a%2b%1.m6'.\n", KOR::MSG_PROGRESS, "[Material::read]", 1); },
		  { "Reading material file 'a%2b%1.m6'." }, { "Materialdatei 'a%2b%1.m6' wird gelesen." }, "[Progress]" },
		{ "the second line of a message",
		  []() {
			  KOR::KOR_Message("Error during cleaning Hygrion project structure.\nCannot open file: '/x/y.m6'",
							   KOR::MSG_ERROR, "[Project::clean]", 1);
		  },
		  { "Error during cleaning Hygrion project structure.", "Cannot open file: '/x/y.m6'" },
		  { "Error during cleaning Hygrion project structure.", "Die Datei '/x/y.m6' kann nicht geöffnet werden." },
		  "[Error   ]" },
	};
	// lines that pass unchanged in both languages: each differs from a listed line by a little
	const QStringList unchanged = {
		"Reading material file 'a.m6'. Done.",			// more after the line
		"Now Reading material file 'a.m6'.",			// more before it
		"Reading material file a.m6.",					// no quotes
		"Reading material files 'a.m6'.",				// another word
		"reading material file 'a.m6'.",				// another case
		"Removed unused definitions from project.",		// a full stop more
		"materials (of 2) used:",						// the number missing
		"Creating output file 'Internal_MoistMassIntegral'.",	// a library line nobody listed
	};
	for (const bool german : { false, true }) {
		SCOPED_TRACE(german ? "German" : "English");
		std::unique_ptr<test::German> translation;
		if (german) {
			translation.reset(new test::German);
			ASSERT_TRUE(translation->m_loaded);
		}
		for (const Case & c : cases) {
			SCOPED_TRACE(c.m_what);
			m_view.clear();
			c.m_write();
			const QStringList expected = german ? c.m_german : c.m_english;
			EXPECT_EQ(viewLines(), expected);
			const QString logFile = QString::fromStdString(test::readFile(m_dir.file("Hygrion6.log")));
			for (const QString & line : expected) {
				const QRegularExpression record(QRegularExpression::escape(QString(c.m_marker) + "\t") + "[^\n]*\t *"
												+ QRegularExpression::escape(line) + "\n");
				EXPECT_TRUE(record.match(logFile).hasMatch()) << line.toStdString();
			}
		}
		m_view.clear();
		for (const QString & line : unchanged)
			KOR::KOR_Message(line.toStdString() + "\n", KOR::MSG_PROGRESS, "[test]", 1);
		// a continuation is a piece of a line, never translated
		KOR::KOR_Message("Reading material file 'c.m6'.", KOR::MSG_CONT, "[test]", 1);
		EXPECT_EQ(viewLines(), unchanged + QStringList{ "Reading material file 'c.m6'." });
		const QString logFile = QString::fromStdString(test::readFile(m_dir.file("Hygrion6.log")));
		for (const QString & line : unchanged)
			EXPECT_TRUE(logFile.contains("\t" + line + "\n")) << line.toStdString();
		EXPECT_TRUE(logFile.endsWith("Reading material file 'c.m6'."));
	}
}

TEST(HyrGermanTexts, WindowsFormerlyTitledDialog) {
	test::SettingsScope settings{false};
	struct Case {
		const char *					m_what;
		std::function<QWidget *()>		m_create;
		QString							m_english;
		QString							m_german;
	};
	const std::vector<Case> cases = {
		{ "help", []() { return new HyrShowHelpDialog(nullptr); }, "Help", "Hilfe" },
		{ "date input", []() { return new QtVela::DateTimeInputDialog(nullptr); }, "Choose a date", "Datum wählen" },
		{ "schedule", []() { return new HyrScheduleEditDialog(nullptr); }, "Edit schedule", "Zeitplan bearbeiten" },
		{ "log file", []() { return new HyrLogFileDialog(nullptr); }, "Log file", "Logdatei" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_what);
		std::unique_ptr<QWidget> english(c.m_create());
		EXPECT_EQ(english->windowTitle(), c.m_english);
		test::German translation;
		ASSERT_TRUE(translation.m_loaded);
		std::unique_ptr<QWidget> german(c.m_create());
		EXPECT_EQ(german->windowTitle(), c.m_german);
	}
}


TEST(HyrGermanTexts, HelpDialogNamedAfterItsGermanPage) {
	test::SettingsScope settings{false};
	test::TempDir tmp;
	const std::string page = tmp.path() + "/Hilfe.html";
	test::writeFile(page, "<html><head><title>Materialdatenbank</title></head><body><p>Seite</p></body></html>");
	test::German translation;
	ASSERT_TRUE(translation.m_loaded);
	HyrShowHelpDialog dialog(nullptr);
	EXPECT_EQ(dialog.windowTitle(), "Hilfe");
	dialog.textBrowser()->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
	EXPECT_EQ(dialog.windowTitle(), "Materialdatenbank");
}


// The preparation line names the material as the program's language does (the start sets the
// texts' language, HyrStartLanguage::install()): the file's name in that language, else its
// English name.
TEST_F(HyrGermanLog, PreparedMaterialIsNamedInTheProgramsLanguage) {
	m_handler.setConsoleVerbosityLevel(2);
	m_handler.setLogfileVerbosityLevel(2);
	const test::German german;
	ASSERT_TRUE(german.m_loaded);
	const std::string language = KOR::MultiLanguageString::m_language;
	KOR::MultiLanguageString::m_language = "de";
	MM::Material masonry;
	masonry.read(KOR::Path(std::string(HYGRION_EXAMPLES_DIR) + "/materials/Masonry_101.m6"));
	MM::Material brick;
	brick.read(KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6"));
	// named in English only
	brick.m_identification.m_name = KOR::MultiLanguageString("en: Brick");
	m_view.clear();
	masonry.prepareCalculation(true);
	brick.prepareCalculation(true);
	KOR::MultiLanguageString::m_language = language;
	EXPECT_EQ(viewLines(), (QStringList{ "Material 'Mauerwerk (Beispiel)' (ID 101) wird für die Berechnung vorbereitet.",
										 "Material 'Brick' (ID 7) wird für die Berechnung vorbereitet." }));
}
