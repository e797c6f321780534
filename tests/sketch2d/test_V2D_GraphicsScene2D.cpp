#include <algorithm>
#include <string>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <V2D_AreaAssignmentGraphicsItem.h>
#include <V2D_ConstructionViewSetup2D.h>
#include <V2D_DataCollection2D.h>
#include <V2D_EdgeGraphicsItem.h>
#include <V2D_GraphicsScene2D.h>
#include <V2D_MaterialAssignmentGraphicsItem.h>
#include <V2D_MeasurementChainGraphicsItem.h>

#include "QtTestPrinters.h"
#include "RecordingPaintDevice.h"
#include "SceneFixture.h"
#include "TestMessageCapture.h"

using namespace V2D;
using scenetest::itemsOf;

namespace {

/*! Gives the tests the scene's background drawing. */
class BackgroundScene : public GraphicsScene2D {
public:
	using GraphicsScene2D::GraphicsScene2D;
	using GraphicsScene2D::drawBackground;
};

/*! "type direction xStart yStart xEnd yEnd" of every edge, in list order. */
std::vector<std::string> edgeTexts(const std::vector<Edge> & edges) {
	std::vector<std::string> result;
	for (const Edge & e : edges)
		result.push_back(e.typeString().toStdString() + " " + e.directionString().toStdString() + " "
						 + std::to_string(e.xStart()) + " " + std::to_string(e.yStart()) + " "
						 + std::to_string(e.xEnd()) + " " + std::to_string(e.yEnd()));
	return result;
}

ObjectVisibilities visibilities(std::array<int, 6> values) {
	ObjectVisibilities v;
	for (std::size_t i = 0; i < v.size(); ++i)
		v[i] = static_cast<ObjectsVisibility>(values[i]);
	return v;
}

/*! An area record of a field condition (type 3) over a cell range. */
AreaAssignment fieldArea(const char * name, int x1, int y1, int x2, int y2, bool valid = true) {
	AreaAssignment a;
	a.m_name = name;
	a.m_type = 3;
	a.m_xStart = x1;
	a.m_yStart = y1;
	a.m_xEnd = x2;
	a.m_yEnd = y2;
	a.m_valid = valid;
	return a;
}

/*! Vertical and horizontal lines of the background drawn for 'rect'. */
void backgroundLines(BackgroundScene & scene, const QRectF & rect, std::vector<double> & xs, std::vector<double> & ys,
					 int * fills = nullptr)
{
	test::RecordingPaintDevice device(1000, 1000);
	{
		QPainter painter(&device);
		scene.drawBackground(&painter, rect);
	}
	for (const test::PaintOp & op : device.ops(test::PaintOp::Line)) {
		if (op.line.x1() == op.line.x2())
			xs.push_back(op.line.x1());
		else
			ys.push_back(op.line.y1());
	}
	if (fills != nullptr)
		*fills = static_cast<int>(device.ops(test::PaintOp::Rect).size());
}

} // namespace


TEST(V2DGraphicsScene2D, DefaultsAndLabelProperties) {
	DataCollection2D data(sketchtest::fixtureConstructionData(), true);
	GraphicsScene2D scene(nullptr, &data, true);
	EXPECT_TRUE(scene.gridVisible());
	EXPECT_EQ(scene.gridColor(), QColor("#c0c0c0"));
	EXPECT_EQ(scene.backgroundColor(), QColor("#ffffff"));
	EXPECT_EQ(scene.measurementChainProperties(), MeasurementChainProperties());
	EXPECT_EQ(scene.space(), 20);
	EXPECT_EQ(scene.scaleFactor(), 1.0);
	EXPECT_EQ(scene.objectVisibilities(), visibilities({ 0, 0, 0, 0, 0, 0 }));
	// fixture: 2 materials (Brick merged), 2 project edges + generated ones, 1 field area, 2 outputs
	EXPECT_EQ(itemsOf<MaterialAssignmentGraphicsItem>(scene).size(), 2u);
	EXPECT_EQ(itemsOf<AreaAssignmentGraphicsItem>(scene).size(), 3u);
	EXPECT_EQ(itemsOf<EdgeGraphicsItem>(scene).size(), data.edges().size());
	// items are placed by their cell range: Insulation over x 300..600, y 0..150
	const MaterialAssignmentGraphicsItem * insulation = itemsOf<MaterialAssignmentGraphicsItem>(scene)[1];
	EXPECT_EQ(insulation->materialAssignment().m_name, "Insulation");
	EXPECT_EQ(insulation->pos(), QPointF(300, 0));
	EXPECT_EQ(insulation->rect(), QRectF(0, 0, 300, 150));
}


TEST(V2DGraphicsScene2D, EmptyGridGivesOnlyMaterialItemsAtTheOrigin) {
	V2D::ConstructionData2D extract = scenetest::gridData(0, 0, { { "A", 0, 0, 1, 1 }, { "B", 2, 0, 3, 1 } });
	DataCollection2D data(extract, true);
	data.addEdge(Edge(Edge::ED_Left, Edge::ET_Boundary, Qt::blue, 0, 0, 0, 1));
	data.addAreaAssignment(fieldArea("Sun", 0, 0, 1, 1));
	BackgroundScene scene(nullptr, &data, true);
	const std::vector<MaterialAssignmentGraphicsItem *> materials = itemsOf<MaterialAssignmentGraphicsItem>(scene);
	ASSERT_EQ(materials.size(), 2u);
	for (const MaterialAssignmentGraphicsItem * m : materials) {
		EXPECT_EQ(m->pos(), QPointF(0, 0));
		EXPECT_EQ(m->rect(), QRectF(0, 0, 0, 0));
	}
	EXPECT_EQ(scene.items().size(), 2);		// no edges, areas or chains
	EXPECT_EQ(data.edges().size(), 1u);		// and no generated edges

	std::vector<double> xs, ys;
	int fills = 0;
	backgroundLines(scene, QRectF(-50, -40, 200, 100), xs, ys, &fills);
	EXPECT_EQ(fills, 1);
	EXPECT_EQ(xs, std::vector<double>({ 0 }));
	EXPECT_EQ(ys, std::vector<double>({ 0 }));
}


TEST(V2DGraphicsScene2D, BackgroundGridLines) {
	// fixture grid: columns 100, 200, 300 mm; rows 50, 100 mm
	DataCollection2D screenData(sketchtest::fixtureConstructionData(), true);
	BackgroundScene screen(nullptr, &screenData, true);
	std::vector<double> xs, ys;
	backgroundLines(screen, QRectF(-10.5, -20.5, 700, 300), xs, ys);
	EXPECT_EQ(xs, std::vector<double>({ 0, 100, 300, 600 }));
	EXPECT_EQ(ys, std::vector<double>({ 0, 50, 150 }));

	// a printed sketch mirrors the rows: the row boundary lies 100 mm below the top edge
	DataCollection2D reportData(sketchtest::fixtureConstructionData(), false);
	BackgroundScene report(nullptr, &reportData, false);
	xs.clear();
	ys.clear();
	backgroundLines(report, QRectF(-10.5, -20.5, 700, 300), xs, ys);
	EXPECT_EQ(xs, std::vector<double>({ 0, 100, 300, 600 }));
	std::sort(ys.begin(), ys.end());
	EXPECT_EQ(ys, std::vector<double>({ 0, 100, 150 }));

	// grid off: nothing at all, not even the fill
	screen.setGridVisible(false);
	test::RecordingPaintDevice device(100, 100);
	{
		QPainter painter(&device);
		screen.drawBackground(&painter, QRectF(0, 0, 100, 100));
	}
	EXPECT_TRUE(device.allOps().isEmpty());

	// no sketch data: the fill only
	BackgroundScene empty(nullptr, nullptr, true);
	xs.clear();
	ys.clear();
	int fills = 0;
	backgroundLines(empty, QRectF(0, 0, 100, 100), xs, ys, &fills);
	EXPECT_EQ(fills, 1);
	EXPECT_TRUE(xs.empty() && ys.empty());
}


TEST(V2DGraphicsScene2D, MaterialsHiddenAtTheFirstBuild) {
	DataCollection2D data(sketchtest::fixtureConstructionData(), true);
	GraphicsScene2D scene(nullptr, nullptr, true);
	SceneOptions options;
	options.m_objectVisibilities = visibilities({ 2, 0, 0, 0, 0, 0 });
	scene.setSceneOptions(options);
	scene.setDataCollection(&data);
	EXPECT_TRUE(itemsOf<MaterialAssignmentGraphicsItem>(scene).empty());
	// no generated edges; the interface and the contact condition are drawn
	EXPECT_EQ(edgeTexts(data.edges()), (std::vector<std::string>{ "Boundary Left 0 0 0 1", "Contact Top 0 0 2 0" }));
	const std::vector<EdgeGraphicsItem *> edges = itemsOf<EdgeGraphicsItem>(scene);
	ASSERT_EQ(edges.size(), 2u);
	EXPECT_EQ(edges[0]->edge().type(), Edge::ET_Boundary);
	EXPECT_EQ(edges[1]->edge().type(), Edge::ET_Contact);

	// hiding the materials after a build with them drops their generated edges as well
	DataCollection2D data2(sketchtest::fixtureConstructionData(), true);
	GraphicsScene2D shown(nullptr, &data2, true);
	EXPECT_GT(data2.edges().size(), 2u);
	shown.setObjectVisibilities(visibilities({ 2, 0, 0, 0, 0, 0 }));
	EXPECT_EQ(data2.edges().size(), 2u);
	EXPECT_EQ(itemsOf<EdgeGraphicsItem>(shown).size(), 2u);
}


TEST(V2DGraphicsScene2D, GeneratedEdgesOfOneSide) {
	// A over columns 0..9 of row 0; B over 0..2 and C over 5..7 of row 1: the top of A meets B
	// and C, the rest of its top is open (also across the covered 5..7: one open edge 3..9)
	for (bool onScreen : { true, false }) {
		DataCollection2D data(scenetest::gridData(10, 2, { { "A", 0, 0, 9, 0 }, { "B", 0, 1, 2, 1 }, { "C", 5, 1, 7, 1 } }),
							  onScreen);
		GraphicsScene2D scene(nullptr, &data, onScreen);
		std::vector<std::string> all = edgeTexts(data.edges());
		auto count = [&all](const std::string & text) { return std::count(all.begin(), all.end(), text); };
		EXPECT_EQ(count("AssignmentInterface Top 0 0 2 0"), 1) << "on screen " << onScreen;
		EXPECT_EQ(count("AssignmentInterface Top 5 0 7 0"), 1) << "on screen " << onScreen;
		EXPECT_EQ(count("OpenInterface Top 3 0 9 0"), 1) << "on screen " << onScreen;
		// the other sides of A: nothing below or beside it
		EXPECT_EQ(count("OpenInterface Bottom 0 0 9 0"), 1);
		EXPECT_EQ(count("OpenInterface Left 0 0 0 0"), 1);
		EXPECT_EQ(count("OpenInterface Right 9 0 9 0"), 1);
		// B and C: below them A, beside them nothing (B and C do not touch)
		EXPECT_EQ(count("AssignmentInterface Bottom 0 1 2 1"), 1);
		EXPECT_EQ(count("AssignmentInterface Bottom 5 1 7 1"), 1);
		EXPECT_EQ(count("OpenInterface Right 2 1 2 1"), 1);
		EXPECT_EQ(count("OpenInterface Left 5 1 5 1"), 1);
		// 4 sides of A (6 edges) + 4 sides of B + 4 sides of C
		EXPECT_EQ(all.size(), 14u) << "on screen " << onScreen;
	}
}


TEST(V2DGraphicsScene2D, EdgesDrawnOnTheirSide) {
	// The contact condition "Joint" lies on top of row 0 (50 mm above the bottom): on screen at
	// y = 50 (the view turns y upwards), in a printed sketch 100 mm below the top edge (y = 100
	// of 150); Brick's generated top edge at its upper side, the interface at x = 0.
	const struct { bool onScreen; double joint; double brickTop; } cases[] = { { true, 50, 150 }, { false, 100, 0 } };
	for (const auto & c : cases) {
		DataCollection2D data(sketchtest::fixtureConstructionData(), c.onScreen);
		GraphicsScene2D scene(nullptr, &data, c.onScreen);
		bool jointSeen = false, brickTopSeen = false, outsideSeen = false;
		for (const EdgeGraphicsItem * item : itemsOf<EdgeGraphicsItem>(scene)) {
			const QLineF line(item->mapToScene(item->line().p1()), item->mapToScene(item->line().p2()));
			const Edge & e = item->edge();
			if (e.type() == Edge::ET_Contact) {
				EXPECT_EQ(line, QLineF(0, c.joint, 600, c.joint)) << "on screen " << c.onScreen;
				EXPECT_EQ(item->zValue(), 3);
				jointSeen = true;
			}
			else if (e.type() == Edge::ET_Boundary) {
				EXPECT_EQ(line, QLineF(0, 0, 0, 150));
				outsideSeen = true;
			}
			else if (e.direction() == Edge::ED_Top && e.xStart() == 0 && e.xEnd() == 1) {
				EXPECT_EQ(e.type(), Edge::ET_OpenInterface);
				EXPECT_EQ(line, QLineF(0, c.brickTop, 300, c.brickTop)) << "on screen " << c.onScreen;
				EXPECT_EQ(item->zValue(), 2);
				brickTopSeen = true;
			}
		}
		EXPECT_TRUE(jointSeen && brickTopSeen && outsideSeen) << "on screen " << c.onScreen;
	}
}


TEST(V2DGraphicsScene2D, RebuildsKeepEachGeneratedEdgeOnce) {
	DataCollection2D data(sketchtest::fixtureConstructionData(), true);
	GraphicsScene2D scene(nullptr, &data, true);
	const std::vector<std::string> afterOne = edgeTexts(data.edges());
	const std::size_t items = itemsOf<EdgeGraphicsItem>(scene).size();
	// Brick meets Insulation on the right; every other side is open
	EXPECT_EQ(std::count(afterOne.begin(), afterOne.end(), "AssignmentInterface Right 1 0 1 1"), 1);
	EXPECT_EQ(std::count(afterOne.begin(), afterOne.end(), "AssignmentInterface Left 2 0 2 1"), 1);
	EXPECT_EQ(afterOne.size(), 2u + 8u);
	scene.setObjectVisibilities(scene.objectVisibilities());
	scene.setDataCollection(&data);
	EXPECT_EQ(edgeTexts(data.edges()), afterOne);
	EXPECT_EQ(itemsOf<EdgeGraphicsItem>(scene).size(), items);
}


TEST(V2DGraphicsScene2D, RangesOutsideTheGridAndUnknownVisibilities) {
	// records from stored settings or unchecked projects: a reversed range, a range beyond the
	// grid, negative indices; a visibility value outside 0 to 2 counts as shown
	DataCollection2D data(scenetest::gridData(3, 2, { { "A", 0, 0, 2, 1 } }), true);
	data.addMaterialAssignment(MaterialAssignment("Reversed", Qt::red, { 2, 1, 0, 0 }));
	data.addMaterialAssignment(MaterialAssignment("Beyond", Qt::blue, { 1, 0, 99, 99 }));
	data.addMaterialAssignment(MaterialAssignment("Negative", Qt::green, { -5, -5, 0, 0 }));
	data.addEdge(Edge(Edge::ED_Top, Edge::ET_Contact, Qt::black, 0, 7, 50, 7));
	data.addAreaAssignment(fieldArea("Far", 40, 40, 90, 90));
	GraphicsScene2D scene(nullptr, nullptr, true);
	SceneOptions options;
	options.m_objectVisibilities = visibilities({ 7, -1, 5, 0, 9, 0 });
	scene.setSceneOptions(options);
	scene.setDataCollection(&data);
	EXPECT_EQ(itemsOf<MaterialAssignmentGraphicsItem>(scene).size(), 4u);
	EXPECT_EQ(itemsOf<AreaAssignmentGraphicsItem>(scene).size(), 1u);
	// the reversed record has no side, so no generated edge of it
	for (const Edge & e : data.edges())
		EXPECT_LE(e.xStart(), e.xEnd()) << e.typeString().toStdString();
	// clamped to the grid (30 x 20 mm)
	EXPECT_TRUE(QRectF(0, 0, 30, 20).contains(scene.itemsBoundingRect().adjusted(0.5, 0.5, -0.5, -0.5)));
	for (const MaterialAssignmentGraphicsItem * item : itemsOf<MaterialAssignmentGraphicsItem>(scene))
		EXPECT_FALSE(item->isGreyed());
}


TEST(V2DGraphicsScene2D, AreasLargerFirstThenByName) {
	// P 2 x 3 cells named "b", Q 3 x 2 named "a", R one cell: Q, P, R from bottom to top
	DataCollection2D data(scenetest::gridData(5, 5, { { "Wall", 0, 0, 4, 4 } }), true);
	data.addAreaAssignment(fieldArea("c", 0, 0, 0, 0));
	data.addAreaAssignment(fieldArea("b", 0, 0, 1, 2));
	data.addAreaAssignment(fieldArea("a", 2, 2, 4, 3));
	data.addAreaAssignment(fieldArea("skip", 2, 2, 4, 4, false));
	GraphicsScene2D scene(nullptr, &data, true);
	std::vector<std::string> order;
	for (const AreaAssignmentGraphicsItem * item : itemsOf<AreaAssignmentGraphicsItem>(scene))
		order.push_back(item->name().toStdString());
	EXPECT_EQ(order, (std::vector<std::string>{ "a", "b", "c" }));
	EXPECT_EQ(itemsOf<AreaAssignmentGraphicsItem>(scene)[0]->kind(), 3);
	// placed by their cell range (10 mm cells): "a" at x 20, y 20, 30 x 20
	EXPECT_EQ(itemsOf<AreaAssignmentGraphicsItem>(scene)[0]->pos(), QPointF(20, 20));
	EXPECT_EQ(itemsOf<AreaAssignmentGraphicsItem>(scene)[0]->rect(), QRectF(0, 0, 30, 20));
}


TEST(V2DGraphicsScene2D, WarningWhenNoAreaOfAGroupIsValid) {
	AreaAssignment invalid;
	invalid.m_type = 2;		// initial condition
	DataCollection2D data(sketchtest::fixtureConstructionData(), true);
	for (int i = 0; i < 3; ++i)
		data.addAreaAssignment(invalid);
	test::MessageCapture messages;
	GraphicsScene2D scene(nullptr, &data, true);
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "No initial-condition areas were added although 3 assignments exist.");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(messages.m_entries[0].functionId, "[V2D::GraphicsScene2D::createAreaAssignmentItemsFromConstruction]");
	EXPECT_EQ(messages.m_entries[0].level, -1);

	// field conditions have their own text; outputs none; hidden groups are not looked at
	DataCollection2D data2(scenetest::gridData(2, 2, { { "A", 0, 0, 1, 1 } }), true);
	data2.addAreaAssignment(fieldArea("Sun", 0, 0, 0, 0, false));
	AreaAssignment output;
	output.m_type = 5;
	data2.addAreaAssignment(output);
	messages.m_entries.clear();
	GraphicsScene2D scene2(nullptr, &data2, true);
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "No source areas were added although 1 source assignments exist.");
	messages.m_entries.clear();
	scene2.setObjectVisibilities(visibilities({ 0, 0, 0, 0, 2, 0 }));
	EXPECT_TRUE(messages.m_entries.empty());
}


TEST(V2DGraphicsScene2D, AreaStylesAndMarkedAreas) {
	DataCollection2D data(sketchtest::fixtureConstructionData(), true);
	MarkedArea frost;
	frost.m_name = "Frost";
	frost.m_xStart = 0;
	frost.m_yStart = 0;
	frost.m_xEnd = 0;
	frost.m_yEnd = 1;
	frost.m_style = AreaStyle(Qt::cyan, 50, Qt::CrossPattern, true);
	MarkedArea improper = frost;
	improper.m_name = "Improper";
	improper.m_xEnd = -1;
	data.setMarkedAreas({ frost, improper });
	GraphicsScene2D scene(nullptr, &data, true);
	AreaStyleMap outputStyles{ { "Sensor", AreaStyle(Qt::red, 200, Qt::SolidPattern, true) } };
	scene.setAreaStyles(outputStyles, {}, {});
	std::map<std::string, AreaStyle> styles;
	std::map<std::string, bool> greyed;
	for (const AreaAssignmentGraphicsItem * item : itemsOf<AreaAssignmentGraphicsItem>(scene)) {
		styles[item->name().toStdString()] = item->style();
		greyed[item->name().toStdString()] = item->isGreyed();
	}
	ASSERT_EQ(styles.size(), 4u);		// Heater, MoistureMass, Sensor, Frost; not the improper one
	// a style entry is taken whole; a name with only a colour gets the default style in it
	EXPECT_EQ(styles["Sensor"], AreaStyle(Qt::red, 200, Qt::SolidPattern, true));
	EXPECT_EQ(styles["MoistureMass"], AreaStyle(QColor("#800080"), 120, 12, true));
	EXPECT_EQ(styles["Heater"], AreaStyle(QColor("#ff8c00"), 120, 12, true));
	// a marked area keeps its own style
	EXPECT_EQ(styles["Frost"], frost.m_style);

	// an invisible output style hides the areas of that name; greyed outputs
	outputStyles["MoistureMass"] = AreaStyle(Qt::blue, 120, 12, false);
	scene.setObjectVisibilities(visibilities({ 0, 0, 0, 0, 0, 1 }));
	scene.setAreaStyles(outputStyles, {}, {});
	for (const AreaAssignmentGraphicsItem * item : itemsOf<AreaAssignmentGraphicsItem>(scene)) {
		EXPECT_EQ(item->isVisible(), item->name() != "MoistureMass") << item->name().toStdString();
		EXPECT_EQ(item->isGreyed(), item->kind() == 5) << item->name().toStdString();
	}
	// hidden output group: the items are hidden by setAreaStyles as well
	scene.setSceneOptions([] { SceneOptions o; o.m_objectVisibilities = visibilities({ 0, 0, 0, 0, 0, 2 }); return o; }());
	scene.setAreaStyles({ { "MoistureMass", AreaStyle() } }, {}, {});
	for (const AreaAssignmentGraphicsItem * item : itemsOf<AreaAssignmentGraphicsItem>(scene))
		EXPECT_EQ(item->isVisible(), item->kind() != 5) << item->name().toStdString();
}


TEST(V2DGraphicsScene2D, MarkedAreaBuiltWithItsOwnStyle) {
	DataCollection2D data(sketchtest::fixtureConstructionData(), true);
	MarkedArea frost;
	frost.m_name = "Frost";
	frost.m_xEnd = 1;
	frost.m_style = AreaStyle(Qt::cyan, 50, Qt::CrossPattern, true);
	data.setMarkedAreas({ frost });
	// marked areas ignore the visibilities: all area groups hidden
	GraphicsScene2D scene(nullptr, nullptr, true);
	SceneOptions options;		// initial conditions, field conditions and outputs hidden
	scene.setSceneOptions(options);
	scene.setDataCollection(&data);
	const std::vector<AreaAssignmentGraphicsItem *> areas = itemsOf<AreaAssignmentGraphicsItem>(scene);
	ASSERT_EQ(areas.size(), 1u);
	EXPECT_EQ(areas[0]->kind(), 6);
	EXPECT_EQ(areas[0]->style(), frost.m_style);
	EXPECT_EQ(areas[0]->rect(), QRectF(0, 0, 300, 50));
}


TEST(V2DGraphicsScene2D, ChainsNumberedPerOrientation) {
	DataCollection2D data(sketchtest::fixtureConstructionData(), true);
	GraphicsScene2D scene(nullptr, &data, true);
	const MaterialAssignment brick = data.materialAssignments()[0];
	const MaterialAssignment insulation = data.materialAssignments()[1];
	auto chain = [](int orientation, const MaterialAssignment & m) {
		MeasurementChain c(orientation);
		c.addElement(MeasurementChainElement(m));
		return c;
	};
	scene.addMeasurementChain(chain(1, brick));
	scene.addMeasurementChain(chain(2, brick));
	scene.addMeasurementChain(chain(1, insulation));
	auto numbers = [&scene] {
		std::vector<std::pair<int, int>> result;
		for (const MeasurementChainGraphicsItem * item : itemsOf<MeasurementChainGraphicsItem>(scene))
			result.push_back({ item->chain().orientation(), item->index() });
		return result;
	};
	const std::vector<std::pair<int, int>> expected{ { 1, 1 }, { 2, 1 }, { 1, 2 } };
	EXPECT_EQ(numbers(), expected);
	scene.createMeasurementChainItems();
	EXPECT_EQ(numbers(), expected);
	// the chains survive a rebuild, and the items get the scene's label properties
	scene.setSpace(40);
	scene.setObjectVisibilities(visibilities({ 0, 1, 1, 0, 0, 0 }));
	EXPECT_EQ(numbers(), expected);
	for (const MeasurementChainGraphicsItem * item : itemsOf<MeasurementChainGraphicsItem>(scene))
		EXPECT_EQ(item->distance(), 40);
	EXPECT_EQ(scene.measurementChainInfos().size(), 3u);
	EXPECT_EQ(scene.measurementChainInfos()[1], chain(2, brick).toInfo());

	// setMeasurementChains replaces the list but leaves the items
	scene.setMeasurementChains({ chain(2, insulation).toInfo() });
	EXPECT_EQ(scene.measurementChains(), std::vector<MeasurementChain>({ chain(2, insulation) }));
	EXPECT_EQ(itemsOf<MeasurementChainGraphicsItem>(scene).size(), 3u);
	scene.createMeasurementChainItems();
	EXPECT_EQ(numbers(), (std::vector<std::pair<int, int>>{ { 2, 1 } }));
}


TEST(V2DGraphicsScene2D, ReportSceneForAFrame) {
	ConstructionViewSetup2D setup;
	setup.m_data = sketchtest::fixtureConstructionData();
	setup.m_settings.m_reportLabelScaleFactor = 0.01;
	DataCollection2D data(setup.m_data, false);
	GraphicsScene2D scene(nullptr, nullptr, false);
	QImage device(10, 10, QImage::Format_ARGB32);
	scene.setupForReport(QPoint(100, 50), QPoint(399, 249), &device, &data, setup);
	EXPECT_EQ(scene.frameRect(), QRectF(100, 50, 300, 200));
	EXPECT_EQ(scene.sceneRect(), QRectF(100, 50, 300, 200));
	EXPECT_EQ(scene.scaleFactor(), 1.0);
	EXPECT_EQ(scene.labelScaleFactor(), 0.1);
	EXPECT_EQ(scene.paintDevice(), &device);
	EXPECT_FALSE(scene.gridVisible());				// from the default settings
	EXPECT_EQ(itemsOf<MaterialAssignmentGraphicsItem>(scene).size(), 2u);
	EXPECT_TRUE(itemsOf<AreaAssignmentGraphicsItem>(scene).empty());	// areas hidden by default
}


TEST(V2DGraphicsScene2D, ReportSceneNeedsADevice) {
	// a programming error of the caller: the program ends with the condition's text
	ConstructionViewSetup2D setup;
	setup.m_data = sketchtest::fixtureConstructionData();
	DataCollection2D data(setup.m_data, false);
	GraphicsScene2D scene(nullptr, nullptr, false);
	EXPECT_DEATH(scene.setupForReport(QPoint(0, 0), QPoint(9, 9), nullptr, &data, setup), "ASSERT: \"device != nullptr\"");
	EXPECT_DEATH(scene.setup(QPoint(0, 0), QPoint(9, 9), nullptr, &data, 1.0), "ASSERT: \"device != nullptr\"");
}


TEST(V2DGraphicsScene2D, SceneOptionsLeaveItemsUntilVisibilitiesAreSet) {
	DataCollection2D data(sketchtest::fixtureConstructionData(), true);
	GraphicsScene2D scene(nullptr, &data, true);
	const int before = static_cast<int>(scene.items().size());
	QSignalSpy changed(&scene, &QGraphicsScene::changed);
	SceneOptions options;
	options.m_objectVisibilities = visibilities({ 2, 2, 2, 2, 2, 2 });
	options.m_gridColor = Qt::red;
	options.m_backgroundColor = Qt::black;
	scene.setSceneOptions(options);
	EXPECT_EQ(static_cast<int>(scene.items().size()), before);
	EXPECT_EQ(scene.objectVisibilities(), options.m_objectVisibilities);
	EXPECT_EQ(scene.gridColor(), QColor(Qt::red));
	EXPECT_EQ(scene.backgroundColor(), QColor(Qt::black));
	EXPECT_FALSE(scene.gridVisible());
	EXPECT_GE(changed.count(), 1);
	scene.setObjectVisibilities(options.m_objectVisibilities);
	EXPECT_TRUE(scene.items().isEmpty());
}


TEST(V2DGraphicsScene2D, FittingTheSceneRectangle) {
	DataCollection2D data(sketchtest::fixtureConstructionData(), true);
	GraphicsScene2D scene(nullptr, &data, true);
	// S = 1200 x 150 (twice as wide as the 600 x 150 content): f = min(2, 1) = 1, new size S,
	// top-left (0 - 0, 0 - 0)
	scene.setSceneRect(QRectF(-5, -5, 1200, 150));
	scene.fitSceneRect();
	EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 1200, 150));
	// S = 300 x 300: f = min(0.5, 2) = 0.5, size 600 x 600, top-left (0 - 300, 0 - 300 / 2); that
	// rectangle would end at x = 300 in the middle of the content: moved right by 300 to show it all
	scene.setSceneRect(QRectF(0, 0, 300, 300));
	scene.fitSceneRect();
	EXPECT_EQ(scene.sceneRect(), QRectF(0, -150, 600, 600));
	// S = 400 x 100, the content with a chain below and left of it: every part stays inside
	scene.setSceneRect(QRectF(0, 0, 400, 100));
	scene.addMeasurementChain([&data] {
		MeasurementChain chain(MeasurementChain::MC_Horizontal);
		chain.addElement(MeasurementChainElement(data.materialAssignments().front()));
		return chain;
	}());
	EXPECT_TRUE(scene.sceneRect().contains(scene.contentRect())) << scene.contentRect().left();
	EXPECT_EQ(scene.frameRect(), scene.sceneRect());

	// nothing to fit: no content, or a scene rectangle without area
	GraphicsScene2D empty(nullptr, nullptr, true);
	empty.setSceneRect(QRectF(0, 0, 100, 100));
	empty.fitSceneRect();
	EXPECT_EQ(empty.sceneRect(), QRectF(0, 0, 100, 100));
	EXPECT_EQ(empty.frameRect(), QRectF(0, 0, 0, 0));
	scene.setSceneRect(QRectF(10, 10, 0, 50));
	scene.fitSceneRect();
	EXPECT_EQ(scene.sceneRect(), QRectF(10, 10, 0, 50));
}
