/*
 * Moves a row widget into a scroll area that takes over its layout place, height and visibility.
 * The parent's layout must hold the row directly, not in a nested layout, otherwise nothing is
 * changed and null is returned.
 */
#include "QtVela_SidewaysScroll.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace QtVela {

namespace {

/*! Shows and hides the area with its row (the row's owner hides the row, not the area). */
class FollowRowVisibility : public QObject {
public:
	FollowRowVisibility(QWidget * row, QScrollArea * area) : QObject(area), m_row(row), m_area(area) {
		row->installEventFilter(this);
	}

protected:
	bool eventFilter(QObject * watched, QEvent * event) override {
		// The ToParent events also arrive while an ancestor is hidden. A plain Show would not
		// reach a row inside the hidden area, which would then stay hidden.
		if (watched == m_row && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
			m_area->setVisible(event->type() == QEvent::ShowToParent);
		return false;
	}

private:
	QWidget *		m_row;
	QScrollArea *	m_area;
};

} // namespace


QScrollArea * scrollSideways(QWidget * row) {
	QWidget * parent = row != nullptr ? row->parentWidget() : nullptr;
	QLayout * layout = parent != nullptr ? parent->layout() : nullptr;
	if (layout == nullptr || layout->indexOf(row) < 0)
		return nullptr;
	QScrollArea * area = new QScrollArea(parent);
	area->setObjectName("scrollArea" + row->objectName());
	area->setFrameShape(QFrame::NoFrame);
	area->setWidgetResizable(true);
	area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
	area->setSizePolicy(row->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
	const int rowHeight = row->maximumHeight() < QWIDGETSIZE_MAX ? row->maximumHeight() : row->sizeHint().height();
	area->setFixedHeight(rowHeight);
	// Noted before the move, because reparenting changes the row's own hidden state.
	const bool hidden = row->isHidden();
	// the area takes the row's place, cell or position, then holds it
	delete layout->replaceWidget(row, area);
	area->setWidget(row);
	row->setVisible(!hidden);
	area->setVisible(!hidden);
	QScrollBar * bar = area->horizontalScrollBar();
	// The range maximum is above 0 only while the row is wider than the view: a 30 high row with a
	// 16 high bar gives 46, then 30 again.
	QObject::connect(bar, &QScrollBar::rangeChanged, area, [area, bar, rowHeight](int, int max) {
		area->setFixedHeight(rowHeight + (max > 0 ? bar->sizeHint().height() : 0));
	});
	// The area owns the filter as its parent, so no pointer is kept.
	new FollowRowVisibility(row, area);
	return area;
}

} // namespace QtVela
