/*
 * Checks how a language id is found, stored and turned into installed translators and a default
 * number locale, and how number texts are read back. The fixture's tests share process-wide state:
 * one handler, the installed translators, the default QLocale and a settings store, so each test
 * begins with a cleared store and ends with English and the earlier default locale. Two probe
 * texts, one from the program's translation and one from Qt's, show separately which translator is
 * active. Captured messages are compared literally, so their wording and order count. The tests
 * without the fixture cover the shipped languages and the parsing of numbers.
 */
#include <cstdlib>
#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

#include <QtVela_Directories.h>
#include <QtVela_LanguageHandler.h>
#include <QtVela_Locale.h>

#include "QtTestPrinters.h"
#include "TestMessageCapture.h"

namespace {

// The same pair goes to the handler's setup() and to the QSettings objects built here, so the
// tests read and clear the very store that the handler writes.
const QString ORG = "HygrionTest";
const QString APP = "Languages";

/*! A text of the program's translation fixture and one of Qt's own translation. */
QString appText() { return QCoreApplication::translate("Settings", "Do not show this dialog again."); }
// translate() returns the source text when no installed translator knows it, so "Cancel" here
// means that no Qt translation is active.
QString qtText() { return QCoreApplication::translate("QProgressDialog", "Cancel"); }

QString storedLangId() {
	return QSettings(ORG, APP).value("LangID", "<none>").toString();
}

/*! The texts of the captured messages, each with its function id and level. */
std::vector<std::string> messages(const test::MessageCapture & capture) {
	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : capture.m_entries) {
		// A message of another type fails the test but is still added, so the later comparison
		// shows its text too.
		EXPECT_EQ(e.type, KOR::MSG_PROGRESS);
		texts.push_back(e.functionId + " " + std::to_string(e.level) + " " + e.text);
	}
	return texts;
}

/*! The handler set up for the fixture's store; the default locale and the installed translators
	are put back afterwards (the handler is one per process).
*/
class QtVelaLanguageHandler : public ::testing::Test {
protected:
	// The store is cleared here as well as in TearDown(): an id left by a run that broke off would
	// otherwise decide what langId() returns.
	void SetUp() override {
		QtVela::Directories::appname = "Hygrion6";
		QtVela::LanguageHandler::setup(ORG, APP, "Hygrion6");
		QSettings(ORG, APP).clear();
	}
	void TearDown() override {
		// The order matters: installing "en" sets the default locale and stores an id itself, so
		// the locale is put back and the store cleared only afterwards.
		QtVela::LanguageHandler::instance().installTranslator("en");
		QLocale::setDefault(m_defaultLocale);
		QSettings(ORG, APP).clear();
	}

	// Default constructed, so it holds the default locale as it was when the fixture object was
	// built, before SetUp() and the test body ran.
	QLocale m_defaultLocale;
};

} // namespace


// The French test needs exactly this mix: Qt's file is there, the program's is not. A failure here
// explains failures of the translator tests below.
TEST_F(QtVelaLanguageHandler, FixturesArePresent) {
	EXPECT_TRUE(QFileInfo::exists(QtVela::Directories::translationsFilePath("de")));
	EXPECT_TRUE(QFileInfo::exists(QtVela::Directories::qtTranslationsFilePath("de")));
	EXPECT_TRUE(QFileInfo::exists(QtVela::Directories::qtTranslationsFilePath("fr")));
	EXPECT_FALSE(QFileInfo::exists(QtVela::Directories::translationsFilePath("fr")));
}


// The id is the part before the first underscore, so "sr_RS_x" gives "sr"; a name without one is
// taken whole, like "C". An empty part, from "" or "_AT", gives "en".
TEST_F(QtVelaLanguageHandler, LangIdFromLocaleName) {
	const struct {
		QString	name;
		QString	id;
	} cases[] = {
		{"de_AT", "de"}, {"de_DE", "de"}, {"pt_BR", "pt"}, {"C", "C"}, {"en", "en"}, {"", "en"}, {"_AT", "en"},
		{"sr_RS_x", "sr"},
	};
	for (const auto & c : cases)
		EXPECT_EQ(QtVela::LanguageHandler::langIdForLocaleName(c.name), c.id) << c.name.toStdString();

	// The capture starts after the table, so that only the messages of the one call below are
	// compared.
	test::MessageCapture capture;
	QtVela::LanguageHandler::langIdForLocaleName("de_AT");
	EXPECT_EQ(messages(capture), (std::vector<std::string>{
		"[LanguageHandler::langId] 2 System locale: 'de_AT'.\n",
		"[LanguageHandler::langId] 2 Translation required for locale: 'de'.\n"}));
}


// CTest runs this test case once more for each locale below (LC_ALL set for the process)
TEST_F(QtVelaLanguageHandler, LangIdFromTheSystemLocale) {
	const std::map<std::string, QString> expected{{"C", "C"}, {"de_AT.UTF-8", "de"}, {"fr_FR.UTF-8", "fr"}};
	const char * lcAll = std::getenv("LC_ALL");
	// Checked before the lookup, because a std::string key must not be built from a null pointer;
	// the next check keeps at() from throwing.
	ASSERT_NE(lcAll, nullptr);
	ASSERT_TRUE(expected.count(lcAll)) << "no expectation for LC_ALL=" << lcAll;
	test::MessageCapture capture;
	// SetUp() has emptied the store, so the system locale decides here.
	EXPECT_EQ(QtVela::LanguageHandler::langId(), expected.at(lcAll));
	EXPECT_EQ(capture.m_entries.size(), 2u);

	// a stored id wins over the system locale
	QtVela::LanguageHandler::setLangId("it");
	EXPECT_EQ(storedLangId(), "it");
	// No locale in the table gives "it", so this value can only come from the store.
	EXPECT_EQ(QtVela::LanguageHandler::langId(), "it");
}


TEST_F(QtVelaLanguageHandler, GermanInstallsBothTranslatorsAndTheGermanNumberLocale) {
	// Both source texts must be seen first; with a translator left over from an earlier test the
	// checks below would prove nothing.
	ASSERT_EQ(appText(), "Do not show this dialog again.");
	ASSERT_EQ(qtText(), "Cancel");
	test::MessageCapture capture;
	QtVela::LanguageHandler::instance().installTranslator("de");
	EXPECT_EQ(appText(), "Diesen Dialog nicht wieder anzeigen.");
	EXPECT_EQ(qtText(), "Abbrechen");
	EXPECT_EQ(storedLangId(), "de");
	EXPECT_EQ(QLocale().language(), QLocale::German);
	EXPECT_EQ(QtVela::Locale().toString(1234.5), "1234,5");
	// A plain German locale would write "1.234.567,25"; the points are missing because the
	// installed default locale omits group separators.
	EXPECT_EQ(QLocale().toString(1234567.25, 'f', 2), "1234567,25");
	const std::string id = "[LanguageHandler::installTranslator] 1 ";
	// Both paths are reported first, then the result for Qt's file, then the one for the program's
	// file.
	EXPECT_EQ(messages(capture), (std::vector<std::string>{
		id + "App translation file path = '" + QtVela::Directories::translationsFilePath("de").toStdString() + "'.\n",
		id + "Qt translation file path  = '" + QtVela::Directories::qtTranslationsFilePath("de").toStdString() + "'.\n",
		id + "Qt translation file loaded successfully\n",
		id + "Application translator loaded successfully\n"}));

	// installing again replaces the translators: still exactly one set
	QtVela::LanguageHandler::instance().installTranslator("de");
	EXPECT_EQ(appText(), "Diesen Dialog nicht wieder anzeigen.");
	// A German translator left over from the repeated installation would still translate after
	// this call; the source texts show that none is left.
	QtVela::LanguageHandler::instance().installTranslator("en");
	EXPECT_EQ(appText(), "Do not show this dialog again.");
	EXPECT_EQ(qtText(), "Cancel");
}


TEST_F(QtVelaLanguageHandler, EnglishAfterGermanRemovesBoth) {
	QtVela::LanguageHandler::instance().installTranslator("de");
	ASSERT_EQ(qtText(), "Abbrechen");
	test::MessageCapture capture;
	QtVela::LanguageHandler::instance().installTranslator("en");
	// English needs no translation file, so not even a path is reported.
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_EQ(appText(), "Do not show this dialog again.");
	EXPECT_EQ(qtText(), "Cancel");
	EXPECT_EQ(storedLangId(), "en");
	const QLocale locale;
	EXPECT_EQ(locale.language(), QLocale::English);
	// The first flag acts on writing, the second on reading: 1234567.5 becomes "1234567.5", and a
	// text such as "1,234.5" is refused.
	EXPECT_TRUE(locale.numberOptions().testFlag(QLocale::OmitGroupSeparator));
	EXPECT_TRUE(locale.numberOptions().testFlag(QLocale::RejectGroupSeparator));
	EXPECT_EQ(locale.toString(1234567.5, 'f', 1), "1234567.5");
	EXPECT_EQ(QtVela::Locale().toString(1234.5), "1234.5");
}


TEST_F(QtVelaLanguageHandler, FrenchWithoutProgramFileInstallsOnlyQtsTranslator) {
	// The stored id and the default locale are set to values other than French, so that the checks
	// below can tell "left alone" from "written".
	QtVela::LanguageHandler::setLangId("de");
	QLocale::setDefault(QLocale(QLocale::English));
	test::MessageCapture capture;
	QtVela::LanguageHandler::instance().installTranslator("fr");
	EXPECT_EQ(qtText(), "Annuler");
	EXPECT_EQ(appText(), "Do not show this dialog again.");
	EXPECT_EQ(storedLangId(), "de");
	// Only the language is kept. The locale set above groups digits and would write 1800 as
	// "1,800.0"; after the call the separator is gone.
	EXPECT_EQ(QLocale().language(), QLocale::English);
	// without group separators (tables format with the default locale, "%L1")
	EXPECT_EQ(QString("%L1").arg(1800.0, 0, 'f', 1), "1800.0");
	const std::string id = "[LanguageHandler::installTranslator] 1 ";
	const std::string appPath = QtVela::Directories::translationsFilePath("fr").toStdString();
	// The program's file is reported after Qt's, and its failure does not undo Qt's translator.
	EXPECT_EQ(messages(capture), (std::vector<std::string>{
		id + "App translation file path = '" + appPath + "'.\n",
		id + "Qt translation file path  = '" + QtVela::Directories::qtTranslationsFilePath("fr").toStdString() + "'.\n",
		id + "Qt translation file loaded successfully\n",
		id + "Could not load application translator file: '" + appPath + "'.\n"}));
}


// Texts and numbers are switched separately: the Italian program file changes the texts and the
// stored id, while the number locale set by "de" stays.
TEST_F(QtVelaLanguageHandler, ItalianKeepsTheGermanNumberLocale) {
	QtVela::LanguageHandler::instance().installTranslator("de");
	QtVela::LanguageHandler::instance().installTranslator("it");
	EXPECT_EQ(appText(), "Non mostrare più questo dialogo.");
	EXPECT_EQ(storedLangId(), "it");
	EXPECT_EQ(QLocale().language(), QLocale::German);
	EXPECT_EQ(QtVela::Locale().toString(1234.5), "1234,5");
}


TEST_F(QtVelaLanguageHandler, UnknownLanguageInstallsNothing) {
	// German comes first to show that its translators are removed even when nothing can replace
	// them, while the stored id stays "de".
	QtVela::LanguageHandler::instance().installTranslator("de");
	test::MessageCapture capture;
	QtVela::LanguageHandler::instance().installTranslator("xx");
	EXPECT_EQ(appText(), "Do not show this dialog again.");
	EXPECT_EQ(qtText(), "Cancel");
	EXPECT_EQ(storedLangId(), "de");
	ASSERT_EQ(capture.m_entries.size(), 4u);
	// Entries 0 and 1 are the two paths, so index 2 is the result for Qt's file.
	EXPECT_EQ(capture.m_entries[2].text, "Could not load system translator file: 'qt_xx'.\n");
}


// A language without a translation (the "C" of a C locale, a language not shipped) keeps the
// language of the default locale, which has group separators of its own, but writes and reads
// numbers without them, as English and German do.
TEST_F(QtVelaLanguageHandler, EveryLanguageShowsNumbersWithoutGroupSeparators) {
	// For "C", "xx" and "fr" the decimal sign comes from the default locale, for "de" and "en"
	// from the language: "de" starts from an English locale and still shows "1800,5".
	const struct {
		const char *	langId;
		QLocale			defaultLocale;
		const char *	shown;
	} cases[] = {
		// the system locale of the test run (LC_ALL=C: the C locale, which groups with ",")
		{ "C", QLocale::system(), "1800.5" },
		{ "xx", QLocale(QLocale::English, QLocale::UnitedStates), "1800.5" },
		{ "fr", QLocale(QLocale::French, QLocale::France), "1800,5" },
		{ "de", QLocale(QLocale::English, QLocale::UnitedStates), "1800,5" },
		{ "en", QLocale(QLocale::French, QLocale::France), "1800.5" },
	};
	for (const auto & c : cases) {
		QLocale::setDefault(c.defaultLocale);
		// Guards the table: with a default locale that writes no separators, the checks after the
		// installation would pass without the handler doing anything.
		EXPECT_NE(QString("%L1").arg(1800.5, 0, 'f', 1), c.shown) << c.langId << ": the default locale groups";
		QtVela::LanguageHandler::instance().installTranslator(c.langId);
		EXPECT_EQ(QString("%L1").arg(1800.5, 0, 'f', 1), c.shown) << c.langId;
		EXPECT_EQ(QLocale().toString(1800.5, 'g', 15), c.shown) << c.langId;
		bool ok = true;
		// c.defaultLocale has kept its own number options and still writes the separator, e.g.
		// "1,800.5". ok starts as true, so a call that left it alone would fail the check.
		QLocale().toDouble(c.defaultLocale.toString(1800.5, 'f', 1), &ok);
		EXPECT_FALSE(ok) << c.langId << ": a text with group separator is refused";
	}
}


// The graphical programs offer and accept the languages that ship: English (the source texts)
// and one language for each translation file of the sources.
TEST(QtVelaLanguages, ShippedAreEnglishAndTheTranslationFilesOfTheSources) {
	QStringList translated;
	// "Hygrion6_" has 9 characters and ".ts" has 3, so "Hygrion6_de.ts" with its 14 gives mid(9,
	// 2) = "de". Sorting by name makes the order of the shipped languages count too.
	for (const QString & file : QDir(QString(HYGRION_SOURCE_DIR) + "/resources/translations")
									.entryList(QStringList("Hygrion6_*.ts"), QDir::Files, QDir::Name))
		translated << file.mid(9, file.size() - 12);
	EXPECT_EQ(QtVela::LanguageHandler::shippedLanguages(), QStringList("en") + translated);
	// The literal pins the present set: another translation file also means changing this line and
	// the two message texts at the end of the test.
	EXPECT_EQ(QtVela::LanguageHandler::shippedLanguagesText(), "en;de");

	struct Case {
		const char *	m_id;
		bool			m_shipped;
		const char *	m_name;
		const char *	m_startsIn;
	};
	// Ids are matched exactly, so "DE" and "de_DE" are not taken for "de". An id that is not
	// shipped serves as its own name.
	const Case cases[] = {
		{ "en", true, "English", "en" },
		{ "de", true, "Deutsch", "de" },
		// ids of other programs' translations, other spellings and none
		{ "it", false, "it", "en" },
		{ "fr", false, "fr", "en" },
		{ "cz", false, "cz", "en" },
		{ "DE", false, "DE", "en" },
		{ "de_DE", false, "de_DE", "en" },
		{ "", false, "", "en" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_id);
		EXPECT_EQ(QtVela::LanguageHandler::isShipped(c.m_id), c.m_shipped);
		EXPECT_EQ(QtVela::LanguageHandler::languageName(c.m_id), c.m_name);
		bool fallback = false;
		// The flag tells English by choice from English as a substitute: "en" gives "en" and
		// false, "it" gives "en" and true.
		EXPECT_EQ(QtVela::LanguageHandler::shippedOrEnglish(c.m_id, &fallback), c.m_startsIn);
		EXPECT_EQ(fallback, !c.m_shipped);
	}
	// The ids are joined with ", " here, but with ";" in shippedLanguagesText().
	EXPECT_EQ(QtVela::LanguageHandler::notShippedMessage("it"), "Language 'it' is not available; available languages: en, de.");
	EXPECT_EQ(QtVela::LanguageHandler::startsInEnglishNotice("it"),
			  "Language 'it' is not available; available languages: en, de. The program starts in English.");
}


TEST(QtVelaLocale, ToDoubleWithFallback) {
	// There is no fixture to restore the default locale, so it is put back by hand at the end; the
	// checks are all EXPECT, so a failure does not skip that line.
	const QLocale before;
	struct Case {
		QLocale::Language	language;
		QString				text;
		bool				ok;
		double				value;
	};
	// Under German a point is refused when one to three digits are followed by full groups of
	// three: "12.500" fails, "1234.567" and "1.0000" pass. "0.125" passes too, as a grouped number
	// does not start with zero. The fallback works one way only: English does not accept "1,5".
	const Case cases[] = {
		{QLocale::German, "0,5", true, 0.5},
		{QLocale::German, "0.5", true, 0.5},
		// grouped in thousands: a German reader means a thousand, the C form reads one
		{QLocale::German, "1.000", false, 0},
		{QLocale::German, "2.125", false, 0},
		{QLocale::German, "12.500", false, 0},
		{QLocale::German, "1.000.000", false, 0},
		{QLocale::German, " -1.000 ", false, 0},
		{QLocale::German, "+999.999", false, 0},
		// no group of digits: the point is a decimal point
		{QLocale::German, "0.125", true, 0.125},
		{QLocale::German, "1.5", true, 1.5},
		{QLocale::German, "2.55", true, 2.55},
		{QLocale::German, "1.0000", true, 1},
		{QLocale::German, "1000.5", true, 1000.5},
		{QLocale::German, "1234.567", true, 1234.567},
		{QLocale::German, "1.000e3", true, 1000},
		{QLocale::German, "1000", true, 1000},
		{QLocale::German, "1.234,5", false, 0},
		{QLocale::German, "-2,5e3", true, -2500},
		{QLocale::German, "abc", false, 0},
		{QLocale::German, "", false, 0},
		{QLocale::English, "1.5", true, 1.5},
		{QLocale::English, "1.000", true, 1},
		{QLocale::English, "1,5", false, 0},
		{QLocale::English, "1,234.5", false, 0},
	};
	for (const Case & c : cases) {
		QLocale::setDefault(QLocale(c.language));
		// Preset to the opposite of the expected result, so a call that never writes ok is
		// noticed.
		bool ok = !c.ok;
		EXPECT_EQ(QtVela::Locale().toDoubleWithFallback(c.text, &ok), c.value) << c.text.toStdString();
		EXPECT_EQ(ok, c.ok) << c.text.toStdString();
	}
	// the refusal of a grouped text names what it may mean; none for any other text
	QLocale::setDefault(QLocale(QLocale::German));
	// One point leaves two readings, and both are offered, the decimal one with the German comma:
	// "12.500" gives 12500 or 12,5. Blanks around the text are dropped from the quotation, while a
	// plus sign stays in it but not in the suggestions.
	EXPECT_EQ(QtVela::Locale().groupedThousandsRefusal("1.000"), "\"1.000\" may mean 1000 or 1. Type \"1000\" or \"1\".");
	EXPECT_EQ(QtVela::Locale().groupedThousandsRefusal(" 12.500"), "\"12.500\" may mean 12500 or 12,5. Type \"12500\" or \"12,5\".");
	EXPECT_EQ(QtVela::Locale().groupedThousandsRefusal("+2.125"), "\"+2.125\" may mean 2125 or 2,125. Type \"2125\" or \"2,125\".");
	// With two points the text cannot be a decimal number, so a single reading is offered.
	EXPECT_EQ(QtVela::Locale().groupedThousandsRefusal("1.000.000"), "\"1.000.000\" may mean 1000000. Type it without points: \"1000000\".");
	for (const char * text : { "0.125", "0.250", "00.12", "1.5", "1.0000", "1234.567", "1.000,5", "", "." })
		EXPECT_EQ(QtVela::Locale().groupedThousandsRefusal(text), "") << text;
	QLocale::setDefault(QLocale(QLocale::English));
	// The English decimal sign is the point, so "1.000" has one reading and nothing is refused.
	EXPECT_FALSE(QtVela::Locale().readsAsGroupedThousands("1.000"));
	EXPECT_EQ(QtVela::Locale().groupedThousandsRefusal("1.000"), "");
	// no group separators written, whatever the default locale says
	QLocale::setDefault(QLocale(QLocale::German));
	// The default locale set above does group digits, so it is QtVela::Locale itself that leaves
	// the points out.
	EXPECT_EQ(QtVela::Locale().toString(1234567.5, 'f', 1), "1234567,5");
	QLocale::setDefault(before);
}
