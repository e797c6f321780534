/*
 * Checks how HyrSettings fills itself from the persistent store, corrects or rejects what it finds
 * there, and writes it back. Tests put raw values into the store first, call sync(), and then
 * create a test::SettingsScope, whose construction performs the read unless it is given false; the
 * members are compared afterwards. That order matters, because a value stored after the scope
 * exists is not seen until another read. A process may hold one HyrSettings at a time, so tests
 * that need several reads end one scope before starting the next.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <QSettings>

#include <gtest/gtest.h>

#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <QtVela_Directories.h>

#include "AppTestSupport.h"
#include "HyrElementColors.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"
#include "TestMessageCapture.h"

namespace {

/*! The test's private settings store, under the program's names. */
QSettings & store() {
	// Creation waits for the first call, so nothing touches the settings location during static
	// initialisation. The object is never deleted, so no destructor flushes it; the tests call
	// sync() themselves after setting values.
	static QSettings * s = nullptr;
	if (s == nullptr)
		s = new QSettings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	return *s;
}

} // namespace


// Depends on a store that holds nothing when the test starts; it does not call clear() itself.
TEST(HyrSettings, EmptyStoreGivesTheDefaults) {
	test::SettingsScope scope;
	const HyrSettings & s = scope.m_settings;

	// Constructing the scope's object is what makes it the one instance() returns; the addresses
	// are compared, so a copy would not pass.
	EXPECT_EQ(&HyrSettings::instance(), &s);
	EXPECT_EQ(s.m_directories.size(), 6u);
	EXPECT_TRUE(s.m_directories.at(HyrSettings::DT_MATERIAL_DATABASE).endsWith("/resources/DB_materials"));
	EXPECT_EQ(s.m_directories.at(HyrSettings::DT_USER_MATERIAL_DATABASE), QDir::homePath() + "/.local/share/Hygrion6/DB_materials");
	EXPECT_TRUE(s.m_directories.at(HyrSettings::DT_CLIMATE_DATABASE).endsWith("/resources/DB_climate"));
	EXPECT_EQ(s.m_directories.at(HyrSettings::DT_USER_CLIMATE_DATABASE), QDir::homePath() + "/.local/share/Hygrion6/DB_climate");
	// the examples of the welcome page (the resources folder beside the program's)
	EXPECT_EQ(s.m_directories.at(HyrSettings::DT_EXAMPLES), QtVela::Directories::databasesDir() + "/examples");
	EXPECT_EQ(s.m_directories.at(HyrSettings::DT_TEMPLATES), QDir::homePath() + "/.local/share/Hygrion6/DB_templates");

	// The map is not empty without stored values: key 5, PT_CLEAR_RESULT_DIR_BEFORE_START, is
	// preset to true. The remaining properties have no entry until they are stored or set.
	QMap<int, QVariant> properties;
	properties[5] = true;
	EXPECT_EQ(s.m_propertyMap, properties);
	// All three counts are equal, so the list expected below also fixes the order of ties: by
	// name, as the map holds them.
	QMap<QString, int> counts;
	counts["Temperature"] = 1;
	counts["RelativeHumidity"] = 1;
	counts["TotalFluxHeat"] = 1;
	EXPECT_EQ(s.m_quantityUsageCounts, counts);
	EXPECT_EQ(s.m_frequentlyUsedQuantities, QStringList({ "RelativeHumidity", "Temperature", "TotalFluxHeat" }));

	EXPECT_TRUE(s.m_plotwiseExecutable.isEmpty());
	EXPECT_TRUE(s.m_mteoEditorExecutable.isEmpty());
	EXPECT_EQ(s.m_sevenZipExecutable, "7z");
	EXPECT_EQ(s.m_thumbNailSize, 150);
	EXPECT_EQ(s.m_fontPointSize, 0u);
	EXPECT_EQ(s.m_applicationStyle, "System");
	EXPECT_TRUE(s.m_materialDB.empty());
	EXPECT_TRUE(s.m_userMaterialDB.empty());
	EXPECT_FALSE(s.m_writeCompleteProject);
	// The cast comes before the shift because 4 << 30 does not fit a 32-bit int; the value is
	// 4294967296.
	EXPECT_EQ(s.m_unpackSizeLimit, quint64(4) << 30);
	ASSERT_NE(s.m_reportSettings, nullptr);
	EXPECT_EQ(s.m_lengthUnit.name(), "mm");
	EXPECT_EQ(s.m_input2DConstructionAreaWidth, 5);
	EXPECT_EQ(s.m_input2DConstructionAreaHeight, 5);
	EXPECT_EQ(s.m_input2DConstructionSnapDistance, 0.2);
	EXPECT_EQ(s.m_input2DConstructionAutoGridMergeTolerance, 1e-4);
	EXPECT_EQ(s.m_preview3DWheelZoomFactor, 0.996);
	EXPECT_EQ(s.m_preview3DBackgroundColor, QColor("#1a264d"));
	EXPECT_EQ(s.m_preview3DGridColor, QColor("#8080b3"));
	EXPECT_EQ(s.m_preview3DMaterialOpacity, 0.45);
	EXPECT_EQ(s.m_preview3DInterfaceOpacity, 0.8);
	EXPECT_EQ(s.m_preview3DInitialConditionOpacity, 0.55);
	EXPECT_EQ(s.m_preview3DFieldConditionOpacity, 0.55);
	EXPECT_EQ(s.m_preview3DContactConditionOpacity, 0.8);
	EXPECT_TRUE(s.m_preview3DAutoFadeMaterialsForInitialConditions);
	EXPECT_EQ(s.m_colorHighlightedElements, QColor(64, 64, 64, 196));
	EXPECT_EQ(s.m_colorSelectedElements, QColor(0, 0, 96, 128));
	// read() hands the element colours on to the program-wide copies
	EXPECT_EQ(HyrElementColors::highlighted(), QColor(64, 64, 64, 196));
	EXPECT_EQ(HyrElementColors::selected(), QColor(0, 0, 96, 128));

	// every type has an address; the types without German address take the English one
	for (int t = 0; t < HyrSettings::NUM_URL; ++t) {
		// at() does not insert, so a type without an entry fails here instead of passing as a
		// freshly made empty pair.
		EXPECT_TRUE(s.m_urls.at(t).m_en.startsWith("https://")) << t;
		EXPECT_FALSE(s.m_urls.at(t).m_de.isEmpty()) << t;
		// This relies on the order of the enum: types up to URL_TUTORIAL_SITE have no German
		// default of their own, later ones do. A new type has to be placed on the matching side,
		// or this check fails.
		if (t <= HyrSettings::URL_TUTORIAL_SITE)
			EXPECT_EQ(s.m_urls.at(t).m_de, s.m_urls.at(t).m_en) << t;
		else
			EXPECT_NE(s.m_urls.at(t).m_de, s.m_urls.at(t).m_en) << t;
	}

	// Both arrays start with content, so the checks for empty prove that the read overwrites them
	// even when nothing is stored.
	QByteArray geometry("x");
	QByteArray state("y");
	scope.m_settings.readMainWindowSettings(geometry, state);
	EXPECT_TRUE(geometry.isEmpty());
	EXPECT_TRUE(state.isEmpty());
	EXPECT_EQ(s.m_visibleDockWidgets, QStringList({ "Materials", "Interface", "Output", "OutputGrids", "CC", "BC", "IC",
													"FC", "KC", "Schedule", "Log" }));
}


TEST(HyrSettings, StoredValuesOutOfRangeAreCorrected) {
	using Member = std::function<double(const HyrSettings &)>;
	// One row stores a single key and names the member it should end up in. The getter returns
	// double for every member, so a single loop can serve all of them.
	struct Case {
		const char *	key;
		QVariant		stored;
		Member			member;
		double			expected;
	};
	const Member width = [](const HyrSettings & s) { return s.m_input2DConstructionAreaWidth; };
	const Member height = [](const HyrSettings & s) { return s.m_input2DConstructionAreaHeight; };
	const Member snap = [](const HyrSettings & s) { return s.m_input2DConstructionSnapDistance; };
	const Member tolerance = [](const HyrSettings & s) { return s.m_input2DConstructionAutoGridMergeTolerance; };
	const Member zoom = [](const HyrSettings & s) { return s.m_preview3DWheelZoomFactor; };
	const Member material = [](const HyrSettings & s) { return s.m_preview3DMaterialOpacity; };
	const Member interface = [](const HyrSettings & s) { return s.m_preview3DInterfaceOpacity; };
	const Member initial = [](const HyrSettings & s) { return s.m_preview3DInitialConditionOpacity; };
	const Member field = [](const HyrSettings & s) { return s.m_preview3DFieldConditionOpacity; };
	const Member contact = [](const HyrSettings & s) { return s.m_preview3DContactConditionOpacity; };
	// Two kinds of correction are covered. Sizes, snap distance, tolerance and zoom factor return
	// to their default when out of range: a zoom of 0.99995 becomes 0.996, while 0.9999 is still
	// accepted. Opacities are moved to the nearest limit of 0.1 to 1 instead: 0 becomes 0.1 and
	// 1.5 becomes 1, not the default.
	const Case cases[] = {
		{ "Input2DConstructionAreaWidth", 0.05, width, 5 },
		{ "Input2DConstructionAreaWidth", 0.1, width, 0.1 },
		{ "Input2DConstructionAreaWidth", "abc", width, 5 },		// no number: 0, then the rule
		{ "Input2DConstructionAreaWidth", "nan", width, 5 },		// not a number at all
		{ "Input2DConstructionAreaHeight", 0.05, height, 5 },
		{ "Input2DConstructionAreaHeight", 12.5, height, 12.5 },
		{ "Input2DConstructionSnapDistance", -1, snap, 0.2 },
		{ "Input2DConstructionSnapDistance", 0, snap, 0 },
		{ "Input2DConstructionAutoGridMergeTolerance", 0, tolerance, 0 },
		{ "Input2DConstructionAutoGridMergeTolerance", -1e-9, tolerance, 1e-4 },
		{ "Preview3DWheelZoomFactor", 0.98, zoom, 0.996 },
		{ "Preview3DWheelZoomFactor", 0.995, zoom, 0.995 },
		{ "Preview3DWheelZoomFactor", 0.99995, zoom, 0.996 },
		{ "Preview3DWheelZoomFactor", 0.9999, zoom, 0.9999 },
		{ "Preview3DMaterialOpacity", 0, material, 0.1 },
		{ "Preview3DMaterialOpacity", 1.5, material, 1 },
		{ "Preview3DMaterialOpacity", 0.7, material, 0.7 },
		{ "Preview3DInterfaceOpacity", 0.05, interface, 0.1 },
		{ "Preview3DInitialConditionOpacity", 1, initial, 1 },
		{ "Preview3DFieldConditionOpacity", -3, field, 0.1 },
		{ "Preview3DContactConditionOpacity", 0.3, contact, 0.3 },
	};
	for (const Case & c : cases) {
		// Without clear() the key of the previous row would still be stored, and each row is meant
		// to act alone.
		store().clear();
		store().setValue(c.key, c.stored);
		store().sync();
		test::SettingsScope scope;
		// A NaN compares unequal to everything, so this also fails if the stored "nan" slips
		// through the range check.
		EXPECT_DOUBLE_EQ(c.member(scope.m_settings), c.expected) << c.key << " = " << c.stored.toString().toStdString();
	}
}


TEST(HyrSettings, FrequentlyUsedQuantitiesDecayAndSkipMalformedEntries) {
	// Only entries with exactly one colon count: "A:B:3" and "NoColon" are dropped. "X:abc" has
	// the right form but no number, so X is kept with count 0 and then left out of the frequently
	// used list.
	store().setValue("FrequentlyUsedQuantities", QStringList({ "Temperature:5", "Flux:2", "A:B:3", "NoColon", "X:abc" }));
	store().sync();
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;

	QMap<QString, int> counts;
	counts["Temperature"] = 4;	// above 2: one less
	counts["Flux"] = 2;
	counts["X"] = 0;			// no integer
	EXPECT_EQ(s.m_quantityUsageCounts, counts);
	EXPECT_EQ(s.m_frequentlyUsedQuantities, QStringList({ "Temperature", "Flux" }));

	// Writing does not lower the counts again: Temperature was read as 5, held as 4 and is stored
	// as 4. The decay belongs to the read, so the next start would make it 3.
	s.write(QByteArray(), QByteArray());
	store().sync();
	// in the map's key order, without the count 0
	EXPECT_EQ(store().value("FrequentlyUsedQuantities").toStringList(), QStringList({ "Flux:2", "Temperature:4" }));
}


TEST(HyrSettings, MissingGermanAddressIsTheEnglishOneHeldBeforeTheRead) {
	// types without German default: the English address of the defaults, not the stored one
	store().setValue("URLUpdateType_EN", "https://example.org/other-changelog.txt");
	// types with German default keep it when only the English key is stored
	store().setValue("URLHelper_Outputs_EN", "https://example.org/outputs-en");
	store().setValue("URLForum_DE", "https://example.org/forum-de");
	store().sync();

	// With false the scope creates the settings without reading the store, which leaves the
	// built-in addresses in place to be recorded before read() is called.
	test::SettingsScope defaults(false);
	// Taken by value, since read() changes the entries of the map and a reference would show the
	// new addresses.
	const HyrSettings::UrlPair updateDefault = defaults.m_settings.m_urls.at(HyrSettings::URL_UPDATE_TYPE);
	const HyrSettings::UrlPair outputsDefault = defaults.m_settings.m_urls.at(HyrSettings::URL_HELPER_OUTPUTS);
	defaults.m_settings.read();
	const HyrSettings & s = defaults.m_settings;

	EXPECT_EQ(s.m_urls.at(HyrSettings::URL_UPDATE_TYPE).m_en, "https://example.org/other-changelog.txt");
	// The stored English address is other-changelog.txt, yet the German one becomes the built-in
	// English address: the fallback is taken from what the object held before the read.
	EXPECT_EQ(s.m_urls.at(HyrSettings::URL_UPDATE_TYPE).m_de, updateDefault.m_en);
	EXPECT_EQ(s.m_urls.at(HyrSettings::URL_HELPER_OUTPUTS).m_en, "https://example.org/outputs-en");
	EXPECT_EQ(s.m_urls.at(HyrSettings::URL_HELPER_OUTPUTS).m_de, outputsDefault.m_de);
	EXPECT_EQ(s.m_urls.at(HyrSettings::URL_FORUM).m_de, "https://example.org/forum-de");
	EXPECT_EQ(s.url(HyrSettings::URL_FORUM, "de"), "https://example.org/forum-de");
	EXPECT_EQ(s.url(HyrSettings::URL_FORUM, "en"), s.m_urls.at(HyrSettings::URL_FORUM).m_en);
}


TEST(HyrSettings, VisibleDockWidgetsStoredEmptyGiveOneEmptyName) {
	// A key stored with an empty text differs from a missing key: the missing one gives the full
	// default list, this one a list holding a single empty name.
	store().setValue("VisibleDockWidgets", "");
	store().sync();
	test::SettingsScope scope;
	QByteArray geometry;
	QByteArray state;
	scope.m_settings.readMainWindowSettings(geometry, state);
	EXPECT_EQ(scope.m_settings.m_visibleDockWidgets, QStringList({ "" }));

	// The same object reads again, so this also shows that the list is replaced and not appended
	// to. The empty name between the commas is kept, and "materials" keeps its lower case.
	store().setValue("VisibleDockWidgets", "Log,,materials");
	store().sync();
	scope.m_settings.readMainWindowSettings(geometry, state);
	EXPECT_EQ(scope.m_settings.m_visibleDockWidgets, QStringList({ "Log", "", "materials" }));
}


TEST(HyrSettings, StoredLengthUnitMustBeALengthUnit) {
	struct Case {
		QVariant	stored;
		std::string	expected;
		bool		warned;
	};
	// The ids are looked up by unit name instead of being written as numbers, so the cases stay
	// valid when the unit table changes.
	const unsigned int cm = KOR::Unit("cm").id();
	const unsigned int celsius = KOR::Unit("C").id();
	// Ids run from 0, which makes the count the first one past the end: the boundary case, next to
	// the far-off 9999.
	const unsigned int tableSize = KOR::UnitList::instance().count();
	const Case cases[] = {
		{ cm, "cm", false },
		{ KOR::Unit("m").id(), "m", false },
		{ 9999u, "mm", true },				// outside the unit table
		{ tableSize, "mm", true },
		{ celsius, "mm", true },			// a unit, but no length
		{ "many", "mm", true },				// no number: named, mm kept
	};
	for (const Case & c : cases) {
		store().clear();
		store().setValue("BasicLengthUnit", c.stored);
		store().sync();
		// The capture has to exist before the scope, because the warnings come from the read
		// during the scope's construction.
		test::MessageCapture capture;
		test::SettingsScope scope;
		EXPECT_EQ(scope.m_settings.m_lengthUnit.name(), c.expected) << c.stored.toString().toStdString();
		// An ASSERT, since the code below uses m_entries[0], which must not be touched when no
		// warning arrived.
		ASSERT_EQ(capture.count(KOR::MSG_WARNING), c.warned ? 1u : 0u) << c.stored.toString().toStdString();
		if (c.warned && c.stored.toString() == "many") {
			EXPECT_EQ(capture.m_entries[0].text, "Cannot read 'many' as a whole number in setting 'BasicLengthUnit'. "
												 "The stored value is not used.");
		}
		else if (c.warned) {
			// The message names the rejected id itself, so 9999 has to appear as "#9999".
			const unsigned int index = c.stored.toUInt();
			EXPECT_EQ(capture.m_entries[0].text,
					  "Stored basic length unit #" + std::to_string(index) + " is not a length unit, using mm.");
			EXPECT_EQ(capture.m_entries[0].functionId, "[HyrSettings::read]");
		}
	}
}


// The unpacking ceiling: a stored value that is no positive whole number keeps the default.
TEST(HyrSettings, StoredUnpackSizeLimit) {
	const quint64 byDefault = quint64(4) << 30;
	// The second case, 2^40 = 1099511627776, needs more than 32 bits and would be lost in a
	// narrower conversion. Zero is a whole number but not positive, so it is refused like "-5" and
	// "lots".
	const std::pair<QVariant, quint64> cases[] = {
		{ QVariant(QString("1048576")), 1048576 },
		{ QVariant(quint64(1) << 40), quint64(1) << 40 },
		{ QVariant(QString("0")), byDefault },
		{ QVariant(QString("-5")), byDefault },
		{ QVariant(QString("lots")), byDefault },
		{ QVariant(QString("")), byDefault },
	};
	for (const auto & c : cases) {
		store().clear();
		store().setValue("UnpackSizeLimit", c.first);
		store().sync();
		test::SettingsScope scope;
		EXPECT_EQ(scope.m_settings.m_unpackSizeLimit, c.second) << c.first.toString().toStdString();
	}
}


TEST(HyrSettings, PropertiesEnterTheMapOnlyWhenStored) {
	store().setValue("LastFileOpenDirectory", "/data/projects");
	store().setValue("NumParallelThreads", 4);
	// Stored as false on purpose: this property is true by default and is in the map even when not
	// stored, so only false shows that the stored value was taken.
	store().setValue("ClearResultDirBeforeStart", false);
	store().sync();
	test::SettingsScope scope;
	QMap<int, QVariant> expected;
	expected[HyrSettings::PT_LAST_FILE_OPEN_DIRECTORY] = "/data/projects";
	expected[HyrSettings::PT_NUM_PARALLEL_THREADS] = 4;
	expected[HyrSettings::PT_CLEAR_RESULT_DIR_BEFORE_START] = false;
	// Keys are compared first and the values one by one after conversion, because a value may come
	// back from the store in another variant type, such as text for a number.
	ASSERT_EQ(scope.m_settings.m_propertyMap.keys(), expected.keys());
	EXPECT_EQ(scope.m_settings.m_propertyMap[3].toString(), "/data/projects");
	EXPECT_EQ(scope.m_settings.m_propertyMap[6].toInt(), 4);
	EXPECT_FALSE(scope.m_settings.m_propertyMap[5].toBool());
}


TEST(HyrSettings, WriteThenReadGivesTheSameValues) {
	{
		// The inner block destroys this scope before the second one below is created; two at once
		// would end the program.
		test::SettingsScope scope;
		HyrSettings & s = scope.m_settings;
		s.m_visibleDockWidgets = QStringList({ "Materials", "Log" });
		s.m_plotwiseExecutable = "/opt/plotwise/Plotwise";
		s.m_mteoEditorExecutable = "/opt/mteo/MTEOEditor";
		s.m_fontPointSize = 12;
		s.m_applicationStyle = "Fusion";
		s.setColorSelectedElements(QColor(10, 20, 30, 40));
		s.setColorHighlightedElements(QColor(50, 60, 70, 80));
		s.m_propertyMap[HyrSettings::PT_USE_MODERN_SOLVER] = true;
		s.m_propertyMap[HyrSettings::PT_LAST_IMPORT_DIRECTORY] = "/data/import";
		s.m_quantityUsageCounts.clear();
		s.m_quantityUsageCounts["Temperature"] = 2;
		// A count of 0 is not written, so this name must be missing after the second read.
		s.m_quantityUsageCounts["Unused"] = 0;
		s.m_writeCompleteProject = true;
		// This is 5368709121: above the default and above 32 bits, and the added 1 would reveal
		// rounding on the way through the store.
		s.m_unpackSizeLimit = (quint64(5) << 30) + 1;
		s.setLengthUnit(KOR::Unit("cm"));
		s.m_input2DConstructionAreaWidth = 7.5;
		s.m_input2DConstructionAreaHeight = 3;
		s.m_input2DConstructionSnapDistance = 0.05;
		s.m_input2DConstructionAutoGridMergeTolerance = 0.001;
		// As with the other numbers here, the value lies inside the accepted range and differs
		// from the default; otherwise the correction on reading, or a value that was never stored,
		// could not be told from a round trip. The opacities below also differ from each other,
		// which exposes swapped keys.
		s.m_preview3DWheelZoomFactor = 0.993;
		s.m_preview3DBackgroundColor = QColor("#102030");
		s.m_preview3DGridColor = QColor("#405060");
		s.m_preview3DMaterialOpacity = 0.3;
		s.m_preview3DInterfaceOpacity = 0.4;
		s.m_preview3DInitialConditionOpacity = 0.5;
		s.m_preview3DFieldConditionOpacity = 0.6;
		s.m_preview3DContactConditionOpacity = 0.7;
		s.m_preview3DAutoFadeMaterialsForInitialConditions = false;
		s.m_urls[HyrSettings::URL_FORUM] = HyrSettings::UrlPair("https://example.org/forum", "https://example.org/forum-de");
		s.m_sevenZipExecutable = "7za";		// lasts until the program ends
		s.m_maxRecentProjects = 3;
		s.write(QByteArray("geometry"), QByteArray("state"));
	}
	test::SettingsScope scope;
	const HyrSettings & s = scope.m_settings;
	QByteArray geometry;
	QByteArray state;
	scope.m_settings.readMainWindowSettings(geometry, state);
	EXPECT_EQ(geometry, QByteArray("geometry"));
	EXPECT_EQ(state, QByteArray("state"));
	EXPECT_EQ(s.m_visibleDockWidgets, QStringList({ "Materials", "Log" }));
	EXPECT_EQ(s.m_plotwiseExecutable, "/opt/plotwise/Plotwise");
	EXPECT_EQ(s.m_mteoEditorExecutable, "/opt/mteo/MTEOEditor");
	EXPECT_EQ(s.m_fontPointSize, 12u);
	EXPECT_EQ(s.m_applicationStyle, "Fusion");
	EXPECT_EQ(s.m_colorSelectedElements, QColor(10, 20, 30, 40));
	EXPECT_EQ(s.m_colorHighlightedElements, QColor(50, 60, 70, 80));
	EXPECT_EQ(HyrElementColors::selected(), QColor(10, 20, 30, 40));
	// Two of the keys are the properties set above; 5 is the preset
	// PT_CLEAR_RESULT_DIR_BEFORE_START.
	EXPECT_EQ(s.m_propertyMap.keys(), QList<int>({ 2, 4, 5 }));
	EXPECT_TRUE(s.m_propertyMap[HyrSettings::PT_USE_MODERN_SOLVER].toBool());
	EXPECT_EQ(s.m_propertyMap[HyrSettings::PT_LAST_IMPORT_DIRECTORY].toString(), "/data/import");
	QMap<QString, int> counts;
	counts["Temperature"] = 2;	// 2 does not decay
	EXPECT_EQ(s.m_quantityUsageCounts, counts);
	EXPECT_TRUE(s.m_writeCompleteProject);
	EXPECT_EQ(s.m_unpackSizeLimit, (quint64(5) << 30) + 1);
	EXPECT_EQ(s.m_lengthUnit.name(), "cm");
	// Compared exactly, without tolerance, so the store has to return each double unchanged.
	EXPECT_EQ(s.m_input2DConstructionAreaWidth, 7.5);
	EXPECT_EQ(s.m_input2DConstructionAreaHeight, 3);
	EXPECT_EQ(s.m_input2DConstructionSnapDistance, 0.05);
	EXPECT_EQ(s.m_input2DConstructionAutoGridMergeTolerance, 0.001);
	EXPECT_EQ(s.m_preview3DWheelZoomFactor, 0.993);
	EXPECT_EQ(s.m_preview3DBackgroundColor, QColor("#102030"));
	EXPECT_EQ(s.m_preview3DGridColor, QColor("#405060"));
	EXPECT_EQ(s.m_preview3DMaterialOpacity, 0.3);
	EXPECT_EQ(s.m_preview3DInterfaceOpacity, 0.4);
	EXPECT_EQ(s.m_preview3DInitialConditionOpacity, 0.5);
	EXPECT_EQ(s.m_preview3DFieldConditionOpacity, 0.6);
	EXPECT_EQ(s.m_preview3DContactConditionOpacity, 0.7);
	EXPECT_FALSE(s.m_preview3DAutoFadeMaterialsForInitialConditions);
	EXPECT_EQ(s.m_urls.at(HyrSettings::URL_FORUM).m_en, "https://example.org/forum");
	EXPECT_EQ(s.m_urls.at(HyrSettings::URL_FORUM).m_de, "https://example.org/forum-de");
	EXPECT_EQ(s.m_sevenZipExecutable, "7z");
	EXPECT_EQ(s.m_maxRecentProjects, 3u);
}


TEST(HyrSettings, EmptyPlotwiseSettingFallsBackToTheProgramFolder) {
	// a file beside the program (in the run's own program folder)
	const QString plotwise = QtVela::Directories::programDir() + "/PlotwiseApp";
	// The test writes and later deletes this path, so it stops if something is already there.
	// isSymLink() is asked as well because exists() follows links and returns false for one whose
	// target is missing.
	ASSERT_FALSE(QFileInfo::exists(plotwise) || QFileInfo(plotwise).isSymLink());
	{
		// The control case: without the file the setting stays empty, so the path found below can
		// only come from the file.
		test::SettingsScope scope;
		EXPECT_TRUE(scope.m_settings.m_plotwiseExecutable.isEmpty());
	}
	ASSERT_TRUE(test::writeText(plotwise, "#!/bin/sh\n"));
	store().setValue("PlotwiseExecutable", "");
	store().sync();
	test::SettingsScope scope;
	// The search took place while the scope was constructed, so the file can go before the result
	// is compared.
	QFile::remove(plotwise);
	EXPECT_EQ(scope.m_settings.m_plotwiseExecutable, plotwise);
}


TEST(HyrSettingsDeathTest, SingletonMisuseEndsTheProgram) {
	// In this style the child process runs the test binary again up to the death statement instead
	// of continuing from a plain fork, which is more reliable when threads are running.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// No scope may be alive here, as the missing instance is the point. The expected text is a
	// regular expression, hence the escaped parentheses.
	EXPECT_DEATH(HyrSettings::instance(),
				 "You must create an instance of HyrSettings before accessing HyrSettings::instance\\(\\)!");
	// The second scope is constructed while the first is still alive. Both exist only in the child
	// process, so the test process itself is left without an instance.
	EXPECT_DEATH({
		test::SettingsScope first;
		test::SettingsScope second;
	}, "You must not create multiple instances of classes that derive from HyrSettings!");
}
