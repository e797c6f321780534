#ifndef QtVela_ExpandableWidgetH
#define QtVela_ExpandableWidgetH

#include <QString>
#include <QWidget>

#include "QtVela_Export.h"

class QFrame;
class QHBoxLayout;
class QPropertyAnimation;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

namespace QtVela {

/*! A titled section whose content folds in and out: a flat tool button with an arrow and the
	title on top, a rounded panel slightly lighter than the window below it holding the content.
	Folding animates the panel's maximum height; expanded() or collapsed() is emitted once the
	animation has run to its end.

	The inner layout is built lazily, by the first showEvent(), setTitle() or setContentWidget(),
	so that a Designer form may place children into the widget as into a plain widget: those
	children are then moved into the panel (a grid keeps its cells, any other layout is stacked
	vertically without spacing). Until then setExpanded() only stores the state, and the widget
	is built in that state without animation.

	Main layout while collapsed: header row, panel (hidden, maximum height 0), spacer; while
	expanded: header row, panel (maximum height QWIDGETSIZE_MAX). GUI thread only.
*/
class QTVELA_EXPORT ExpandableWidget : public QWidget {
	Q_OBJECT
	Q_PROPERTY(QString title READ title WRITE setTitle)
	Q_PROPERTY(bool expanded READ isExpanded WRITE setExpanded)
public:
	/*! Collapsed, empty title, 250 ms animations; nothing is built yet. */
	explicit ExpandableWidget(QWidget * parent = nullptr);
	~ExpandableWidget() override;

	QString title() const { return m_title; }
	/*! Builds the layout if needed and shows the title on the toggle button. */
	void setTitle(const QString & title);

	bool isExpanded() const { return m_expanded; }
	/*! Once built: folds the section in or out with the animation when the state differs (as a
		click on the toggle button does). Before: stores the state the layout is built in.
	*/
	void setExpanded(bool expanded);

	int animationDuration() const { return m_animationDuration; }
	/*! Length of the following fold animations in milliseconds. */
	void setAnimationDuration(int milliseconds) { m_animationDuration = milliseconds; }

	/*! Builds the layout if needed, deletes whatever the panel held (a former content widget
		included) and puts the widget into the panel; null leaves the panel empty.
	*/
	void setContentWidget(QWidget * widget);

	/*! The panel's background for a window colour: 14 added to red, green and blue, each limited
		to 255 (so a white window gives a white panel).
	*/
	static QColor panelBackground(const QColor & window);

signals:
	/*! An expanding animation has run to its end. */
	void expanded();
	/*! A collapsing animation has run to its end. */
	void collapsed();

protected:
	/*! Builds the layout if needed. */
	void showEvent(QShowEvent * event) override;

private slots:
	/*! Starts the fold animation towards the toggle button's new state; stops a running one
		first, which then emits nothing.
	*/
	void onToggled(bool checked);

private:
	/*! Builds the header, panel and spacer once; moves children placed by a form into the panel. */
	void initLayout();
	/*! Stops the running animation without its end handling and schedules it for deletion. */
	void stopAnimation();

	QHBoxLayout *			m_headerLayout = nullptr;
	QVBoxLayout *			m_mainLayout = nullptr;
	QToolButton *			m_toggleButton = nullptr;
	QFrame *				m_panel = nullptr;
	/*! Owned by the main layout while in it, by this widget otherwise. */
	QSpacerItem *			m_spacer = nullptr;
	QPropertyAnimation *	m_animation = nullptr;
	QString					m_title;
	int						m_animationDuration = 250;
	bool					m_expanded = false;
	bool					m_built = false;
};

} // namespace QtVela

#endif // QtVela_ExpandableWidgetH
