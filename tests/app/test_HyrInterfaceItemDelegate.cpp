#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <gtest/gtest.h>

#include "HyrInterfaceItemDelegate.h"

namespace {

/*! Background of the painted images: what a view has drawn beneath the cell. */
const QColor BENEATH(200, 255, 200);
/*! The cell painted into: 40 x 20 pixels at (5, 3) of a 60 x 30 image. */
const QRect CELL(5, 3, 40, 20);

/*! A pixmap of two halves, red on the left and blue on the right. */
QPixmap halves(int width, int height) {
	QPixmap pixmap(width, height);
	pixmap.fill(Qt::red);
	QPainter painter(&pixmap);
	painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
	return pixmap;
}

/*! Paints cell (0, 0) of the model with the delegate into a fresh image. */
QImage paintCell(const QItemDelegate & delegate, const QModelIndex & index, bool selected) {
	QImage image(60, 30, QImage::Format_ARGB32);
	image.fill(BENEATH);
	QTableView view;	// gives the option a widget and a style, as in a view
	QStyleOptionViewItem option;
	option.initFrom(&view);
	option.rect = CELL;
	option.state |= QStyle::State_Enabled;
	if (selected)
		option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
	option.palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
	QPainter painter(&image);
	delegate.paint(&painter, option, index);
	return image;
}

/*! A model of one cell with the decoration (and text). */
struct OneCell {
	explicit OneCell(const QVariant & decoration, const QString & text = QString()) : m_model(1, 1) {
		QStandardItem * item = new QStandardItem(text);
		if (decoration.isValid())
			item->setData(decoration, Qt::DecorationRole);
		m_model.setItem(0, 0, item);
	}
	QModelIndex index() const { return m_model.index(0, 0); }
	QStandardItemModel m_model;
};

bool sameColor(const QImage & image, int x, int y, const QColor & color) {
	return image.pixelColor(x, y) == color;
}

} // namespace


TEST(HyrInterfaceItemDelegate, NarrowPixmapKeepsItsWidthAndTakesTheCellHeight) {
	const HyrInterfaceItemDelegate delegate(nullptr);
	// 10 x 4 pixels, stretched to the cell's 20 rows
	const OneCell cell(halves(10, 4), "hidden text");
	for (bool selected : { false, true }) {
		SCOPED_TRACE(selected ? "selected" : "not selected");
		const QImage image = paintCell(delegate, cell.index(), selected);
		for (int y = CELL.top(); y <= CELL.bottom(); ++y) {
			EXPECT_TRUE(sameColor(image, CELL.left(), y, Qt::red)) << y;
			EXPECT_TRUE(sameColor(image, CELL.left() + 4, y, Qt::red)) << y;
			EXPECT_TRUE(sameColor(image, CELL.left() + 5, y, Qt::blue)) << y;
			EXPECT_TRUE(sameColor(image, CELL.left() + 9, y, Qt::blue)) << y;
		}
		// beside and around the picture only what was beneath: no background, selection
		// colour, text or focus frame
		for (int y = 0; y < image.height(); ++y)
			for (int x = 0; x < image.width(); ++x)
				if (x < CELL.left() || x >= CELL.left() + 10 || y < CELL.top() || y > CELL.bottom()) {
					ASSERT_TRUE(sameColor(image, x, y, BENEATH)) << x << "," << y;
				}
	}
}


TEST(HyrInterfaceItemDelegate, WidePixmapIsSqueezedIntoTheCell) {
	const HyrInterfaceItemDelegate delegate(nullptr);
	// 100 x 20: both halves visible, each 20 pixels wide in the 40-pixel cell
	const OneCell cell(halves(100, 20));
	const QImage image = paintCell(delegate, cell.index(), false);
	const int y = CELL.top() + 10;
	EXPECT_TRUE(sameColor(image, CELL.left(), y, Qt::red));
	EXPECT_TRUE(sameColor(image, CELL.left() + 18, y, Qt::red));
	EXPECT_TRUE(sameColor(image, CELL.left() + 21, y, Qt::blue));
	EXPECT_TRUE(sameColor(image, CELL.right(), y, Qt::blue));
	EXPECT_TRUE(sameColor(image, CELL.right() + 1, y, BENEATH));
	EXPECT_TRUE(sameColor(image, CELL.left() - 1, y, BENEATH));

	// a picture stored as an image converts to a pixmap and is drawn the same way
	const OneCell imageCell(halves(100, 20).toImage());
	EXPECT_EQ(paintCell(delegate, imageCell.index(), false), image);
}


TEST(HyrInterfaceItemDelegate, OtherCellsArePaintedAsByQItemDelegate) {
	const HyrInterfaceItemDelegate delegate(nullptr);
	const QItemDelegate standard;
	QPixmap warning(":/gfx/symbols/warning_24x24/Warning_on_red_24x24.png");
	ASSERT_FALSE(warning.isNull());
	struct Case {
		const char *	m_name;
		QVariant		m_decoration;
	};
	const Case cases[] = {
		{ "icon", QIcon(warning) },
		{ "no decoration", QVariant() },
		{ "null pixmap", QPixmap() },
		{ "text only", QString("not a picture") },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		const OneCell cell(c.m_decoration, "Wall");
		for (bool selected : { false, true }) {
			const QImage expected = paintCell(standard, cell.index(), selected);
			EXPECT_EQ(paintCell(delegate, cell.index(), selected), expected) << selected;
			// the standard painting draws something (the text at least)
			QImage beneath(expected.size(), expected.format());
			beneath.fill(BENEATH);
			EXPECT_NE(expected, beneath);
		}
	}
	// an index without model: the standard painting of nothing
	EXPECT_EQ(paintCell(delegate, QModelIndex(), true), paintCell(standard, QModelIndex(), true));
}
