/*
 * Draws one primitive of each tested kind on a PaintRecorder and compares the records with the
 * painter state at that moment. Records lie in drawing order, so the checks address them by index.
 * Coordinates are kept as given, together with the transform, and the device positions are derived
 * from both.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <QtTestPrinters.h>

#include "PaintRecorder.h"

using test::PaintRecord;
using test::PaintRecorder;

// The recorder keeps each primitive with the painter state in force when it was drawn.
TEST(PaintRecorder, recordsPrimitivesWithTheirState) {
	PaintRecorder device(300, 200, 72);
	EXPECT_EQ(device.width(), 300);
	EXPECT_EQ(device.height(), 200);
	EXPECT_EQ(device.logicalDpiY(), 72);
	QImage image(4, 3, QImage::Format_ARGB32);
	image.fill(Qt::red);
	{
		// The inner block ends the painter before the records are examined.
		QPainter painter(&device);
		EXPECT_EQ(painter.window(), QRect(0, 0, 300, 200));
		painter.setPen(QPen(QColor(1, 2, 3), 2.5, Qt::DashLine));
		painter.drawLine(QLine(1, 2, 3, 4));
		// One call with two lines gives two records, so the six drawing calls end in seven
		// records.
		painter.drawLines(QList<QLineF>{ QLineF(0, 0, 1, 1), QLineF(2, 2, 3, 3) });
		painter.setRenderHint(QPainter::Antialiasing, true);
		painter.translate(10, 20);
		// Rotation follows translation, so the turn is about (10, 20) and not about the device
		// origin.
		painter.rotate(90);
		painter.drawPolyline(QPolygonF({ QPointF(0, 0), QPointF(5, 0), QPointF(5, 5) }));
		painter.fillRect(QRectF(0, 0, 4, 2), QColor(9, 9, 9));
		painter.setFont(QFont("Helvetica", 11));
		painter.drawText(QPointF(1, 1), "label");
		painter.resetTransform();
		painter.drawImage(QRectF(50, 60, 8, 6), image);
	}
	const QList<PaintRecord> & all = device.records();
	ASSERT_EQ(all.size(), 7);

	EXPECT_EQ(all[0].kind, PaintRecord::Line);
	EXPECT_EQ(all[0].line, QLineF(1, 2, 3, 4));
	EXPECT_EQ(all[0].pen, QPen(QColor(1, 2, 3), 2.5, Qt::DashLine));
	// Antialiasing was switched on later; the first record must still show it off.
	EXPECT_FALSE(all[0].hints.testFlag(QPainter::Antialiasing));
	EXPECT_EQ(device.records(PaintRecord::Line).size(), 3);

	EXPECT_EQ(all[3].kind, PaintRecord::Polyline);
	EXPECT_EQ(all[3].points.size(), 3);
	EXPECT_TRUE(all[3].hints.testFlag(QPainter::Antialiasing));
	// turned by 90 degrees about (10, 20): (5, 0) goes to (10, 25)
	EXPECT_NEAR(all[3].devicePoints()[1].x(), 10, 1e-9);
	EXPECT_NEAR(all[3].devicePoints()[1].y(), 25, 1e-9);
	EXPECT_NEAR(all[3].rotation(), 90, 1e-9);

	EXPECT_EQ(all[4].kind, PaintRecord::Rect);
	EXPECT_EQ(all[4].rect, QRectF(0, 0, 4, 2));
	EXPECT_EQ(all[4].brush.color(), QColor(9, 9, 9));
	// A fill has no outline, although the dashed pen was still set on the painter.
	EXPECT_EQ(all[4].pen.style(), Qt::NoPen);

	EXPECT_EQ(all[5].kind, PaintRecord::Text);
	EXPECT_EQ(all[5].text, "label");
	EXPECT_EQ(all[5].pos, QPointF(1, 1));
	EXPECT_EQ(all[5].font.family(), QFont("Helvetica", 11).family());
	// The turn takes (1, 1) to (-1, 1), and adding (10, 20) gives (9, 21).
	EXPECT_NEAR(all[5].devicePos().x(), 9, 1e-9);
	EXPECT_NEAR(all[5].devicePos().y(), 21, 1e-9);
	EXPECT_EQ(device.texts(), QStringList({ "label" }));

	EXPECT_EQ(all[6].kind, PaintRecord::Image);
	EXPECT_EQ(all[6].rect, QRectF(50, 60, 8, 6));
	// The image keeps its own 4 x 3 pixels; the 8 x 6 target is only in the rectangle.
	EXPECT_EQ(all[6].image.size(), QSize(4, 3));
	EXPECT_TRUE(all[6].transform.isIdentity());

	device.clear();
	EXPECT_TRUE(device.records().isEmpty());
}
