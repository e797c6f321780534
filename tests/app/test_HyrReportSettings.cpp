/*
 * Checks how the report settings reach and leave a QSettings store, and how the map of sketch
 * settings behaves under lookup, change and clearing. The store tests write through one QSettings
 * object and read into another settings object, so a value can only arrive by way of the stored
 * keys. One test takes the same path through the application settings instead. The sketch tests
 * need a live project handler, because the setters announce their changes through it; a recorder
 * attached to that handler turns the announcements into strings to compare.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrProjectHandler.h"
#include "HyrReportSettings.h"
#include "ReportTestSupport.h"

namespace {

/*! A settings store in a file of the test's own. */
class HyrReportSettingsStore : public ::testing::Test {
protected:
	QString storeFile() const { return QString::fromStdString(m_tmp.file("store.ini")); }

	// Has to outlive every QSettings on the file, since QSettings may still write pending changes
	// in its destructor. Locals of a test body are destroyed before the fixture's members, which
	// guarantees that order.
	test::TempDir	m_tmp{"hygrion_report_store"};
};

/*! The sketch store with the project handler that its setters notify. */
class HyrReportSettingsSketches : public ::testing::Test {
protected:
	// Declared first, so it is constructed before the handler and the settings and destroyed after
	// them. Keep this order when adding members.
	test::SettingsScope	m_scope{false};
	HyrProjectHandler	m_handler;
	HyrReportSettings	m_settings;
};

} // namespace


TEST_F(HyrReportSettingsStore, ConstructionAndEmptyStoreGiveTheDefaults) {
	HyrReportSettings s;
	EXPECT_EQ(s.frameTypeNumber(), 14);
	EXPECT_EQ(s.m_captionFormatTag, QtVela::FT_H1);
	// the table layout of every frame: the engine's defaults with the settings' frame widths
	EXPECT_EQ(s.m_tablePrepare.columns, 1u);
	EXPECT_EQ(s.m_tablePrepare.rows, 2u);
	EXPECT_EQ(s.m_tablePrepare.outerFrameWidth, 1.5);
	EXPECT_EQ(s.m_tablePrepare.innerFrameWidth, 0.7);
	EXPECT_EQ(s.m_tablePrepare.margin, 0.0);
	EXPECT_EQ(s.m_tablePrepare.width, 100.0);
	EXPECT_EQ(s.m_tablePrepare.backgroundColor, QColor(Qt::white));
	EXPECT_EQ(s.m_tablePrepare.headerRows, 1u);
	EXPECT_TRUE(s.m_sketchSettings.empty());

	// every option differs from its default before the read: the empty store must reset it
	s.m_wtaClimateCharts = s.m_outdoorClimateCharts = s.m_sourceClimateCharts = true;
	// The one switch whose default is true, so it is the only one set to false here.
	s.m_moistAccumulationFromTotal = false;
	s.m_singleMoistAccumulationOutput = s.m_mouldCheckConstruction = s.m_mouldCheckIsopleths = s.m_mouldCheckVTT = true;
	s.m_moistureAccumulationCheckPercentage = 5;
	// 3 differs from both defaults in play: 1 for material and surface, 4 for decline.
	s.m_mouldCheckVTTMaterial = s.m_mouldCheckVTTSurface = s.m_mouldCheckVTTDecline = 3;
	QSettings store(storeFile(), QSettings::IniFormat);
	// With no keys in the file, the read has to assign the defaults; keeping the current value for
	// a missing key would fail the checks below.
	s.readSettings(store);
	EXPECT_FALSE(s.m_wtaClimateCharts);
	EXPECT_FALSE(s.m_outdoorClimateCharts);
	EXPECT_FALSE(s.m_sourceClimateCharts);
	EXPECT_TRUE(s.m_moistAccumulationFromTotal);
	EXPECT_FALSE(s.m_singleMoistAccumulationOutput);
	EXPECT_EQ(s.m_moistureAccumulationCheckPercentage, 1.0);
	EXPECT_FALSE(s.m_mouldCheckConstruction);
	EXPECT_FALSE(s.m_mouldCheckIsopleths);
	EXPECT_FALSE(s.m_mouldCheckVTT);
	EXPECT_EQ(s.m_mouldCheckVTTMaterial, 1);
	EXPECT_EQ(s.m_mouldCheckVTTSurface, 1);
	EXPECT_EQ(s.m_mouldCheckVTTDecline, 4);
}


TEST_F(HyrReportSettingsStore, TwelveOptionsRoundTripBesideTheEngineGroup) {
	HyrReportSettings s;
	s.m_wtaClimateCharts = true;
	s.m_outdoorClimateCharts = false;
	s.m_sourceClimateCharts = true;
	s.m_moistAccumulationFromTotal = false;
	s.m_singleMoistAccumulationOutput = true;
	// 1.25 is exact in binary, so the comparisons after the round trip can ask for equality
	// without a tolerance.
	s.m_moistureAccumulationCheckPercentage = 1.25;
	s.m_mouldCheckConstruction = true;
	s.m_mouldCheckIsopleths = false;
	s.m_mouldCheckVTT = true;
	// classes are kept as they are, also outside 1 to 4
	s.m_mouldCheckVTTMaterial = 7;
	s.m_mouldCheckVTTSurface = 0;
	s.m_mouldCheckVTTDecline = 2;
	s.m_frameIds = {0, 1, 4, 9};
	{
		// The block destroys the writing store, which flushes it to the file, before the second
		// store is opened.
		QSettings store(storeFile(), QSettings::IniFormat);
		s.writeSettings(store);
		EXPECT_EQ(store.value("HyrReportSettings/MoistureAccumulationCheckPercentage").toDouble(), 1.25);
		EXPECT_EQ(store.value("HyrReportSettings/MouldCheckVTTMaterial").toInt(), 7);
		// Ids are written in the ascending order of the set, each followed by a space, hence the
		// space at the end.
		EXPECT_EQ(store.value("ReportSettings/ActivatedFrames").toString(), "0 1 4 9 ");
		store.beginGroup("HyrReportSettings");
		// childKeys() counts only keys directly in the current group, so the frames key under
		// ReportSettings is not included. A new option stored in this group changes the number.
		EXPECT_EQ(store.childKeys().size(), 12);
		store.endGroup();
	}
	QSettings store(storeFile(), QSettings::IniFormat);
	HyrReportSettings back;
	back.readSettings(store);
	EXPECT_EQ(back.m_wtaClimateCharts, true);
	EXPECT_EQ(back.m_outdoorClimateCharts, false);
	EXPECT_EQ(back.m_sourceClimateCharts, true);
	EXPECT_EQ(back.m_moistAccumulationFromTotal, false);
	EXPECT_EQ(back.m_singleMoistAccumulationOutput, true);
	EXPECT_EQ(back.m_moistureAccumulationCheckPercentage, 1.25);
	EXPECT_EQ(back.m_mouldCheckConstruction, true);
	EXPECT_EQ(back.m_mouldCheckIsopleths, false);
	EXPECT_EQ(back.m_mouldCheckVTT, true);
	EXPECT_EQ(back.m_mouldCheckVTTMaterial, 7);
	EXPECT_EQ(back.m_mouldCheckVTTSurface, 0);
	EXPECT_EQ(back.m_mouldCheckVTTDecline, 2);
	EXPECT_EQ(back.m_frameIds, (std::set<int>{0, 1, 4, 9}));
}


// A store without a choice of frames (a fresh installation) activates the assessment report's
// three assessments with header and footer; a stored choice stays as stored, an empty one too.
TEST_F(HyrReportSettingsStore, FramesOfAFreshStoreAndStoredChoices) {
	const struct {
		const char *	m_stored;		// null: no key
		std::set<int>	m_frames;
	} cases[] = {
		{ nullptr, { 0, 1, 9, 10, 11 } },
		{ "", {} },
		{ "0 1 2 ", { 0, 1, 2 } },
		{ "9 ", { 9 } },
	};
	// All cases share the fixture's file, so each one removes it first. Otherwise a frames key
	// left by an earlier case could stand in for the missing one.
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_stored == nullptr ? "no key" : c.m_stored);
		QFile::remove(storeFile());
		{
			QSettings store(storeFile(), QSettings::IniFormat);
			// the other keys of the group are there: only the frames are missing
			store.setValue("ReportSettings/CurrentPageNumbersVisible", true);
			if (c.m_stored != nullptr)
				store.setValue("ReportSettings/ActivatedFrames", c.m_stored);
		}
		QSettings store(storeFile(), QSettings::IniFormat);
		HyrReportSettings s;
		// 3 is in none of the expected sets, so the read must replace the set and not add to it.
		// For the stored empty text it has to end up empty.
		s.m_frameIds = { 3 };
		s.readSettings(store);
		EXPECT_EQ(s.m_frameIds, c.m_frames);
		EXPECT_TRUE(s.m_showPageNumbers);
	}
}


// The application settings let the report settings read and write their options.
TEST(HyrReportSettingsApplication, OptionsTravelWithTheApplicationSettings) {
	{
		test::SettingsScope scope(false);
		// Both values differ from the defaults, 1.0 and 4, so defaults in the second scope could
		// not pass for stored values.
		scope.m_settings.m_reportSettings->m_moistureAccumulationCheckPercentage = 2.5;
		scope.m_settings.m_reportSettings->m_mouldCheckVTTDecline = 3;
		scope.m_settings.write(QByteArray(), QByteArray());
	}
	// No read is called here: the stored options must be present once the scope is constructed.
	test::SettingsScope scope;
	EXPECT_EQ(scope.m_settings.m_reportSettings->m_moistureAccumulationCheckPercentage, 2.5);
	EXPECT_EQ(scope.m_settings.m_reportSettings->m_mouldCheckVTTDecline, 3);
}


TEST_F(HyrReportSettingsSketches, LookupsNeverInsert) {
	EXPECT_FALSE(m_settings.hasSketchSettings(4, 1));
	EXPECT_TRUE(m_settings.sketchSettings(4, 1) == V2D::ConstructionViewSettings());
	EXPECT_TRUE(m_settings.measurementChains(4, 1).empty());
	EXPECT_TRUE(m_settings.m_sketchSettings.empty());

	// Writes to the map directly, so the lookups are checked without relying on a setter.
	m_settings.m_sketchSettings[HyrReportSettings::SketchKey(4, 1)] = test::sampleSketch(1);
	EXPECT_TRUE(m_settings.hasSketchSettings(4, 1));
	EXPECT_FALSE(m_settings.hasSketchSettings(4, 2));
	EXPECT_TRUE(m_settings.sketchSettings(4, 1) == test::sampleSketch(1));
	EXPECT_TRUE(m_settings.measurementChains(4, 1) == test::sampleSketch(1).m_measurementChains);
	// The key is an ordered pair: (1, 4) does not find the entry stored under (4, 1) and yields
	// the defaults.
	EXPECT_TRUE(m_settings.sketchSettings(1, 4) == V2D::ConstructionViewSettings());
	EXPECT_EQ(m_settings.m_sketchSettings.size(), 1u);
}


// Each setter on a sketch without settings creates the entry from the defaults and replaces
// only its own part; every call announces code 16, also when nothing changes.
TEST_F(HyrReportSettingsSketches, SettersReplaceTheirPartAndAnnounceEveryCall) {
	const V2D::ConstructionViewSettings sample = test::sampleSketch(2);
	// Pairs a setter call with the change it should make to default settings; the expected value
	// is built from that and not from the setter's own result.
	struct Case {
		const char *											name;
		std::function<void(HyrReportSettings &)>				set;
		std::function<void(V2D::ConstructionViewSettings &)>	expectedChange;
	};
	const Case cases[] = {
		{ "setSketchSettings", [&](HyrReportSettings & s) { s.setSketchSettings(4, 1, sample); },
		  [&](V2D::ConstructionViewSettings & e) { e = sample; } },
		{ "setMeasurementChains", [&](HyrReportSettings & s) { s.setMeasurementChains(4, 1, sample.m_measurementChains); },
		  [&](V2D::ConstructionViewSettings & e) { e.m_measurementChains = sample.m_measurementChains; } },
		{ "setSketchViewOptions", [&](HyrReportSettings & s) { s.setSketchViewOptions(4, 1, sample.m_sceneOptions); },
		  [&](V2D::ConstructionViewSettings & e) { e.m_sceneOptions = sample.m_sceneOptions; } },
		{ "setSketchLabelOptions",
		  [&](HyrReportSettings & s) { s.setSketchLabelOptions(4, 1, sample.m_measurementChainProperties); },
		  [&](V2D::ConstructionViewSettings & e) { e.m_measurementChainProperties = sample.m_measurementChainProperties; } },
	};
	for (const Case & c : cases) {
		// A new object for each case, so the first call always meets a missing (4, 1) entry. The
		// announcement still arrives at the fixture's handler, to which this object was never
		// passed.
		HyrReportSettings s;
		// another sketch is stored already and must stay as it is
		s.m_sketchSettings[HyrReportSettings::SketchKey(16, 0)] = test::sampleSketch(5);
		// Created per case, so it holds only the announcements of the two calls below.
		test::HandlerSignals sent(m_handler);
		c.set(s);
		V2D::ConstructionViewSettings expected;
		c.expectedChange(expected);
		EXPECT_TRUE(s.sketchSettings(4, 1) == expected) << c.name;
		EXPECT_TRUE(s.sketchSettings(16, 0) == test::sampleSketch(5)) << c.name;
		EXPECT_EQ(s.m_sketchSettings.size(), 2u) << c.name;
		// The same call again changes no value but must still announce, which gives the second of
		// the two equal events.
		c.set(s);
		EXPECT_TRUE(s.sketchSettings(4, 1) == expected) << c.name;
		EXPECT_EQ(sent.m_events, std::vector<std::string>(2, "modified(16,null) isModified=1")) << c.name;
	}
}


TEST_F(HyrReportSettingsSketches, PartialSettersKeepTheOtherParts) {
	m_settings.setSketchSettings(16, 0, test::sampleSketch(1));
	const V2D::ConstructionViewSettings other = test::sampleSketch(3);
	m_settings.setSketchLabelOptions(16, 0, other.m_measurementChainProperties);
	// An empty list is stored as the new chains; the entry stays and its other parts are
	// untouched.
	m_settings.setMeasurementChains(16, 0, {});
	V2D::ConstructionViewSettings expected = test::sampleSketch(1);
	expected.m_measurementChainProperties = other.m_measurementChainProperties;
	expected.m_measurementChains.clear();
	EXPECT_TRUE(m_settings.sketchSettings(16, 0) == expected);
	EXPECT_TRUE(m_settings.measurementChains(16, 0).empty());
}


TEST_F(HyrReportSettingsSketches, KeysAreOrderedByFrameKindThenNumber) {
	// Inserted in descending key order, so the ascending result comes from the map's ordering:
	// first by 4 before 16, then by 1 before 2.
	m_settings.setSketchSettings(16, 0, test::sampleSketch(1));
	m_settings.setSketchSettings(4, 2, test::sampleSketch(2));
	m_settings.setSketchSettings(4, 1, test::sampleSketch(3));
	std::vector<HyrReportSettings::SketchKey> keys;
	for (const auto & entry : m_settings.m_sketchSettings)
		keys.push_back(entry.first);
	EXPECT_EQ(keys, (std::vector<HyrReportSettings::SketchKey>{ {4, 1}, {4, 2}, {16, 0} }));
	EXPECT_TRUE(m_settings.sketchSettings(4, 1) == test::sampleSketch(3));
	EXPECT_TRUE(m_settings.sketchSettings(4, 2) == test::sampleSketch(2));

	// emptied without an announcement
	test::HandlerSignals sent(m_handler);
	// The recorder was attached after the three setters above, so any event in it could only come
	// from this call.
	m_settings.clearSketchSettings();
	EXPECT_TRUE(m_settings.m_sketchSettings.empty());
	EXPECT_TRUE(sent.m_events.empty());
}
