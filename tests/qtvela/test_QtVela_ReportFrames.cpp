#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <QtVela_ReportFrameItemConstructionView.h>
#include <QtVela_ReportFrameItemImage.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_ReportFrameLongTable.h>
#include <QtVela_ReportFrameTablePart.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "QtVelaReportTestSupport.h"

using QtVela::SemanticBlock;
using test::FixedItem;

namespace {

/*! An item class without an export form of its own. */
class PlainItem : public FixedItem {
public:
	PlainItem() : FixedItem(0, false) {}
};

/*! A long table with a title and, optionally, rows. */
class SampleLongTable : public QtVela::ReportFrameLongTable {
public:
	SampleLongTable(QtVela::Report * report, QTextDocument * document, unsigned rows) :
		QtVela::ReportFrameLongTable(report, document), m_rows(rows) {}
	void setupTitle() override { m_title.setText("Long table"); }
	void setupTable() override {
		if (m_rows == 0)
			return;
		m_table.setColumnsRows(2, m_rows, 0);
		for (unsigned r = 0; r < m_rows; ++r)
			m_table.setCellText(0, r, QString("row %1").arg(r));
	}
	unsigned m_rows;
};

} // namespace


TEST(QtVelaReportFrameItem, RectAddsTheSpacesToTheContentHeight) {
	FixedItem item(20, false, 100, 5, 3);
	QRectF r = item.rect();
	EXPECT_DOUBLE_EQ(r.height(), 28);
	EXPECT_DOUBLE_EQ(r.width(), 100);
	EXPECT_DOUBLE_EQ(item.currentRect().height(), 20);
}


TEST(QtVelaReportFrameItem, SideBySidePairIsDrawnOnOneLine) {
	test::SampleSettings settings;
	test::SampleReport report(&settings);
	QtVela::ReportFrameBase frame(&report, report.document());
	FixedItem * first = new FixedItem(30, true, 200, 4, 2);
	FixedItem * second = new FixedItem(50, false, 100, 6, 8);
	EXPECT_EQ(frame.addItems(first, 10, second), 1u);
	EXPECT_DOUBLE_EQ(second->xPos(), 210);
	EXPECT_FALSE(first->pageBreakAfter());
	EXPECT_TRUE(first->noYStep());

	frame.update(nullptr, 400);
	// only the second item counts: 6 + 50 + 8
	EXPECT_DOUBLE_EQ(frame.height(), 64);

	QImage image = test::reportImage(400, 200);
	QPainter painter(&image);
	frame.print(&painter, QRectF(0, 100, 400, 64));
	painter.end();
	ASSERT_EQ(first->m_drawnAt.size(), 1u);
	ASSERT_EQ(second->m_drawnAt.size(), 1u);
	// first: at the frame top plus its space before; the position's y stays there
	EXPECT_EQ(first->m_drawnAt[0], QPointF(0, 104));
	// second: that y plus its own space before, at its own x
	EXPECT_EQ(second->m_drawnAt[0], QPointF(210, 110));

	// switching the y step off again does not bring the page-break flag back
	first->setNoYStep(false);
	EXPECT_FALSE(first->pageBreakAfter());
}


TEST(QtVelaReportFrameItem, DrawProtocolMovesThePosition) {
	FixedItem item(20, false, 100, 5, 3);
	item.setXPos(7);
	item.rect();
	QImage image = test::reportImage(200, 100);
	QPainter painter(&image);
	QPointF position(2, 10);
	item.draw(&painter, position);
	painter.end();
	EXPECT_EQ(item.m_drawnAt.at(0), QPointF(7, 15));
	// down by space before, height and space after; x back to the start
	EXPECT_EQ(position, QPointF(2, 38));
}


TEST(QtVelaReportFrameItem, EmptyItemRendersToOneWhitePixel) {
	FixedItem item(0, false, 0);
	QByteArray png;
	ASSERT_TRUE(item.renderItemToPng(png));
	QImage image;
	ASSERT_TRUE(image.loadFromData(png, "PNG"));
	EXPECT_EQ(image.size(), QSize(1, 1));
	EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));
}


// A picture of an item laid out for a printer keeps the item's printed size but has at most
// 300 pixels per inch of it: without the limit a chart across an A4 page laid out at 1200 dpi
// became a picture of 8000 x 4000 pixels.
TEST(QtVelaReportFrameItem, PictureOfAnItemHasAtMostTheExportResolution) {
	// an item whose left half is red and right half blue, on a device of the given resolution
	class HalvesItem : public QtVela::ReportFrameItemBase {
	public:
		HalvesItem(QPaintDevice * device, double width, double height) :
			QtVela::ReportFrameItemBase(device, width, 0, 0, false), m_height(height) {}
		void setCurrentRect() override { m_currentRect = QRectF(0, 0, m_width, m_height); }
		void drawItem(QPainter * painter, QPointF & position) override {
			const double half = m_currentRect.width() / 2;
			painter->fillRect(QRectF(position, QSizeF(half, m_height)), Qt::red);
			painter->fillRect(QRectF(position + QPointF(half, 0), QSizeF(half, m_height)), Qt::blue);
		}
		double m_height;
	};
	struct Case { int deviceDpi; QSize item; QSize picture; int pictureDpi; };
	const Case cases[] = {
		// a printer's 1200 dpi: a quarter of the pixels each way, at 300 dpi
		{ 1200, QSize(1200, 600), QSize(300, 150), 300 },
		// 600 dpi: half
		{ 600, QSize(1001, 400), QSize(500, 200), 300 },
		// at most 300 dpi: as laid out
		{ 300, QSize(1200, 600), QSize(1200, 600), 300 },
		{ 96, QSize(400, 200), QSize(400, 200), 96 },
	};
	for (const Case & c : cases) {
		QImage device(10, 10, QImage::Format_ARGB32);
		device.setDotsPerMeterX(static_cast<int>(std::lround(c.deviceDpi / 0.0254)));
		device.setDotsPerMeterY(static_cast<int>(std::lround(c.deviceDpi / 0.0254)));
		HalvesItem item(&device, c.item.width(), c.item.height());
		QByteArray png;
		ASSERT_TRUE(item.renderItemToPng(png));
		QImage picture;
		ASSERT_TRUE(picture.loadFromData(png, "PNG"));
		EXPECT_EQ(picture.size(), c.picture) << c.deviceDpi;
		EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, c.pictureDpi, 0.5) << c.deviceDpi;
		EXPECT_NEAR(picture.dotsPerMeterY() * 0.0254, c.pictureDpi, 0.5) << c.deviceDpi;
		// the whole item drawn, scaled: red on the left, blue on the right
		const int y = picture.height() / 2;
		EXPECT_EQ(QColor(picture.pixel(picture.width() / 4, y)), QColor(Qt::red)) << c.deviceDpi;
		EXPECT_EQ(QColor(picture.pixel(3 * picture.width() / 4, y)), QColor(Qt::blue)) << c.deviceDpi;
	}
}


TEST(QtVelaReportFrameItem, ImageIsScaledToTheWidthWithinTheLimit) {
	QImage device = test::reportImage(1000, 1000);
	struct Case { QSize pixmap; double width; double maxHeight; QSizeF expected; };
	const Case cases[] = {
		{ QSize(400, 100), 200, 0, QSizeF(200, 50) },
		// the limit (the width, 200) applies: scaled to height 200
		{ QSize(100, 400), 200, 0, QSizeF(50, 200) },
		// an explicit maximum height
		{ QSize(400, 400), 200, 100, QSizeF(100, 100) },
	};
	for (const Case & c : cases) {
		QPixmap pixmap(c.pixmap);
		pixmap.fill(Qt::blue);
		QtVela::ReportFrameItemImage item(&pixmap, &device, c.width, 0, 0, false, c.maxHeight);
		EXPECT_EQ(item.rect().size(), c.expected) << c.pixmap.width() << "x" << c.pixmap.height();
	}
}


TEST(QtVelaReportFrameItem, ConstructionViewOfHeightZeroIsHalfTheWidthHigh) {
	QImage device = test::reportImage(1000, 1000);
	QtVela::ConstructionViewSetup1D setup;
	QtVela::ConstructionLayer layer;
	layer.m_width = 0.2;
	layer.m_name = "Brick";
	setup.m_layers << layer;
	QtVela::ReportFrameItemConstructionView item(setup, &device, 300, true, 0, 0, false);
	EXPECT_EQ(item.rect(), QRectF(0, 0, 300, 150));
	setup.m_height = 80;
	QtVela::ReportFrameItemConstructionView fixed(setup, &device, 300, false, 0, 0, false);
	EXPECT_EQ(fixed.rect(), QRectF(0, 0, 300, 80));

	std::vector<SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1u);
	EXPECT_EQ(blocks[0].kind, SemanticBlock::Image);
	EXPECT_EQ(blocks[0].sourceType, "ReportFrameItemConstructionView");
	EXPECT_EQ(blocks[0].caption, "Construction sketch.");
	QImage png;
	ASSERT_TRUE(png.loadFromData(blocks[0].pngData, "PNG"));
	EXPECT_EQ(png.size(), QSize(300, 150));
	// the scene drew something onto the white image
	bool drawn = false;
	for (int y = 0; y < png.height() && !drawn; ++y)
		for (int x = 0; x < png.width() && !drawn; ++x)
			drawn = QColor(png.pixel(x, y)) != QColor(Qt::white);
	EXPECT_TRUE(drawn);
}


TEST(QtVelaReportFrameItem, PosTextListsTypeAndSpaces) {
	FixedItem item(20, false, 100, 5, 3);
	item.rect();
	std::string text = item.posText();
	EXPECT_NE(text.find("FixedItem"), std::string::npos) << text;
	EXPECT_NE(text.find("\nb: 5.000000\nh: 20.000000\na: 3.000000\n\n"), std::string::npos) << text;
}


TEST(QtVelaReportFrameItem, EachItemAppendsOneBlockOfItsKind) {
	QImage device = test::reportImage(1000, 1000);
	QTextDocument document;
	QtVela::TextFrame textFrame(&document);
	textFrame.setText("<b>Hello</b>");
	QtVela::Table table(&document, false);
	table.setColumnsRows(2, 2, 0);
	table.setCellText(0, 0, "a");
	table.setCellText(1, 1, "d");
	QPixmap pixmap(40, 20);
	pixmap.fill(Qt::red);

	std::vector<SemanticBlock> blocks;
	QtVela::ReportFrameItemTextFrame(&textFrame, &device, 500, 0, 0, false).appendSemanticBlocks(blocks);
	QtVela::ReportFrameItemTable(&table, &device, 500, 0, 0, false).appendSemanticBlocks(blocks);
	QtVela::ReportFrameItemImage(&pixmap, &device, 500, 0, 0, false, 0).appendSemanticBlocks(blocks);
	QtVela::ReportFrameItemImage(nullptr, &device, 500, 0, 0, false, 0).appendSemanticBlocks(blocks);
	QtVela::ReportFrameItemTextFrame(nullptr, &device, 500, 0, 0, false).appendSemanticBlocks(blocks);
	PlainItem().appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 6u);

	EXPECT_EQ(blocks[0].kind, SemanticBlock::Text);
	EXPECT_EQ(blocks[0].sourceType, "ReportFrameItemTextFrame");
	EXPECT_EQ(blocks[0].text, "<b>Hello</b>");
	EXPECT_EQ(blocks[0].html, "<b>Hello</b>");

	EXPECT_EQ(blocks[1].kind, SemanticBlock::Table);
	EXPECT_EQ(blocks[1].sourceType, "ReportFrameItemTable");
	EXPECT_EQ(blocks[1].table.cols, 2u);
	EXPECT_EQ(blocks[1].table.rows, 2u);

	EXPECT_EQ(blocks[2].kind, SemanticBlock::Image);
	EXPECT_EQ(blocks[2].sourceType, "ReportFrameItemImage");
	QImage png;
	ASSERT_TRUE(png.loadFromData(blocks[2].pngData, "PNG"));
	EXPECT_EQ(png.size(), QSize(40, 20));
	EXPECT_TRUE(blocks[2].caption.isEmpty());
	EXPECT_TRUE(blocks[3].pngData.isEmpty());
	EXPECT_TRUE(blocks[4].text.isEmpty());

	EXPECT_EQ(blocks[5].kind, SemanticBlock::Other);
	EXPECT_TRUE(blocks[5].sourceType.contains("PlainItem")) << blocks[5].sourceType.toStdString();
	EXPECT_FALSE(blocks[5].sourceType.startsWith('*'));
}


TEST(QtVelaReportFrame, UpdateSumsTheVisibleItems) {
	test::SampleSettings settings;
	test::SampleReport report(&settings);
	QtVela::ReportFrameBase empty(&report, report.document());
	empty.update(nullptr, 300);
	EXPECT_EQ(empty.frameRect(), QRectF(0, 0, 300, 0));
	EXPECT_EQ(empty.numberOfSubFrames(nullptr, 10, 10), 1u);

	test::FixedFrame frame(&report, report.document(), { { 20, false }, { 30, false }, { 50, false } });
	frame.item(1)->setVisible(false);
	frame.update(nullptr, 300);
	EXPECT_DOUBLE_EQ(frame.height(), 70);
	std::vector<SemanticBlock> blocks = frame.semanticBlocks();
	ASSERT_EQ(blocks.size(), 2u);
	EXPECT_DOUBLE_EQ(blocks[0].height, 20);
	EXPECT_DOUBLE_EQ(blocks[1].height, 50);
	EXPECT_DOUBLE_EQ(blocks[1].width, 100);
}


TEST(QtVelaReportFrame, LastItemOnPageList) {
	test::SampleSettings settings;
	test::SampleReport report(&settings);
	struct Case {
		const char *							name;
		std::vector<std::pair<double, bool>>	items;
		double									F;
		double									P;
		std::vector<size_t>						expected;
	};
	const Case cases[] = {
		{ "no items", {}, 50, 100, { 0 } },
		{ "unflagged items are one block", { { 60, false }, { 60, false }, { 60, false } }, 50, 100, { 2 } },
		{ "the frame fits", { { 40, true }, { 40, true } }, 80, 100, { 1 } },
		// 40 + 40 reaches F exactly: the second item goes to the next page
		{ "reaching F counts as not fitting", { { 40, true }, { 40, true }, { 40, true } }, 80, 100, { 0, 2 } },
		// the first block (60) does not fit into F = 50: nothing on the first page; 60 + 30 on
		// the next one, the third item (60 + 30 + 30 >= 100) on the one after
		{ "first block taller than F", { { 60, true }, { 30, true }, { 30, true } }, 50, 100, { 1, 2 } },
		// 30 on the first page; the 150 block overflows a page of its own; 30 after it
		{ "block taller than P", { { 30, true }, { 150, true }, { 30, true } }, 100, 100, { 0, 1, 2 } },
		// unflagged items after the last flagged one form the final block
		{ "final unflagged block", { { 50, true }, { 30, false }, { 30, false } }, 60, 100, { 0, 2 } },
	};
	for (const Case & c : cases) {
		test::FixedFrame frame(&report, report.document(), c.items);
		EXPECT_EQ(frame.lastItemOnPageList(nullptr, c.F, c.P), c.expected) << c.name;
		EXPECT_EQ(frame.numberOfSubFrames(nullptr, c.F, c.P), c.expected.size()) << c.name;
	}
}


TEST(QtVelaReportFrame, SubFramesShareTheItems) {
	test::SampleSettings settings;
	test::SampleReport report(&settings);
	test::FixedFrame frame(&report, report.document(), { { 40, true }, { 40, true }, { 40, true } });
	EXPECT_TRUE(frame.subFrames(nullptr, 200, 200).empty());
	std::vector<QtVela::ReportFrameBase *> parts = frame.subFrames(nullptr, 80, 100);
	ASSERT_EQ(parts.size(), 2u);
	ASSERT_EQ(parts[0]->itemCount(), 1u);
	ASSERT_EQ(parts[1]->itemCount(), 2u);
	EXPECT_EQ(parts[0]->item(0), frame.item(0));
	EXPECT_EQ(parts[1]->item(1), frame.item(2));
	EXPECT_FALSE(parts[1]->onNewPage());
	parts[1]->update(nullptr, 100);
	EXPECT_DOUBLE_EQ(parts[1]->height(), 80);
	frame.clearSubFrames();
	// the frame's own items live on
	frame.update(nullptr, 100);
	EXPECT_DOUBLE_EQ(frame.height(), 120);
}


/*! A frame that builds its items in update(), as the program's frames do. */
class RebuildingFrame : public QtVela::ReportFrameBase {
public:
	using QtVela::ReportFrameBase::ReportFrameBase;
	void update(QPaintDevice * device, double width) override {
		clearItems();
		addItem(new test::FixedItem(40, true));
		addItem(new test::FixedItem(40, true));
		addItem(new test::FixedItem(40, false));
		QtVela::ReportFrameBase::update(device, width);
	}
};


TEST(QtVelaReportFrame, ClearItemsLetsAFrameBeLaidOutAgain) {
	test::SampleSettings settings;
	test::SampleReport report(&settings);
	RebuildingFrame frame(&report, report.document());
	frame.update(nullptr, 100);
	ASSERT_EQ(frame.itemCount(), 3u);
	EXPECT_DOUBLE_EQ(frame.height(), 120);
	const std::vector<QtVela::ReportFrameBase *> parts = frame.subFrames(nullptr, 80, 100);
	ASSERT_EQ(parts.size(), 2u);
	// the second layout replaces the items instead of appending to them; the page parts that
	// shared the old items are gone with them
	frame.update(nullptr, 100);
	EXPECT_EQ(frame.itemCount(), 3u);
	EXPECT_DOUBLE_EQ(frame.height(), 120);
	EXPECT_TRUE(frame.subFrames(nullptr, 200, 200).empty());
	EXPECT_EQ(frame.subFrames(nullptr, 80, 100).size(), 2u);
}


TEST(QtVelaReportFrame, LongTableWithoutRowsGivesTheTitleOnly) {
	QImage device = test::reportImage(1000, 1000);
	test::SampleSettings settings;
	test::SampleReport report(&settings);
	SampleLongTable frame(&report, report.document(), 0);
	frame.update(&device, 500);
	std::vector<QtVela::ReportFrameBase *> parts = frame.subFrames(&device, 10, 1000);
	ASSERT_EQ(parts.size(), 1u);
	QtVela::ReportFrameTablePart * part = dynamic_cast<QtVela::ReportFrameTablePart *>(parts[0]);
	ASSERT_NE(part, nullptr);
	ASSERT_NE(part->title(), nullptr);
	EXPECT_EQ(part->title()->text(), "Long table");
	EXPECT_EQ(part->table(), nullptr);
	part->update(&device, 500);
	EXPECT_EQ(part->itemCount(), 1u);
	EXPECT_EQ(part->numberOfSubFrames(&device, 0, 0), 1u);
}


TEST(QtVelaReportFrame, LongTableIsSplitRowWise) {
	QImage device = test::reportImage(1000, 1000);
	test::SampleSettings settings;
	test::SampleReport report(&settings);
	SampleLongTable frame(&report, report.document(), 60);
	frame.update(&device, 500);
	const double full = frame.height();
	ASSERT_GT(full, 300);
	const size_t n = frame.numberOfSubFrames(&device, 100, 300);
	ASSERT_GE(n, 2u);
	std::vector<QtVela::ReportFrameBase *> parts = frame.subFrames(&device, 100, 300);
	ASSERT_EQ(parts.size(), n);
	unsigned rows = 0;
	for (size_t i = 0; i < parts.size(); ++i) {
		auto * part = dynamic_cast<QtVela::ReportFrameTablePart *>(parts[i]);
		ASSERT_NE(part, nullptr);
		EXPECT_EQ(part->title() != nullptr, i == 0);
		ASSERT_NE(part->table(), nullptr);
		rows += part->table()->rowCount();
		part->update(&device, 500);
		EXPECT_LE(part->height(), i == 0 ? 100 : 300) << "part " << i;
	}
	EXPECT_EQ(rows, 60u);
}
