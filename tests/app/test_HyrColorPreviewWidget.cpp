#include <cmath>
#include <vector>

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrColorPreviewWidget.h"

namespace {

/*! The widget painted into an image of its size. */
QImage paint(HyrColorPreviewWidget & w, const QSize & size) {
	w.resize(size);
	QImage image(size, QImage::Format_ARGB32);
	image.fill(Qt::magenta);
	w.render(&image);
	return image;
}

/*! The colour 'top' with its alpha composed over the opaque 'below' (source over). */
QColor blend(const QColor & top, const QColor & below) {
	const double a = top.alphaF();
	return QColor(static_cast<int>(std::lround(a * top.red() + (1 - a) * below.red())),
				  static_cast<int>(std::lround(a * top.green() + (1 - a) * below.green())),
				  static_cast<int>(std::lround(a * top.blue() + (1 - a) * below.blue())));
}

::testing::AssertionResult near(const QColor & actual, const QColor & expected, int tolerance = 2) {
	if (std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
		&& std::abs(actual.blue() - expected.blue()) <= tolerance)
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << "colour " << actual.name().toStdString() << " expected "
										 << expected.name().toStdString();
}

const QColor LAYER3(130, 125, 110);

} // namespace


TEST(HyrColorPreviewWidget, DefaultsAndSizePolicy) {
	HyrColorPreviewWidget w;
	EXPECT_EQ(w.highlightColor(), QColor(64, 64, 64, 196));
	EXPECT_EQ(w.selectionColor(), QColor(0, 0, 96, 128));
	EXPECT_EQ(w.minimumSize(), QSize(420, 150));
	EXPECT_EQ(w.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
	EXPECT_EQ(w.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}


TEST(HyrColorPreviewWidget, LayersAndGridFollowTheSize) {
	// w = W - 16, h = H - 38, spacing = max(h/12, 5); layer 5 from 8 + 0.59 w to w
	struct Case { QSize m_size; double m_w; double m_h; double m_spacing; };
	const Case cases[] = {
		{ QSize(436, 188), 420, 150, 12.5 },
		{ QSize(420, 150), 404, 112, 112.0 / 12 },		// 9.33
		{ QSize(600, 160), 584, 122, 122.0 / 12 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.m_size.width()) + "x" + std::to_string(c.m_size.height()));
		HyrColorPreviewWidget w;
		const QImage image = paint(w, c.m_size);
		const QColor base = w.palette().color(QPalette::Base);
		const int midY = static_cast<int>(8 + 0.15 * c.m_h);	// above both samples

		// the background around the layers, and the outline of the last layer ending at x = w
		EXPECT_TRUE(near(image.pixelColor(static_cast<int>(c.m_w) + 4, midY), base, 0));
		EXPECT_TRUE(near(image.pixelColor(c.m_size.width() - 2, midY), base, 0));
		EXPECT_TRUE(near(image.pixelColor(4, midY), base, 0));
		bool outline = false;
		for (int x = static_cast<int>(c.m_w) - 1; x <= static_cast<int>(c.m_w) + 1; ++x)
			outline = outline || near(image.pixelColor(x, midY), QColor(30, 30, 30), 3);
		EXPECT_TRUE(outline);

		// horizontal grid lines of layer 1 (no sample covers it), found in a column half a
		// spacing right of its left edge: at y = 8 + k spacing
		const QColor layer1(20, 200, 205);
		const int x = static_cast<int>(8 + 0.5 * c.m_spacing);
		std::vector<int> rows;
		const int lastY = static_cast<int>(8 + c.m_h) - 3;	// above the bottom outline
		for (int y = 10; y < lastY; ++y) {
			if (image.pixelColor(x, y) != layer1 && (rows.empty() || rows.back() != y - 1))
				rows.push_back(y);
		}
		int expectedLines = 0;
		for (int k = 1; 8 + k * c.m_spacing < lastY; ++k)
			++expectedLines;
		ASSERT_GE(rows.size(), 3u);
		EXPECT_NEAR(static_cast<double>(rows.size()), expectedLines, 1);
		for (size_t k = 0; k < rows.size(); ++k)
			EXPECT_NEAR(rows[k], 8 + (k + 1) * c.m_spacing, 1.0) << "line " << k + 1;
	}
}


TEST(HyrColorPreviewWidget, HighlightSampleBlendsOverTheLayer) {
	// at 436 x 188: layer 3 spans x 155 .. 213.8, the highlight sample x 92 .. 260 and
	// y 53 .. 113; grid lines of layer 3 at x 167.5, 180 and y 58, 70.5: (176, 63) is off them
	struct Case { QColor m_highlight; };
	const Case cases[] = { { QColor(64, 64, 64, 196) }, { QColor(255, 0, 0, 255) }, { QColor(0, 200, 100, 128) },
						   { QColor(10, 10, 250, 0) } };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_highlight.name(QColor::HexArgb).toStdString());
		HyrColorPreviewWidget w;
		w.setHighlightColor(c.m_highlight);
		const QImage image = paint(w, QSize(436, 188));
		// e.g. (64,64,64) at 196/255 over (130,125,110): 0.769*64 + 0.231*130 = 79.2, 78.1, 74.6
		EXPECT_TRUE(near(image.pixelColor(176, 63), blend(c.m_highlight, LAYER3)));
		// the same layer outside the sample keeps its colour
		EXPECT_TRUE(near(image.pixelColor(176, 48), LAYER3, 0));
	}
}


TEST(HyrColorPreviewWidget, InvisibleSampleKeepsItsOutlinedLegendBox) {
	HyrColorPreviewWidget w;
	w.setHighlightColor(QColor(200, 0, 0, 0));
	w.setSelectionColor(QColor(0, 0, 200, 255));
	const QImage image = paint(w, QSize(436, 188));
	const QColor base = w.palette().color(QPalette::Base);
	const QColor text = w.palette().color(QPalette::Text);
	EXPECT_TRUE(near(image.pixelColor(176, 63), LAYER3, 0));

	// legend: box of 18 x 10 at x = advance("Highlight") + 16, y = top + (line height - 10)/2
	const QFontMetrics fm(w.font());
	const int lh = fm.lineSpacing();
	const double t = 188 - lh - 5;
	const int boxTop = static_cast<int>(t + (lh - 10) / 2.0);
	const int x1 = fm.horizontalAdvance("Highlight") + 16;
	// inside: nothing of the transparent colour
	EXPECT_TRUE(near(image.pixelColor(x1 + 9, boxTop + 5), base, 0));
	// the outline on its left and top edges, within a pixel
	auto outlined = [&](int x, int y, int dx, int dy) {
		for (int d = -1; d <= 1; ++d)
			if (near(image.pixelColor(x + d * dx, y + d * dy), text, 10))
				return true;
		return false;
	};
	EXPECT_TRUE(outlined(x1, boxTop + 5, 1, 0));
	EXPECT_TRUE(outlined(x1 + 9, boxTop, 0, 1));

	// the selection box: opaque blue inside
	const int x2 = x1 + 26;
	const int selectionBox = x2 + fm.horizontalAdvance("Selection") + 8;
	EXPECT_TRUE(near(image.pixelColor(selectionBox + 9, boxTop + 5), QColor(0, 0, 200), 0));
	EXPECT_TRUE(outlined(selectionBox, boxTop + 5, 1, 0));
}
