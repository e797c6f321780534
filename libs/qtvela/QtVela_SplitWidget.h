#ifndef QtVela_SplitWidgetH
#define QtVela_SplitWidgetH

#include <QWidget>

#include "QtVela_Export.h"

class QSplitter;
class QVBoxLayout;

namespace QtVela {

/*! A tree of two-way splitters: any leaf widget can be split into two panes (side by side or one
	above the other), and a pane can be removed again, its sibling taking the freed place.

	Every inner node is a standard splitter made by split() holding exactly two children, each a
	leaf or another such splitter; the splitters own their children through the Qt parent chain.
	A leaf's parent is the splitter that holds it, or this widget when the leaf is the root.
	Calls that break the tree's shape are programming errors (checked by assertions).
	GUI thread only.
*/
class QTVELA_EXPORT SplitWidget : public QWidget {
	Q_OBJECT
public:
	explicit SplitWidget(QWidget * parent = nullptr);

	/*! The top of the tree: a leaf or a splitter; null while empty. */
	QWidget * rootWidget() const { return m_rootWidget; }
	/*! Deletes the present tree and makes 'w' the root. */
	void setRootWidget(QWidget * w);
	/*! Detaches the root and hands it to the caller (null when empty); the tree is empty then. */
	QWidget * releaseRootWidget();

	/*! Replaces the leaf 'widget' by a splitter holding 'widget' and 'newWidget' at equal sizes.
		'orientation' is that of the dividing line: Qt::Horizontal puts the panes one above the
		other, Qt::Vertical side by side. With 'before' 'newWidget' comes first (top or left).
	*/
	void split(QWidget * widget, QWidget * newWidget, Qt::Orientation orientation, bool before);
	/*! Deletes the leaf 'widget' (not the root) and the splitter that held it; its sibling takes
		the splitter's place.
	*/
	void removeWidget(QWidget * widget);
	/*! The widget that would take the place of 'widget' if it were removed: its sibling when that
		is a leaf, the sibling subtree's top-left leaf otherwise; null for the root.
	*/
	QWidget * neighbor(QWidget * widget);
	/*! The first or second child of a splitter of the tree. */
	QWidget * child(QSplitter * splitter, bool first);
	/*! True for a splitter of the tree, false for a leaf and for null. */
	bool hasChilds(const QWidget * widget) const;
	/*! The top-left leaf below 'splitter' (following first children); null when a splitter on
		the way is empty.
	*/
	QWidget * searchWidget(QSplitter * splitter);

private:
	QWidget *		m_rootWidget = nullptr;
	QVBoxLayout *	m_layout = nullptr;
};

} // namespace QtVela

#endif // QtVela_SplitWidgetH
