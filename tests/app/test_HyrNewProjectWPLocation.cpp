#include <memory>
#include <string>

#include <QFile>
#include <QLocale>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWizard>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include <HYGRION_Init.h>

#include "AppTestSupport.h"
#include "ClimateDatabaseFixture.h"
#include "GermanTexts.h"
#include "HyrClimateTreeSelector.h"
#include "HyrNewProjectWPLocation.h"
#include "HyrWizardSeedLocation.h"
#include "TestMessageCapture.h"

namespace {

// the station of the built-in climate database that a first start selects
const char * const DEFAULT_NAME = "NLD_De_Bilt_2000";
const char * const NO_CLIMATE = "No valid climate data selected.";

/*! A climate database "DE/Test.c6b" and a user climate database "U/Mine.c6b" (both the constant
	year of Berlin), and the page in a wizard of its own.
*/
class LocationPage : public test::ClimateDatabaseFixture {
protected:
	void SetUp() override {
		ClimateDatabaseFixture::SetUp();
		test::writeC6b(databaseFile("DE/Test.c6b"), test::constantYear());
		test::writeC6b(userFile("U/Mine.c6b"), test::constantYear());
	}
	void TearDown() override {
		m_wizard.reset();
		ClimateDatabaseFixture::TearDown();
	}

	/*! A new page (built from the databases and settings as they are now). */
	HyrNewProjectWPLocation * makePage() {
		m_wizard.reset(new QWizard);
		m_page = new HyrNewProjectWPLocation;
		m_wizard->addPage(m_page);
		return m_page;
	}

	QTreeWidget * tree() const { return m_page->findChild<QTreeWidget *>("treeWidget"); }
	HyrClimateTreeSelector * selector() const { return m_page->findChild<HyrClimateTreeSelector *>(); }
	QTextBrowser * browser() const { return m_page->findChild<QTextBrowser *>("textBrowserDescription"); }
	QRadioButton * radio(const char * name) const { return m_page->findChild<QRadioButton *>(name); }
	QString description() const { return browser()->toPlainText(); }
	QString selectedName() const { return selector()->selectedClimate().m_name; }

	/*! Picks the data set in the tree as the user does (the selector announces it). */
	void pick(const QString & name) {
		const QList<QTreeWidgetItem *> items =
				tree()->findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive | Qt::MatchRecursive, 1);
		ASSERT_FALSE(items.isEmpty()) << name.toStdString();
		tree()->clearSelection();
		tree()->setCurrentItem(items.front());
		items.front()->setSelected(true);
		ASSERT_EQ(selectedName(), name);
	}

	HYGRION::Init stored() const {
		HYGRION::Init init;
		m_page->storeLocation(init);
		return init;
	}

	QString remembered() {
		return settings().m_propertyMap.value(HyrSettings::PT_NP_WIZARD_LAST_USED_CLIMATE_LOCATION).toString();
	}
	void remember(const QString & path) {
		settings().m_propertyMap[HyrSettings::PT_NP_WIZARD_LAST_USED_CLIMATE_LOCATION] = path;
	}

	/*! The albedo of the Init is 0.2 in the unit "---". */
	static void expectAlbedo(const HYGRION::Init & init) {
		const KOR::Parameter & albedo = init.m_para[HYGRION::Init::SP_ALBEDO];
		EXPECT_EQ(albedo.name, "Albedo");
		EXPECT_DOUBLE_EQ(albedo.value, 0.2);
		EXPECT_EQ(albedo.IO_unit.name(), "---");
	}

	std::unique_ptr<QWizard>	m_wizard;
	HyrNewProjectWPLocation *	m_page = nullptr;
};

} // namespace


TEST_F(LocationPage, SelectionIsStoredWithTheDatabasePlaceholder) {
	makePage();
	EXPECT_EQ(m_page->title(), "Select location and climatic data");
	// no remembered file and no default entry: nothing is selected
	EXPECT_EQ(description(), NO_CLIMATE);
	EXPECT_FALSE(m_page->validatePage());
	EXPECT_FALSE(m_wizard->field("locationSetType").toBool());

	struct Case {
		const char *	m_name;
		QString			m_file;
		const char *	m_stored;
	};
	const Case CASES[] = {
		{ "Test", databaseFile("DE/Test.c6b"), "${Climate Database}/DE/Test.c6b" },
		{ "Mine", userFile("U/Mine.c6b"), "${User Climate Database}/U/Mine.c6b" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_name);
		pick(c.m_name);
		EXPECT_TRUE(m_page->validatePage());
		// remembered only when a project is created with it
		const QString before = remembered();
		EXPECT_NE(before, c.m_file);
		const HYGRION::Init init = stored();
		EXPECT_EQ(init.m_climateDataFilePath.str(), c.m_stored);
		EXPECT_EQ(remembered(), c.m_file);
		expectAlbedo(init);
		// the location itself is left to the project's location settings
		EXPECT_TRUE(init.m_para[HYGRION::Init::SP_LONGITUDE].name.empty());
		EXPECT_FALSE(init.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION].isEnabled());
	}
}


TEST_F(LocationPage, NoLocationDataClearsThePathAndKeepsTheRememberedFile) {
	remember(userFile("U/Mine.c6b"));
	makePage();
	ASSERT_EQ(selectedName(), "Mine");
	radio("radioButtonNoClimateData")->click();
	EXPECT_TRUE(m_wizard->field("locationSetType").toBool());
	EXPECT_TRUE(selector()->isHidden());
	EXPECT_TRUE(browser()->isHidden());
	EXPECT_TRUE(m_page->validatePage());

	remember(databaseFile("DE/Test.c6b"));
	HYGRION::Init init;
	init.m_climateDataFilePath = KOR::Path("${Climate Database}/DE/Old.c6b");
	m_page->storeLocation(init);
	EXPECT_FALSE(init.m_climateDataFilePath.isValid());
	EXPECT_EQ(remembered(), databaseFile("DE/Test.c6b"));
	expectAlbedo(init);

	// the tree kept its selection while hidden
	radio("radioButtonSelectClimate")->click();
	EXPECT_FALSE(selector()->isHidden());
	EXPECT_EQ(selectedName(), "Mine");
	EXPECT_EQ(stored().m_climateDataFilePath.str(), "${User Climate Database}/U/Mine.c6b");
}


TEST_F(LocationPage, ValidatePageNeedsAnExistingFile) {
	makePage();
	pick("Test");
	EXPECT_TRUE(m_page->validatePage());
	// the file disappears while the page is shown
	ASSERT_TRUE(QFile::remove(databaseFile("DE/Test.c6b")));
	EXPECT_FALSE(m_page->validatePage());
	m_page->updateDescription(selector()->selectedClimate());
	EXPECT_EQ(description(), NO_CLIMATE);
	// without location data nothing is checked
	radio("radioButtonNoClimateData")->click();
	EXPECT_TRUE(m_page->validatePage());
}


TEST_F(LocationPage, RememberedFileThenDefaultEntry) {
	struct Case {
		const char *	m_title;
		QString			m_remembered;
		bool			m_withDefault;	// the database holds the default entry
		QString			m_selected;		// empty: nothing selected
	};
	const Case CASES[] = {
		{ "first start", QString(), true, DEFAULT_NAME },
		{ "remembered file", userFile("U/Mine.c6b"), true, "Mine" },
		{ "remembered file gone", databaseFile("DE/Gone.c6b"), true, DEFAULT_NAME },
		{ "remembered file and default gone", databaseFile("DE/Gone.c6b"), false, QString() },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		QFile::remove(databaseFile(QString("DE/%1.c6b").arg(DEFAULT_NAME)));
		if (c.m_withDefault)
			test::writeC6b(databaseFile(QString("DE/%1.c6b").arg(DEFAULT_NAME)), test::constantYear());
		remember(c.m_remembered);
		makePage();
		EXPECT_EQ(selectedName(), c.m_selected);
		EXPECT_EQ(m_page->validatePage(), !c.m_selected.isEmpty());
		EXPECT_EQ(description() == NO_CLIMATE, c.m_selected.isEmpty());

		// entering the page again selects the remembered or default file anew
		pick("Test");
		m_page->initializePage();
		EXPECT_EQ(selectedName(), c.m_selected.isEmpty() ? QString("Test") : c.m_selected);
		EXPECT_TRUE(radio("radioButtonSelectClimate")->isChecked());
	}
}


TEST_F(LocationPage, DescriptionOfTheSelectedClimate) {
	struct Case {
		const char *		m_name;
		QLocale::Language	m_language;
		QString				m_text;
	};
	const QString BERLIN = "One year, cyclic use.\nCity/Country: Berlin/Germany, Source: Test source\n";
	const Case CASES[] = {
		{ "Test", QLocale::English, "Climate data from standard database.\n" + BERLIN
			+ "Longitude: 13.40 Deg, Latitude: 52.50 Deg, Elevation: 34 m\nConstant year" },
		// the application's default number format
		{ "Mine", QLocale::German, "Climate data from user database.\n" + BERLIN
			+ "Longitude: 13,40 Deg, Latitude: 52,50 Deg, Elevation: 34 m\nConstant year" },
	};
	makePage();
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_name);
		QLocale::setDefault(QLocale(c.m_language));
		int completeChanges = 0;
		const QMetaObject::Connection counting =
				QObject::connect(m_page, &QWizardPage::completeChanged, [&completeChanges]() { ++completeChanges; });
		pick(c.m_name);
		QObject::disconnect(counting);
		EXPECT_EQ(description(), c.m_text);
		EXPECT_EQ(completeChanges, 1);
		// city, country, source and the numbers are bold
		const QString html = browser()->toHtml();
		for (const char * bold : { "Berlin", "Germany", "Test source", "34 m" })
			EXPECT_TRUE(html.contains(QString("font-weight:700;\">%1</span>").arg(bold))) << bold;
	}
	// in German with the degrees as the German screens name them (it said "13,40 Deg")
	{
		test::German german;
		ASSERT_TRUE(german.m_loaded);
		pick("Test");
		pick("Mine");
		EXPECT_TRUE(description().contains(QString::fromUtf8("Längengrad: 13,40 Grad, Breitengrad: 52,50 Grad, Höhe: 34 m")))
			<< description().toStdString();
	}
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	m_page->updateDescription(HyrClimateFileInfo());
	EXPECT_EQ(description(), NO_CLIMATE);
}


TEST_F(LocationPage, SaysWhenTheLocationHoldsNoRain) {
	// the constant year with its rain, and the same year without rain (missing values)
	MTEO::ClimateDataLoader dry = test::constantYear();
	dry.m_data[MTEO::ClimateDataLoader::RainFluxHorizontal].assign(MTEO::ClimateDataLoader::HOURS_PER_YEAR,
																	MTEO::DATA_NOT_VALID);
	dry.updateCheckBits();
	test::writeC6b(databaseFile("DE/Dry.c6b"), dry);
	makePage();
	const QString note = HyrNewProjectWPLocation::noRainText();
	pick("Test");
	EXPECT_FALSE(description().contains(note));
	EXPECT_TRUE(m_wizard->field("locationHasRain").toBool());
	pick("Dry");
	EXPECT_TRUE(description().contains(note)) << description().toStdString();
	EXPECT_FALSE(m_wizard->field("locationHasRain").toBool());
	// the note informs, it does not block
	EXPECT_TRUE(m_page->validatePage());
	// nothing valid selected: no rain either, but only the missing selection is named
	m_page->updateDescription(HyrClimateFileInfo());
	EXPECT_EQ(description(), NO_CLIMATE);
}


TEST_F(LocationPage, ReferenceRelativeToTheDatabaseDirectory) {
	struct Case {
		const char *	m_title;
		int				m_kind;
		QString			m_file;
		QString			m_directory;	// of the database kind
		std::string		m_stored;
		bool			m_warning;
	};
	const Case CASES[] = {
		{ "climate database", HyrClimateFileInfo::DK_CLIMATE_DATABASE, databaseFile("DE/Test.c6b"), m_databaseDir,
		  "${Climate Database}/DE/Test.c6b", false },
		{ "user climate database", HyrClimateFileInfo::DK_USER_CLIMATE_DATABASE, userFile("U/Mine.c6b"),
		  m_userDatabaseDir, "${User Climate Database}/U/Mine.c6b", false },
		{ "outside the directory", HyrClimateFileInfo::DK_CLIMATE_DATABASE, m_dir.path() + "/other/X.c6b",
		  m_databaseDir, "${Climate Database}/../other/X.c6b", false },
		// without a directory no relative path can be formed: the absolute path, and a warning
		{ "directory not set", HyrClimateFileInfo::DK_CLIMATE_DATABASE, databaseFile("DE/Test.c6b"), QString(),
		  databaseFile("DE/Test.c6b").toStdString(), true },
		{ "user directory not set", HyrClimateFileInfo::DK_USER_CLIMATE_DATABASE, userFile("U/Mine.c6b"), QString(),
		  userFile("U/Mine.c6b").toStdString(), true },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		const int setting = c.m_kind == HyrClimateFileInfo::DK_USER_CLIMATE_DATABASE
				? HyrSettings::DT_USER_CLIMATE_DATABASE : HyrSettings::DT_CLIMATE_DATABASE;
		settings().m_directories[setting] = c.m_directory;
		HyrClimateFileInfo info("X", QFileInfo(c.m_file).fileName(), c.m_kind);
		info.m_fileInfo = QFileInfo(c.m_file);
		test::MessageCapture messages;
		EXPECT_EQ(HyrNewProjectWPLocation::climateDataFilePath(info).str(), c.m_stored);
		ASSERT_EQ(messages.count(KOR::MSG_WARNING), c.m_warning ? 1u : 0u);
		if (c.m_warning) {
			EXPECT_NE(messages.m_entries.back().text.find(c.m_file.toStdString()), std::string::npos)
				<< messages.m_entries.back().text;
		}
		settings().m_directories[HyrSettings::DT_CLIMATE_DATABASE] = m_databaseDir;
		settings().m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = m_userDatabaseDir;
	}

	// the same through the page: a missing directory setting stores the absolute path
	makePage();
	pick("Test");
	settings().m_directories.erase(HyrSettings::DT_CLIMATE_DATABASE);
	test::MessageCapture messages;
	EXPECT_EQ(stored().m_climateDataFilePath.str(), databaseFile("DE/Test.c6b").toStdString());
	EXPECT_EQ(remembered(), databaseFile("DE/Test.c6b"));
}


TEST_F(LocationPage, ImportedLocation) {
	test::writeC6b(databaseFile(QString("DE/%1.c6b").arg(DEFAULT_NAME)), test::constantYear());
	struct Case {
		const char *	m_title;
		bool			m_noClimate;
		QString			m_file;
		QString			m_selected;			// after setImportedLocation()
		bool			m_importDecides;	// entering the page sets the radio buttons again
		QString			m_selectedEntered;	// after entering the page
	};
	const Case CASES[] = {
		{ "no location data", true, userFile("U/Mine.c6b"), DEFAULT_NAME, true, "Test" },
		{ "file of the tree", false, userFile("U/Mine.c6b"), "Mine", true, "Mine" },
		// a file the tree does not hold: the remembered or default file; the radio buttons stay
		{ "file not in the tree", false, m_dir.path() + "/elsewhere/Mine.c6b", QString(), false, DEFAULT_NAME },
		{ "no file", false, QString(), DEFAULT_NAME, false, DEFAULT_NAME },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		makePage();
		HyrWizardSeedLocation location;
		location.m_noClimateData = c.m_noClimate;
		location.m_climateFile = c.m_file;
		m_page->setImportedLocation(location);
		EXPECT_EQ(selectedName(), c.m_selected);
		EXPECT_EQ(radio("radioButtonNoClimateData")->isChecked(), c.m_noClimate);
		EXPECT_EQ(selector()->isHidden(), c.m_noClimate);
		EXPECT_EQ(browser()->isHidden(), c.m_noClimate);

		// the user changes both before entering the page
		radio(c.m_noClimate ? "radioButtonSelectClimate" : "radioButtonNoClimateData")->click();
		pick("Test");
		m_page->initializePage();
		const bool noClimate = c.m_importDecides ? c.m_noClimate : !c.m_noClimate;
		EXPECT_EQ(radio("radioButtonNoClimateData")->isChecked(), noClimate);
		EXPECT_EQ(m_wizard->field("locationSetType").toBool(), noClimate);
		EXPECT_EQ(selector()->isHidden(), noClimate);
		EXPECT_EQ(selectedName(), c.m_selectedEntered);
		if (!c.m_noClimate) {
			EXPECT_NE(description(), NO_CLIMATE);
		}
	}
}
