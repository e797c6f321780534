#include <QDir>
#include <QFileInfo>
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
	test::HelpFolderLock lock;
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	const QString helpDir = QCoreApplication::applicationDirPath() + "/help";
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

	ASSERT_TRUE(QDir(helpDir).removeRecursively());
	s.m_langId = "de";
	EXPECT_EQ(s.helpUrl(HyrSettings::URL_HELPER_OUTPUTS), outputs.m_de);
	// without German address the English one
	s.m_urls[HyrSettings::URL_HELPER_OUTPUTS].m_de.clear();
	EXPECT_EQ(s.helpUrl(HyrSettings::URL_HELPER_OUTPUTS), outputs.m_en);
	// a type without address at all
	s.m_urls.erase(HyrSettings::URL_FORUM);
	EXPECT_EQ(s.helpUrl(HyrSettings::URL_FORUM), "");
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
