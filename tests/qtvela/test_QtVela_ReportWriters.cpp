// The export writers: AsciiDoc, HTML and ODT files of hand-built semantic documents and of the
// sample report, read back as text, with an XML reader and unpacked.

#include <cmath>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <gtest/gtest.h>

#include <QtVela_AsciiDocReportWriter.h>
#include <QtVela_HtmlReportWriter.h>
#include <QtVela_OdtReportWriter.h>

#include "QtVelaPdfTestSupport.h"
#include "QtVelaReportTestSupport.h"
#include "QtVelaTestSupport.h"
#include "QtVelaXmlTestSupport.h"
#include "TestMessageCapture.h"

using QtVela::SemanticBlock;
using QtVela::SemanticDocument;
using QtVela::SemanticFrame;
using QtVela::TableExportCell;
using QtVela::TableExportModel;

namespace {

// The transparent default marks a cell without a colour of its own. Such a cell gets no style
// attribute in HTML and an empty entry in the colour list of the ODT patch, so tests can tell "no
// colour" from a colour that was asked for.
TableExportCell cell(const QString & text, QColor background = Qt::transparent) {
	TableExportCell c;
	c.text = text;
	c.backgroundColor = background;
	return c;
}

/*! 2 x 3, one header row, columns 100, 200, 0 wide, rows 20 high, white:
		Name | a|b      | (red, empty)
		x (two columns) | <p>two</p><p>lines</p>
*/
TableExportModel resultsTable() {
	TableExportModel table;
	table.rows = 2;
	table.cols = 3;
	table.headerRows = 1;
	table.sizeWidth = 300;
	table.sizeHeight = 40;
	table.background = Qt::white;
	// The widths 100 and 200 of 300 come out as 33% and 67% in AsciiDoc. The column of width 0
	// takes part as well and is written as 1%, which is why it belongs to the sample.
	for (double size : { 100.0, 200.0, 0.0 }) {
		QtVela::TableExportSizeFormat format;
		format.size = size;
		table.columnFormats.push_back(format);
	}
	for (int r = 0; r < 2; ++r) {
		QtVela::TableExportSizeFormat format;
		format.size = 20;
		table.rowFormats.push_back(format);
	}
	table.cells.push_back({ cell("Name"), cell("a|b"), cell("", QColor(255, 0, 0)) });
	TableExportCell merged = cell("x");
	merged.colSpan = 2;
	merged.isMergeOrigin = true;
	// A merged range keeps the grid rectangular: its origin carries the span and each position it
	// hides holds a covered placeholder, so the last cell keeps column index 2. AsciiDoc and HTML
	// leave the placeholder out and state the span at the origin; ODT writes it as a
	// covered-table-cell.
	TableExportCell covered = cell("");
	covered.covered = true;
	covered.colSpan = 2;
	table.cells.push_back({ merged, covered, cell("<p>two</p><p>lines</p>") });
	return table;
}

// Without html the text itself is the content, written literally by the HTML export. With html the
// markup supplies the content, even when text is empty or says something else.
SemanticBlock textBlock(const QString & text, const QString & html = QString()) {
	SemanticBlock block;
	block.kind = SemanticBlock::Text;
	block.text = text;
	block.html = html;
	return block;
}

SemanticBlock tableBlock(const TableExportModel & table) {
	SemanticBlock block;
	block.kind = SemanticBlock::Table;
	block.table = table;
	return block;
}

// Encodes a one-coloured picture in memory, since a block carries PNG bytes and not a QImage. The
// buffer writes straight into the byte array, which is complete once save() has returned.
QByteArray png(int width, int height, QColor color = Qt::blue) {
	QImage image(width, height, QImage::Format_ARGB32);
	image.fill(color);
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	return bytes;
}

// A picture comes either from embedded bytes or from a path. When both are given, the HTML export
// links the path and writes no file for the bytes. The ODT export loads a picture that has only a
// path, and fails if it cannot.
SemanticBlock imageBlock(const QByteArray & data, const QString & caption = QString(), const QString & path = QString()) {
	SemanticBlock block;
	block.kind = SemanticBlock::Image;
	block.pngData = data;
	block.caption = caption;
	block.imagePath = path;
	return block;
}

SemanticFrame frameOf(std::vector<SemanticBlock> blocks, bool onNewPage = false) {
	SemanticFrame frame;
	frame.frameKind = 2;
	frame.page = 1;
	frame.onNewPage = onNewPage;
	frame.blocks = std::move(blocks);
	return frame;
}

/*! One frame: the text block "Results" and the results table. */
SemanticDocument resultsDocument() {
	SemanticDocument document;
	document.font = QFont("DejaVu Sans", 10);
	document.frames.push_back(frameOf({ textBlock("Results"), tableBlock(resultsTable()) }));
	return document;
}

// Decodes a file as UTF-8 for comparisons of text. test::readText() gives the raw bytes and is
// called with its namespace where contents must match byte for byte.
QString readText(const QString & path) {
	return QString::fromUtf8(test::readText(path));
}

// Folders are listed along with files and the names are sorted, so a whole directory can be
// compared with one list. A directory that does not exist also gives an empty list: an empty
// result alone does not prove that the folder is there.
QStringList filesIn(const QString & dir) {
	return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

/*! The lines of an AsciiDoc export after its head (title, ":toc:", empty, export line, empty);
	the export line is checked as an ISO time.
*/
QStringList bodyLines(const QString & text) {
	// A text that ends in a newline splits into a last empty string, so the expected lists end
	// with one "" more than there are lines. A text that is too short comes back as a single
	// marker line: the indexes below stay in range, and the caller's comparison fails with the
	// text in its message.
	QStringList lines = text.split('\n');
	if (lines.size() < 5)
		return { "too short: " + text };
	// EXPECT_ and not ASSERT_, because the fatal macros return without a value and so compile only
	// in functions returning void.
	EXPECT_EQ(lines[0], "= Report Export");
	EXPECT_EQ(lines[1], ":toc:");
	EXPECT_EQ(lines[2], "");
	// The anchors admit whole seconds only; a fraction or a time zone after them would not match.
	EXPECT_TRUE(QRegularExpression("^Exported: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$").match(lines[3]).hasMatch()) << lines[3].toStdString();
	EXPECT_EQ(lines[4], "");
	return lines.mid(5);
}

} // namespace


// *** AsciiDoc ***

TEST(QtVelaAsciiDocWriter, ResultsTableExactly) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	SemanticDocument document = resultsDocument();
	// a second frame with the same table: titled by its first cell, the swatch file is reused
	document.frames.push_back(frameOf({ tableBlock(resultsTable()) }));
	QtVela::AsciiDocReportWriter writer;
	QString error;
	ASSERT_TRUE(writer.write(document, dir.filePath("report.adoc"), &error)) << error.toStdString();
	// An empty cell with a colour is exported as a small picture, 1 pixel wide and as high as the
	// row, 20. The name is built from the colour and the size, so the equal cell of the second
	// table leads to the same file and the folder holds one picture for two uses.
	const QString swatch = "|image:report_images/swatch_255_0_0_255_1_20_1.png[\"\",width=1,height=20] ";
	// The column shares are 100/300 and 200/300, rounded. The bar in "a|b" is escaped because it
	// would open a new cell, and the empty line divides the header row from the body. "2+|" spans
	// two columns, the covered cell is not written, and the two paragraphs of the last cell are
	// joined by a blank.
	const QStringList table{ "[cols=\"33%,67%,1%\"]", "|===", "|Name", "|a\\|b", swatch, "", "2+|x", "|two lines", "|===", "" };
	QStringList expected{ "== Results", "" };
	// The first frame's text block serves as its heading and is not repeated below it. The second
	// frame has no text block and takes "Name" from its first cell, which nevertheless stays in
	// the table.
	expected << table << "== Name" << "" << table << "";
	EXPECT_EQ(bodyLines(readText(dir.filePath("report.adoc"))), expected);
	EXPECT_EQ(filesIn(dir.filePath("report_images")), QStringList{ "swatch_255_0_0_255_1_20_1.png" });
	QImage image(dir.filePath("report_images/swatch_255_0_0_255_1_20_1.png"));
	EXPECT_EQ(image.size(), QSize(1, 20));
	// A QColor made from a QRgb ignores its alpha, so this compares red, green and blue only.
	EXPECT_EQ(QColor(image.pixel(0, 10)), QColor(255, 0, 0));
	EXPECT_EQ(writer.formatId(), "asciidoc");
	EXPECT_EQ(writer.fileFilter(), "AsciiDoc file (*.adoc)");
	EXPECT_EQ(writer.fileExtensions(), QStringList{ "adoc" });
}


// The folder "deeper" does not exist beforehand, so the writer has to create the whole path. The
// error pointer may be null. The images folder is made even when no picture follows, and the body
// consists of just the empty string behind the last newline.
TEST(QtVelaAsciiDocWriter, EmptyDocumentHasTheHeadAndAnEmptyImagesFolder) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	QtVela::AsciiDocReportWriter writer;
	ASSERT_TRUE(writer.write(SemanticDocument(), dir.filePath("deeper/empty.adoc"), nullptr));
	EXPECT_EQ(bodyLines(readText(dir.filePath("deeper/empty.adoc"))), QStringList{ "" });
	EXPECT_TRUE(QFileInfo(dir.filePath("deeper/empty_images")).isDir());
	EXPECT_TRUE(filesIn(dir.filePath("deeper/empty_images")).isEmpty());
}


TEST(QtVelaAsciiDocWriter, FrameTitlesSpansAndHeaderRows) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// 5 x 3 without column formats, two header rows, a 2 x 3 merged range from row 2
	TableExportModel table;
	table.rows = 5;
	table.cols = 3;
	table.headerRows = 2;
	table.cells = { { cell("h1"), cell("h2"), cell("h3") }, { cell("r1a"), cell("r1b"), cell("r1c") } };
	TableExportCell origin = cell("m");
	// The range starts at row 2 and covers 2 x 3 positions: the origin, one placeholder beside it
	// and two in each of the next two rows. It is written once as "2.3+|m", columns before rows,
	// and the rows below contribute only "|c3" and "|c4". Without column formats the columns are
	// merely counted, "3*".
	origin.colSpan = 2;
	origin.rowSpan = 3;
	TableExportCell covered = cell("");
	covered.covered = true;
	table.cells.push_back({ origin, covered, cell("c2") });
	table.cells.push_back({ covered, covered, cell("c3") });
	table.cells.push_back({ covered, covered, cell("c4") });

	SemanticDocument document;
	// A frame's heading comes from its first block: the first line of its text, with markup
	// resolved, or "Frame" and the one-based position when that block is a picture. A block that
	// says nothing beyond the heading, such as "Heading", is not repeated. One with more lines
	// stays whole, so "First" and "Title" appear twice.
	document.frames.push_back(frameOf({ textBlock("First\nSecond line"), tableBlock(table) }));
	document.frames.push_back(frameOf({ textBlock("Heading", "<h2 class=\"t\">Heading</h2>") }));
	document.frames.push_back(frameOf({ imageBlock(QByteArray(), "", "pictures/chart.png") }));
	document.frames.push_back(frameOf({ textBlock("", "<h3>Title</h3><p>More text</p>") }));
	QtVela::AsciiDocReportWriter writer;
	ASSERT_TRUE(writer.write(document, dir.filePath("titles.adoc"), nullptr));
	const QStringList expected{
		"== First", "", "First", "Second line", "",
		"[cols=\"3*\"]", "|===", "|h1", "|h2", "|h3", "|r1a", "|r1b", "|r1c", "", "2.3+|m", "|c2", "|c3", "|c4", "|===", "",
		"== Heading", "",
		"== Frame 3", "", "image::pictures/chart.png[Figure]", "",
		"== Title", "", "Title", "More text", "", "" };
	EXPECT_EQ(bodyLines(readText(dir.filePath("titles.adoc"))), expected);
	// the picture was referenced as given, not copied
	EXPECT_TRUE(filesIn(dir.filePath("titles_images")).isEmpty());
}


// Text from a report must arrive as text, whatever AsciiDoc would read into it. Block text,
// headings and table cells are escaped in different ways, so the test sends markup through all
// three.
TEST(QtVelaAsciiDocWriter, ReportTextCannotChangeTheDocumentStructure) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// At the start of a line, the first five lines would be an include directive, the fence of a
	// passthrough block, a table delimiter, an inline passthrough and an attribute entry. The
	// writer puts "{empty}" in front, an attribute that expands to nothing, so the line no longer
	// begins with the markup. The sixth line has its colon in the middle and stays as it is.
	const QString attack = "include::/etc/passwd[]\n++++\n|===\n+++<script>x</script>+++\n"
						   "  :toc-title: x\nordinary text, with a colon: here\n\nsecond paragraph";
	TableExportModel table;
	table.rows = 1;
	table.cols = 1;
	// Cell text is taken as rich text: the b tags vanish and "raw" remains, while the script tags
	// in the block text above are kept as characters. The passthrough marks that survive, "+++",
	// "$$" and "pass:", each get a backslash.
	table.cells = { { cell("a +++<b>raw</b>+++ $$x$$ pass:[y]") } };
	SemanticDocument document;
	document.frames.push_back(frameOf({ textBlock("Title $$x$$"), textBlock(attack), tableBlock(table) }));
	QtVela::AsciiDocReportWriter writer;
	ASSERT_TRUE(writer.write(document, dir.filePath("a.adoc"), nullptr));
	const QStringList expected{
		"== Title \\$$x\\$$", "",
		"{empty}include::/etc/passwd[]",
		"{empty}\\++++",
		"{empty}|===",
		"{empty}\\+++<script>x</script>\\+++",
		"{empty}  :toc-title: x",
		"ordinary text, with a colon: here",
		"",
		"second paragraph", "",
		"[cols=\"1*\"]", "|===", "|a \\+++raw\\+++ \\$$x\\$$ \\pass:[y]", "|===", "", "" };
	EXPECT_EQ(bodyLines(readText(dir.filePath("a.adoc"))), expected);
}


// Each failure is provoked with a file where a folder is needed, or a folder where a file is
// needed. Such an obstacle works for any user, whereas missing write permission would not stop a
// test run as root.
TEST(QtVelaAsciiDocWriter, FailuresAreReportedAndLeaveTheTargetUntouched) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	ASSERT_TRUE(test::writeText(dir.filePath("blocker"), "file"));
	QDir(dir.path()).mkpath("isdir.adoc");
	// a folder where the picture and the swatch files go
	QDir(dir.path()).mkpath("pic_images/frame_1_block_1_1.png");
	QDir(dir.path()).mkpath("swatch_images/swatch_255_0_0_255_1_20_1.png");
	ASSERT_TRUE(test::writeText(dir.filePath("pic.adoc"), "old"));
	ASSERT_TRUE(test::writeText(dir.filePath("swatch.adoc"), "old"));
	ASSERT_TRUE(test::writeText(dir.filePath("img_images"), "file"));

	SemanticDocument pictures;
	pictures.frames.push_back(frameOf({ imageBlock(png(4, 4)) }));
	struct Case { QString target; SemanticDocument document; QString message; };
	// The message names the path that caused the failure, which is not always the target: a
	// missing parent folder, the images folder, or one picture inside it.
	const Case cases[] = {
		{ dir.filePath("blocker/sub/r.adoc"), resultsDocument(), QString("Cannot create directory '%1'.").arg(dir.filePath("blocker/sub")) },
		{ dir.filePath("img.adoc"), resultsDocument(), QString("Cannot create image directory '%1'.").arg(dir.filePath("img_images")) },
		{ dir.filePath("isdir.adoc"), resultsDocument(), QString("Cannot open file '%1' for writing.").arg(dir.filePath("isdir.adoc")) },
		{ dir.filePath("pic.adoc"), pictures, QString("Cannot write file '%1'.").arg(dir.filePath("pic_images/frame_1_block_1_1.png")) },
		{ dir.filePath("swatch.adoc"), resultsDocument(), QString("Cannot write file '%1'.").arg(dir.filePath("swatch_images/swatch_255_0_0_255_1_20_1.png")) },
	};
	QtVela::AsciiDocReportWriter writer;
	for (const Case & c : cases) {
		QString error;
		EXPECT_FALSE(writer.write(c.document, c.target, &error)) << c.target.toStdString();
		EXPECT_EQ(error, c.message);
		// The same failure once more without a place for the message: the result must still be
		// false.
		EXPECT_FALSE(writer.write(c.document, c.target, nullptr));
	}
	// Both targets existed before the export, so a picture that cannot be written must not cost
	// the user the earlier report. The listing below also contains isdir_images: the images folder
	// is created before the target is opened and stays after the failure.
	EXPECT_EQ(test::readText(dir.filePath("pic.adoc")), "old");
	EXPECT_EQ(test::readText(dir.filePath("swatch.adoc")), "old");
	// no temporary file stays behind
	EXPECT_EQ(filesIn(dir.path()), (QStringList{ "blocker", "img_images", "isdir.adoc", "isdir_images", "pic.adoc",
												 "pic_images", "swatch.adoc", "swatch_images" }));
}


// *** HTML ***

namespace {

// Reading the page with an XML parser also proves that it is well-formed. A parse error is
// recorded but does not stop the caller, which goes on with whatever tree came back.
test::XmlNode readHtml(const QString & path) {
	QString error;
	test::XmlNode html = test::parseXml(test::readText(path), &error);
	EXPECT_TRUE(error.isEmpty()) << error.toStdString();
	return html;
}

} // namespace


// The same table as in the AsciiDoc test, now with spans and colours as attributes. Missing
// children come back as null, so each element is asserted where a later line depends on it, and
// the pointers stay valid as long as the parsed tree lives.
TEST(QtVelaHtmlWriter, ResultsTableAsXhtml) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	QtVela::HtmlReportWriter writer;
	ASSERT_TRUE(writer.write(resultsDocument(), dir.filePath("report.html"), nullptr));
	const test::XmlNode html = readHtml(dir.filePath("report.html"));
	EXPECT_EQ(html.name, "html");
	EXPECT_EQ(html.namespaceUri, "http://www.w3.org/1999/xhtml");
	ASSERT_NE(html.child("head"), nullptr);
	ASSERT_NE(html.child("head")->child("title"), nullptr);
	EXPECT_EQ(html.child("head")->child("title")->allText(), "Report Export");
	EXPECT_EQ(html.child("head")->child("meta")->attribute("charset"), "utf-8");
	const test::XmlNode * body = html.child("body");
	ASSERT_NE(body, nullptr);
	EXPECT_EQ(body->child("h1")->allText(), "Report Export");
	EXPECT_TRUE(body->child("p")->allText().startsWith("Exported: "));
	const std::vector<const test::XmlNode *> sections = body->elements("section");
	ASSERT_EQ(sections.size(), 1u);
	EXPECT_EQ(sections[0]->attribute("class"), "report-frame");
	EXPECT_EQ(sections[0]->child("h2")->allText(), "Results");
	// the title block is not repeated
	EXPECT_TRUE(sections[0]->elements("div").empty());

	const test::XmlNode * table = sections[0]->child("table");
	ASSERT_NE(table, nullptr);
	const std::vector<const test::XmlNode *> rows = table->elements("tr");
	ASSERT_EQ(rows.size(), 2u);
	const std::vector<const test::XmlNode *> head = rows[0]->elements("th");
	ASSERT_EQ(head.size(), 3u);
	EXPECT_TRUE(rows[0]->elements("td").empty());
	EXPECT_EQ(head[0]->allText(), "Name");
	EXPECT_EQ(head[1]->allText(), "a|b");
	EXPECT_FALSE(head[1]->hasAttribute("style"));
	// The digits are red, green, blue and then alpha, the order of CSS. QColor's own HexArgb name
	// would put alpha first and give #ffff0000.
	EXPECT_EQ(head[2]->attribute("style"), "background-color:#ff0000ff;");
	const std::vector<const test::XmlNode *> cells = rows[1]->elements("td");
	// Two elements for three columns: the first spans two and the covered cell is left out, since
	// an extra td would push the last cell into a fourth column.
	ASSERT_EQ(cells.size(), 2u);
	EXPECT_EQ(cells[0]->attribute("colspan"), "2");
	EXPECT_FALSE(cells[0]->hasAttribute("rowspan"));
	EXPECT_EQ(cells[0]->allText(), "x");
	EXPECT_EQ(cells[1]->allText(), "two\nlines");
	// HTML shows the red cell through its style, so no swatch picture is written here.
	EXPECT_TRUE(filesIn(dir.filePath("report_images")).isEmpty());
}


// Follows pictures through the numbering of their files, their captions and the headings of their
// frames. The embedded pictures differ in size, so no two of them have the same bytes.
TEST(QtVelaHtmlWriter, PicturesTitlesAndPageBreaks) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QByteArray fifth = png(5, 3, Qt::red);
	SemanticBlock pageBreak;
	pageBreak.kind = SemanticBlock::PageBreak;
	// Its kind stays at the default, for which the HTML export writes nothing. It still counts as
	// the third block of its frame, which shows in the file name of the picture after it.
	SemanticBlock other;
	other.sourceType = "SomeItem";
	SemanticDocument document;
	document.frames.push_back(frameOf({ imageBlock(png(1, 1), "Chart.") }));
	document.frames.push_back(frameOf({ imageBlock(png(2, 2)), pageBreak, other, imageBlock(png(3, 3)) }));
	document.frames.push_back(frameOf({ imageBlock(png(4, 4)) }));
	document.frames.push_back(frameOf({ textBlock("Two\nlines"), imageBlock(png(6, 6), "", "given dir/pic.png"),
										imageBlock(fifth, " Last ") }));
	document.frames.push_back(frameOf({}));
	QtVela::HtmlReportWriter writer;
	ASSERT_TRUE(writer.write(document, dir.filePath("report.html"), nullptr));

	// The numbers in a name are the frame, the position of the block in it and a running count of
	// the embedded pictures. In frame 2 the second picture follows a page break and the skipped
	// item: block 4, picture 3. In frame 4 the picture given by path takes block 2 but no picture
	// number, so the next one is block 3, picture 5.
	EXPECT_EQ(filesIn(dir.filePath("report_images")), (QStringList{ "frame_1_block_1_1.png", "frame_2_block_1_2.png",
		"frame_2_block_4_3.png", "frame_3_block_1_4.png", "frame_4_block_3_5.png" }));
	// Byte equality shows that embedded PNG data is stored as given and not encoded again.
	EXPECT_EQ(test::readText(dir.filePath("report_images/frame_4_block_3_5.png")), fifth);

	const test::XmlNode html = readHtml(dir.filePath("report.html"));
	const std::vector<const test::XmlNode *> sections = html.child("body")->elements("section");
	ASSERT_EQ(sections.size(), 5u);
	EXPECT_EQ(sections[0]->child("h2")->allText(), "Frame 1");
	EXPECT_EQ(sections[0]->child("figure")->child("img")->attribute("alt"), "Chart.");
	EXPECT_EQ(sections[0]->child("figure")->child("figcaption")->allText(), "Chart.");
	EXPECT_EQ(sections[1]->child("hr")->attribute("class"), "page-break");
	EXPECT_EQ(sections[1]->elements("figure").size(), 2u);
	EXPECT_EQ(sections[1]->children.size(), 4u);	// h2, figure, hr, figure: nothing for the other item
	EXPECT_EQ(sections[2]->child("h2")->allText(), "Frame 3");
	// a two-line title block stays
	EXPECT_EQ(sections[3]->child("h2")->allText(), "Two");
	EXPECT_EQ(sections[3]->child("div")->allText(), "Two\nlines");
	const std::vector<const test::XmlNode *> figures = sections[3]->elements("figure");
	ASSERT_EQ(figures.size(), 2u);
	EXPECT_EQ(figures[0]->child("img")->attribute("src"), "given dir/pic.png");
	// An empty caption gives the alternative text "Figure" and no figcaption. A caption with
	// blanks around it is trimmed, as " Last " shows.
	EXPECT_EQ(figures[0]->child("img")->attribute("alt"), "Figure");
	EXPECT_EQ(figures[0]->child("figcaption"), nullptr);
	EXPECT_EQ(figures[1]->child("img")->attribute("src"), "report_images/frame_4_block_3_5.png");
	EXPECT_EQ(figures[1]->child("img")->attribute("alt"), "Last");
	// A frame without blocks still gets a section with its numbered heading, unlike in the ODT
	// export, which leaves such a frame out.
	EXPECT_EQ(sections[4]->children.size(), 1u);
	EXPECT_EQ(sections[4]->child("h2")->allText(), "Frame 5");
}


TEST(QtVelaHtmlWriter, TextWithoutHtmlIsWrittenLiterally) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	SemanticDocument document;
	document.frames.push_back(frameOf({ textBlock("Title"), textBlock("<b>a</b> & <script>x</script>"),
										textBlock("ignored", "<p>one</p><p>two</p>") }));
	QtVela::HtmlReportWriter writer;
	ASSERT_TRUE(writer.write(document, dir.filePath("t.htm"), nullptr));
	const test::XmlNode html = readHtml(dir.filePath("t.htm"));
	const std::vector<const test::XmlNode *> divs = html.child("body")->child("section")->elements("div");
	ASSERT_EQ(divs.size(), 2u);
	// A single text node means that the angle brackets were escaped; tags taken as markup would
	// show up as child elements.
	EXPECT_TRUE(divs[0]->children.size() == 1 && divs[0]->children[0].name == "#text");
	EXPECT_EQ(divs[0]->allText(), "<b>a</b> & <script>x</script>");
	EXPECT_EQ(divs[1]->allText(), "one\ntwo");
	EXPECT_TRUE(html.all("script").empty());
}


TEST(QtVelaHtmlWriter, PictureLinksAreEncodedPerSegment) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	SemanticDocument document;
	document.frames.push_back(frameOf({ imageBlock(png(2, 2)) }));
	QtVela::HtmlReportWriter writer;
	ASSERT_TRUE(writer.write(document, dir.filePath("report #1.html"), nullptr));
	const test::XmlNode html = readHtml(dir.filePath("report #1.html"));
	// Blank and # are encoded as %20 and %23, as a bare # would end the path and begin a fragment.
	// The slash between folder and file has to stay, so the two names are encoded one at a time.
	// On disk the folder keeps its plain name.
	EXPECT_EQ(html.all("img").at(0)->attribute("src"), "report%20%231_images/frame_1_block_1_1.png");
	EXPECT_TRUE(QFileInfo::exists(dir.filePath("report #1_images/frame_1_block_1_1.png")));
}


// The first failure concerns the images folder, the second a single picture. In neither case does
// a new page appear: "blocked.html" is not created and "pic.html" keeps its old text.
TEST(QtVelaHtmlWriter, FailuresAreReportedAndLeaveThePageUntouched) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	ASSERT_TRUE(test::writeText(dir.filePath("blocked_images"), "file"));
	ASSERT_TRUE(test::writeText(dir.filePath("pic.html"), "old"));
	QDir(dir.path()).mkpath("pic_images/frame_1_block_1_1.png");
	SemanticDocument pictures;
	pictures.frames.push_back(frameOf({ imageBlock(png(2, 2)) }));
	QtVela::HtmlReportWriter writer;
	QString error;
	EXPECT_FALSE(writer.write(resultsDocument(), dir.filePath("blocked.html"), &error));
	EXPECT_EQ(error, QString("Cannot create directory '%1'.").arg(dir.filePath("blocked_images")));
	EXPECT_FALSE(QFileInfo::exists(dir.filePath("blocked.html")));
	EXPECT_FALSE(writer.write(pictures, dir.filePath("pic.html"), &error));
	EXPECT_EQ(error, QString("Cannot open file '%1' for writing.").arg(dir.filePath("pic_images/frame_1_block_1_1.png")));
	EXPECT_EQ(test::readText(dir.filePath("pic.html")), "old");
	EXPECT_EQ(filesIn(dir.path()), (QStringList{ "blocked_images", "pic.html", "pic_images" }));
}


// *** ODT styles ***

namespace {

/*! Keeps the patch it is given. */
class PatchRecorder : public QtVela::OdtReportWriter {
public:
	// write() passes the patch for the finished package through this virtual method. The override
	// copies it and then calls the base, so the export runs as usual and the test can look at the
	// patch afterwards. Another write() replaces the copy.
	bool patchPackage(const QString & filePath, const QtVela::OdtPackagePatch & patch, QString * errorMessage) const override {
		m_patch = patch;
		return QtVela::OdtReportWriter::patchPackage(filePath, patch, errorMessage);
	}
	// Mutable because patchPackage() is const and still has to store the patch.
	mutable QtVela::OdtPackagePatch m_patch;
};

// The styles depend on the document alone, so these tests need neither a file nor a package.
test::XmlNode styles(const SemanticDocument & document) {
	QString error;
	test::XmlNode root = test::parseXml(QtVela::OdtReportWriter().buildStylesXml(document), &error);
	EXPECT_TRUE(error.isEmpty()) << error.toStdString();
	return root;
}

/*! The paragraph style of that name. */
const test::XmlNode * paragraphStyle(const test::XmlNode & root, const QString & name) {
	// The result points into root and is valid only as long as that tree lives; null means that
	// there is no such style.
	for (const test::XmlNode * style : root.all("style:style"))
		if (style->attribute("style:name") == name)
			return style;
	return nullptr;
}

/*! The content of a header or footer paragraph: texts as they stand, elements by name. */
QStringList decorationContent(const test::XmlNode & root, const QString & part) {
	// Returns copies, so it may be called with a temporary tree. An element with text becomes
	// "name=text", such as "text:page-number=1", and one without becomes its bare name. A missing
	// header or footer, or one without a paragraph, gives an empty list.
	QStringList content;
	const std::vector<const test::XmlNode *> parts = root.all(part);
	if (parts.empty() || parts[0]->child("text:p") == nullptr)
		return content;
	for (const test::XmlNode & c : parts[0]->child("text:p")->children)
		content << (c.name == "#text" ? c.text : c.name + (c.allText().isEmpty() ? QString() : "=" + c.allText()));
	return content;
}

} // namespace


TEST(QtVelaOdtStyles, PageFontsAndHeadings) {
	SemanticDocument document;
	document.font = QFont("DejaVu Sans", 10);
	// A font sized in pixels reports no point size. The loop expects the same sizes for both
	// documents, so the base falls back to 10 pt; a conversion of 12 pixels at 96 dpi would give 9
	// pt.
	QFont pixelFont("DejaVu Sans");
	pixelFont.setPixelSize(12);
	SemanticDocument withoutPointSize = document;
	withoutPointSize.font = pixelFont;
	for (const SemanticDocument & d : { document, withoutPointSize }) {
		const test::XmlNode root = styles(d);
		EXPECT_EQ(root.name, "office:document-styles");
		EXPECT_EQ(root.attribute("office:version"), "1.2");
		const test::XmlNode * page = root.all("style:page-layout-properties").at(0);
		EXPECT_EQ(page->attribute("fo:page-width"), "210.00mm");
		EXPECT_EQ(page->attribute("fo:page-height"), "297.00mm");
		EXPECT_EQ(page->attribute("style:print-orientation"), "portrait");
		for (const char * margin : { "fo:margin-top", "fo:margin-bottom", "fo:margin-left", "fo:margin-right" })
			EXPECT_EQ(page->attribute(margin), "15.00mm") << margin;
		// (210 - 30) mm = 510.24 pt
		const std::vector<const test::XmlNode *> tabs = paragraphStyle(root, "Footer")->all("style:tab-stop");
		// Left, centre and right text share one paragraph and are placed by two tab stops: half
		// the text width, 510.24 / 2 = 255.12 pt, and the full width.
		ASSERT_EQ(tabs.size(), 2u);
		EXPECT_EQ(tabs[0]->attribute("style:position"), "255.12pt");
		EXPECT_EQ(tabs[0]->attribute("style:type"), "center");
		EXPECT_EQ(tabs[1]->attribute("style:position"), "510.24pt");
		EXPECT_EQ(tabs[1]->attribute("style:type"), "right");
		EXPECT_EQ(root.all("style:default-style").at(0)->child("style:text-properties")->attribute("fo:font-size"), "10.0pt");
		// With a base of 10 pt the four levels are 2, 1.5, 1.2 and 1 times that size; level 4
		// differs from body text by its weight only.
		const char * const sizes[] = { "20.0pt", "15.0pt", "12.0pt", "10.0pt" };
		for (int level = 1; level <= 4; ++level) {
			// ODF writes a blank in a style name as _20_, its hexadecimal code, so this is the
			// style "Heading 1" and so on.
			const test::XmlNode * heading = paragraphStyle(root, QString("Heading_20_%1").arg(level));
			ASSERT_NE(heading, nullptr);
			EXPECT_EQ(heading->attribute("style:default-outline-level"), QString::number(level));
			EXPECT_EQ(heading->child("style:text-properties")->attribute("fo:font-size"), sizes[level - 1]);
			EXPECT_EQ(heading->child("style:text-properties")->attribute("fo:font-weight"), "bold");
		}
		for (const char * name : { "Header", "Footer" })
			EXPECT_EQ(paragraphStyle(root, name)->child("style:text-properties")->attribute("fo:font-size"), "8.5pt") << name;
	}
}


// A hidden header leaves no header element and no header area, even though it has text, while the
// paragraph style "Header" stays defined. In the footer the centre text loses its markup, and the
// tabs divide left, centre and page numbers.
TEST(QtVelaOdtStyles, HeaderAndFooterContent) {
	SemanticDocument document;
	document.font = QFont("DejaVu Sans", 10);
	document.header.visible = false;
	document.header.leftText = "Hidden";
	document.footer.visible = true;
	document.footer.leftText = "18.12.26";
	document.footer.centerText = "<b>Footer</b> text";
	document.footer.showPageNumbers = true;
	test::XmlNode root = styles(document);
	EXPECT_TRUE(root.all("style:header-style").empty());
	EXPECT_TRUE(root.all("style:header").empty());
	EXPECT_NE(paragraphStyle(root, "Header"), nullptr);
	ASSERT_EQ(root.all("style:footer-style").size(), 1u);
	const test::XmlNode * footerArea = root.all("style:footer-style")[0]->child("style:header-footer-properties");
	EXPECT_EQ(footerArea->attribute("fo:min-height"), "6mm");
	EXPECT_EQ(footerArea->attribute("fo:margin-top"), "4mm");
	EXPECT_EQ(decorationContent(root, "style:footer"),
			  (QStringList{ "18.12.26", "text:tab", "Footer text", "text:tab", "text:page-number=1", " / ", "text:page-count=1" }));

	// a 300 x 100 logo, 4.2 mm high, without centre text: two tabs, no right text
	document.header.visible = true;
	document.header.leftText = "Left";
	document.header.rightText = "Right";
	document.header.logoPng = png(300, 100);
	document.header.logoHeightMm = 4.2;
	// The assignment replaces the whole tree, so footerArea, which points into the former one,
	// must not be used from here on.
	root = styles(document);
	EXPECT_EQ(decorationContent(root, "style:header"), (QStringList{ "Left", "text:tab", "text:tab", "draw:frame" }));
	const test::XmlNode * frame = root.all("draw:frame").at(0);
	// The logo's height is given and its width follows from the pixels: 4.2 mm x 300 / 100 = 12.60
	// mm.
	EXPECT_EQ(frame->attribute("svg:width"), "12.60mm");
	EXPECT_EQ(frame->attribute("svg:height"), "4.20mm");
	EXPECT_EQ(frame->child("draw:image")->attribute("xlink:href"), "Pictures/header-logo.png");
	// logo bytes without a height: neither logo nor right text
	document.header.logoHeightMm = 0;
	EXPECT_EQ(decorationContent(styles(document), "style:header"), QStringList{ "Left" });
	// The right text returns only once the logo bytes are gone: the bytes suppress it, even when
	// the height of 0 keeps the logo itself from being drawn.
	document.header.logoPng.clear();
	EXPECT_EQ(decorationContent(styles(document), "style:header"), (QStringList{ "Left", "text:tab", "Right" }));
}


TEST(QtVelaOdtStyles, PatchPartsAndTheLibrarysPatchPackage) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	SemanticDocument document = resultsDocument();
	document.header.visible = true;
	document.header.logoPng = png(30, 10);
	document.header.logoHeightMm = 4.2;
	PatchRecorder writer;
	// The recorder stands in for the plain writer, so the package is really written while its
	// patch is kept.
	ASSERT_TRUE(writer.write(document, dir.filePath("p.odt"), nullptr));
	std::vector<QString> paths;
	for (const QtVela::OdtPackagePart & part : writer.m_patch.parts)
		paths.push_back(part.path);
	EXPECT_EQ(paths, (std::vector<QString>{ "styles.xml", "Pictures/header-logo.png" }));
	EXPECT_EQ(writer.m_patch.parts[0].data, writer.buildStylesXml(document));
	EXPECT_EQ(writer.m_patch.parts[1].mediaType, "image/png");
	ASSERT_EQ(writer.m_patch.tableCellBackgrounds.size(), 1u);
	// The list runs row by row over the grid, 2 x 3 entries, so the red cell has index 0 x 3 + 2 =
	// 2. The covered cell keeps an entry of its own at index 4; otherwise the colours behind it
	// would move one column to the left.
	EXPECT_EQ(writer.m_patch.tableCellBackgrounds[0], (std::vector<QString>{ "", "", "#ff0000", "", "", "" }));
	EXPECT_FALSE(writer.m_patch.spacerBlockFormats.empty());

	const QByteArray before = test::readText(dir.filePath("p.odt"));
	// Applying the same patch to a package that already contains it succeeds and leaves its bytes
	// equal.
	EXPECT_TRUE(QtVela::OdtReportWriter().patchPackage(dir.filePath("p.odt"), writer.m_patch, nullptr));
	EXPECT_EQ(test::readText(dir.filePath("p.odt")), before);
	// without a logo height: no logo part; vector pictures come first, numbered with the pictures
	// (a picture without data still takes its number)
	document.header.logoHeightMm = 0;
	SemanticBlock vector = imageBlock(png(8, 8));
	vector.svgData = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
	// This block has neither data nor a path. The export succeeds without it, but it uses up
	// number 1, so the vector picture behind it becomes "vector2.svg" in the part list and number
	// 2 in vectorPictures.
	document.frames[0].blocks.push_back(imageBlock(QByteArray()));
	document.frames[0].blocks.push_back(vector);
	ASSERT_TRUE(writer.write(document, dir.filePath("p.odt"), nullptr));
	ASSERT_EQ(writer.m_patch.parts.size(), 2u);
	EXPECT_EQ(writer.m_patch.parts[0].path, "Pictures/vector2.svg");
	EXPECT_EQ(writer.m_patch.parts[0].mediaType, "image/svg+xml");
	EXPECT_EQ(writer.m_patch.parts[0].data, vector.svgData);
	EXPECT_EQ(writer.m_patch.parts[1].path, "styles.xml");
	EXPECT_EQ(writer.m_patch.vectorPictures, (std::map<int, QString>{ { 2, "Pictures/vector2.svg" } }));
}


// *** ODT package and content ***

namespace {

// With -p unzip writes nothing but the entry's contents. They pass through a QString on the way,
// which suits text entries such as content.xml; pictures need unzipBytes().
QByteArray unzipEntry(const QString & package, const QString & entry) {
	return test::runTool("unzip", { "-p", package, entry }).toUtf8();
}

// -Z1 prints bare entry names in the order of the archive, so the first name can be checked. The
// empty string behind the last newline is skipped.
QStringList zipEntries(const QString & package) {
	return test::runTool("unzip", { "-Z1", package }).split('\n', Qt::SkipEmptyParts);
}

/*! The automatic paragraph style of that name in content.xml. */
const test::XmlNode * automaticStyle(const test::XmlNode & content, const QString & name) {
	for (const test::XmlNode * style : content.all("style:style"))
		if (style->attribute("style:name") == name)
			return style;
	return nullptr;
}

// The break is not on the paragraph itself: the paragraph names a style, and that style's
// paragraph properties may hold fo:break-before. A paragraph whose style is not defined in this
// tree counts as not breaking.
bool breaksBefore(const test::XmlNode & content, const test::XmlNode & paragraph) {
	const test::XmlNode * style = automaticStyle(content, paragraph.attribute("text:style-name"));
	if (style == nullptr)
		return false;
	for (const test::XmlNode * properties : style->all("style:paragraph-properties"))
		if (properties->attribute("fo:break-before") == "page")
			return true;
	return false;
}

/*! The built text document of the writer. */
struct BuiltDocument {
	QTextDocument				document;
	QtVela::OdtPackagePatch		patch;
	bool						ok = false;
	QString						error;
};

// Fills an object owned by the caller, because QTextDocument is a QObject and cannot be copied. It
// stops before packaging, so tests can look at blocks and formats without writing a file.
void build(const SemanticDocument & document, BuiltDocument & built) {
	built.ok = QtVela::OdtReportWriter().buildTextDocument(document, built.document, built.patch, &built.error);
}

} // namespace


// Exports four frames, of which one is empty, and follows their order, page breaks, table grid and
// package layout. Page breaks are requested for the first three frames, but just the one before
// "Second text" is expected.
TEST(QtVelaOdtWriter, PackageContentInOrder) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	SemanticDocument document = resultsDocument();
	document.frames[0].onNewPage = true;		// the first frame never breaks
	document.frames[0].blocks[0].text = "First text";
	document.frames.push_back(frameOf({}, true));	// no blocks: skipped
	document.frames.push_back(frameOf({ textBlock("Second text"), imageBlock(png(40, 20), "Chart.") }, true));
	document.frames.push_back(frameOf({ textBlock("Third text") }));
	QtVela::OdtReportWriter writer;
	QString error;
	const QString path = dir.filePath("sub/report.odt");
	ASSERT_TRUE(writer.write(document, path, &error)) << error.toStdString();
	EXPECT_EQ(writer.formatId(), "odt");
	EXPECT_EQ(writer.fileFilter(), "OpenDocument Text file (*.odt)");

	EXPECT_EQ(unzipEntry(path, "mimetype"), "application/vnd.oasis.opendocument.text");
	const QStringList entries = zipEntries(path);
	// The pattern asks for a name after the slash, so a bare "Pictures/" folder entry would not
	// count. One picture went in, and one file must come out.
	EXPECT_EQ(zipEntries(path).filter(QRegularExpression("^Pictures/.+")).size(), 1) << entries.join(' ').toStdString();

	QString parseError;
	const test::XmlNode content = test::parseXml(unzipEntry(path, "content.xml"), &parseError);
	ASSERT_TRUE(parseError.isEmpty()) << parseError.toStdString();
	const test::XmlNode * body = content.all("office:text").at(0);
	// paragraphs (outside tables) with text, in order
	QStringList texts;
	std::vector<const test::XmlNode *> paragraphs;
	for (const test::XmlNode & c : body->children) {
		// Empty paragraphs serve as spacing and are passed over. The pointers run parallel to the
		// texts: index 1 is "Second text", index 2 the caption and index 3 "Third text".
		if (c.name == "text:p" && !c.allText().isEmpty()) {
			texts << c.allText();
			paragraphs.push_back(&c);
		}
	}
	EXPECT_EQ(texts, (QStringList{ "First text", "Second text", "Chart.", "Third text" }));
	ASSERT_EQ(paragraphs.size(), 4u);
	EXPECT_FALSE(breaksBefore(content, *paragraphs[0]));
	EXPECT_TRUE(breaksBefore(content, *paragraphs[1]));
	EXPECT_FALSE(breaksBefore(content, *paragraphs[3]));

	const std::vector<const test::XmlNode *> tables = body->all("table:table");
	ASSERT_EQ(tables.size(), 1u);
	// every row has one element per column of the table: the spanned cell is followed by the
	// covered cell that ODF asks for, so that the next cell stands in the third column
	ASSERT_EQ(tables[0]->elements("table:table-column").size(), 3u);
	QStringList cellTexts;
	std::vector<QStringList> rowElements;
	// The search descends into the header group, so the header row is counted together with the
	// body row.
	for (const test::XmlNode * row : tables[0]->all("table:table-row")) {
		QStringList names;
		for (const test::XmlNode & c : row->children) {
			if (c.name == "table:table-cell" || c.name == "table:covered-table-cell")
				names << c.name;
			if (c.name == "table:table-cell")
				cellTexts << c.allText();
		}
		EXPECT_EQ(names.size(), 3) << names.join(' ').toStdString();
		rowElements.push_back(names);
	}
	ASSERT_EQ(rowElements.size(), 2u);
	EXPECT_EQ(rowElements[1], (QStringList{ "table:table-cell", "table:covered-table-cell", "table:table-cell" }));
	// the two paragraphs of a cell stay in their cell, joined by a line break without a tab
	EXPECT_EQ(cellTexts, (QStringList{ "Name", "a|b", "", "x", "twolines" }));
	EXPECT_EQ(tables[0]->all("text:line-break").size(), 1u);
	EXPECT_EQ(tables[0]->all("text:tab").size(), 0u);
	// the package stays valid: "mimetype" first and stored
	const QStringList listed = test::runTool("unzip", { "-v", path }).split('\n');
	// Programs recognise an ODF file by the type that stands at a fixed position near its start.
	// Compressing the entry or putting another one first would hide it.
	const QStringList stored = listed.filter(QRegularExpression("\\sStored\\s.*\\smimetype$"));
	EXPECT_EQ(stored.size(), 1) << listed.join('\n').toStdString();
	EXPECT_EQ(entries.value(0), "mimetype");
	// Covered cells are a different element and do not count here: indexes 0 to 2 are the header
	// row, so 3 is the merged "x".
	EXPECT_EQ(tables[0]->all("table:table-cell").at(3)->attribute("table:number-columns-spanned"), "2");
	EXPECT_EQ(body->all("draw:image").size(), 1u);
}


// A cell spanning two rows and two columns: every row of the written table has one cell or
// covered cell per column, the covered ones where the span lies, and the texts in their columns.
TEST(QtVelaOdtWriter, CellsSpanningRowsAndColumnsKeepTheGrid) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	TableExportModel table;
	table.rows = 3;
	table.cols = 3;
	table.sizeWidth = 300;
	table.sizeHeight = 60;
	// A A b
	// A A c
	// d e f
	TableExportCell block = cell("A");
	block.colSpan = 2;
	block.rowSpan = 2;
	// The origin states the span, and the other three positions of the 2 x 2 range hold the same
	// covered placeholder: one in row 0 and two in row 1. Row 1 therefore has "c" as its only
	// visible cell, but still in column 2.
	block.isMergeOrigin = true;
	TableExportCell covered = cell("");
	covered.covered = true;
	// (two paragraphs in the first row: the line break between them must not upset the grid
	// of the rows below)
	table.cells.push_back({ block, covered, cell("<p>b1</p><p>b2</p>") });
	table.cells.push_back({ covered, covered, cell("c") });
	table.cells.push_back({ cell("d"), cell("e"), cell("f") });
	SemanticDocument document;
	document.font = QFont("DejaVu Sans", 10);
	document.frames.push_back(frameOf({ tableBlock(table) }));
	const QString path = dir.filePath("spans.odt");
	QString error;
	ASSERT_TRUE(QtVela::OdtReportWriter().write(document, path, &error)) << error.toStdString();
	QString parseError;
	const test::XmlNode content = test::parseXml(unzipEntry(path, "content.xml"), &parseError);
	ASSERT_TRUE(parseError.isEmpty()) << parseError.toStdString();
	const std::vector<const test::XmlNode *> tables = content.all("table:table");
	ASSERT_EQ(tables.size(), 1u);
	std::vector<QStringList> rows;
	for (const test::XmlNode * row : tables[0]->all("table:table-row")) {
		QStringList cells;
		for (const test::XmlNode & c : row->children) {
			if (c.name == "table:table-cell")
				cells << c.allText();
			else if (c.name == "table:covered-table-cell")
				cells << "(covered)";
		}
		rows.push_back(cells);
	}
	// A line break carries no text, so the two paragraphs of the third cell read "b1b2".
	EXPECT_EQ(rows, (std::vector<QStringList>{ { "A", "(covered)", "b1b2" }, { "(covered)", "(covered)", "c" },
												{ "d", "e", "f" } }));
	const test::XmlNode * origin = tables[0]->all("table:table-cell").at(0);
	EXPECT_EQ(origin->attribute("table:number-columns-spanned"), "2");
	EXPECT_EQ(origin->attribute("table:number-rows-spanned"), "2");
	EXPECT_EQ(tables[0]->all("text:line-break").size(), 1u);
	EXPECT_EQ(tables[0]->all("text:tab").size(), 0u);
}


namespace {

/*! The bytes of an entry of a package (binary, unlike unzipEntry()); empty when unzip fails. */
QByteArray unzipBytes(const QString & package, const QString & entry) {
	// A timeout of 60 seconds, a crash and a non-zero exit code give the same empty array, on
	// which a caller's loadFromData() fails. After a normal end the output is complete, so one
	// read takes all of it.
	QProcess process;
	process.start("unzip", { "-p", package, entry });
	if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
		return QByteArray();
	return process.readAllStandardOutput();
}

/*! The properties element ("style:table-row-properties", ...) of an automatic style. */
const test::XmlNode * styleProperties(const test::XmlNode & content, const QString & styleName,
									  const QString & properties)
{
	// Null stands both for a missing style and for a style without that element, so callers have
	// to check before they read an attribute.
	const test::XmlNode * style = automaticStyle(content, styleName);
	return style != nullptr ? style->child(properties) : nullptr;
}

/*! The cells of a written table by grid position: per row its table-cell and covered-table-cell
	elements in order (rows inside table-header-rows included).
*/
std::vector<std::vector<const test::XmlNode *>> tableGrid(const test::XmlNode & table) {
	// Covered cells are kept, so the inner index is the true column, whatever spans stand before
	// it. The pointers belong to the tree of the table.
	std::vector<std::vector<const test::XmlNode *>> grid;
	for (const test::XmlNode * row : table.all("table:table-row")) {
		grid.emplace_back();
		for (const test::XmlNode & c : row->children)
			if (c.name == "table:table-cell" || c.name == "table:covered-table-cell")
				grid.back().push_back(&c);
	}
	return grid;
}

/*! A table of 'rows' x 2 with texts "r<row>c<column>". */
TableExportModel namedTable(unsigned rows, unsigned headerRows) {
	// Each text names its own position, so a row that lands in the wrong group or order shows up
	// at once in the comparison.
	TableExportModel table;
	table.rows = rows;
	table.cols = 2;
	table.headerRows = headerRows;
	table.background = Qt::white;
	for (unsigned r = 0; r < rows; ++r)
		table.cells.push_back({ cell(QString("r%1c0").arg(r)), cell(QString("r%1c1").arg(r)) });
	return table;
}

} // namespace


// Whoever unpacks the package can read what comes out (the entries had no permissions at all,
// so that unzip made unreadable files), and the pictures are linked as the format asks
// (draw:image without xlink:type made the content fail the ODF schema).
TEST(QtVelaOdtWriter, EntriesReadableByEveryoneAndPicturesLinkedAsTheFormatAsks) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	SemanticDocument document = resultsDocument();
	document.frames[0].blocks.push_back(imageBlock(png(40, 20), "Chart."));
	const QString path = dir.filePath("report.odt");
	QString error;
	ASSERT_TRUE(QtVela::OdtReportWriter().write(document, path, &error)) << error.toStdString();

	// unzip -Z: one line per entry, its Unix mode first
	const QStringList entries = zipEntries(path);
	ASSERT_GE(entries.size(), 4);
	const QStringList listing = test::runTool("unzip", { "-Z", path }).split('\n');
	int listed = 0;
	for (const QString & line : listing) {
		// Picks the lines that describe an entry: ten characters of mode, a version number and a
		// three-letter system, as in "-rw-r--r--  2.0 unx". Heading and totals do not match. The
		// count compared after the loop makes sure that no entry slipped through the pattern.
		if (!QRegularExpression("^\\S{10}\\s+\\d+\\.\\d+\\s+\\w{3}\\s").match(line).hasMatch())
			continue;
		++listed;
		EXPECT_TRUE(line.startsWith("-rw-r--r--")) << line.toStdString();
	}
	EXPECT_EQ(listed, entries.size()) << listing.join('\n').toStdString();
	ASSERT_FALSE(test::runTool("unzip", { "-q", path, "-d", dir.filePath("unpacked") }).startsWith("failed"));
	for (const QString & entry : entries) {
		const QFileInfo unpacked(dir.filePath("unpacked/" + entry));
		// The combined flags are tested together, so the answer is true only if owner, group and
		// others may all read the file.
		EXPECT_TRUE(unpacked.permission(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)) << entry.toStdString();
	}

	const test::XmlNode content = test::parseXml(unzipEntry(path, "content.xml"));
	const std::vector<const test::XmlNode *> images = content.all("draw:image");
	ASSERT_EQ(images.size(), 1u);
	EXPECT_TRUE(images[0]->attribute("xlink:href").startsWith("Pictures/"));
	EXPECT_EQ(images[0]->attribute("xlink:type"), "simple");
	EXPECT_EQ(images[0]->attribute("xlink:show"), "embed");
	EXPECT_EQ(images[0]->attribute("xlink:actuate"), "onLoad");
	// the namespaces keep their prefixes: one declaration each on the document element
	const QString head = QString::fromUtf8(unzipEntry(path, "content.xml").left(2000));
	// The first 2000 bytes are searched for the start tag of the document element. A rewrite of
	// the XML that renamed the prefix would fail the first check, and one that repeated the
	// declaration the second.
	EXPECT_TRUE(head.contains("<office:document-content ")) << head.toStdString();
	EXPECT_EQ(head.count("xmlns:office="), 1) << head.toStdString();
}


// A table that runs onto the next page repeats its header rows there, and no row is split
// between two pages.
TEST(QtVelaOdtWriter, HeaderRowsRepeatedAndRowsKeptWhole) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	SemanticDocument document;
	document.font = QFont("DejaVu Sans", 10);
	// The three tables differ in their headers: two of five rows, none, and a table whose single
	// row is a header, which leaves no body row after the group.
	document.frames.push_back(frameOf({ tableBlock(namedTable(5, 2)), tableBlock(namedTable(2, 0)),
										tableBlock(namedTable(1, 1)) }));
	const QString path = dir.filePath("rows.odt");
	QString error;
	ASSERT_TRUE(QtVela::OdtReportWriter().write(document, path, &error)) << error.toStdString();
	QString parseError;
	const test::XmlNode content = test::parseXml(unzipEntry(path, "content.xml"), &parseError);
	ASSERT_TRUE(parseError.isEmpty()) << parseError.toStdString();
	const std::vector<const test::XmlNode *> tables = content.all("table:table");
	ASSERT_EQ(tables.size(), 3u);

	// per table: the texts of the rows inside table:table-header-rows, then of the rows after it
	struct Expected { QStringList headerRows; QStringList bodyRows; };
	const Expected expected[] = {
		{ { "r0c0r0c1", "r1c0r1c1" }, { "r2c0r2c1", "r3c0r3c1", "r4c0r4c1" } },
		{ {}, { "r0c0r0c1", "r1c0r1c1" } },
		{ { "r0c0r0c1" }, {} },
	};
	for (std::size_t t = 0; t < 3; ++t) {
		QStringList header;
		QStringList body;
		int headerGroups = 0;
		for (const test::XmlNode & c : tables[t]->children) {
			if (c.name == "table:table-header-rows") {
				++headerGroups;
				// The texts of a row are compared without white space: cells "r0c0" and "r0c1"
				// become "r0c0r0c1", however they are separated in the XML.
				for (const test::XmlNode * row : c.elements("table:table-row"))
					header << row->allText().simplified().remove(' ');
			}
			else if (c.name == "table:table-row") {
				// a header row after a body row would not be repeated
				EXPECT_EQ(headerGroups, expected[t].headerRows.isEmpty() ? 0 : 1) << t;
				body << c.allText().simplified().remove(' ');
			}
		}
		EXPECT_EQ(headerGroups, expected[t].headerRows.isEmpty() ? 0 : 1) << t;
		EXPECT_EQ(header, expected[t].headerRows) << t;
		EXPECT_EQ(body, expected[t].bodyRows) << t;
	}
	// every row, header or not, is kept on one page by its style
	const std::vector<const test::XmlNode *> rows = content.all("table:table-row");
	// The tables have 5 + 2 + 1 rows, header rows included.
	ASSERT_EQ(rows.size(), 8u);
	for (const test::XmlNode * row : rows) {
		const test::XmlNode * properties = styleProperties(content, row->attribute("table:style-name"),
															"style:table-row-properties");
		ASSERT_NE(properties, nullptr) << row->attribute("table:style-name").toStdString();
		EXPECT_EQ(properties->attribute("fo:keep-together"), "always");
	}
}


// The colour of a cell is content (the swatch of a material, of an interface): it becomes the
// background of the cell at its grid position, with the cell's other properties kept; a cell in
// the table's own colour needs none.
TEST(QtVelaOdtWriter, CellColoursAreCellBackgrounds) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// the results table (red empty cell at row 0, column 2; row 1 spans two columns first) with
	// a blue cell after the span and a white one (the table's colour)
	TableExportModel table = resultsTable();
	// This cell lies in column 2, although just one visible cell stands before it in its row.
	// Counting visible cells instead of grid positions would colour column 1, the covered one.
	table.cells[1][2] = cell("", QColor(0, 0, 255));
	table.cells[0][1].backgroundColor = Qt::white;
	SemanticDocument document;
	document.font = QFont("DejaVu Sans", 10);
	document.frames.push_back(frameOf({ tableBlock(table) }));
	const QString path = dir.filePath("colours.odt");
	QString error;
	ASSERT_TRUE(QtVela::OdtReportWriter().write(document, path, &error)) << error.toStdString();
	const test::XmlNode content = test::parseXml(unzipEntry(path, "content.xml"));
	const std::vector<const test::XmlNode *> tables = content.all("table:table");
	ASSERT_EQ(tables.size(), 1u);
	const std::vector<std::vector<const test::XmlNode *>> grid = tableGrid(*tables[0]);
	ASSERT_EQ(grid.size(), 2u);
	const QString expected[2][3] = { { "", "", "#ff0000" }, { "", "", "#0000ff" } };
	for (std::size_t r = 0; r < 2; ++r) {
		ASSERT_EQ(grid[r].size(), 3u);
		for (std::size_t c = 0; c < 3; ++c) {
			const test::XmlNode * properties = styleProperties(content, grid[r][c]->attribute("table:style-name"),
																"style:table-cell-properties");
			// A missing properties element and a missing attribute both read as the empty string,
			// which means "no colour" in the expected table. The white cell at row 0, column 1
			// belongs there too, as white is the table's own background.
			const QString colour = properties != nullptr ? properties->attribute("fo:background-color") : QString();
			EXPECT_EQ(colour, expected[r][c]) << r << ", " << c;
		}
	}
	// the coloured cell keeps the border and padding of its own style
	const test::XmlNode * red = styleProperties(content, grid[0][2]->attribute("table:style-name"), "style:table-cell-properties");
	const test::XmlNode * plain = styleProperties(content, grid[0][0]->attribute("table:style-name"), "style:table-cell-properties");
	ASSERT_NE(red, nullptr);
	ASSERT_NE(plain, nullptr);
	// Without this check the comparison below would also hold for two empty strings, when neither
	// cell had any padding.
	EXPECT_FALSE(plain->attribute("fo:padding").isEmpty());
	EXPECT_EQ(red->attribute("fo:padding"), plain->attribute("fo:padding"));
	EXPECT_EQ(red->attribute("fo:border"), plain->attribute("fo:border"));
}


// A picture goes into the package with at most 300 pixels per inch of its printed size, which
// is its own size at its resolution (or its layout size), within the text area.
TEST(QtVelaOdtWriter, PicturesAtMostAtTheExportResolutionOfTheirPrintedSize) {
	const auto picture = [](int width, int height, int dpi) {
		QImage image(width, height, QImage::Format_ARGB32);
		image.fill(Qt::darkCyan);
		if (dpi > 0) {
			// PNG keeps the resolution in dots per metre: 300 / 0.0254 = 11811.02, rounded to
			// 11811. The tests below rely on it, as the printed size of a picture without a layout
			// size follows from pixels and resolution.
			image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
			image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
		}
		QByteArray bytes;
		QBuffer buffer(&bytes);
		buffer.open(QIODevice::WriteOnly);
		image.save(&buffer, "PNG");
		return bytes;
	};
	// default A4 page with 15 mm margins: text width 510.236 pt (7.087 in, 2126 pixels at 300 dpi)
	struct Case { const char * name; int width; int height; int dpi; QSizeF layout; double printedWidth; int pixels; };
	const Case cases[] = {
		// 8000 pixels at 1200 dpi: 480 pt as printed, 2000 pixels at 300 dpi
		{ "printer resolution", 8000, 4000, 1200, QSizeF(), 480, 2000 },
		// at 300 dpi already: unchanged
		{ "export resolution", 2000, 1000, 300, QSizeF(), 480, 2000 },
		// 96 dpi, wider than the text: shrunk to the text width, whose 2126 pixels it keeps
		{ "screen picture across the page", 1000, 500, 96, QSizeF(), 510.236, 1000 },
		// 4000 pixels at 96 dpi: shrunk to the text width, then to its 2126 pixels
		{ "large screen picture", 4000, 2000, 96, QSizeF(), 510.236, 2126 },
		// a layout size of 200 x 100 device pixels at 96 dpi: 150 pt, 625 pixels
		{ "layout size", 4000, 2000, 96, QSizeF(200, 100), 150, 625 },
		// small: as it is
		{ "small", 40, 20, 96, QSizeF(), 30, 40 },
	};
	for (const Case & c : cases) {
		QTemporaryDir dir;
		ASSERT_TRUE(dir.isValid());
		SemanticDocument document;
		document.font = QFont("DejaVu Sans", 10);
		// Sets the unit of a block's width and height: at 96 dpi one device pixel is 72 / 96 =
		// 0.75 pt, so a layout width of 200 prints at 150 pt.
		document.resolutionDpi = 96;
		SemanticBlock block = imageBlock(picture(c.width, c.height, c.dpi));
		// A default QSizeF is invalid, so such a case leaves the block's size untouched and the
		// writer works from the picture's own size.
		if (c.layout.isValid()) {
			block.width = c.layout.width();
			block.height = c.layout.height();
		}
		document.frames.push_back(frameOf({ block }));
		const QString path = dir.filePath("picture.odt");
		QString error;
		ASSERT_TRUE(QtVela::OdtReportWriter().write(document, path, &error)) << c.name << ": " << error.toStdString();
		const test::XmlNode content = test::parseXml(unzipEntry(path, "content.xml"));
		const std::vector<const test::XmlNode *> frames = content.all("draw:frame");
		ASSERT_EQ(frames.size(), 1u) << c.name;
		const double printed = frames[0]->attribute("svg:width").remove("pt").toDouble();
		EXPECT_NEAR(printed, c.printedWidth, 0.5) << c.name;
		const test::XmlNode * image = frames[0]->child("draw:image");
		ASSERT_NE(image, nullptr) << c.name;
		QImage stored;
		ASSERT_TRUE(stored.loadFromData(unzipBytes(path, image->attribute("xlink:href")))) << c.name;
		// One pixel of tolerance covers the rounding to whole pixels. The height is half the width
		// because each sample picture is twice as wide as it is high.
		EXPECT_NEAR(stored.width(), c.pixels, 1) << c.name;
		EXPECT_NEAR(stored.height(), c.pixels / 2.0, 1) << c.name;
		// Checks the upper limit apart from the expected pixels: 625 pixels on 150 pt give 625 /
		// (150 / 72) = 300 per inch. The extra half allows for rounding.
		EXPECT_LE(stored.width() / (printed / 72), 300.5) << c.name;
	}
}


// Works on the built text document, where margins, picture formats and heading levels can be read
// directly. Block 1 holds the spaced text, block 2 the picture, and blocks 3 to 8 the six heading
// candidates.
TEST(QtVelaOdtWriter, SpacingPictureSizesAndHeadings) {
	SemanticDocument document;
	document.font = QFont("DejaVu Sans", 10);
	document.resolutionDpi = 96;
	SemanticBlock spaced = textBlock("spaced");
	spaced.spaceBefore = 30;		// 22.5 pt -> 24
	spaced.spaceAfter = 12;			// 9 pt -> 12
	std::vector<SemanticBlock> blocks{ spaced, imageBlock(png(800, 400)) };
	// A text counts as a heading by its look, bold and larger than the body. With a 10 pt base
	// these sizes give levels 1, 2, 3 and 4; 10.6 pt is still level 4 and 10.5 pt is none. The
	// last block shows that size without weight is not enough.
	for (const char * size : { "20pt", "14pt", "12pt", "10.6pt", "10.5pt" })
		blocks.push_back(textBlock("", QString("<span style=\"font-weight:700; font-size:%1\">H %1</span>").arg(size)));
	blocks.push_back(textBlock("", "<span style=\"font-size:20pt\">not bold</span>"));
	document.frames.push_back(frameOf(blocks));
	BuiltDocument built;
	build(document, built);
	ASSERT_TRUE(built.ok) << built.error.toStdString();

	const QTextBlock first = built.document.findBlockByNumber(1);
	EXPECT_EQ(first.text(), "spaced");
	EXPECT_DOUBLE_EQ(first.blockFormat().topMargin(), 24);
	EXPECT_DOUBLE_EQ(first.blockFormat().bottomMargin(), 12);

	// 800 x 400 pixels without layout size: 600 x 300 pt, scaled to the text width of 510.236 pt
	// ((210 - 30) / 25.4 * 72) = 510.236 x 255.118 pt, inserted at 4/3 of that
	const QTextBlock picture = built.document.findBlockByNumber(2);
	const QTextImageFormat image = picture.begin().fragment().charFormat().toImageFormat();
	ASSERT_TRUE(image.isValid());
	EXPECT_EQ(image.name(), "report-image-1");
	EXPECT_NEAR(image.width(), 680.315, 1e-3);
	EXPECT_NEAR(image.height(), 340.157, 1e-3);

	const int levels[] = { 1, 2, 3, 4, 0, 0 };
	for (int i = 0; i < 6; ++i) {
		const QTextBlock heading = built.document.findBlockByNumber(3 + i);
		EXPECT_EQ(heading.blockFormat().headingLevel(), levels[i]) << heading.text().toStdString();
	}
}


TEST(QtVelaOdtWriter, SideBySidePictureAndCompactTable) {
	SemanticDocument document;
	SemanticBlock chart = imageBlock(png(20, 10), "Chart.");
	chart.kind = SemanticBlock::Chart;
	// With this flag the chart does not move the position down, so the item after it stands beside
	// it. The writer reproduces that with a layout table of one row and two columns.
	chart.noYStep = true;
	chart.width = 200;
	chart.height = 100;
	TableExportModel table;
	table.rows = 2;
	table.cols = 2;
	table.background = Qt::white;
	table.cells = { { cell("", Qt::red), cell("word") }, { cell("", Qt::white), cell("<b>bold</b>") } };
	SemanticBlock tableItem = tableBlock(table);
	tableItem.caption = "Caption";
	document.frames.push_back(frameOf({ chart, tableItem }));
	BuiltDocument built;
	build(document, built);
	ASSERT_TRUE(built.ok);
	// The single entry belongs to the layout table. The inner table has been turned into lines of
	// text, so it adds no cells and no colours of its own.
	EXPECT_EQ(built.patch.tableCellBackgrounds, (std::vector<std::vector<QString>>{ { "", "" } }));
	// one 1 x 2 table: the chart left, the table right as lines; no caption anywhere
	const QString plain = built.document.toRawText();
	EXPECT_FALSE(plain.contains("Chart.")) << plain.toStdString();
	EXPECT_FALSE(plain.contains("Caption"));
	const QChar lineSeparator(0x2028);
	// A picture inside text stands as the object replacement character in the raw text: that is
	// the red cell's swatch. The white cell has the table's own colour and leaves no mark, so "
	// bold" follows directly on the line separator, with its markup resolved.
	EXPECT_TRUE(plain.contains(QString(QChar::ObjectReplacementCharacter) + "  word" + lineSeparator + "  bold"))
		<< plain.toStdString();
	EXPECT_TRUE(built.document.resource(QTextDocument::ImageResource, QUrl("report-swatch-2")).isValid());
	// the empty paragraphs before and after the layout table are marked as spacers
	int spacers = 0;
	// The walk covers the blocks inside table cells as well. A block without the property reads as
	// false, so ordinary paragraphs add nothing to the count.
	for (QTextBlock block = built.document.begin(); block.isValid(); block = block.next())
		spacers += block.blockFormat().boolProperty(QTextFormat::UserProperty + 1) ? 1 : 0;
	EXPECT_EQ(spacers, 2);
}


// A picture that cannot be decoded or loaded fails the export, while an item of unknown kind is
// merely left out with a warning. The same writer serves for all calls, so a failure must not
// spoil the next export.
TEST(QtVelaOdtWriter, FailuresAndSkippedItems) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	QtVela::OdtReportWriter writer;
	QString error;
	SemanticDocument broken;
	broken.frames.push_back(frameOf({ textBlock("T"), imageBlock("not a png") }));
	EXPECT_FALSE(writer.write(broken, dir.filePath("broken.odt"), &error));
	EXPECT_EQ(error, "Cannot decode embedded PNG image.");
	EXPECT_FALSE(QFileInfo::exists(dir.filePath("broken.odt")));

	SemanticDocument missing;
	missing.frames.push_back(frameOf({ imageBlock(QByteArray(), "", dir.filePath("none.png")) }));
	EXPECT_FALSE(writer.write(missing, dir.filePath("missing.odt"), &error));
	EXPECT_EQ(error, QString("Cannot load image '%1'.").arg(dir.filePath("none.png")));

	ASSERT_TRUE(test::writeText(dir.filePath("blocker"), "file"));
	EXPECT_FALSE(writer.write(resultsDocument(), dir.filePath("blocker/x/r.odt"), &error));
	EXPECT_EQ(error, QString("Cannot create directory '%1'.").arg(dir.filePath("blocker/x")));
	QDir(dir.path()).mkpath("isdir.odt");
	EXPECT_FALSE(writer.write(resultsDocument(), dir.filePath("isdir.odt"), &error));
	EXPECT_EQ(error, QString("Cannot write file '%1'.").arg(dir.filePath("isdir.odt")));

	SemanticBlock other;
	// The block keeps its default kind, which the writer cannot express; the source type is the
	// name that the warning quotes.
	other.sourceType = "ReportFrameItemSketch";
	SemanticDocument skipped;
	skipped.frames.push_back(frameOf({ textBlock("kept"), other }));
	// Created only here, so the entries come from the successful export and not from the failing
	// ones before it.
	test::MessageCapture capture;
	ASSERT_TRUE(writer.write(skipped, dir.filePath("skipped.odt"), &error));
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Report item 'ReportFrameItemSketch' has no ODT representation and was skipped.");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.m_entries[0].functionId, "[OdtReportWriter::write]");
	EXPECT_EQ(capture.m_entries[0].level, 2);
}


// *** the sample report through all three writers ***

TEST(QtVelaReportWriters, SampleReportInEveryFormat) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// The report is given a pointer to the settings, so they are declared first and destroyed
	// last.
	test::SampleSettings settings;
	test::SampleReport report(&settings);
	test::buildPrintedReport(report);
	QPrinter printer(QPrinter::HighResolution);
	test::setUpPdfPrinter(printer, dir.filePath("unused.pdf"));
	// All three writers get this one const document, so their results can be compared and no
	// export can change the input of the next.
	const SemanticDocument document = report.semanticDocument(&printer, QFont("DejaVu Sans", 10));
	ASSERT_EQ(document.frames.size(), 3u);

	QString error;
	ASSERT_TRUE(QtVela::AsciiDocReportWriter().write(document, dir.filePath("sample.adoc"), &error)) << error.toStdString();
	const QString adoc = readText(dir.filePath("sample.adoc"));
	// The newline added in the loop pins the end of each line, so "|Brick" has to be the complete
	// text of its cell.
	for (const char * line : { "== First frame text", "== Second frame text", "== Third frame text", "|Brick", "|0.24 m" })
		EXPECT_TRUE(adoc.contains(QString(line) + "\n")) << line;
	// The name reads as frame 2, block 2, first picture. The other picture is block 3 of frame 3
	// and the second of the report; it has a caption, where this one falls back to "Figure".
	EXPECT_TRUE(adoc.contains("image::sample_images/frame_2_block_2_1.png[Figure]"));
	EXPECT_TRUE(adoc.contains("image::sample_images/frame_3_block_3_2.png[Construction sketch.]"));
	EXPECT_EQ(filesIn(dir.filePath("sample_images")).size(), 2);

	ASSERT_TRUE(QtVela::HtmlReportWriter().write(document, dir.filePath("sample.html"), &error)) << error.toStdString();
	const test::XmlNode html = readHtml(dir.filePath("sample.html"));
	EXPECT_EQ(html.all("section").size(), 3u);
	EXPECT_EQ(html.all("table").size(), 2u);
	EXPECT_EQ(html.all("img").size(), 2u);

	ASSERT_TRUE(QtVela::OdtReportWriter().write(document, dir.filePath("sample.odt"), &error)) << error.toStdString();
	const test::XmlNode content = test::parseXml(unzipEntry(dir.filePath("sample.odt"), "content.xml"));
	const QString text = content.allText();
	EXPECT_LT(text.indexOf("First frame text"), text.indexOf("Second frame text"));
	EXPECT_LT(text.indexOf("Second frame text"), text.indexOf("Third frame text"));
	EXPECT_EQ(content.all("table:table").size(), 2u);
	EXPECT_EQ(content.all("draw:image").size(), 2u);
}
