#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEditUnit.h>

#include "AppTestSupport.h"
#include "HyrSettings.h"

TEST(HyrSettingsServices, UrlTypeNames) {
	const char * const names[] = {
		"URLUpdateType", "URLNewsFile", "URLBugReportSite", "URLForum", "URLTutorialSite", "URLHelper_LeakageSource",
		"URLHelper_Climate", "URLHelper_MaterialDBDialog", "URLHelper_MaterialEdit", "URLHelper_Outputs",
		"URLHelper_ProjectChecks", "URLClimateInformation"
	};
	for (int t = 0; t < HyrSettings::NUM_URL; ++t)
		EXPECT_EQ(HyrSettings::urlTypeName(t), names[t]);
	EXPECT_EQ(HyrSettings::urlTypeName(-1), "");
	EXPECT_EQ(HyrSettings::urlTypeName(HyrSettings::NUM_URL), "");
}


TEST(HyrSettingsServices, HelpUrlPrefersTheLocalFileOfTheLanguage) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	// a help folder of this test's own beside the program (a folder of the run)
	const QString helpDir = QtVela::Directories::programDir() + "/help";
	const test::PlacedFolder help(helpDir);
	ASSERT_TRUE(help.made());
	const QString germanOutputs = helpDir + "/Tutorial_4 - Outputs/Tutorial_4_H6_Outputs_de.html";
	ASSERT_TRUE(QDir().mkpath(QFileInfo(germanOutputs).path()));
	ASSERT_TRUE(test::writeText(germanOutputs, "<html></html>"));
	const HyrSettings::UrlPair outputs = s.m_urls.at(HyrSettings::URL_HELPER_OUTPUTS);

	struct Case {
		int		type;
		QString	langId;
		QString	expected;
	};
	const Case withGermanFile[] = {
		{ HyrSettings::URL_HELPER_OUTPUTS, "de", QUrl::fromLocalFile(QFileInfo(germanOutputs).absoluteFilePath()).toString() },
		{ HyrSettings::URL_HELPER_OUTPUTS, "en", outputs.m_en },		// no English file: the web address
		{ HyrSettings::URL_BUG_REPORT_SITE, "de", s.m_urls.at(HyrSettings::URL_BUG_REPORT_SITE).m_en },
		{ HyrSettings::NUM_URL, "de", "" },
		{ -1, "en", "" },
	};
	for (const Case & c : withGermanFile) {
		s.m_langId = c.langId;
		EXPECT_EQ(s.helpUrl(c.type), c.expected) << c.type << " " << c.langId.toStdString();
	}

	ASSERT_TRUE(test::removeFolderOrLink(helpDir));
	s.m_langId = "de";
	EXPECT_EQ(s.helpUrl(HyrSettings::URL_HELPER_OUTPUTS), outputs.m_de);
	// without German address the English one
	s.m_urls[HyrSettings::URL_HELPER_OUTPUTS].m_de.clear();
	EXPECT_EQ(s.helpUrl(HyrSettings::URL_HELPER_OUTPUTS), outputs.m_en);
	// a type without address at all
	s.m_urls.erase(HyrSettings::URL_FORUM);
	EXPECT_EQ(s.helpUrl(HyrSettings::URL_FORUM), "");
}


// An installation keeps its help pages beside the program, in its resources folder or in the
// tutorials beside that: the first of these folders that exists is the one looked in, also when
// it lacks the page and a later one has it.
TEST(HyrSettingsServices, HelpFolderIsTheFirstOfTheInstallationsPlaces) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	s.m_langId = "en";
	const QString program = QtVela::Directories::programDir();
	const QString page = "/Tutorial_4 - Outputs/Tutorial_4_H6_Outputs_en.html";
	const QString places[] = { program + "/help", program + "/../resources/help", program + "/../resources/../doc/tutorials" };
	const QString web = s.m_urls.at(HyrSettings::URL_HELPER_OUTPUTS).m_en;
	const struct {
		const char *	m_what;
		bool			m_folders[3];		// the places that are folders
		bool			m_pages[3];			// the places that hold the page
		int				m_found;			// the place whose page is found, -1: the web address
	} cases[] = {
		{ "beside the program", { true, true, true }, { true, true, true }, 0 },
		{ "in the resources", { false, true, true }, { false, true, true }, 1 },
		{ "in the tutorials", { false, false, true }, { false, false, true }, 2 },
		{ "a first folder without the page", { true, false, true }, { false, false, true }, -1 },
		{ "none", { false, false, false }, { false, false, false }, -1 },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		std::vector<std::unique_ptr<test::PlacedFolder>> folders;
		for (int i = 0; i < 3; ++i) {
			if (!c.m_folders[i])
				continue;
			folders.emplace_back(new test::PlacedFolder(places[i]));
			ASSERT_TRUE(folders.back()->made()) << places[i].toStdString();
			if (c.m_pages[i]) {
				ASSERT_TRUE(QDir().mkpath(QFileInfo(places[i] + page).path()));
				ASSERT_TRUE(test::writeText(places[i] + page, "<html></html>"));
			}
		}
		const QString expected = c.m_found < 0 ? web
			: QUrl::fromLocalFile(QFileInfo(places[c.m_found] + page).absoluteFilePath()).toString();
		EXPECT_EQ(s.helpUrl(HyrSettings::URL_HELPER_OUTPUTS), expected);
	}
	// the places went with the objects that made them; the build's own folders are untouched
	for (const QString & place : places)
		EXPECT_FALSE(QFileInfo::exists(place)) << place.toStdString();
}


TEST(HyrSettingsServices, NextUserMaterialId) {
	struct Case {
		std::vector<unsigned int>	builtIn;
		std::vector<unsigned int>	user;
		unsigned int				expected;
	};
	const Case cases[] = {
		{ {}, {}, 10001 },
		{ { 12, 9000, 500 }, {}, 10001 },
		{ { 12, 12345, 500 }, {}, 12346 },
		{ { 12, 12345 }, { 10005, 10002 }, 10006 },		// the user database decides
		{ { 50000 }, { 3 }, 4 },
	};
	test::SettingsScope scope;
	for (const Case & c : cases) {
		scope.m_settings.m_materialDB.clear();
		scope.m_settings.m_userMaterialDB.clear();
		for (unsigned int id : c.builtIn) {
			scope.m_settings.m_materialDB.emplace_back();
			scope.m_settings.m_materialDB.back().m_material.m_id = id;
		}
		for (unsigned int id : c.user) {
			scope.m_settings.m_userMaterialDB.emplace_back();
			scope.m_settings.m_userMaterialDB.back().m_material.m_id = id;
		}
		EXPECT_EQ(HyrSettings::nextUserMaterialId(), c.expected);
	}
}


TEST(HyrSettingsServices, FrequentlyUsedQuantities) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	s.m_quantityUsageCounts.clear();
	s.m_quantityUsageCounts["A"] = 5;
	s.m_quantityUsageCounts["B"] = 0;
	s.m_quantityUsageCounts["C"] = 7;
	s.updateFrequentlyUsedQuantities();
	EXPECT_EQ(s.m_frequentlyUsedQuantities, QStringList({ "C", "A" }));

	s.m_quantityUsageCounts.clear();
	QStringList expected;
	for (int count = 11; count >= 1; --count) {
		const QString name = QString("Q%1").arg(count, 2, 10, QChar('0'));
		s.m_quantityUsageCounts[name] = count;
		if (count > 1)
			expected << name;
	}
	s.updateFrequentlyUsedQuantities();
	EXPECT_EQ(s.m_frequentlyUsedQuantities, expected);
}


TEST(HyrSettingsServices, QuantityTypeDescriptions) {
	EXPECT_EQ(HyrSettings::quantityTypeDescription(0), "State variable or related quantity");
	EXPECT_EQ(HyrSettings::quantityTypeDescription(1), "Flux between elements");
	EXPECT_EQ(HyrSettings::quantityTypeDescription(2), "Boundary flux");
	EXPECT_EQ(HyrSettings::quantityTypeDescription(3), "Element-based source/sink");
	EXPECT_EQ(HyrSettings::quantityTypeDescription(-1), "untranslated quantity type");
	EXPECT_EQ(HyrSettings::quantityTypeDescription(4), "untranslated quantity type");
}


TEST(HyrSettingsServices, RegisteredLengthFieldsFollowTheLengthUnit) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	QtVela::ValidatingLineEditUnit width;
	QtVela::ValidatingLineEditUnit height;
	s.registerLengthUnitEdit(&width);
	EXPECT_EQ(width.unit().name(), "mm");
	s.registerLengthUnitEdit(&height);
	width.setValue(250);
	s.setLengthUnit(KOR::Unit("cm"));
	EXPECT_EQ(s.m_lengthUnit.name(), "cm");
	EXPECT_EQ(width.unit().name(), "cm");
	EXPECT_EQ(height.unit().name(), "cm");
	EXPECT_DOUBLE_EQ(width.value(KOR::Unit("m")), 0.25);
}


// The help pages that the build makes (and an installation copies into its resources folder): for
// every type with a local page and both languages, helpUrl() finds the page of the language; each
// page is a whole HTML page of its language whose links lead to pages and anchors that exist; and
// the project check's page has an entry for every finding id that the check gives.
TEST(HyrSettingsServices, ShippedHelpPagesAreFound) {
	const test::InstalledHelp help;
	ASSERT_TRUE(help.m_installed);
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	const QString helpDir = help.m_dir;
	struct Link {
		QString	m_page;
		QString	m_target;
	};
	std::vector<Link> links;
	QString checkPages;
	for (const QString language : { "en", "de" }) {
		s.m_langId = language;
		for (int t = HyrSettings::URL_TUTORIAL_SITE; t <= HyrSettings::URL_HELPER_PROJECT_CHECKS; ++t) {
			const QUrl url(s.helpUrl(t));
			ASSERT_TRUE(url.isLocalFile()) << t << " " << language.toStdString() << ": " << url.toString().toStdString();
			const QString file = url.toLocalFile();
			const QString page = QString::fromUtf8(test::fileBytes(file));
			EXPECT_TRUE(page.startsWith("<!DOCTYPE html>")) << file.toStdString();
			EXPECT_TRUE(page.contains("<html lang=\"" + language + "\">")) << file.toStdString();
			EXPECT_TRUE(page.contains(QRegularExpression("<title>[^<]+ - Hygrion 6.1</title>"))) << file.toStdString();
			EXPECT_FALSE(page.contains("@")) << "a placeholder left in " << file.toStdString();
			QRegularExpressionMatchIterator it = QRegularExpression("href=\"([^\"]+)\"").globalMatch(page);
			while (it.hasNext())
				links.push_back(Link{ file, it.next().captured(1) });
			if (t == HyrSettings::URL_HELPER_PROJECT_CHECKS)
				checkPages += page;
		}
	}
	ASSERT_GT(links.size(), 20u);
	for (const Link & l : links) {
		// the web site is the only address outside the pages
		if (!QUrl(l.m_target).isRelative()) {
			EXPECT_EQ(l.m_target, "https://www.hygrion.org") << l.m_page.toStdString();
			continue;
		}
		const QUrl target = QUrl::fromLocalFile(l.m_page).resolved(QUrl(l.m_target));
		ASSERT_TRUE(target.isLocalFile()) << l.m_page.toStdString() << ": " << l.m_target.toStdString();
		const QString bytes = QString::fromUtf8(test::fileBytes(target.toLocalFile()));
		EXPECT_FALSE(bytes.isEmpty()) << l.m_page.toStdString() << ": " << l.m_target.toStdString();
		if (target.hasFragment()) {
			EXPECT_TRUE(bytes.contains("id=\"" + target.fragment() + "\"")) << l.m_page.toStdString() << ": "
																		   << l.m_target.toStdString();
		}
	}

	// the finding ids of the check, as its sources write them
	QStringList ids;
	for (const char * source : { "/app/projectinfo/HyrProjectCheck.cpp", "/app/shell/HyrProjectHandlerLoad.cpp" }) {
		const QString text = QString::fromUtf8(test::fileBytes(QString(HYGRION_SOURCE_DIR) + source));
		QRegularExpressionMatchIterator it = QRegularExpression("\"((?:Project|Material|SolverParameter|Module|Output|"
			"BoundaryCondition|Interface|Assignment|FieldCondition|Discretization|ClimateData|PipeConnection|"
			"ContactCondition)\\.[A-Z][A-Za-z0-9]+)\"").globalMatch(text);
		while (it.hasNext())
			ids << it.next().captured(1);
	}
	ids.removeDuplicates();
	EXPECT_GT(ids.size(), 80);
	for (const QString & id : ids)
		EXPECT_EQ(checkPages.count("<dt id=\"" + id + "\">"), 2) << id.toStdString();
	// the pages beside the program are a copy: removing them leaves the build's
	EXPECT_TRUE(test::removeFolderOrLink(helpDir));
	EXPECT_TRUE(QFileInfo::exists(HYGRION_BUILD_HELP_DIR "/help_index_en.html"));
}
