#ifndef HyrMaterialSelectSavePathDialogH
#define HyrMaterialSelectSavePathDialogH

#include <QDialog>
#include <QString>

namespace Ui {
	class HyrMaterialSelectSavePathDialog;
}

/*! Asks where a new material file (".m6") is to be stored and shows the reference text under
	which a project refers to it: "${Project Directory}/<name>", "${Project Directory}/materials/
	<name>" or "${User Material Database}/<name>" (".m6" appended unless the name ends with it),
	or the absolute path as typed. The dialog creates no file and checks nothing: the caller
	resolves reference(), copies the file and reports its own errors. GUI thread only.
*/
class HyrMaterialSelectSavePathDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrMaterialSelectSavePathDialog(QWidget * parent);
	~HyrMaterialSelectSavePathDialog() override;

	/*! Presets the location (0 project directory, 1 its "materials" folder, 2 user material
		database, 3 absolute path; 0 and 1 need a loaded project, else 2 is taken) and the file
		name, runs the dialog modally and returns true when it was accepted.
	*/
	bool select(int location, const QString & filename);

	/*! The reference text of the chosen location; read after select() returned true. */
	QString reference() const;

private slots:
	void on_lineEditFilename_textChanged(const QString & text);
	void on_lineEditFilepath_editingFinished();
	void on_lineEditFilepath_returnPressed();
	void on_radioButtonLoc3_toggled(bool checked);
	void on_radioButtonLoc0_toggled(bool checked);
	void on_radioButtonLoc1_toggled(bool checked);
	void on_radioButtonLoc2_toggled(bool checked);

private:
	/*! Shows the file-name row (or the file-path row) and the reference that goes with it. */
	void showAbsoluteLocation(bool absolute);

	Ui::HyrMaterialSelectSavePathDialog *	m_ui;
};

#endif // HyrMaterialSelectSavePathDialogH
