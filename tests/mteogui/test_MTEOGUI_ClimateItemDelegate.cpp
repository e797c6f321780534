#include <cstring>

#include <gtest/gtest.h>

#include <QBitArray>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <MTEOGUI_ClimateItemDelegate.h>

#include "QtTestPrinters.h"

namespace {

using MTEOGUI::ClimateItemDelegate;

/*! A bit array of five bits from a text such as "10110" (bit 0 first). */
QBitArray bits(const char * pattern) {
	QBitArray b(static_cast<int>(std::strlen(pattern)));
	for (int i = 0; i < b.size(); ++i)
		b.setBit(i, pattern[i] == '1');
	return b;
}

/*! The row painted by the delegate into a grey image of the cell's size. */
QImage paintCell(const QAbstractItemDelegate & delegate, const QModelIndex & index, const QSize & cell) {
	QImage image(cell, QImage::Format_ARGB32);
	image.fill(QColor(200, 200, 200));
	QPainter painter(&image);
	QStyleOptionViewItem option;
	option.rect = QRect(QPoint(0, 0), cell);
	option.state = QStyle::State_Enabled;
	option.font = QFont();
	option.fontMetrics = QFontMetrics(option.font);
	option.palette = QPalette();
	delegate.paint(&painter, option, index);
	painter.end();
	return image;
}

} // namespace


TEST(MTEOGUI_ClimateItemDelegate, PixmapOfAllQuantities) {
	const MTEOGUI::Settings settings;
	const ClimateItemDelegate delegate(settings, nullptr);
	// a row of height 20 gives 18 pixel rows
	const QImage image = delegate.createTypePixmap(bits("11111"), QRect(0, 0, 300, 20)).toImage()
		.convertToFormat(QImage::Format_ARGB32);
	ASSERT_EQ(image.size(), QSize(36, 18));
	for (int i = 0; i < 5; ++i) {
		const QColor expected = settings.m_chartColors[static_cast<std::size_t>(i)];
		for (int x = 6 * i; x < 6 * i + 6; ++x)
			for (int y : {0, 9, 17}) {
				const QColor c = image.pixelColor(x, y);
				EXPECT_EQ(c.alpha(), 255) << x << "," << y;
				EXPECT_EQ(c.rgb(), expected.rgb()) << "bar " << i << " at " << x << "," << y;
			}
	}
	// the last 6 columns stay transparent
	for (int x = 30; x < 36; ++x)
		EXPECT_EQ(image.pixelColor(x, 9).alpha(), 0) << x;
}


TEST(MTEOGUI_ClimateItemDelegate, PixmapOfSomeQuantitiesAndOtherColours) {
	MTEOGUI::Settings settings;
	settings.m_chartColors[1] = QColor(1, 2, 3);
	settings.m_chartColors[3] = QColor(250, 0, 250);
	const ClimateItemDelegate delegate(settings, nullptr);
	// a later change of the caller's copy does not reach the delegate
	settings.m_chartColors[1] = Qt::green;

	const struct {
		const char *	pattern;
		const char *	barsShown;
	} cases[] = {
		{"01010", "01010"},
		{"00000", "00000"},
		{"11", "11000"},		// bits beyond the array's end are not set
		{"", "00000"},
		{"111111", "11111"},	// a sixth bit has no bar
	};
	for (const auto & c : cases) {
		const QImage image = delegate.createTypePixmap(bits(c.pattern), QRect(5, 5, 50, 10)).toImage()
			.convertToFormat(QImage::Format_ARGB32);
		ASSERT_EQ(image.size(), QSize(36, 8)) << c.pattern;
		for (int i = 0; i < 5; ++i) {
			const QColor pixel = image.pixelColor(6 * i + 3, 4);
			if (c.barsShown[i] == '1') {
				EXPECT_EQ(pixel.alpha(), 255) << c.pattern << " bar " << i;
				if (i == 1) {
					EXPECT_EQ(pixel.rgb(), QColor(1, 2, 3).rgb());
				}
				if (i == 3) {
					EXPECT_EQ(pixel.rgb(), QColor(250, 0, 250).rgb());
				}
			}
			else {
				EXPECT_EQ(pixel.alpha(), 0) << c.pattern << " bar " << i;
			}
		}
	}
	// rows too low for a bar give no pixmap
	EXPECT_TRUE(delegate.createTypePixmap(bits("11111"), QRect(0, 0, 50, 2)).isNull());
	EXPECT_FALSE(delegate.createTypePixmap(bits("11111"), QRect(0, 0, 50, 3)).isNull());
}


TEST(MTEOGUI_ClimateItemDelegate, Paint) {
	const MTEOGUI::Settings settings;
	const ClimateItemDelegate delegate(settings, nullptr);
	const QItemDelegate standard;
	QStandardItemModel model(4, 1);
	model.setData(model.index(0, 0), "Europe");									// a folder
	model.setData(model.index(1, 0), bits("11111"), Qt::DecorationRole);			// a station
	model.setData(model.index(2, 0), QString("no bits"), Qt::DecorationRole);		// converts to no bits
	model.setData(model.index(3, 0), bits("11111"), Qt::DecorationRole);
	model.setData(model.index(3, 0), QBrush(Qt::blue), Qt::BackgroundRole);

	// no decoration: painted the standard way
	const QImage folder = paintCell(delegate, model.index(0, 0), QSize(120, 20));
	EXPECT_EQ(folder, paintCell(standard, model.index(0, 0), QSize(120, 20)));
	EXPECT_NE(folder, paintCell(standard, model.index(1, 0), QSize(120, 20)));

	// the pixmap stretched over the row's height, left-aligned, nothing else drawn
	const QImage station = paintCell(delegate, model.index(1, 0), QSize(120, 20));
	for (int y : {0, 10, 19}) {
		EXPECT_EQ(station.pixelColor(2, y).rgb(), settings.m_chartColors[0].rgb()) << y;
		EXPECT_EQ(station.pixelColor(27, y).rgb(), settings.m_chartColors[4].rgb()) << y;
		EXPECT_EQ(station.pixelColor(33, y), QColor(200, 200, 200)) << y;
		EXPECT_EQ(station.pixelColor(80, y), QColor(200, 200, 200)) << y;
	}
	// no background either
	EXPECT_EQ(paintCell(delegate, model.index(3, 0), QSize(120, 20)), station);

	// a decoration that is no bit array gives an empty cell
	const QImage empty = paintCell(delegate, model.index(2, 0), QSize(120, 20));
	QImage grey(QSize(120, 20), QImage::Format_ARGB32);
	grey.fill(QColor(200, 200, 200));
	EXPECT_EQ(empty, grey);

	// a cell narrower than 36 pixels squeezes the chart: the five bars fill 30/36 of it
	const QImage narrow = paintCell(delegate, model.index(1, 0), QSize(18, 20));
	EXPECT_EQ(narrow.pixelColor(0, 10).rgb(), settings.m_chartColors[0].rgb());
	EXPECT_EQ(narrow.pixelColor(13, 10).rgb(), settings.m_chartColors[4].rgb());
	EXPECT_EQ(narrow.pixelColor(17, 10), QColor(200, 200, 200));

	// a row too low for a bar is painted the standard way
	EXPECT_EQ(paintCell(delegate, model.index(1, 0), QSize(120, 2)), paintCell(standard, model.index(1, 0), QSize(120, 2)));
}
