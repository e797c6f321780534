#ifndef HyrProjectImportClimateSelectionDialogH
#define HyrProjectImportClimateSelectionDialogH

#include <vector>

#include <QDialog>
#include <QString>

#include <HYGRION_ClimateCond.h>

namespace Ui {
	class HyrProjectImportClimateSelectionDialog;
}

/*! Asked once at the end of a version-5 import: the user picks one weather station file of the
	climate databases (the stations of HyrSettings::m_weatherStationDB; user stations in blue),
	sees its location, and checks the imported climate conditions that the station's data shall
	replace. Direct and diffuse short-wave radiation are always replaced; other tabulated
	conditions are the user's choice; constant and sine conditions cannot be replaced.
*/
class HyrProjectImportClimateSelectionDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrProjectImportClimateSelectionDialog(QWidget * parent);
	~HyrProjectImportClimateSelectionDialog() override;

	/*! Lists the stations and the climate conditions (one row "<name> [<quantity>]" each), runs
		the dialog modally and stores the answer in m_climateDataFile and
		m_substitutedClimateConditions. However the dialog is closed (OK, Escape, the window's
		close button), the current choice is the answer.
	*/
	void selectClimateData(const std::vector<HYGRION::ClimateCond> & climateConditions);

	/*! Fills the station list: first the entry without weather data, then one entry per station
		with its file path as user data.
	*/
	void updateClimateComboBox();

	/*! One flag per climate condition given to selectClimateData(), in list order: set when its
		row is checked.
	*/
	std::vector<bool>	m_substitutedClimateConditions;
	/*! File path of the chosen station with its database placeholder; empty for no station. */
	QString				m_climateDataFile;

private slots:
	/*! Shows the location of the station of entry 'index'; clears the view for the entry without
		weather data and for an index without station.
	*/
	void on_comboBoxClimate_currentIndexChanged(int index);

private:
	Ui::HyrProjectImportClimateSelectionDialog *	m_ui;
};

#endif // HyrProjectImportClimateSelectionDialogH
