#include <cmath>
#include <vector>

#include <QGraphicsScene>

#include <QLocale>

#include <gtest/gtest.h>

#include <V2D_DataCollection2D.h>
#include <V2D_GraphicsScene2D.h>
#include <V2D_MeasurementChainGraphicsItem.h>

#include "QtTestPrinters.h"
#include "RecordingPaintDevice.h"
#include "SceneFixture.h"

using namespace V2D;

namespace {

/*! A chain of one orientation over the material ranges. */
MeasurementChain materialChain(int orientation, const std::vector<std::vector<int>> & ranges) {
	MeasurementChain chain(orientation);
	for (const std::vector<int> & r : ranges)
		chain.addElement(MeasurementChainElement(MaterialAssignment("M", Qt::red, r)));
	return chain;
}

/*! Columns of 100 and 200 mm, rows of 100 and 200 mm (300 mm high). */
SketchGrid grid300(bool mirrored) {
	return SketchGrid({ 0.1, 0.2 }, { 0.1, 0.2 }, mirrored);
}

/*! The texts an item paints with the identity transform. */
QList<test::PaintOp> paintedTexts(MeasurementChainGraphicsItem & item, const QTransform & transform = QTransform()) {
	test::RecordingPaintDevice device(2000, 2000);
	scenetest::paintItem(item, device, transform);
	return device.ops(test::PaintOp::Text);
}

} // namespace


TEST(V2DMeasurementChainItem, FormatLength) {
	const struct { double mm; const char * unit; const char * text; } cases[] = {
		{ 1234.5, "m", "1.235" },		// 1.2345 m, halves away from zero
		{ 1234.5, "cm", "123.45" },
		{ 1234.5, "mm", "1234.5" },
		{ 2000, "m", "2" },				// trailing zeros and point dropped
		{ -0.0004, "mm", "0" },			// "-0.00" -> "-0" -> "0"
		{ -1234.5, "m", "-1.235" },
		{ 0, "cm", "0" },
		{ 1234.5, "km", "1.235" },		// any other unit behaves as metres
		{ 1234.5, "", "1.235" },
		{ 10, "cm", "1" },
		{ 0.004, "mm", "0" },
		{ 0.005, "mm", "0.01" }
	};
	for (const auto & c : cases) {
		EXPECT_EQ(MeasurementChainGraphicsItem::formatLength(c.mm, c.unit), QString(c.text))
				<< c.mm << " mm in '" << c.unit << "'";
	}
	MeasurementChainGraphicsItem item(MeasurementChain(1), SketchGrid(), true, 1, 1.0, 1.0);
	item.setUnit("cm");
	EXPECT_EQ(item.unitFactor(), 10);
	EXPECT_EQ(item.formatLength(1234.5), "123.45");
	item.setUnit("km");
	EXPECT_EQ(item.unitFactor(), 1000);

	// in the user's number locale: a German sketch (and the report printing it) has commas
	const QLocale before;
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	const struct { double mm; const char * unit; const char * text; } german[] = {
		{ 1234.5, "m", "1,235" }, { 1234.5, "cm", "123,45" }, { 2000, "m", "2" }, { -0.0004, "mm", "0" },
		{ -1234.5, "m", "-1,235" }, { 12345678, "mm", "12345678" }
	};
	for (const auto & c : german) {
		EXPECT_EQ(MeasurementChainGraphicsItem::formatLength(c.mm, c.unit), QString(c.text))
				<< c.mm << " mm in '" << c.unit << "'";
	}
	QLocale::setDefault(before);
}


TEST(V2DMeasurementChainItem, PlacementOnScreenAndInReports) {
	// On screen, font 10, scale 1, distance 20:
	//   K = ceil((2.8 x 10 + 5 + 4) / 1) = 37, D = 37 + max(20, 20) = 57, K2 = ceil(24 + 9) = 33
	//   horizontal no. 2: y = -57 x 2 = -114; vertical no. 1: x = -57; no. 2: x = -(33 + 57 + 57) = -147
	// Report, label scale 4.5, grid 300 mm high:
	//   K = ceil(2 x 10 x 4.5 + 9) = 99, D = 119; horizontal no. 1: y = 119 + 300 = 419; vertical no. 1: x = -119
	const MeasurementChain horizontal = materialChain(1, { { 0, 0, 1, 1 } });
	const MeasurementChain vertical = materialChain(2, { { 0, 0, 1, 1 } });
	const struct {
		const char * what;
		const MeasurementChain & chain;
		bool onScreen;
		int number;
		double labelScale;
		int offset;
		QPointF pos;
	} cases[] = {
		{ "screen horizontal 1", horizontal, true, 1, 1.0, -57, QPointF(0, -57) },
		{ "screen horizontal 2", horizontal, true, 2, 1.0, -57, QPointF(0, -114) },
		{ "screen vertical 1", vertical, true, 1, 1.0, -57, QPointF(-57, 0) },
		{ "screen vertical 2", vertical, true, 2, 1.0, -57, QPointF(-147, 0) },
		{ "report horizontal 1", horizontal, false, 1, 4.5, 119, QPointF(0, 419) },
		{ "report vertical 1", vertical, false, 1, 4.5, -119, QPointF(-119, 0) }
	};
	for (const auto & c : cases) {
		MeasurementChainGraphicsItem item(c.chain, grid300(!c.onScreen), c.onScreen, c.number, 1.0, c.labelScale);
		item.setDistance(20);
		EXPECT_EQ(item.offset(), c.offset) << c.what;
		EXPECT_EQ(item.pos(), c.pos) << c.what;
		EXPECT_EQ(item.index(), c.number) << c.what;
	}
	// a small distance counts as 20 on screen, but as itself in a report: K = 99, D = 99 + 5
	MeasurementChainGraphicsItem screen(horizontal, grid300(false), true, 1, 1.0, 1.0);
	screen.setDistance(5);
	EXPECT_EQ(screen.offset(), -57);
	MeasurementChainGraphicsItem report(horizontal, grid300(true), false, 1, 1.0, 4.5);
	report.setDistance(5);
	EXPECT_EQ(report.offset(), 104);
	// the running number moves the chain outwards
	screen.setIndex(3);
	EXPECT_EQ(screen.pos().y(), -171);
}


TEST(V2DMeasurementChainItem, BoundingRectangles) {
	// horizontal over 0..300 mm at scale 2: positions 0 and 600
	MeasurementChainGraphicsItem screen(materialChain(1, { { 0, 0, 1, 0 } }), grid300(false), true, 1, 2.0, 1.0);
	EXPECT_EQ(screen.positions(), std::vector<double>({ 0, 600 }));
	EXPECT_EQ(screen.lengths(), std::vector<double>({ 0, 300 }));
	EXPECT_EQ(screen.line(), QLineF(0, 0, 600, 0));
	// e = max(2.5 x 10, 5 x 2) = 25
	EXPECT_EQ(screen.boundingRect(), QRectF(0, -25, 600, 50));
	// report, label scale 4.5: e = min(45, max(1.2 x 10 x 4.5 = 54, 5)) = 45
	MeasurementChainGraphicsItem report(materialChain(2, { { 0, 0, 0, 1 } }), grid300(true), false, 1, 1.0, 4.5);
	EXPECT_EQ(report.boundingRect(), QRectF(-45, 0, 90, 300));
	// label scale 0.5: e = max(6, 5) = 6
	MeasurementChainGraphicsItem small(materialChain(2, { { 0, 0, 0, 1 } }), grid300(true), false, 1, 1.0, 0.5);
	EXPECT_EQ(small.boundingRect(), QRectF(-6, 0, 12, 300));
	EXPECT_EQ(small.shape().boundingRect(), small.boundingRect());
}


TEST(V2DMeasurementChainItem, TicksOfMaterialsAndEdges) {
	const SketchGrid grid = grid300(false);		// columns at 0, 100, 300; rows at 0, 100, 300
	const SketchGrid mirrored = grid300(true);
	auto edge = [](int direction, int x1, int y1, int x2, int y2) {
		return MeasurementChainElement(Edge(direction, Edge::ET_Boundary, Qt::black, x1, y1, x2, y2));
	};
	const struct {
		const char * what;
		int orientation;
		bool onScreen;
		std::vector<MeasurementChainElement> elements;
		std::vector<double> ticks;
	} cases[] = {
		{ "single-column material: its left and right x", 1, true,
		  { MeasurementChainElement(MaterialAssignment("M", Qt::red, { 1, 0, 1, 1 })) }, { 100, 300 } },
		{ "one-cell left edge: its left x only, with a material", 1, true,
		  { edge(Edge::ED_Left, 1, 0, 1, 0), MeasurementChainElement(MaterialAssignment("M", Qt::red, { 0, 0, 0, 0 })) },
		  { 0, 100 } },
		{ "right edge: its right x; top edge: both x", 1, true,
		  { edge(Edge::ED_Right, 0, 0, 0, 1), edge(Edge::ED_Top, 1, 1, 1, 1) }, { 100, 300 } },
		{ "vertical: left edge both y, repeated values once", 2, true,
		  { edge(Edge::ED_Left, 0, 0, 0, 1), edge(Edge::ED_Right, 1, 0, 1, 0) }, { 0, 100, 300 } },
		{ "vertical on screen: a top edge gives the upper y of its row", 2, true,
		  { edge(Edge::ED_Top, 0, 0, 1, 0), edge(Edge::ED_Bottom, 0, 1, 1, 1) }, { 100 } },
		{ "vertical on screen: top of row 1, bottom of row 0", 2, true,
		  { edge(Edge::ED_Top, 0, 1, 1, 1), edge(Edge::ED_Bottom, 0, 0, 1, 0) }, { 0, 300 } },
		// mirrored rows: row 0 covers y 200..300, row 1 y 0..200; the upper side is the smaller y
		{ "vertical in a report: top of row 1, bottom of row 0", 2, false,
		  { edge(Edge::ED_Top, 0, 1, 1, 1), edge(Edge::ED_Bottom, 0, 0, 1, 0) }, { 0, 300 } },
		{ "vertical in a report: a material gives both y", 2, false,
		  { MeasurementChainElement(MaterialAssignment("M", Qt::red, { 0, 0, 0, 0 })) }, { 200, 300 } },
		{ "empty elements and an edge of type None give nothing", 1, true,
		  { MeasurementChainElement(), MeasurementChainElement(Edge(Edge::ED_Top, Edge::ET_None, Qt::black, 0, 0, 1, 0)) },
		  { } }
	};
	for (const auto & c : cases) {
		MeasurementChain chain(c.orientation);
		for (const MeasurementChainElement & e : c.elements)
			chain.addElement(e);
		MeasurementChainGraphicsItem item(chain, c.onScreen ? grid : mirrored, c.onScreen, 1, 1.0, 1.0);
		EXPECT_EQ(item.lengths(), c.ticks) << c.what;
		EXPECT_EQ(item.positions(), c.ticks) << c.what;
	}
}


TEST(V2DMeasurementChainItem, OneDistinctCoordinateDrawsNothing) {
	// a left edge and a material sharing x = 0 ... only the left x of both: one coordinate
	MeasurementChain chain(1);
	chain.addElement(MeasurementChainElement(Edge(Edge::ED_Left, Edge::ET_Boundary, Qt::black, 0, 0, 0, 1)));
	chain.addElement(MeasurementChainElement(Edge(Edge::ED_Left, Edge::ET_Contact, Qt::black, 0, 1, 0, 1)));
	MeasurementChainGraphicsItem item(chain, grid300(false), true, 1, 1.0, 1.0);
	EXPECT_EQ(item.lengths(), std::vector<double>({ 0 }));
	EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 0, 0));
	EXPECT_TRUE(item.line().isNull());
	EXPECT_EQ(item.pos(), QPointF(0, 0));	// not placed
	test::RecordingPaintDevice device(100, 100);
	scenetest::paintItem(item, device, QTransform());
	EXPECT_TRUE(device.allOps().isEmpty());
}


TEST(V2DMeasurementChainItem, TicksLinesAndLabels) {
	// columns 100 and 200 mm in unit "cm": labels 10 and 20; three ticks, one line
	MeasurementChainGraphicsItem item(materialChain(1, { { 0, 0, 0, 0 }, { 1, 0, 1, 0 } }), grid300(false), true, 1,
									  1.0, 1.0);
	item.setUnit("cm");
	item.setLineWidth(3);
	test::RecordingPaintDevice device(1000, 1000);
	scenetest::paintItem(item, device, QTransform::fromTranslate(100, 500));
	const QList<test::PaintOp> lines = device.ops(test::PaintOp::Line);
	ASSERT_EQ(lines.size(), 4);		// the line and three ticks of half length 5
	EXPECT_EQ(lines[0].line, QLineF(100, 500, 400, 500));
	EXPECT_EQ(lines[0].width, 3);
	EXPECT_EQ(lines[0].color, QColor(Qt::black));
	EXPECT_EQ(lines[0].style, Qt::SolidLine);
	EXPECT_EQ(lines[3].line, QLineF(400, 495, 400, 505));
	const QList<test::PaintOp> texts = device.ops(test::PaintOp::Text);
	ASSERT_EQ(texts.size(), 2);
	EXPECT_EQ(texts[0].text, "10");
	EXPECT_EQ(texts[1].text, "20");
	EXPECT_EQ(texts[0].font.pixelSize(), 10);

	// dashed while selected
	QGraphicsScene scene;
	MeasurementChainGraphicsItem * selected = new MeasurementChainGraphicsItem(
			materialChain(1, { { 0, 0, 1, 0 } }), grid300(false), true, 1, 1.0, 1.0);
	scene.addItem(selected);
	selected->setSelected(true);
	device.clear();
	scenetest::paintItem(*selected, device, QTransform());
	EXPECT_EQ(device.ops(test::PaintOp::Line).first().style, Qt::DashLine);
}


TEST(V2DMeasurementChainItem, CollidingLabelsMoveOutwards) {
	// segments of 1 mm at scale 1 with labels "0.001" of font 10 (h = 10): every label is far
	// wider than its segment and meets the earlier ones, so it moves out level by level; the
	// text is a little higher than a level, so neighbouring levels collide as well. Once all
	// four levels collide, the label stays on level 4.
	MeasurementChain narrow(1);
	std::vector<double> columns(6, 0.001);
	for (int i = 0; i < 6; ++i)
		narrow.addElement(MeasurementChainElement(MaterialAssignment("M", Qt::red, { i, 0, i, 0 })));
	MeasurementChainGraphicsItem item(narrow, SketchGrid(columns, { 0.1 }, false), true, 1, 1.0, 1.0);
	QList<test::PaintOp> texts = paintedTexts(item, QTransform::fromTranslate(100, 500));
	ASSERT_EQ(texts.size(), 6);
	std::vector<double> levels;
	for (const test::PaintOp & t : texts)
		levels.push_back(std::round(std::abs(t.pos.y() - texts[0].pos.y()) / 10.0));
	EXPECT_EQ(levels[0], 0);
	EXPECT_GE(levels[1], 1);		// the second label left level 1
	for (double level : levels)
		EXPECT_LE(level, 3);		// never beyond level 4
	EXPECT_EQ(levels[4], 3);
	EXPECT_EQ(levels[5], 3);
	// the labels lie on the side away from the construction: on screen the painter's y is
	// turned for the text, the labels of a chain below the construction get smaller item y
	EXPECT_LT(texts[0].pos.y(), 500);

	// wide segments: all on level 1
	MeasurementChainGraphicsItem wide(materialChain(1, { { 0, 0, 0, 0 }, { 1, 0, 1, 0 } }), grid300(false), true, 1,
									  1.0, 1.0);
	texts = paintedTexts(wide);
	ASSERT_EQ(texts.size(), 2);
	EXPECT_EQ(texts[0].pos.y(), texts[1].pos.y());
}


TEST(V2DMeasurementChainItem, TextHeightFollowsZoom) {
	MeasurementChainGraphicsItem item(materialChain(1, { { 0, 0, 1, 0 } }), grid300(false), true, 1, 1.0, 1.0);
	item.setFontSize(12);
	// zoomed in 4 times: 12 / 4 = 3 item units, 12 device pixels
	QList<test::PaintOp> texts = paintedTexts(item, QTransform::fromScale(4, -4));
	ASSERT_EQ(texts.size(), 1);
	EXPECT_EQ(texts[0].font.pixelSize(), 3);
	EXPECT_EQ(item.textHeight(), 3);
	// zoomed in so far that 12 / 100 falls below 1: pixel size 1
	texts = paintedTexts(item, QTransform::fromScale(100, 100));
	ASSERT_EQ(texts.size(), 1);
	EXPECT_EQ(texts[0].font.pixelSize(), 1);
	EXPECT_EQ(item.textHeight(), 1);
	// report: max(12, 2.2 x 12 x 4.5 = 118.8) / 2 = 59.4
	MeasurementChainGraphicsItem report(materialChain(1, { { 0, 0, 1, 0 } }), grid300(true), false, 1, 1.0, 4.5);
	report.setFontSize(12);
	texts = paintedTexts(report, QTransform::fromScale(2, 2));
	ASSERT_EQ(texts.size(), 1);
	EXPECT_EQ(texts[0].font.pixelSize(), 59);
	EXPECT_DOUBLE_EQ(report.textHeight(), 59.4);
	// label scale 0.1 (raised from 0): max(12, 2.64) = 12
	MeasurementChainGraphicsItem tiny(materialChain(1, { { 0, 0, 1, 0 } }), grid300(true), false, 1, 1.0, 0.0);
	texts = paintedTexts(tiny);
	ASSERT_EQ(texts.size(), 1);
	EXPECT_EQ(texts[0].font.pixelSize(), 12);
}


TEST(V2DMeasurementChainItem, LabelSettingsBelongToTheirScene) {
	// two scenes built one after the other with label font sizes 8 and 14: painting the first
	// afterwards still uses 8 (with values shared by all chain items, 14 would win)
	DataCollection2D data1(sketchtest::fixtureConstructionData(), true);
	DataCollection2D data2(sketchtest::fixtureConstructionData(), true);
	MeasurementChain chain(1);
	chain.addElement(MeasurementChainElement(data1.materialAssignments()[0]));
	GraphicsScene2D first(nullptr, &data1, true);
	MeasurementChainProperties properties;
	properties.m_fontSize = 8;
	properties.m_unit = "mm";
	first.setMCProperties(properties);
	first.addMeasurementChain(chain);
	GraphicsScene2D second(nullptr, &data2, true);
	properties.m_fontSize = 14;
	properties.m_unit = "cm";
	second.setMCProperties(properties);
	second.addMeasurementChain(chain);

	MeasurementChainGraphicsItem * item = scenetest::itemsOf<MeasurementChainGraphicsItem>(first).front();
	const QList<test::PaintOp> texts = paintedTexts(*item);
	ASSERT_EQ(texts.size(), 1);
	EXPECT_EQ(texts[0].font.pixelSize(), 8);
	EXPECT_EQ(texts[0].text, "300");		// Brick is 300 mm wide, in "mm"
	EXPECT_EQ(item->textHeight(), 8);
	EXPECT_EQ(first.fontSize(), 8);
	EXPECT_EQ(first.unit(), "mm");
	MeasurementChainGraphicsItem * other = scenetest::itemsOf<MeasurementChainGraphicsItem>(second).front();
	EXPECT_EQ(other->fontSize(), 14);
	EXPECT_EQ(paintedTexts(*other).first().text, "30");
}
