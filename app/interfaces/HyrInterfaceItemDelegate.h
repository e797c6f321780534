#ifndef HyrInterfaceItemDelegateH
#define HyrInterfaceItemDelegateH

#include <QItemDelegate>

/*! Paints a cell whose decoration is a picture (a pixmap, or a value that converts to one) as
	that picture alone: from the cell's top-left corner, as high as the cell and as wide as the
	picture but never wider than the cell, scaled into that rectangle as a whole. Nothing else is
	painted there, neither background and selection colour nor text or focus frame, so what the
	view drew beneath (alternating row colours) shows beside a narrow picture.

	Every other cell, one with an icon as decoration included, is painted by QItemDelegate.
	Size hints, editors and events are QItemDelegate's.
*/
class HyrInterfaceItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	/*! The parent owns the delegate. */
	explicit HyrInterfaceItemDelegate(QObject * parent);

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
};

#endif // HyrInterfaceItemDelegateH
