#ifndef HyrProjectPropertiesViewH
#define HyrProjectPropertiesViewH

#include <string>

#include <QString>
#include <QWidget>

#include <MTEOGUI_Settings.h>
#include <MTEOGUI_StationInformation.h>

namespace Ui {
	class HyrProjectPropertiesView;
}

namespace MTEOGUI {
	class ClimateLocationWidget;
}

class HyrProjectDescriptionEditWidget;

/*! The project properties view, one of the main window's three views: the climate location of
	the project (MTEOGUI::ClimateLocationWidget) beside the project description editor.

	The view turns the location widget's signals into undo commands (HyrUndoLocationParameter),
	shows the project's climate reference again after every change of the project settings
	(code 13), of the location (code 15) and after the whole project was replaced (0xFF0001),
	copies the climate file of a database station into the folder "climate" beside the project
	file on request, and answers the request for the location climate report.

	It holds no project data: every slot reads the current project through the project handler.
	The climate library gets its own settings value, built once in the constructor from the
	library's defaults with the language and the two climate database directories of the main
	settings. GUI thread only.
*/
class HyrProjectPropertiesView : public QWidget {
	Q_OBJECT
public:
	/*! Builds the form, connects the project handler's and the location widget's signals, hands
		the climate settings and the project file name (which may be empty) to the location
		widget. Reads nothing of the project.
	*/
	explicit HyrProjectPropertiesView(QWidget * parent);
	~HyrProjectPropertiesView() override;

	/*! The source of a climate data file reference as stored in the project: CS_Database when
		it contains "${Climate Database}", else CS_UserDatabase for "${User Climate Database}",
		else CS_RelativePath for "${Project Directory}", else CS_AbsolutePath.
	*/
	static MTEOGUI::ClimateSource climateSource(const std::string & reference);

	/*! The base address of the climate server that views built afterwards hand to the climate
		library, which requests its station list there; empty (the default) keeps the library's
		own address. Test programs point it to a station list of their own, so that no view
		reaches out to the real server.
	*/
	static void setClimateServerURL(const QString & url);
	/*! The address set by setClimateServerURL(). */
	static QString climateServerURL();

	/*! The location widget of the form. */
	MTEOGUI::ClimateLocationWidget * climateLocationWidget() const;
	/*! The description editor of the form. */
	HyrProjectDescriptionEditWidget * projectDescriptionWidget() const;

public slots:
	/*! Shows the project's climate reference and albedo for the codes 13, 15 and 0xFF0001 and,
		except for 15, the project description again; every other code changes nothing. The data
		pointer is not used.
	*/
	void onProjectModified(int modificationType, void * data);
	/*! Pushes a location command with the new climate file reference (the other location values
		unchanged), unless the project already holds that reference.
	*/
	void onClimateDataPathChanged(QString newClimateDataPath);
	/*! Hands the new project file path to the location widget. */
	void onProjectPathChanged(QString newProjectPath);
	/*! Pushes a location command with the new albedo (unit "---"), also when it equals the
		project's.
	*/
	void onAlbedoChanged(double albedo);
	/*! The location climate report: says that it is not available yet. */
	void onShowClimateReport();
	/*! Copies the station's climate file into "<project folder>/climate" under a name the user
		confirms in a save-file dialog. Nothing for a station without existing file; an
		information box without project file; a warning box when the copy fails. The copy is
		written all or nothing; the project's climate reference is not changed.
	*/
	void onCopyClimateToLocation(MTEOGUI::StationInformation station);

private:
	/*! The generated form. */
	Ui::HyrProjectPropertiesView *	m_ui;
	/*! The climate library settings handed to the location widget. */
	MTEOGUI::Settings				m_climateSettings;
};

#endif // HyrProjectPropertiesViewH
