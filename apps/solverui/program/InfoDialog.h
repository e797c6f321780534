#ifndef InfoDialogH
#define InfoDialogH

#include <QDialog>

class QPlainTextEdit;
class Ui_InfoDialog;

/*! Shows a text of HygrionSolverUI's start-up (help page, versions, command-line errors) in a
	read-only field with an OK button.
*/
class InfoDialog : public QDialog {
	Q_OBJECT
public:
	explicit InfoDialog(QWidget * parent = nullptr);
	~InfoDialog() override;

	/*! The text field. */
	QPlainTextEdit * textEdit();

private slots:
	void on_buttonBox_accepted();

private:
	Ui_InfoDialog *	m_ui;
};

#endif // InfoDialogH
