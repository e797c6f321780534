#ifndef HyrLogFileDialogH
#define HyrLogFileDialogH

#include <QDialog>
#include <QString>

class QPushButton;
class QShowEvent;

namespace Ui {
	class HyrLogFileDialog;
}

/*! Shows a whole log file in a resizable window, coloured as the log dock. After a failed
	project load it also names the project file and offers to open it in the text editor, to
	load it again and, for errors with a help entry, to open the help page of the error.

	Modal and short-lived: construct, setLogFile(), optionally setHelpAnchor() and
	showFirstError(), exec(). Its first size is 1400 x 600 pixels, less on a smaller screen.
*/
class HyrLogFileDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrLogFileDialog(QWidget * parent);
	~HyrLogFileDialog() override;

	/*! Shows the log file; the window title becomes its file name. With 'showLoadError' the
		label "Error opening file '<projectFile>'." and the buttons "Open file in text
		editor..." and "Reload project" are shown, otherwise hidden.
	*/
	void setLogFile(const QString & logFile, const QString & projectFile, bool showLoadError);
	/*! The entry of the project-check help page that belongs to the error; the help button is
		shown exactly when it is not empty.
	*/
	void setHelpAnchor(const QString & anchor);
	/*! Opens the log at its first error line at or after the line with index 'fromLine' (the
		lines a failed attempt wrote begin there), that line at the top; without such a line the
		log stays at its end. Call it after setLogFile().
	*/
	void showFirstError(int fromLine);

	/*! The buttons, for callers and tests. */
	QPushButton * openFileButton() const { return m_pushButtonOpenFileInTextEditor; }
	QPushButton * reloadProjectButton() const { return m_pushButtonReloadProject; }
	QPushButton * helpButton() const { return m_pushButtonHelp; }

protected:
	/*! Scrolls to the line of showFirstError() once the log view has its size. */
	void showEvent(QShowEvent * event) override;

private slots:
	/*! Opens the project file in the configured text editor; the dialog stays open. */
	void onOpenFileClicked(bool checked);
	/*! Asks the project handler to load the project again, marks the point in the log and
		closes the dialog.
	*/
	void onReloadprojectClicked(bool checked);
	/*! Opens the project-check help page at the error's entry; the dialog stays open. */
	void onHelpClicked(bool checked);

private:
	/*! The Designer form. Owned. */
	Ui::HyrLogFileDialog *	m_ui;
	QPushButton *			m_pushButtonOpenFileInTextEditor;
	QPushButton *			m_pushButtonReloadProject;
	QPushButton *			m_pushButtonHelp;
	/*! The project file that failed to load; empty when only a log is shown. */
	QString					m_projectFile;
	/*! The log file shown. */
	QString					m_logFile;
	/*! Entry of the project-check help page; empty when there is none. */
	QString					m_helpAnchor;
	/*! The line to open the log at (showFirstError()); -1 for its end. */
	int						m_lineToShow = -1;
};

#endif // HyrLogFileDialogH
