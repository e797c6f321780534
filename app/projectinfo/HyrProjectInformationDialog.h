#ifndef HyrProjectInformationDialogH
#define HyrProjectInformationDialogH

#include <QDialog>

namespace Ui {
	class HyrProjectInformationDialog;
}

class HyrProjectInformationEditWidget;

/*! The project information dialog: the editor of project name, location, construction ID,
	editor/user, company and description with Ok and Cancel.

	The editor records every change as an undo command while the dialog is open; Ok and Cancel
	only close it, so edits made before Cancel stay in the project and on the undo stack. Built
	anew for each opening (the editor is filled once, in the constructor).
*/
class HyrProjectInformationDialog : public QDialog {
	Q_OBJECT
public:
	/*! Builds the form and fills the editor from the current project (one must be open). */
	explicit HyrProjectInformationDialog(QWidget * parent);
	~HyrProjectInformationDialog() override;

	/*! The editor of the form. */
	HyrProjectInformationEditWidget * editWidget() const;

private:
	/*! The generated form. */
	Ui::HyrProjectInformationDialog *	m_ui;
};

#endif // HyrProjectInformationDialogH
