/*
 * Returns the splash picture as it is, or with its tagline band wiped row by row and the
 * translated text drawn over it.
 */
#include "HyrSplashPixmap.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

QString HyrSplashPixmap::tagline() {
	return tr("Heat, air, moisture, salt and pollutant\ntransport in porous building constructions");
}


QPixmap HyrSplashPixmap::pixmap() {
	QImage image(RESOURCE);
	const QString text = tagline();
	// Comparing the text, not the language, also leaves the picture alone when a translation is
	// missing.
	if (image.isNull() || text == QLatin1String(TAGLINE))
		return QPixmap::fromImage(image);
	// The loop below writes whole QRgb values, which needs a format with 32 bits per pixel.
	image = image.convertToFormat(QImage::Format_RGB32);
	// Keeps the raw writes inside a picture smaller than the band.
	const QRect band = taglineBand().intersected(image.rect());
	// the background of each row is the colour at the picture's left edge
	for (int y = band.top(); y <= band.bottom(); ++y) {
		// Column 0 lies left of the band, which starts at 36, so it is never overwritten.
		const QRgb background = image.pixel(0, y);
		QRgb * line = reinterpret_cast<QRgb *>(image.scanLine(y));
		for (int x = band.left(); x <= band.right(); ++x)
			line[x] = background;
	}
	QPainter painter(&image);
	painter.setRenderHint(QPainter::TextAntialiasing);
	QFont font(QStringLiteral("DejaVu Sans"));
	// the English line: 15 pixels high letters, light blue-grey
	font.setPixelSize(15);
	painter.setFont(font);
	painter.setPen(QColor(216, 224, 238));
	painter.drawText(band.adjusted(6, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
	painter.end();
	return QPixmap::fromImage(image);
}
