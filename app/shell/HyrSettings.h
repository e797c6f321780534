#ifndef HyrSettingsH
#define HyrSettingsH

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <KOR_Path.h>
#include <KOR_QuantityManager.h>
#include <KOR_Unit.h>

#include <MM_Material.h>

#include <QtVela_Settings.h>
#include <QtVela_ValidatingLineEditUnit.h>

#include "HyrMaterialDBEntry.h"

class QDir;
class HyrReportSettings;

/*! Placeholder names of the directory types (index: HyrSettings::DirectoryType). Paths of the
	project that begin with "${<name>}" are resolved against these directories.
*/
extern const char * const HyrDirectoryPlaceholderNames[];

/*! Settings-store keys of the property map (index: HyrSettings::PropertyType). */
extern const char * const HyrPropertyKeys[];

/*! The one settings object of the main program: preferences and the state that lasts from one
	run to the next, the program directories and web addresses, and the data lists that the
	background readers fill at start.

	Derives the keys common to the graphical programs from QtVela::Settings. Values live in Qt's
	settings store named by the organisation and application names given to the constructor
	(the program passes "KOR" and "Hygrion 6.1"). Every part of the program reaches the object
	through instance(). Calling order: constructor, setDefaults(), read(); write() when the main
	window closes. Members are public: editors read them, the preferences change them. GUI
	thread only.
*/
class HyrSettings : public QtVela::Settings {
	Q_DECLARE_TR_FUNCTIONS(HyrSettings)
public:
	/*! The program directories. */
	enum DirectoryType {
		DT_MATERIAL_DATABASE,		///< built-in material database ("Material Database")
		DT_USER_MATERIAL_DATABASE,	///< user material database ("User Material Database")
		DT_CLIMATE_DATABASE,		///< built-in climate database ("Climate Database")
		DT_USER_CLIMATE_DATABASE,	///< user climate database ("User Climate Database")
		DT_EXAMPLES,				///< example projects ("Examples")
		DT_TEMPLATES,				///< project templates ("Templates")
		DT_INSTALL_DIR,				///< directory of the program file ("Install Directory")
		NUM_DT
	};

	/*! The web addresses; the settings names are those of urlTypeName(). */
	enum UrlType {
		URL_UPDATE_TYPE,			///< change-log text read by the update check
		URL_NEWS_FILE,				///< release announcement page
		URL_BUG_REPORT_SITE,		///< new-ticket page of the issue tracker
		URL_FORUM,					///< discussion forum
		URL_TUTORIAL_SITE,			///< home page of the product
		URL_HELPER_LEAKAGE_SOURCE,	///< reference page on leakage sources
		URL_HELPER_CLIMATE,			///< reference page on climate data
		URL_HELPER_MATERIAL_DB_DIALOG,	///< reference page of the material database dialog
		URL_HELPER_MATERIAL_EDIT,	///< reference page of the material editor
		URL_HELPER_OUTPUTS,			///< reference page on outputs
		URL_HELPER_PROJECT_CHECKS,	///< reference page on project checks
		URL_CLIMATE_INFORMATION,	///< information page of the climate data service
		NUM_URL
	};

	/*! The entries of the property map; keys in HyrPropertyKeys. */
	enum PropertyType {
		PT_CONSTRUCTION_VIEW_GRID_LINES_VISIBLE,
		PT_CONSTRUCTION_VIEW_EQUIDISTANT_MODE_ENABLED,
		PT_LAST_IMPORT_DIRECTORY,
		PT_LAST_FILE_OPEN_DIRECTORY,
		PT_USE_MODERN_SOLVER,
		PT_CLEAR_RESULT_DIR_BEFORE_START,
		PT_NUM_PARALLEL_THREADS,
		PT_NP_WIZARD_LAST_USED_CLIMATE_LOCATION,
		PT_RESTART_REALTIME_DT,
		NUM_PT
	};

	/*! English and German address of one URL type. */
	struct UrlPair {
		UrlPair() = default;
		UrlPair(const QString & en, const QString & de) : m_en(en), m_de(de) {}
		/*! English address. */
		QString	m_en;
		/*! German address; may be empty. */
		QString	m_de;
	};

	/*! One climate data file of the built-in or the user climate database, with the location
		data of its header.
	*/
	struct WeatherStation {
		/*! Display text "[<file name>] <city>, <country>". */
		QString		m_name;
		/*! City in the current language, else in English, else the language-independent text. */
		QString		m_city;
		/*! Country, chosen the same way. */
		QString		m_country;
		/*! Source text of the header. */
		QString		m_source;
		/*! Comment text of the header. */
		QString		m_comment;
		/*! Path with "${Climate Database}" or "${User Climate Database}" for its database. */
		KOR::Path	m_filePath;
		/*! True for a file of the built-in database. */
		bool		m_builtIn = false;
		/*! Longitude in degrees. */
		double		m_longitude = 0;
		/*! Latitude in degrees. */
		double		m_latitude = 0;
		/*! Elevation above sea level in m. */
		double		m_elevation = 0;
		/*! Time zone in hours relative to UTC. */
		int			m_timeZone = 0;

		/*! By display name (case-sensitive), equal names by the path text (byte order). */
		bool operator<(const WeatherStation & other) const;
	};

	/*! Registers the object as the instance; a second object is a fatal error. Sets the values
		that only the constructor sets and creates the report settings.
	*/
	HyrSettings(const QString & organization, const QString & appName);
	/*! Clears the instance; writes nothing. */
	~HyrSettings() override;

	HyrSettings(const HyrSettings &) = delete;
	HyrSettings & operator=(const HyrSettings &) = delete;

	/*! The registered object; a fatal error when none exists. */
	static HyrSettings & instance();

	/*! The base defaults, then directories 0 to 5, web addresses, property 5 (true), tool
		programs, font, style, element colours, the three default quantity counts, the project
		writer flag, the length unit "mm" and the 2D input values.
	*/
	void setDefaults() override;
	/*! Reads the base keys and then this class's keys; missing keys keep the current values,
		values out of range are corrected.
	*/
	void read() override;
	/*! The base's window geometry and state, then "VisibleDockWidgets" split at ",". */
	void readMainWindowSettings(QByteArray & geometry, QByteArray & state) override;
	/*! Writes the base keys, the window geometry and state and every stored member. */
	void write(QByteArray geometry, QByteArray state) override;

	// *** Services (HyrSettingsServices.cpp) ***

	/*! The settings name of a URL type ("URLUpdateType" ...); empty for other values. */
	static QString urlTypeName(int urlType);
	/*! The German address when the language is "de" and the type has one, else the English
		address; empty for a type without entry.
	*/
	QString url(int urlType, const QString & langId) const;
	/*! The address to open for a URL type: the "file:" URL of the local help file of the type
		when the installation has one, else url() of the type for m_langId; empty for a type
		outside 0 to 10.
	*/
	QString helpUrl(int urlType) const;
	/*! The ID for a material added to the user database: the highest user material ID + 1, or,
		without user materials, the highest built-in ID (at least 10000) + 1.
	*/
	static unsigned int nextUserMaterialId();
	/*! Translated text of a quantity type (0 to 3); "untranslated quantity type" for others. */
	static QString quantityTypeDescription(int quantityType);
	/*! Rebuilds m_frequentlyUsedQuantities: up to 10 names of m_quantityUsageCounts with
		counts above 0, most used first.
	*/
	void updateFrequentlyUsedQuantities();
	/*! Stores the basic length unit and switches every registered unit field to it. */
	void setLengthUnit(const KOR::Unit & unit);
	/*! Registers a unit field with the length-unit manager and switches it to m_lengthUnit. */
	void registerLengthUnitEdit(QtVela::ValidatingLineEditUnit * edit);
	/*! Stores the colour of highlighted grid elements here and as program-wide colour. */
	void setColorHighlightedElements(const QColor & color);
	/*! Stores the colour of selected grid elements here and as program-wide colour. */
	void setColorSelectedElements(const QColor & color);

	// *** Climate stations (HyrSettingsWeatherStations.cpp) ***

	/*! Rebuilds m_weatherStationDB from the header of every "epw" and "c6b" file below the
		built-in and the user climate database directories; creates a missing user directory.
		Files that cannot be read are reported in the log and left out; never fails.
	*/
	void readWeatherStationDatabase();
	/*! Appends the absolute path (without "." or "..") of every file below 'dir' whose suffix (text after the last
		".") is one of 'suffixes' (case-sensitive), depth first, entries in name order, hidden
		entries left out. Links to directories are followed into directories not scanned yet.
	*/
	static void collectFiles(const QDir & dir, QStringList & files, const QStringList & suffixes);

	// *** Members ***

	/*! Directory per DirectoryType; types 0 to 5 from setDefaults(), 6 entered at start. */
	std::map<int, QString>				m_directories;
	/*! English and German web address per UrlType. */
	std::map<int, UrlPair>				m_urls;
	/*! Definitions of the output quantities; filled by the main window at start. */
	KOR::QuantityManager				m_quantityManager;
	/*! Climate files of both climate databases, sorted; built by readWeatherStationDatabase(). */
	std::vector<WeatherStation>			m_weatherStationDB;
	/*! Path of the external post-processing program. */
	QString								m_plotwiseExecutable;
	/*! Command of the 7-Zip program; never stored. */
	QString								m_sevenZipExecutable;
	/*! Ceiling in bytes of what one package or downloaded archive may unpack to (the sum of the
		sizes its entries state); stored as "UnpackSizeLimit", default 4 GiB.
	*/
	quint64								m_unpackSizeLimit;
	/*! Path of the external climate editor. */
	QString								m_mteoEditorExecutable;
	/*! Edge length in pixels of project thumbnails; never stored. */
	int									m_thumbNailSize;
	/*! Application font size; 0 keeps the desktop's font. */
	unsigned int						m_fontPointSize;
	/*! Widget style name; "System" keeps the desktop's style. */
	QString								m_applicationStyle;
	/*! Built-in material database, handed over by the material-database reader. */
	std::vector<HyrMaterialDBEntry>		m_materialDB;
	/*! User material database, handed over the same way. */
	std::vector<HyrMaterialDBEntry>		m_userMaterialDB;
	/*! Foils of both databases that give only a constant sd value. */
	std::vector<MM::Material>			m_foilsConstantSd;
	/*! Foils with one humidity-dependent sd function. */
	std::vector<MM::Material>			m_foilsSdFunction;
	/*! Foils with sd functions for both flow directions. */
	std::vector<MM::Material>			m_foilsDirectionalSd;
	/*! Settings names of the docks shown at start. */
	QStringList							m_visibleDockWidgets;
	/*! Values of the property keys; an index without entry is not set. */
	QMap<int, QVariant>					m_propertyMap;
	/*! How often each output quantity (by name) was chosen. */
	QMap<QString, int>					m_quantityUsageCounts;
	/*! Up to 10 quantity names, most used first. */
	QStringList							m_frequentlyUsedQuantities;
	/*! Flag of the project writer for writing the complete project. */
	bool								m_writeCompleteProject;
	/*! Report options and sketch settings. Owned. */
	std::unique_ptr<HyrReportSettings>	m_reportSettings;
	/*! Basic length unit of construction inputs. */
	KOR::Unit							m_lengthUnit;
	/*! Width of the drawing area of the 2D construction input. */
	double								m_input2DConstructionAreaWidth;
	/*! Height of that area. */
	double								m_input2DConstructionAreaHeight;
	/*! Snap distance of that input. */
	double								m_input2DConstructionSnapDistance;
	/*! Merge tolerance of that input's automatic grid. */
	double								m_input2DConstructionAutoGridMergeTolerance;
	/*! Zoom factor per mouse-wheel step in the 3D preview. */
	double								m_preview3DWheelZoomFactor;
	/*! Background of the 3D preview. */
	QColor								m_preview3DBackgroundColor;
	/*! Grid lines of the 3D preview. */
	QColor								m_preview3DGridColor;
	/*! Opacities of materials, interfaces, initial, field and contact conditions in the 3D
		preview.
	*/
	double								m_preview3DMaterialOpacity;
	double								m_preview3DInterfaceOpacity;
	double								m_preview3DInitialConditionOpacity;
	double								m_preview3DFieldConditionOpacity;
	double								m_preview3DContactConditionOpacity;
	/*! Fading of materials for initial conditions in the 3D preview. */
	bool								m_preview3DAutoFadeMaterialsForInitialConditions;
	/*! Fill of highlighted grid elements in the construction editor. */
	QColor								m_colorHighlightedElements;
	/*! Fill of selected grid elements. */
	QColor								m_colorSelectedElements;
	/*! The unit input fields that follow m_lengthUnit. */
	QtVela::ValidatingLineEditUnitManager	m_lengthUnitManager;

private:
	/*! The registered object. */
	static std::atomic<HyrSettings *>	m_self;
};

#endif // HyrSettingsH
