#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <Chl_ChartRenderWidget.h>
#include <Chl_Export2BitmapWidget.h>
#include <Chl_Export2VectorWidget.h>
#include <Chl_ExportDialog.h>

#include "ExportTestSupport.h"
#include "ToolTestSupport.h"

/*	The export dialog: its tabs and component flags, file names completed from the filter, the
	shared directory of the last export, and the export without the dialog.
*/

namespace {

using CHL::ExportDialog;

QTabWidget * tabs(ExportDialog & d) {
	return d.findChild<QTabWidget *>("tabWidget");
}

QPushButton * button(ExportDialog & d, const char * name) {
	return d.findChild<QPushButton *>(name);
}

QCheckBox * box(ExportDialog & d, const char * name) {
	return d.findChild<QCheckBox *>(name);
}

int previewFlags(ExportDialog & d) {
	return static_cast<int>(d.export2VectorWidget()->findChild<CHL::ChartRenderWidget *>("widgetVectorPreview")->m_discardFlags);
}

QStringList filesIn(const QString & dir) {
	return QDir(dir).entryList(QDir::Files, QDir::Name);
}

/*! Sets the current directory for the lifetime of the object. */
class CurrentDirectory {
public:
	explicit CurrentDirectory(const QString & dir) : m_previous(QDir::currentPath()) { QDir::setCurrent(dir); }
	~CurrentDirectory() { QDir::setCurrent(m_previous); }
private:
	QString	m_previous;
};

/*! The page size in points that pdfinfo reports; (0, 0) when it cannot run. */
QSizeF pdfPageSize(const QString & file) {
	QProcess p;
	p.start("pdfinfo", {file});
	if (!p.waitForFinished(20000) || p.exitCode() != 0)
		return QSizeF();
	const QRegularExpressionMatch m = QRegularExpression("Page size:\\s*([0-9.]+) x ([0-9.]+) pts")
										  .match(QString::fromUtf8(p.readAllStandardOutput()));
	return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

std::string exceptionText(const std::function<void()> & f) {
	try {
		f();
	}
	catch (const KOR::Exception & e) {
		return std::string(e.what()) + " " + e.location();
	}
	return "no exception";
}

} // namespace


TEST(ExportDialog, StartsOnTheVectorTabWithoutComponentBoxes) {
	ExportDialog d;
	EXPECT_EQ(d.windowTitle(), "Export chart");
	EXPECT_EQ(tabs(d)->currentIndex(), 1);
	EXPECT_EQ(tabs(d)->tabText(1), "Vector graphics");
	EXPECT_EQ(tabs(d)->tabText(0), "Bitmap");
	EXPECT_TRUE(d.findChild<QGroupBox *>("groupBox_RenderFlags")->isHidden());
	// DiscardBackground | DiscardCanvasBackground
	EXPECT_EQ(previewFlags(d), 9);
	EXPECT_FALSE(box(d, "checkBox_canvasBackground")->isEnabled());
	EXPECT_FALSE(box(d, "checkBox_canvasBackground")->isChecked());
	EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));

	// unchecked boxes add their flags; the canvas background follows the background box
	struct Case {
		const char *	name;
		bool			checked;
		int				flags;
	};
	const Case cases[] = {
		{"checkBox_background", true, 0x08},
		{"checkBox_canvasBackground", true, 0x00},
		{"checkBox_title", false, 0x02},
		{"checkBox_legend", false, 0x06},
		{"checkBox_canvasFrame", false, 0x26},
		{"checkBox_background", false, 0x27},
	};
	for (const Case & k : cases) {
		box(d, k.name)->setChecked(k.checked);
		EXPECT_EQ(previewFlags(d), k.flags) << k.name;
	}
	EXPECT_FALSE(box(d, "checkBox_canvasBackground")->isEnabled());
}


TEST(ExportDialog, ButtonsFollowTheTabWidgets) {
	test::ExportChart c;
	ExportDialog d;
	d.export2BitmapWidget()->setChart(&c.chart);
	d.export2VectorWidget()->setChart(&c.chart);
	EXPECT_TRUE(button(d, "pushButtonSave")->isEnabled());
	// an invalid size on the vector tab disables both buttons; the bitmap tab enables them again
	d.export2VectorWidget()->setDimension(-1, 10);
	d.export2VectorWidget()->updateDimensions();
	EXPECT_FALSE(button(d, "pushButtonSave")->isEnabled());
	EXPECT_FALSE(button(d, "pushButtonCopyToClipboard")->isEnabled());
	tabs(d)->setCurrentIndex(0);
	EXPECT_TRUE(button(d, "pushButtonSave")->isEnabled());
	tabs(d)->setCurrentIndex(1);
	EXPECT_FALSE(button(d, "pushButtonCopyToClipboard")->isEnabled());
}


TEST(ExportDialog, SavesCompleteTheNameAndRememberTheDirectory) {
	test::ExportChart c;
	QTemporaryDir dir;
	QTemporaryDir other;

	struct Case {
		int			tab;
		QString		filter;		// empty: the preselected first one
		QString		typed;
		QString		written;
		QByteArray	start;		// of the file written
	};
	// an extension that the page offers decides the format; another one gets the filter's
	const Case cases[] = {
		{0, "", "report", "report.png", "\x89PNG"},
		{0, "", "Chart.PNG", "Chart.PNG", "\x89PNG"},
		{0, "JPeg(*.jpg)", "photo.png", "photo.png", "\x89PNG"},
		{0, "", "drawing.pdf", "drawing.pdf.png", "\x89PNG"},
		{1, "PDF (*.pdf)", "rh_200x100.svg", "rh_200x100.svg", "<?xml"},
		{1, "SVG (*.svg)", "report.pdf", "report.pdf", "%PDF-"},
		{1, "", "vector", "vector.pdf", "%PDF-"},
		{1, "", "picture.png", "picture.png.pdf", "%PDF-"},
	};
	for (const Case & k : cases) {
		ExportDialog d;
		tabs(d)->setCurrentIndex(k.tab);
		test::ExportModals modals;
		modals.m_dialog = &d;
		modals.m_filter = k.filter;
		modals.m_fileNames.push_back(dir.filePath(k.typed));
		modals.m_dialogActions.push_back([&d]() { button(d, "pushButtonSave")->click(); });
		EXPECT_TRUE(d.exportChart(&c.chart)) << k.typed.toStdString();
		QFile written(dir.filePath(k.written));
		ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << k.written.toStdString();
		EXPECT_EQ(written.read(k.start.size()), k.start) << k.written.toStdString();
		EXPECT_TRUE(modals.m_boxes.empty()) << (modals.m_boxes.empty() ? "" : modals.m_boxes.front());
		EXPECT_EQ(ExportDialog::lastExportDirectory(), QDir(dir.path()).absolutePath());
	}
	EXPECT_EQ(QImage(dir.filePath("report.png")).size(), QSize(600, 400));
	EXPECT_EQ(QImage(dir.filePath("Chart.PNG"), "png").size(), QSize(600, 400));
	EXPECT_EQ(filesIn(dir.path()).size(), 8);

	// another dialog starts in the folder just used; cancelling leaves it open, closing it
	// returns false
	{
		ExportDialog next;
		test::ExportModals modals;
		modals.m_dialog = &next;
		modals.m_fileNames.push_back(QString());
		modals.m_dialogActions.push_back([&next]() { button(next, "pushButtonSave")->click(); });
		EXPECT_FALSE(next.exportChart(&c.chart));
		ASSERT_EQ(modals.m_fileDialogDirectories.size(), 1u);
		EXPECT_EQ(modals.m_fileDialogDirectories[0], QDir(dir.path()).absolutePath());
		EXPECT_EQ(ExportDialog::lastExportDirectory(), QDir(dir.path()).absolutePath());
	}

	// a refused export keeps the dialog open and the directory as it was
	ExportDialog refused;
	test::ExportModals modals2;
	modals2.m_dialog = &refused;
	modals2.m_fileNames.push_back(other.filePath("wide.pdf"));
	// after the first chart, which sets 160 x 120 mm
	refused.export2VectorWidget()->setChart(&c.chart);
	refused.export2VectorWidget()->setDimension(801, 100);
	modals2.m_dialogActions.push_back([&refused]() { button(refused, "pushButtonSave")->click(); });
	EXPECT_FALSE(refused.exportChart(&c.chart));
	EXPECT_EQ(modals2.m_boxes, std::vector<std::string>{"Export chart|Dimensions too large!"});
	EXPECT_TRUE(filesIn(other.path()).isEmpty());
	EXPECT_EQ(ExportDialog::lastExportDirectory(), QDir(dir.path()).absolutePath());
}


// The file dialog offers only the types that can be written: no GIF, which Qt reads but does not
// write; a ".gif" typed on the bitmap page gets a PNG of its own.
TEST(ExportDialog, OffersOnlyTypesThatCanBeWritten) {
	test::ExportChart c;
	QTemporaryDir dir;
	const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
	ASSERT_TRUE(writable.contains("png") && writable.contains("bmp") && writable.contains("jpg"));
	ASSERT_FALSE(writable.contains("gif")) << "GIF can be written here: the test shows nothing";
	const struct {
		int				tab;
		QStringList		filters;
	} pages[] = {
		{ 0, { "PNG (*.png)", "Bitmap (*.bmp)", "JPeg(*.jpg)" } },
		{ 1, { "PDF (*.pdf)", "SVG (*.svg)" } },
	};
	for (const auto & page : pages) {
		ExportDialog d;
		tabs(d)->setCurrentIndex(page.tab);
		test::ExportModals modals;
		modals.m_dialog = &d;
		modals.m_fileNames.push_back(dir.filePath(QString("chart%1.gif").arg(page.tab)));
		modals.m_dialogActions.push_back([&d]() { button(d, "pushButtonSave")->click(); });
		EXPECT_TRUE(d.exportChart(&c.chart));
		ASSERT_EQ(modals.m_fileDialogFilters.size(), 1u);
		EXPECT_EQ(modals.m_fileDialogFilters[0], page.filters);
		EXPECT_TRUE(modals.m_boxes.empty()) << (modals.m_boxes.empty() ? "" : modals.m_boxes.front());
	}
	EXPECT_EQ(filesIn(dir.path()), QStringList({ "chart0.gif.png", "chart1.gif.pdf" }));
	EXPECT_EQ(QImage(dir.filePath("chart0.gif.png"), "png").size(), QSize(600, 400));
}


// A program refuses places of its own (a folder it keeps clean): the chosen file is refused
// with the program's reason, the dialog stays open and nothing is written; another name is
// written. A directory set before the first export is where the file dialog opens.
TEST(ExportDialog, FileCheckOfTheProgramRefusesAPlace) {
	test::ExportChart c;
	QTemporaryDir dir;
	const QString kept = dir.filePath("kept");
	QDir().mkpath(kept);
	const QString before = ExportDialog::lastExportDirectory();
	ExportDialog::setLastExportDirectory(dir.path());
	ExportDialog d;
	std::vector<QString> checked;
	d.setFileCheck([&](const QString & name) {
		checked.push_back(name);
		return name.startsWith(kept) ? QString("Not into the kept folder.") : QString();
	});
	test::ExportModals modals;
	modals.m_dialog = &d;
	modals.m_fileNames = { kept + "/chart", dir.filePath("chart") };
	modals.m_dialogActions.push_back([&d]() { button(d, "pushButtonSave")->click(); });
	modals.m_dialogActions.push_back([&d]() { button(d, "pushButtonSave")->click(); });
	EXPECT_TRUE(d.exportChart(&c.chart));
	EXPECT_EQ(modals.m_boxes, std::vector<std::string>{"Export chart|Not into the kept folder."});
	// the name as it would be written, extension completed
	EXPECT_EQ(checked, (std::vector<QString>{ kept + "/chart.pdf", dir.filePath("chart.pdf") }));
	EXPECT_TRUE(filesIn(kept).isEmpty());
	EXPECT_TRUE(QFile::exists(dir.filePath("chart.pdf")));
	ASSERT_FALSE(modals.m_fileDialogDirectories.empty());
	EXPECT_EQ(modals.m_fileDialogDirectories.front(), QDir(dir.path()).absolutePath());
	ExportDialog::setLastExportDirectory(before);
}


TEST(ExportDialog, CopyClosesTheDialog) {
	test::ExportChart c;
	ExportDialog d;
	test::ExportModals modals;
	modals.m_dialog = &d;
	modals.m_dialogActions.push_back([&d]() { button(d, "pushButtonCopyToClipboard")->click(); });
	QApplication::clipboard()->clear();
	EXPECT_TRUE(d.exportChart(&c.chart));
	EXPECT_EQ(modals.m_boxes, std::vector<std::string>{"|Data has been copied to the clipboard."});
	ASSERT_NE(QApplication::clipboard()->mimeData(), nullptr);
	EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));
}


TEST(ExportDialog, CloseEndsTheDialogWithoutAnExport) {
	test::ExportChart c;
	ExportDialog d;
	QPushButton * close = button(d, "pushButtonClose");
	ASSERT_NE(close, nullptr);
	EXPECT_EQ(close->text(), "Close");
	// beside the export buttons and not taking Return from them
	EXPECT_FALSE(close->autoDefault());
	// an invalid size disables the export buttons, never the way out
	d.export2VectorWidget()->setChart(&c.chart);
	d.export2VectorWidget()->setDimension(-1, 10);
	d.export2VectorWidget()->updateDimensions();
	EXPECT_FALSE(button(d, "pushButtonSave")->isEnabled());
	EXPECT_TRUE(close->isEnabled());

	const QString before = ExportDialog::lastExportDirectory();
	test::ExportModals modals;
	modals.m_dialog = &d;
	// the click itself closes it (the helper would reject a dialog left open after its actions)
	bool closedByTheClick = false;
	modals.m_dialogActions.push_back([close, &d, &closedByTheClick]() {
		close->click();
		closedByTheClick = !d.isVisible();
	});
	QApplication::clipboard()->clear();
	EXPECT_FALSE(d.exportChart(&c.chart));
	EXPECT_TRUE(closedByTheClick);
	EXPECT_EQ(d.result(), QDialog::Rejected);
	EXPECT_TRUE(modals.m_boxes.empty());
	EXPECT_TRUE(modals.m_fileDialogDirectories.empty());
	const QMimeData * copied = QApplication::clipboard()->mimeData();
	EXPECT_TRUE(copied == nullptr || copied->formats().isEmpty());
	EXPECT_EQ(ExportDialog::lastExportDirectory(), before);
}


TEST(ExportDialog, ExportWithoutTheDialog) {
	test::ExportChart c;
	QTemporaryDir dir;
	CurrentDirectory cd(dir.path());
	test::ExportModals modals;

	struct Case {
		std::string	name;
		int			width;
		int			height;
		QString		file;
		QSize		size;		// of the image
	};
	const Case images[] = {
		{"out.png@150", 800, 600, "out.png", QSize(800, 600)},
		{"dpi.png@150dpi", 800, 600, "dpi.png", QSize(800, 600)},
		{" twice.png @@300", 320, 200, "twice.png", QSize(320, 200)},
		{"plain.bmp", 50, 40, "plain.bmp", QSize(50, 40)},
		// the same resolution again: the image still has its own size
		{"small.png@150", 300, 200, "small.png", QSize(300, 200)},
	};
	ExportDialog d;
	for (const Case & k : images) {
		EXPECT_TRUE(d.exportChart(&c.chart, k.name, k.width, k.height)) << k.name;
		EXPECT_EQ(QImage(dir.filePath(k.file)).size(), k.size) << k.name;
	}

	// a PDF also through a name with more dots; the resolution is ignored
	EXPECT_TRUE(d.exportChart(&c.chart, "a.b.pdf@300", 160, 120));
	QFile pdf(dir.filePath("a.b.pdf"));
	ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
	EXPECT_TRUE(pdf.read(5) == "%PDF-");
	// millimetres: 160 x 120 mm = 453.5 x 340.2 pt
	EXPECT_TRUE(d.exportChart(&c.chart, "out.pdf", 160, 120));
	const QSizeF page = pdfPageSize(dir.filePath("out.pdf"));
	EXPECT_NEAR(page.width(), 453.5, 1.0);
	EXPECT_NEAR(page.height(), 340.2, 1.0);
	EXPECT_TRUE(modals.m_boxes.empty());

	// neither bitmap nor PDF or SVG
	EXPECT_FALSE(d.exportChart(&c.chart, "out.gif", 100, 100));
	ASSERT_EQ(modals.m_boxes.size(), 1u);
	EXPECT_EQ(modals.m_boxes[0], ("Export error|Only PDF and SVG files can be written: '" + dir.filePath("out.gif") + "'.").toStdString());
	EXPECT_FALSE(QFile::exists(dir.filePath("out.gif")));
}


TEST(ExportDialog, ResolutionErrorsAreThrown) {
	test::ExportChart c;
	QTemporaryDir dir;
	CurrentDirectory cd(dir.path());
	test::ExportModals modals;
	ExportDialog d;
	struct Case {
		std::string	name;
		std::string	message;
	};
	const std::string id = " [ExportDialog::exportChart]";
	const Case cases[] = {
		{"out.pdf@150", "Resolution can be only set to Bitmap graphics 'out.pdf' --generate-chart"},
		{"out.svg@150", "Resolution can be only set to Bitmap graphics 'out.svg' --generate-chart"},
		{"out@150", "Resolution can be only set to Bitmap graphics 'out' --generate-chart"},
		{"out.png@0", "Resolution with value '0' needs to be greater then 0 --generate-chart"},
		{"out.png@abc", "Resolution with value '0' needs to be greater then 0 --generate-chart"},
		{"out.png@-5", "Resolution with value '-5' needs to be greater then 0 --generate-chart"},
		// the resolution is one whole number, "dpi" after it aside (text after it used to be cut off)
		{"out.png@150abc", "Cannot read '150abc' as a whole number in the resolution of option '--generate-chart' (out.png@150abc)."},
		{"out.png@1,5e2", "Cannot read '1,5e2' as a whole number in the resolution of option '--generate-chart' (out.png@1,5e2)."},
		{"out.png@150 5", "Cannot read '150 5' as a whole number in the resolution of option '--generate-chart' (out.png@150 5)."},
		{"out.png@0x10", "Cannot read '0x10' as a whole number in the resolution of option '--generate-chart' (out.png@0x10)."},
		{"out.png@2.7", "Cannot read '2.7' as a whole number in the resolution of option '--generate-chart' (out.png@2.7): "
		 "whole numbers are written in digits only."},
	};
	for (const Case & k : cases)
		EXPECT_EQ(exceptionText([&]() { d.exportChart(&c.chart, k.name, 100, 100); }), k.message + id) << k.name;
	EXPECT_TRUE(filesIn(dir.path()).isEmpty());
	EXPECT_TRUE(modals.m_boxes.empty());
}


// A remembering dialog opens with the page, sizes and unit of the last export through one and
// lists the vector sizes used; the memory reads back from the settings in another language. A
// dialog that does not remember opens with the chart's sizes.
TEST(ExportDialog, RememberingDialogsOpenWithTheLastSizes) {
	test::ExportChart c;
	QTemporaryDir dir;
	const ExportDialog::Memory before = ExportDialog::memory();
	ExportDialog::setMemory(ExportDialog::Memory());
	auto field = [](QWidget * w, const char * name) { return w->findChild<QLineEdit *>(name)->text(); };
	QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
	{
		// a run of the program in German
		test::DefaultLocale german{QLocale(QLocale::German)};
		{
			ExportDialog d;
			d.setRemembering(true);
			test::ExportModals modals;
			modals.m_dialog = &d;
			modals.m_fileNames.push_back(dir.filePath("wide.pdf"));
			modals.m_dialogActions.push_back([&d]() {
				tabs(d)->setCurrentIndex(1);
				d.export2VectorWidget()->setDimension(200.5, 100);
				d.export2VectorWidget()->updateDimensions();
				button(d, "pushButtonSave")->click();
			});
			ASSERT_TRUE(d.exportChart(&c.chart));
			EXPECT_NEAR(pdfPageSize(dir.filePath("wide.pdf")).width(), 200.5 / 25.4 * 72, 1.0);
		}
		ASSERT_TRUE(ExportDialog::memory().m_valid);
		EXPECT_EQ(ExportDialog::memory().m_page, 1);
		EXPECT_EQ(ExportDialog::memory().m_vector, QSizeF(200.5, 100));

		// the next one opens so, with the size among the used ones; then a bitmap in millimetres
		ExportDialog d;
		d.setRemembering(true);
		test::ExportModals modals;
		modals.m_dialog = &d;
		modals.m_fileNames.push_back(dir.filePath("photo.png"));
		QStringList used;
		modals.m_dialogActions.push_back([&]() {
			EXPECT_EQ(tabs(d)->currentIndex(), 1);
			EXPECT_EQ(field(d.export2VectorWidget(), "lineEditMMX"), "200,5");
			EXPECT_EQ(field(d.export2VectorWidget(), "lineEditMMY"), "100");
			const QComboBox * sizes = d.export2VectorWidget()->findChild<QComboBox *>("comboBoxLastPlotDimensions");
			for (int i = 0; i < sizes->count(); ++i)
				used << sizes->itemText(i);
			tabs(d)->setCurrentIndex(0);
			d.export2BitmapWidget()->setSize(CHL::Export2BitmapWidget::Size{ false, 100, 50, 170, false });
			button(d, "pushButtonSave")->click();
		});
		ASSERT_TRUE(d.exportChart(&c.chart));
		EXPECT_EQ(used, (QStringList{ "", "200,5x100" }));
		// 100 mm at 170 dpi are 669 pixels; the file says 170 dpi
		const QImage photo(dir.filePath("photo.png"));
		EXPECT_EQ(photo.size(), QSize(669, 334));
		EXPECT_EQ(photo.dotsPerMeterX(), 6693);
		ExportDialog::writeMemory(settings, "ChartExport");
	}

	// a new run in English
	ExportDialog::setMemory(ExportDialog::Memory());
	ExportDialog::readMemory(settings, "ChartExport");
	const ExportDialog::Memory & m = ExportDialog::memory();
	ASSERT_TRUE(m.m_valid);
	EXPECT_EQ(m.m_page, 0);
	EXPECT_FALSE(m.m_bitmap.m_pixels);
	EXPECT_EQ(m.m_bitmap.m_width, 100);
	EXPECT_EQ(m.m_bitmap.m_height, 50);
	EXPECT_EQ(m.m_bitmap.m_resolution, 170);
	EXPECT_EQ(m.m_vector, QSizeF(200.5, 100));
	ASSERT_EQ(m.m_usedSizes.size(), 1);
	EXPECT_EQ(m.m_usedSizes[0].m_width, "200.5");
	{
		ExportDialog d;
		d.setRemembering(true);
		test::ExportModals modals;
		modals.m_dialog = &d;
		modals.m_dialogActions.push_back([&]() {
			EXPECT_EQ(tabs(d)->currentIndex(), 0);
			EXPECT_TRUE(d.export2BitmapWidget()->findChild<QRadioButton *>("radioButtonMM")->isChecked());
			EXPECT_EQ(field(d.export2BitmapWidget(), "lineEditMMX"), "100");
			EXPECT_EQ(field(d.export2BitmapWidget(), "lineEditPixelX"), "669");
			EXPECT_EQ(field(d.export2VectorWidget(), "lineEditMMX"), "200.5");
		});
		EXPECT_FALSE(d.exportChart(&c.chart));
	}
	// a dialog that does not remember: the chart's size and 160 x 120 mm
	{
		ExportDialog d;
		test::ExportModals modals;
		modals.m_dialog = &d;
		modals.m_dialogActions.push_back([&]() {
			EXPECT_EQ(tabs(d)->currentIndex(), 1);
			EXPECT_EQ(field(d.export2VectorWidget(), "lineEditMMX"), "160");
			EXPECT_EQ(field(d.export2BitmapWidget(), "lineEditPixelX"), "600");
		});
		EXPECT_FALSE(d.exportChart(&c.chart));
	}
	// a settings group without export gives nothing
	ExportDialog::setMemory(ExportDialog::Memory());
	ExportDialog::readMemory(settings, "Other");
	EXPECT_FALSE(ExportDialog::memory().m_valid);
	// damaged sizes leave the dialog's own
	settings.setValue("ChartExport/VectorWidth", "abc");
	settings.setValue("ChartExport/BitmapWidth", "-5");
	settings.setValue("ChartExport/VectorSizesUsed", QStringList{ "1;x;y", "-3;4;2020-01-01T00:00:00" });
	ExportDialog::readMemory(settings, "ChartExport");
	EXPECT_TRUE(ExportDialog::memory().m_usedSizes.isEmpty());
	{
		ExportDialog d;
		d.setRemembering(true);
		test::ExportModals modals;
		modals.m_dialog = &d;
		modals.m_dialogActions.push_back([&]() {
			EXPECT_EQ(field(d.export2VectorWidget(), "lineEditMMX"), "160");
			EXPECT_EQ(field(d.export2BitmapWidget(), "lineEditPixelX"), "600");
		});
		EXPECT_FALSE(d.exportChart(&c.chart));
	}
	ExportDialog::setMemory(before);
}


// "Keep aspect ratio" is remembered with the size, on each page for itself: unticked on one page
// for an export, the next remembering dialog opens with it unticked there (a new width leaves
// the height as it is) and ticked on the other; so does a new run from the settings. Settings
// of an earlier version, which did not store the boxes, give them ticked as the dialog's own.
TEST(ExportDialog, RememberingDialogsKeepTheChoiceOfTheAspectRatio) {
	test::ExportChart c;
	QTemporaryDir dir;
	const ExportDialog::Memory before = ExportDialog::memory();
	QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
	struct Case {
		int			m_page;
		const char *	m_file;
	};
	const Case cases[] = { { 0, "photo.png" }, { 1, "drawing.pdf" } };
	for (const Case & k : cases) {
		SCOPED_TRACE(k.m_page);
		ExportDialog::setMemory(ExportDialog::Memory());
		QWidget * pages[2] = { nullptr, nullptr };
		auto keep = [&pages](int page) { return pages[page]->findChild<QCheckBox *>("checkBoxAspectRatio"); };
		// a remembering dialog, its pages at hand, answered by 'modals'
		auto open = [&pages](ExportDialog & d, test::ExportModals & modals) {
			d.setRemembering(true);
			pages[0] = d.export2BitmapWidget();
			pages[1] = d.export2VectorWidget();
			modals.m_dialog = &d;
		};
		{
			ExportDialog d;
			test::ExportModals modals;
			open(d, modals);
			modals.m_fileNames.push_back(dir.filePath(k.m_file));
			modals.m_dialogActions.push_back([&]() {
				// the dialog's own: both ticked
				EXPECT_TRUE(keep(0)->isChecked());
				EXPECT_TRUE(keep(1)->isChecked());
				tabs(d)->setCurrentIndex(k.m_page);
				keep(k.m_page)->setChecked(false);
				button(d, "pushButtonSave")->click();
			});
			ASSERT_TRUE(d.exportChart(&c.chart));
		}
		ExportDialog::writeMemory(settings, "ChartExport");
		// the next dialog of this run, and the first of a new run
		for (int run = 0; run < 2; ++run) {
			SCOPED_TRACE(run);
			if (run == 1) {
				ExportDialog::setMemory(ExportDialog::Memory());
				ExportDialog::readMemory(settings, "ChartExport");
			}
			ExportDialog d;
			test::ExportModals modals;
			open(d, modals);
			modals.m_dialogActions.push_back([&]() {
				EXPECT_EQ(tabs(d)->currentIndex(), k.m_page);
				EXPECT_FALSE(keep(k.m_page)->isChecked());
				EXPECT_TRUE(keep(1 - k.m_page)->isChecked());
				// unticked, a new width keeps the height
				const char * width = k.m_page == 0 ? "lineEditPixelX" : "lineEditMMX";
				const char * height = k.m_page == 0 ? "lineEditPixelY" : "lineEditMMY";
				QLineEdit * w = pages[k.m_page]->findChild<QLineEdit *>(width);
				const QString h = pages[k.m_page]->findChild<QLineEdit *>(height)->text();
				w->setText("123");
				Q_EMIT w->editingFinished();
				EXPECT_EQ(pages[k.m_page]->findChild<QLineEdit *>(height)->text(), h);
			});
			EXPECT_FALSE(d.exportChart(&c.chart));
		}
	}
	// the settings of an earlier version: sizes without the boxes
	settings.remove("ChartExport/BitmapKeepAspectRatio");
	settings.remove("ChartExport/VectorKeepAspectRatio");
	ExportDialog::setMemory(ExportDialog::Memory());
	ExportDialog::readMemory(settings, "ChartExport");
	EXPECT_TRUE(ExportDialog::memory().m_bitmap.m_keepAspectRatio);
	EXPECT_TRUE(ExportDialog::memory().m_vectorKeepAspectRatio);
	ExportDialog::setMemory(before);
}
