/*
 * Shows a scaled copy of a picture and keeps the original, so that repeated resizing starts from
 * full quality.
 */
#include "QtVela_AspectRatioBitmapLabel.h"

namespace QtVela {

AspectRatioBitmapLabel::AspectRatioBitmapLabel(QWidget * parent) :
	QLabel(parent)
{
	setScaledContents(false);
	// Ignored keeps the picture's size from driving the layout; otherwise the scaled pixmap could
	// stop the label from shrinking.
	setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}


void AspectRatioBitmapLabel::setPixmap(const QPixmap & pixmap) {
	m_pixmap = pixmap;
	m_ratio = 1;
	if (m_pixmap.isNull())
		return;
	QLabel::setPixmap(scaledPixmap());
	// Height per width: a picture of 400 x 300 gives 0.75, so heightForWidth(200) returns 150.
	if (m_pixmap.width() > 0)
		m_ratio = static_cast<double>(m_pixmap.height()) / m_pixmap.width();
}


QPixmap AspectRatioBitmapLabel::scaledPixmap() const {
	return m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}


QSize AspectRatioBitmapLabel::sizeHint() const {
	const int w = width();
	return QSize(w, heightForWidth(w));
}


int AspectRatioBitmapLabel::heightForWidth(int width) const {
	if (m_pixmap.isNull())
		return height();
	return static_cast<int>(width * m_ratio);
}


void AspectRatioBitmapLabel::resizeEvent(QResizeEvent * /*event*/) {
	if (!m_pixmap.isNull())
		QLabel::setPixmap(scaledPixmap());
}

} // namespace QtVela
