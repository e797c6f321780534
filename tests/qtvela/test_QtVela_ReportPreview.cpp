// The report preview dialog on the sample report: frame switches and when they print, the tool
// box width, fonts, writing PDF, the choice of export writer and path, and failures.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_ReportPreview.h>
#include <QtVela_ReportPreviewPageWidget.h>

#include "QtVelaDialogDriver.h"
#include "QtVelaPdfTestSupport.h"
#include "QtVelaReportTestSupport.h"
#include "QtVelaTestSupport.h"
#include "TestMessageCapture.h"

namespace {

/*! The sample report, counting its prints; it can be told to fail with an exception. */
class PreviewReport : public test::SampleReport {
public:
	explicit PreviewReport(QtVela::ReportSettingsBase * settings) : test::SampleReport(settings) {
		test::buildPrintedReport(*this);
	}
	// The count goes up before the throw, so m_prints counts attempts rather than successes. The
	// tests compare it before and after an action to see whether the dialog asked for a print at
	// all, even a failing one.
	bool print(QPrinter * printer, QFont font, QtVela::Notification * notification) override {
		++m_prints;
		if (m_throw)
			throw KOR::Exception("Broken frame.", "[PreviewReport::print]");
		return test::SampleReport::print(printer, font, notification);
	}
	int		m_prints = 0;
	bool	m_throw = false;
};

/*! A program's settings page. */
class SettingsPage : public QtVela::ReportPreviewPageWidget {
public:
	// The minimum width is set on an inner widget and reaches the page through its layout, as it
	// would with real controls, so the page's own hint also contains the layout's margins. The
	// lambda counts settingsChanged, which adding the page to a dialog has to raise.
	explicit SettingsPage(QWidget * parent, int minimumWidth = 0) : QtVela::ReportPreviewPageWidget(parent) {
		QHBoxLayout * layout = new QHBoxLayout(this);
		QWidget * content = new QWidget(this);
		content->setMinimumWidth(minimumWidth);
		layout->addWidget(content);
		connect(this, &QtVela::ReportPreviewPageWidget::settingsChanged, [this]() { ++m_settingsChanged; });
	}
	// The base class holds the pointer. Reading it here lets a test check that addPage() handed
	// over the dialog's settings object itself.
	QtVela::ReportSettingsBase * settings() const { return m_settings; }
	void switchFrame(int id, bool visible) { emit visibilityChanged(id, visible); }
	void changeSettings() { emit reportSettingsChanged(); }
	int m_settingsChanged = 0;
};

// Looks a widget up by object name at any depth. A missing one marks the test as failed but does
// not stop it, because ASSERT macros cannot be used in a function that returns a value. The result
// is then null, so check it where the test should survive a renamed widget.
template <typename T>
T * child(QWidget & dialog, const char * name) {
	T * w = dialog.findChild<T *>(name);
	EXPECT_NE(w, nullptr) << name;
	return w;
}

// QPushButton::click() runs the connected slots before it returns. A modal dialog opened by the
// button has therefore come and gone by then, and the driver or watcher that answers it must be
// created before this call.
void click(QWidget & dialog, const char * button) {
	if (QPushButton * b = child<QPushButton>(dialog, button))
		b->click();
}

/*! Answers the next file dialog with the name filter and the name typed in. */
test::DialogDriver::Action chooseFile(const QString & filter, const QString & name, QString * title = nullptr,
									  QStringList * filters = nullptr)
{
	// The strings are captured by value, but title and filters as pointers. The action runs later,
	// from inside the click, so the caller's variables must live until the dialog has been
	// answered.
	return [=](QWidget * w) {
		QFileDialog * dialog = qobject_cast<QFileDialog *>(w);
		ASSERT_NE(dialog, nullptr);
		if (title != nullptr)
			*title = dialog->windowTitle();
		if (filters != nullptr)
			*filters = dialog->nameFilters();
		// The filter is selected before the name is typed because QFileDialog may swap the suffix
		// of a name already entered when the filter changes. Cases such as the HTML filter with
		// "x.odt" need the typed suffix intact. An empty filter keeps the dialog's preselection.
		if (!filter.isEmpty())
			dialog->selectNameFilter(filter);
		test::typeFileName(dialog, name);
		// QFileDialog declares accept() protected, while it is public in QDialog. The call is
		// virtual, so the file dialog's own version still runs with its checks of the name.
		static_cast<QDialog *>(dialog)->accept();
	};
}

// The cast goes to QDialog, so the same action dismisses file and print dialogs alike.
test::DialogDriver::Action cancel() {
	return [](QWidget * w) { qobject_cast<QDialog *>(w)->reject(); };
}

/*! Accepts the print dialog with the printer writing PDF into the file. */
test::DialogDriver::Action printTo(const QString & fileName) {
	return [=](QWidget * w) {
		QPrintDialog * dialog = qobject_cast<QPrintDialog *>(w);
		ASSERT_NE(dialog, nullptr);
		dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
		dialog->printer()->setOutputFileName(fileName);
		// done() closes the dialog as accepted without passing through accept(), so nothing an
		// overriding accept() does can follow the format and file name set just above.
		dialog->done(QDialog::Accepted);
	};
}

// Folders and hidden entries are listed too, so comparing with an exact list also reveals image
// folders and leftover temporary files. Sorting by name makes the order fit for such a comparison.
QStringList filesIn(const QString & dir) {
	return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace


TEST(QtVelaReportPreview, NothingIsPrintedBeforeTheFirstShow) {
	test::SampleSettings settings;
	settings.m_frameIds = { 2, 3, 4 };
	settings.m_showPageNumbers = false;
	PreviewReport report(&settings);
	QtVela::ReportPreview dialog(&report, nullptr);
	QSignalSpy progress(&dialog, &QtVela::ReportPreview::progress);
	// the header is switched on by the constructor, the footer stays as it was
	EXPECT_EQ(settings.m_frameIds, (std::set<int>{ 0, 2, 3, 4 }));

	QCheckBox box("Third frame");
	dialog.registerCheckBox(&box, 3);
	// The box ends unchecked whatever state registration gave it, so id 3 has to leave the
	// settings.
	box.setChecked(true);
	box.setChecked(false);
	SettingsPage * page = new SettingsPage(&dialog);
	dialog.addPage("Frames", page);
	EXPECT_EQ(page->settings(), &settings);
	EXPECT_EQ(page->m_settingsChanged, 1);
	page->switchFrame(7, true);
	page->switchFrame(2, false);
	page->changeSettings();
	emit dialog.visibilityChanged(9, true);
	child<QCheckBox>(dialog, "checkBoxPageNumbers")->setChecked(true);
	// The switches add up from { 0, 2, 3, 4 }: the box removed 3, the page added 7 and removed 2,
	// and the dialog's own signal added 9. What remains is { 0, 4, 7, 9 }. Settings change at once
	// while the dialog is hidden; just the printing waits.
	EXPECT_EQ(settings.m_frameIds, (std::set<int>{ 0, 4, 7, 9 }));
	EXPECT_TRUE(settings.m_showPageNumbers);
	EXPECT_EQ(report.m_prints, 0);
	EXPECT_EQ(progress.count(), 0);

	dialog.set("Header text", "unused", "Footer text", "Sample report");
	EXPECT_EQ(dialog.windowTitle(), "Sample report");
	dialog.show();
	QApplication::processEvents();
	// How often the first show prints is left open. What must hold is that there are as many
	// progress signals as prints and that the first one carries 0.
	EXPECT_GE(report.m_prints, 1);
	EXPECT_EQ(progress.count(), report.m_prints);
	EXPECT_EQ(progress.at(0).at(0).toInt(), 0);
	EXPECT_TRUE(child<QCheckBox>(dialog, "checkBoxHeader")->isChecked());
	EXPECT_FALSE(box.isChecked());
	EXPECT_TRUE(child<QCheckBox>(dialog, "checkBoxPageNumbers")->isChecked());
	// the texts reached the report with the print
	EXPECT_EQ(report.header().leftText(), "Header text");
	EXPECT_EQ(report.footer().footerText(), "Footer text");
	EXPECT_GT(child<QPrintPreviewWidget>(dialog, "")->pageCount(), 0);
	dialog.hide();
}


TEST(QtVelaReportPreview, SwitchingAFrameOffRegeneratesThePreview) {
	// five frame kinds known: the report shows the frames of the settings only
	test::SampleSettings settings(5);
	settings.m_frameIds = { 0, 1, 2, 3, 4 };
	PreviewReport report(&settings);
	QtVela::ReportPreview dialog(&report, nullptr);
	QCheckBox box("Third frame");
	box.setTristate(true);
	dialog.registerCheckBox(&box, 3);
	dialog.show();
	QApplication::processEvents();
	EXPECT_TRUE(box.isChecked());
	QPrintPreviewWidget * preview = child<QPrintPreviewWidget>(dialog, "");
	EXPECT_EQ(preview->pageCount(), 3);

	// the second frame has a page of its own
	int prints = report.m_prints;
	// No events are processed between the switch and the checks, so the settings change, the new
	// print and the new page count must all happen inside the check box's signal.
	box.setCheckState(Qt::Unchecked);
	EXPECT_EQ(settings.m_frameIds.count(3), 0u);
	EXPECT_GT(report.m_prints, prints);
	EXPECT_EQ(preview->pageCount(), 2);
	box.setCheckState(Qt::Checked);
	EXPECT_EQ(settings.m_frameIds.count(3), 1u);
	prints = report.m_prints;
	// Qt::PartiallyChecked has the value 1, so code that takes a non-zero state as "on" would keep
	// the frame. It has to be removed just as with Unchecked.
	box.setCheckState(Qt::PartiallyChecked);
	EXPECT_EQ(settings.m_frameIds.count(3), 0u);
	EXPECT_GT(report.m_prints, prints);

	prints = report.m_prints;
	SettingsPage * page = new SettingsPage(&dialog);
	dialog.addPage("Frames", page);
	page->changeSettings();
	EXPECT_GT(report.m_prints, prints);

	click(dialog, "pushButtonZoomIn");
	EXPECT_EQ(child<QComboBox>(dialog, "comboBoxZoomOptions")->currentIndex(), 2);
	EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::CustomZoom);
	click(dialog, "pushButtonClose");
	EXPECT_FALSE(dialog.isVisible());
}


TEST(QtVelaReportPreview, ToolBoxWidthIsCapped) {
	test::SampleSettings settings;
	PreviewReport report(&settings);
	QtVela::ReportPreview dialog(&report, nullptr);
	QToolBox * toolBox = child<QToolBox>(dialog, "toolBox");
	// the own page alone: its natural width
	const int natural = toolBox->minimumWidth();
	// The natural width must lie below 360, otherwise the growth to 360 further down would not
	// show that the added page caused it.
	EXPECT_LT(natural, 360);
	EXPECT_GE(natural, child<QCheckBox>(dialog, "checkBoxPageNumbers")->sizeHint().width() + 18);

	// Both limits equal a third of the dialog's width, rounded down: 1082 / 3 gives 360 and 1500 /
	// 3 gives 500. The page 800 wide wants more than either. It is still in the tool box when the
	// narrow page is added, so the width rises to the new limit instead of shrinking to the page
	// of 10.
	dialog.resize(1082, 700);
	dialog.addPage("Wide", new SettingsPage(&dialog, 800));
	EXPECT_EQ(toolBox->minimumWidth(), 360);
	dialog.resize(1500, 700);
	dialog.addPage("Narrow", new SettingsPage(&dialog, 10));
	EXPECT_EQ(toolBox->minimumWidth(), 500);
}


TEST(QtVelaReportPreview, FontSizesAndFamilies) {
	test::SampleSettings settings;
	settings.m_font = QFont("DejaVu Sans", 13);
	PreviewReport report(&settings);
	QtVela::ReportPreview dialog(&report, nullptr);
	QComboBox * sizes = child<QComboBox>(dialog, "comboBoxFontSize");
	// 13 is no standard size: listed at its place and selected, and the font keeps it
	EXPECT_EQ(sizes->currentText(), "13");
	const int at13 = sizes->findData(13);
	// findData() gives -1 for a missing entry. Asking for more than 0 also guarantees that the
	// entry before it, read next, exists.
	ASSERT_GT(at13, 0);
	EXPECT_EQ(sizes->itemData(at13 - 1).toInt(), 12);
	EXPECT_EQ(sizes->itemData(at13 + 1).toInt(), 14);
	EXPECT_EQ(settings.m_font.pointSize(), 13);
	EXPECT_EQ(child<QFontComboBox>(dialog, "fontComboBoxFont")->currentFont().family(), "DejaVu Sans");

	sizes->setCurrentIndex(sizes->findData(14));
	EXPECT_EQ(settings.m_font.pointSize(), 14);
	// The font passed in has a default size of its own. The dialog may take over the family alone,
	// so the 14 points chosen before must survive.
	child<QFontComboBox>(dialog, "fontComboBoxFont")->setCurrentFont(QFont("DejaVu Serif"));
	EXPECT_EQ(settings.m_font.family(), "DejaVu Serif");
	EXPECT_EQ(settings.m_font.pointSize(), 14);
	EXPECT_EQ(sizes->currentText(), "14");
	// The entry for 13 was there just because the font had that size. Once another size is chosen,
	// the list goes back to the standard ones.
	EXPECT_EQ(sizes->findData(13), -1);
	EXPECT_EQ(report.m_prints, 0);
}


namespace {

/*! The dialog on the sample report, shown, and a folder for the files it writes. */
class QtVelaReportPreviewShown : public ::testing::Test {
protected:
	// The events are processed so that the first preview has been printed before a test starts;
	// counts taken in the tests then begin from a settled state. A failed assertion here makes
	// GoogleTest skip the test body.
	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_dialog.set("Sample header", "", "Sample footer", "Sample report");
		m_dialog.show();
		QApplication::processEvents();
	}
	void TearDown() override { m_dialog.hide(); }

	// The order of these members matters. The report takes a pointer to the settings and the
	// dialog one to the report, so each must be declared after what it uses. Destruction runs in
	// reverse: the dialog goes first, and the folder with its files last.
	QTemporaryDir			m_dir;
	test::SampleSettings	m_settings;
	PreviewReport			m_report{ &m_settings };
	QtVela::ReportPreview	m_dialog{ &m_report, nullptr };
};

} // namespace


TEST_F(QtVelaReportPreviewShown, WritePdfOfTheWholeReport) {
	{
		QString title;
		// The name is typed without a suffix, and the file is expected as "report.pdf": the dialog
		// adds the suffix itself.
		test::DialogDriver driver(chooseFile(QString(), m_dir.filePath("report"), &title));
		test::ModalBoxWatcher watcher;
		click(m_dialog, "pushButtonWritePdf");
		EXPECT_TRUE(driver.handled());
		EXPECT_EQ(title, "Export PDF");
		// Writing the whole report as PDF succeeds silently, unlike the HTML, AsciiDoc and ODT
		// exports, which announce success in a box.
		EXPECT_EQ(watcher.count(), 0);
	}
	const QString pdf = m_dir.filePath("report.pdf");
	EXPECT_EQ(filesIn(m_dir.path()), QStringList{ "report.pdf" });
	ASSERT_EQ(m_report.pageCount(), 3);
	EXPECT_EQ(test::pdfPages(pdf), 3);
	EXPECT_TRUE(test::pdfText(pdf, 1).contains("First frame text"));
	EXPECT_TRUE(test::pdfText(pdf, 2).contains("Second frame text"));
	EXPECT_TRUE(test::pdfText(pdf, 2).contains("Sample footer"));
	EXPECT_TRUE(test::pdfText(pdf, 3).contains("Third frame text"));

	// cancelled file dialogs write nothing
	const int prints = m_report.m_prints;
	{
		test::DialogDriver driver(cancel());
		click(m_dialog, "pushButtonWritePdf");
		EXPECT_TRUE(driver.handled());
	}
	{
		test::DialogDriver driver(cancel());
		click(m_dialog, "pushButtonExportPage");
		EXPECT_TRUE(driver.handled());
	}
	// An unchanged count shows that the file name is asked for before anything is printed.
	EXPECT_EQ(m_report.m_prints, prints);
	EXPECT_EQ(filesIn(m_dir.path()), QStringList{ "report.pdf" });
}


TEST_F(QtVelaReportPreviewShown, ExportChoosesWriterAndPath) {

	const QString pdf = "Pdf file (*.pdf)";
	const QString adoc = "AsciiDoc file (*.adoc)";
	const QString html = "HTML file (*.html *.htm)";
	const QString odt = "OpenDocument Text file (*.odt)";
	struct Case { QString filter; QString typed; QString written; QString format; };
	// The cases pin how writer and path are found. A filter other than PDF decides the writer,
	// whatever suffix is typed: "x.odt" under the HTML filter holds HTML. Under the PDF filter a
	// typed suffix decides, so "y.html" becomes HTML. A typed suffix is kept as it is, including
	// its case in "r.HTM"; a name without one gets the first suffix of the filter, as "h" becomes
	// "h.html".
	const Case cases[] = {
		{ html, "x.odt", "x.odt", "HTML" },
		{ pdf, "y.html", "y.html", "HTML" },
		{ pdf, "z", "z.pdf", "PDF" },
		{ adoc, "a", "a.adoc", "AsciiDoc" },
		{ html, "h", "h.html", "HTML" },
		{ odt, "r.HTM", "r.HTM", "OpenDocument Text" },
	};
	for (const Case & c : cases) {
		QString title;
		QStringList filters;
		test::DialogDriver driver(chooseFile(c.filter, m_dir.filePath(c.typed), &title, &filters));
		test::ModalBoxWatcher watcher(test::answer(QMessageBox::Ok, false));
		click(m_dialog, "pushButtonExportPage");
		EXPECT_TRUE(driver.handled());
		EXPECT_EQ(title, "Export file");
		EXPECT_EQ(filters, (QStringList{ pdf, adoc, html, odt }));
		const QString path = m_dir.filePath(c.written);
		ASSERT_TRUE(QFileInfo::exists(path)) << c.typed.toStdString();
		const QByteArray bytes = test::readText(path);
		// The export takes a single page, here the first, although the report has three. A PDF
		// shows no success box, so the checks of the message below do not apply to it.
		if (c.format == "PDF") {
			EXPECT_EQ(watcher.count(), 0);
			EXPECT_TRUE(bytes.startsWith("%PDF"));
			EXPECT_EQ(test::pdfPages(path), 1);
			EXPECT_TRUE(test::pdfText(path, 1).contains("First frame text"));
			continue;
		}
		EXPECT_EQ(watcher.count(), 1);
		EXPECT_EQ(watcher.m_title, c.format + " export");
		EXPECT_EQ(watcher.m_text, QString("Export to file '%1' successful.").arg(path));
		EXPECT_EQ(watcher.m_icon, QMessageBox::Information);
		// The first bytes tell which writer really ran, independent of the file's name: an XML
		// declaration for HTML, the title line for AsciiDoc, and "PK", the signature of a ZIP
		// archive, for ODT.
		if (c.format == "HTML")
			EXPECT_TRUE(bytes.startsWith("<?xml")) << c.typed.toStdString();
		else if (c.format == "AsciiDoc")
			EXPECT_TRUE(bytes.startsWith("= Report Export\n"));
		else
			EXPECT_TRUE(bytes.startsWith("PK"));
	}
	// The HTML and AsciiDoc files come with a folder named after the file without its suffix, so
	// "x.odt" written as HTML brings "x_images". PDF and ODT leave a single file.
	EXPECT_EQ(filesIn(m_dir.path()), (QStringList{ "a.adoc", "a_images", "h.html", "h_images", "r.HTM", "x.odt",
												 "x_images", "y.html", "y_images", "z.pdf" }));

	// a folder that cannot be made: the writer's message in a critical box
	ASSERT_TRUE(test::writeText(m_dir.filePath("blocker"), "file"));
	// A regular file occupies the folder's name, so creating the folder fails for every user.
	// Withdrawn write permission would not stop a test run as root.
	test::DialogDriver driver(chooseFile(html, m_dir.filePath("blocker/x.html")));
	test::ModalBoxWatcher watcher(test::answer(QMessageBox::Ok, false));
	click(m_dialog, "pushButtonExportPage");
	EXPECT_EQ(watcher.count(), 1);
	EXPECT_EQ(watcher.m_title, "HTML export failed");
	EXPECT_EQ(watcher.m_text, QString("Cannot create directory '%1'.").arg(m_dir.filePath("blocker")));
	EXPECT_EQ(watcher.m_icon, QMessageBox::Critical);
}


// The export's file dialog saves: it says so, starts in the folder the program gives (the
// project's folder) and writes the file when the user types a name and presses Return. Without a
// folder it starts in the working folder.
TEST_F(QtVelaReportPreviewShown, ExportDialogSavesFromTheGivenFolder) {
	const QString folder = m_dir.filePath("project");
	ASSERT_TRUE(QDir().mkpath(folder));
	// The initial values are the opposite of what is expected, so a dialog that never appeared
	// cannot pass the checks.
	struct Seen { QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen; QString start; bool saveButton = false; };
	// Builds an action that records what the dialog looks like and then works it by keyboard. The
	// record is captured by reference and must outlive the driver; the name is copied.
	const auto typeAndReturn = [](Seen & seen, const QString & name) {
		return [&seen, name](QWidget * w) {
			QFileDialog * dialog = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(dialog, nullptr);
			seen.mode = dialog->acceptMode();
			seen.start = dialog->directory().absolutePath();
			const QDialogButtonBox * buttons = dialog->findChild<QDialogButtonBox *>();
			seen.saveButton = buttons != nullptr && buttons->button(QDialogButtonBox::Save) != nullptr;
			dialog->selectNameFilter("OpenDocument Text file (*.odt)");
			// This is the object name of the edit inside Qt's own file dialog, so the action
			// depends on a dialog drawn by Qt rather than a native one.
			QLineEdit * edit = dialog->findChild<QLineEdit *>("fileNameEdit");
			ASSERT_NE(edit, nullptr);
			edit->setFocus();
			// Real key strokes are sent instead of calling accept(), because the point is whether
			// Return in the name field triggers saving.
			QTest::keyClicks(edit, name);
			QTest::keyClick(edit, Qt::Key_Return);
			// a dialog that ignored Return is closed here, and the file is missing
			if (dialog->isVisible())
				dialog->reject();
		};
	};

	m_dialog.setExportDirectory(folder);
	Seen seen;
	{
		test::DialogDriver driver(typeAndReturn(seen, "plain"));
		test::ModalBoxWatcher watcher(test::answer(QMessageBox::Ok, false));
		click(m_dialog, "pushButtonExportPage");
		EXPECT_TRUE(driver.handled());
		EXPECT_EQ(watcher.count(), 1);
	}
	EXPECT_EQ(seen.mode, QFileDialog::AcceptSave);
	EXPECT_TRUE(seen.saveButton);
	EXPECT_EQ(seen.start, QDir(folder).absolutePath());
	EXPECT_TRUE(QFileInfo::exists(folder + "/plain.odt"));

	// A second dialog on the same report, without setExportDirectory(), so the folder given to the
	// first one cannot influence it.
	QtVela::ReportPreview unset(&m_report, nullptr);
	unset.show();
	QApplication::processEvents();
	struct { QString start; } working;
	{
		QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
		test::DialogDriver recorder([&working, &mode](QWidget * w) {
			QFileDialog * dialog = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(dialog, nullptr);
			working.start = dialog->directory().absolutePath();
			mode = dialog->acceptMode();
			dialog->reject();
		});
		click(unset, "pushButtonExportPage");
		// The mode started as AcceptOpen, so this check also proves that the recorder met a
		// dialog.
		EXPECT_EQ(mode, QFileDialog::AcceptSave);
	}
	EXPECT_EQ(working.start, QDir::current().absolutePath());
	unset.hide();
}


// "Write pdf ..." starts where the export does, in the folder the program gives (the project's
// folder), and names its file type as the export does; a name typed there is written.
TEST_F(QtVelaReportPreviewShown, WritePdfStartsInTheGivenFolder) {
	const QString folder = m_dir.filePath("project");
	ASSERT_TRUE(QDir().mkpath(folder));
	m_dialog.setExportDirectory(folder);
	QString start;
	QStringList filters;
	{
		test::DialogDriver driver([&](QWidget * w) {
			QFileDialog * dialog = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(dialog, nullptr);
			start = dialog->directory().absolutePath();
			filters = dialog->nameFilters();
			test::typeFileName(dialog, "whole");
			static_cast<QDialog *>(dialog)->accept();
		});
		click(m_dialog, "pushButtonWritePdf");
		EXPECT_TRUE(driver.handled());
	}
	EXPECT_EQ(start, QDir(folder).absolutePath());
	EXPECT_EQ(filters, QStringList{ "Pdf file (*.pdf)" });
	// The bare name "whole" was resolved against the dialog's folder and given its suffix, and all
	// three pages are in the file.
	EXPECT_EQ(test::pdfPages(folder + "/whole.pdf"), 3);
}


TEST_F(QtVelaReportPreviewShown, PrintingFailures) {

	// a print that throws: logged and shown
	m_report.m_throw = true;
	{
		test::MessageCapture capture;
		test::DialogDriver driver(printTo(m_dir.filePath("printed.pdf")));
		test::ModalBoxWatcher watcher;
		click(m_dialog, "pushButtonPrint");
		EXPECT_TRUE(driver.handled());
		EXPECT_EQ(watcher.count(), 1);
		EXPECT_EQ(watcher.m_title, "Printing failed");
		EXPECT_EQ(watcher.m_text, "Error while printing report.\nBroken frame.");
		// Exactly one error must be logged. The assertion also guards the back() calls below
		// against an empty list. The logged text ends in an extra "!" that the box does not show.
		ASSERT_EQ(capture.count(KOR::MSG_ERROR), 1u);
		EXPECT_EQ(capture.m_entries.back().text, "Error while printing report.\nBroken frame.!");
		EXPECT_EQ(capture.m_entries.back().functionId, "[ReportPreview::printReport]");
		EXPECT_EQ(capture.m_entries.back().level, 1);
	}
	// regeneration only logs, and prints nothing more until a command
	{
		test::MessageCapture capture;
		test::ModalBoxWatcher watcher;
		const int prints = m_report.m_prints;
		// The report would still throw, and attempts are counted before the throw. An equal count
		// therefore means that print() was not even called: after a failure the preview stays idle
		// until a command such as Print.
		m_dialog.updatePreview();
		EXPECT_EQ(m_report.m_prints, prints);
		EXPECT_EQ(watcher.count(), 0);
	}
	// a later Print prints again
	m_report.m_throw = false;
	{
		const int prints = m_report.m_prints;
		test::DialogDriver driver(printTo(m_dir.filePath("printed.pdf")));
		test::ModalBoxWatcher watcher;
		click(m_dialog, "pushButtonPrint");
		// Exactly one more print: the command prints to the printer and does not regenerate the
		// preview as well.
		EXPECT_EQ(m_report.m_prints, prints + 1);
		EXPECT_EQ(watcher.count(), 0);
	}
	EXPECT_EQ(test::pdfPages(m_dir.filePath("printed.pdf")), 3);
	// a PDF in a missing folder: only the report's own box
	{
		test::DialogDriver driver(chooseFile(QString(), m_dir.filePath("missing/report")));
		test::ModalBoxWatcher watcher;
		click(m_dialog, "pushButtonWritePdf");
		// The report announces this failure itself, without an exception, so the dialog must not
		// add a second box.
		EXPECT_EQ(watcher.count(), 1);
		EXPECT_EQ(watcher.m_title, "Cannot print report.");
		EXPECT_EQ(watcher.m_text, "Creating paint device failed.");
		EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("missing")));
	}
	// an existing PDF is replaced only by a complete one
	ASSERT_TRUE(test::writeText(m_dir.filePath("kept.pdf"), "old"));
	m_report.m_throw = true;
	{
		test::DialogDriver driver(chooseFile(QString(), m_dir.filePath("kept.pdf")));
		// the file dialog asks before it replaces the file
		test::ModalBoxWatcher watcher([](QMessageBox * box) {
			// The same handler meets two kinds of box: the question about replacing, answered with
			// Yes, and the later failure message, which is closed with Ok when it has no Yes
			// button.
			QAbstractButton * yes = box->button(QMessageBox::Yes);
			(yes != nullptr ? yes : box->button(QMessageBox::Ok))->click();
		});
		click(m_dialog, "pushButtonWritePdf");
		EXPECT_GE(watcher.count(), 1);
		EXPECT_EQ(watcher.m_title, "Printing failed");
	}
	// The old content is untouched by the failed print, and no entry with ".part" in its name is
	// left behind. The listing includes hidden entries, so such a file could not escape it.
	EXPECT_EQ(test::readText(m_dir.filePath("kept.pdf")), "old");
	EXPECT_FALSE(filesIn(m_dir.path()).join(' ').contains(".part"));
}


// A number of a settings page: Return ends its editing and presses no button ("Print ..." would
// be the default one); while its box holds a refused text, printing, writing PDF, exporting and
// closing are held back, with the note beside the box and the focus in it.
TEST_F(QtVelaReportPreviewShown, SettingsNumbersPressNoButtonAndHoldBackWhatWouldTakeThem) {
	SettingsPage * page = new SettingsPage(&m_dialog);
	QtVela::DoubleSpinBox * box = new QtVela::DoubleSpinBox(page);
	box->setRange(0.01, 5);
	box->setDecimals(2);
	box->setValue(1);
	page->layout()->addWidget(box);
	m_dialog.addPage("Numbers", page);
	m_dialog.activateWindow();
	// Keyboard focus exists just in an active window. Without this wait the key strokes and the
	// focus checks below would depend on timing.
	ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
	// A tool box shows one page at a time, and a spin box on a hidden page cannot take the focus.
	m_dialog.findChild<QToolBox *>()->setCurrentWidget(page);
	ASSERT_TRUE(box->isVisible());
	// The spy is created after the page was added, so prints caused by adding it are not counted.
	// The later count of 0 covers the typing and the held-back buttons.
	QSignalSpy progress(&m_dialog, &QtVela::ReportPreview::progress);
	{
		// a dialog that opened would be answered and counted
		test::DialogDriver driver(cancel());
		box->setFocus();
		box->selectAll();
		QTest::keyClicks(box, "2.5");
		QTest::keyClick(box, Qt::Key_Return);
		// The keypad's Enter is a different key from Return and must be held back from the default
		// button too.
		QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
		EXPECT_EQ(box->value(), 2.5);
		EXPECT_FALSE(driver.handled());
		EXPECT_TRUE(m_dialog.isVisible());
		for (const char * button : { "pushButtonPrint", "pushButtonWritePdf", "pushButtonExportPage", "pushButtonClose" }) {
			// Every round starts by selecting the whole text, because the refused "25" of the
			// round before is still in the box and typing would otherwise add to it.
			box->setFocus();
			box->selectAll();
			QTest::keyClicks(box, "25");
			// A mouse click is used instead of click() because it can move the focus to the
			// button, as a user's press does. The box must have it back afterwards.
			QTest::mouseClick(child<QPushButton>(m_dialog, button), Qt::LeftButton);
			EXPECT_FALSE(driver.handled()) << button;
			EXPECT_TRUE(m_dialog.isVisible()) << button;
			EXPECT_EQ(box->text(), "25") << button;
			EXPECT_EQ(box->value(), 2.5) << button;
			EXPECT_EQ(QApplication::focusWidget(), box) << button;
			// The typed text is quoted as entered, while the limits and the kept value appear with
			// the box's two decimals: 5 as 5.00 and 2.5 as 2.50.
			EXPECT_EQ(QtVela::DoubleSpinBox::refusalShown().toStdString(), "25 is not between 0.01 and 5.00. The previous value 2.50 stays.")
				<< button;
		}
	}
	EXPECT_EQ(progress.count(), 0);
	// mended: Close closes
	box->selectAll();
	// 3 lies between 0.01 and 5, so nothing holds the button back, and the number is taken over as
	// the dialog closes without Return being pressed.
	QTest::keyClicks(box, "3");
	QTest::mouseClick(child<QPushButton>(m_dialog, "pushButtonClose"), Qt::LeftButton);
	EXPECT_FALSE(m_dialog.isVisible());
	EXPECT_EQ(box->value(), 3);
}
