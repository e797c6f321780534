#ifndef MTEOGUI_ClimateLocationWidgetH
#define MTEOGUI_ClimateLocationWidgetH

#include <memory>

#include <QString>
#include <QWidget>

#include <KOR_Path.h>

#include "MTEOGUI_Settings.h"
#include "MTEOGUI_StationInformation.h"

namespace MTEOGUI {

class Ui_ClimateLocationWidget;

/*! The widget in which the user chooses the climate data of the project's location: a station
	of the standard or the user climate database (tab "Climate database"), a climate file of
	their own referenced relative to the project file or by absolute path (tab "Climate data
	file"), or no climate data. It shows the location of the chosen climate (latitude, longitude,
	time zone: display only, from the climate data), a description and preview charts, and lets
	the user set the ground albedo.

	The widget never changes the project. It reports every decision through its signals, and
	the embedding program turns them into undoable edits and pushes the project state back with
	updateFromProject(), during which the widget's signals are blocked.

	References (climateDataPathChanged()) are "${Climate Database}/" or "${User Climate
	Database}/" and the path below the database directory, "${Project Directory}/" and the path
	relative to the project's directory (".." steps where it leaves it), an absolute path, or an
	empty text for no climate data. Texts of the description are shown as plain text (escaped).
	GUI thread only.
*/
class ClimateLocationWidget : public QWidget {
	Q_OBJECT
public:
	explicit ClimateLocationWidget(QWidget * parent = nullptr);
	~ClimateLocationWidget() override;

	/*! Least width of the climate preview (its charts; more where the annual values with their
		captions need it): small enough that the widget keeps to a screen of 1280 pixels beside
		the program's description editor.
	*/
	static constexpr int PREVIEW_MINIMUM_WIDTH = 240;

	/*! Takes the settings (setSettings()) and sets up the climate data file chooser. */
	void setupUI(Settings settings);
	/*! Stores the settings, gives the shown file's station the language, and hands a copy to the
		tree selector, which loads the database tree and requests the station list.
	*/
	void setSettings(const Settings & settings);
	/*! Passed on to the tree selector (ClimateTreeSelector::setRequestStationListWhenShown):
		with true, the station list is requested when the selector is first shown.
	*/
	void setRequestStationListWhenShown(bool whenShown);
	const Settings & settings() const { return m_settings; }
	/*! Replaces the database directories of the widget's own settings only (the tree selector
		keeps its copy); used for the references the widget computes.
	*/
	void setDatabasePaths(const QString & climateDBDir, const QString & userClimateDBDir);

	/*! Shows the project's climate: no climate data for an empty resolved path; the station of
		a database reference in tab 0 when the tree holds it; otherwise the resolved file in tab 1
		(with the relative or absolute button checked for those sources). Emits nothing.
		'projectFile' is the project file path, 'reference' the stored reference (placeholders
		included), 'climateFile' the resolved absolute path.
	*/
	void updateFromProject(const KOR::Path & projectFile, const KOR::Path & reference, const KOR::Path & climateFile,
						   ClimateSource source);
	/*! As above with the same path as reference and resolved path. */
	void updateFromProject(const KOR::Path & projectFile, const KOR::Path & climateFile, ClimateSource source);

	/*! Stores the albedo shown by the next location update and emits albedoChanged(), unless it
		equals the stored one (relative difference up to 1e-12).
	*/
	void setAlbedo(double albedo);

	/*! The placeholder reference of a file of the standard or (userDatabase) the user climate
		database. Throws KOR::Exception when no path relative to the database directory can be
		built (for example without database directory).
	*/
	QString climateDBFileRelative(const QString & fileName, bool userDatabase) const;

signals:
	/*! The climate file reference the project shall store (emitted whenever the widget computes
		one; the receiver compares it with the project).
	*/
	void climateDataPathChanged(const QString & reference);
	/*! The albedo typed or picked by the user, or set by setAlbedo(). */
	void albedoChanged(double albedo);
	/*! The user asks for the climate data report. */
	void showClimateReport();
	/*! The user asks to copy the shown station's climate file to the project. */
	void copyClimateToLocation(MTEOGUI::StationInformation station);

public slots:
	/*! Stores the project file path (the base of relative references). */
	void setProjectPath(const KOR::Path & projectFile);

private slots:
	/*! A station was selected in the tree: shows it and emits its database reference. */
	void onClimateSelected(MTEOGUI::StationInformation station);
	void on_lineEditClimateDataFilePath_editingFinished();
	void on_radioButtonSelectClimate_toggled(bool checked);
	void on_tabWidget_currentChanged(int index);
	void on_radioButtonRelativeFilePathProjectDir_toggled(bool checked);
	void on_comboBoxAlbedo_editingFinishedSuccessfully();
	void on_pushButtonClimateInformation_clicked();
	void on_pushButtonHelp_clicked();
	void on_pushButtonReport_clicked();
	void on_pushButtonCopyToLocation_clicked();

private:
	/*! Computes the reference of the file in the user-file tab, shows and emits it; an empty
		file name clears the reference label and emits nothing.
	*/
	void updateFileNameReference();
	/*! Emits the reference (comparing with the project is the receiver's task). */
	void sendFilePathChangedIfDifferentFromProject(const QString & reference);
	/*! Writes the description of the station and hands it to the preview. */
	void updateDescription(const StationInformation & station);
	/*! Shows latitude, longitude and time zone of the station (display only) and the albedo. */
	void updateLocationData(const StationInformation & station, double albedo);
	/*! Opens the web page in the browser; a box over the window when that fails, also later,
		when the browser program ends with an error (QtVela::openWebsite()).
	*/
	void openWebsite(const QString & url);

	/*! The generated form. */
	std::unique_ptr<Ui_ClimateLocationWidget>	m_ui;
	/*! The station of the file shown in the tab "Climate data file". */
	StationInformation							m_currentStation;
	/*! The widget's copy of the library settings. */
	Settings									m_settings;
	/*! What the last updateFromProject() showed: 0 database station, 1 user file, 2 none. */
	int											m_referenceMode;
	/*! The project's resolved climate file, as last given by updateFromProject(). */
	KOR::Path									m_climateFilePath;
	/*! The project file. */
	KOR::Path									m_projectPath;
	/*! The albedo written into the albedo field by every location update. */
	double										m_albedo;
};

} // namespace MTEOGUI

#endif // MTEOGUI_ClimateLocationWidgetH
