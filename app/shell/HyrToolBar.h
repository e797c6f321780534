#ifndef HyrToolBarH
#define HyrToolBarH

#include <QMap>
#include <QWidget>

class QAction;
class QPushButton;

/*! A horizontal bar, 32 pixels high, of buttons for existing actions: tool buttons and gaps
	line up from the left in call order, text push buttons stand at the right edge.

	The bar owns its buttons (children), never the actions. Buttons follow their actions: a tool
	button through its default action, a push button through the action's changed() signal.
	The construction editor builds its tool row with it: tool buttons and separators first,
	push buttons last.
*/
class HyrToolBar : public QWidget {
	Q_OBJECT
public:
	/*! An empty bar with the default window background. */
	explicit HyrToolBar(QWidget * parent);

	/*! Adds an auto-raise tool button (32 x 32 icon) for the action in front of the last item
		of the bar: after the tool buttons so far, before the stretch (or, once push buttons
		exist, before the last push button).
	*/
	void addToolButton(QAction * action);
	/*! Adds 16 pixels of empty space in the same place. */
	void addSeparator();
	/*! Appends a push button (24 x 24 icon) with the action's text, icon, tool tip and enabled
		state at the right end; a click triggers the action.
	*/
	void addPushButton(QAction * action, int minimumWidth);
	/*! Replaces the style sheet of the push button made for the action; an action without push
		button is ignored.
	*/
	void setButtonStyleSheet(QAction * action, const QString & styleSheet);

private:
	/*! The push button made for each action. */
	QMap<QAction *, QPushButton *>	m_pushButtons;
};

#endif // HyrToolBarH
