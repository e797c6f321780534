/*
 * Makes the tree view's protected row height callable from outside, for an index or for an item.
 */
#include "QtVela_TreeWidget.h"

namespace QtVela {

TreeWidget::TreeWidget(QWidget * parent) :
	QTreeWidget(parent)
{
}


int TreeWidget::rowHeight(const QModelIndex & index) const {
	return QTreeWidget::rowHeight(index);
}


int TreeWidget::rowHeight(const QTreeWidgetItem * item) const {
	return QTreeWidget::rowHeight(indexFromItem(item, 0));
}

} // namespace QtVela
