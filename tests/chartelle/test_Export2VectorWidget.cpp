/*
 * Checks the vector export page from its size fields to the finished output. The tests bind a
 * chart, which sets 160 x 120 mm the first time, change the fields and read the preview widget's
 * members, the signal for the export buttons, the PDF through the external program pdfinfo, and
 * the SVG as text. Saving and copying share the size checks and the list of used sizes, which
 * belongs to the test and is handed over by pointer. Boxes are collected in m_boxes of
 * test::ExportModals, which adds up over the calls of a test.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>

#include <Chl_ChartRenderWidget.h>
#include <Chl_Export2VectorWidget.h>

#include "ExportTestSupport.h"

/*	The vector page of the export dialog: sizes in millimetres, the preview, PDF and SVG files,
	the clipboard and the list of used sizes.
*/

namespace {

using CHL::Export2VectorWidget;
using QtVela::ValidatingLineEdit;
using History = QList<Export2VectorWidget::DimensionHistory>;

ValidatingLineEdit * field(Export2VectorWidget & w, const char * name) {
	return w.findChild<ValidatingLineEdit *>(name);
}

QString text(Export2VectorWidget & w, const char * name) {
	return field(w, name)->text();
}

/*! Types the text into a field and finishes the edit with a valid entry. */
void edit(Export2VectorWidget & w, const char * name, const QString & value) {
	// The page is driven through the field's own signal for a valid entry, emitted by hand because
	// setText() finishes no edit. A failed ASSERT leaves only this function; the calling test goes
	// on.
	ValidatingLineEdit * e = field(w, name);
	e->setText(value);
	ASSERT_TRUE(e->isValid()) << value.toStdString();
	emit e->editingFinishedSuccessfully();
}

CHL::ChartRenderWidget * preview(Export2VectorWidget & w) {
	return w.findChild<CHL::ChartRenderWidget *>("widgetVectorPreview");
}

QStringList comboTexts(Export2VectorWidget & w) {
	QComboBox * box = w.findChild<QComboBox *>("comboBoxLastPlotDimensions");
	QStringList texts;
	for (int i = 0; i < box->count(); ++i)
		texts << box->itemText(i);
	// The list includes the empty entry at index 0.
	return texts;
}

/*! The output of pdfinfo for the file; empty when it cannot run. */
QString pdfInfo(const QString & file) {
	QProcess p;
	p.start("pdfinfo", {file});
	// A program that cannot be started, one that runs longer than 20 seconds and an exit code
	// other than 0 all end in the empty text.
	if (!p.waitForFinished(20000) || p.exitCode() != 0)
		return QString();
	return QString::fromUtf8(p.readAllStandardOutput());
}

QString infoLine(const QString & info, const QString & key) {
	// MultilineOption lets ^ and $ match at each line, so "Pages:   1" gives "1" for the key
	// "Pages". The key goes into the pattern unescaped and must be free of special characters.
	const QRegularExpression re("^" + key + ":\\s*(.*)$", QRegularExpression::MultilineOption);
	const QRegularExpressionMatch m = re.match(info);
	return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString fileText(const QString & name) {
	QFile f(name);
	// An unreadable file gives an empty text, so the searches in it fail.
	return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace


TEST(Export2VectorWidget, FirstChartSetsTheSizeAndThePreview) {
	test::ExportChart c;
	Export2VectorWidget w;
	QSignalSpy enabled(&w, &Export2VectorWidget::exportButtonsEnabled);
	EXPECT_TRUE(text(w, "lineEditMMX").isEmpty());
	EXPECT_FALSE(preview(w)->m_dataReduction);
	// The box starts ticked while the preview starts without data reduction; the two agree only
	// after the first toggle.
	EXPECT_TRUE(w.findChild<QCheckBox *>("checkBoxDataReduction")->isChecked());

	w.setChart(&c.chart);
	EXPECT_EQ(text(w, "lineEditMMX"), "160");
	EXPECT_EQ(text(w, "lineEditMMY"), "120");
	EXPECT_DOUBLE_EQ(w.aspectRatio(), 4.0 / 3.0);
	ASSERT_FALSE(enabled.isEmpty());
	EXPECT_TRUE(enabled.last().at(0).toBool());
	// The preview works on the caller's chart itself, not on a copy.
	EXPECT_EQ(preview(w)->m_chart, &c.chart);
	EXPECT_EQ(preview(w)->m_widthMM, 160);
	EXPECT_EQ(preview(w)->m_heightMM, 120);

	// the preview follows the box from its first toggle on
	QCheckBox * reduction = w.findChild<QCheckBox *>("checkBoxDataReduction");
	// Unticked first, because ticking a box that is already ticked emits no signal.
	reduction->setChecked(false);
	reduction->setChecked(true);
	EXPECT_TRUE(preview(w)->m_dataReduction);

	// an invalid size takes the chart from the preview and disables the export
	field(w, "lineEditMMX")->setText("abc");
	// edit() insists on a valid entry, so the wrong text is set directly and the page is told to
	// read its fields.
	w.updateDimensions();
	EXPECT_FALSE(enabled.last().at(0).toBool());
	EXPECT_EQ(preview(w)->m_chart, nullptr);

	// later charts keep the size
	w.setDimension(90, 45);
	// The size set after the wrong entry, with the ratio 90 / 45 = 2, must survive the second
	// chart; a first chart would set 160 x 120 again.
	test::ExportChart other;
	w.setChart(&other.chart);
	EXPECT_EQ(text(w, "lineEditMMX"), "90");
	EXPECT_DOUBLE_EQ(w.aspectRatio(), 2.0);
	EXPECT_EQ(preview(w)->m_chart, &other.chart);
}


TEST(Export2VectorWidget, KeepAspectRatioAndLargeSizes) {
	test::ExportChart c;
	Export2VectorWidget w;
	w.setChart(&c.chart);
	// 200 / (4/3) = 150
	edit(w, "lineEditMMX", "200");
	EXPECT_EQ(text(w, "lineEditMMY"), "150");
	// 90 x 4/3 = 120
	edit(w, "lineEditMMY", "90");
	EXPECT_EQ(text(w, "lineEditMMX"), "120");

	// With the ratio kept, the height 100 would pull the width down to 133.3, and 801 would not
	// stay.
	w.findChild<QCheckBox *>("checkBoxAspectRatio")->setChecked(false);
	edit(w, "lineEditMMX", "801");
	edit(w, "lineEditMMY", "100");
	EXPECT_EQ(text(w, "lineEditMMX"), "801");
	// the preview is limited to 800 mm, the export refused
	EXPECT_EQ(preview(w)->m_widthMM, 800);
	EXPECT_EQ(preview(w)->m_heightMM, 100);
	QTemporaryDir dir;
	test::ExportModals modals;
	History history;
	// Handed over so that the end of the test can show that refused exports record no size.
	w.setDimensionHistory(&history);
	EXPECT_FALSE(w.saveToFile(dir.filePath("big.pdf")));
	EXPECT_FALSE(w.copyToClipboard());
	EXPECT_EQ(modals.m_boxes, (std::vector<std::string>{"Export chart|Dimensions too large!",
														 "Export chart|Dimensions too large!"}));
	EXPECT_FALSE(QFile::exists(dir.filePath("big.pdf")));
	EXPECT_TRUE(history.isEmpty());

	modals.m_boxes.clear();
	// No edit is finished here, yet the save judges the new text. The width is still 801, so the
	// message also shows that validity is checked before the upper limit.
	field(w, "lineEditMMY")->setText("0");
	EXPECT_FALSE(w.saveToFile(dir.filePath("bad.pdf")));
	EXPECT_EQ(modals.m_boxes, std::vector<std::string>{"Export error|Invalid graphics dimensions"});
}


TEST(Export2VectorWidget, PdfPageSizeAndTitle) {
	test::ExportChart c;
	Export2VectorWidget w;
	w.setChart(&c.chart);
	QTemporaryDir dir;
	test::ExportModals modals;

	// without a title: the file's base name
	ASSERT_TRUE(c.model.setData(QString(), CHL::AbstractChartModel::TitleText));
	ASSERT_TRUE(c.chart.title().text().isEmpty());
	const QString first = dir.filePath("report.chart.pdf");
	ASSERT_TRUE(w.saveToFile(first));
	const QString info = pdfInfo(first);
	ASSERT_FALSE(info.isEmpty()) << "pdfinfo failed";
	// 160 mm = 160 / 25.4 x 72 = 453.54 pt, 120 mm = 340.16 pt
	const QRegularExpressionMatch m = QRegularExpression("([0-9.]+) x ([0-9.]+) pts").match(infoLine(info, "Page size"));
	ASSERT_TRUE(m.hasMatch()) << info.toStdString();
	// The tolerance of 1 pt is about 0.35 mm and leaves room for rounding of the page size.
	EXPECT_NEAR(m.captured(1).toDouble(), 453.5, 1.0);
	EXPECT_NEAR(m.captured(2).toDouble(), 340.2, 1.0);
	EXPECT_EQ(infoLine(info, "Pages"), "1");
	// The base name ends at the first dot, so "report.chart.pdf" gives "report" and not
	// "report.chart".
	EXPECT_EQ(infoLine(info, "Title"), "report");

	c.model.setData(QString("Wall temperatures"), CHL::AbstractChartModel::TitleText);
	// The suffix in capitals must select PDF as well, and the chart's title must win over the base
	// name "second".
	const QString second = dir.filePath("second.PDF");
	ASSERT_TRUE(w.saveToFile(second));
	EXPECT_EQ(infoLine(pdfInfo(second), "Title"), "Wall temperatures");
	EXPECT_TRUE(modals.m_boxes.empty());
}


TEST(Export2VectorWidget, SvgSizeAndViewBox) {
	test::ExportChart c;
	Export2VectorWidget w;
	// The numbers below hold for 96 dpi, so another screen setting stops the test here.
	ASSERT_EQ(w.logicalDpiX(), 96);
	w.setChart(&c.chart);
	QTemporaryDir dir;
	test::ExportModals modals;
	const QString name = dir.filePath("chart.svg");
	ASSERT_TRUE(w.saveToFile(name));
	const QString svg = fileText(name);
	// 160 mm x 0.0393701 x 96 = 604.72 -> 605 units, 605 x 25.4 / 96 = 160.073 mm;
	// 120 mm -> 453.54 -> 454 units, 454 x 25.4 / 96 = 120.121 mm
	EXPECT_TRUE(svg.contains("width=\"160.073mm\"")) << svg.left(600).toStdString();
	EXPECT_TRUE(svg.contains("height=\"120.121mm\""));
	// The view box keeps the unrounded size, 160 / 25.4 x 96 = 604.724, while width and height
	// above come from whole units.
	EXPECT_TRUE(svg.contains("viewBox=\"0 0 604.724 453.543\""));
	EXPECT_TRUE(svg.contains("first curve"));
	EXPECT_TRUE(modals.m_boxes.empty());
}


TEST(Export2VectorWidget, RefusedNamesAndFailedWritesLeaveNothing) {
	test::ExportChart c;
	Export2VectorWidget w;
	w.setChart(&c.chart);
	History history;
	w.setDimensionHistory(&history);
	QTemporaryDir dir;
	test::ExportModals modals;

	const QString emf = dir.filePath("chart.emf");
	EXPECT_FALSE(w.saveToFile(emf));
	const QString missing = dir.filePath("no/such/folder/chart.pdf");
	EXPECT_FALSE(w.saveToFile(missing));
	const std::vector<std::string> expected = {
		("Export error|Only PDF and SVG files can be written: '" + emf + "'.").toStdString(),
		// with the reason
		("Export error|Error writing file '" + missing + "'.\nNo such file or directory").toStdString()};
	EXPECT_EQ(modals.m_boxes, expected);
	// Folders count as entries too, so the missing path must not have been created.
	EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
	// the refused name records no size; the failed write had passed the size checks
	EXPECT_EQ(history.size(), 1);
	// the chart is back in its on-screen state
	EXPECT_FALSE(test::curveOf(c.chart, 0)->testCurveAttribute(QwtPlotCurve::Fitted));
}


TEST(Export2VectorWidget, HistoryOfUsedSizes) {
	test::ExportChart c;
	Export2VectorWidget w;
	w.setChart(&c.chart);
	History history;
	w.setDimensionHistory(&history);
	// An empty list still gives one empty entry, so the size at index i of the list stands at
	// index i + 1 of the box.
	EXPECT_EQ(comboTexts(w), QStringList{""});

	QTemporaryDir dir;
	test::ExportModals modals;
	ASSERT_TRUE(w.saveToFile(dir.filePath("a.svg")));
	ASSERT_EQ(history.size(), 1);
	EXPECT_EQ(history[0].m_width, "160");
	EXPECT_EQ(history[0].m_height, "120");
	EXPECT_EQ(comboTexts(w), (QStringList{"", "160x120"}));
	// A copy of the time, since the entry itself is updated in place below.
	const QDateTime first = history[0].m_lastUsed;
	EXPECT_TRUE(first.isValid());

	// the same size again only refreshes the time
	QTest::qWait(20);
	// Copying records a size just as saving does. The wait before it makes the new time later, as
	// QDateTime counts in milliseconds.
	ASSERT_TRUE(w.copyToClipboard());
	ASSERT_EQ(history.size(), 1);
	EXPECT_GT(history[0].m_lastUsed, first);

	// "160.0" is another text than "160"
	field(w, "lineEditMMX")->setText("160.0");
	ASSERT_TRUE(w.saveToFile(dir.filePath("b.svg")));
	ASSERT_EQ(history.size(), 2);
	EXPECT_EQ(history[1].m_width, "160.0");
	// New sizes go to the end: the order is that of first use, not of last use.
	EXPECT_EQ(comboTexts(w), (QStringList{"", "160x120", "160.0x120"}));

	// picking a used size writes it into the fields and updates the ratio
	history.append({"90", "30", QDateTime::currentDateTime()});
	// The list cannot announce an entry that the test appends, so it is handed over again to
	// refill the box.
	w.setDimensionHistory(&history);
	// Index 3 is the third size, 90 x 30, after the empty entry.
	w.findChild<QComboBox *>("comboBoxLastPlotDimensions")->setCurrentIndex(3);
	EXPECT_EQ(text(w, "lineEditMMX"), "90");
	EXPECT_EQ(text(w, "lineEditMMY"), "30");
	EXPECT_DOUBLE_EQ(w.aspectRatio(), 3.0);
	EXPECT_EQ(preview(w)->m_widthMM, 90);
	// Picking a size is not a use of it and adds nothing to the list.
	EXPECT_EQ(history.size(), 3);
}


TEST(Export2VectorWidget, CopyPutsSvgOnTheClipboard) {
	test::ExportChart c;
	Export2VectorWidget w;
	w.setChart(&c.chart);
	test::ExportModals modals;
	// Emptied first, so that an SVG left by an earlier copy cannot satisfy the checks.
	QApplication::clipboard()->clear();
	ASSERT_TRUE(w.copyToClipboard());
	const QMimeData * data = QApplication::clipboard()->mimeData();
	ASSERT_NE(data, nullptr);
	ASSERT_TRUE(data->hasFormat("image/svg+xml"));
	const QString svg = QString::fromUtf8(data->data("image/svg+xml"));
	// The same view box as in a saved file of 160 x 120 mm.
	EXPECT_TRUE(svg.contains("viewBox=\"0 0 604.724 453.543\"")) << svg.left(400).toStdString();
	EXPECT_EQ(modals.m_boxes, std::vector<std::string>{"|Data has been copied to the clipboard."});
	// After copying, as after saving, the chart on screen must not keep the curve attribute
	// Fitted.
	EXPECT_FALSE(test::curveOf(c.chart, 0)->testCurveAttribute(QwtPlotCurve::Fitted));
}
