// In German the program's own lines of the application log (the log dock and the log file) and
// the titles of its small windows are German; without a translator they stay the English texts
// that the log's readers and the other tests know.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <KOR_MessageHandlerRegistry.h>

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
