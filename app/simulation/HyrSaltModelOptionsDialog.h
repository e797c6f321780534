#ifndef HyrSaltModelOptionsDialogH
#define HyrSaltModelOptionsDialogH

#include <memory>

#include <QDialog>

#include "HyrDatabaseFileSection.h"

namespace Ui {
	class HyrSaltModelOptionsDialog;
}

namespace HYGRION {
	class ModelSettingsSalt;
}

namespace SALT_LIB {
	class SaltLibrary;
}

class QTableWidgetItem;

/*! Edits the salt model settings of the project: the salt database file, the form in which the
	project refers to it, and the species of the database that take part in the simulation.

	The database is read with the dialog's own salt library ("Update species list"); its ions
	and single-salt solutions are offered as check list "Dissolved Species", its salts as
	"Crystalline species". Checking rebuilds the species ID line (the stored form: names
	separated by blanks); the line itself is free text, so that stored names the database lacks
	survive opening and accepting. The info label advises when ions and a solution, or two
	solutions, are checked (the single-salt model takes either).

	The model options page keeps one dialog and calls edit(); the dialog never changes the
	project. GUI thread only; the database is read synchronously.
*/
class HyrSaltModelOptionsDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrSaltModelOptionsDialog(QWidget * parent);
	~HyrSaltModelOptionsDialog() override;

	/*! Fills the dialog from the settings, runs it modally and returns the result. On
		QDialog::Accepted the settings hold the reference of the reference label and the trimmed
		species ID line; otherwise they are untouched.
	*/
	int edit(HYGRION::ModelSettingsSalt & settings);

public slots:
	/*! Reads the database of the file field and fills both species tables. */
	void on_pushButtonUpdateSpeciesTables_clicked();
	/*! Any of the three reference modes toggled: the reference label is recomputed. */
	void on_radioButtonRelativeFilePathProjectDir_toggled(bool checked);
	/*! The reference label is recomputed and the info label cleared. */
	void on_databaseFilePath_editingFinished();
	/*! A check mark of either table changed: the species ID line is rebuilt from the tables. */
	void on_tableWidgetDissolvedSpecies_itemChanged(QTableWidgetItem * item);
	/*! Copies a database into the folder "DB_salt" of the project directory. */
	void on_pushButtonImportDataFile_clicked();
	/*! Opens the database file in the text editor. */
	void on_pushButtonEditTexteditor_clicked();

private:
	/*! The Designer form. Owned. */
	Ui::HyrSaltModelOptionsDialog *			m_ui;
	/*! The database read last by the update action. */
	std::unique_ptr<SALT_LIB::SaltLibrary>	m_saltLibrary;
	/*! File field, reference, import and text editor. */
	HyrDatabaseFileSection					m_fileSection;
};

#endif // HyrSaltModelOptionsDialogH
