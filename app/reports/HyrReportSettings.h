#ifndef HyrReportSettingsH
#define HyrReportSettingsH

#include <string>

#include <QString>

#include <QtVela_ReportSettingsBase.h>

/*! Report options and the per-frame sketch settings of the project's reports.

	In this form the object carries the report sketch settings file of the open project through
	a load and a save unchanged: readSketch2D() checks the file's root element and keeps its text,
	writeSketch2D() writes that text back byte for byte. Without a file read the settings are
	the defaults, an empty sketch settings document.
*/
class HyrReportSettings : public QtVela::ReportSettingsBase {
public:
	/*! Default settings. */
	HyrReportSettings();
	~HyrReportSettings() override;

	/*! Reads the sketch settings file (root element "HygrionProjectReportSketchSettings").
		Throws KOR::Exception ("[HyrReportSettings::readSketch2D]") when the file cannot be
		read or parsed, and "Expected HygrionProjectReportSketchSettings as root node in XML
		file." for a document with another root element; the settings then stay as they were.
	*/
	void readSketch2D(const QString & fileName);
	/*! Writes the sketch settings into the file, all or nothing; false (with an error message
		giving the reason) when the file cannot be written.
	*/
	bool writeSketch2D(const QString & fileName) const;
	/*! Sets the sketch settings back to their defaults (a project without sketch settings
		file starts from them).
	*/
	void resetSketch2D();

	/*! The moisture-accumulation assessment uses the moisture content of the whole construction
		(false: of the selected layers).
	*/
	bool		m_moistAccumulationFromTotal = true;
	/*! The moisture-accumulation frame also shows the content of every single layer. */
	bool		m_singleMoistAccumulationOutput = false;

private:
	/*! The text of the sketch settings document. */
	std::string	m_sketch2DText;
};

#endif // HyrReportSettingsH
