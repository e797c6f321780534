// The language the program runs in, chosen at the start by the command line, the stored choice or
// the desktop's locale, is the one of help, of the preferences' URL list and of the settings
// written at the end, so that the next start runs in it again.

#include <memory>
#include <string>

#include <QFile>
#include <QLocale>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_MultiLanguageString.h>

#include <QtVela_LanguageHandler.h>

#include "AppTestSupport.h"
#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrPreferencesPageURLs.h"
#include "HyrSettings.h"
#include "HyrStartLanguage.h"
#include "UrlRecorder.h"

namespace {

/*! The language of the test program put back when the object goes: its English texts without
	translations, its default locale and the language of the libraries' texts, all of which a
	start in another language changes (HyrStartLanguage::install()).
*/
class TestProgramLanguage {
public:
	TestProgramLanguage() : m_locale(QLocale()), m_language(KOR::MultiLanguageString::m_language) {}
	~TestProgramLanguage() {
		QtVela::LanguageHandler::instance().installTranslator("en");
		QLocale::setDefault(m_locale);
		KOR::MultiLanguageString::m_language = m_language;
	}
	TestProgramLanguage(const TestProgramLanguage &) = delete;
	TestProgramLanguage & operator=(const TestProgramLanguage &) = delete;

private:
	const QLocale		m_locale;
	const std::string	m_language;
};

/*! The "LangID" of the settings store; an invalid value when none is stored. */
QVariant storedLanguage() {
	return QSettings(HYR_ORGANIZATION, HYR_APPLICATION_NAME).value("LangID");
}

/*! One start of the program as main() makes it, up to the window closed by the user: settings
	read, language installed for the desktop's locale 'localeName'; returns the page that F1
	opens in the main window, and checks the language of the preferences' URL page.
*/
QString startPressF1AndQuit(const QString & localeName, bool expectGerman) {
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	settings.read();
	QtVela::LanguageHandler::setup(settings.m_organization, settings.m_appName, HYR_PROGRAM_NAME);
	EXPECT_EQ(HyrStartLanguage::install(settings, false, localeName), QString());
	EXPECT_EQ(settings.m_langId, expectGerman ? "de" : "en");
	// the libraries' messages name materials in it
	EXPECT_EQ(KOR::MultiLanguageString::m_language, expectGerman ? "de" : "en");

	test::UrlRecorder urls;
	QString page;
	{
		HyrMainWindow window;
		window.show();
		EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
		QTest::keyClick(&window, Qt::Key_F1);
		QCoreApplication::processEvents();
		EXPECT_EQ(urls.m_urls.size(), 1);
		if (!urls.m_urls.isEmpty())
			page = urls.m_urls.front().toLocalFile();

		// the URL list opens on the addresses of that language
		HyrPreferencesPageURLs urlPage(nullptr);
		EXPECT_EQ(urlPage.findChild<QRadioButton *>("radioButtonGerman")->isChecked(), expectGerman);
		EXPECT_EQ(urlPage.findChild<QRadioButton *>("radioButtonEnglish")->isChecked(), !expectGerman);

		// the user quits: the window writes the settings
		window.close();
	}
	return page;
}

} // namespace


// A German desktop and an empty home: help is German at the first start and, the settings
// written at the quit, at the next one too.
TEST(HyrStartLanguage, GermanDesktopGivesGermanHelpAlsoAfterARestart) {
	const TestProgramLanguage restored;
	test::InstalledHelp help;
	ASSERT_TRUE(help.m_installed);
	const QString germanIndex = help.m_dir + "/help_index_de.html";
	ASSERT_TRUE(QFile::exists(germanIndex));
	ASSERT_FALSE(storedLanguage().isValid());

	EXPECT_EQ(startPressF1AndQuit("de_DE.UTF-8", true), germanIndex);
	EXPECT_EQ(storedLanguage().toString(), "de");
	// the desktop has become English meanwhile: the stored choice stays
	EXPECT_EQ(startPressF1AndQuit("en_US.UTF-8", true), germanIndex);
	EXPECT_EQ(storedLanguage().toString(), "de");
}


// What each start runs in and what it stores; only a stored language that is not shipped gives
// the notice.
TEST(HyrStartLanguage, CommandLineStoredChoiceAndDesktop) {
	const TestProgramLanguage restored;
	const struct {
		const char *	m_what;
		const char *	m_stored;		///< nullptr: nothing stored
		const char *	m_given;		///< --lang; nullptr: not given
		const char *	m_locale;
		const char *	m_runsIn;
		const char *	m_notice;
	} cases[] = {
		{ "German desktop", nullptr, nullptr, "de_AT", "de", "" },
		{ "English desktop", nullptr, nullptr, "en_GB.UTF-8", "en", "" },
		{ "French desktop, not shipped", nullptr, nullptr, "fr_FR.UTF-8", "en", "" },
		{ "C locale", nullptr, nullptr, "C", "en", "" },
		{ "stored German", "de", nullptr, "en_US", "de", "" },
		{ "stored English", "en", nullptr, "de_DE", "en", "" },
		{ "stored, not shipped", "it", nullptr, "de_DE", "en", "it" },
		{ "command line over stored", "de", "en", "de_DE", "en", "" },
		{ "command line over desktop", nullptr, "de", "en_US", "de", "" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		{
			QSettings store(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
			store.clear();
			if (c.m_stored != nullptr)
				store.setValue("LangID", c.m_stored);
		}
		HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
		settings.setDefaults();
		settings.read();
		if (c.m_given != nullptr)
			settings.m_langId = c.m_given;
		QtVela::LanguageHandler::setup(settings.m_organization, settings.m_appName, HYR_PROGRAM_NAME);
		EXPECT_EQ(HyrStartLanguage::install(settings, c.m_given != nullptr, c.m_locale), c.m_notice);
		EXPECT_EQ(settings.m_langId, c.m_runsIn);
		settings.write(QByteArray(), QByteArray());
		EXPECT_EQ(storedLanguage().toString(), c.m_runsIn);
		// the libraries' messages name materials in the language it runs in
		EXPECT_EQ(KOR::MultiLanguageString::m_language, c.m_runsIn);
	}
}


// An empty language id (no language installed yet) is never written over a stored one.
TEST(HyrStartLanguage, EmptyLanguageIsNotWritten) {
	QSettings(HYR_ORGANIZATION, HYR_APPLICATION_NAME).setValue("LangID", "de");
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	settings.m_langId.clear();
	settings.write(QByteArray(), QByteArray());
	EXPECT_EQ(storedLanguage().toString(), "de");
}
