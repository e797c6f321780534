/*
 * Checks what the QtVela graphics items draw and what the scene helpers compute, without putting
 * an item on screen. An item is painted straight into a recording device, and the tests compare
 * the recorded lines, rectangles, paths and texts with the expected geometry, pens and brushes.
 * Lists are read by index, so the order in which an item draws is part of what is checked. The
 * helper functions and the chart scene are called directly and judged by their results.
 */
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <QtVela_ChartScene.h>
#include <QtVela_GraphicsRectItemWithHatch.h>
#include <QtVela_GraphicsSceneHelpers.h>
#include <QtVela_GraphicsTextItemInRect.h>

#include "QtTestPrinters.h"
#include "QtVelaRecordingDevice.h"

namespace {

/*! What the item paints with the given style state. */
test::Recording paintItem(QGraphicsItem & item, QStyle::State state) {
	test::RecordingDevice device;
	QStyleOptionGraphicsItem option;
	option.state = state;
	{
		// The painter lives in its own block so that painting on the device has ended before the
		// recording is read.
		QPainter painter(&device);
		item.paint(&painter, &option, nullptr);
	}
	return device.recording;
}

} // namespace


TEST(QtVelaGraphicsItems, ContrastColorSwitchesAtHalfLuminance) {
	// luminance of grey g: (g/255)^2.2; 186 -> 0.4985, 187 -> 0.5029
	struct Case { QColor background; QColor color; QColor expected; };
	// The wanted colour comes back only on a background brighter than half; on a darker one the
	// result is white whatever was asked, so black on black turns white as well.
	const Case cases[] = {
		{QColor(186, 186, 186), Qt::red, Qt::white},
		{QColor(187, 187, 187), Qt::red, Qt::red},
		{Qt::black, Qt::red, Qt::white},
		{Qt::black, Qt::black, Qt::white},
		{Qt::white, Qt::blue, Qt::blue},
		// pure green: 0.7152 > 0.5, pure red: 0.2126
		{Qt::green, Qt::black, Qt::black},
		{Qt::red, Qt::black, Qt::white},
	};
	for (const Case & c : cases)
		EXPECT_EQ(QtVela::contrastColor(c.background, c.color), c.expected) << c.background.name().toStdString();
}


TEST(QtVelaGraphicsItems, HatchedRectangleDrawsHatchEdgesAndSelection) {
	QtVela::GraphicsRectItemWithHatch item(QtVela::HT_Horizontal, 10);
	item.setRect(0, 0, 40, 30);
	item.setPen(QPen(Qt::red, 2));
	item.setBrush(QBrush(Qt::yellow));
	item.setHatchPen(QPen(Qt::blue, 1));
	EXPECT_EQ(item.hatchPen().color(), QColor(Qt::blue));

	const test::Recording plain = paintItem(item, QStyle::State_None);
	// hatch lines at y 10, 20, 30 in the hatch pen, then both side edges again in the item pen
	ASSERT_EQ(plain.lines.size(), 5u);
	// i = 0 gives y 10 and i = 2 gives y 30, the bottom edge itself; no hatch line is expected on
	// the top edge at y 0.
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(plain.lines[i].line, QLineF(0, 10 * (i + 1), 40, 10 * (i + 1)));
		EXPECT_EQ(plain.lines[i].pen.color(), QColor(Qt::blue));
	}
	EXPECT_EQ(plain.lines[3].line, QLineF(0, 0, 0, 30));
	EXPECT_EQ(plain.lines[4].line, QLineF(40, 0, 40, 30));
	EXPECT_EQ(plain.lines[4].pen.color(), QColor(Qt::red));
	ASSERT_EQ(plain.rects.size(), 1u);

	// selected: no dashed frame of Qt's, but the rectangle again in black, three times as wide
	const test::Recording selected = paintItem(item, QStyle::State_Selected);
	for (const auto & r : selected.rects)
		EXPECT_EQ(r.pen.style(), Qt::SolidLine);
	for (const auto & p : selected.paths)
		EXPECT_NE(p.pen.style(), Qt::DashLine);
	// Stops the test here if the second rectangle is missing, as the checks below index it.
	ASSERT_EQ(selected.rects.size(), 2u);
	EXPECT_EQ(selected.rects[1].rect, QRectF(0, 0, 40, 30));
	EXPECT_EQ(selected.rects[1].pen.color(), QColor(Qt::black));
	// Item pen width 2 times 3.
	EXPECT_DOUBLE_EQ(selected.rects[1].pen.widthF(), 6);
	EXPECT_EQ(selected.rects[1].brush.color(), QColor(Qt::yellow));

	// type 0 paints the plain rectangle only; a distance of 0 draws no hatch lines
	QtVela::GraphicsRectItemWithHatch none(QtVela::HT_None, 10);
	none.setRect(0, 0, 40, 30);
	const test::Recording noHatch = paintItem(none, QStyle::State_None);
	EXPECT_TRUE(noHatch.lines.empty());
	EXPECT_EQ(noHatch.rects.size(), 1u);
	QtVela::GraphicsRectItemWithHatch zero(QtVela::HT_Grid, 0);
	zero.setRect(0, 0, 40, 30);
	// Unlike with HT_None, the side edges remain: they depend on the hatch type, not on the
	// distance.
	EXPECT_EQ(paintItem(zero, QStyle::State_None).lines.size(), 2u);	// the side edges only
}


TEST(QtVelaGraphicsItems, TextInRectDrawsItsBoxAroundTheText) {
	QtVela::GraphicsTextItemInRect item("marker");
	EXPECT_EQ(item.boxColor(), QColor(Qt::white));
	EXPECT_DOUBLE_EQ(item.boxPen().widthF(), 2);
	EXPECT_EQ(item.boxPen().capStyle(), Qt::SquareCap);
	EXPECT_EQ(item.boxPen().joinStyle(), Qt::BevelJoin);
	const test::Recording rec = paintItem(item, QStyle::State_None);
	ASSERT_FALSE(rec.rects.empty());
	// The box reaches 2 beyond the bounding rectangle on each side, so it is 4 wider and 4 higher
	// than that.
	EXPECT_EQ(rec.rects.front().rect, item.boundingRect().adjusted(-2, -2, 2, 2));
	EXPECT_EQ(rec.rects.front().brush.color(), QColor(Qt::white));
	ASSERT_FALSE(rec.texts.empty());
	EXPECT_EQ(rec.texts.front().text, QString("marker"));
}


TEST(QtVelaGraphicsItems, SetAlignmentNeedsALaidOutBlock) {
	QTextDocument doc;
	QtVela::setAlignment(&doc, Qt::AlignRight);		// empty document: no lines yet, nothing happens
	doc.setPlainText("text");
	// Asking for the ideal width makes the document lay out its text. Without lines in the block,
	// setAlignment() would leave it alone as it did the empty document.
	doc.idealWidth();
	QtVela::setAlignment(&doc, Qt::AlignHCenter);
	EXPECT_EQ(doc.firstBlock().layout()->textOption().alignment(), Qt::AlignHCenter);
}


TEST(QtVelaGraphicsItems, ChartScenePenWidthAndFrame) {
	QImage image(100, 100, QImage::Format_RGB32);
	QtVela::ChartScene scene(true, &image);
	EXPECT_DOUBLE_EQ(scene.penWidth(0.5, 1), 0.5);
	// The last value acts as a lower limit for the pen width: 0.5 is raised to 2, while 3 stays 3.
	scene.setup(QRect(0, 0, 50, 40), &image, 2);
	EXPECT_DOUBLE_EQ(scene.penWidth(0.5, 1), 2);
	EXPECT_DOUBLE_EQ(scene.penWidth(3, 1), 3);
	EXPECT_EQ(scene.frame(), QRectF(0, 0, 50, 40));
	// A second setup() replaces both the frame and the limit: the offset (1, 2) shows in the
	// frame, and 0.5 is no longer raised.
	scene.setup(QRect(1, 2, 50, 40), &image, 0.5);
	EXPECT_EQ(scene.frame(), QRectF(1, 2, 50, 40));
	EXPECT_DOUBLE_EQ(scene.penWidth(0.5, 1), 0.5);
}


TEST(QtVelaGraphicsItems, SameCoordinateIsRelativeExceptAtZero) {
	// The difference is judged against the size of the values: 1e-7 / 1e6 = 1e-13 counts as equal,
	// 1e-5 / 1e6 = 1e-11 does not.
	EXPECT_TRUE(QtVela::sameCoordinate(1e6, 1e6 + 1e-7));
	EXPECT_FALSE(QtVela::sameCoordinate(1e6, 1e6 + 1e-5));
	EXPECT_TRUE(QtVela::sameCoordinate(0, 1e-13));
	EXPECT_FALSE(QtVela::sameCoordinate(0, 1e-11));
	// The difference of 2e-13 would pass next to a zero, but it is twice the size of the values
	// themselves.
	EXPECT_FALSE(QtVela::sameCoordinate(1e-13, -1e-13));	// both non-zero: relative
}
