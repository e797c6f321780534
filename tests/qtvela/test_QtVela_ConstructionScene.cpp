/*
 * Tests the scenes that draw a layered construction with its dimension lines, labels, hatching and
 * markers, side by side in the horizontal scene and stacked in the vertical one. A test goes
 * through SceneFixture: it sets markers or a background on the scene, calls setup() with the
 * layers, then reads the drawn items and the computed positions back. Modifiers come before
 * setup(), as that call does the drawing, and it redraws just when something relevant differs from
 * the last time. Redraws are counted through the scene's changed() signal. Expected coordinates
 * are worked out by hand from the 600 x 300 frame, with text heights measured at run time because
 * they depend on the font.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QSignalSpy>

#include <QLocale>

#include <gtest/gtest.h>

#include <QtVela_ConstructionGraphicsSceneHorizontal.h>
#include <QtVela_ConstructionGraphicsSceneVertical.h>
#include <QtVela_GraphicsRectItemWithHatch.h>
#include <QtVela_GraphicsSceneHelpers.h>
#include <QtVela_GraphicsTextItemInRect.h>

#include "QtTestPrinters.h"

using QtVela::ConstructionLayer;
using QtVela::GraphicsRectItemWithHatch;

namespace {

// Builds a layer from the properties the tests vary; m_id keeps its default value.
ConstructionLayer layer(double width, QColor color = Qt::green, int hatching = 0, const QString & name = QString()) {
	ConstructionLayer l;
	l.m_width = width;
	l.m_color = color;
	l.m_hatching = hatching;
	l.m_name = name;
	return l;
}

const QRect FRAME(0, 0, 600, 300);

/*! A scene on a 600 x 300 image, of either orientation. */
struct SceneFixture {
	explicit SceneFixture(bool horizontal) {
		if (horizontal)
			scene.reset(new QtVela::ConstructionGraphicsSceneHorizontal(true, &image));
		else
			scene.reset(new QtVela::ConstructionGraphicsSceneVertical(true, &image));
	}
	// The last but one argument is a set of bits. 7 shows everything, 3 leaves out the boundary
	// labels "inside" and "outside", and 4 leaves out the dimension chain and the layer names.
	void setup(const QList<ConstructionLayer> & layers, int visible = 7, QRect frame = FRAME) {
		scene->setup(frame, &image, 1, layers, "inside", "outside", visible);
	}
	// Hidden texts remain items of the scene, so they are filtered out unless the caller asks for
	// them. dynamic_cast also finds subclasses, whatever type() number they report.
	std::vector<QGraphicsTextItem *> texts(bool visibleOnly = true) const {
		std::vector<QGraphicsTextItem *> result;
		for (QGraphicsItem * item : scene->items(Qt::AscendingOrder)) {
			QGraphicsTextItem * t = dynamic_cast<QGraphicsTextItem *>(item);
			if (t != nullptr && (!visibleOnly || t->isVisible()))
				result.push_back(t);
		}
		return result;
	}
	int countText(const QString & text) const {
		const auto all = texts();
		return static_cast<int>(std::count_if(all.begin(), all.end(),
											  [&](QGraphicsTextItem * t) { return t->toPlainText() == text; }));
	}
	std::vector<QGraphicsLineItem *> lines() const {
		std::vector<QGraphicsLineItem *> result;
		for (QGraphicsItem * item : scene->items(Qt::AscendingOrder))
			if (QGraphicsLineItem * l = qgraphicsitem_cast<QGraphicsLineItem *>(item))
				result.push_back(l);
		return result;
	}
	/*! The layer rectangles by item data 0. */
	std::vector<GraphicsRectItemWithHatch *> layerRects() const {
		// Layer and area rectangles share one class. The selectable flag tells them apart: layers
		// have it, area markers do not.
		std::vector<GraphicsRectItemWithHatch *> result;
		for (QGraphicsItem * item : scene->items(Qt::AscendingOrder))
			if (auto * r = dynamic_cast<GraphicsRectItemWithHatch *>(item); r != nullptr && (r->flags() & QGraphicsItem::ItemIsSelectable))
				result.push_back(r);
		// Item data 0 is the index in drawing order, so after sorting, result[i] lies between
		// positions()[i] and positions()[i + 1].
		std::sort(result.begin(), result.end(), [](auto * a, auto * b) { return a->data(0).toInt() < b->data(0).toInt(); });
		return result;
	}
	std::vector<GraphicsRectItemWithHatch *> areaRects() const {
		std::vector<GraphicsRectItemWithHatch *> result;
		for (QGraphicsItem * item : scene->items())
			if (auto * r = dynamic_cast<GraphicsRectItemWithHatch *>(item); r != nullptr && !(r->flags() & QGraphicsItem::ItemIsSelectable))
				result.push_back(r);
		return result;
	}
	// The line has to be exactly level, while its height is compared with a tolerance, since
	// values such as 285 - 2.1 * H are rounded.
	bool hasHorizontalLine(double y, double tol = 1e-9) const {
		for (auto * l : lines())
			if (l->line().dy() == 0 && std::fabs(l->line().y1() - y) < tol)
				return true;
		return false;
	}

	// Declared before the scene, which is handed its address: the image exists before the scene is
	// created and is destroyed after it.
	QImage image{600, 300, QImage::Format_RGB32};
	std::unique_ptr<QtVela::ConstructionGraphicsSceneBase> scene;
};

} // namespace


TEST(QtVelaConstructionScene, HorizontalTwoLayerWall) {
	SceneFixture f(true);
	// QGraphicsScene delivers its own change notifications through the event loop, which is not
	// run here. The signal counted below is therefore sent during setup() itself.
	QSignalSpy changed(f.scene.get(), &QGraphicsScene::changed);
	f.setup({layer(0.2), layer(0.1)});
	// Has to stop the test on failure, because front() on an empty spy is undefined.
	ASSERT_EQ(changed.count(), 1);
	EXPECT_EQ(changed.front().front().value<QList<QRectF>>(), QList<QRectF>{QRectF(FRAME)});
	// by hand: S = max(10, trunc(0.03 * 600)) = 18; P0 = 0 + 40 + 18 = 58;
	// available = (600 - 50) - 40 - 36 = 474, scale 1580 per m: 58 + 316 = 374, 374 + 158 = 532
	EXPECT_EQ(f.scene->boundaryLabelSpace(), 18);
	EXPECT_EQ(f.scene->positions(), (std::vector<double>{58, 374, 532}));
	EXPECT_DOUBLE_EQ(f.scene->scale(), 1580);
	EXPECT_EQ(f.countText("20"), 1);
	EXPECT_EQ(f.countText("10"), 1);
	// The total of the two layers, 20 + 10, on the second dimension line.
	EXPECT_EQ(f.countText("30"), 1);
	EXPECT_EQ(f.countText("Layer widths in [cm]"), 1);
	EXPECT_EQ(f.countText("inside"), 1);
	EXPECT_EQ(f.countText("outside"), 1);
	EXPECT_EQ(f.scene->sceneRect(), QRectF(FRAME));

	// layer rectangles from P[i] to P[i+1], selectable, with their index as item data
	const auto rects = f.layerRects();
	ASSERT_EQ(rects.size(), 2u);
	EXPECT_EQ(rects[0]->rect().left(), 58);
	EXPECT_EQ(rects[0]->rect().right(), 374);
	EXPECT_EQ(rects[1]->rect().right(), 532);
	EXPECT_EQ(rects[1]->data(0).toInt(), 1);

	// both labels fit: layer line at E - 2.1 H, total line at E - H, E = 300 - 15
	double H = 0;
	// The label height comes from a drawn label, as it varies with the installed font.
	for (auto * t : f.texts())
		if (t->toPlainText() == "20")
			H = t->boundingRect().height();
	ASSERT_GT(H, 0);
	EXPECT_TRUE(f.hasHorizontalLine(285 - H));
	EXPECT_TRUE(f.hasHorizontalLine(285 - 2.1 * H));
	// The wall ends one label height above the layer line, cut to a whole unit. With a label 20.5
	// high, 285 - 63.55 = 221.45 would give 221.
	EXPECT_EQ(rects[0]->rect().bottom(), std::trunc(285 - 3.1 * H));
}


TEST(QtVelaConstructionScene, DimLabels) {
	SceneFixture f(true);
	// centimetres; a decimal only when at least 0.1 above a whole number
	const std::pair<double, const char *> cases[] = {
		{0.2, "20"}, {0.0175, "1.8"}, {0.1204, "12"}, {0.0999, "10.0"}, {0.0005, "0"}, {1.234, "123.4"}};
	// 0.1204 m is 12.04 cm, just 0.04 above 12, so it prints "12". 0.0999 m is 9.99 cm, which does
	// get a decimal and then rounds to "10.0".
	for (const auto & c : cases)
		EXPECT_EQ(f.scene->dimLabel(c.first), QString(c.second)) << c.first;
	EXPECT_DOUBLE_EQ(f.scene->convertUnit(0.2), 20);
	// in the user's number locale, as the reports print the drawing; no group separators
	const QLocale before;
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	const std::pair<double, const char *> german[] = { {0.2, "20"}, {0.0175, "1,8"}, {1.234, "123,4"}, {12.345, "1234,5"} };
	for (const auto & c : german)
		EXPECT_EQ(f.scene->dimLabel(c.first), QString(c.second)) << c.first;
	QLocale::setDefault(before);
}


TEST(QtVelaConstructionScene, RedrawsOnlyWhenSomethingChanged) {
	for (bool horizontal : {true, false}) {
		SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
		SceneFixture f(horizontal);
		QSignalSpy changed(f.scene.get(), &QGraphicsScene::changed);
		QList<ConstructionLayer> layers{layer(0.2, Qt::red), layer(0.1, Qt::blue), layer(0.05, Qt::yellow)};
		f.setup(layers);
		f.setup(layers);
		EXPECT_EQ(changed.count(), 1) << "same data";

		struct Step { const char * what; std::function<void(QList<ConstructionLayer> &)> change; bool redraw; };
		// The steps work on one list and nothing is undone between them, so their order matters. A
		// tiny width change or a new hatching does not cause a redraw by itself.
		const Step steps[] = {
			{"width by 0.00005 m", [](auto & l) { l[0].m_width += 0.00005; }, false},
			{"hatching", [](auto & l) { l[1].m_hatching = 5; }, false},
			{"id", [](auto & l) { l[1].m_id = 7; }, true},
			{"colour", [](auto & l) { l[2].m_color = Qt::cyan; }, true},
			{"width by 0.001 m", [](auto & l) { l[0].m_width += 0.001; }, true},
			{"name", [](auto & l) { l[0].m_name = "brick"; }, true},
		};
		for (const Step & s : steps) {
			// Taken anew for every step, so that a wrong result in one step does not spoil the
			// ones after it.
			const int before = changed.count();
			s.change(layers);
			f.setup(layers);
			EXPECT_EQ(changed.count() - before, s.redraw ? 1 : 0) << s.what;
		}

		// modifiers without change force nothing; with change they do
		int before = changed.count();
		// These three calls repeat the state the scene is already in: no layer marked, a white
		// background and no line markers.
		f.scene->markLayer(-1);
		f.scene->setBackground(Qt::white);
		f.scene->clearLineMarkers();
		f.setup(layers);
		EXPECT_EQ(changed.count(), before);
		f.scene->markLayer(1);
		f.setup(layers);
		EXPECT_EQ(changed.count(), before + 1);
		f.scene->addLinemarker(0.1, QPen(Qt::red), "x");
		f.setup(layers);
		f.scene->clearLineMarkers();
		f.setup(layers);
		// One redraw each for marking the layer, adding the line marker and clearing it again.
		EXPECT_EQ(changed.count(), before + 3);
		// other visible items or another frame
		f.setup(layers, 3);
		f.setup(layers, 3, QRect(0, 0, 601, 300));
		// Two more redraws: one for the reduced set of visible items, one for a frame that is a
		// single unit wider.
		EXPECT_EQ(changed.count(), before + 5);
	}
}


TEST(QtVelaConstructionScene, BlackBackgroundTurnsTextsAndPensWhite) {
	SceneFixture f(true);
	// Background and marker are set first, because pens and text colours are checked after the one
	// setup() call below.
	f.scene->setBackground(Qt::black);
	f.scene->addLinemarker(0.1, QPen(Qt::red), "sensor");
	f.setup({layer(0.2, Qt::yellow, 0, "brick"), layer(0.1, Qt::darkBlue, 0, "plaster")});
	EXPECT_EQ(f.scene->pens().m_dimLinePen.color(), QColor(Qt::white));
	EXPECT_EQ(f.scene->pens().m_surfacePen.color(), QColor(Qt::white));
	EXPECT_EQ(f.scene->pens().m_edgePen.color(), QColor(Qt::white));
	for (QGraphicsTextItem * t : f.texts()) {
		const QString text = t->toPlainText();
		SCOPED_TRACE(text.toStdString());
		// The order of the branches matters: a text with its own box is black whatever it says,
		// "brick" stands on light yellow, and whatever is left has to be white.
		if (dynamic_cast<QtVela::GraphicsTextItemInRect *>(t) != nullptr)
			EXPECT_EQ(t->defaultTextColor(), QColor(Qt::black)) << "on its own white box";
		else if (text == "brick")
			EXPECT_EQ(t->defaultTextColor(), QColor(Qt::black)) << "on a light layer";
		else
			EXPECT_EQ(t->defaultTextColor(), QColor(Qt::white));
	}
	// on white the dimension lines are grey, the surfaces black
	SceneFixture w(true);
	w.setup({layer(0.2)});
	EXPECT_EQ(w.scene->pens().m_dimLinePen.color(), QColor(Qt::gray));
	EXPECT_EQ(w.scene->pens().m_surfacePen.color(), QColor(Qt::black));
	// The layer's own width and the total are both 20 cm, and both lines are drawn.
	EXPECT_EQ(w.countText("20"), 2) << "one layer shows its width twice";
}


TEST(QtVelaConstructionScene, EmptyOrZeroWidthDrawsNothing) {
	SceneFixture f(true);
	QSignalSpy changed(f.scene.get(), &QGraphicsScene::changed);
	// A single layer without thickness is enough to suppress the whole drawing, although the other
	// one is valid.
	f.setup({layer(0.2), layer(0)});
	f.setup({});
	f.setup({layer(-0.1)});
	f.setup({layer(std::nan(""))});
	f.setup({layer(HUGE_VAL), layer(0.1)});
	// Both widths are finite and only their sum becomes infinite, so checking the layers one by
	// one would not catch it.
	f.setup({layer(1e308), layer(1e308)});		// the sum overflows
	// The spy has seen all six setup() calls by now.
	EXPECT_EQ(changed.count(), 0);
	EXPECT_TRUE(f.texts().empty());
	EXPECT_TRUE(f.lines().empty());
	EXPECT_TRUE(f.layerRects().empty());
}


TEST(QtVelaConstructionScene, LabelsTooWideForTheirLayerGoOutside) {
	SceneFixture f(true);
	// 5 mm layers are 7 units wide: "0.5" cannot fit between two ticks
	f.setup({layer(0.3), layer(0.005), layer(0.005), layer(0.1)});
	auto texts = f.texts();
	std::vector<QGraphicsTextItem *> outside;
	for (auto * t : texts)
		if (t->toPlainText() == "0.5")
			outside.push_back(t);
	// Both labels are indexed below, so a different count has to end the test here.
	ASSERT_EQ(outside.size(), 2u);
	const double H = outside[0]->boundingRect().height();
	// The height the layer line takes once a label has to go outside; the labels then start at
	// this line and hang below it.
	const double c1 = 285 - 3.1 * H;
	EXPECT_TRUE(f.hasHorizontalLine(c1)) << "the layer line moves to 3.1 H";
	EXPECT_FALSE(f.hasHorizontalLine(285 - 2.1 * H));
	EXPECT_DOUBLE_EQ(outside[0]->y(), c1);
	// never overlapping
	EXPECT_FALSE(outside[0]->sceneBoundingRect().intersects(outside[1]->sceneBoundingRect()));
	// each with a leader line from its layer's centre on the layer line
	const std::vector<double> & P = f.scene->positions();
	// Indexes 1 and 2 are the two thin layers. Their leader lines start at the middle of the layer
	// and run downwards, hence a positive dy.
	for (int i : {1, 2}) {
		const double centre = P[i] + (P[i + 1] - P[i]) / 2;
		bool leader = false;
		for (auto * l : f.lines())
			leader = leader || (l->line().p1() == QPointF(centre, c1) && l->line().dy() > 0);
		EXPECT_TRUE(leader) << i;
	}
}


TEST(QtVelaConstructionScene, SwitchesOfVisibleItems) {
	SceneFixture f(true);
	f.setup({layer(0.2, Qt::green, 0, "brick"), layer(0.1)}, 1 | 2);
	// no boundary labels: S = 0, the wall spans 40 .. 550
	EXPECT_EQ(f.scene->boundaryLabelSpace(), 0);
	// With S = 0 the wall starts right after the fixed 40 units on the left.
	EXPECT_EQ(f.scene->positions().front(), 40);
	EXPECT_EQ(f.countText("inside"), 0);
	EXPECT_EQ(f.countText("brick"), 1);
	// no dimension chain: the wall reaches down to 300 - 15
	f.setup({layer(0.2, Qt::green, 0, "brick"), layer(0.1)}, 4);
	// Without dimension lines nothing is subtracted for label heights: 300 - 15 = 285.
	EXPECT_EQ(f.layerRects().front()->rect().bottom(), 285);
	EXPECT_EQ(f.countText("20"), 0);
	EXPECT_EQ(f.countText("brick"), 0);
	// The caption item stays available and is merely hidden, so captionItem() can still be used.
	EXPECT_FALSE(f.scene->captionItem()->isVisible());
}


TEST(QtVelaConstructionScene, MarkedAndHatchedLayers) {
	for (bool horizontal : {true, false}) {
		SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
		SceneFixture f(horizontal);
		// The mark counts in drawing order, not in the caller's order, which is why the list is
		// reversed for the vertical scene below.
		f.scene->markLayer(1);
		// in drawing order (the vertical scene draws the caller's list from its end)
		QList<ConstructionLayer> layers{layer(0.2, Qt::yellow, 1), layer(0.1, Qt::darkBlue), layer(0.1, Qt::green, 7),
										layer(0.1, Qt::red)};
		if (!horizontal)
			std::reverse(layers.begin(), layers.end());
		f.setup(layers);
		const auto rects = f.layerRects();
		ASSERT_EQ(rects.size(), 4u);
		auto extent = [&](int i) { return f.scene->positions()[i + 1] - f.scene->positions()[i]; };
		// In the horizontal scene the line distance is a twentieth of the layer's extent, at least
		// 3. With 474 units for 0.5 m, the 0.2 m layer is about 190 wide and gets 9, a 0.1 m layer
		// is about 95 wide and gets 4. The vertical scene uses a fixed 10.
		auto expectedDistance = [&](int i) { return horizontal ? std::max(3, static_cast<int>(extent(i)) / 20) : 10; };
		// the marked layer: falling oblique lines in the contrast of its fill
		EXPECT_EQ(rects[1]->hatchingType(), QtVela::HT_ObliqueLeftToRight);
		EXPECT_EQ(rects[1]->hatchDistance(), expectedDistance(1));
		// The line colour follows the fill: white on dark blue here, black on yellow below.
		EXPECT_EQ(rects[1]->hatchPen().color(), QColor(Qt::white));
		// a hatched layer before it shows its lines, in its own contrast
		EXPECT_GT(rects[0]->hatchDistance(), 0);
		EXPECT_EQ(rects[0]->hatchDistance(), expectedDistance(0));
		EXPECT_EQ(rects[0]->hatchPen().color(), QColor(Qt::black));
		// and one after it
		EXPECT_EQ(rects[2]->hatchingType(), QtVela::HT_Insulation);
		EXPECT_EQ(rects[2]->hatchDistance(), expectedDistance(2));
		EXPECT_EQ(rects[3]->hatchingType(), QtVela::HT_None);
	}
	// a marked index beyond the layers marks nothing
	SceneFixture f(true);
	// Index 5 with two layers is accepted and simply has no effect.
	f.scene->markLayer(5);
	f.setup({layer(0.2), layer(0.1)});
	for (auto * r : f.layerRects())
		EXPECT_EQ(r->hatchingType(), QtVela::HT_None);
}


TEST(QtVelaConstructionScene, HatchedRectanglesFollowTheirLongerSide) {
	SceneFixture f(true);
	// The rectangle is wider than high, so horizontal lines are turned into vertical ones. The 10
	// x 50 rectangle further down keeps the type it was given.
	auto * wide = f.scene->addHatchedRect(0, 0, 50, 10, QtVela::HT_Horizontal, 3, QPen(), QPen(), QBrush());
	EXPECT_EQ(wide->hatchingType(), QtVela::HT_Vertical);
	EXPECT_EQ(wide->brush(), QBrush()) << "a default brush leaves the rectangle unfilled";
	// Insulation has no counterpart type to switch to here; it keeps its type and is flagged as
	// rotated instead.
	auto * wideInsulation = f.scene->addHatchedRect(0, 0, 50, 10, QtVela::HT_Insulation, 3, QPen(), QPen(), QBrush(Qt::red));
	EXPECT_TRUE(wideInsulation->isRotated());
	EXPECT_EQ(wideInsulation->brush().color(), QColor(Qt::red));
	auto * high = f.scene->addHatchedRect(0, 0, 10, 50, QtVela::HT_Horizontal, 3, QPen(), QPen(), QBrush());
	EXPECT_EQ(high->hatchingType(), QtVela::HT_Horizontal);
}


TEST(QtVelaConstructionScene, VerticalSceneDrawsTheLastLayerOnTop) {
	SceneFixture f(false);
	QList<ConstructionLayer> layers{layer(0.2, Qt::red), layer(0.1, Qt::blue)};
	// Index 0 means the top rectangle, which is the caller's last layer, so the blue one gets
	// marked and not the red one.
	f.scene->markLayer(0);
	f.setup(layers);
	EXPECT_EQ(f.scene->layers()[0].m_color, QColor(Qt::red)) << "the caller's order is kept";
	const auto rects = f.layerRects();
	ASSERT_EQ(rects.size(), 2u);
	// item data 0 is the top rectangle, the caller's last layer, and it is the marked one
	EXPECT_LT(rects[0]->rect().top(), rects[1]->rect().top());
	EXPECT_EQ(rects[0]->brush().color(), QColor(Qt::blue));
	EXPECT_EQ(rects[0]->hatchingType(), QtVela::HT_ObliqueLeftToRight);
	// by hand (on screen): y from trunc(0 + 5) + 50 = 55, S = trunc(2 text heights)
	const int S = static_cast<int>(2 * f.scene->textHeight());
	EXPECT_EQ(f.scene->boundaryLabelSpace(), S);
	EXPECT_EQ(f.scene->positions().front(), 55 + S);
	// the caller's second label above the top surface, the first below the bottom one
	QGraphicsTextItem * inside = nullptr;
	QGraphicsTextItem * outside = nullptr;
	for (auto * t : f.texts()) {
		if (t->toPlainText() == "inside")
			inside = t;
		if (t->toPlainText() == "outside")
			outside = t;
	}
	ASSERT_TRUE(inside != nullptr && outside != nullptr);
	// setup() receives "inside" first and "outside" second, and the vertical scene puts the second
	// one on top, matching the reversed layers.
	EXPECT_LT(outside->y(), f.scene->positions().front());
	EXPECT_GT(inside->y(), f.scene->positions().back());
}


TEST(QtVelaConstructionScene, MarkersMeasureFromTheFirstSurface) {
	for (bool horizontal : {true, false}) {
		SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
		SceneFixture f(horizontal);
		// Its red pen makes this marker easy to find among the lines, and position 0 has to fall
		// exactly on the first surface.
		f.scene->addLinemarker(0, QPen(Qt::red, 2), "surface");
		f.scene->addLinemarker(0.1, QPen(Qt::blue, 1), "");
		QtVela::ConstructionGraphicsSceneBase::AreaMarker area;
		area.m_startPos = 0;
		area.m_endPos = 0.1;
		f.scene->setAreaMarker(area);
		// no boundary labels: whole-numbered scales (horizontal 510 / 0.4 m, vertical 190 / 0.4 m)
		const QList<ConstructionLayer> layers{layer(0.2), layer(0.2)};
		// 3 leaves out the boundary labels. That gives 510 / 0.4 = 1275 units per metre
		// horizontally and 190 / 0.4 = 475 vertically.
		f.setup(layers, 3);
		const std::vector<double> & P = f.scene->positions();
		// first surface: left in the horizontal scene, bottom in the vertical one
		const double surface = horizontal ? P.front() : P.back();
		std::vector<QGraphicsLineItem *> red;
		for (auto * l : f.lines())
			if (l->pen().color() == QColor(Qt::red))
				red.push_back(l);
		ASSERT_EQ(red.size(), 1u);
		const QLineF line = red.front()->line();
		EXPECT_EQ(horizontal ? line.x1() : line.y1(), surface);
		EXPECT_EQ(horizontal ? line.x2() : line.y2(), surface);
		EXPECT_EQ(f.countText("surface"), 1);
		EXPECT_TRUE(f.areaRects().empty()) << "an area starting at 0 is not drawn";

		// an area from 0.05 to 0.15 m: cross-hatched and not selectable
		area.m_startPos = 0.05;
		area.m_endPos = 0.15;
		// Takes the place of the marker that started at 0, so exactly one area rectangle is
		// expected after the redraw.
		f.scene->setAreaMarker(area);
		f.setup(layers, 3);
		const auto areas = f.areaRects();
		ASSERT_EQ(areas.size(), 1u);
		EXPECT_EQ(areas.front()->hatchingType(), QtVela::HT_Cross);
		const double s = f.scene->scale();
		const QRectF r = areas.front()->rect();
		if (horizontal) {
			// 0.05 m and 0.15 m right of the left surface at 1275 per m: 63.75 and 191.25
			EXPECT_DOUBLE_EQ(s, 1275);
			// Both ends are cut to whole units before the width is taken: 63.75 becomes 63 and
			// 191.25 becomes 191, which makes a width of 128.
			EXPECT_EQ(r.left(), 63 + P.front());
			EXPECT_EQ(r.width(), 191 - 63);
		}
		else {
			EXPECT_DOUBLE_EQ(s, 475);
			// measured from the bottom: 0.25 m and 0.35 m below the top at 475 per m
			EXPECT_EQ(r.top(), 118 + P.front());
			EXPECT_EQ(r.height(), 166 - 118);
		}
		f.scene->removeAreaMarker();
		f.setup(layers, 3);
		EXPECT_TRUE(f.areaRects().empty());
	}
}


TEST(QtVelaConstructionScene, MarkersBeyondAnyScaleAreSkipped) {
	for (bool horizontal : {true, false}) {
		SceneFixture f(horizontal);
		f.scene->addLinemarker(std::nan(""), QPen(Qt::red), "nan");
		// Multiplied by the scale this is still a finite number, but far beyond what an int can
		// hold, so a check for infinity alone would let it through.
		f.scene->addLinemarker(1e300, QPen(Qt::red), "far");
		f.scene->addLinemarker(0.1, QPen(Qt::blue), "kept");
		QtVela::ConstructionGraphicsSceneBase::AreaMarker area;
		area.m_startPos = 0.1;
		// The start lies inside the wall, yet one unusable end is enough to drop the whole area.
		area.m_endPos = 1e300;
		f.scene->setAreaMarker(area);
		f.setup({layer(0.2), layer(0.1)});
		EXPECT_EQ(f.countText("nan") + f.countText("far"), 0);
		// The valid marker was added after the two unusable ones, so it also shows that skipping
		// those does not end the drawing of markers.
		EXPECT_EQ(f.countText("kept"), 1);
		EXPECT_TRUE(f.areaRects().empty());
	}
}
