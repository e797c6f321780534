#ifndef HyrNewProjectWPLocationH
#define HyrNewProjectWPLocationH

#include <QString>
#include <QWizardPage>

#include <KOR_Path.h>

#include "HyrClimateFileInfo.h"

namespace Ui {
	class HyrNewProjectWPLocation;
}

namespace HYGRION {
	class Init;
}

struct HyrWizardSeedLocation;

/*! Page "Select location and climatic data" of the new-project assistant: a climate data file
	of the climate or the user climate database (which also fixes the location), or no location
	data yet (wizard field "locationSetType", true for no location data). The page describes the
	chosen file, says when it holds no rain data (wizard field "locationHasRain", false then: the
	driving rain of the outdoor interface needs it), and remembers it for the next new project in
	the settings property "NPWizardLastUsedClimateLocation", only when a project is created with it.

	The page writes nothing before storeLocation(). GUI thread only.
*/
class HyrNewProjectWPLocation : public QWizardPage {
	Q_OBJECT
	/*! The selected climate file holds complete rain data (wizard field "locationHasRain"). */
	Q_PROPERTY(bool locationHasRain READ locationHasRain)
public:
	explicit HyrNewProjectWPLocation(QWidget * parent = nullptr);
	~HyrNewProjectWPLocation() override;

	/*! Applies the imported location, else selects the remembered or the default climate. */
	void initializePage() override;
	/*! True for "No location data"; otherwise only when the selected climate's file exists. */
	bool validatePage() override;

	/*! Keeps the imported location and applies it at once. */
	void setImportedLocation(const HyrWizardSeedLocation & location);
	/*! Writes the climate data file reference (cleared for no location data) and the albedo 0.2
		into 'init'; remembers an existing selected file in the settings.
	*/
	void storeLocation(HYGRION::Init & init) const;

	/*! The reference stored in the project for the file: "${Climate Database}" or
		"${User Climate Database}" followed by the path relative to that database directory
		(".." steps for a file outside it). Without a database directory setting, or when no
		relative path can be formed, the absolute path, and a warning naming the file goes to
		the log.
	*/
	static KOR::Path climateDataFilePath(const HyrClimateFileInfo & info);
	/*! Describes the climate (database, period, location, comment, a note when it holds no rain
		data), or "No valid climate data selected." when it has no existing file.
	*/
	void updateDescription(const HyrClimateFileInfo & info);
	/*! True when the selected climate file exists and holds complete rain data. */
	bool locationHasRain() const;
	/*! The note on a location without rain data. */
	static QString noRainText();

private slots:
	/*! Shows the tree and the description only while a climate is to be selected. */
	void on_radioButtonSelectClimate_toggled(bool checked);
	/*! The user picked an entry. */
	void onTreeViewChanged(HyrClimateFileInfo climate);

private:
	/*! Selects the remembered climate file, else the entry named m_defaultClimateName; then
		describes what is selected.
	*/
	void selectRememberedOrDefault();

	/*! The form; owned. */
	Ui::HyrNewProjectWPLocation *	m_ui;
	/*! Name of the data set chosen when nothing else applies. */
	QString							m_defaultClimateName;
	/*! Imported location: no location data. */
	bool							m_importedNoLocationData = false;
	/*! Imported location: the climate file to preselect (may be empty). */
	QString							m_importedClimateFile;
	/*! True once setImportedLocation() ran. */
	bool							m_importedDataSet = false;
};

#endif // HyrNewProjectWPLocationH
