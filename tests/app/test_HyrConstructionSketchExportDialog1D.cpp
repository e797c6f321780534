// The sketch export of one-dimensional constructions: layers and captions of the drawing, the
// formats and their file names, the dimension check, the clipboard, and PDF, SVG and PNG files
// read back (PDF with poppler's pdfinfo and pdftoppm).

#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <HYGRION_Interface.h>

#include <QtVela_ConstructionView.h>

#include "AppTestSupport.h"
#include "TestPdfTexts.h"
#include "ConstructionExportFixture.h"
#include "HyrConstructionSketchExportDialog1D.h"

using test::ConstructionExportTest;
using test::ExportDialogParts;

namespace {

/*! The layers of the view: "name width colour index" joined by " | ", widths with 10 digits. */
std::string layersText(const QtVela::ConstructionView * view) {
	std::string s;
	for (const QtVela::ConstructionLayer & l : view->layers()) {
		char buf[160];
		std::snprintf(buf, sizeof(buf), "%s %.10g %s %d", l.m_name.toStdString().c_str(), l.m_width,
					  l.m_color.name().toStdString().c_str(), l.m_id);
		s += (s.empty() ? "" : " | ") + std::string(buf);
	}
	return s;
}

/*! Runs the program; true when it ran and succeeded. 'out' (unless null) gets its standard output. */
bool runTool(const QString & program, const QStringList & arguments, QString * out = nullptr) {
	QProcess process;
	process.start(program, arguments);
	if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
		return false;
	if (out != nullptr)
		*out = QString::fromUtf8(process.readAllStandardOutput());
	return true;
}

/*! True when every pixel of the image outside the inner rectangle (inset by 'margin') is white. */
bool whiteBorder(const QImage & image, int margin) {
	for (int y = 0; y < image.height(); ++y) {
		for (int x = 0; x < image.width(); ++x) {
			const bool inside = x >= margin && x < image.width() - margin && y >= margin && y < image.height() - margin;
			if (!inside && image.pixelColor(x, y) != QColor(Qt::white))
				return false;
		}
	}
	return true;
}

/*! The leftmost and rightmost column holding a pixel near 'color' (each channel within 40);
	(-1, -1) when there is none.
*/
std::pair<int, int> columnsOf(const QImage & image, const QColor & color) {
	int first = -1;
	int last = -1;
	for (int y = 0; y < image.height(); ++y) {
		for (int x = 0; x < image.width(); ++x) {
			const QColor c = image.pixelColor(x, y);
			if (std::abs(c.red() - color.red()) < 40 && std::abs(c.green() - color.green()) < 40
				&& std::abs(c.blue() - color.blue()) < 40)
			{
				if (first < 0 || x < first)
					first = x;
				last = std::max(last, x);
			}
		}
	}
	return { first, last };
}

const QColor RED(200, 0, 0);
const QColor BLUE(0, 0, 200);

} // namespace


TEST_F(ConstructionExportTest, SketchLayersMergeNeighboursOfOneMaterial) {
	struct Case {
		const char *				m_name;
		bool						m_alongX;
		std::vector<double>			m_steps;
		std::vector<std::string>	m_materials;
		const char *				m_layers;
	};
	const Case cases[] = {
		{ "equal neighbours give one layer", true, { 0.1, 0.2, 0.3 }, { "A", "A", "B" },
		  "A 0.3 #c80000 0 | B 0.3 #0000c8 1" },
		{ "a material that comes back starts a new layer", true, { 0.1, 0.2, 0.3 }, { "A", "B", "A" },
		  "A 0.1 #c80000 0 | B 0.2 #0000c8 1 | A 0.3 #c80000 0" },
		// the elements without material at both ends are left out, widths and all: B keeps 0.2
		{ "empty elements at the ends do not shift the widths", true, { 0.05, 0.1, 0.2, 0.07 }, { "", "A", "B", "" },
		  "A 0.1 #c80000 0 | B 0.2 #0000c8 1" },
		{ "a name without material reference is white with index 0", false, { 0.1, 0.2 }, { "C", "Mystery" },
		  "C 0.1 #00a000 2 | Mystery 0.2 #ffffff 0" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		setConstruction1D(c.m_alongX, c.m_steps, c.m_materials);
		std::string layers;
		bool horizontal = !c.m_alongX;
		test::ModalScript script({ test::inspectExportDialog([&](const ExportDialogParts & d) {
			layers = layersText(d.view());
			horizontal = d.view()->isHorizontal();
		}) });
		triggerSketchExport();
		ASSERT_EQ(script.classes(), "HyrConstructionSketchExportDialog1D");
		EXPECT_EQ(layers, c.m_layers);
		EXPECT_EQ(horizontal, c.m_alongX);
	}
}


TEST_F(ConstructionExportTest, SketchCaptionsFollowDirectionAndInterfaces) {
	using HYGRION::Interface;
	struct IfaceAt {
		Interface::type_t			m_type;
		Interface::otherSideType_t	m_otherSide;
		bool						m_last;
	};
	struct Case {
		const char *			m_name;
		bool					m_alongX;
		std::vector<IfaceAt>	m_interfaces;
		const char *			m_captions;
	};
	const Case cases[] = {
		{ "wall", true, {}, "left|right" },
		{ "floor", false, {}, "bottom|top" },
		{ "wall, outdoor on the second side", true, { { Interface::IT_ENGINEERING_OUTDOOR, Interface::OS_OTHER, true } },
		  "left|outside" },
		{ "floor, outdoor on the second side", false, { { Interface::IT_ENGINEERING_OUTDOOR, Interface::OS_OTHER, true } },
		  "bottom|outside" },
		{ "indoor first, detailed to the outside second", true,
		  { { Interface::IT_ENGINEERING_INDOOR, Interface::OS_OTHER, false },
			{ Interface::IT_DETAILED, Interface::OS_OUTDOOR, true } }, "inside|outside" },
		{ "detailed to indoors first, detailed to ground second", true,
		  { { Interface::IT_DETAILED, Interface::OS_INDOOR, false }, { Interface::IT_DETAILED, Interface::OS_GROUND, true } },
		  "inside|detailed" },
		{ "ground contact keeps the caption, external", false,
		  { { Interface::IT_GROUND_CONTACT, Interface::OS_OTHER, false }, { Interface::IT_EXTERNAL, Interface::OS_OTHER, true } },
		  "bottom|external" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		setConstruction1D(c.m_alongX, { 0.1, 0.2 }, { "A", "B" });
		int i = 0;
		for (const IfaceAt & f : c.m_interfaces)
			addInterface("I" + std::to_string(i++), f.m_type, f.m_last, f.m_otherSide);
		std::string captions;
		test::ModalScript script({ test::inspectExportDialog([&](const ExportDialogParts & d) {
			captions = (d.view()->m_firstLabel + "|" + d.view()->m_secondLabel).toStdString();
		}) });
		triggerSketchExport();
		EXPECT_EQ(captions, c.m_captions);
	}
}


TEST_F(ConstructionExportTest, SketchFormatsSwitchTheCopyButton) {
	setConstruction1D(true, { 0.1, 0.2 }, { "A", "B" });
	std::vector<std::string> states;
	bool emfShown = true;
	bool stayedOpen = false;
	test::ModalScript script({ [&](QWidget * w) {
		ExportDialogParts d(w);
		ASSERT_TRUE(d.valid());
		emfShown = !d.radio("EMF")->isHidden();
		auto state = [&](const char * format) {
			if (format != nullptr)
				d.radio(format)->click();
			states.push_back(std::string(format != nullptr ? format : "start") + (d.radio("PNG")->isChecked() ? " png" : "")
							 + (d.copyButton()->isEnabled() ? " enabled" : " disabled"));
		};
		state(nullptr);
		for (const char * format : { "PDF", "PNG", "SVG", "PNG" })
			state(format);
		// PDF chosen without a click (as the form starts): the copy button refuses it
		d.radio("PDF")->setChecked(true);
		d.copyButton()->click();
		stayedOpen = w->isVisible();
		test::closeModal(w);
	}, test::click(QMessageBox::Ok) });
	triggerSketchExport();
	EXPECT_FALSE(emfShown);
	EXPECT_EQ(states, (std::vector<std::string>{ "start png enabled", "PDF disabled", "PNG png enabled", "SVG disabled",
												 "PNG png enabled" }));
	ASSERT_EQ(script.count(), 2) << script.classes();
	EXPECT_EQ(script.m_seen[1].m_title, "Export error");
	EXPECT_EQ(script.m_seen[1].m_text, "Cannot copy PDF to clipboard.");
	EXPECT_TRUE(stayedOpen);
}


TEST_F(ConstructionExportTest, SketchFileNamesTakeTheSuffixOfTheFormat) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QDir dir(tmp.path());
	// a plain file in place of a folder: nothing can be written below it, also for root
	ASSERT_TRUE(test::writeText(dir.filePath("plain"), "not a folder"));
	setConstruction1D(true, { 0.1, 0.2 }, { "A", "B" });

	struct Case {
		const char *	m_name;
		const char *	m_format;
		QString			m_chosen;
		QString			m_written;		// the file the export aims at
		QByteArray		m_before;		// that file's content before; empty: no file
		int				m_answer;		// the answer to the overwrite question; 0: none asked
		bool			m_replaced;		// the file holds a new sketch afterwards
		const char *	m_error;		// text of an error box; empty: none
	};
	const QByteArray PDF_HEAD("%PDF");
	const QByteArray PNG_HEAD("\x89PNG");
	const Case cases[] = {
		{ "PDF replaces the chosen suffix", "PDF", dir.filePath("sketch.png"), dir.filePath("sketch.pdf"), "", 0, true, "" },
		{ "SVG keeps all but the last suffix", "SVG", dir.filePath("report.final.svg"), dir.filePath("report.final.svg"), "",
		  0, true, "" },
		{ "PNG appended to a name without suffix", "PNG", dir.filePath("sketch"), dir.filePath("sketch.png"), "", 0, true, "" },
		{ "an existing file kept", "PNG", dir.filePath("old.png"), dir.filePath("old.png"), "old", QMessageBox::No, false, "" },
		{ "an existing file replaced", "PDF", dir.filePath("older.pdf"), dir.filePath("older.pdf"), "older", QMessageBox::Yes,
		  true, "" },
		{ "a folder that cannot be written", "PNG", dir.filePath("plain/sketch.png"), dir.filePath("plain/sketch.png"), "", 0,
		  false, "The sketch could not be written to '%1'." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		if (!c.m_before.isEmpty()) {
			ASSERT_TRUE(test::writeText(c.m_written, c.m_before));
		}
		const QStringList before = dir.entryList(QDir::Files | QDir::Hidden);
		test::ModalScript script({ test::exportAs(c.m_format, QString(), true), test::chooseFile(c.m_chosen) });
		if (c.m_answer != 0)
			script.add(test::click(QMessageBox::StandardButton(c.m_answer)));
		if (*c.m_error != '\0')
			script.add(test::click(QMessageBox::Ok));
		triggerSketchExport();
		ASSERT_EQ(script.count(), 2 + (c.m_answer != 0) + (*c.m_error != '\0')) << script.classes();
		if (c.m_answer != 0) {
			EXPECT_EQ(script.m_seen[2].m_title, "Confirm overwrite");
			EXPECT_EQ(script.m_seen[2].m_text,
					  QString("The file '%1' exists already. Overwrite?").arg(QFileInfo(c.m_written).fileName()));
		}
		if (*c.m_error != '\0') {
			EXPECT_EQ(script.m_seen.back().m_title, "Export error");
			EXPECT_EQ(script.m_seen.back().m_text, QString(c.m_error).arg(c.m_written));
			EXPECT_FALSE(QFileInfo::exists(c.m_written));
		}
		const QByteArray bytes = test::fileBytes(c.m_written);
		if (!c.m_replaced) {
			EXPECT_EQ(bytes, c.m_before);
			// not even a temporary file is left
			EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), before);
			continue;
		}
		const std::string format = c.m_format;
		if (format == "PDF")
			EXPECT_TRUE(bytes.startsWith(PDF_HEAD));
		else if (format == "PNG")
			EXPECT_TRUE(bytes.startsWith(PNG_HEAD));
		else
			EXPECT_TRUE(bytes.contains("<svg"));
	}
	// the suffix is replaced, never added to the chosen one
	EXPECT_FALSE(QFileInfo::exists(dir.filePath("sketch.png.pdf")));
	EXPECT_FALSE(QFileInfo::exists(dir.filePath("report.final.svg.svg")));
}


TEST_F(ConstructionExportTest, SketchDimensionOutsideOneTo16384IsRefused) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	setConstruction1D(true, { 0.1, 0.2 }, { "A", "B" });
	const char * const texts[] = { "0", "-1", "abc", "4294967296", "16385", "" };
	for (const char * text : texts) {
		SCOPED_TRACE(text);
		// an empty field is typed as a blank (the step types only non-empty texts)
		const QString typed = *text == '\0' ? QString(" ") : QString(text);
		for (const char * format : { "PNG", "PDF", "SVG" }) {
			SCOPED_TRACE(format);
			const QString chosen = QDir(tmp.path()).filePath(QString("sketch_%1").arg(format));
			test::ModalScript script({ test::exportAs(format, typed, true), test::chooseFile(chosen),
									   test::click(QMessageBox::Ok) });
			triggerSketchExport();
			ASSERT_EQ(script.count(), 3) << script.classes();
			EXPECT_EQ(script.m_seen[2].m_title, "Invalid input");
			EXPECT_EQ(script.m_seen[2].m_text, "Dimension must be a valid pixel size between 1 and 16384.");
			EXPECT_FALSE(exportDialog()->isVisible());
		}
		// nor on the clipboard
		QApplication::clipboard()->setText("kept");
		test::ModalScript script({ test::exportAs("PNG", typed, false), test::click(QMessageBox::Ok) });
		triggerSketchExport();
		ASSERT_EQ(script.count(), 2) << script.classes();
		EXPECT_EQ(script.m_seen[1].m_title, "Invalid input");
		EXPECT_EQ(QApplication::clipboard()->text(), "kept");
	}
	EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}


TEST_F(ConstructionExportTest, SketchPdfIsOnePage200mmWide) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QDir dir(tmp.path());
	setConstruction1D(true, { 0.1, 0.3 }, { "A", "B" });
	ASSERT_TRUE(handler().write(dir.filePath("wall.h6p")));
	test::ModalScript script({ test::exportAs("PDF", QString(), true), test::chooseFile(dir.filePath("wall-sketch")) });
	triggerSketchExport();
	ASSERT_EQ(script.count(), 2) << script.classes();
	const QString pdf = dir.filePath("wall-sketch.pdf");
	ASSERT_TRUE(QFileInfo::exists(pdf));

	QString info;
	ASSERT_TRUE(runTool("pdfinfo", { pdf }, &info)) << "pdfinfo failed";
	EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
	EXPECT_TRUE(info.contains(QRegularExpression("Title: +wall.h6p\n"))) << info.toStdString();
	// 200 mm = 566.93 pt, which the PDF writer rounds to whole points; the height 200 mm, or
	// 199 mm (564.09 pt) where the quotient falls just below 200
	const QRegularExpressionMatch size = QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+) pts").match(info);
	ASSERT_TRUE(size.hasMatch()) << info.toStdString();
	EXPECT_NEAR(size.captured(1).toDouble(), 566.93, 0.5);
	const double height = size.captured(2).toDouble();
	EXPECT_TRUE(std::abs(height - 566.93) < 0.5 || std::abs(height - 564.09) < 0.5) << height;

	// the drawing spans the page's width: A at the left, B at the right (72 dpi: 567 px wide)
	ASSERT_TRUE(runTool("pdftoppm", { "-r", "72", "-png", "-singlefile", pdf, dir.filePath("page") }));
	const QImage page(dir.filePath("page.png"));
	ASSERT_FALSE(page.isNull());
	EXPECT_EQ(page.width(), 567);
	const std::pair<int, int> a = columnsOf(page, RED);
	const std::pair<int, int> b = columnsOf(page, BLUE);
	ASSERT_GE(a.first, 0);
	ASSERT_GE(b.first, 0);
	EXPECT_LT(a.first, page.width() / 5);
	EXPECT_GT(b.second, page.width() * 4 / 5);
	// B is three times as thick as A
	EXPECT_NEAR(double(b.second - b.first) / (a.second - a.first), 3.0, 0.2);
}


namespace {

/*! The box of the pixels that are not white; empty for a white image. */
QRect drawnBox(const QImage & image) {
	QRect box;
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			if (image.pixelColor(x, y) != QColor(Qt::white))
				box |= QRect(x, y, 1, 1);
	return box;
}

} // namespace


// The PDF page is filled by the drawing within margins of 10 mm, whether the layers stand side by
// side or are stacked (the preview's drawing was painted in its window's proportions: the top
// half of the page), and every label is at least 8 pt high (they came out at 5 to 6 pt).
TEST_F(ConstructionExportTest, SketchPdfPageFilledWithLabelsOfAtLeast8Points) {
	for (bool alongX : { true, false }) {
		SCOPED_TRACE(alongX ? "along x" : "along y");
		QTemporaryDir tmp;
		ASSERT_TRUE(tmp.isValid());
		const QDir dir(tmp.path());
		setConstruction1D(alongX, { 0.1, 0.3 }, { "A", "B" });
		ASSERT_TRUE(handler().write(dir.filePath("wall.h6p")));
		// the dialog as a large screen shows it, its preview much wider than high
		const test::ModalScript::Step exportPdf = test::exportAs("PDF", QString(), true);
		test::ModalScript script({ [&exportPdf](QWidget * w) {
			w->resize(1600, 900);
			QApplication::processEvents();
			exportPdf(w);
		}, test::chooseFile(dir.filePath("wall-sketch")) });
		triggerSketchExport();
		ASSERT_EQ(script.count(), 2) << script.classes();
		const QString pdf = dir.filePath("wall-sketch.pdf");
		ASSERT_TRUE(runTool("pdftoppm", { "-r", "72", "-png", "-singlefile", pdf, dir.filePath("page") }));
		const QImage page(dir.filePath("page.png"));
		ASSERT_FALSE(page.isNull());
		// 72 dpi: a pixel per point, 10 mm = 28.3 pixels
		const int margin = 28;
		EXPECT_TRUE(whiteBorder(page, margin - 1));
		// (the stacked layers leave room for the side captions above and below them)
		const QRect box = drawnBox(page);
		const QSize inner(page.width() - 2 * margin, page.height() - 2 * margin);
		EXPECT_GE(box.width(), 0.8 * inner.width()) << box.width() << " of " << inner.width();
		EXPECT_GE(box.height(), 0.8 * inner.height()) << box.height() << " of " << inner.height();

		const QStringList texts = test::pdfTextSizes(pdf);
		ASSERT_FALSE(texts.isEmpty());
		// the dimensions, the layer names, the side captions and the unit caption (rotated texts
		// come in pieces, in order)
		QString all;
		for (const QString & t : texts)
			all += t.section(' ', 1);
		all.remove(' ');
		for (const char * label : { "10", "30", "40", "A", "B", "Layerwidthsin[cm]" })
			EXPECT_TRUE(all.contains(QString(label))) << label << ": " << all.toStdString();
		EXPECT_TRUE(all.contains(alongX ? "left" : "bottom")) << all.toStdString();
		EXPECT_TRUE(all.contains(alongX ? "right" : "top")) << all.toStdString();
		for (const QString & t : texts)
			EXPECT_GE(t.section(' ', 0, 0).toDouble(), 8) << t.toStdString();
	}
}


TEST_F(ConstructionExportTest, SketchPngHasTheDimensionAndAWhiteMargin) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QDir dir(tmp.path());
	setConstruction1D(false, { 0.2, 0.1 }, { "B", "A" });
	test::ModalScript script({ test::exportAs("PNG", "400", true), test::chooseFile(dir.filePath("floor")) });
	triggerSketchExport();
	ASSERT_EQ(script.count(), 2) << script.classes();
	const QImage image(dir.filePath("floor.png"));
	ASSERT_FALSE(image.isNull());
	// margin 0.02 x 400 = 8 px all round; the drawing 384 px wide in the proportions of the scene
	const QRectF scene = ExportDialogParts(exportDialog()).view()->scene()->sceneRect();
	EXPECT_EQ(image.width(), 400);
	EXPECT_EQ(image.height(), int(16 + 384 * scene.height() / scene.width()));
	EXPECT_TRUE(whiteBorder(image, 8));
	EXPECT_GE(columnsOf(image, RED).first, 8);
	EXPECT_GE(columnsOf(image, BLUE).first, 8);

	// the same picture on the clipboard
	QApplication::clipboard()->clear();
	script.add(test::exportAs("PNG", "400", false));
	triggerSketchExport();
	ASSERT_EQ(script.count(), 3) << script.classes();
	const QImage copied = QApplication::clipboard()->image();
	EXPECT_EQ(copied.size(), image.size());
}


TEST_F(ConstructionExportTest, SketchSvgOnTheClipboardAndInAFile) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QDir dir(tmp.path());
	setConstruction1D(true, { 0.1, 0.2 }, { "A", "B" });
	ASSERT_TRUE(handler().write(dir.filePath("wall.h6p")));
	QApplication::clipboard()->clear();
	// SVG chosen without a click leaves the copy button enabled
	test::ModalScript script({ [](QWidget * w) {
		ExportDialogParts d(w);
		ASSERT_TRUE(d.valid());
		d.radio("SVG")->setChecked(true);
		d.dimension()->setText("300");
		d.copyButton()->click();
		if (w->isVisible())
			test::closeModal(w);
	} });
	triggerSketchExport();
	ASSERT_EQ(script.count(), 1) << script.classes();
	const QMimeData * mime = QApplication::clipboard()->mimeData();
	ASSERT_NE(mime, nullptr);
	ASSERT_TRUE(mime->hasFormat("image/svg+xml")) << mime->formats().join(", ").toStdString();
	const QByteArray svg = mime->data("image/svg+xml");
	EXPECT_TRUE(svg.contains("<svg")) << svg.left(400).toStdString();
	// a square region N x N: the view box is the dimension in both directions
	EXPECT_TRUE(svg.contains("viewBox=\"0 0 300 300\"")) << svg.left(400).toStdString();
	EXPECT_TRUE(svg.contains("<title>wall.h6p</title>"));

	script.add(test::exportAs("SVG", "300", true));
	script.add(test::chooseFile(dir.filePath("wall.svg")));
	triggerSketchExport();
	ASSERT_EQ(script.count(), 3) << script.classes();
	EXPECT_TRUE(test::fileBytes(dir.filePath("wall.svg")).contains("viewBox=\"0 0 300 300\""));
}


TEST_F(ConstructionExportTest, SketchOfAConstructionWithoutLayersOpensNoDialog) {
	struct Case {
		const char *				m_name;
		std::vector<double>			m_steps;
		std::vector<std::string>	m_materials;
	};
	const Case cases[] = {
		// one cell 1 m wide: one-dimensional for the editor, but the analysis finds no direction
		{ "a single cell", { 1.0 }, { "A" } },
		{ "no element with material", { 0.1, 0.2 }, { "", "" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		setConstruction1D(true, c.m_steps, c.m_materials);
		test::ModalScript script({ test::click(QMessageBox::Ok), test::click(QMessageBox::Ok) });
		triggerSketchExport();
		ASSERT_EQ(script.count(), 1) << script.classes();
		EXPECT_EQ(script.m_seen[0].m_className, "QMessageBox");
		EXPECT_EQ(script.m_seen[0].m_title, "Export construction sketch");
		EXPECT_EQ(script.m_seen[0].m_text, "The construction has no material layers to draw.");
		EXPECT_EQ(exportDialog()->exec(), QDialog::Rejected);
		EXPECT_EQ(script.count(), 2);
	}
}


TEST_F(ConstructionExportTest, SketchNeedsOnlyTheConstructionToBeAnalysed) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	setConstruction1D(true, { 0.1, 0.2 }, { "A", "B" });

	// a climate file that cannot be read plays no part in the sketch
	const QString climate = QDir(tmp.path()).filePath("broken.epw");
	ASSERT_TRUE(test::writeText(climate, "LOCATION,nowhere\n1,2,3\n"));
	project().m_init.m_climateDataFilePath = KOR::Path(climate.toStdString());
	replaceProject();
	std::string layers;
	{
		test::ModalScript script({ test::inspectExportDialog([&](const ExportDialogParts & d) {
			layers = layersText(d.view());
		}) });
		triggerSketchExport();
		EXPECT_EQ(script.classes(), "HyrConstructionSketchExportDialog1D");
		EXPECT_EQ(layers, "A 0.1 #c80000 0 | B 0.2 #0000c8 1");
	}

	// a material path nobody can resolve stops the analysis before the layers: said in a box
	project().m_materials.m_materialReferences[1].m_filename = KOR::Path("${Nobody}/b.m6");
	replaceProject();
	test::ModalScript script({ test::click(QMessageBox::Ok) });
	triggerSketchExport();
	ASSERT_EQ(script.count(), 1) << script.classes();
	EXPECT_EQ(script.m_seen[0].m_title, "Export construction sketch");
	EXPECT_TRUE(script.m_seen[0].m_text.startsWith("The construction cannot be analysed:\n"))
		<< script.m_seen[0].m_text.toStdString();
	EXPECT_TRUE(script.m_seen[0].m_text.contains("${Nobody}")) << script.m_seen[0].m_text.toStdString();
}
