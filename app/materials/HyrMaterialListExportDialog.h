#ifndef HyrMaterialListExportDialogH
#define HyrMaterialListExportDialogH

#include <vector>

#include <QDialog>

namespace Ui {
	class HyrMaterialListExportDialog;
}

namespace MM {
	class Material;
}

/*! Asks for the name of a semicolon-separated file and writes a list of materials into it:
	one header line and one line per material with its identification texts and ten base
	parameters (exportList()). The caller fills m_materials before it runs the dialog.
*/
class HyrMaterialListExportDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrMaterialListExportDialog(QWidget * parent = nullptr);
	~HyrMaterialListExportDialog() override;

	/*! Writes the file named in the dialog, all or nothing: an empty name returns false without
		a message; a file that cannot be opened for writing shows a message box and returns
		false. True only when the whole file was written and put in place; after any failure an
		existing file keeps its content.
	*/
	bool exportList();

	/*! The materials to write, in order. Not owned: they must outlive the export. */
	std::vector<const MM::Material *>	m_materials;

private slots:
	/*! Asks for the file with the save-file dialog and puts the chosen name (empty after
		Cancel) into the name field.
	*/
	void on_toolButton_clicked();

private:
	/*! The form. Owned. */
	Ui::HyrMaterialListExportDialog *	m_ui;
};

#endif // HyrMaterialListExportDialogH
