#ifndef HyrMainWindowH
#define HyrMainWindowH

#include <atomic>
#include <map>
#include <vector>

#include <QMainWindow>

#include <HYGRION_Assignment.h>

#include "HyrProjectHandler.h"

class QDockWidget;
class QUndoCommand;
class QUndoStack;
class HyrLogWidget;

namespace Ui {
	class HyrMainWindow;
}

/*! The one top-level window of the main program. It owns the project handler and the undo stack
	through which every project edit passes, shows the application log in its "Application Log"
	dock and carries the File commands Open, Save, Save As, Close and Quit. Every editor reaches
	it through instance().

	Two display states: without project the project actions are disabled, the docks hidden, the
	undo stack empty and the title "Hygrion 6.1.8"; with a project the title names its file
	("Hygrion 6.1.8 - wall.h6p", "*" for unsaved changes, "unnamed.h6p" before the first save)
	and the docks are shown as remembered. Closing the window asks through the project handler
	and then writes the settings.
*/
class HyrMainWindow : public QMainWindow {
	Q_OBJECT
public:
	/*! Builds the window (no parent), connects the log dock to the program's message handler
		and loads the project file named on the command line.
	*/
	HyrMainWindow();
	~HyrMainWindow() override;

	/*! The main window; a fatal error when none exists. */
	static HyrMainWindow * instance();

	/*! Pushes the command onto the undo stack (which runs its redo and takes it over), then
		refreshes the window title.
	*/
	static void addUndoCommand(QUndoCommand * command);

	/*! Sets the title of a window with a project: "Hygrion 6.1.8 - <file name>[*]". */
	void updateWindowTitle();
	/*! Hands the assignments to the construction view, which replaces the markers it showed
		before by one marker per assignment; an empty list only removes them. The view listens to
		assignmentsHighlighted().
	*/
	void highlightAssignments(const std::vector<HYGRION::Assignment> & assignments);

	/*! The program's undo stack (no limit). */
	QUndoStack * undoStack() const { return m_undoStack; }
	/*! The dock "Application Log" and its log view. */
	QDockWidget * logDockWidget() const { return m_logDockWidget; }
	HyrLogWidget * logWidget() const { return m_logWidget; }

signals:
	/*! Sent by highlightAssignments(), with the list given there. */
	void assignmentsHighlighted(const std::vector<HYGRION::Assignment> & assignments);

public slots:
	/*! Enables the project actions, shows or hides the docks and sets the title for the
		handler's state; without project it also clears the undo stack.
	*/
	void onUpdateActions();

protected:
	/*! Closes the project through the handler (which may ask to save); a refused close keeps
		the window open. Otherwise records the last project file and the shown docks and writes
		the settings with the window geometry and state.
	*/
	void closeEvent(QCloseEvent * event) override;

private slots:
	/*! Closes the open project, asks for a project file and loads it. */
	void on_actionFileOpen_triggered();
	/*! Saves under the known name, or asks for one (Save As). */
	void on_actionFileSave_triggered();
	/*! Asks for a file name and saves under it. */
	void on_actionFileSaveAs_triggered();
	/*! Closes the project (asking to save unsaved changes). */
	void on_actionFileClose_triggered();
	/*! Closes the window; the close event may refuse. */
	void on_actionFileQuit_triggered();

private:
	/*! Creates the log dock around m_logWidget. */
	void setupDockWidgets();
	/*! Records for each dock whether it is shown now (also while the window itself is not yet
		shown).
	*/
	void storeDockWidgetVisibility();

	/*! For each dock: whether it is shown while a project is open. */
	std::map<QDockWidget *, bool>	m_dockWidgetVisibility;
	/*! The Designer form. Owned. */
	Ui::HyrMainWindow *				m_ui;
	/*! The undo stack of all project edits. Child of the window. */
	QUndoStack *					m_undoStack;
	/*! Owner of the project. */
	HyrProjectHandler				m_projectHandler;
	/*! The dock "Application Log". */
	QDockWidget *					m_logDockWidget;
	/*! The log view in that dock. */
	HyrLogWidget *					m_logWidget;

	/*! The main window. */
	static std::atomic<HyrMainWindow *>	m_self;
};

#endif // HyrMainWindowH
