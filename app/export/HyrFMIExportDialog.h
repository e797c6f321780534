#ifndef HyrFMIExportDialogH
#define HyrFMIExportDialogH

#include <vector>

#include <QDialog>
#include <QString>

#include "FMUVariable.h"

class QAbstractButton;
class QColor;
class QPushButton;
class QTableWidget;

namespace KOR {
	class Path;
}
namespace HYGRION {
	class Project;
}
namespace Ui {
	class HyrFMIExportDialog;
}

/*! Prepares the export of a project as FMU (FMI 2.0 co-simulation): asks for the model name and
	the archive file, and shows read-only which parts of the project become input and output
	variables, while building the ordered variable list of the model description.

	Inputs are the climate conditions of kind External ("ClimateCond.<name>", with the start
	value of HYGRION::externalInputStartValue(), which throws for a constant value in a unit of
	another kind: the export refuses such a project before it opens the dialog); outputs are the
	output definitions that give one scalar value (space type other than Single, or a Single
	output assigned to one coordinate or to one column and row) of a known quantity, followed by
	the switched-on pipe-collector outputs of the boundary conditions of each interface
	("<interface>-<output keyword>", rows in the two pipe-collector colours).

	"Generate FMU" accepts only a model name that can serve as FMI model identifier (a C
	identifier: it names the library files in the archive), a target path, and variable names
	that are unique (the fixed parameter "ResultsRootDir" included) and free of tabs and line
	breaks; a target that exists is replaced only when the user agrees. The main window creates the dialog once and reuses it; every edit() starts
	from the presets of the project. GUI thread only.
*/
class HyrFMIExportDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrFMIExportDialog(QWidget * parent);
	~HyrFMIExportDialog() override;

	/*! Presets the fields and fills the variable list and both tables (prepare()), then runs the
		dialog. QDialog::Accepted once "Generate FMU" passed its checks; m_modelName,
		m_fmuFilePath and m_variables are then the export's.
	*/
	int edit(const KOR::Path & projectFile, const HYGRION::Project & project);

	/*! The presets and tables of edit(), without running the dialog: the model name from the
		project file's base name, the target "<project directory>/<base name>.fmu" (blanks
		replaced by "_"), m_variables and both tables rebuilt from 'project'.
	*/
	void prepare(const KOR::Path & projectFile, const HYGRION::Project & project);

	/*! The model name proposed for a project file base name: blanks and every other character
		but A-Z, a-z, 0-9 and "_" replaced by "_", "_" before a leading digit.
	*/
	static QString proposedModelName(const QString & baseName);
	/*! True for a name that FMI takes as model identifier: letters A-Z and a-z, digits and
		underscores, not empty, not beginning with a digit.
	*/
	static bool isValidModelName(const QString & name);

	/*! The variables of the model description, inputs first; rebuilt by every edit(). */
	std::vector<FMUVariable>	m_variables;
	/*! The model name accepted last. */
	QString						m_modelName;
	/*! The absolute path of the archive accepted last. */
	QString						m_fmuFilePath;

private slots:
	/*! "Generate FMU": checks the input and accepts; other buttons are left to the button box. */
	void on_buttonBox_clicked(QAbstractButton * button);

private:
	/*! Clears the table and gives it the three column headers. */
	static void resetTable(QTableWidget * table, const QString & secondHeader);
	/*! Appends a row of three read-only cells, with 'background' when it is valid. */
	static void appendRow(QTableWidget * table, const QString & name, const QString & description,
						  const QString & unit, const QColor & background);
	void addInputs(const HYGRION::Project & project);
	void addOutputDefinitions(const HYGRION::Project & project);
	void addBoundaryConditionOutputs(const HYGRION::Project & project);
	/*! The text of the first problem of the variable names; empty when they are fine. */
	QString variableNameProblem() const;
	/*! Critical box, then the focus to the model name with its text selected. */
	void refuseModelName(const QString & title, const QString & text);
	/*! The focus to the path with its text selected. */
	void focusFilePath();

	Ui::HyrFMIExportDialog *	m_ui;
	/*! "Generate FMU" in the button box. */
	QPushButton *				m_pushButtonGenerate;
	/*! Directory of the project file: a relative target path is taken from there. */
	QString						m_projectDirectory;
};

#endif // HyrFMIExportDialogH
