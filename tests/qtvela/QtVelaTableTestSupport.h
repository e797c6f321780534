#ifndef QtVelaTableTestSupportH
#define QtVelaTableTestSupportH

#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextDocument>

namespace test {

/*! A white image of the given resolution in dots per inch. */
inline QImage imageWithDpi(int width, int height, double dpi) {
	QImage img(width, height, QImage::Format_ARGB32);
	img.fill(Qt::white);
	const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
	img.setDotsPerMeterX(dpm);
	img.setDotsPerMeterY(dpm);
	return img;
}

/*! Unwrapped width of an HTML text in a document of its own with the given font and device. */
inline double naturalTextWidth(const QString & html, const QFont & font, QPaintDevice * device) {
	QTextDocument doc;
	doc.setDefaultFont(font);
	doc.documentLayout()->setPaintDevice(device);
	doc.setDocumentMargin(0);
	doc.setHtml(html);
	return doc.idealWidth();
}

/*! Left- and rightmost columns of the image (within the rows y0..y1) that hold a dark pixel; -1
	for none.
*/
inline std::pair<int, int> darkColumns(const QImage & img, int y0, int y1) {
	int first = -1;
	int last = -1;
	for (int x = 0; x < img.width(); ++x)
		for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y)
			if (qGray(img.pixel(x, y)) < 100) {
				if (first < 0)
					first = x;
				last = x;
				break;
			}
	return {first, last};
}

} // namespace test

#endif // QtVelaTableTestSupportH
