#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <V2D_ConstructionViewSetup2D.h>
#include <V2D_DataCollection2D.h>
#include <V2D_GraphicsScene2D.h>
#include <V2D_ReportFrameItemConstruction2DView.h>

#include "QtTestPrinters.h"
#include "SceneFixture.h"

using namespace V2D;

namespace {

/*! The fixture's sketch setup with a printed height and report scale factor. */
ConstructionViewSetup2D fixtureSetup(double sketchHeight, double reportScale) {
	ConstructionViewSetup2D setup;
	setup.m_data = sketchtest::fixtureConstructionData();
	setup.m_sketchHeight = sketchHeight;
	setup.m_settings.m_reportScaleFactor = reportScale;
	return setup;
}

} // namespace


TEST(V2DReportFrameItemConstruction2DView, ItemSizes) {
	QImage device(10, 10, QImage::Format_ARGB32);
	const struct { double width; double height; double factor; QRectF rect; } cases[] = {
		{ 400, -1, 1.0, QRectF(0, 0, 400, 200) },		// automatic: half the width
		{ 400, -1, 0.2, QRectF(0, 0, 400, 100) },		// factors below 0.5 count as 0.5
		{ 400, 150, 2.0, QRectF(0, 0, 400, 300) },
		{ 400.9, -1, 1.0, QRectF(0, 0, 400, 200) },		// 200.45 truncated
		{ 400, 0, 1.5, QRectF(0, 0, 400, 300) },		// 0 is automatic as well
		{ 300, 99.9, 1.0, QRectF(0, 0, 300, 99) }
	};
	for (const auto & c : cases) {
		ReportFrameItemConstruction2DView item(fixtureSetup(c.height, c.factor), &device, c.width, 12, 0, false);
		EXPECT_EQ(item.currentRect(), c.rect) << c.width << " " << c.height << " " << c.factor;
		// spaces are added by the base; the rectangle never changes
		EXPECT_EQ(item.rect(), QRectF(0, 0, c.rect.width(), c.rect.height() + 12));
		EXPECT_EQ(item.spaceAfter(), 12);
		EXPECT_EQ(item.paintDevice(), &device);
	}
	// the print scene is a report scene on the frame rectangle
	ReportFrameItemConstruction2DView item(fixtureSetup(-1, 1.0), &device, 400, 0, 0, false);
	EXPECT_FALSE(item.scene()->isOnScreen());
	EXPECT_EQ(item.scene()->sceneRect(), QRectF(0, 0, 400, 200));
	EXPECT_EQ(item.scene()->labelScaleFactor(), 4.5);
}


TEST(V2DReportFrameItemConstruction2DView, AspectRatioKept) {
	QImage device(10, 10, QImage::Format_ARGB32);
	ReportFrameItemConstruction2DView item(fixtureSetup(400, 1.0), &device, 400, 0, 0, false);
	ASSERT_EQ(item.currentRect(), QRectF(0, 0, 400, 400));
	// twice as wide as high: full width, top-aligned
	EXPECT_EQ(item.targetRect(QRectF(-1, -1, 602, 301), QPointF(10, 20)), QRectF(10, 20, 400, 200));
	// twice as high as wide: full height, centred
	EXPECT_EQ(item.targetRect(QRectF(5, 5, 100, 200), QPointF(10, 20)), QRectF(110, 20, 200, 400));
	// nothing to keep for an empty source
	EXPECT_EQ(item.targetRect(QRectF(0, 0, 0, 10), QPointF(10, 20)), QRectF(10, 20, 400, 400));

	// the fixture's items (600 x 150 mm; edge items reach 0.25 beyond their line) with the
	// margin of one unit
	EXPECT_EQ(item.scene()->itemsBoundingRect(), QRectF(-0.25, -0.25, 600.5, 150.5));
	EXPECT_EQ(item.sourceRect(), QRectF(-1.25, -1.25, 602.5, 152.5));
}


TEST(V2DReportFrameItemConstruction2DView, SourceWithoutItems) {
	QImage device(10, 10, QImage::Format_ARGB32);
	// no materials: the content rectangle (the grid) is drawn
	ConstructionViewSetup2D setup = fixtureSetup(-1, 1.0);
	setup.m_data.m_assignments = {};
	ReportFrameItemConstruction2DView gridOnly(setup, &device, 400, 0, 0, false);
	EXPECT_TRUE(gridOnly.scene()->items().isEmpty());
	EXPECT_EQ(gridOnly.sourceRect(), QRectF(-1, -1, 602, 152));
	// no grid either: the scene rectangle, the frame
	ConstructionViewSetup2D empty;
	ReportFrameItemConstruction2DView nothing(empty, &device, 400, 0, 0, false);
	EXPECT_EQ(nothing.sourceRect(), QRectF(-1, -1, 402, 202));
	QImage image(400, 200, QImage::Format_ARGB32);
	image.fill(Qt::white);
	QPainter painter(&image);
	QPointF position(0, 0);
	nothing.drawItem(&painter, position);
	EXPECT_EQ(position, QPointF(0, 0));
}


TEST(V2DReportFrameItemConstruction2DView, DrawnIntoThePage) {
	// the sketch lands in its rectangle at the drawing position: Brick left, Insulation right
	QImage page(600, 400, QImage::Format_ARGB32);
	page.fill(Qt::white);
	ReportFrameItemConstruction2DView item(fixtureSetup(-1, 1.0), &page, 400, 0, 0, false);
	{
		QPainter painter(&page);
		QPointF position(100, 50);
		item.drawItem(&painter, position);
		EXPECT_EQ(position, QPointF(100, 50));
	}
	// source about 602 x 152 into 400 x 200: 400 x 101 at (100, 50), 1 unit = 0.66 px
	EXPECT_EQ(page.pixelColor(100 + 50, 50 + 50), QColor("#b22222"));		// Brick
	EXPECT_EQ(page.pixelColor(100 + 350, 50 + 50), QColor("#ffd700"));		// Insulation
	EXPECT_EQ(page.pixelColor(100 + 200, 50 + 150), QColor(Qt::white));		// below the sketch
	EXPECT_EQ(page.pixelColor(50, 100), QColor(Qt::white));					// left of the item
}


TEST(V2DReportFrameItemConstruction2DView, PictureBlockForDocumentExports) {
	QImage device(10, 10, QImage::Format_ARGB32);
	device.setDotsPerMeterX(5906);		// 150 dpi
	device.setDotsPerMeterY(5906);
	// materials, interface and contact condition (the areas stay hidden by default), with the
	// grid and a chain of each orientation
	ConstructionViewSetup2D setup = fixtureSetup(-1, 1.0);
	setup.m_settings.m_sceneOptions.m_gridVisible = true;
	setup.m_settings.m_reportLabelScaleFactor = 1.5;
	const DataCollection2D records(setup.m_data, false);
	MeasurementChain horizontal(MeasurementChain::MC_Horizontal);
	horizontal.addElement(MeasurementChainElement(records.materialAssignments()[0]));
	horizontal.addElement(MeasurementChainElement(records.materialAssignments()[1]));
	MeasurementChain vertical(MeasurementChain::MC_Vertical);
	vertical.addElement(MeasurementChainElement(records.edges()[1]));		// the contact condition on top of row 0
	vertical.addElement(MeasurementChainElement(records.materialAssignments()[1]));
	setup.m_settings.m_measurementChains = { horizontal.toInfo(), vertical.toInfo() };
	ReportFrameItemConstruction2DView item(setup, &device, 400, 0, 0, false);
	EXPECT_EQ(item.scene()->measurementChains().size(), 2u);
	std::vector<QtVela::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1u);
	const QtVela::SemanticBlock & block = blocks[0];
	EXPECT_EQ(block.kind, QtVela::SemanticBlock::Image);
	EXPECT_EQ(block.sourceType, "ReportFrameItemConstruction2DView");
	EXPECT_EQ(block.text, "Construction sketch.");
	EXPECT_EQ(block.width, -1);
	EXPECT_EQ(block.height, -1);
	EXPECT_TRUE(block.caption.isEmpty());

	QImage png;
	ASSERT_TRUE(png.loadFromData(block.pngData, "PNG"));
	EXPECT_EQ(png.size(), QSize(400, 200));
	bool notWhite = false, brick = false, insulation = false;
	for (int y = 0; y < png.height(); ++y)
		for (int x = 0; x < png.width(); ++x) {
			const QRgb c = png.pixel(x, y) & 0xffffff;
			notWhite |= c != 0xffffff;
			brick |= c == 0xb22222;
			insulation |= c == 0xffd700;
		}
	EXPECT_TRUE(notWhite);
	EXPECT_TRUE(brick);
	EXPECT_TRUE(insulation);
	// to look at it: HYGRION_SKETCH_PNG names the file the picture is written to
	const QString lookAt = qEnvironmentVariable("HYGRION_SKETCH_PNG");
	if (!lookAt.isEmpty()) {
		EXPECT_TRUE(png.save(lookAt));
	}
}
