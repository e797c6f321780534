#ifndef HyrToolBarH
#define HyrToolBarH

#include <QMap>
#include <QWidget>

class QAction;
class QPushButton;
class QScrollArea;

/*! A horizontal bar, 32 pixels high, of buttons for existing actions: tool buttons and gaps
	line up from the left in call order, text push buttons stand at the right edge.

	The tool buttons lie in a row that scrolls sideways when the bar is narrower than they are
	(the bar then grows by the height of the scroll bar); the push buttons stay in view at the
	right. So the bar never makes its window wider than the push buttons need.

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

	/*! Appends an auto-raise tool button (32 x 32 icon) for the action to the scrolling row. */
	void addToolButton(QAction * action);
	/*! Appends 16 pixels of empty space to the scrolling row. */
	void addSeparator();
	/*! Appends a push button (24 x 24 icon) with the action's text, icon, tool tip and enabled
		state at the right end, outside the scrolling row; a click triggers the action.
	*/
	void addPushButton(QAction * action, int minimumWidth);
	/*! Replaces the style sheet of the push button made for the action; an action without push
		button is ignored.
	*/
	void setButtonStyleSheet(QAction * action, const QString & styleSheet);

	/*! The scrolling row of the tool buttons and gaps (object name "widgetToolRow"); its layout
		holds them in order, followed by a stretch.
	*/
	QWidget * toolRow() const { return m_toolRow; }

private:
	/*! The row of the tool buttons and gaps, inside the scroll area. */
	QWidget *						m_toolRow;
	QScrollArea *					m_toolScroll;
	/*! Height of the bar without scroll bar; -1 until the scroll range first changes. */
	int								m_rowHeight = -1;
	/*! The push button made for each action. */
	QMap<QAction *, QPushButton *>	m_pushButtons;
};

#endif // HyrToolBarH
