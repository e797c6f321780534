/*
 * Loads an icon at device resolution and paints it behind a button's text. render() makes a pixmap
 * tagged with its ratio; paintAfterText() fits whatever pixmap it gets into 16 x 16 logical
 * pixels.
 */
#include "QtVela_TooltipIcon.h"

#include <cmath>

#include <QAbstractButton>
#include <QIcon>
#include <QPainter>
#include <QStyleOptionButton>

namespace QtVela {
namespace TooltipIcon {

QString iconFilePath(const QString & path) {
	if (path.startsWith("qrc:"))
		return path.mid(3);
	return path;
}


QPixmap render(const QString & path, int logicalSize, qreal ratio) {
	const QIcon icon(iconFilePath(path));
	if (icon.isNull())
		return QPixmap();
	const int n = static_cast<int>(std::lround(logicalSize * ratio));
	// Ratio 1.0 because n already counts device pixels (size 16 at ratio 1.25 gives 20); passing
	// 'ratio' here would scale twice.
	QPixmap pm = icon.pixmap(QSize(n, n), 1.0, QIcon::Normal, QIcon::Off);
	if (!pm.isNull())
		pm.setDevicePixelRatio(ratio);
	return pm;
}


void paintAfterText(QAbstractButton * button, QStyle::SubElement contents, const QStyleOptionButton & option,
					const QPixmap & icon)
{
	const QRect r = button->style()->subElementRect(contents, &option, button);
	const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
	QPainter p(button);
	p.setRenderHint(QPainter::SmoothPixmapTransform);
	p.drawPixmap(QRect(r.left() + textWidth + 6, r.top() + (r.height() - 16) / 2, 16, 16), icon);
}

} // namespace TooltipIcon
} // namespace QtVela
