/*
 * Keeps the map at full size and makes a freshly scaled copy of it at construction and after each
 * resize.
 */
#include "HyrScaledWorldMapPixmap.h"

#include <QResizeEvent>

HyrScaledWorldMapPixmap::HyrScaledWorldMapPixmap(QWidget * parent) :
	QLabel(parent)
{
	setScaledContents(false);
	m_pixmap = QPixmap(":/gfx/worldmap/land_shallow_topo_500.png");
	setPixmap(scaledPixmap());
}


QPixmap HyrScaledWorldMapPixmap::scaledPixmap() const {
	if (m_pixmap.isNull())
		return QPixmap();
	return m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}


int HyrScaledWorldMapPixmap::heightForWidth(int width) const {
	if (m_pixmap.isNull())
		return height();
	// The product is formed in double before the division: a 400 x 200 map at width 300 gives
	// 200.0 * 300 / 400 = 150.
	return static_cast<int>(static_cast<double>(m_pixmap.height()) * width / m_pixmap.width());
}


QSize HyrScaledWorldMapPixmap::sizeHint() const {
	const int w = width();
	return QSize(w, heightForWidth(w));
}


void HyrScaledWorldMapPixmap::resizeEvent(QResizeEvent * event) {
	QLabel::resizeEvent(event);
	if (!m_pixmap.isNull())
		setPixmap(scaledPixmap());
}
