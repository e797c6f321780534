#ifndef ReportItemTestSupportH
#define ReportItemTestSupportH

// What the tests of the report chart items share: a paint device of known resolution, the
// picture block of an item decoded, and colour counts of drawn images.

#include <functional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <QtVela_ReportFrameItemBase.h>
#include <QtVela_SemanticDocument.h>

namespace test {

/*! 150 dots per inch, as 5906 dots per metre. */
constexpr int PRINT_DPM = 5906;

/*! A small image of 150 dpi: the paint device the items are made for. */
inline QImage printDevice() {
	QImage image(100, 100, QImage::Format_ARGB32);
	image.setDotsPerMeterX(PRINT_DPM);
	image.setDotsPerMeterY(PRINT_DPM);
	image.fill(Qt::white);
	return image;
}

/*! The blocks an item appends to an empty list. */
inline std::vector<QtVela::SemanticBlock> blocksOf(const QtVela::ReportFrameItemBase & item) {
	std::vector<QtVela::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	return blocks;
}

/*! The picture of a block; a null image when it does not decode as PNG. */
inline QImage pictureOf(const QtVela::SemanticBlock & block) {
	QImage image;
	if (!image.loadFromData(block.pngData, "PNG"))
		return QImage();
	return image;
}

/*! The share of the pixels within 'area' that satisfy 'test'. */
inline double shareOf(const QImage & image, const QRect & area, const std::function<bool(QRgb)> & test) {
	const QRect r = area.intersected(image.rect());
	if (r.isEmpty())
		return 0;
	long count = 0;
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x)
			if (test(image.pixel(x, y)))
				++count;
	return static_cast<double>(count) / (static_cast<double>(r.width()) * r.height());
}

/*! The number of pixels within 'area' that satisfy 'test'. */
inline long countOf(const QImage & image, const QRect & area, const std::function<bool(QRgb)> & test) {
	const QRect r = area.intersected(image.rect());
	return static_cast<long>(shareOf(image, r, test) * r.width() * r.height() + 0.5);
}

/*! Clearly red: much more red than green or blue (also antialiased edges of red lines). */
inline bool reddish(QRgb c) {
	return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100;
}

/*! Clearly blue. */
inline bool bluish(QRgb c) {
	return qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 100;
}

} // namespace test

#endif // ReportItemTestSupportH
