/*
 * Checks how report settings travel through a QSettings store: what a new object holds, how the
 * frame ids are turned into text and back, and what reading gives when keys are missing. Tests
 * that need a store open an INI file in a temporary directory of their own, so they see neither
 * the user's settings nor each other's keys. The directory object is declared before the store, so
 * it is destroyed after it.
 */
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <QtVela_ReportSettingsBase.h>

namespace {

struct SettingsFile {
	QTemporaryDir dir;
	QString path() const { return dir.filePath("report.ini"); }
};

} // namespace

TEST(QtVelaReportSettingsBase, FreshObjectHasTheDefaults) {
	QtVela::ReportSettingsBase s;
	EXPECT_EQ(s.m_frameIds, (std::set<int>{0, 1}));
	EXPECT_TRUE(s.hasFrameId(0));
	EXPECT_TRUE(s.hasFrameId(1));
	EXPECT_FALSE(s.hasFrameId(2));
	EXPECT_TRUE(s.m_showPageNumbers);
	EXPECT_EQ(s.m_fontFamily, "SansSerif");
	EXPECT_EQ(s.m_font.family(), "SansSerif");
	EXPECT_EQ(s.m_font.pointSize(), 8);
	EXPECT_DOUBLE_EQ(s.m_headerFooterLineWidth, 0.7);
	EXPECT_TRUE(s.m_skipFooterOnFirstPage);
	EXPECT_EQ(s.frameTypeNumber(), 0);
}

TEST(QtVelaReportSettingsBase, FrameIdsAreStoredAsBlankTerminatedNumbers) {
	SettingsFile f;
	QSettings store(f.path(), QSettings::IniFormat);
	QtVela::ReportSettingsBase s;
	s.m_frameIds = {5, 2, 0, 1};
	s.writeSettings(store);
	EXPECT_EQ(store.value("ReportSettings/ActivatedFrames").toString(), "0 1 2 5 ");

	s.m_frameIds.clear();
	s.writeSettings(store);
	EXPECT_EQ(store.value("ReportSettings/ActivatedFrames").toString(), "");
	QtVela::ReportSettingsBase back;
	back.readSettings(store);
	EXPECT_TRUE(back.m_frameIds.empty());
}

TEST(QtVelaReportSettingsBase, ReadingSkipsBlanksAndNonNumbers) {
	SettingsFile f;
	QSettings store(f.path(), QSettings::IniFormat);
	// Of the five tokens, x is no number and 99999999999 lies above the largest 32-bit int,
	// 2147483647. Both are dropped, and the set orders the remaining 5, 2 and 0.
	store.setValue("ReportSettings/ActivatedFrames", "  5 x  2 0 99999999999 ");
	QtVela::ReportSettingsBase s;
	s.readSettings(store);
	EXPECT_EQ(s.m_frameIds, (std::set<int>{0, 2, 5}));
}

TEST(QtVelaReportSettingsBase, StoreWithoutTheGroupGivesTheMissingKeyValues) {
	SettingsFile f;
	QSettings store(f.path(), QSettings::IniFormat);
	QtVela::ReportSettingsBase s;
	s.readSettings(store);
	// Reading does not keep the defaults for missing keys: the ids {0, 1} become empty and the
	// flags, true in a new object, become false.
	EXPECT_TRUE(s.m_frameIds.empty());
	EXPECT_FALSE(s.m_showPageNumbers);
	EXPECT_EQ(s.m_font, QFont());
	EXPECT_FALSE(s.m_skipFooterOnFirstPage);
}

TEST(QtVelaReportSettingsBase, WriteThenReadReproducesIdsFlagsAndFont) {
	SettingsFile f;
	QtVela::ReportSettingsBase s;
	s.m_frameIds = {1, 3, 13};
	s.m_showPageNumbers = false;
	s.m_skipFooterOnFirstPage = false;
	s.m_font = QFont("Serif", 11);
	s.m_font.setBold(true);
	{
		// The end of this scope destroys the store, whose destructor writes pending changes to the
		// file, before a second store opens the same path.
		QSettings store(f.path(), QSettings::IniFormat);
		s.writeSettings(store);
	}
	QSettings store(f.path(), QSettings::IniFormat);
	QtVela::ReportSettingsBase back;
	back.m_showPageNumbers = true;
	back.m_skipFooterOnFirstPage = true;
	back.readSettings(store);
	EXPECT_EQ(back.m_frameIds, s.m_frameIds);
	EXPECT_FALSE(back.m_showPageNumbers);
	EXPECT_FALSE(back.m_skipFooterOnFirstPage);
	EXPECT_EQ(back.m_font.family(), "Serif");
	EXPECT_EQ(back.m_font.pointSize(), 11);
	EXPECT_TRUE(back.m_font.bold());
	// the other direction of both flags
	s.m_showPageNumbers = true;
	s.m_skipFooterOnFirstPage = true;
	s.writeSettings(store);
	back.readSettings(store);
	EXPECT_TRUE(back.m_showPageNumbers);
	EXPECT_TRUE(back.m_skipFooterOnFirstPage);
}
