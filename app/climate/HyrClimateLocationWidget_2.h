#ifndef HyrClimateLocationWidget_2H
#define HyrClimateLocationWidget_2H

#include <QString>
#include <QWidget>

#include "HyrClimateFileInfo.h"

namespace Ui {
class HyrClimateLocationWidget_2;
}

/*! The climate data and the location of the current project: no climate data, or a climate
	file from the climate databases (tab 0, the climate tree) or from anywhere else (tab 1), the
	file's description and a preview of its data, the location (latitude, longitude, time zone)
	as stored in the climate file or as custom location of the project, and the albedo of the
	surrounding ground.

	Reads the project through the project handler and never changes it: every change the user
	makes is announced by one of the six signals, only when the new value differs from the
	project's. The host turns the signals into project edits and calls updateFromProject() once
	after construction and after each change of the project. GUI thread only.
*/
class HyrClimateLocationWidget_2 : public QWidget {
	Q_OBJECT
public:
	explicit HyrClimateLocationWidget_2(QWidget * parent = nullptr);
	~HyrClimateLocationWidget_2() override;

	/*! Shows the project's climate reference, custom-location flag and location values;
		announces nothing.
	*/
	void updateFromProject();

signals:
	/*! A latitude in degrees was entered. */
	void latitudeChanged(double latitudeInDegrees);
	/*! A longitude was entered, in degrees from 0 to below 360. */
	void longitudeChanged(double longitudeInDegrees);
	/*! A time zone was chosen (hours, -12 to 12). */
	void timeZoneChanged(int timeZone);
	/*! A climate data file was chosen: a reference with placeholder, an absolute path, or empty
		for no climate data.
	*/
	void climateDataPathChanged(const QString & climateDataPath);
	/*! An albedo was entered or picked (0 to 1). */
	void albedoChanged(double albedo);
	/*! The custom location was switched on with the location shown, or off (0, 0, 0). */
	void customLocationCheckboxChanged(bool customLocationChecked, double latitude, double longitude, int timeZone);

private slots:
	void onClimateSelected(const HyrClimateFileInfo & climate);
	void on_lineEditClimateDataFilePath_editingFinished();
	void on_radioButtonSelectClimate_toggled(bool checked);
	void on_tabWidget_currentChanged(int index);
	void on_radioButtonRelativeFilePathProjectDir_toggled(bool checked);
	void on_lineEditLatitude_editingFinished();
	void on_lineEditLongitude_editingFinished();
	void on_comboBoxTimeZone_currentIndexChanged(int index);
	void on_comboBoxAlbedo_editingFinishedSuccessfully();
	void on_checkBoxCustomLocation_clicked(bool checked);
	void on_pushButtonClimateInformation_clicked();
	void on_pushButtonHelp_clicked();

private:
	/*! Announces the reference unless it is the project's. */
	void notifyClimateDataPath(const QString & path);
	/*! Latitude, longitude and time zone of the custom location or of the climate, and the
		project's albedo.
	*/
	void updateLocationFields(const HyrClimateFileInfo & climate);
	/*! The reference of the file in the file path field, shown and announced. */
	void updateFileReference();
	/*! "${Climate Database}/" or "${User Climate Database}/" followed by the file's path
		inside that database.
	*/
	QString databaseReference(const QString & absoluteFilePath, bool userDatabase) const;
	/*! The description text of the climate, and its data in the preview. */
	void updateDescription(const HyrClimateFileInfo & climate);

	/*! The form; owned. */
	Ui::HyrClimateLocationWidget_2 *	m_ui;
	/*! The file chosen on the file tab, with its data. */
	HyrClimateFileInfo					m_climateFileInfo;
};

#endif // HyrClimateLocationWidget_2H
