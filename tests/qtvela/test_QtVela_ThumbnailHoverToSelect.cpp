#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <gtest/gtest.h>

#include <QtVela_ThumbnailHoverToSelect.h>
#include <QtVela_TreeWidget.h>

#include "QtTestPrinters.h"

namespace {

/*! Shows the label at (100, 100) with the mouse far from it: a window that opens under the mouse
	gets an enter event, which shows the hover picture.
*/
bool showAwayFromTheMouse(QWidget & w) {
	QCursor::setPos(790, 790);
	w.move(100, 100);
	w.show();
	return QTest::qWaitForWindowExposed(&w);
}

void enter(QWidget * w) {
	QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
	QApplication::sendEvent(w, &e);
}

void leave(QWidget * w) {
	QEvent e(QEvent::Leave);
	QApplication::sendEvent(w, &e);
}

/*! A picture in one colour. */
QPixmap picture(int w, int h, const QColor & c) {
	QPixmap p(w, h);
	p.fill(c);
	return p;
}

/*! The rows of column x whose pixel is opaque. */
QList<int> opaqueRows(const QImage & img, int x) {
	QList<int> rows;
	for (int y = 0; y < img.height(); ++y)
		if (img.pixelColor(x, y).alpha() == 255)
			rows << y;
	return rows;
}

QList<int> range(int first, int last) {
	QList<int> r;
	for (int i = first; i <= last; ++i)
		r << i;
	return r;
}

} // namespace


TEST(QtVelaThumbnailHoverToSelect, NoPreviewText) {
	QtVela::ThumbnailHoverToSelect label;
	EXPECT_EQ(label.styleSheet(), "QLabel { color: #A0A0A0; background-color: white; border: 0px; padding: 0px; margin: 0px; }");
	EXPECT_EQ(label.alignment(), Qt::AlignCenter);
	EXPECT_EQ(label.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
	EXPECT_EQ(label.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
	EXPECT_EQ(label.toolTip(), "Click to edit!");
	EXPECT_EQ(label.noPreviewText(), "No preview available.");
	EXPECT_EQ(label.minimumSizeHint(), QSize(0, QWidget().minimumSizeHint().height()));
	// the default symbol: the library's edit picture, 200 pixels wide
	ASSERT_FALSE(label.overlay().isNull());
	EXPECT_EQ(label.overlay().width(), 200);
	EXPECT_EQ(label.text(), "");

	// the first resize shows the text, grey on white, centred
	label.resize(300, 200);
	ASSERT_TRUE(showAwayFromTheMouse(label));
	EXPECT_EQ(label.text(), "No preview available.");
	EXPECT_TRUE(label.pixmap().isNull());
	const QImage img = label.grab().toImage();
	QRect ink;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x) {
			const QColor c = img.pixelColor(x, y);
			if (c != QColor(Qt::white)) {
				// grey: between the text colour and white
				EXPECT_EQ(c.red(), c.green());
				EXPECT_EQ(c.green(), c.blue());
				EXPECT_GE(c.red(), 0xA0);
				ink = ink.united(QRect(x, y, 1, 1));
			}
		}
	ASSERT_TRUE(ink.isValid());
	EXPECT_NEAR(ink.center().x(), 150, 3);
	EXPECT_NEAR(ink.center().y(), 100, 3);
	EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));

	// a text of the caller's
	label.setThumbnail(QPixmap(), 1, "Project without picture");
	EXPECT_EQ(label.text(), "Project without picture");
}


TEST(QtVelaThumbnailHoverToSelect, WideThumbnailInATallLabel) {
	QtVela::ThumbnailHoverToSelect label;
	label.resize(120, 300);
	ASSERT_TRUE(showAwayFromTheMouse(label));
	label.setThumbnail(picture(200, 50, QColor(250, 200, 40)), 1, "none");
	EXPECT_EQ(label.text(), "");

	// resting: at the label's width (120 x 30), centred vertically: rows 135 to 164
	EXPECT_EQ(label.pixmap().size(), QSize(120, 30));
	QImage img = label.grab().toImage();
	for (int y : {134, 135, 164, 165})
		EXPECT_EQ(img.pixelColor(60, y) == QColor(250, 200, 40), y >= 135 && y <= 164) << y;

	// hovered: the same place, tinted; the symbol in the 100 x 100 square at (10, 100)
	enter(&label);
	const QImage hover = label.pixmap().toImage();
	EXPECT_EQ(hover.size(), QSize(120, 300));
	EXPECT_EQ(opaqueRows(hover, 5), range(135, 164));
	EXPECT_EQ(opaqueRows(hover, 115), range(135, 164));
	// darkened towards the bottom right: each channel at most the picture's
	const QColor c = hover.pixelColor(5, 150);
	EXPECT_LE(c.red(), 250);
	EXPECT_LE(c.green(), 200);
	EXPECT_LE(c.blue(), 40);
	EXPECT_LT(hover.pixelColor(115, 150).red(), c.red());
	// outside the picture: the translucent tint alone
	EXPECT_GT(hover.pixelColor(5, 20).alpha(), 0);
	EXPECT_LT(hover.pixelColor(5, 20).alpha(), 255);
	EXPECT_LT(hover.pixelColor(5, 20).alpha(), hover.pixelColor(115, 280).alpha());
	EXPECT_EQ(label.minimumSize(), QSize(0, 0));

	// leaving: the resting look again
	leave(&label);
	EXPECT_EQ(label.pixmap().size(), QSize(120, 30));

	// a resize while hovered: the resting look at the new size
	enter(&label);
	EXPECT_EQ(label.pixmap().size(), QSize(120, 300));
	label.resize(240, 300);
	EXPECT_EQ(label.pixmap().size(), QSize(240, 60));
	enter(&label);
	label.resize(60, 300);
	EXPECT_EQ(label.pixmap().size(), QSize(60, 15));
}


TEST(QtVelaThumbnailHoverToSelect, OverlayOnSmallLabels) {
	QtVela::ThumbnailHoverToSelect label;
	label.resize(60, 40);
	ASSERT_TRUE(showAwayFromTheMouse(label));

	// a solid symbol of 100 x 100 at (-20, -30) covers the whole label
	label.setOverlay(picture(100, 100, QColor(10, 20, 30)));
	enter(&label);
	QImage hover = label.pixmap().toImage();
	EXPECT_EQ(hover.size(), QSize(60, 40));
	for (int y = 0; y < 40; y += 3)
		for (int x = 0; x < 60; x += 3)
			EXPECT_EQ(hover.pixelColor(x, y), QColor(10, 20, 30)) << x << ", " << y;
	leave(&label);
	EXPECT_EQ(label.text(), "No preview available.");

	// the default symbol is drawn too (clipped) over a white picture: opaque where the pencil is
	label.setDefaultOverlay();
	label.setThumbnail(picture(60, 40, Qt::white), 1, QString());
	label.resize(80, 80);
	enter(&label);
	hover = label.pixmap().toImage();
	int dark = 0;
	for (int y = 0; y < hover.height(); ++y)
		for (int x = 0; x < hover.width(); ++x)
			dark += hover.pixelColor(x, y).lightness() < 100 ? 1 : 0;
	EXPECT_GT(dark, 50);
}


TEST(QtVelaThumbnailHoverToSelect, DevicePixelRatio) {
	QtVela::ThumbnailHoverToSelect label;
	label.resize(100, 100);
	label.setThumbnail(picture(400, 400, Qt::darkGreen), 2, QString());
	// the picture scaled to 200 x 200 device pixels, shown at 100 x 100
	EXPECT_EQ(label.pixmap().size(), QSize(200, 200));
	EXPECT_EQ(label.pixmap().devicePixelRatio(), 2);
	enter(&label);
	EXPECT_EQ(label.pixmap().size(), QSize(200, 200));
	EXPECT_EQ(label.pixmap().devicePixelRatio(), 2);
}


TEST(QtVelaThumbnailHoverToSelect, Clicks) {
	QtVela::ThumbnailHoverToSelect label;
	label.resize(100, 80);
	ASSERT_TRUE(showAwayFromTheMouse(label));
	QSignalSpy clicked(&label, &QtVela::ThumbnailHoverToSelect::clicked);
	QTest::mouseClick(&label, Qt::RightButton);
	QTest::mouseClick(&label, Qt::MiddleButton);
	EXPECT_EQ(clicked.size(), 0);
	QTest::mousePress(&label, Qt::LeftButton);
	EXPECT_EQ(clicked.size(), 0);
	QTest::mouseRelease(&label, Qt::LeftButton);
	EXPECT_EQ(clicked.size(), 1);
}


TEST(QtVelaTreeWidget, RowHeight) {
	QtVela::TreeWidget tree;
	tree.setColumnCount(2);
	QTreeWidgetItem * top = new QTreeWidgetItem(&tree, QStringList{"Brick", "0.365 m"});
	QTreeWidgetItem * child = new QTreeWidgetItem(top, QStringList{"Lime plaster", "0.015 m"});
	QTreeWidgetItem * tall = new QTreeWidgetItem(&tree, QStringList{"Insulation"});
	tall->setSizeHint(0, QSize(50, 45));
	tree.expandAll();
	tree.resize(300, 200);
	tree.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
	for (QTreeWidgetItem * item : {top, child, tall}) {
		EXPECT_EQ(tree.rowHeight(item), tree.visualItemRect(item).height()) << item->text(0).toStdString();
	}
	// the index form, also for another column
	EXPECT_EQ(tree.rowHeight(tree.model()->index(1, 1)), 45);
	EXPECT_EQ(tree.rowHeight(tree.model()->index(0, 0)), tree.rowHeight(top));
	EXPECT_EQ(tree.rowHeight(tall), 45);
}
