#ifndef HyrVOCModelOptionsDialogH
#define HyrVOCModelOptionsDialogH

#include <map>
#include <memory>
#include <string>

#include <QDialog>

#include "HyrDatabaseFileSection.h"

namespace Ui {
	class HyrVOCModelOptionsDialog;
}

namespace HYGRION {
	class ModelSettingsVOC;
}

namespace POM {
	class PollutantModule;
	class VocData;
}

class QTableWidgetItem;
class HyrBoldFaceItemDelegate;
class HyrVOCMaterialMappingDelegate;

/*! Edits the pollutant (VOC) model settings of the project: the VOC database file and its
	reference, the VOC that a simulation transports, and the material mapping, which gives each
	material reference of the project a parameter set of the database, air ("Air"), or nothing
	(VOC-tight).

	"Update list from database" reads the database with the dialog's pollutant module and lists
	its VOCs (sortable by a column); the stored VOC becomes current and is shown in bold. For the
	current VOC the mapping table shows every project material with its mapping and the
	partition and diffusion coefficients that the mapping gives ("???" where the database has no
	value, "---" where none applies). A choice in the mapping column updates the working mapping
	at once.

	When no VOC becomes current (the stored VOC is not in the database, or the database cannot
	be read), the mapping table is emptied and acceptance keeps the stored VOC and mapping.

	The model options page keeps one dialog and calls edit(); the dialog never changes the
	project. GUI thread only; the database is read synchronously.
*/
class HyrVOCModelOptionsDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrVOCModelOptionsDialog(QWidget * parent);
	~HyrVOCModelOptionsDialog() override;

	/*! Fills the dialog from the settings, runs it modally and returns the result. On
		QDialog::Accepted the settings hold the reference of the reference label, the current VOC
		and the working mapping (rebuilt from the mapping table when it was filled for a current
		VOC in this opening); otherwise they are untouched.
	*/
	int edit(HYGRION::ModelSettingsVOC & settings);

	/*! The texts of the partition and diffusion coefficient columns for a project material whose
		mapping column shows 'mapped': "---" for both of a VOC-tight material; "---" and Dair at
		296.15 K for air ("???" when the VOC has no diffusion data in air); otherwise the values
		of the first parameter set of the VOC and the material named exactly so, "???" for a
		value the database does not give.
	*/
	static void coefficientTexts(const POM::PollutantModule & database, const POM::VocData & voc,
								 const QString & mapped, QString & partition, QString & diffusion);

public slots:
	/*! Any of the three reference modes toggled: the reference label is recomputed. */
	void on_radioButtonRelativeFilePathProjectDir_toggled(bool checked);
	/*! The reference label is recomputed and the info label cleared. */
	void on_databaseFilePath_editingFinished();
	/*! Copies a database into the folder "DB_Pollutants" of the project directory. */
	void on_pushButtonImportDataFile_clicked();
	/*! Opens the database file in the text editor. */
	void on_pushButtonEditTexteditor_clicked();
	/*! Reads the database of the file field, fills the VOC table and makes the current VOC's row
		current again.
	*/
	void on_pushButtonUpdateSpeciesTables_clicked();
	/*! The VOC of the current row becomes the current VOC; the mapping table is rebuilt. */
	void on_tableWidgetVOCSpecies_currentItemChanged(QTableWidgetItem * current, QTableWidgetItem * previous);
	/*! A mapping was chosen: the working mapping is rebuilt from the table, then the table. */
	void onTableCellChanged();

private:
	/*! One row per material reference of the project for the VOC of the current row (nothing
		without a current row).
	*/
	void updateMaterialMappingTable();
	/*! The working mapping from the rows of the mapping table ("Air" for air, no entry for
		VOC-tight materials).
	*/
	void storeMaterialMapping();
	/*! Empties the mapping table: no VOC is current. */
	void clearMaterialMappingTable();

	/*! The Designer form. Owned. */
	Ui::HyrVOCModelOptionsDialog *			m_ui;
	/*! The database read last. */
	std::unique_ptr<POM::PollutantModule>	m_pollutantModule;
	/*! Paints the current VOC's row bold; a child of the dialog. */
	HyrBoldFaceItemDelegate *				m_boldFaceDelegate;
	/*! The editor of the mapping column; a child of the dialog. */
	HyrVOCMaterialMappingDelegate *			m_mappingDelegate;
	/*! File field, reference, import and text editor. */
	HyrDatabaseFileSection					m_fileSection;
	/*! The VOC chosen for the simulation. */
	std::string								m_currentVocID;
	/*! Project material reference name -> database material name or "Air". */
	std::map<std::string, std::string>		m_materialMapping;
	/*! True while the mapping table shows the project's materials for a current VOC. */
	bool									m_mappingTableFilled = false;
};

#endif // HyrVOCModelOptionsDialogH
