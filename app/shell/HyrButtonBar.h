#ifndef HyrButtonBarH
#define HyrButtonBarH

#include <QWidget>

class QMenu;
class QToolButton;

/*! The vertical navigation bar at the left edge of the main window: twelve tool buttons for the
	main commands and a language menu.

	The bar only builds the buttons; the main window gives each its default action (the button
	then follows the action's icon, tool tip, checked and enabled state), fills m_languageMenu
	and connects currentViewChanged() to its view switching. The three view buttons (project
	information 0, construction 1, simulation 2) form an exclusive selection through
	setCurrentView(), which the view actions' handlers call.
*/
class HyrButtonBar : public QWidget {
	Q_OBJECT
public:
	/*! Builds the buttons from top to bottom: about, new, open, save; undo, redo; project
		information; construction, simulation; post-processing; then, at the bottom, language
		and quit. The current view is 1 (construction).
	*/
	explicit HyrButtonBar(QWidget * parent);

	/*! Selects view 0, 1 or 2 (any other number is a programming error): unchecks the actions of
		the two other view buttons and emits currentViewChanged(), also when the view does not
		change. The selected view's own action is left as it is.
	*/
	void setCurrentView(int view);

	QToolButton *	m_toolButtonAbout;
	QToolButton *	m_toolButtonNew;
	QToolButton *	m_toolButtonSave;
	QToolButton *	m_toolButtonOpen;
	/*! View 0. */
	QToolButton *	m_toolButtonProjectInformation;
	/*! View 1. */
	QToolButton *	m_toolButtonConstruction;
	/*! View 2. */
	QToolButton *	m_toolButtonSimulation;
	QToolButton *	m_toolButtonPostProcessing;
	QToolButton *	m_toolButtonUndo;
	QToolButton *	m_toolButtonRedo;
	/*! Opens m_languageMenu; has no action. */
	QToolButton *	m_toolButtonSwitchLanguage;
	QToolButton *	m_toolButtonQuit;
	/*! One action per language, added by the main window. Child of the bar. */
	QMenu *			m_languageMenu;
	/*! The selected view: 0 project information, 1 construction, 2 simulation. */
	int				m_currentView;

signals:
	/*! Emitted by every setCurrentView() call. */
	void currentViewChanged(int view);

public slots:
	/*! Pops the language menu up at the language button's top-left corner. */
	void onToolButtonSwitchLanguageClicked();
};

#endif // HyrButtonBarH
