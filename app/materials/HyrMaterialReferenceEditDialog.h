#ifndef HyrMaterialReferenceEditDialogH
#define HyrMaterialReferenceEditDialogH

#include <QDialog>
#include <QString>

#include <HYGRION_MaterialReference.h>

#include <KOR_Path.h>

namespace Ui {
	class HyrMaterialReferenceEditDialog;
}

class HyrMaterialEditDialog;

namespace MM {
	class Material;
}

/*! Edits one material reference of the open project: the ID name that assignments use, the
	colour of the construction views and the material file, stored relative to the project
	directory ("${Project Directory}/"), the built-in or the user material database ("${Material
	Database}/", "${User Material Database}/") or as absolute path. The label under the file
	field names the file that will be stored, its placeholder resolved (the folder the user
	knows); its tool tip holds the path text with the placeholder as it will be stored. Beside the fields the dialog shows
	eight base parameters of the material, views it read-only, opens the file in the external
	text editor, copies a file into the project's "materials" folder (converting other formats to
	".m6" on request) and opens the material editor; a built-in material is first duplicated to
	a place the user chooses.

	Copying never destroys a file that is there already: an existing target is replaced only
	after the user agreed and the new bytes are complete (written beside it, then renamed over
	it), and a file is never copied onto itself (also not through a link).

	The dialog never changes the project: edit() writes into the reference passed to it, and the
	caller turns an accepted reference into an undo command. GUI thread only; modal.
*/
class HyrMaterialReferenceEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrMaterialReferenceEditDialog(QWidget * parent);
	~HyrMaterialReferenceEditDialog() override;

	/*! Fills the dialog from the reference and runs it. The name field shows the ID name as the
		materials dock does (HyrMaterialNames, in the program's language). On acceptance the name
		(the ID name unchanged while the field shows it as it was filled, else as typed), the
		colour and the path text of the reference (reference()) are written into 'matRef' and true is
		returned; on cancel 'matRef' stays as it was. 'idx' is the position of the reference in
		the project's list, -1 for a new one: the duplicate-name check skips that position.
	*/
	bool edit(HYGRION::MaterialReference & matRef, int idx);
	/*! The path text that OK stores, placeholders kept (the reference label shows it resolved). */
	const QString & reference() const { return m_reference; }

signals:
	/*! The material editor stored the referenced material file. */
	void materialFileEdited();

private slots:
	void on_matFilePath_editingFinished();
	/*! Copies the material file into the project's "materials" folder under a name the user
		chooses and references the copy.
	*/
	void on_pushButtonImportDataFile_clicked();
	void on_pushButtonEditTexteditor_clicked();
	void on_pushButtonView_clicked();
	void on_pushButtonMaterialEditor_clicked();
	void on_radioButtonRelativeFilePathProjectDir_toggled(bool checked);
	void on_radioButtonRelativeFilePathMaterialDir_toggled(bool checked);
	void on_radioButtonRelativeFilePathUserMaterials_toggled(bool checked);
	void on_radioButtonAbsoluteFilePath_toggled(bool checked);
	/*! The same as on_pushButtonImportDataFile_clicked(). */
	void on_pushButtonCopyMaterialFile_clicked();

public slots:
	/*! Closes the dialog only for a name, a name no other reference has and an existing file. */
	void accept() override;

protected:
	/*! Fits the reference label's text to its width. */
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	/*! The path text to store; the label shows it resolved, the tool tip as it is. */
	void setReference(const QString & reference);
	/*! The resolved reference in the label, cut in its middle where it is wider. */
	void showReference();
	/*! The reference from the file field and the checked radio button. */
	void updateFileNameReference();
	/*! The eight base parameters of the material in the file (placeholders resolved; read
		errors leave the rows empty).
	*/
	void updateBaseParameterTable(const KOR::Path & filePath);
	/*! Copies the file of the file field to 'targetFile' (absolute), converts it to ".m6" on
		request, points the file field to the result and checks the radio button of 'pathKind'
		(0 project directory, 1 material database, 2 user materials, 3 absolute).
	*/
	void copyMaterialFile(const QString & targetFile, int pathKind);
	/*! Reads the material of the reference label's file into 'material' ('resolved' gets the
		file); false after a message when the file is missing or cannot be read.
	*/
	bool readReferencedMaterial(MM::Material & material, KOR::Path & resolved);
	/*! The ID name the field stands for: the opened reference's while the field shows it as it
		was filled, else the text as typed.
	*/
	QString idName() const;
	/*! The material editor, created on first use with the settings' language. */
	HyrMaterialEditDialog * materialEditDialog();

	/*! The form. Owned. */
	Ui::HyrMaterialReferenceEditDialog *	m_ui;
	/*! Created on first use, a child of this dialog. */
	HyrMaterialEditDialog *					m_materialEditDialog = nullptr;
	/*! List position of the reference being edited; -1 for a new one. */
	int										m_idx = -1;
	/*! The path text that will be stored (placeholders kept) and as the label shows it. */
	QString									m_reference;
	QString									m_shownReference;
	/*! The opened reference's ID name and the text the name field was filled with. */
	QString									m_idName;
	QString									m_shownName;
};

#endif // HyrMaterialReferenceEditDialogH
