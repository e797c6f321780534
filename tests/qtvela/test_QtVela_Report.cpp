/*
 * Lays small reports out on images and PDF printers and checks where their frames land, what is
 * painted and what is exported. The layout tests compare page numbers and pixel rows after setting
 * up the device geometry and updating the frames, while the painting tests read single pixels of a
 * page. The printing and export tests let a callback register the frames and then look at the PDF
 * pages or at the semantic document. Each report works from a settings object that the test owns
 * and may change between calls. The last tests cover the stepping of the format tags and the log
 * file, which belongs to a logger shared by the whole process.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <QtVela_FormatTags.h>
#include <QtVela_Logger.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_TextFrame.h>

#include "QtVelaPdfTestSupport.h"
#include "QtVelaReportTestSupport.h"
#include "QtVelaTestSupport.h"

using test::FrameSpec;
using test::SampleReport;
using test::SampleSettings;

namespace {

/*! Lays the report out on the image with header and footer off. */
void layOut(SampleReport & report, QImage & image) {
	// With both off the body begins at row 0, which the expected tops of 0 in the layout cases
	// rely on.
	report.setHeaderVisible(false);
	report.setFooterVisible(false);
	// The geometry comes first, because the page size taken from the image decides where
	// updateFrames breaks pages.
	report.setupDeviceGeometry(&image);
	report.updateFrames(&image);
}

// Describes a frame with a single item. The item is not flagged as a split point, so the frame
// goes to the next page as a whole when it does not fit.
FrameSpec frame(double height, int kind = 2, bool onNewPage = false) {
	FrameSpec spec;
	spec.kind = kind;
	spec.items = { { height, false } };
	spec.onNewPage = onNewPage;
	return spec;
}

// The place of one frame or of one part of a split frame. Both rows are inclusive, as in QRect: a
// frame of 400 at the top of a page has top 0 and bottom 399.
struct Placed { int page; int top; int bottom; };

// Lets EXPECT_EQ compare whole vectors of places, so a wrong number of entries fails as well as a
// wrong row.
bool operator==(const Placed & a, const Placed & b) {
	return a.page == b.page && a.top == b.top && a.bottom == b.bottom;
}

// GoogleTest prints a failed comparison through this operator; without it the places would show as
// raw bytes.
std::ostream & operator<<(std::ostream & os, const Placed & p) {
	return os << "page " << p.page << " y " << p.top << "-" << p.bottom;
}

// Reads the result of the last layout in frame order. A split frame gives one entry for each of
// its parts, so the vector can be longer than the list of frames put in.
std::vector<Placed> placed(const SampleReport & report) {
	std::vector<Placed> result;
	for (const QtVela::Report::FrameInfo & info : report.frameInfos())
		result.push_back({ info.page, info.rect.top(), info.rect.bottom() });
	return result;
}

} // namespace


TEST(QtVelaReportLayout, FramesAreStackedAndMovedToTheNextPage) {
	struct Case {
		const char *			name;
		std::vector<FrameSpec>	frames;
		QSize					page;
		std::vector<Placed>		expected;
		int						pageCount;
	};
	// The flag true makes an item a point where the frame may be divided between two pages.
	FrameSpec split;
	split.items = { { 40, true }, { 40, true }, { 40, true } };
	// A whole frame may use the page to its last row: 600 + 400 ends at row 999 and stays, 600 +
	// 401 needs 1001 rows and moves. In the split case the second item moves although 20 + 40 + 40
	// is exactly 100. The case with onNewPage shows that the first frame leaves page 1 empty
	// rather than ignoring the flag, and a report without frames still counts one page.
	const Case cases[] = {
		{ "400 400 300", { frame(400), frame(400), frame(300) }, QSize(1000, 1000),
		  { { 1, 0, 399 }, { 1, 400, 799 }, { 2, 0, 299 } }, 2 },
		{ "exactly filling", { frame(600), frame(400) }, QSize(1000, 1000),
		  { { 1, 0, 599 }, { 1, 600, 999 } }, 1 },
		{ "one pixel more", { frame(600), frame(401) }, QSize(1000, 1000),
		  { { 1, 0, 599 }, { 2, 0, 400 } }, 2 },
		// 80 left: the first 40 stays, the other two go to page 2
		{ "split frame", { frame(20), split }, QSize(1000, 100),
		  { { 1, 0, 19 }, { 1, 20, 59 }, { 2, 0, 79 } }, 2 },
		// no split points: to a new page, where it runs over the bottom
		{ "too tall after another", { frame(50), frame(150) }, QSize(1000, 100),
		  { { 1, 0, 49 }, { 2, 0, 149 } }, 2 },
		{ "too tall on an empty page", { frame(150), frame(30) }, QSize(1000, 100),
		  { { 1, 0, 149 }, { 2, 0, 29 } }, 2 },
		{ "first frame on a new page", { frame(30, 2, true) }, QSize(1000, 100),
		  { { 2, 0, 29 } }, 2 },
		{ "no frames", {}, QSize(1000, 100), {}, 1 },
	};
	for (const Case & c : cases) {
		// The report keeps working with the settings through a pointer, so they are declared first
		// and outlive it.
		SampleSettings settings;
		SampleReport report(&settings, c.frames);
		QImage image = test::reportImage(c.page.width(), c.page.height());
		layOut(report, image);
		EXPECT_EQ(placed(report), c.expected) << c.name;
		EXPECT_EQ(report.pageCount(), c.pageCount) << c.name;
		// Frames span the full page width, including those that run over the bottom; right is
		// inclusive, hence width - 1.
		for (const QtVela::Report::FrameInfo & info : report.frameInfos()) {
			EXPECT_EQ(info.rect.left(), 0) << c.name;
			EXPECT_EQ(info.rect.right(), c.page.width() - 1) << c.name;
		}
	}
}


TEST(QtVelaReportLayout, PagesAndSplitPartsArePainted) {
	SampleSettings settings;
	FrameSpec split;
	split.items = { { 40, true }, { 40, true }, { 40, true } };
	SampleReport report(&settings, { frame(20), split });
	QImage image = test::reportImage(1000, 100);
	layOut(report, image);
	// Two frames give three infos: the plain one, then the two parts of the split frame. The
	// indexes below count these infos.
	ASSERT_EQ(report.frameInfos().size(), 3u);
	EXPECT_EQ(report.frameInfos()[1].frameKind, 2);
	// Index 2 is the second part of the split frame, which lies on page 2. An index past the end
	// gives 0, which is no valid page number.
	EXPECT_EQ(report.framePage(2), 2);
	EXPECT_EQ(report.framePage(99), 0);
	// Kind 2 occurs on both pages and the first one is told; a kind the report does not hold gives
	// 0.
	EXPECT_EQ(report.frameKindPage(2), 1);
	EXPECT_EQ(report.frameKindPage(77), 0);
	EXPECT_EQ(report.currentFrameIndex(), 2u);

	// page 2 holds the second and third item of the split frame: green from 0 to 79
	QImage page2 = test::reportImage(1000, 100);
	{
		// The block ends the painter, and with it the painting, before pixels are read from the
		// image.
		QPainter painter(&page2);
		report.paintPage(&painter, 2);
	}
	EXPECT_EQ(QColor(page2.pixel(50, 0)), QColor(Qt::darkGreen));
	EXPECT_EQ(QColor(page2.pixel(50, 79)), QColor(Qt::darkGreen));
	// Two items of 40 fill rows 0 to 79, so row 80 is the first that must have kept the
	// background.
	EXPECT_EQ(QColor(page2.pixel(50, 80)), QColor(Qt::white));
}


TEST(QtVelaReportVisibility, SettingsDecideWhichFramesAreShown) {
	// no frame kinds known: every frame is shown whatever the settings hold
	{
		// The argument is the number of frame kinds the settings know. Kinds are counted from 2,
		// as the ids 0 and 1 stand for the header and the footer.
		SampleSettings settings(0);
		settings.m_frameIds = { 0, 1 };
		SampleReport report(&settings, { frame(10, 2), frame(10, 7) });
		// The ids lack kind 2 when the report is made, so the frame starts hidden and the change
		// below is the work of updateVisibility.
		EXPECT_TRUE(report.frameByKind(2).front()->isHidden());
		report.updateVisibility();
		EXPECT_FALSE(report.frameByKind(2).front()->isHidden());
		EXPECT_FALSE(report.frameByKind(7).front()->isHidden());
	}
	// 14 kinds: 2 to 15 are consulted, 16 is left as it is
	{
		SampleSettings settings(14);
		// All three frames start shown because their kinds are in the ids now. The ids are cut
		// down afterwards: with 14 kinds the last one consulted is 2 + 14 - 1 = 15, so 15 gets
		// hidden while 16 keeps its state.
		settings.m_frameIds = { 0, 1, 2, 15, 16 };
		SampleReport report(&settings, { frame(10, 2), frame(10, 15), frame(10, 16) });
		settings.m_frameIds = { 0, 1, 2 };
		report.updateVisibility();
		EXPECT_FALSE(report.frameByKind(2).front()->isHidden());
		EXPECT_TRUE(report.frameByKind(15).front()->isHidden());
		EXPECT_FALSE(report.frameByKind(16).front()->isHidden());
		EXPECT_TRUE(report.headerVisible());
	}
	// two frames of one kind are both shown although the settings lack the kind
	{
		// Five kinds reach from 2 to 6, so kind 3 is consulted and missing. It would be hidden if
		// it occurred once, as the next block shows, but a kind held by two frames is shown.
		SampleSettings settings(5);
		settings.m_frameIds = { 2 };
		SampleReport report(&settings, { frame(10, 2), frame(10, 3), frame(10, 3) });
		report.updateVisibility();
		for (QtVela::ReportFrameBase * f : report.frameByKind(3))
			EXPECT_FALSE(f->isHidden());
		// The ids lack 0 and 1, which switches the header and the footer off.
		EXPECT_FALSE(report.headerVisible());
		EXPECT_FALSE(report.footerVisible());
	}
	// a hidden frame keeps page 0 and takes no room
	{
		SampleSettings settings(5);
		settings.m_frameIds = { 2, 4 };
		SampleReport report(&settings, { frame(10, 2), frame(50, 3), frame(10, 4) });
		report.updateVisibility();
		QImage image = test::reportImage(100, 100);
		report.setupDeviceGeometry(&image);
		report.updateFrames(&image);
		// The hidden frame keeps its entry, so the frame after it is still found at index 2. That
		// one starts at row 10, right below the first, and not at 60.
		EXPECT_EQ(report.framePage(1), 0);
		EXPECT_EQ(report.frameKindPage(3), 0);
		EXPECT_EQ(report.frameInfos()[2].rect.top(), 10);
	}
}


namespace {

/*! A report with page header and footer on the 10 pixels-per-millimetre image. */
void layOutWithHeaderAndFooter(SampleReport & report, QImage & image, bool withLogo) {
	// A null pixmap stands for no logo. The other one is twice as wide as high, which gives the
	// expected width once its height is fixed.
	QPixmap logo;
	if (withLogo) {
		logo = QPixmap(200, 100);
		logo.fill(Qt::blue);
	}
	// Texts and logo have to be set before the layout, since the heights of the header and footer
	// tables follow from them and the body gets the room that is left.
	report.setHeaderFooterData("Header text", "", "Right text", logo);
	report.setHeaderVisible(true);
	report.setFooterVisible(true);
	report.setupDeviceGeometry(&image);
	report.updateFrames(&image);
}

// Compares the exact colour, so a blended pixel at the edge of the logo would not count as blue.
bool isBlue(const QImage & image, int x, int y) {
	return QColor(image.pixel(x, y)) == QColor(Qt::blue);
}

// Searches a range of rows because the rule lies somewhere inside the table's margin. The range is
// cut to the image, as pixel() must not be asked for a row outside it; an empty range gives false.
bool darkPixelInRows(const QImage & image, int x, int fromY, int toY) {
	for (int y = std::max(0, fromY); y <= std::min(image.height() - 1, toY); ++y) {
		if (qGray(image.pixel(x, y)) < 200)
			return true;
	}
	return false;
}

} // namespace


TEST(QtVelaReportHeaderFooter, LogoRowAndFrameHeights) {
	SampleSettings settings;
	SampleReport report(&settings, { frame(100) });
	QImage image = test::reportImage(1000, 1000);
	layOutWithHeaderAndFooter(report, image, true);
	EXPECT_DOUBLE_EQ(report.pixelsPerMM(), 10);
	EXPECT_DOUBLE_EQ(report.header().logoHeightPixels(), 42);
	// row 0 is exactly the logo height: 4.2 mm at 10 px/mm
	EXPECT_DOUBLE_EQ(report.header().table().rowSize(0), 42);

	const int L = report.textProperties().m_lineHeight;
	ASSERT_GT(L, 0);
	const int headerTable = qRound(report.header().table().tableSize().height());
	const int footerTable = qRound(report.footer().table().tableSize().height());
	// One text line of space belongs to the header's rectangle below its table. The footer's
	// rectangle holds the table alone, but its top leaves room for such a line as well.
	EXPECT_EQ(report.headerRect().height(), headerTable + L);
	EXPECT_EQ(report.footerRect().height(), footerTable);
	EXPECT_EQ(report.footerRect().top(), 1000 - (L + footerTable));
	// the body starts below the header and the first frame there
	EXPECT_EQ(report.frameInfos()[0].rect.top(), report.headerRect().height());

	QImage page = test::reportImage(1000, 1000);
	{
		QPainter painter(&page);
		report.paintPage(&painter, 1);
	}
	// 84 x 42, flush with the right edge of the header (as wide as its table, which keeps its
	// margin from the page edge): x from right - 83 to right, y 0 to 41
	const int right = report.headerRect().right();
	EXPECT_EQ(report.headerRect().width(), qRound(report.header().table().tableSize().width()));
	// The logo of 200 x 100 is scaled to the row height of 42, so its width is 42 * 200 / 100 =
	// 84.
	EXPECT_TRUE(isBlue(page, right - 83, 20));
	EXPECT_TRUE(isBlue(page, right, 0));
	EXPECT_TRUE(isBlue(page, right, 41));
	// One pixel to the left, to the right and below: the logo must end exactly at these edges.
	EXPECT_FALSE(isBlue(page, right - 84, 20));
	EXPECT_FALSE(isBlue(page, right + 1, 20));
	EXPECT_FALSE(isBlue(page, right, 42));
}


TEST(QtVelaReportHeaderFooter, WithoutLogoTheRowFollowsTheText) {
	SampleSettings settings;
	SampleReport report(&settings, { frame(100) });
	QImage image = test::reportImage(1000, 1000);
	layOutWithHeaderAndFooter(report, image, false);
	EXPECT_GT(report.header().table().rowSize(0), 0);
	// 42 is the height a logo would take. The row's real height depends on the font, so no exact
	// number is expected.
	EXPECT_NE(report.header().table().rowSize(0), 42);
}


TEST(QtVelaReportHeaderFooter, PageNumbersAndRule) {
	SampleSettings settings;
	// Four of the five frames ask for a new page, which makes five pages whatever the height of
	// the header.
	SampleReport report(&settings, { frame(10), frame(10, 2, true), frame(10, 2, true), frame(10, 2, true),
									 frame(10, 2, true) });
	QImage image = test::reportImage(1000, 1000);
	layOutWithHeaderAndFooter(report, image, false);
	ASSERT_EQ(report.pageCount(), 5);

	QImage page = test::reportImage(1000, 1000);
	{
		QPainter painter(&page);
		report.paintPage(&painter, 2);
	}
	// The page number is written into this cell while a page is painted, so the cell tells about
	// the page painted last. It stays empty as long as page numbers are off.
	EXPECT_TRUE(report.footer().table().cell(2, 0).text().isEmpty());
	// the footer text is empty: still a rule above the table (inside the table's margin), drawn
	// in the last pixels
	const int tableTop = 1000 - qRound(report.footer().table().tableSize().height());
	EXPECT_TRUE(darkPixelInRows(page, 500, tableTop - 1, tableTop + 10));
	EXPECT_TRUE(darkPixelInRows(page, 990, tableTop - 1, tableTop + 10));

	// Takes effect with the next paintPage, without a new layout. The page is painted over the old
	// image, which does no harm because just the cell's text is read afterwards.
	report.setShowPageNumbers(true);
	{
		QPainter painter(&page);
		report.paintPage(&painter, 2);
	}
	EXPECT_EQ(report.footer().table().cell(2, 0).text(), "<small>Page 2 of 5</small>");
}


TEST(QtVelaReportHeaderFooter, SkipFlagLeavesThemOffPageOne) {
	SampleSettings settings;
	// The flag covers the header too, as the missing logo on page 1 shows below.
	settings.m_skipFooterOnFirstPage = true;
	SampleReport report(&settings, { frame(10), frame(10, 2, true) });
	QImage image = test::reportImage(1000, 1000);
	layOutWithHeaderAndFooter(report, image, true);
	const int tableTop = 1000 - qRound(report.footer().table().tableSize().height());
	QImage page1 = test::reportImage(1000, 1000);
	QImage page2 = test::reportImage(1000, 1000);
	{
		QPainter painter(&page1);
		report.paintPage(&painter, 1);
	}
	{
		QPainter painter(&page2);
		report.paintPage(&painter, 2);
	}
	// Ten pixels in from the right edge at row 20 is well inside the 84 x 42 logo, so the same
	// point tells for both pages whether the header was painted.
	EXPECT_FALSE(isBlue(page1, report.headerRect().right() - 10, 20));
	EXPECT_FALSE(darkPixelInRows(page1, 500, tableTop - 1, tableTop + 10));
	EXPECT_TRUE(isBlue(page2, report.headerRect().right() - 10, 20));
	EXPECT_TRUE(darkPixelInRows(page2, 500, tableTop - 1, tableTop + 10));
	// the frames of page 1 still start below the header's height
	EXPECT_EQ(report.frameInfos()[0].rect.top(), report.headerRect().height());
	EXPECT_GT(report.headerRect().height(), 42);
	EXPECT_EQ(QColor(page1.pixel(50, report.headerRect().height())), QColor(Qt::darkGreen));
}


namespace {

using test::buildPrintedReport;
using test::pdfPages;
using test::pdfText;
using test::setUpPdfPrinter;

// Keeps the fractions in the order they were reported, so a test can check both their values and
// the number of calls.
class RecordingNotification : public QtVela::Notification {
public:
	void notify(double fraction) override { m_fractions.push_back(fraction); }
	std::vector<double> m_fractions;
};

} // namespace


TEST(QtVelaReportPrint, PdfHasThePagesOfTheLayout) {
	// Declared before the printer, so the folder is removed after the printer is gone.
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString fileName = dir.filePath("report.pdf");
	SampleSettings settings;
	settings.m_skipFooterOnFirstPage = true;
	SampleReport report(&settings);
	buildPrintedReport(report);
	QPrinter printer(QPrinter::HighResolution);
	setUpPdfPrinter(printer, fileName);
	RecordingNotification notification;
	ASSERT_TRUE(report.print(&printer, QFont("DejaVu Sans", 10), &notification));
	ASSERT_EQ(report.pageCount(), 3);
	EXPECT_EQ(pdfPages(fileName), 3);
	// One call per page with page / page count. The values are compared without tolerance.
	EXPECT_EQ(notification.m_fractions, (std::vector<double>{ 1.0 / 3, 2.0 / 3, 1.0 }));

	const QString page1 = pdfText(fileName, 1);
	const QString page2 = pdfText(fileName, 2);
	const QString page3 = pdfText(fileName, 3);
	// The skip flag leaves the header off page 1 while its body text is printed; pages 2 and 3
	// carry it again.
	EXPECT_FALSE(page1.contains("Sample header")) << page1.toStdString();
	EXPECT_TRUE(page1.contains("First frame text")) << page1.toStdString();
	EXPECT_TRUE(page1.contains("Brick")) << page1.toStdString();
	EXPECT_TRUE(page2.contains("Sample header")) << page2.toStdString();
	EXPECT_TRUE(page2.contains("Second frame text")) << page2.toStdString();
	EXPECT_TRUE(page2.contains("Page 2 of 3")) << page2.toStdString();
	EXPECT_TRUE(page2.contains("Sample footer")) << page2.toStdString();
	EXPECT_TRUE(page3.contains("Sample header")) << page3.toStdString();
	EXPECT_TRUE(page3.contains("Third frame text")) << page3.toStdString();
	EXPECT_TRUE(page3.contains("Page 3 of 3")) << page3.toStdString();
}


TEST(QtVelaReportPrint, PageRangePrintsOnlyThosePages) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString fileName = dir.filePath("range.pdf");
	SampleSettings settings;
	SampleReport report(&settings);
	buildPrintedReport(report);
	QPrinter printer(QPrinter::HighResolution);
	setUpPdfPrinter(printer, fileName);
	// The range counts the report's pages from 1 and includes both ends.
	printer.setFromTo(2, 3);
	RecordingNotification notification;
	ASSERT_TRUE(report.print(&printer, QFont("DejaVu Sans", 10), &notification));
	EXPECT_EQ(pdfPages(fileName), 2);
	// The fraction is the report page over the page count of the whole report, not over the
	// printed pages: it starts at 2 / 3, and the page left out is not reported.
	EXPECT_EQ(notification.m_fractions, (std::vector<double>{ 2.0 / 3, 1.0 }));
	// Page 1 of the file is page 2 of the report.
	EXPECT_TRUE(pdfText(fileName, 1).contains("Second frame text"));
}


TEST(QtVelaReportPrint, UnwritableTargetIsReported) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString fileName = dir.filePath("missing/deeper/report.pdf");
	SampleSettings settings;
	SampleReport report(&settings);
	buildPrintedReport(report);
	QPrinter printer(QPrinter::HighResolution);
	setUpPdfPrinter(printer, fileName);
	// Must exist before print is called, because the message box comes up inside that call.
	test::ModalBoxWatcher watcher;
	EXPECT_FALSE(report.print(&printer, QFont("DejaVu Sans", 10), nullptr));
	EXPECT_EQ(watcher.count(), 1);
	EXPECT_EQ(watcher.m_title, "Cannot print report.");
	EXPECT_EQ(watcher.m_text, "Creating paint device failed.");
	EXPECT_FALSE(QFileInfo::exists(fileName));
	// A failed print must not create the missing folders either.
	EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}


TEST(QtVelaReportSemanticDocument, PageGeometryOfImagesAndPrinters) {
	SampleSettings settings;
	{
		SampleReport report(&settings);
		buildPrintedReport(report);
		// An image has no page layout of its own, so the document reports A4 upright with margins
		// of 15 mm, whatever the pixel size. The resolution does come from the image.
		QImage image = test::reportImage(1000, 1000);
		QtVela::SemanticDocument document = report.semanticDocument(&image, QFont("DejaVu Sans", 10));
		EXPECT_DOUBLE_EQ(document.pageWidthMm, 210);
		EXPECT_DOUBLE_EQ(document.pageHeightMm, 297);
		EXPECT_DOUBLE_EQ(document.marginLeftMm, 15);
		EXPECT_DOUBLE_EQ(document.marginBottomMm, 15);
		EXPECT_FALSE(document.landscape);
		EXPECT_DOUBLE_EQ(document.resolutionDpi, image.logicalDpiX());
	}
	{
		QTemporaryDir dir;
		SampleReport report(&settings);
		buildPrintedReport(report);
		QPrinter printer(QPrinter::HighResolution);
		setUpPdfPrinter(printer, dir.filePath("x.pdf"));
		// A printer brings its own page and margins. They are compared within 0.01 mm, while the
		// fixed values for an image have to match exactly.
		QtVela::SemanticDocument document = report.semanticDocument(&printer, QFont("DejaVu Sans", 10));
		EXPECT_NEAR(document.pageWidthMm, 210, 0.01);
		EXPECT_NEAR(document.pageHeightMm, 297, 0.01);
		EXPECT_NEAR(document.marginLeftMm, 20, 0.01);
		EXPECT_NEAR(document.marginTopMm, 20, 0.01);
		EXPECT_NEAR(document.marginRightMm, 20, 0.01);
		EXPECT_NEAR(document.marginBottomMm, 20, 0.01);
		EXPECT_DOUBLE_EQ(document.resolutionDpi, printer.resolution());
		ASSERT_EQ(document.frames.size(), 3u);
		EXPECT_EQ(document.frames[2].page, 3);
		EXPECT_TRUE(document.frames[2].onNewPage);
	}
}


TEST(QtVelaReportSemanticDocument, FramesAndBlocks) {
	SampleSettings settings(5);
	// Five kinds are consulted, 2 to 6. Kind 4 is left out here, which hides its frame later on.
	settings.m_frameIds = { 0, 1, 2, 3, 5 };
	SampleReport report(&settings);
	// The frames are not registered here but when the report calls this function, after the
	// remaining settings below are made.
	report.m_builder = [](SampleReport & r) {
		r.registerFrame(new test::RichFrame(&r, r.document(), "Caption", true, true, true), 2);
		// split on the 1000 x 2000 image: 1600 left, then three flagged items of 700
		r.registerFrame(new test::FixedFrame(&r, r.document(), { { 400, false } }), 5);
		// In the first frame the image takes 125 rows and the sketch 250; with the 400 of the
		// second frame at most 1225 of the 2000 rows remain. One item of 700 fits there, two would
		// need 1400, so the frame is divided one to two.
		r.registerFrame(new test::FixedFrame(&r, r.document(), { { 700, true }, { 700, true }, { 700, true } }), 3);
		// hidden by the settings
		r.registerFrame(new test::FixedFrame(&r, r.document(), { { 10, false } }), 4);
		// The frame itself is shown, as kind 5 is among the ids; just its items are hidden. It
		// therefore keeps its entry in the document, with no blocks in it.
		auto * allHidden = new test::FixedFrame(&r, r.document(), { { 10, false }, { 20, false } });
		allHidden->item(0)->setVisible(false);
		allHidden->item(1)->setVisible(false);
		r.registerFrame(allHidden, 5);
	};
	// The first and the third text go to the left and right of the header, the second to the
	// centre of the footer.
	report.setHeaderFooterData("Left", "Middle", "Right", QPixmap());
	QImage image = test::reportImage(1000, 2000);
	// Id 1 is the footer. It is taken out after the report was made, so semanticDocument has to
	// read the settings when it is called.
	settings.m_frameIds.erase(1);
	QtVela::SemanticDocument document = report.semanticDocument(&image, QFont("DejaVu Sans", 10));

	std::vector<std::pair<int, int>> kindsAndPages;
	for (const QtVela::SemanticFrame & f : document.frames)
		kindsAndPages.emplace_back(f.frameKind, f.page);
	// Guards against an empty list, because this check comes before the assertion on the size.
	const int firstPage = document.frames.empty() ? 0 : document.frames[0].page;
	EXPECT_EQ(firstPage, 1);
	// The entries are of kind 2, 5, 3, 3 and 5. The split frame has one for each page it is on,
	// the hidden frame of kind 4 has none.
	ASSERT_EQ(kindsAndPages.size(), 5u);
	EXPECT_EQ(kindsAndPages[2].first, 3);
	EXPECT_EQ(kindsAndPages[3].first, 3);
	EXPECT_EQ(kindsAndPages[2].second, 1);
	EXPECT_EQ(kindsAndPages[3].second, 2);
	EXPECT_EQ(document.frames[2].blocks.size(), 1u);
	EXPECT_EQ(document.frames[3].blocks.size(), 2u);
	EXPECT_EQ(kindsAndPages[4].first, 5);
	EXPECT_TRUE(document.frames[4].blocks.empty());

	const std::vector<QtVela::SemanticBlock> & blocks = document.frames[0].blocks;
	ASSERT_EQ(blocks.size(), 4u);
	EXPECT_EQ(blocks[0].kind, QtVela::SemanticBlock::Text);
	EXPECT_EQ(blocks[0].text, "Caption");
	EXPECT_DOUBLE_EQ(blocks[0].spaceBefore, 3);
	EXPECT_DOUBLE_EQ(blocks[0].spaceAfter, 5);
	// The height of a text depends on the font, so it is merely required to be positive.
	EXPECT_GT(blocks[0].height, 0);
	EXPECT_EQ(blocks[1].kind, QtVela::SemanticBlock::Table);
	EXPECT_EQ(blocks[1].table.rows, 2u);
	EXPECT_EQ(blocks[1].table.cells[1][0].text, "Brick");
	EXPECT_EQ(blocks[2].kind, QtVela::SemanticBlock::Image);
	EXPECT_EQ(blocks[2].sourceType, "ReportFrameItemImage");
	// 400 x 100 at half the width (500): 500 x 125
	EXPECT_DOUBLE_EQ(blocks[2].width, 500);
	EXPECT_DOUBLE_EQ(blocks[2].height, 125);
	EXPECT_EQ(blocks[3].sourceType, "ReportFrameItemConstructionView");
	EXPECT_EQ(blocks[3].caption, "Construction sketch.");
	EXPECT_DOUBLE_EQ(blocks[3].height, 250);
	EXPECT_FALSE(blocks[3].pngData.isEmpty());

	EXPECT_TRUE(document.header.visible);
	EXPECT_EQ(document.header.leftText, "Left");
	EXPECT_EQ(document.header.rightText, "Right");
	EXPECT_TRUE(document.header.logoPng.isEmpty());
	// Without a logo the height is 0 and not the 4.2 mm a logo would get.
	EXPECT_DOUBLE_EQ(document.header.logoHeightMm, 0);
	EXPECT_FALSE(document.footer.visible);
	// The footer's texts are filled in although it is not visible. Its left text is today's date
	// in the short format of the default locale.
	EXPECT_EQ(document.footer.leftText, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
	EXPECT_EQ(document.footer.centerText, "Middle");

	// A copy shares nothing that can be changed through it: neither texts, nested blocks nor the
	// list of frames reach back into the original.
	QtVela::SemanticDocument copy = document;
	copy.frames[0].blocks[0].text = "changed";
	copy.header.leftText = "changed";
	copy.frames.pop_back();
	EXPECT_EQ(document.frames[0].blocks[0].text, "Caption");
	EXPECT_EQ(document.header.leftText, "Left");
	EXPECT_EQ(document.frames.size(), 5u);
}


TEST(QtVelaReportSemanticDocument, LogoIsExportedWithItsHeight) {
	SampleSettings settings;
	SampleReport report(&settings, { frame(10) });
	QPixmap logo(200, 100);
	logo.fill(Qt::blue);
	report.setHeaderFooterData("Left", "", "", logo);
	QImage image = test::reportImage(1000, 1000);
	QtVela::SemanticDocument document = report.semanticDocument(&image, QFont("DejaVu Sans", 10));
	QImage png;
	ASSERT_TRUE(png.loadFromData(document.header.logoPng, "PNG"));
	// The logo is exported with its own pixels, not scaled to the 84 x 42 it takes on the page;
	// the height in millimetres is handed over beside it.
	EXPECT_EQ(png.size(), QSize(200, 100));
	EXPECT_DOUBLE_EQ(document.header.logoHeightMm, 4.2);
}


TEST(QtVelaFormatTags, SteppingAndHtml) {
	using namespace QtVela;
	// The tag is a plain int so that the table can also hold a number that is no format tag.
	struct Case { int tag; FormatTags smaller; FormatTags bigger; };
	const Case cases[] = {
		{ FT_None, FT_Small, FT_H4 }, { FT_H1, FT_H2, FT_H1 }, { FT_H2, FT_H3, FT_H1 },
		{ FT_H3, FT_H4, FT_H2 }, { FT_H4, FT_None, FT_H3 }, { FT_Small, FT_Small, FT_None },
		{ 6, FT_None, FT_None },
	};
	// Downwards the steps run from H1 through H2, H3, H4 and none to small, upwards the same way
	// back. Both ends stay where they are, and an unknown number such as 6 becomes FT_None in
	// either direction.
	for (const Case & c : cases) {
		EXPECT_EQ(smallerFormatTag(static_cast<FormatTags>(c.tag)), c.smaller) << c.tag;
		EXPECT_EQ(biggerFormatTag(static_cast<FormatTags>(c.tag)), c.bigger) << c.tag;
	}
	// The text is put between the tags as it is, without escaping, so markup in a caption stays
	// markup. FT_None and unknown tags return the text alone.
	EXPECT_EQ(htmlCaptionFormat("a&b<c", FT_H2), "<h2>a&b<c</h2>");
	EXPECT_EQ(htmlCaptionFormat("x", FT_H1), "<h1>x</h1>");
	EXPECT_EQ(htmlCaptionFormat("x", FT_Small), "<small>x</small>");
	EXPECT_EQ(htmlCaptionFormat("a&b<c", FT_None), "a&b<c");
	EXPECT_EQ(htmlCaptionFormat("a&b<c", static_cast<FormatTags>(9)), "a&b<c");
}


TEST(QtVelaReportLog, FrameUpdatesAreLoggedOnlyToANamedFile) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	SampleSettings settings;
	SampleReport report(&settings, { frame(20) });
	QImage image = test::reportImage(1000, 1000);

	// closed: setting an empty name changes nothing
	report.setLogfile("");
	EXPECT_FALSE(QtVela::Logger::instance().isOpen());

	// an unwritable name leaves the log closed; the layout goes on
	report.setLogfile(dir.filePath("missing/layout.log").toStdString());
	EXPECT_FALSE(QtVela::Logger::instance().isOpen());
	layOut(report, image);
	EXPECT_EQ(report.pageCount(), 1);

	const std::string logName = dir.filePath("layout.log").toStdString();
	report.setLogfile(logName);
	EXPECT_TRUE(QtVela::Logger::instance().isOpen());
	report.frameByKind(2).front()->item(0)->setXPos(0);
	layOut(report, image);
	// Closing the log writes out what is still buffered, so the file is complete when it is read
	// below. It also keeps the shared logger from recording the layouts of later tests.
	report.setLogfile("");
	EXPECT_FALSE(QtVela::Logger::instance().isOpen());

	std::ifstream in(logName);
	std::stringstream content;
	content << in.rdbuf();
	const std::string text = content.str();
	// rfind with position 0 can match at the start alone, so this checks that the log begins with
	// the frame's line.
	EXPECT_EQ(text.rfind("Frame: ", 0), 0u) << text;
	EXPECT_NE(text.find("FixedFrame"), std::string::npos) << text;
	EXPECT_NE(text.find("FixedItem"), std::string::npos) << text;
	// 20.000000 is the height given to frame(20), written with six decimals.
	EXPECT_NE(text.find("\nb: 0.000000\nh: 20.000000\na: 0.000000\n\n\n"), std::string::npos) << text;
}
