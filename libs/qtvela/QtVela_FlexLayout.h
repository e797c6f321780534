#ifndef QtVela_FlexLayoutH
#define QtVela_FlexLayoutH

#include <vector>

#include <QPoint>
#include <QSize>
#include <QWidget>

#include "QtVela_Export.h"

class QScrollArea;

namespace QtVela {

/*! A widget (not a layout object, despite its name) that arranges child widgets in a flow:
	side by side, wrapping into further rows when the width runs out (LeftToRight), or one below
	the other, wrapping into further columns when the height runs out (TopToBottom). The
	children sit on a container inside a frameless scroll area that scrolls the overflow in the
	other direction. Neighbours, rows and columns are 6 pixels apart; there is no outer margin.
	A child keeps its size (at least its minimum size), so one larger than the available extent
	gets a row or column of its own.

	Rows take the width of the parent widget's contents (of the flex layout's own contents when
	it has no parent), columns the height of the scroll area's viewport. Every change of the
	list and every resize arranges the children anew; hidden children and null entries take no
	room. The flex layout owns the children it was given with addWidget(). GUI thread only.
*/
class QTVELA_EXPORT FlexLayout : public QWidget {
	Q_OBJECT
public:
	enum FlowDirection {
		/*! Rows from left to right, wrapping downwards. */
		LeftToRight,
		/*! Columns from top to bottom, wrapping to the right. */
		TopToBottom
	};

	/*! One placed child: its size and its position in the container. */
	struct Item {
		QWidget *	m_widget = nullptr;
		QSize		m_size;
		QPoint		m_position;
	};

	explicit FlexLayout(QWidget * parent = nullptr);

	/*! Arranges the children anew when the direction changes. */
	void setFlowDirection(FlowDirection flowDirection);
	FlowDirection flowDirection() const { return m_flowDirection; }

	/*! Moves the widget (not null) onto the container, appends it, shows it. */
	void addWidget(QWidget * widget);
	/*! Removes and deletes the first entry equal to the widget; nothing for a widget not in the list. */
	void removeWidget(QWidget * widget);
	/*! Deletes the widget at a valid index (unless null) and removes the entry. */
	void removeWidgetAt(int index);
	/*! Replaces the entry at a valid index. The old widget is neither deleted nor hidden, the new
		one neither moved onto the container nor shown: both are the caller's business.
	*/
	void setWidget(int index, QWidget * widget);
	/*! Deletes every child and empties the list. */
	void clearWidgets();

	/*! Number of entries, null entries included. */
	int widgetCount() const { return static_cast<int>(m_widgets.size()); }
	/*! Number of entries that are not null and visible relative to the flex layout. */
	int visibleWidgetCount() const;
	/*! The entry at a valid index (may be null). */
	QWidget * widget(int index) const;

	/*! Computes the placed items (visible children) and the container's size. Without room in
		the flow direction (available width or height 0 or less) neither width nor height is
		written and the items stay at (0, 0).
	*/
	void calculateLayout(std::vector<Item> & items, unsigned int & width, unsigned int & height) const;
	/*! Sizes the container and places the children; without room it leaves both as they are. */
	void updateLayout();

	/*! The container's computed size plus 2 in each direction (2 x 2 without room). */
	QSize sizeHint() const override;

protected:
	void resizeEvent(QResizeEvent * event) override;

private:
	FlowDirection			m_flowDirection = LeftToRight;
	QScrollArea *			m_scrollArea = nullptr;
	/*! Owned by the scroll area. */
	QWidget *				m_container = nullptr;
	std::vector<QWidget *>	m_widgets;
};

} // namespace QtVela

#endif // QtVela_FlexLayoutH
