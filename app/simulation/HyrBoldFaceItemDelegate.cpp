/*
 * Draws a cell with a bold copy of its style option when column 0 of its row shows the marked
 * text, and with the unchanged option otherwise.
 */
#include "HyrBoldFaceItemDelegate.h"

#include <QFont>

HyrBoldFaceItemDelegate::HyrBoldFaceItemDelegate(QObject * parent) :
	QItemDelegate(parent)
{
}


void HyrBoldFaceItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option,
									const QModelIndex & index) const
{
	const QString firstColumn = index.sibling(index.row(), 0).data(Qt::DisplayRole).toString();
	if (firstColumn != m_boldFaceText) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	// The option passed in is const, so the weight is changed in a copy.
	QStyleOptionViewItem boldOption(option);
	boldOption.font.setWeight(QFont::Bold);
	QItemDelegate::paint(painter, boldOption, index);
}
