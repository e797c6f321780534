/*
 * Moves the program's preferences between the members of one registered object and Qt's settings
 * store. setDefaults() fills the members, read() uses most of those values as fallbacks for
 * missing keys and corrects what is out of range, and write() stores the members under the same
 * keys. read() and write() run the base class first and then open a QSettings of their own. Two
 * name tables are indexed by the enums of the class, so the order of a table and its enum must
 * agree.
 */
#include "HyrSettings.h"

#include <cmath>
#include <limits>

#include <QFileInfo>
#include <QSettings>

#include <KOR_Constants.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_UnitList.h>

#include <QtVela_Directories.h>
#include <QtVela_SettingsNumbers.h>

#include "HyrFatalError.h"
#include "HyrReportSettings.h"
#include "HyrUnpackSpace.h"

// The order must follow DirectoryType. The array has a fixed size, so a name missing at the end
// would compile and leave a null pointer.
const char * const HyrDirectoryPlaceholderNames[HyrSettings::NUM_DT] = {
	KOR::PLACEHOLDER_MATERIAL_DB_DIR,
	KOR::PLACEHOLDER_USER_MATERIAL_DB_DIR,
	KOR::PLACEHOLDER_CLIMATE_DB_DIR,
	KOR::PLACEHOLDER_USER_CLIMATE_DB_DIR,
	"Examples",
	"Templates",
	KOR::PLACEHOLDER_INSTALL_DIR
};

// The order must follow PropertyType, because read() and write() use the map index to find the
// key. Renaming a text here makes read() miss values stored under the old name.
const char * const HyrPropertyKeys[HyrSettings::NUM_PT] = {
	"ConstructionViewGridLinesVisible",
	"ConstructionViewEquidistantModeEnabled",
	"LastImportDirectory",
	"LastFileOpenDirectory",
	"UseModernSolver",
	"ClearResultDirBeforeStart",
	"NumParallelThreads",
	"NPWizardLastUsedClimateLocation",
	"Restart_Realtime_Dt"
};

std::atomic<HyrSettings *> HyrSettings::m_self{nullptr};

namespace {

/*! Default of "VisibleDockWidgets": every dock. */
const char * const DEFAULT_VISIBLE_DOCK_WIDGETS = "Materials,Interface,Output,OutputGrids,CC,BC,IC,FC,KC,Schedule,Log";

/*! The quantities that count as used once in a new installation. */
const char * const DEFAULT_USED_QUANTITIES[] = { "Temperature", "RelativeHumidity", "TotalFluxHeat" };

/*! Opacity rule of the 3D preview: a value below 1 is raised to at least 0.1, any other value
	(1 and more, and a value that is no number) becomes 1.
*/
double clampedOpacity(double value) {
	// Examples: 0.05 becomes 0.1, 0.45 stays as it is and 1.7 becomes 1. A NaN fails this
	// comparison and so reaches the last line.
	if (value < 1)
		return value < 0.1 ? 0.1 : value;
	return 1;
}

} // namespace


// The values of the 3D preview are set here and not in setDefaults(), so calling setDefaults()
// again does not reset them. The two element colours are the reverse case: they stay invalid
// QColor objects until setDefaults() has run.
HyrSettings::HyrSettings(const QString & organization, const QString & appName) :
	QtVela::Settings(organization, appName),
	m_sevenZipExecutable("7z"),
	m_unpackSizeLimit(HyrUnpackSpace::DEFAULT_LIMIT),
	m_thumbNailSize(150),
	m_fontPointSize(0),
	m_applicationStyle("System"),
	m_writeCompleteProject(false),
	m_reportSettings(new HyrReportSettings),
	m_input2DConstructionAreaWidth(5),
	m_input2DConstructionAreaHeight(5),
	m_input2DConstructionSnapDistance(0.2),
	m_input2DConstructionAutoGridMergeTolerance(1e-4),
	m_preview3DWheelZoomFactor(0.996),
	m_preview3DBackgroundColor(0x1a, 0x26, 0x4d),
	m_preview3DGridColor(0x80, 0x80, 0xb3),
	m_preview3DMaterialOpacity(0.45),
	m_preview3DInterfaceOpacity(0.8),
	m_preview3DInitialConditionOpacity(0.55),
	m_preview3DFieldConditionOpacity(0.55),
	m_preview3DContactConditionOpacity(0.8),
	m_preview3DAutoFadeMaterialsForInitialConditions(true)
{
	// The exchange succeeds only while no object is registered, so test and registration are one
	// step and a second object cannot replace the first.
	HyrSettings * expected = nullptr;
	if (!m_self.compare_exchange_strong(expected, this))
		hyrFatalError("[HyrSettings::HyrSettings]",
					  "You must not create multiple instances of classes that derive from HyrSettings!");
}


// Defined here because the header only forward-declares HyrReportSettings, and the unique_ptr
// needs the complete type to delete it.
HyrSettings::~HyrSettings() {
	m_self = nullptr;
}


HyrSettings & HyrSettings::instance() {
	// The atomic is read once, so the pointer that is tested is also the one that is returned.
	HyrSettings * self = m_self;
	if (self == nullptr)
		hyrFatalError("[HyrSettings::instance]",
					  "You must create an instance of HyrSettings before accessing HyrSettings::instance()!");
	return *self;
}


void HyrSettings::setDefaults() {
	// The base goes first, so that the assignments below win wherever both set the same member.
	QtVela::Settings::setDefaults();

	const QString databases = QtVela::Directories::databasesDir();
	const QString userData = QtVela::Directories::userDataDir();
	// The built-in and the user database share a folder name and differ only in the root
	// directory.
	m_directories[DT_MATERIAL_DATABASE] = databases + "/DB_materials";
	m_directories[DT_USER_MATERIAL_DATABASE] = userData + "/DB_materials";
	m_directories[DT_CLIMATE_DATABASE] = databases + "/DB_climate";
	m_directories[DT_USER_CLIMATE_DATABASE] = userData + "/DB_climate";
	// the folder whose examples the welcome page lists
	m_directories[DT_EXAMPLES] = databases + "/examples";
	m_directories[DT_TEMPLATES] = userData + "/DB_templates";

	const QString site = "https://www.hygrion.org";
	// An empty German address is filled with the English one by read().
	m_urls[URL_UPDATE_TYPE] = UrlPair(site + "/download/hygrion6/changelog.txt", QString());
	m_urls[URL_NEWS_FILE] = UrlPair(site + "/news/hygrion-6-1", QString());
	m_urls[URL_BUG_REPORT_SITE] = UrlPair(site + "/tickets/new", QString());
	m_urls[URL_FORUM] = UrlPair("https://forum.hygrion.org", QString());
	m_urls[URL_TUTORIAL_SITE] = UrlPair(site, QString());
	const char * const referencePages[] = {
		"leakage-source", "climate-data", "material-database", "material-editor", "outputs", "project-checks"
	};
	// The page index is the distance from the first helper type: URL_HELPER_CLIMATE is 6 and the
	// first is 5, so index 1 gives "climate-data". A type added inside this range needs a page at
	// the same position, or the loop reads a wrong page or runs past the array.
	for (int t = URL_HELPER_LEAKAGE_SOURCE; t <= URL_HELPER_PROJECT_CHECKS; ++t) {
		const QString page = referencePages[t - URL_HELPER_LEAKAGE_SOURCE];
		m_urls[t] = UrlPair(site + "/en/reference/" + page, site + "/de/reference/" + page);
	}
	// the information page of the climate service, the one the climate selection library opens
	m_urls[URL_CLIMATE_INFORMATION] = UrlPair("https://climate.hygrion.org/en/info.html",
											  "https://climate.hygrion.org/de/info.html");

	// No other property gets a default here, so the rest have no map entry until read() finds a
	// stored value or the program sets one.
	m_propertyMap[PT_CLEAR_RESULT_DIR_BEFORE_START] = true;

	m_sevenZipExecutable = "7z";
	m_unpackSizeLimit = HyrUnpackSpace::DEFAULT_LIMIT;
	m_thumbNailSize = 150;
	m_fontPointSize = 0;
	m_applicationStyle = "System";

	// the program-wide copies follow with read()
	m_colorHighlightedElements = QColor(64, 64, 64, 196);
	m_colorSelectedElements = QColor(0, 0, 96, 128);

	// Only the counts are set here; the list made from them is rebuilt at the end of the count
	// handling in read().
	for (const char * name : DEFAULT_USED_QUANTITIES)
		m_quantityUsageCounts[name] = 1;

	m_writeCompleteProject = false;
	// Uses the setter, so that unit fields already registered are switched too.
	setLengthUnit(KOR::Unit("mm"));

	m_input2DConstructionAreaWidth = 5;
	m_input2DConstructionAreaHeight = 5;
	m_input2DConstructionSnapDistance = 0.2;
	m_input2DConstructionAutoGridMergeTolerance = 1e-4;
}


// Needs setDefaults() to have run, since the current members serve as fallbacks. The font size,
// the project writer flag and the length unit are exceptions: without a stored key they become 0,
// false and mm, whatever the member held.
void HyrSettings::read() {
	const char * const FUNC_ID = "[HyrSettings::read]";
	QtVela::Settings::read();
	QSettings settings(m_organization, m_appName);
	m_reportSettings->readSettings(settings);

	for (int i = 0; i < NUM_PT; ++i) {
		if (!settings.contains(HyrPropertyKeys[i]))
			continue;
		// the numbers are read whole: one that cannot be read is named and not taken
		if (i == PT_NUM_PARALLEL_THREADS) {
			// The smallest int marks "not readable"; the map entry then stays as it was.
			const int threads = QtVela::settingInt(settings, HyrPropertyKeys[i], std::numeric_limits<int>::min());
			if (threads != std::numeric_limits<int>::min())
				m_propertyMap[i] = threads;
		}
		else if (i == PT_RESTART_REALTIME_DT) {
			// NaN is the marker here, and it must be tested with isnan() because NaN compares
			// unequal even to itself.
			const double period = QtVela::settingNumber(settings, HyrPropertyKeys[i],
														std::numeric_limits<double>::quiet_NaN());
			if (!std::isnan(period))
				m_propertyMap[i] = period;
		}
		else
			m_propertyMap[i] = settings.value(HyrPropertyKeys[i]);
	}

	// The order is stored path, then current member, then a program in the install directory. The
	// test is for empty text and not for a missing key, because write() also stores an empty path.
	// m_installDir must be set before this point.
	const QString plotwise = settings.value("PlotwiseExecutable", m_plotwiseExecutable).toString();
	if (!plotwise.isEmpty())
		m_plotwiseExecutable = plotwise;
	else if (QFileInfo::exists(m_installDir + "/PlotwiseApp"))
		m_plotwiseExecutable = m_installDir + "/PlotwiseApp";
	const QString mteoEditor = settings.value("MTEOEditorExecutable", m_mteoEditorExecutable).toString();
	if (!mteoEditor.isEmpty())
		m_mteoEditorExecutable = mteoEditor;
	else if (QFileInfo::exists(m_installDir + "/MTEOEditor"))
		m_mteoEditorExecutable = m_installDir + "/MTEOEditor";

	// Both colours go through their setters, which also update the program-wide copies.
	setColorSelectedElements(settings.value("ColorSelectedElements", m_colorSelectedElements).value<QColor>());
	setColorHighlightedElements(settings.value("ColorHighlightedElements", m_colorHighlightedElements).value<QColor>());

	m_fontPointSize = QtVela::settingUnsigned(settings, "FontPointSize", 0u);
	m_applicationStyle = settings.value("ApplicationStyle", m_applicationStyle).toString();

	const QStringList usage = settings.value("FrequentlyUsedQuantities", QStringList()).toStringList();
	if (!usage.isEmpty()) {
		// Stored counts replace the default ones completely. An empty or missing list skips this
		// block and leaves the defaults in place.
		m_quantityUsageCounts.clear();
		for (const QString & entry : usage) {
			// An entry has the form "Temperature:5". A name that itself contains a colon gives
			// more than two parts and is dropped.
			const QStringList parts = entry.split(':', Qt::KeepEmptyParts);
			if (parts.size() != 2)
				continue;
			int count = 0;
			QtVela::settingWordInt(settings, "FrequentlyUsedQuantities", parts[1], count);
			// the counts of the previous run decay, so that old favourites make room
			if (count > 2)
				--count;
			// With the decay above, 5 is kept as 4 and 3 as 2, while 2 and 1 stay, so decay alone
			// never removes a quantity.
			m_quantityUsageCounts[parts[0]] = count;
		}
	}
	// Must follow the loop, as the list is derived from the counts; it also runs when only the
	// defaults are present.
	updateFrequentlyUsedQuantities();

	m_writeCompleteProject = settings.value("WriteCompleteProject", false).toBool();

	// a stored limit that is no positive number keeps the default
	const unsigned long long limit = QtVela::settingUnsigned64(settings, "UnpackSizeLimit", m_unpackSizeLimit);
	if (limit > 0)
		m_unpackSizeLimit = limit;

	// a stored unit that is no length unit (or none of the table) must not stop every start
	const KOR::Unit mm("mm");
	const unsigned int unitId = QtVela::settingUnsigned(settings, "BasicLengthUnit", mm.id());
	KOR::Unit lengthUnit = mm;
	if (unitId < KOR::UnitList::instance().count() && KOR::Unit(unitId).base_id() == KOR::Unit("m").base_id())
		lengthUnit.set(unitId);
	else
		KOR::KOR_Message(KOR::FormatString("Stored basic length unit #%1 is not a length unit, using mm.").arg(unitId),
						 KOR::MSG_WARNING, FUNC_ID, -1);
	// Called on every read, also after a rejected unit, so that the registered fields and
	// m_lengthUnit agree.
	setLengthUnit(lengthUnit);

	m_input2DConstructionAreaWidth = QtVela::settingNumber(settings, "Input2DConstructionAreaWidth",
														   m_input2DConstructionAreaWidth);
	m_input2DConstructionAreaHeight = QtVela::settingNumber(settings, "Input2DConstructionAreaHeight",
															m_input2DConstructionAreaHeight);
	m_input2DConstructionSnapDistance = QtVela::settingNumber(settings, "Input2DConstructionSnapDistance",
															  m_input2DConstructionSnapDistance);
	m_input2DConstructionAutoGridMergeTolerance = QtVela::settingNumber(settings, "Input2DConstructionAutoGridMergeTolerance",
																		m_input2DConstructionAutoGridMergeTolerance);
	// the comparisons are written so that a stored value that is no number falls back as well
	if (!(m_input2DConstructionAreaWidth >= 0.1))
		m_input2DConstructionAreaWidth = 5;
	// A height that is too small gets the default and not the limit: 0.05 becomes 5, not 0.1.
	if (!(m_input2DConstructionAreaHeight >= 0.1))
		m_input2DConstructionAreaHeight = 5;
	// Zero is accepted for the snap distance and the merge tolerance; a negative value such as
	// -0.1 is replaced by the default.
	if (!(m_input2DConstructionSnapDistance >= 0))
		m_input2DConstructionSnapDistance = 0.2;
	if (!(m_input2DConstructionAutoGridMergeTolerance >= 0))
		m_input2DConstructionAutoGridMergeTolerance = 1e-4;

	m_preview3DWheelZoomFactor = QtVela::settingNumber(settings, "Preview3DWheelZoomFactor", m_preview3DWheelZoomFactor);
	// A factor outside the range is replaced by the default, not moved to the nearest bound: 0.95
	// becomes 0.996, not 0.99.
	if (!(m_preview3DWheelZoomFactor >= 0.99 && m_preview3DWheelZoomFactor <= 0.9999))
		m_preview3DWheelZoomFactor = 0.996;
	m_preview3DBackgroundColor = settings.value("Preview3DBackgroundColor", m_preview3DBackgroundColor).value<QColor>();
	m_preview3DGridColor = settings.value("Preview3DGridColor", m_preview3DGridColor).value<QColor>();
	m_preview3DMaterialOpacity = QtVela::settingNumber(settings, "Preview3DMaterialOpacity", m_preview3DMaterialOpacity);
	m_preview3DInterfaceOpacity = QtVela::settingNumber(settings, "Preview3DInterfaceOpacity", m_preview3DInterfaceOpacity);
	m_preview3DInitialConditionOpacity = QtVela::settingNumber(settings, "Preview3DInitialConditionOpacity",
															   m_preview3DInitialConditionOpacity);
	m_preview3DFieldConditionOpacity = QtVela::settingNumber(settings, "Preview3DFieldConditionOpacity",
															 m_preview3DFieldConditionOpacity);
	m_preview3DContactConditionOpacity = QtVela::settingNumber(settings, "Preview3DContactConditionOpacity",
															   m_preview3DContactConditionOpacity);
	m_preview3DAutoFadeMaterialsForInitialConditions = settings.value("Preview3DAutoFadeMaterialsForInitialConditions",
																	  m_preview3DAutoFadeMaterialsForInitialConditions).toBool();
	// Clamping follows the reading, so it covers stored values and fallbacks alike, and write()
	// later stores the corrected numbers.
	m_preview3DMaterialOpacity = clampedOpacity(m_preview3DMaterialOpacity);
	m_preview3DInterfaceOpacity = clampedOpacity(m_preview3DInterfaceOpacity);
	m_preview3DInitialConditionOpacity = clampedOpacity(m_preview3DInitialConditionOpacity);
	m_preview3DFieldConditionOpacity = clampedOpacity(m_preview3DFieldConditionOpacity);
	m_preview3DContactConditionOpacity = clampedOpacity(m_preview3DContactConditionOpacity);

	// The [] access creates an entry for a type that has none, so after this loop the map holds
	// all types.
	for (int t = 0; t < NUM_URL; ++t) {
		UrlPair & pair = m_urls[t];
		// both defaults are the addresses held before the read
		const QString defaultDe = pair.m_de.isEmpty() ? pair.m_en : pair.m_de;
		// The keys are the type name plus a language suffix, such as "URLUpdateType_EN". A stored
		// address takes precedence over the one from setDefaults(), so a changed default has no
		// effect where write() has already stored an address.
		pair.m_en = settings.value(urlTypeName(t) + "_EN", pair.m_en).toString();
		pair.m_de = settings.value(urlTypeName(t) + "_DE", defaultDe).toString();
	}
}


void HyrSettings::readMainWindowSettings(QByteArray & geometry, QByteArray & state) {
	QtVela::Settings::readMainWindowSettings(geometry, state);
	QSettings settings(m_organization, m_appName);
	// The default list applies only when the key is missing. A stored empty text gives one empty
	// name, so a choice of no docks is not turned back into all docks.
	m_visibleDockWidgets = settings.value("VisibleDockWidgets", DEFAULT_VISIBLE_DOCK_WIDGETS).toString()
						   .split(',', Qt::KeepEmptyParts);
}


void HyrSettings::write(QByteArray geometry, QByteArray state) {
	QtVela::Settings::write(geometry, state);
	QSettings settings(m_organization, m_appName);

	// The counterpart of the split in readMainWindowSettings(); a dock name must not contain a
	// comma.
	settings.setValue("VisibleDockWidgets", m_visibleDockWidgets.join(','));
	settings.setValue("PlotwiseExecutable", m_plotwiseExecutable);
	settings.setValue("MTEOEditorExecutable", m_mteoEditorExecutable);
	settings.setValue("FontPointSize", m_fontPointSize);
	settings.setValue("ApplicationStyle", m_applicationStyle);
	settings.setValue("ColorSelectedElements", m_colorSelectedElements);
	settings.setValue("ColorHighlightedElements", m_colorHighlightedElements);

	// Properties without an entry are not written, and a key stored earlier for them is left in
	// the store. The range test keeps a foreign index from reading outside the key table.
	for (auto it = m_propertyMap.constBegin(); it != m_propertyMap.constEnd(); ++it) {
		if (it.key() >= 0 && it.key() < NUM_PT)
			settings.setValue(HyrPropertyKeys[it.key()], it.value());
	}

	QStringList usage;
	for (auto it = m_quantityUsageCounts.constBegin(); it != m_quantityUsageCounts.constEnd(); ++it) {
		// Counts of 0 or less are left out. If nothing remains, the empty list makes the next
		// read() keep the default counts.
		if (it.value() > 0)
			usage << QString("%1:%2").arg(it.key()).arg(it.value());
	}
	settings.setValue("FrequentlyUsedQuantities", usage);

	settings.setValue("WriteCompleteProject", m_writeCompleteProject);
	settings.setValue("UnpackSizeLimit", m_unpackSizeLimit);
	// The unit is stored as its number in the unit table, which is why read() checks the number
	// before using it.
	settings.setValue("BasicLengthUnit", m_lengthUnit.id());
	settings.setValue("Input2DConstructionAreaWidth", m_input2DConstructionAreaWidth);
	settings.setValue("Input2DConstructionAreaHeight", m_input2DConstructionAreaHeight);
	settings.setValue("Input2DConstructionSnapDistance", m_input2DConstructionSnapDistance);
	settings.setValue("Input2DConstructionAutoGridMergeTolerance", m_input2DConstructionAutoGridMergeTolerance);
	settings.setValue("Preview3DWheelZoomFactor", m_preview3DWheelZoomFactor);
	settings.setValue("Preview3DBackgroundColor", m_preview3DBackgroundColor);
	settings.setValue("Preview3DGridColor", m_preview3DGridColor);
	settings.setValue("Preview3DMaterialOpacity", m_preview3DMaterialOpacity);
	settings.setValue("Preview3DInterfaceOpacity", m_preview3DInterfaceOpacity);
	settings.setValue("Preview3DInitialConditionOpacity", m_preview3DInitialConditionOpacity);
	settings.setValue("Preview3DFieldConditionOpacity", m_preview3DFieldConditionOpacity);
	settings.setValue("Preview3DContactConditionOpacity", m_preview3DContactConditionOpacity);
	settings.setValue("Preview3DAutoFadeMaterialsForInitialConditions", m_preview3DAutoFadeMaterialsForInitialConditions);

	for (int t = 0; t < NUM_URL; ++t) {
		// find() is used instead of [] so that writing adds no empty entries to the map.
		const auto it = m_urls.find(t);
		if (it == m_urls.end())
			continue;
		// An empty address is skipped and does not erase one stored earlier.
		if (!it->second.m_en.isEmpty())
			settings.setValue(urlTypeName(t) + "_EN", it->second.m_en);
		if (!it->second.m_de.isEmpty())
			settings.setValue(urlTypeName(t) + "_DE", it->second.m_de);
	}

	// Uses the same open QSettings object, as read() does for readSettings().
	m_reportSettings->writeSettings(settings);
}
