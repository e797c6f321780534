#include "HyrFlowLayout.h"

#include <algorithm>

#include <QWidget>

HyrFlowLayout::HyrFlowLayout(QWidget * parent, int itemSpacing, int rowSpacing) :
	QLayout(parent),
	m_itemSpacing(itemSpacing),
	m_rowSpacing(rowSpacing)
{
}


HyrFlowLayout::~HyrFlowLayout() {
	while (QLayoutItem * item = takeAt(0))
		delete item;
}


void HyrFlowLayout::addItem(QLayoutItem * item) {
	m_items.append(item);
	invalidate();
}


int HyrFlowLayout::count() const {
	return static_cast<int>(m_items.size());
}


QLayoutItem * HyrFlowLayout::itemAt(int index) const {
	return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}


QLayoutItem * HyrFlowLayout::takeAt(int index) {
	if (index < 0 || index >= m_items.size())
		return nullptr;
	QLayoutItem * item = m_items.takeAt(index);
	invalidate();
	return item;
}


Qt::Orientations HyrFlowLayout::expandingDirections() const {
	return Qt::Orientations();
}


bool HyrFlowLayout::hasHeightForWidth() const {
	return true;
}


int HyrFlowLayout::heightForWidth(int width) const {
	return arrange(QRect(0, 0, width, 0), false);
}


QSize HyrFlowLayout::minimumSize() const {
	QSize size;
	for (const QLayoutItem * item : m_items)
		if (!item->isEmpty())
			size = size.expandedTo(item->minimumSize().expandedTo(item->sizeHint()));
	const QMargins m = contentsMargins();
	return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}


QSize HyrFlowLayout::sizeHint() const {
	// the items wrap at any width down to the widest one: a wider hint would make a main
	// window give its central area that width before its docks get any room
	return minimumSize();
}


void HyrFlowLayout::setGeometry(const QRect & rect) {
	QLayout::setGeometry(rect);
	arrange(rect, true);
}


int HyrFlowLayout::arrange(const QRect & rect, bool apply) const {
	const QRect area = rect.marginsRemoved(contentsMargins());
	int x = area.x();
	int y = area.y();
	int rowHeight = 0;
	bool rowEmpty = true;
	for (QLayoutItem * item : m_items) {
		if (item->isEmpty())
			continue;
		const QSize hint = item->sizeHint();
		// a new row when the item would reach beyond the right edge (never before the first item)
		if (!rowEmpty && x + m_itemSpacing + hint.width() > area.x() + area.width()) {
			x = area.x();
			y += rowHeight + m_rowSpacing;
			rowHeight = 0;
			rowEmpty = true;
		}
		if (!rowEmpty)
			x += m_itemSpacing;
		if (apply)
			item->setGeometry(QRect(QPoint(x, y), hint));
		x += hint.width();
		rowHeight = std::max(rowHeight, hint.height());
		rowEmpty = false;
	}
	const QMargins m = contentsMargins();
	return y + rowHeight - rect.y() + m.bottom();
}
