#include "HyrInterfaceItemDelegate.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>

HyrInterfaceItemDelegate::HyrInterfaceItemDelegate(QObject * parent) :
	QItemDelegate(parent)
{
}


void HyrInterfaceItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option,
									 const QModelIndex & index) const
{
	const QVariant decoration = index.model() != nullptr ? index.data(Qt::DecorationRole) : QVariant();
	// an icon does not convert: it is painted the standard way
	QPixmap pixmap;
	if (decoration.canConvert<QPixmap>())
		pixmap = decoration.value<QPixmap>();
	if (pixmap.isNull()) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	// the width in layout pixels, so that a high-resolution picture is not drawn twice as wide
	const int pixmapWidth = qRound(pixmap.deviceIndependentSize().width());
	const QRect target(option.rect.left(), option.rect.top(), std::min(option.rect.width(), pixmapWidth),
					   option.rect.height());
	painter->drawPixmap(target, pixmap);
}
