/*
 * Checks the graphics items of a sketch (materials, areas, edges, measurement chains) and the
 * plain records they are built from, without a view. Items are painted through the scenetest
 * helpers, either into an image, whose pixels show the blended fill, or into a
 * RecordingPaintDevice, whose list of operations shows pens, lines and rectangles in device
 * pixels. A QGraphicsScene owns the items added to it, so those are created with new and not
 * deleted here; items on the stack stay out of a scene. The later tests pin hover texts, validity,
 * side ranges and the text form of the records.
 */
#include <sstream>
#include <string>
#include <vector>

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <V2D_AreaAssignmentGraphicsItem.h>
#include <V2D_EdgeGraphicsItem.h>
#include <V2D_GraphicsScene2D.h>
#include <V2D_MaterialAssignmentGraphicsItem.h>
#include <V2D_MeasurementChainGraphicsItem.h>

#include "QtTestPrinters.h"
#include "RecordingPaintDevice.h"
#include "SceneFixture.h"

using namespace V2D;

namespace {

/*! Within 'tolerance' per channel (premultiplied storage rounds the channels of translucent
	pixels); the alpha must match exactly.
*/
::testing::AssertionResult sameColor(const QColor & actual, const QColor & expected, int tolerance = 2) {
	// An example for the tolerance: at alpha 128 a red of 200 is stored as about 200 x 128 / 255 =
	// 100 and reads back as 199.
	if (actual.alpha() == expected.alpha() && std::abs(actual.red() - expected.red()) <= tolerance
		&& std::abs(actual.green() - expected.green()) <= tolerance && std::abs(actual.blue() - expected.blue()) <= tolerance)
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "colour " << actual.name(QColor::HexArgb).toStdString() << " instead of "
										 << expected.name(QColor::HexArgb).toStdString();
}

/*! The least alpha of the pixels strictly inside the rectangle (x0, y0)-(x1, y1): the plain
	fill of a hatched area (hatch lines lie on top of it and are more opaque).
*/
QColor leastOpaqueInside(const QImage & image, int x0, int y0, int x1, int y1) {
	// The start value 256 lies above any alpha, so the first inner pixel replaces this opaque
	// black. A rectangle without inner pixels returns the black itself.
	QColor result(0, 0, 0, 256 - 1);
	int best = 256;
	// Both loops leave out the border: with corners 0 and 39 they read pixels 1 to 38, which keeps
	// an outline along the border out of the result.
	for (int y = y0 + 1; y < y1; ++y)
		for (int x = x0 + 1; x < x1; ++x) {
			const QColor c = image.pixelColor(x, y);
			if (c.alpha() < best) {
				best = c.alpha();
				result = c;
			}
		}
	return result;
}

} // namespace


TEST(V2DSketchItems, TypesZValuesAndFlags) {
	// These three items live on the stack and in no scene; a scene would delete them a second
	// time.
	MaterialAssignmentGraphicsItem material(MaterialAssignment("Brick", Qt::red, { 0, 0, 1, 1 }));
	AreaAssignmentGraphicsItem area(AreaAssignment(), 3);
	MeasurementChainGraphicsItem chain(MeasurementChain(1), SketchGrid(), true, 1, 1.0, 1.0);
	struct Case { QGraphicsItem * item; int type; double z; };
	// The type numbers lie above QGraphicsItem::UserType (65536), as Qt requires of custom items.
	// The z values set the drawing order: an area of kind 3 at 1.5 stays above a material even
	// when selection raises that one to 1, and the chain at 999 lies over all of these.
	const Case cases[] = {
		{ &material, 65537, 0 },
		{ &area, 65540, 1.5 },
		{ &chain, 65539, 999 }
	};
	for (const Case & c : cases) {
		EXPECT_EQ(c.item->type(), c.type);
		EXPECT_EQ(c.item->zValue(), c.z) << c.type;
		EXPECT_TRUE(c.item->flags() & QGraphicsItem::ItemIsSelectable) << c.type;
		EXPECT_TRUE(c.item->acceptHoverEvents()) << c.type;
	}
	EXPECT_TRUE(chain.flags() & QGraphicsItem::ItemIsFocusable);
	// interfaces and contact conditions lie above the generated edges
	const std::pair<int, double> edges[] = { { 0, 3 }, { 1, 3 }, { 2, 2 }, { 3, 2 }, { 4, 2 } };
	for (const auto & [edgeType, z] : edges) {
		EdgeGraphicsItem edge(Edge(Edge::ED_Top, edgeType, Qt::blue, 0, 0, 1, 0));
		EXPECT_EQ(edge.type(), 65538);
		EXPECT_EQ(edge.zValue(), z) << "edge type " << edgeType;
	}
	// an area item starts yellow, alpha 120, backward hatching, visible, with its kind
	EXPECT_EQ(area.style(), AreaStyle(QColor(Qt::yellow), 120, Qt::BDiagPattern, true));
	EXPECT_EQ(area.kind(), 3);
}


TEST(V2DSketchItems, MaterialItemSelectedHalfTransparentAndRaised) {
	QGraphicsScene scene;
	MaterialAssignmentGraphicsItem * item = new MaterialAssignmentGraphicsItem(
			MaterialAssignment("Brick", QColor(200, 100, 50), { 0, 0, 1, 1 }));
	item->setRect(0, 0, 20, 10);
	scene.addItem(item);
	EXPECT_EQ(item->boundingRect(), QRectF(0, 0, 20, 10));	// no margin for a pen

	item->setSelected(true);
	EXPECT_EQ(item->zValue(), 1);
	// The shift by 5 puts the 20 x 10 rectangle at (5, 5)-(25, 15) of the image: (15, 10) is its
	// centre, (2, 2) lies outside.
	QImage image = scenetest::paintedImage(*item, 30, 20, QTransform::fromTranslate(5, 5));
	EXPECT_TRUE(sameColor(image.pixelColor(15, 10), QColor(200, 100, 50, 128)));	// alpha 0.5 of 255
	EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);									// nothing outside

	// Deselecting has to bring back both the z value and the opaque colour. The second image is
	// compared exactly, since opaque pixels lose nothing in premultiplied storage.
	item->setSelected(false);
	EXPECT_EQ(item->zValue(), 0);
	image = scenetest::paintedImage(*item, 30, 20, QTransform::fromTranslate(5, 5));
	EXPECT_EQ(image.pixelColor(15, 10), QColor(200, 100, 50));
}


TEST(V2DSketchItems, MaterialItemGreyed) {
	QGraphicsScene scene;
	MaterialAssignmentGraphicsItem * item = new MaterialAssignmentGraphicsItem(
			MaterialAssignment("Brick", QColor(255, 0, 0), { 0, 0, 1, 1 }));
	item->setRect(0, 0, 20, 10);
	scene.addItem(item);
	item->setGreyed(true);
	// (11 x 255 + 16 x 0 + 5 x 0) / 32 = 87 (integer division), opaque
	QImage image = scenetest::paintedImage(*item, 20, 10, QTransform());
	EXPECT_EQ(image.pixelColor(10, 5), QColor(87, 87, 87));
	// selected and greyed: light blue, alpha 200
	item->setSelected(true);
	// Selection wins while the item stays greyed: neither the grey 87 nor the red of the material
	// shows.
	image = scenetest::paintedImage(*item, 20, 10, QTransform());
	EXPECT_TRUE(sameColor(image.pixelColor(10, 5), QColor(173, 216, 230, 200)));
}


TEST(V2DSketchItems, AreaItemAlphaRaisedWhileSelected) {
	// alpha + 40 while selected, at most 255; the fill between the hatch lines shows it
	const std::pair<int, int> cases[] = { { 230, 255 }, { 120, 160 } };
	// 230 + 40 = 270 is cut to 255, while 120 + 40 = 160 stays as it is.
	for (const auto & [alpha, painted] : cases) {
		// A scene per case starts with an empty selection and deletes its item at the end of the
		// round.
		QGraphicsScene scene;
		AreaAssignmentGraphicsItem * item = new AreaAssignmentGraphicsItem(AreaAssignment(), 3);
		item->setRect(0, 0, 40, 40);
		item->setStyle(AreaStyle(QColor(0, 0, 255), alpha, Qt::BDiagPattern, true));
		scene.addItem(item);
		item->setSelected(true);
		const QImage image = scenetest::paintedImage(*item, 40, 40, QTransform());
		// With an opaque fill the inner pixels all have alpha 255, and the helper returns the
		// first of them, at (1, 1).
		const QColor fill = leastOpaqueInside(image, 0, 0, 39, 39);
		EXPECT_EQ(fill.alpha(), painted) << "alpha " << alpha;
		EXPECT_TRUE(sameColor(fill, QColor(0, 0, 255, painted))) << "alpha " << alpha;
	}
}


TEST(V2DSketchItems, AreaItemGreyedKeepsAlpha) {
	QGraphicsScene scene;
	AreaAssignmentGraphicsItem * item = new AreaAssignmentGraphicsItem(AreaAssignment(), 5);
	item->setRect(0, 0, 40, 40);
	item->setStyle(AreaStyle(QColor(255, 0, 0), 255, Qt::BDiagPattern, true));
	scene.addItem(item);
	item->setGreyed(true);
	const QImage image = scenetest::paintedImage(*item, 40, 40, QTransform());
	// The grey follows the same formula as for a material, 11 x 255 / 32 = 87. The style's alpha
	// of 255 must survive, so an exact comparison is possible.
	EXPECT_EQ(leastOpaqueInside(image, 0, 0, 39, 39), QColor(87, 87, 87));
}


TEST(V2DSketchItems, AreaItemWithoutBrushOnlyOutlined) {
	QGraphicsScene scene;
	AreaAssignmentGraphicsItem * item = new AreaAssignmentGraphicsItem(AreaAssignment(), 5);
	item->setRect(0, 0, 20, 10);
	const QColor color(0, 160, 0);
	item->setStyle(AreaStyle(color, 255, Qt::NoBrush, true));
	scene.addItem(item);
	// The recorder tells what was drawn, which an image cannot: a fill that happened to be
	// transparent would leave no pixel but would still be listed as an operation.
	test::RecordingPaintDevice device(100, 100);
	scenetest::paintItem(*item, device, QTransform::fromTranslate(5, 5));
	const QList<test::PaintOp> rects = device.ops(test::PaintOp::Rect);
	ASSERT_EQ(rects.size(), 1);		// no fill, no marker at scale 1 for 20 x 10
	// The device records its own pixels, so the shift by 5 is already part of the rectangle.
	EXPECT_EQ(rects[0].rect, QRectF(5, 5, 20, 10));
	// darker(180) divides the brightness by 1.8: the green of 160 comes down to about 89.
	EXPECT_EQ(rects[0].color.rgba(), color.darker(180).rgba());
	EXPECT_EQ(rects[0].width, 1);
	const QImage image = scenetest::paintedImage(*item, 30, 20, QTransform::fromTranslate(5, 5));
	EXPECT_EQ(image.pixelColor(15, 10).alpha(), 0);			// inside: nothing
	EXPECT_EQ(image.pixelColor(15, 5).rgba(), color.darker(180).rgba());	// the outline
}


TEST(V2DSketchItems, SmallAreaGetsMarkerUnlessZoomedIn) {
	// 2 scene units wide: 3 device pixels at scale 1.5, 20 at scale 10
	const struct { double scale; bool marker; } cases[] = { { 1.5, true }, { 10, false }, { 2.5, false } };
	for (const auto & c : cases) {
		QGraphicsScene scene;
		AreaAssignmentGraphicsItem * item = new AreaAssignmentGraphicsItem(AreaAssignment(), 5);
		item->setRect(0, 0, 2, 20);
		const QColor color(200, 0, 200);
		item->setStyle(AreaStyle(color, 100, Qt::BDiagPattern, true));
		scene.addItem(item);
		test::RecordingPaintDevice device(400, 400);
		scenetest::paintItem(*item, device, QTransform::fromScale(c.scale, c.scale));
		QList<QRectF> markers;
		QList<test::PaintOp> outlines;
		for (const test::PaintOp & op : device.ops(test::PaintOp::Rect)) {
			// The area's own rectangle can be recorded too. Its size on the device is 3 x 30, 20 x
			// 200 or 5 x 50 pixels, so 7 x 7 picks out the marker alone.
			if (std::abs(op.rect.width() - 7) < 1e-9 && std::abs(op.rect.height() - 7) < 1e-9) {
				markers.append(op.rect);
				outlines.append(op);
			}
		}
		if (!c.marker) {
			EXPECT_TRUE(markers.isEmpty()) << "scale " << c.scale;
			continue;
		}
		// 7 x 7 device pixels centred on the area (centre (1, 10) -> (1.5, 15) on the device)
		ASSERT_FALSE(markers.isEmpty()) << "scale " << c.scale;
		EXPECT_EQ(markers.first(), QRectF(1.5 - 3.5, 15 - 3.5, 7, 7));
		// outlined last with a 2 pixel pen in the marker colour (alpha max(200, 100)) darkened by 200
		QColor markerColor = color;
		markerColor.setAlpha(200);
		// The last 7 x 7 rectangle is the one that lies on top; a marker fill recorded before it
		// has no say in the pen that is checked here.
		EXPECT_EQ(outlines.last().width, 2);
		EXPECT_EQ(outlines.last().color.rgba(), markerColor.darker(200).rgba());
	}
}


TEST(V2DSketchItems, EdgePensByTypeAndState) {
	const QColor color(0, 128, 0);
	const struct {
		int type;
		int width;
		int selectedWidth;
		Qt::PenStyle style;
	} cases[] = {
		{ Edge::ET_Boundary, 6, 8, Qt::SolidLine },
		{ Edge::ET_Contact, 6, 8, Qt::DashLine },
		{ Edge::ET_AssignmentInterface, 1, 2, Qt::SolidLine },
		{ Edge::ET_OpenInterface, 1, 2, Qt::DashDotLine },
		{ Edge::ET_None, 1, 2, Qt::SolidLine }
	};
	for (const auto & c : cases) {
		QGraphicsScene scene;
		EdgeGraphicsItem * item = new EdgeGraphicsItem(Edge(Edge::ED_Top, c.type, color, 0, 0, 2, 0));
		item->setLine(0, 10, 50, 10);
		scene.addItem(item);
		test::RecordingPaintDevice device(100, 100);
		// The scale of 2 doubles the line to 100 device pixels but must leave the pen alone; a pen
		// that grew with the zoom would give 12 instead of 6 for a boundary.
		scenetest::paintItem(*item, device, QTransform::fromScale(2, 2));
		QList<test::PaintOp> lines = device.ops(test::PaintOp::Line);
		ASSERT_EQ(lines.size(), 1) << "type " << c.type;
		EXPECT_EQ(lines[0].line, QLineF(0, 20, 100, 20));
		EXPECT_EQ(lines[0].width, c.width) << "type " << c.type;		// device pixels whatever the zoom
		EXPECT_EQ(lines[0].style, c.style) << "type " << c.type;
		EXPECT_EQ(lines[0].color, color) << "type " << c.type;

		item->setSelected(true);
		// Without this the line of the first painting would still be listed and the count below
		// would be 2.
		device.clear();
		scenetest::paintItem(*item, device, QTransform::fromScale(2, 2));
		lines = device.ops(test::PaintOp::Line);
		ASSERT_EQ(lines.size(), 1);
		EXPECT_EQ(lines[0].width, c.selectedWidth) << "type " << c.type;
		EXPECT_EQ(lines[0].color, QColor(Qt::black)) << "type " << c.type;

		// Selection also paints black, so it is taken back first: the black pen checked next comes
		// from greying alone, and its width is the unselected one again.
		item->setSelected(false);
		item->setGreyed(true);
		EXPECT_EQ(item->drawingPen().color(), QColor(Qt::black)) << "type " << c.type;
		EXPECT_EQ(item->drawingPen().widthF(), c.width) << "type " << c.type;
	}
	// the bounding rectangle is the line item's moved in by 0.25
	EdgeGraphicsItem edge(Edge(Edge::ED_Left, Edge::ET_Boundary, color, 0, 0, 0, 1));
	edge.setLine(0, 0, 0, 40);
	// The qualified call goes past the override to the base class, so the expected value follows
	// whatever margin QGraphicsLineItem adds for the pen.
	const QRectF lineRect = edge.QGraphicsLineItem::boundingRect();
	EXPECT_EQ(edge.boundingRect(), lineRect.adjusted(0.25, 0.25, -0.25, -0.25));
}


TEST(V2DSketchItems, HoverTextsReachTheSketchSceneOnly) {
	V2D::DataCollection2D data(sketchtest::fixtureConstructionData(), true);
	// Neither view nor data is passed: the hover texts have to work with the scene alone.
	GraphicsScene2D sketchScene(nullptr, nullptr, true);
	QGraphicsScene plainScene;
	QSignalSpy spy(&sketchScene, &GraphicsScene2D::statusMessageChanged);

	MeasurementChain chain(MeasurementChain::MC_Horizontal);
	chain.addElement(MeasurementChainElement(data.materialAssignments()[0]));
	// The lambdas capture nothing, so they convert to plain function pointers. A factory is needed
	// because an item belongs to one scene at a time, and the loop wants one in each.
	const struct { QGraphicsItem * (*make)(const DataCollection2D &, const MeasurementChain &); const char * text; } kinds[] = {
		{ [](const DataCollection2D & d, const MeasurementChain &) -> QGraphicsItem * {
			  return new MaterialAssignmentGraphicsItem(d.materialAssignments()[0]); }, "MaterialAssignment" },
		{ [](const DataCollection2D & d, const MeasurementChain &) -> QGraphicsItem * {
			  return new EdgeGraphicsItem(d.edges()[0]); }, "Edge" },
		{ [](const DataCollection2D &, const MeasurementChain &) -> QGraphicsItem * {
			  return new AreaAssignmentGraphicsItem(AreaAssignment(), 5); }, "AssignmentArea" },
		{ [](const DataCollection2D & d, const MeasurementChain & c) -> QGraphicsItem * {
			  return new MeasurementChainGraphicsItem(c, d.grid(), true, 1, 1.0, 1.0); }, "MeasurementChain" }
	};
	for (const auto & kind : kinds) {
		spy.clear();
		QGraphicsItem * inSketch = kind.make(data, chain);
		sketchScene.addItem(inSketch);
		QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
		// sendEvent() hands the event straight to the item, so no view, mouse position or hit test
		// takes part.
		sketchScene.sendEvent(inSketch, &enter);
		QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
		sketchScene.sendEvent(inSketch, &leave);
		// Two signals per visit: the first carries the text for entering, the second an empty one
		// that clears the message on leaving.
		ASSERT_EQ(spy.count(), 2) << kind.text;
		EXPECT_EQ(spy[0][0].toString(), QString(kind.text));
		EXPECT_EQ(spy[1][0].toString(), QString());

		// in a scene of another class the texts go nowhere
		spy.clear();
		QGraphicsItem * inPlain = kind.make(data, chain);
		plainScene.addItem(inPlain);
		plainScene.sendEvent(inPlain, &enter);
		plainScene.sendEvent(inPlain, &leave);
		EXPECT_EQ(spy.count(), 0) << kind.text;
	}
}


TEST(V2DSketchItems, MaterialRecordRules) {
	// validity: ranges are inclusive, so one column or one row is a valid rectangle
	const struct { const char * name; std::vector<int> range; bool valid; } cases[] = {
		{ "Brick", { 2, 0, 2, 3 }, true },		// a single column
		{ "Brick", { 0, 4, 5, 4 }, true },		// a single row
		{ "Brick", { 3, 0, 2, 1 }, false },		// start right of the end
		{ "", { 0, 0, 1, 1 }, false },			// no name
		{ "Brick", { 1, 2, 3 }, true }			// three ints: range 0 0 0 0, one cell
	};
	for (const auto & c : cases) {
		// The constructor accepts an invalid record without complaint; isValid() is where the
		// caller finds out.
		const MaterialAssignment m(c.name, Qt::red, c.range);
		EXPECT_EQ(m.isValid(), c.valid) << c.name << " " << c.range.size();
	}
	// A list of three is not taken over in part: the result is 0 0 0 0, not 1 2 3 0. The record is
	// still valid, because a range from 0 to 0 is one cell.
	const MaterialAssignment three("Brick", Qt::red, { 1, 2, 3 });
	EXPECT_EQ(std::vector<int>({ three.m_xStart, three.m_yStart, three.m_xEnd, three.m_yEnd }),
			  std::vector<int>({ 0, 0, 0, 0 }));
	// An invalid colour is stored as red with alpha 0, a valid QColor that paints nothing.
	EXPECT_EQ(MaterialAssignment("Brick", QColor(), { 0, 0, 1, 1 }).m_color, QColor(255, 0, 0, 0));

	MaterialAssignment cleared("Brick", Qt::red, { 1, 2, 3, 4 });
	cleared.clear();
	EXPECT_EQ(cleared, MaterialAssignment("", Qt::white, { 0, 0, 0, 0 }));
	// Just the colour differs here, so the comparison has to take it into account.
	EXPECT_NE(cleared, MaterialAssignment("", Qt::black, { 0, 0, 0, 0 }));

	std::ostringstream text;
	// The two escaped bytes are one letter in UTF-8 and must come out unchanged. The colour is
	// written as #rrggbb, without alpha.
	text << MaterialAssignment(QString::fromUtf8("Ziegel \xc3\xa4"), QColor(0xb2, 0x22, 0x22), { 1, 2, 3, 4 });
	EXPECT_EQ(text.str(), "### Material Assignment\n"
						  "Name: Ziegel \xc3\xa4\n"
						  "Color: #b22222\n"
						  "  xStart: 1\n"
						  "  yStart: 2\n"
						  "  xEnd: 3\n"
						  "  yEnd: 4\n");
}


TEST(V2DSketchItems, SideRanges) {
	// rows keep their order in both kinds of sketch (a printed one mirrors the coordinates)
	const MaterialAssignment m("Brick", Qt::red, { 1, 2, 4, 6 });
	// The record covers columns 1 to 4 and rows 2 to 6. A horizontal side runs along the columns
	// on row 6 (top) or row 2 (bottom), a vertical one along the rows on column 1 (left) or column
	// 4 (right).
	const struct { int direction; int from, to, line; } cases[] = {
		{ Edge::ED_Top, 1, 4, 6 },
		{ Edge::ED_Bottom, 1, 4, 2 },
		{ Edge::ED_Left, 2, 6, 1 },
		{ Edge::ED_Right, 2, 6, 4 },
		{ 16, -7, -8, -9 }			// any other direction: unchanged
	};
	for (const auto & c : cases) {
		for (bool onScreen : { true, false }) {
			// The start values are negative and so differ from the expected indices: a result left
			// unwritten shows up for the four sides, and for direction 16 they prove that nothing
			// was written.
			int from = -7, to = -8, line = -9;
			m.sideRange(c.direction, onScreen, from, to, line);
			EXPECT_EQ(std::vector<int>({ from, to, line }), std::vector<int>({ c.from, c.to, c.line }))
					<< "direction " << c.direction << " on screen " << onScreen;
		}
	}
}


TEST(V2DSketchItems, EdgeTextForm) {
	std::ostringstream text;
	text << Edge(Edge::ED_Bottom, Edge::ET_AssignmentInterface, Qt::black, 0, 3, 4, 3);
	EXPECT_EQ(text.str(), "### Edge\n"
						  "Object Type: AssignmentInterface\n"
						  "Edge: BottomEdge\n"
						  "  xStart: 0\n"
						  "  yStart: 3\n"
						  "  xEnd: 4\n"
						  "  yEnd: 3\n");
	// The last case pins the fallback: an unknown direction is written as RightEdge and ET_None as
	// OpenInterface, so the text does not tell these apart from the real ones.
	const struct { int direction; int type; const char * typeLine; const char * edgeLine; } cases[] = {
		{ Edge::ED_Top, Edge::ET_Boundary, "Object Type: Boundary", "Edge: TopEdge" },
		{ Edge::ED_Left, Edge::ET_Contact, "Object Type: Contact", "Edge: LeftEdge" },
		{ Edge::ED_Right, Edge::ET_OpenInterface, "Object Type: OpenInterface", "Edge: RightEdge" },
		{ 16, Edge::ET_None, "Object Type: OpenInterface", "Edge: RightEdge" }
	};
	for (const auto & c : cases) {
		std::ostringstream out;
		out << Edge(c.direction, c.type, Qt::black, 0, 0, 0, 0);
		std::istringstream lines(out.str());
		std::string first, second, third;
		// The heading was checked in full above; it is read here to get to the second and third
		// lines.
		std::getline(lines, first);
		std::getline(lines, second);
		std::getline(lines, third);
		EXPECT_EQ(second, c.typeLine);
		EXPECT_EQ(third, c.edgeLine);
	}
}
