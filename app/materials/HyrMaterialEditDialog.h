#ifndef HyrMaterialEditDialogH
#define HyrMaterialEditDialogH

#include <string>

#include <QDialog>
#include <QString>

namespace Ui {
	class HyrMaterialEditDialog;
}

namespace MM {
	class Material;
}

class QAbstractButton;
class HyrMaterialEditWidget;

/*! The modal window around the material editor widget: shows one material for reading only
	(viewMaterial()) or for editing the material file it came from (edit()), writes the edited
	material into that file (Apply, Ok), restores the editor from the file (Reset) and tells the
	caller whether the file was written.

	Files of the built-in material database are never written: the dialog compares the file's
	path with the built-in folder of the settings (both with links resolved, and as the texts
	they are; a path that begins with the folder's text counts as inside), disables Apply and Ok
	and says so. Files of the user material database are written after a note that other projects
	may use them. Writing goes only through MM::Material::write (all or nothing); a failed save
	keeps the dialog open with the edits.

	\code
	HyrMaterialEditDialog dlg(this);
	dlg.setLanguage(HyrSettings::instance().m_langId.toStdString());
	if (dlg.edit(fileName, material))
		reread(dlg.material());                // the file was written
	\endcode

	One object serves many runs. Questions, message boxes and the modal run go through virtual
	functions, which a test may answer. GUI thread only.
*/
class HyrMaterialEditDialog : public QDialog {
	Q_OBJECT
public:
	/*! Builds the form and sizes the dialog to 70 % of the available area of its screen. */
	explicit HyrMaterialEditDialog(QWidget * parent = nullptr);
	~HyrMaterialEditDialog() override;

	/*! The language of the editor's multi-language inputs, with the application settings. */
	void setLanguage(const std::string & langId);

	/*! The edited material; after edit() returned true what the file holds. */
	const MM::Material & material() const;

	/*! Shows the material for reading only until the user closes the dialog; the window title
		stays as it was.
	*/
	void viewMaterial(const MM::Material & material);
	/*! Shows the material, read from 'fileName', for editing. Returns true exactly when a save of
		this run succeeded: closed with Ok, or with Cancel after Apply (then material() is what
		the file holds, read again).
	*/
	bool edit(const QString & fileName, const MM::Material & material);

	/*! The editor widget. */
	HyrMaterialEditWidget * editWidget() const;

	/*! True when the file lies in the folder, by the text of its absolute path or with links
		resolved (a sibling folder whose name begins with the folder's name counts as inside);
		false for an empty folder text.
	*/
	static bool isInFolder(const QString & fileName, const QString & folder);
	/*! The path with every link resolved; for a file that does not exist yet its folder
		resolved, and for a missing folder the absolute path without "." and ".." parts.
	*/
	static QString resolvedPath(const QString & path);

protected:
	/*! Runs the dialog modally (exec()) and returns its result. */
	virtual int runModal();
	/*! Asks a question with Yes and No (no default button); true for Yes. */
	virtual bool askQuestion(const QString & title, const QString & text);
	/*! A critical message box with the single button Ok. */
	virtual void showCritical(const QString & title, const QString & text);
	/*! The settings' information box that the user may switch off for good. */
	virtual void showDoNotShowAgainMessage(const QString & dialogId, const QString & title, const QString & text);

private slots:
	void on_buttonBox_clicked(QAbstractButton * button);

private:
	/*! The editor read-only; Apply, Ok and Reset enabled exactly when it is not. */
	void setReadOnly(bool readOnly);
	/*! Writes the edited material into m_filename; false (with a message) when a function table
		cannot be written, the file is built-in or writing failed.
	*/
	bool saveMaterial();
	/*! Shows the note (showDoNotShowAgainMessage()) as soon as the run's event loop runs, so that
		it appears over the dialog.
	*/
	void showNoteWhenShown(const QString & dialogId, const QString & title, const QString & text);
	/*! Reads m_filename into the editor; false (message stack in the log) when that fails. */
	bool restoreFromFile();

	/*! The form. Owned. */
	Ui::HyrMaterialEditDialog *	m_ui;
	/*! The material file of the current edit() run; empty while viewing. */
	QString						m_filename;
	/*! A save of the current run succeeded. */
	bool						m_materialSaved = false;
	/*! The file of the current run belongs to the built-in database: never written. */
	bool						m_builtIn = false;
};

#endif // HyrMaterialEditDialogH
