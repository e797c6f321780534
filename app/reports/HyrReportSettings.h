#ifndef HyrReportSettingsH
#define HyrReportSettingsH

#include <map>
#include <set>
#include <utility>
#include <vector>

#include <QString>

#include <KOR_XMLKeptComments.h>

#include <QtVela_FormatTags.h>
#include <QtVela_ReportSettingsBase.h>
#include <QtVela_Table.h>

#include <V2D_ConstructionViewSettings.h>

class QSettings;

/*! The settings of every report of the main program: the report engine's settings (visible
	frames, page numbers, font), the report options kept in the settings store (climate chart
	switches, moisture-accumulation and mould-check options), two layout defaults of the report
	frames, and the 2D sketch settings of the current project, one value per sketch.

	One object exists while the program runs, owned by HyrSettings (m_reportSettings). Reports,
	frames and preview pages reach it by a dynamic_cast of the engine's settings pointer; the
	members are read and written directly.

	The options are kept in the group "HyrReportSettings" beside the engine's group
	"ReportSettings". The sketch settings are kept in the report sketch settings file beside
	the project file (readSketch2D(), writeSketch2D()), which the project handler reads after a
	project file and writes after every save. Every sketch setter marks the project modified
	(modification 16, not undoable), so that the user is asked to save.

	GUI thread only.
*/
class HyrReportSettings : public QtVela::ReportSettingsBase {
public:
	/*! Address of one stored sketch: (frame kind, number of the sketch in its frame), ordered
		by frame kind first. The construction sketch of a 2D report is (4, 1), the
		construction editor's own sketch (16, 0).
	*/
	typedef std::pair<int, int> SketchKey;
	/*! The stored sketch settings, in key order. */
	typedef std::map<SketchKey, V2D::ConstructionViewSettings> SketchSettingsMap;

	/*! The frame kind under which the construction editor keeps its sketch. */
	static constexpr int CONSTRUCTION_EDITOR_SKETCH = 16;

	/*! Default options, an empty sketch store. */
	HyrReportSettings();
	~HyrReportSettings() override;

	/*! The frames of a store without a choice of frames (a fresh installation): page header and
		footer and the three assessments of the assessment report (moisture accumulation 9,
		frost 10, mould growth 11). The frames of the input-data reports stay off.
	*/
	static std::set<int> freshFrameIds();

	/*! Reads the engine's group, then the twelve options of the group "HyrReportSettings"; a
		missing key gives the option's default, a value of another type what the store
		converts it to. Values are kept as read (no range check). A store without the key
		"ReportSettings/ActivatedFrames" gives the frames freshFrameIds().
	*/
	void readSettings(QSettings & settings) override;
	/*! Writes the engine's group, then the twelve options into the group "HyrReportSettings". */
	void writeSettings(QSettings & settings) const override;
	/*! 14: the report frame kinds 2 to 15, whose visibility the engine switches. */
	int frameTypeNumber() const override;

	// *** Sketch store ***

	/*! True when settings are stored for the sketch. */
	bool hasSketchSettings(int frameType, int numberInFrame) const;
	/*! A copy of the stored settings of the sketch, the defaults when none are stored; never
		inserts.
	*/
	V2D::ConstructionViewSettings sketchSettings(int frameType, int numberInFrame) const;
	/*! A copy of the stored measurement chains of the sketch, empty when none are stored. */
	std::vector<V2D::MeasurementChainInfo> measurementChains(int frameType, int numberInFrame) const;

	/*! The setters below create an entry with the default settings when the sketch has none,
		replace the part they name and then call HyrProjectHandler::setModifiedWithoutUndoStep(16,
		nullptr), also when the value did not change (HyrUndoSketchSettings changes the entries
		itself, as an undo step).
	*/
	/*! Replaces the whole settings of the sketch. */
	void setSketchSettings(int frameType, int numberInFrame, const V2D::ConstructionViewSettings & settings);
	/*! Replaces only the measurement chains. */
	void setMeasurementChains(int frameType, int numberInFrame, const std::vector<V2D::MeasurementChainInfo> & chains);
	/*! Replaces only the item visibilities, background colour, grid colour and grid flag. */
	void setSketchViewOptions(int frameType, int numberInFrame, const V2D::SceneOptions & options);
	/*! Replaces only the label properties (font size, unit, line width, chain spacing). */
	void setSketchLabelOptions(int frameType, int numberInFrame, const V2D::MeasurementChainProperties & properties);

	/*! Empties the sketch store, with the comments read with it, without
		announcing anything: a new, closed or newly opened project starts without the sketch
		settings of the previous one.
	*/
	void clearSketchSettings();

	/*! Replaces the sketch store with the content of the report sketch settings file, and
		the kept comments with the comments and processing instructions the user wrote into it
		(also in front of the root element and behind it, m_sketchComments). Returns false, and leaves the store as it is, when the file does not exist (with the
		error message "File '%1' does not exist or permissions are missing for accessing the
		file.") or holds no element. Throws KOR::Exception ("[HyrReportSettings::readSketch2D]")
		for a file that cannot be loaded ("Error in line %1 of report sketch file:\n%2"), has
		another root element, or holds a "SketchSetting" element that cannot be read; the store
		then stays as it was. Elements other than "SketchSetting" are skipped (and not written
		back).
	*/
	bool readSketch2D(const QString & fileName);
	/*! Writes the sketch store to the file, after copying an existing file to the file name
		followed by ".bak": the "SketchSetting" elements in key order, and the kept comments
		and instructions in their places. Nothing is
		written (and true returned) for an empty store. The file is replaced as a whole: a
		failed write leaves it as it was. Returns false, with an error message, when the backup
		cannot be made or the file cannot be written; never throws. Once the file is written,
		what it read and cannot write back (a comment inside a text, a DOCTYPE) is named by a
		warning each, "Not written to report sketch file '%1': %2."
		(HyrProjectHandler::notWrittenText()).
	*/
	bool writeSketch2D(const QString & fileName) const;

	// *** Layout defaults of the report frames (not stored) ***

	/*! Caption format of the project-information tables; their sub-captions use the next
		smaller format.
	*/
	QtVela::FormatTags				m_captionFormatTag;

	// *** Options kept in the settings store ***

	/*! The interfaces-and-climate frame shows charts of the WTA indoor climates. */
	bool							m_wtaClimateCharts;
	/*! The interfaces-and-climate frame shows charts of the outdoor climates. */
	bool							m_outdoorClimateCharts;
	/*! The field-condition frames show charts of the source climates. */
	bool							m_sourceClimateCharts;

	/*! Initial layout of every report table: the frames copy it and set columns, rows, width
		and header rows; frame widths and margin of all tables come from here.
	*/
	QtVela::TablePrepare			m_tablePrepare;

	/*! The moisture-accumulation assessment uses the moisture of the whole construction
		(false: of the selected layers).
	*/
	bool							m_moistAccumulationFromTotal;
	/*! The moisture-accumulation frame also shows the moisture of every single layer. */
	bool							m_singleMoistAccumulationOutput;
	/*! Stability criterion of the moisture-accumulation assessment, in percent. */
	double							m_moistureAccumulationCheckPercentage;
	/*! The mould-risk frame shows the construction. */
	bool							m_mouldCheckConstruction;
	/*! The isopleth model is chosen in the mould-check options. */
	bool							m_mouldCheckIsopleths;
	/*! The VTT model is chosen in the mould-check options. */
	bool							m_mouldCheckVTT;
	/*! VTT material sensitivity class, 1 (very sensitive) to 4 (resistant). */
	int								m_mouldCheckVTTMaterial;
	/*! VTT surface sensitivity class, 1 to 4. */
	int								m_mouldCheckVTTSurface;
	/*! VTT decline class, 1 (short periods) to 4 (almost no decline). */
	int								m_mouldCheckVTTDecline;

	// *** Sketch settings of the current project ***

	/*! Stored settings per sketch; entries are only added or replaced. */
	SketchSettingsMap				m_sketchSettings;
	/*! The comments and processing instructions that the user wrote into the sketch settings
		file read last, with their places.
	*/
	KOR::XMLKeptComments			m_sketchComments;

private:
	/*! The entry of the sketch, inserted with the default settings when absent. */
	V2D::ConstructionViewSettings & sketchEntry(int frameType, int numberInFrame);
	/*! Announces a changed sketch setting to the project handler. */
	static void announceSketchChange();
};

#endif // HyrReportSettingsH
