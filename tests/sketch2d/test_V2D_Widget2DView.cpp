#include <sys/stat.h>

#include <cmath>
#include <map>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <QtVela_ComboBoxFontSize.h>

#include <V2D_AreaAssignmentGraphicsItem.h>
#include <V2D_GraphicsView2D.h>
#include <V2D_MaterialAssignmentGraphicsItem.h>
#include <V2D_MeasurementChainFile.h>
#include <V2D_MeasurementChainGraphicsItem.h>
#include <V2D_SidePanel.h>
#include <V2D_ToolBar.h>

#include "QtTestPrinters.h"
#include "TestPdfTexts.h"
#include "SceneFixture.h"
#include "SketchWidgetFixture.h"
#include "TestHelpers.h"

using namespace V2D;
using sketchtest::ScriptedSketch;
using scenetest::itemsOf;

namespace {

const QColor BRICK("#b22222");
const QColor INSULATION("#ffd700");
const QColor SENSOR("#00ced1");

/*! Whether the image holds a pixel of that colour (each channel within 'tolerance'). */
bool holds(const QImage & image, const QColor & color, int tolerance = 0) {
	const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
	for (int y = 0; y < rgb.height(); ++y) {
		const QRgb * line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
		for (int x = 0; x < rgb.width(); ++x)
			if (std::abs(qRed(line[x]) - color.red()) <= tolerance && std::abs(qGreen(line[x]) - color.green()) <= tolerance
				&& std::abs(qBlue(line[x]) - color.blue()) <= tolerance)
				return true;
	}
	return false;
}

QByteArray contentOf(const QString & fileName) {
	QFile file(fileName);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

/*! The fixture sketch in a shown widget whose view has a viewport of 800 x 600 pixels: both
	materials, both edge kinds, the two chains and the output "Sensor" in a solid style of its own
	("MoistureMass", which covers the insulation, is styled hidden).
*/
class SketchWidget : public ::testing::Test {
protected:
	void SetUp() override {
		widget.setDataCollection(sketchtest::fixtureConstructionData());
		GraphicsView2D * view = widget.view();
		view->setFrameShape(QFrame::NoFrame);
		view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		view->setFixedSize(800, 600);
		SceneOptions options;
		options.m_objectVisibilities[OBJ_Outputs] = OV_Shown;
		widget.setSceneOptions(options, MeasurementChainProperties());
		widget.setMeasurementChains(sketchtest::fixtureChains(*widget.scene()->dataCollection()));
		widget.setAreaStyles({ { "MoistureMass", AreaStyle(QColor("#800080"), 200, Qt::BDiagPattern, false) },
							   { "Sensor", AreaStyle(SENSOR, 255, Qt::SolidPattern, true) } }, {}, {});
		widget.setVisibilities(options.m_objectVisibilities);
		widget.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
		view->fitToMaximalSize();
		ASSERT_EQ(view->viewport()->size(), QSize(800, 600));
	}

	QString path(const char * name) const { return QString::fromStdString(dir.file(name)); }

	test::TempDir	dir{ "sketch_widget" };
	ScriptedSketch	widget;
};

} // namespace


TEST(SketchWidgetForm, ToolBarAndStartValues) {
	ScriptedSketch widget;
	EXPECT_EQ(widget.objectName(), "V2D__Widget2DView");
	EXPECT_EQ(widget.sizeHint(), QSize(1400, 1200));

	// the strip from left to right: A action, S spacing of 16, L label, W input with its width
	QStringList entries;
	QLayout * layout = widget.toolBar()->layout();
	for (int i = 0; i < layout->count(); ++i) {
		QLayoutItem * item = layout->itemAt(i);
		QWidget * w = item->widget();
		if (w == nullptr)
			entries << (item->spacerItem() != nullptr && item->sizeHint().width() == 16 ? "S" : "stretch");
		else if (QToolButton * button = qobject_cast<QToolButton *>(w))
			entries << "A:" + button->defaultAction()->text();
		else if (QLabel * label = qobject_cast<QLabel *>(w))
			entries << "L:" + label->text() + ":" + QString::number(w->width());
		else
			entries << QString("W:") + w->metaObject()->className() + ":" + QString::number(w->width());
	}
	const QStringList expected = {
		"A:&Export Image", "A:&Copy to Clipboard", "S",
		"A:New Horizontal Measurement Chain", "A:New Vertical Measurement Chain", "S",
		"A:Fullscreen", "A:Zoom In", "A:Zoom Out", "A:Rect Zoom", "S",
		"A:Toggle Grid", "A:Area Styles", "S",
		"L:Font:40", "W:QtVela::ComboBoxFontSize:80", "S",
		"L:Unit:35", "W:QComboBox:70", "S",
		"L:Line:35", "W:QSpinBox:55", "S",
		"L:Distance:60", "W:QSpinBox:65", "stretch" };
	EXPECT_EQ(entries, expected);

	const QList<QAction *> actions = widget.toolBarActions();
	ASSERT_EQ(actions.size(), 10);
	EXPECT_EQ(actions[0]->shortcut(), QKeySequence(QKeySequence::Save));
	EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QKeySequence::Copy));
	for (int i = 0; i < 10; ++i) {
		// every icon is compiled in, only "Area Styles" shows its text
		EXPECT_EQ(actions[i]->icon().pixmap(32, 32).isNull(), i == 9) << actions[i]->text().toStdString();
		EXPECT_EQ(actions[i]->isCheckable(), i == 7 || i == 8) << i;
	}
	EXPECT_FALSE(actions[7]->isChecked());
	EXPECT_TRUE(actions[8]->isChecked());

	EXPECT_EQ(widget.lineWidthSpinBox()->value(), 1);
	EXPECT_EQ(widget.lineWidthSpinBox()->minimum(), 1);
	EXPECT_EQ(widget.lineWidthSpinBox()->maximum(), 7);
	EXPECT_EQ(widget.spaceSpinBox()->value(), 10);
	EXPECT_EQ(widget.spaceSpinBox()->maximum(), 100);
	EXPECT_EQ(widget.unitComboBox()->currentText(), "m");
	EXPECT_EQ(widget.unitComboBox()->count(), 3);
	EXPECT_EQ(widget.fontSizeComboBox()->currentFontSize(), widget.fontSizeComboBox()->font().pointSize());

	// the layout: tool bar and view on the left, the side panel over both rows
	QGridLayout * grid = qobject_cast<QGridLayout *>(widget.layout());
	ASSERT_NE(grid, nullptr);
	int row, column, rowSpan, columnSpan;
	grid->getItemPosition(grid->indexOf(widget.sidePanel()), &row, &column, &rowSpan, &columnSpan);
	EXPECT_EQ(QRect(column, row, columnSpan, rowSpan), QRect(1, 0, 1, 2));
	grid->getItemPosition(grid->indexOf(widget.view()), &row, &column, &rowSpan, &columnSpan);
	EXPECT_EQ(QRect(column, row, columnSpan, rowSpan), QRect(0, 1, 1, 1));
}


TEST(SketchWidgetForm, WithoutConstructionData) {
	ScriptedSketch widget;
	EXPECT_EQ(widget.scene(), nullptr);
	EXPECT_FALSE(widget.gridVisible());
	EXPECT_EQ(widget.gridColor(), QColor(Qt::lightGray));
	EXPECT_EQ(widget.backgroundColor(), QColor(Qt::white));
	EXPECT_EQ(widget.measurementChainProperties(), MeasurementChainProperties());
	EXPECT_TRUE(widget.measurementChains().empty());
	EXPECT_EQ(widget.sceneOptions(), [] { SceneOptions o; o.m_gridColor = Qt::lightGray; return o; }());

	// nothing to copy: the clipboard keeps its text
	QApplication::clipboard()->setText("kept");
	widget.copyToClipboard();
	EXPECT_EQ(QApplication::clipboard()->text(), "kept");

	test::TempDir dir("sketch_widget");
	const QString name = QString::fromStdString(dir.file("x.png"));
	widget.m_fileNames = { name };
	widget.exportImage();
	ASSERT_EQ(widget.m_warnings.size(), 1u);
	EXPECT_EQ(widget.m_warnings[0], "Export failed|The sketch could not be exported to '" + name + "'.");
	EXPECT_FALSE(QFile::exists(name));

	// the scene-bound inputs do nothing yet, nor does the grid action
	widget.toolBarActions()[8]->toggle();
	widget.toolBarActions()[2]->trigger();
	widget.setMeasurementChains({ MeasurementChainInfo() });
	EXPECT_TRUE(widget.measurementChains().empty());
}


TEST_F(SketchWidget, SceneOptionsAndToolBarInputs) {
	GraphicsScene2D * scene = widget.scene();
	QtVela::ComboBoxFontSize * fontBox = widget.fontSizeComboBox();
	ASSERT_GE(fontBox->count(), 2);

	// a size the box does not list: the box shows the next larger one and the scene takes it
	int requested = -1, listed = -1;
	for (int i = 1; i < fontBox->count(); ++i) {
		const int lower = fontBox->itemData(i - 1).toInt();
		const int upper = fontBox->itemData(i).toInt();
		if (upper - lower > 1) {
			requested = upper - 1;
			listed = upper;
			break;
		}
	}
	ASSERT_GT(requested, 0) << "the font size list has no gap";
	fontBox->setCurrentIndex(0);
	SceneOptions options;
	options.m_gridVisible = true;
	options.m_gridColor = Qt::darkGray;
	MeasurementChainProperties properties;
	properties.m_fontSize = requested;
	properties.m_unit = "ft";
	properties.m_lineWidth = 3;
	properties.m_space = 40;
	widget.unitComboBox()->setCurrentText("cm");
	widget.setSceneOptions(options, properties);
	EXPECT_EQ(fontBox->currentFontSize(), listed);
	EXPECT_EQ(scene->fontSize(), listed);
	// an unknown unit reaches the scene, the box keeps its selection
	EXPECT_EQ(scene->unit(), "ft");
	EXPECT_EQ(widget.unitComboBox()->currentText(), "cm");
	EXPECT_EQ(scene->lineWidth(), 3);
	EXPECT_EQ(widget.lineWidthSpinBox()->value(), 3);
	EXPECT_EQ(scene->space(), 40);
	EXPECT_EQ(widget.spaceSpinBox()->value(), 40);
	EXPECT_TRUE(scene->gridVisible());
	EXPECT_EQ(widget.gridColor(), QColor(Qt::darkGray));
	EXPECT_TRUE(widget.toolBarActions()[8]->isChecked());
	// the grid action is connected to the scene
	widget.toolBarActions()[8]->trigger();
	EXPECT_FALSE(scene->gridVisible());
	EXPECT_FALSE(widget.sceneOptions().m_gridVisible);

	// "cm" from the tool bar relabels the chains
	const std::vector<MeasurementChainGraphicsItem *> chains = itemsOf<MeasurementChainGraphicsItem>(*scene);
	ASSERT_EQ(chains.size(), 2u);
	widget.unitComboBox()->setCurrentText("mm");
	widget.unitComboBox()->setCurrentText("cm");
	for (const MeasurementChainGraphicsItem * chain : chains)
		EXPECT_EQ(chain->unit(), "cm");
	// the side panel's unit does the same without moving the tool bar box
	widget.sidePanel()->unitComboBox()->setCurrentText("mm");
	EXPECT_EQ(scene->unit(), "mm");
	for (const MeasurementChainGraphicsItem * chain : chains)
		EXPECT_EQ(chain->unit(), "mm");
	EXPECT_EQ(widget.unitComboBox()->currentText(), "cm");
	widget.sidePanel()->fontSizeComboBox()->setCurrentText("20");
	EXPECT_EQ(scene->fontSize(), 20);
	widget.sidePanel()->lineWidthSlider()->setValue(5);
	EXPECT_EQ(scene->lineWidth(), 5);
	widget.spaceSpinBox()->setValue(25);
	EXPECT_EQ(chains.front()->distance(), 25);
}


TEST_F(SketchWidget, SelectionReachesTheSidePanel) {
	GraphicsScene2D * scene = widget.scene();
	const std::vector<MaterialAssignmentGraphicsItem *> materials = itemsOf<MaterialAssignmentGraphicsItem>(*scene);
	const std::vector<MeasurementChainGraphicsItem *> chains = itemsOf<MeasurementChainGraphicsItem>(*scene);
	ASSERT_FALSE(materials.empty());
	ASSERT_FALSE(chains.empty());
	materials.front()->setSelected(true);
	chains.front()->setSelected(true);
	QListWidget * list = widget.sidePanel()->listWidget();
	ASSERT_EQ(list->count(), 2);
	const QString first = list->item(0)->text().isEmpty() ? list->item(1)->text() : list->item(0)->text();
	EXPECT_TRUE(first.startsWith("### Material Assignment\nName: ")) << first.toStdString();
	EXPECT_EQ(list->item(0)->text().isEmpty() + list->item(1)->text().isEmpty(), 1);

	// a new horizontal chain from the selected material
	widget.toolBarActions()[2]->trigger();
	EXPECT_EQ(widget.measurementChains().size(), 3u);
}


TEST_F(SketchWidget, ExportNamesAndFormats) {
	const QString png = "PNG Image (*.png)";
	const QString svg = "SVG Vector Graphic (*.svg)";
	const QString pdf = "PDF Document (*.pdf)";
	const struct { const char * name; QString filter; const char * written; QByteArray magic; } cases[] = {
		{ "plan", svg, "plan.svg", "<?xml" }, { "plan", pdf, "plan.pdf", "%PDF" }, { "plan", png, "plan.png", "\x89PNG" },
		{ "plan.PDF", svg, "plan.PDF", "%PDF" }, { "shot.Png", pdf, "shot.Png", "\x89PNG" }
	};
	for (const auto & c : cases) {
		widget.m_fileNames = { path(c.name) };
		widget.m_filters = { c.filter };
		widget.exportImage();
		EXPECT_TRUE(contentOf(path(c.written)).startsWith(c.magic)) << c.written;
		QFile::remove(path(c.written));
	}
	ASSERT_FALSE(widget.m_requests.empty());
	EXPECT_EQ(widget.m_requests[0].caption, "Export Sketch");
	EXPECT_EQ(widget.m_requests[0].filter, png + ";;" + svg + ";;" + pdf);
	EXPECT_TRUE(widget.m_requests[0].hasParent);
	EXPECT_FALSE(widget.m_requests[0].nativeDialog);
	EXPECT_TRUE(widget.m_warnings.empty());

	widget.m_fileNames = { path("x.jpg") };
	widget.exportImage();
	ASSERT_EQ(widget.m_warnings.size(), 1u);
	EXPECT_EQ(widget.m_warnings[0], "Export failed|The sketch could not be exported to '" + path("x.jpg") + "'.");
	EXPECT_EQ(dir.entries(), std::vector<std::string>());

	// cancelled: nothing happens
	widget.exportImage();
	EXPECT_EQ(widget.m_warnings.size(), 1u);
	EXPECT_FALSE(widget.exportToFile("  "));
}


TEST_F(SketchWidget, PngAndClipboardShowTheView) {
	ASSERT_TRUE(widget.exportToFile(path("sketch.png")));
	const QImage image(path("sketch.png"));
	ASSERT_FALSE(image.isNull());
	EXPECT_EQ(image.size(), widget.view()->size());
	EXPECT_TRUE(holds(image, BRICK));
	EXPECT_TRUE(holds(image, INSULATION));
	EXPECT_TRUE(holds(image, Qt::white));

	widget.copyToClipboard();
	const QImage copied = QApplication::clipboard()->image();
	EXPECT_EQ(copied.size(), widget.view()->size());
	EXPECT_TRUE(holds(copied, BRICK));

	// the quick save as PNG
	widget.m_fileNames = { path("quick.png") };
	widget.saveAsPng();
	EXPECT_EQ(QImage(path("quick.png")).size(), widget.view()->size());
	EXPECT_FALSE(widget.m_requests.back().hasParent);
	EXPECT_EQ(widget.m_requests.back().caption, "Save Image");
	EXPECT_EQ(widget.m_requests.back().filter, "PNG (*.png)");

	// to look at them: HYGRION_SKETCH_EXPORT names a folder the three exports, the clipboard image
	// and the SVG export drawn into an image (test SvgExport) are written to
	const QString lookAt = qEnvironmentVariable("HYGRION_SKETCH_EXPORT");
	if (!lookAt.isEmpty()) {
		widget.exportToFile(lookAt + "/sketch.png");
		widget.exportToFile(lookAt + "/sketch.svg");
		widget.exportToFile(lookAt + "/sketch.pdf");
		copied.save(lookAt + "/clipboard.png");
	}
}


TEST_F(SketchWidget, SvgExport) {
	GraphicsScene2D * scene = widget.scene();
	const std::vector<MeasurementChainGraphicsItem *> chains = itemsOf<MeasurementChainGraphicsItem>(*scene);
	ASSERT_EQ(chains.size(), 2u);
	// the label height of the export's paint: font size over the view's scale
	const double scale = std::fabs(widget.view()->transform().m22());
	const struct { int fontSize; double drawnSize; } cases[] = { { 0, 1 }, { 11, 44 } };
	for (const auto & c : cases) {
		widget.setFontSize(c.fontSize);
		ASSERT_TRUE(widget.exportToFile(path("sketch.svg"))) << c.fontSize;
		EXPECT_EQ(scene->fontSize(), c.fontSize);
		EXPECT_EQ(chains.front()->fontSize(), c.fontSize);
		EXPECT_NEAR(chains.front()->textHeight(), std::max(c.drawnSize / scale, 1.0), 1e-9) << c.fontSize;
	}

	QSvgRenderer renderer(path("sketch.svg"));
	ASSERT_TRUE(renderer.isValid());
	EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 800, 600));
	const QByteArray text = contentOf(path("sketch.svg"));
	EXPECT_TRUE(text.contains("viewBox=\"0 0 800 600\""));
	EXPECT_TRUE(text.contains("<title>Sketch2D Export</title>"));
	EXPECT_TRUE(text.contains("<desc>Exported from Sketch2DDialog</desc>"));
	QImage image(800, 600, QImage::Format_ARGB32);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	renderer.render(&painter);
	painter.end();
	EXPECT_TRUE(holds(image, BRICK, 2));
	EXPECT_TRUE(holds(image, INSULATION, 2));
	const QString lookAt = qEnvironmentVariable("HYGRION_SKETCH_EXPORT");
	if (!lookAt.isEmpty())
		image.save(lookAt + "/sketch-svg.png");
}


TEST_F(SketchWidget, PdfExport) {
	ASSERT_TRUE(widget.exportToFile(path("sketch.pdf")));
	EXPECT_EQ(widget.scene()->fontSize(), 11);
	QProcess info;
	info.start("pdfinfo", { path("sketch.pdf") });
	ASSERT_TRUE(info.waitForFinished(60000));
	EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));

	// at 72 dpi the margins of 10 mm are 28 pixels wide
	QProcess render;
	render.start("pdftoppm", { "-r", "72", "-png", "-singlefile", path("sketch.pdf"), path("page") });
	ASSERT_TRUE(render.waitForFinished(60000));
	const QImage page(path("page.png"));
	ASSERT_FALSE(page.isNull());
	const QImage inside = page.copy(page.rect().adjusted(29, 29, -29, -29));
	EXPECT_TRUE(holds(inside, BRICK, 3));
	EXPECT_TRUE(holds(inside, INSULATION, 3));
	// nothing in any of the four margins (the drawing once started one margin too far right and
	// down and reached the page's right edge)
	for (const QRect & margin : { QRect(0, 0, page.width(), 27), QRect(0, page.height() - 27, page.width(), 27),
								  QRect(0, 0, 27, page.height()), QRect(page.width() - 27, 0, 27, page.height()) }) {
		const QImage strip = page.copy(margin);
		EXPECT_FALSE(holds(strip, BRICK, 40)) << margin.x() << "," << margin.y();
		EXPECT_FALSE(holds(strip, INSULATION, 40)) << margin.x() << "," << margin.y();
	}

	// the chain labels, read back with their boxes: inside the margins and readable (at least
	// 6 pt; the label font size is 11)
	QProcess text;
	text.start("pdftotext", { "-bbox", path("sketch.pdf"), "-" });
	ASSERT_TRUE(text.waitForFinished(60000));
	const QString boxes = QString::fromUtf8(text.readAllStandardOutput());
	const QRegularExpression pageSize("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"");
	const QRegularExpressionMatch size = pageSize.match(boxes);
	ASSERT_TRUE(size.hasMatch()) << boxes.toStdString();
	const double pageWidth = size.captured(1).toDouble();
	const double pageHeight = size.captured(2).toDouble();
	const double margin = 10 / 25.4 * 72;
	const QRegularExpression word(
		"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
	int labels = 0;
	for (auto it = word.globalMatch(boxes); it.hasNext();) {
		const QRegularExpressionMatch m = it.next();
		const double xMin = m.captured(1).toDouble(), yMin = m.captured(2).toDouble();
		const double xMax = m.captured(3).toDouble(), yMax = m.captured(4).toDouble();
		const std::string label = m.captured(5).toStdString();
		++labels;
		EXPECT_GE(xMin, margin) << label;
		EXPECT_GE(yMin, margin) << label;
		EXPECT_LE(xMax, pageWidth - margin) << label;
		EXPECT_LE(yMax, pageHeight - margin) << label;
		// a label across the page reads in its height, one along a vertical chain in its width
		EXPECT_GE(std::min(xMax - xMin, yMax - yMin), 6.0) << label;
	}
	EXPECT_GE(labels, 4);
}


// A sketch without measurement chains of its own, as the construction editor first shows it, is
// written as a PDF with its overall dimensions and a legend of what it shows in colour, every
// label at least 8 pt high and inside the margins of 10 mm: its PDF held no text at all. The
// sketch on screen keeps its chains (none), its label size and its scene rectangle.
TEST_F(SketchWidget, PdfOfASketchWithoutChainsHasItsDimensionsAndALegend) {
	widget.setMeasurementChains({});
	// below what reads well on paper: the PDF takes 8 pt
	widget.setFontSize(6);
	const QRectF sceneRect = widget.scene()->sceneRect();
	for (int round = 0; round < 2; ++round) {
		SCOPED_TRACE(round);
		ASSERT_TRUE(widget.exportToFile(path("plain.pdf")));
		EXPECT_TRUE(widget.measurementChains().empty());
		EXPECT_TRUE(itemsOf<MeasurementChainGraphicsItem>(*widget.scene()).empty());
		EXPECT_EQ(widget.scene()->fontSize(), 6);
		EXPECT_EQ(widget.scene()->sceneRect(), sceneRect);
		// the view still paints its sketch
		ASSERT_TRUE(widget.exportToFile(path("view.png")));
		EXPECT_TRUE(holds(QImage(path("view.png")), BRICK));
	}

	const QStringList texts = test::pdfTextSizes(path("plain.pdf"));
	QStringList words;
	for (const QString & t : texts) {
		words << t.section(' ', 1);
		EXPECT_GE(t.section(' ', 0, 0).toDouble(), 8) << t.toStdString();
	}
	// the bottom row, brick and insulation 300 mm each, and the left column, brick 150 mm high;
	// the legend: both materials and the output "Sensor" ("MoistureMass" is styled invisible,
	// the field condition hidden)
	EXPECT_EQ(words.filter(QRegularExpression("^0\\.3$")).size(), 2) << words.join(", ").toStdString();
	const QString all = words.join("").remove(' ');
	EXPECT_TRUE(all.contains("0.15")) << all.toStdString();
	for (const char * name : { "Brick", "Insulation", "Sensor" })
		EXPECT_EQ(words.filter(QString(name)).size(), 1) << name << ": " << words.join(", ").toStdString();
	EXPECT_TRUE(words.filter("MoistureMass").isEmpty());
	EXPECT_TRUE(words.filter("Heater").isEmpty());

	// every text within the margins
	QProcess text;
	text.start("pdftotext", { "-bbox", path("plain.pdf"), "-" });
	ASSERT_TRUE(text.waitForFinished(60000));
	const QString boxes = QString::fromUtf8(text.readAllStandardOutput());
	const QRegularExpressionMatch size = QRegularExpression("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"").match(boxes);
	ASSERT_TRUE(size.hasMatch());
	const double margin = 10 / 25.4 * 72;
	const QRegularExpression word(
		"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
	int count = 0;
	for (auto it = word.globalMatch(boxes); it.hasNext(); ++count) {
		const QRegularExpressionMatch m = it.next();
		const std::string label = m.captured(5).toStdString();
		EXPECT_GE(m.captured(1).toDouble(), margin) << label;
		EXPECT_GE(m.captured(2).toDouble(), margin) << label;
		EXPECT_LE(m.captured(3).toDouble(), size.captured(1).toDouble() - margin) << label;
		EXPECT_LE(m.captured(4).toDouble(), size.captured(2).toDouble() - margin) << label;
	}
	EXPECT_GE(count, 6);
}


TEST_F(SketchWidget, FailedExportKeepsTheOldFile) {
	const std::string locked = dir.file("locked");
	ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
	test::writeFile(locked + "/plan.png", "old bytes");
	ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
	ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
	const QString name = QString::fromStdString(locked + "/plan.png");
	for (const char * suffix : { "png", "svg", "pdf" }) {
		const QString target = QString(name).replace(".png", QString(".") + suffix);
		if (target != name) {
			ASSERT_EQ(::chmod(locked.c_str(), 0755), 0);
			test::writeFile(target.toStdString(), "old bytes");
			ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
		}
		const std::string result = test::runUnprivileged([&]() {
			widget.m_fileNames = { target };
			widget.exportImage();
			return widget.m_warnings.empty() ? std::string("no warning") : widget.m_warnings.back().toStdString();
		});
		EXPECT_EQ(result, "Export failed|The sketch could not be exported to '" + target.toStdString() + "'.");
		EXPECT_EQ(test::readFile(target.toStdString()), "old bytes") << suffix;
	}
	ASSERT_EQ(::chmod(locked.c_str(), 0755), 0);
}


TEST_F(SketchWidget, ChainFiles) {
	const std::vector<MeasurementChainInfo> chains = widget.measurementChains();
	ASSERT_EQ(chains.size(), 2u);

	widget.m_fileNames = { path("chains"), path("chains.txt") };
	widget.onExportMeasurementChains();
	widget.onExportMeasurementChains();
	const QByteArray expected = measurement_chains_to_xml(chains).toUtf8();
	EXPECT_EQ(contentOf(path("chains.xml")), expected);
	EXPECT_EQ(contentOf(path("chains.txt")), expected);
	EXPECT_EQ(widget.m_requests[0].caption, "Save File");
	EXPECT_EQ(widget.m_requests[0].dir, ".");
	EXPECT_EQ(widget.m_requests[0].filter, "XML Files (*.xml)");
	// cancelled: nothing written
	widget.onExportMeasurementChains();
	EXPECT_EQ(dir.entries(), (std::vector<std::string>{ "chains.txt", "chains.xml" }));

	// into a fresh widget on the same data
	ScriptedSketch fresh;
	fresh.setDataCollection(sketchtest::fixtureConstructionData());
	fresh.m_fileNames = { path("chains.xml") };
	fresh.onImportMeasurementChains();
	EXPECT_EQ(fresh.measurementChains(), chains);
	EXPECT_TRUE(fresh.m_messages.empty());
	EXPECT_EQ(fresh.m_requests[0].caption, "Open File");
	EXPECT_TRUE(fresh.m_requests[0].hasParent);
	// cancelled: nothing changes
	fresh.onImportMeasurementChains();
	EXPECT_EQ(fresh.measurementChains(), chains);
	EXPECT_TRUE(fresh.m_messages.empty());

	// corrupt files: the reader's text, nothing appended
	const std::string cut = expected.left(expected.size() / 2).toStdString();
	const struct { const char * name; std::string content; const char * message; } corrupt[] = {
		{ "cut.xml", cut, "File corrupt. Error:\nXML error in line" },
		{ "short.xml", "<HygrionProject><MeasurementChain orientation=\"Horizontal\"><Assignment type=\"Material\">"
					   "<Range>0 0 1</Range></Assignment></MeasurementChain></HygrionProject>",
		  "File corrupt. Error:\nA measurement chain element needs a range of four numbers." },
		{ "missing.xml", std::string(), "File corrupt. Error:\nfile not found: " }
	};
	for (const auto & c : corrupt) {
		if (!c.content.empty())
			dir.writeFile(c.name, c.content);
		fresh.m_fileNames = { path(c.name) };
		fresh.onImportMeasurementChains();
		ASSERT_FALSE(fresh.m_messages.empty()) << c.name;
		EXPECT_TRUE(fresh.m_messages.back().startsWith(c.message)) << fresh.m_messages.back().toStdString();
		EXPECT_EQ(fresh.measurementChains(), chains) << c.name;
	}

	// a file that cannot be written
	fresh.m_messages.clear();
	fresh.writeStringToFile("text", path("no/such/folder/chains.xml"));
	EXPECT_EQ(fresh.m_messages, std::vector<QString>{ "File can't be saved!" });
}


TEST_F(SketchWidget, AreaStylesThroughTheDialog) {
	const std::map<QString, AreaStyle> outputs = widget.outputStyles();
	// what the dialog is given: names, colours, quantities of the construction data
	QStringList shownOutputs;
	widget.m_styleDialog = [&](AssignmentStyleDialog & dialog) {
		for (const auto & entry : dialog.outputStyles())
			shownOutputs << entry.first;
		EXPECT_EQ(dialog.sourceStyles().at("Heater"), AreaStyle(QColor("#ff8c00"), 120, 12, true));
		return QDialog::Rejected;
	};
	widget.editAreaStyles();
	EXPECT_EQ(shownOutputs, (QStringList{ "MoistureMass", "Sensor" }));
	EXPECT_EQ(widget.outputStyles(), outputs);
	EXPECT_TRUE(widget.sourceStyles().empty());

	// accepted without a change: the same maps go to the scene again (the heater gets its default)
	widget.m_styleDialog = [](AssignmentStyleDialog &) { return QDialog::Accepted; };
	widget.editAreaStyles();
	EXPECT_EQ(widget.outputStyles(), outputs);
	EXPECT_EQ(widget.scene()->outputStyles(), outputs);
	EXPECT_EQ(widget.sourceStyles().at("Heater"), AreaStyle(QColor("#ff8c00"), 120, 12, true));
	EXPECT_EQ(widget.scene()->sourceStyles(), widget.sourceStyles());
	// a name without style gets its default in its own colour
	widget.setAreaStyles({ { "MoistureMass", outputs.at("MoistureMass") } }, {}, {});
	widget.editAreaStyles();
	ASSERT_EQ(widget.outputStyles().size(), 2u);
	EXPECT_EQ(widget.outputStyles().at("Sensor"), AreaStyle(SENSOR, 120, 12, true));
	EXPECT_EQ(widget.scene()->outputStyles(), widget.outputStyles());
}


TEST_F(SketchWidget, NewDataReplacesTheScene) {
	GraphicsScene2D * old = widget.scene();
	// an interface without side: the drawing data cannot be built, nothing is replaced
	ConstructionData2D bad = sketchtest::fixtureConstructionData();
	bad.m_assignments[HYGRION::Assignment::ST_INTERFACE].front().m_location = HYGRION::Assignment::SL_ELEMENT;
	EXPECT_THROW(widget.setDataCollection(bad), std::runtime_error);
	EXPECT_EQ(widget.scene(), old);
	EXPECT_EQ(widget.view()->scene(), old);
	EXPECT_EQ(widget.measurementChains().size(), 2u);

	QPointer<GraphicsScene2D> guard(old);
	widget.setDataCollection(scenetest::gridData(2, 2, { { "A", 0, 0, 1, 1 } }));
	EXPECT_TRUE(guard.isNull());
	ASSERT_NE(widget.scene(), nullptr);
	EXPECT_EQ(widget.view()->scene(), widget.scene());
	EXPECT_EQ(itemsOf<MaterialAssignmentGraphicsItem>(*widget.scene()).size(), 1u);
	// the side panel reaches the new scene only
	widget.sidePanel()->fontSizeComboBox()->setCurrentText("16");
	EXPECT_EQ(widget.scene()->fontSize(), 16);

	widget.setProject(nullptr);
	EXPECT_EQ(widget.scene(), nullptr);
	EXPECT_EQ(widget.view()->scene(), nullptr);
	const HYGRION::Project project = sketchtest::fixtureProject();
	widget.setProject(&project);
	ASSERT_NE(widget.scene(), nullptr);
	EXPECT_EQ(itemsOf<MaterialAssignmentGraphicsItem>(*widget.scene()).size(), 2u);
}
