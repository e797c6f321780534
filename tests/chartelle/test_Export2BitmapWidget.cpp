/*
 * Works the bitmap export page as a user would and compares what comes out: field texts, preview
 * pixmaps, the signal for the export buttons, files and clipboard. The tests find the controls by
 * object name, bind a test chart with setChart() and then change sizes, unit or resolution. The
 * results are read right after each change, so the page has to react synchronously. Boxes shown on
 * the way are collected in m_boxes of test::ExportModals, which has to exist before the call that
 * shows them. The clipboard belongs to the whole application and carries over from test to test.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>

#include <Chl_Export2BitmapWidget.h>

#include "ExportTestSupport.h"

/*	The bitmap page of the export dialog: sizes in two units, the rendered image, files and
	clipboard.
*/

namespace {

using CHL::Export2BitmapWidget;
using QtVela::ValidatingLineEdit;

ValidatingLineEdit * field(Export2BitmapWidget & w, const char * name) {
	// The name is the object name of the child. findChild() gives null for an unknown one, and the
	// callers dereference the result at once, so names used here must match the page's.
	return w.findChild<ValidatingLineEdit *>(name);
}

QString text(Export2BitmapWidget & w, const char * name) {
	return field(w, name)->text();
}

/*! Types the text into a field and finishes the edit, as a user does with Return. */
void edit(Export2BitmapWidget & w, const char * name, const QString & value) {
	// setText() alone does not emit editingFinished, hence the emit by hand. Validity is not
	// checked here, so the same helper can also enter wrong sizes.
	ValidatingLineEdit * e = field(w, name);
	e->setText(value);
	emit e->editingFinished();
}

QLabel * unscaled(Export2BitmapWidget & w) {
	return w.findChild<QLabel *>("labelPreviewUnscaled");
}

QLabel * scaled(Export2BitmapWidget & w) {
	return w.findChild<QLabel *>("labelPreviewScaled");
}

bool lastSignal(const QSignalSpy & spy) {
	// Gives false both when the last signal said false and when none came. A test that expects
	// false should first have seen true.
	return !spy.isEmpty() && spy.last().at(0).toBool();
}

} // namespace


TEST(Export2BitmapWidget, FirstChartSelectsPixelsAndRenders) {
	test::ExportChart c;
	Export2BitmapWidget w;
	// The spy is connected before setChart(), so that it also records what is emitted during that
	// call.
	QSignalSpy enabled(&w, &Export2BitmapWidget::exportButtonsEnabled);
	// before a chart every field can be edited and nothing is rendered
	for (const char * name : {"lineEditPixelX", "lineEditPixelY", "lineEditMMX", "lineEditMMY"})
		EXPECT_FALSE(field(w, name)->isReadOnly()) << name;
	EXPECT_TRUE(unscaled(w)->pixmap().isNull());

	// Millimetres are chosen first, so the checks below show that the first chart itself switches
	// the page back to pixels.
	w.findChild<QRadioButton *>("radioButtonMM")->setChecked(true);
	w.setChart(&c.chart);
	EXPECT_TRUE(w.findChild<QRadioButton *>("radioButtonPixels")->isChecked());
	EXPECT_FALSE(field(w, "lineEditPixelX")->isReadOnly());
	EXPECT_TRUE(field(w, "lineEditMMX")->isReadOnly());
	EXPECT_EQ(text(w, "lineEditPixelX"), "600");
	EXPECT_EQ(text(w, "lineEditPixelY"), "400");
	// 600 / (85 / 25.4) = 179.294, 400 / (85 / 25.4) = 119.529
	EXPECT_EQ(text(w, "lineEditMMX"), "179.294");
	EXPECT_EQ(text(w, "lineEditMMY"), "119.529");
	EXPECT_DOUBLE_EQ(w.aspectRatio(), 1.5);
	EXPECT_EQ(unscaled(w)->pixmap().size(), QSize(600, 400));
	EXPECT_FALSE(scaled(w)->pixmap().isNull());
	// The check for two entries guards the index size() - 2 below. The last two signals are false,
	// then true: the buttons are off before the new image makes them available again.
	ASSERT_GE(enabled.size(), 2);
	EXPECT_FALSE(enabled.at(enabled.size() - 2).at(0).toBool());
	EXPECT_TRUE(lastSignal(enabled));

	// a later chart keeps the user's size
	edit(w, "lineEditPixelX", "300");
	// The edit gave 300 / 1.5 = 200 as height. Had the second chart been treated like the first,
	// the fields would show 600 and 400 again.
	test::ExportChart other;
	w.setChart(&other.chart);
	EXPECT_EQ(text(w, "lineEditPixelX"), "300");
	EXPECT_EQ(text(w, "lineEditPixelY"), "200");
	EXPECT_EQ(unscaled(w)->pixmap().size(), QSize(300, 200));
}


TEST(Export2BitmapWidget, ResolutionAndUnits) {
	test::ExportChart c;
	Export2BitmapWidget w;
	w.setChart(&c.chart);
	QSpinBox * resolution = w.findChild<QSpinBox *>("spinBox_resolution");
	// In pixel mode the pixels are what the user set, so a new resolution changes the millimetres:
	// twice 85 dpi halves 179.294 to 89.6471.
	resolution->setValue(170);
	EXPECT_EQ(text(w, "lineEditPixelX"), "600");
	// 600 / (170 / 25.4) = 89.6471
	EXPECT_EQ(text(w, "lineEditMMX"), "89.6471");
	resolution->setValue(85);

	// millimetres: 100 mm x 85 / 25.4 = 334.6 -> 334 pixels; the height follows the ratio 1.5:
	// 66.6667 mm -> 223.1 -> 223 pixels
	w.findChild<QRadioButton *>("radioButtonMM")->setChecked(true);
	EXPECT_TRUE(field(w, "lineEditPixelX")->isReadOnly());
	EXPECT_FALSE(field(w, "lineEditMMX")->isReadOnly());
	edit(w, "lineEditMMX", "100");
	EXPECT_EQ(text(w, "lineEditMMY"), "66.6667");
	EXPECT_EQ(text(w, "lineEditPixelX"), "334");
	// The pixel height comes from the millimetres, not from the pixel width: 334 / 1.5 = 222.7
	// would be cut to 222.
	EXPECT_EQ(text(w, "lineEditPixelY"), "223");
	EXPECT_EQ(unscaled(w)->pixmap().size(), QSize(334, 223));
	// height 50 mm: width 75 mm -> 250.98 -> 250 pixels, 50 mm -> 167.3 -> 167 pixels
	edit(w, "lineEditMMY", "50");
	// Exactly 75 shows that the ratio is held in millimetres; the cut pixel sizes would give 50 x
	// 334 / 223 = 74.9.
	EXPECT_EQ(text(w, "lineEditMMX"), "75");
	EXPECT_EQ(unscaled(w)->pixmap().size(), QSize(250, 167));
}


TEST(Export2BitmapWidget, KeepAspectRatioInPixels) {
	test::ExportChart c;
	Export2BitmapWidget w;
	w.setChart(&c.chart);
	ASSERT_DOUBLE_EQ(w.aspectRatio(), 1.5);
	// 301 / 1.5 = 200.7 -> 200
	edit(w, "lineEditPixelX", "301");
	EXPECT_EQ(text(w, "lineEditPixelY"), "200");
	EXPECT_EQ(unscaled(w)->pixmap().size(), QSize(301, 200));
	// the ratio is now 301 / 200; back to 1.5 without keeping it, then 200 as height -> 300
	QCheckBox * keep = w.findChild<QCheckBox *>("checkBoxAspectRatio");
	// With the box still ticked, typing 600 would give 600 / 1.505 = 398.7 as height. Unticked,
	// both sides can be entered freely, and ticking it again must leave them as they are.
	keep->setChecked(false);
	edit(w, "lineEditPixelX", "600");
	edit(w, "lineEditPixelY", "400");
	keep->setChecked(true);
	edit(w, "lineEditPixelY", "200");
	EXPECT_EQ(text(w, "lineEditPixelX"), "300");
	EXPECT_EQ(unscaled(w)->pixmap().size(), QSize(300, 200));

	// without keeping the ratio only the edited side changes
	w.findChild<QCheckBox *>("checkBoxAspectRatio")->setChecked(false);
	edit(w, "lineEditPixelY", "50");
	EXPECT_EQ(text(w, "lineEditPixelX"), "300");
	EXPECT_EQ(unscaled(w)->pixmap().size(), QSize(300, 50));
	// The ratio follows the sizes with the box unticked too: 300 / 50 = 6.
	EXPECT_DOUBLE_EQ(w.aspectRatio(), 6.0);
}


TEST(Export2BitmapWidget, InvalidAndTooLargeSizesRenderNothing) {
	test::ExportChart c;
	Export2BitmapWidget w;
	QSignalSpy enabled(&w, &Export2BitmapWidget::exportButtonsEnabled);
	w.setChart(&c.chart);
	ASSERT_TRUE(lastSignal(enabled));

	// Widths that are no positive whole number: text, zero, negative, a fraction and nothing. The
	// height stays a valid 400, so the width alone is the cause.
	struct Case {
		QString	x;
		QString	y;
	};
	const Case cases[] = {{"abc", "400"}, {"0", "400"}, {"-5", "400"}, {"12.5", "400"}, {"", "400"}};
	for (const Case & k : cases) {
		// Unticked, so that no height is derived from the wrong width.
		w.findChild<QCheckBox *>("checkBoxAspectRatio")->setChecked(false);
		edit(w, "lineEditPixelX", k.x);
		EXPECT_FALSE(lastSignal(enabled)) << k.x.toStdString();
		EXPECT_TRUE(unscaled(w)->pixmap().isNull()) << k.x.toStdString();
	}

	// 49884 x 49884 = 2 488 413 456 pixels, above 1920 x 1080 x 1200
	w.setDimension(49884, 49884, 85);
	// 49884 is the smallest side of a square above the limit, as 49883 x 49883 = 2 488 313 689
	// still fits under 2 488 320 000. The product also exceeds 2 147 483 647, so it has to be
	// formed in a type wider than a 32-bit int.
	EXPECT_FALSE(lastSignal(enabled));
	EXPECT_TRUE(unscaled(w)->pixmap().isNull());
	EXPECT_EQ(unscaled(w)->text(), "Bitmap too large to preview.");
	EXPECT_EQ(scaled(w)->text(), "Bitmap too large to preview.");

	// no image: neither saved nor copied
	QTemporaryDir dir;
	const QString file = dir.filePath("big.png");
	test::ExportModals modals;
	// A known text on the clipboard shows afterwards that the refused copy did not touch it.
	QApplication::clipboard()->setText("before");
	EXPECT_FALSE(w.copyToClipboard());
	EXPECT_EQ(QApplication::clipboard()->text(), "before");
	EXPECT_FALSE(w.saveToFile(file));
	// the message says why
	EXPECT_EQ(modals.m_boxes, std::vector<std::string>{("Export error|Error writing file '" + file + ".\nThere is no "
		"picture of the chart: its size is invalid or too large.").toStdString()});
	EXPECT_FALSE(QFile::exists(file));

	// a size that fits again renders and clears the text
	w.setDimension(60, 40, 85);
	EXPECT_TRUE(lastSignal(enabled));
	EXPECT_EQ(unscaled(w)->pixmap().size(), QSize(60, 40));
	// A QLabel holds either a pixmap or a text, and setting one drops the other.
	EXPECT_TRUE(unscaled(w)->text().isEmpty());
}


TEST(Export2BitmapWidget, SetDimensionAlwaysRendersAnew) {
	test::ExportChart c;
	Export2BitmapWidget w;
	w.setChart(&c.chart);
	// the resolution stays at 85: the image still follows the new size
	w.setDimension(800, 600, 85);
	// A spin box emits valueChanged only when its value differs, so rendering must not depend on
	// that signal alone. Both sides are taken as given, although 800 x 600 does not have the ratio
	// 1.5 of before.
	EXPECT_EQ(unscaled(w)->pixmap().size(), QSize(800, 600));
	w.setDimension(200, 100, 300);
	EXPECT_EQ(unscaled(w)->pixmap().size(), QSize(200, 100));
	EXPECT_EQ(w.findChild<QSpinBox *>("spinBox_resolution")->value(), 300);
	// kept within 10 to 5000
	w.setDimension(200, 100, 99999);
	EXPECT_EQ(w.findChild<QSpinBox *>("spinBox_resolution")->value(), 5000);
}


TEST(Export2BitmapWidget, SavedFilesReadBackWithTheirSizeAndResolution) {
	test::ExportChart c;
	Export2BitmapWidget w;
	w.setChart(&c.chart);
	QTemporaryDir dir;
	test::ExportModals modals;

	const QString png = dir.filePath("chart.png");
	ASSERT_TRUE(w.saveToFile(png));
	QImage back(png);
	EXPECT_EQ(back.size(), QSize(600, 400));
	// the chart was drawn: not all white
	bool drawn = false;
	// Every seventh pixel in both directions is enough, at most 86 x 58 samples, and the search
	// ends at the first one that is not white. An unreadable file has no pixels and leaves drawn
	// false.
	for (int y = 0; y < back.height() && !drawn; y += 7)
		for (int x = 0; x < back.width() && !drawn; x += 7)
			drawn = back.pixelColor(x, y) != QColor(Qt::white);
	EXPECT_TRUE(drawn);

	// the file's physical resolution is the dialog's, whether the plot items are scaled with
	// it or not: dots per metre = r / 0.0254 rounded
	struct Case {
		int	dpi;
		int	dotsPerMeter;
	};
	for (const bool scaled : {false, true}) {
		w.findChild<QCheckBox *>("checkBoxApplyDPI")->setChecked(scaled);
		// 85 / 0.0254 = 3346.46 gives 3346 and 300 / 0.0254 = 11811.02 gives 11811. The pixel size
		// stays 120 x 80 at both resolutions.
		for (const Case & k : {Case{85, 3346}, Case{300, 11811}}) {
			w.setDimension(120, 80, k.dpi);
			// The bool is written as 0 or 1, for example dpi85_0.png, so the four passes write
			// four different files.
			const QString name = dir.filePath(QString("dpi%1_%2.png").arg(k.dpi).arg(scaled));
			ASSERT_TRUE(w.saveToFile(name));
			QImage image(name);
			EXPECT_EQ(image.size(), QSize(120, 80));
			EXPECT_EQ(image.dotsPerMeterX(), k.dotsPerMeter) << k.dpi << " scaled " << scaled;
			EXPECT_EQ(image.dotsPerMeterY(), k.dotsPerMeter) << k.dpi << " scaled " << scaled;
		}
	}

	// other formats by suffix, case ignored
	ASSERT_TRUE(w.saveToFile(dir.filePath("chart.JPG")));
	EXPECT_EQ(QImage(dir.filePath("chart.JPG"), "jpg").size(), QSize(120, 80));
	ASSERT_TRUE(w.saveToFile(dir.filePath("chart.bmp")));
	EXPECT_EQ(QImage(dir.filePath("chart.bmp")).size(), QSize(120, 80));
	EXPECT_TRUE(modals.m_boxes.empty());
}


TEST(Export2BitmapWidget, FailedSavesLeaveNothing) {
	test::ExportChart c;
	Export2BitmapWidget w;
	w.setChart(&c.chart);
	QTemporaryDir dir;
	test::ExportModals modals;

	const QString missing = dir.filePath("no/such/folder/chart.png");
	EXPECT_FALSE(w.saveToFile(missing));
	const QString unknown = dir.filePath("chart.xyz");
	EXPECT_FALSE(w.saveToFile(unknown));
	// each message says why
	const std::vector<std::string> expected = {
		("Export error|Error writing file '" + missing + ".\nNo such file or directory").toStdString(),
		("Export error|Error writing file '" + unknown + ".\nPictures of the type 'xyz' cannot be written.").toStdString()};
	EXPECT_EQ(modals.m_boxes, expected);
	// Folders are listed too, so this also shows that the missing path was not created.
	EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

	// an existing file is replaced only by a complete one: a failed write keeps it
	const QString existing = dir.filePath("keep.xyz");
	{
		// The inner block closes the file, so "old" is on disk before the save is tried.
		QFile f(existing);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("old");
	}
	EXPECT_FALSE(w.saveToFile(existing));
	QFile f(existing);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), QByteArray("old"));
}


TEST(Export2BitmapWidget, CopyPutsTheImageOnTheClipboard) {
	test::ExportChart c;
	Export2BitmapWidget w;
	w.setChart(&c.chart);
	w.setDimension(120, 80, 85);
	test::ExportModals modals;
	ASSERT_TRUE(w.copyToClipboard());
	EXPECT_EQ(QApplication::clipboard()->pixmap().size(), QSize(120, 80));
	// Unlike a successful save, a successful copy tells the user so, in a box with an empty first
	// part.
	EXPECT_EQ(modals.m_boxes, std::vector<std::string>{"|Image has been copied to the clipboard."});
}
