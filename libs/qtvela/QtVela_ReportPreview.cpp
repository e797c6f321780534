/*
 * Runs the dialog in which a report is previewed, printed and exported. Changes in the controls go
 * straight into the report's settings, then the preview widget is asked to refresh; it answers
 * with paintRequested, which leads through printReport() and printReportTo() to the report's
 * print(). m_updateEnabled gates that path: it is off until the dialog is shown and during a
 * print, and an exception leaves it off until the next showing or user command. An export goes
 * either to a registered document writer or, as PDF, through PdfTarget.
 */
#include "QtVela_ReportPreview.h"
#include "ui_QtVela_ReportPreview.h"

#include <algorithm>
#include <cstdio>

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "QtVela_AsciiDocReportWriter.h"
#include "QtVela_Assert.h"
#include "QtVela_HtmlReportWriter.h"
#include "QtVela_OdtReportWriter.h"
#include "QtVela_RefusedInput.h"
#include "QtVela_Report.h"
#include "QtVela_ReportPreviewPageWidget.h"
#include "QtVela_ReportSettingsBase.h"

namespace QtVela {

namespace {

/*! The extension that a file-dialog name filter names ("HTML file (*.html *.htm)" -> "html"). */
QString filterExtension(const QString & nameFilter) {
	// Only the first "*.name" pattern counts. A filter such as "All files (*)" has no dot after
	// the star, so the result is empty.
	static const QRegularExpression extension(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
	const QRegularExpressionMatch match = extension.match(nameFilter);
	return match.hasMatch() ? match.captured(1) : QString();
}


/*! A PDF written to a name of its own beside the target and renamed to the target only when it is
	complete, so that a failed print leaves an existing file untouched. When no name can be found
	in the target's folder (a missing folder), the printer gets the target itself and reports the
	failure.
*/
class PdfTarget {
public:
	// m_partName stays empty when the folder is missing or when all 100 tries hit existing names.
	// The other methods test for that empty name and then work on the target path directly.
	explicit PdfTarget(const QString & path) : m_path(path) {
		const QFileInfo info(path);
		if (!info.absoluteDir().exists())
			return;
		for (int attempt = 0; attempt < 100 && m_partName.isEmpty(); ++attempt) {
			// For "/out/report.pdf" and the random value 0x1a2b the name is
			// "/out/.report.pdf.00001a2b.part". Staying in the same folder matters because a
			// rename cannot cross file systems.
			const QString name = info.absoluteDir().filePath(QString(".%1.%2.part").arg(info.fileName())
				.arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')));
			if (!QFileInfo::exists(name))
				m_partName = name;
		}
	}
	~PdfTarget() {
		// commit() clears the name on success, so this only removes a part file that never became
		// the target.
		if (!m_partName.isEmpty())
			QFile::remove(m_partName);
	}
	QString outputFileName() const { return m_partName.isEmpty() ? m_path : m_partName; }
	/*! Puts the written file in place; false when it cannot be renamed. */
	bool commit() {
		if (m_partName.isEmpty())
			return true;
		// The rename puts a new file in the old one's place, so the permissions of the old one are
		// copied over beforehand.
		if (QFileInfo::exists(m_path))
			QFile::setPermissions(m_partName, QFile::permissions(m_path));
		// QFile::rename() refuses to replace an existing file, while the POSIX rename replaces it
		// in one step.
		if (std::rename(QFile::encodeName(m_partName).constData(), QFile::encodeName(m_path).constData()) != 0)
			return false;
		m_partName.clear();
		return true;
	}

private:
	QString		m_path;
	QString		m_partName;
};


// PDF files use this fixed A4 layout with 20 mm margins; what the page setup dialog changes in
// m_printer does not reach them.
void setUpPdfPrinter(QPrinter & printer, const QString & fileName) {
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(fileName);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}

} // namespace


ReportPreview::ReportPreview(Report * report, ReportData * reportData, QWidget * parent) :
	QDialog(parent, Qt::Window),
	m_ui(new Ui::ReportPreview),
	m_preview(nullptr),
	m_printer(nullptr),
	m_report(report),
	m_reportData(reportData),
	m_settings(report->settings()),
	m_updateEnabled(false)
{
	m_ui->setupUi(this);

	// screenAt() returns null when no screen covers the origin, and the primary screen then sets
	// the size. On a screen of 1920 x 1080 the dialog becomes 1536 x 864.
	QScreen * screen = QGuiApplication::screenAt(QPoint(0, 0));
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	if (screen != nullptr)
		resize(qRound(0.8 * screen->size().width()), qRound(0.8 * screen->size().height()));

	m_printer = new QPrinter(QPrinter::HighResolution);
	m_printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);

	m_preview = new QPrintPreviewWidget(m_printer, this);
	m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	// The preview takes the first place in the layout before the placeholder from the form is
	// deleted. Clearing the pointer keeps the form object from holding a dangling one.
	m_ui->mainLayout->insertWidget(0, m_preview);
	delete m_ui->widgetPreview;
	m_ui->widgetPreview = nullptr;

	connect(this, &ReportPreview::visibilityChanged, this, &ReportPreview::onVisibilityChanged);

	m_ui->comboBoxZoomOptions->addItem(tr("Fit Page in View"));
	m_ui->comboBoxZoomOptions->addItem(tr("Fit to Page Width"));
	m_ui->comboBoxZoomOptions->addItem(tr("Custom Zoom"));
	m_ui->comboBoxZoomOptions->setCurrentIndex(1);

	// Ids 0 and 1 are also the frame ids that new ReportSettingsBase objects start with.
	m_checkBoxes[m_ui->checkBoxHeader] = 0;
	m_checkBoxes[m_ui->checkBoxFooter] = 1;
	for (const auto & entry : m_checkBoxes)
		connect(entry.first, &QCheckBox::stateChanged, this, &ReportPreview::checkBoxStateChanged);

	updateToolBoxWidth();
	m_ui->checkBoxFooter->hide();
	m_ui->checkBoxFooter->setChecked(true);
	m_ui->checkBoxHeader->hide();
	m_ui->checkBoxHeader->setChecked(true);

	{
		// setupUi() has already connected the on_... slots by name. Without the blocker, filling
		// the box would run the font slot, which writes to the settings and the report.
		const QSignalBlocker blocker(m_ui->fontComboBoxFont);
		m_ui->fontComboBoxFont->setFont(m_settings->m_font);
		// the list shows the report's family, not the first one of the font database
		m_ui->fontComboBoxFont->setCurrentFont(m_settings->m_font);
		setFontSizes(m_settings->m_font);
	}
	{
		const QSignalBlocker blocker(m_preview);
		m_preview->setZoomMode(QPrintPreviewWidget::FitInView);
	}

	registerDocumentWriter(new AsciiDocReportWriter);
	registerDocumentWriter(new HtmlReportWriter);
	registerDocumentWriter(new OdtReportWriter);

	connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::printReport);
}


ReportPreview::~ReportPreview() {
	delete m_ui;
	// the preview widget uses the printer until it goes
	delete m_preview;
	delete m_printer;
}


void ReportPreview::set(const QString & headerText, const QString & secondText, const QString & footerText,
						const QString & title)
{
	m_headerText = headerText;
	m_secondText = secondText;
	m_footerText = footerText;
	setWindowTitle(title);
}


void ReportPreview::addPage(const QString & caption, ReportPreviewPageWidget * page) {
	m_ui->toolBox->addItem(page, caption);
	// Connected before setSettings(), so a page that reports a change while filling its widgets is
	// already heard.
	connect(page, &ReportPreviewPageWidget::visibilityChanged, this, &ReportPreview::onVisibilityChanged);
	connect(page, &ReportPreviewPageWidget::reportSettingsChanged, this, &ReportPreview::onReportSettingsChanged);
	page->setSettings(m_settings);
	updateToolBoxWidth();
}


void ReportPreview::registerCheckBox(QCheckBox * checkBox, int frameId) {
	m_checkBoxes[checkBox] = frameId;
	// A unique connection fails when the same box is connected again, so the assertion also
	// catches a box that is registered twice.
	const bool connected = static_cast<bool>(connect(checkBox, &QCheckBox::stateChanged, this,
		&ReportPreview::checkBoxStateChanged, Qt::UniqueConnection));
	QTVELA_ASSERT(connected);
}


void ReportPreview::registerDocumentWriter(ReportDocumentWriter * writer) {
	QTVELA_ASSERT(writer != nullptr);
	m_documentWriters.emplace_back(writer);
}


ReportDocumentWriter * ReportPreview::semanticDocumentWriter(const QString & nameFilter, const QString & filePath) const {
	for (const std::unique_ptr<ReportDocumentWriter> & writer : m_documentWriters) {
		if (writer->fileFilter() == nameFilter)
			return writer.get();
	}
	const QString extension = filterExtension(nameFilter);
	if (!extension.isEmpty()) {
		for (const std::unique_ptr<ReportDocumentWriter> & writer : m_documentWriters) {
			if (writer->fileExtensions().contains(extension, Qt::CaseInsensitive))
				return writer.get();
		}
	}
	// This step also runs when no writer lists the extension of the filter. With "Pdf file
	// (*.pdf)" chosen and no writer for pdf, the name "a.html" still goes to a writer that lists
	// html.
	const QString suffix = QFileInfo(filePath).suffix();
	if (!suffix.isEmpty()) {
		for (const std::unique_ptr<ReportDocumentWriter> & writer : m_documentWriters) {
			if (writer->fileExtensions().contains(suffix, Qt::CaseInsensitive))
				return writer.get();
		}
	}
	return nullptr;
}


QString ReportPreview::adjustedExportFilePath(const QString & filePath, const QString & nameFilter,
											  const ReportDocumentWriter * writer)
{
	// Any suffix counts, not just a known one: "summary" with the filter "HTML file (*.html
	// *.htm)" becomes "summary.html", while "summary.v2" stays as it is.
	if (!QFileInfo(filePath).suffix().isEmpty())
		return filePath;
	QString extension = filterExtension(nameFilter);
	// value(0) yields an empty string for a writer without extensions, so the path then comes back
	// unchanged.
	if (extension.isEmpty() && writer != nullptr)
		extension = writer->fileExtensions().value(0);
	return extension.isEmpty() ? filePath : filePath + "." + extension;
}


void ReportPreview::updatePreview() {
	m_preview->updatePreview();
}


void ReportPreview::printReport(QPrinter * printer) {
	printReportTo(printer, false);
}


template <typename F>
bool ReportPreview::guardedPrint(F && print, bool explicitCommand) {
	// Exceptions must not travel through Qt's event loop, so both caught kinds end here as a log
	// entry and false. Without an exception the result of the step is passed on, so false may also
	// come from a print that did not throw.
	QString error;
	try {
		return print();
	}
	catch (KOR::Exception & ex) {
		error = QString::fromStdString(ex.msgStack());
	}
	catch (std::exception & ex) {
		error = QString::fromLocal8Bit(ex.what());
	}
	KOR::KOR_Message((tr("Error while printing report.") + "\n" + error + "!").toStdString(), KOR::MSG_ERROR,
					 "[ReportPreview::printReport]", 1);
	// The preview's own paint requests pass false and are only logged; a message box there could
	// appear at any repaint.
	if (explicitCommand)
		QMessageBox::critical(this, tr("Printing failed"), tr("Error while printing report.") + "\n" + error);
	return false;
}


bool ReportPreview::printReportTo(QPrinter * printer, bool explicitCommand) {
	if (!m_updateEnabled)
		return false;
	// While the flag is off, a paint request that arrives during the print returns at the test
	// above. Only the end of the step below sets it again. After an exception it stays off, so the
	// preview does not run the same failing print at every refresh.
	m_updateEnabled = false;
	return guardedPrint([this, printer]() {
		m_report->setHeaderFooterData(m_headerText, m_footerText, QString(), QPixmap());
		m_report->setReportData(m_reportData);
		const bool printed = m_report->print(printer, QFont(m_settings->m_font), nullptr);
		emit progress(0);
		m_updateEnabled = true;
		return printed;
	}, explicitCommand);
}


void ReportPreview::checkBoxStateChanged(int state) {
	// The signal carries only the state, so the sender leads to the frame id. In a direct call
	// there is no sender, the lookup finds nothing and the settings stay untouched.
	QCheckBox * box = qobject_cast<QCheckBox *>(sender());
	const auto entry = m_checkBoxes.find(box);
	if (entry == m_checkBoxes.end())
		return;
	box->setCheckState(static_cast<Qt::CheckState>(state));
	// A partially checked box counts as off, because only Qt::Checked inserts the id.
	if (state == Qt::Checked)
		m_settings->m_frameIds.insert(entry->second);
	else
		m_settings->m_frameIds.erase(entry->second);
	if (m_updateEnabled)
		updatePreview();
}


void ReportPreview::onVisibilityChanged(int frameType, bool visible) {
	// The settings change even while updates are off; just the refresh is left out, and
	// showEvent() makes up for it.
	if (visible)
		m_settings->m_frameIds.insert(frameType);
	else
		m_settings->m_frameIds.erase(frameType);
	if (m_updateEnabled)
		updatePreview();
}


void ReportPreview::onReportSettingsChanged() {
	if (m_updateEnabled)
		updatePreview();
}


void ReportPreview::showEvent(QShowEvent * event) {
	QDialog::showEvent(event);
	// Setting the boxes below emits their change signals. With updates off, these cause no print
	// of their own, and the single refresh at the end covers them all.
	m_updateEnabled = false;
	for (const auto & entry : m_checkBoxes)
		entry.first->setChecked(m_settings->hasFrameId(entry.second));
	m_ui->checkBoxPageNumbers->setChecked(m_settings->m_showPageNumbers);
	updateToolBoxWidth();
	// Must come before updatePreview(), or printReportTo() would return without printing. This
	// also revives a preview that an exception had switched off.
	m_updateEnabled = true;
	updatePreview();
}


void ReportPreview::keyPressEvent(QKeyEvent * event) {
	if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
		event->accept();
		return;
	}
	// Other keys keep the dialog's usual handling, so Escape still closes it.
	QDialog::keyPressEvent(event);
}


void ReportPreview::setFontSizes(const QFont & font) {
	// A family that the font database does not know has no sizes of its own, so the standard sizes
	// stand in.
	QList<int> sizes = QFontDatabase::pointSizes(font.family());
	if (sizes.isEmpty())
		sizes = QFontDatabase::standardSizes();
	// a size of the report that is no standard size is offered at its place
	const int current = font.pointSize();
	// lower_bound() needs the sizes in ascending order: with 8, 10, 12 and a current size of 9,
	// the 9 goes between 8 and 10. A font sized in pixels reports -1 and adds nothing.
	if (current > 0 && !sizes.contains(current)) {
		auto position = std::lower_bound(sizes.begin(), sizes.end(), current);
		sizes.insert(position, current);
	}
	// refilling must not change the report font
	const QSignalBlocker blocker(m_ui->comboBoxFontSize);
	m_ui->comboBoxFontSize->clear();
	for (int size : sizes)
		m_ui->comboBoxFontSize->addItem(QString::number(size), size);
	// The size is looked up by the number stored with each entry. If it is not in the list,
	// findData() gives -1 and no entry is selected.
	m_ui->comboBoxFontSize->setCurrentIndex(m_ui->comboBoxFontSize->findData(current));
}


// Takes the widest of the tool box, the registered check boxes and the pages, adds 18 pixels and
// applies a cap. Pages and dialog size change that result, so addPage() and showEvent() call it
// again.
void ReportPreview::updateToolBoxWidth() {
	int width = m_ui->toolBox->minimumSizeHint().width();
	for (const auto & entry : m_checkBoxes)
		width = std::max(width, entry.first->sizeHint().width());
	for (int i = 0; i < m_ui->toolBox->count(); ++i)
		width = std::max(width, m_ui->toolBox->widget(i)->minimumSizeHint().width());
	width += 18;
	// The two cases meet without a jump: a dialog width of 1082 gives 360 and 1083 gives 361. At
	// 1536 the cap is 512.
	const int cap = this->width() <= 1082 ? 360 : this->width() / 3;
	m_ui->toolBox->setMinimumWidth(std::min(width, cap));
}


void ReportPreview::on_pushButtonPrint_clicked() {
	// a settings field holds a text it refuses: the report would not show what the field does
	if (holdBackRefusedInput(this))
		return;
	// The dialog stores its choices in m_printer, which the preview widget shares.
	QPrintDialog dialog(m_printer, this);
	if (dialog.exec() != QDialog::Accepted)
		return;
	// a print after an earlier failure is tried again
	m_updateEnabled = true;
	printReportTo(m_printer, true);
}


void ReportPreview::on_pushButtonClose_clicked() {
	// the settings are changed in place: a refused text would be gone with the window
	if (holdBackRefusedInput(this))
		return;
	close();
}


void ReportPreview::on_comboBoxZoomOptions_currentIndexChanged(int index) {
	// The numbers follow the order in which the constructor adds the entries, so both must change
	// together. An index of -1 leaves the mode alone.
	switch (index) {
		case 0: m_preview->setZoomMode(QPrintPreviewWidget::FitInView); break;
		case 1: m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth); break;
		case 2: m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom); break;
		default: break;
	}
}


void ReportPreview::on_checkBoxPageNumbers_toggled(bool checked) {
	m_settings->m_showPageNumbers = checked;
	// The flag needs no test here, since printReportTo() checks it when the preview asks for
	// pages.
	updatePreview();
}


void ReportPreview::on_pushButtonPageSetup_clicked() {
	QPageSetupDialog dialog(m_printer, this);
	dialog.exec();
	// The page setup dialog writes into m_printer, so the pages must be laid out again. After a
	// cancel this merely repeats the old layout.
	updatePreview();
}


void ReportPreview::on_pushButtonWritePdf_clicked() {
	if (holdBackRefusedInput(this))
		return;
	// in the folder of the report's project, as the export of a page
	QString fileName = QFileDialog::getSaveFileName(this, tr("Export PDF"), m_exportDirectory, tr("Pdf file (*.pdf)"),
													nullptr, QFileDialog::DontUseNativeDialog);
	if (fileName.isEmpty())
		return;
	if (QFileInfo(fileName).suffix().isEmpty())
		fileName += ".pdf";
	PdfTarget target(fileName);
	// Declared after the target and therefore destroyed before it, so the printer is gone when a
	// leftover part file is removed.
	QPrinter printer(QPrinter::HighResolution);
	setUpPdfPrinter(printer, target.outputFileName());
	// With the flag still off from an earlier failure, printReportTo() would return false without
	// any message.
	m_updateEnabled = true;
	// commit() runs only after a print that returned true. Otherwise the destructor of the target
	// drops the part file and an existing PDF keeps its content.
	if (printReportTo(&printer, true) && !target.commit())
		QMessageBox::critical(this, tr("Printing failed"), tr("Cannot write file '%1'.").arg(fileName));
}


void ReportPreview::on_fontComboBoxFont_currentFontChanged(const QFont & font) {
	// a new family keeps the chosen size
	QFont reportFont = font;
	// pointSizeF() is -1 for a font sized in pixels; there is then no point size to carry over and
	// the new font keeps its own.
	if (m_settings->m_font.pointSizeF() > 0)
		reportFont.setPointSizeF(m_settings->m_font.pointSizeF());
	m_settings->m_font = reportFont;
	setFontSizes(reportFont);
	m_report->setDocumentFont(reportFont);
	updatePreview();
}


void ReportPreview::on_comboBoxFontSize_currentIndexChanged(int index) {
	// An index of -1 means that no entry is selected, so there is no size to store.
	if (index < 0)
		return;
	m_settings->m_font.setPointSize(m_ui->comboBoxFontSize->itemData(index).toInt());
	m_report->setDocumentFont(m_settings->m_font);
	updatePreview();
}


void ReportPreview::on_pushButtonExportPage_clicked() {
	if (holdBackRefusedInput(this))
		return;
	// a dialog that saves: its button says so, and Return in the name field writes the file
	QFileDialog dialog(this, tr("Export file"), m_exportDirectory.isEmpty() ? QString("./") : m_exportDirectory);
	dialog.setOption(QFileDialog::DontUseNativeDialog);
	dialog.setAcceptMode(QFileDialog::AcceptSave);
	QStringList filters(tr("Pdf file (*.pdf)"));
	for (const std::unique_ptr<ReportDocumentWriter> & writer : m_documentWriters)
		filters << writer->fileFilter();
	dialog.setNameFilters(filters);
	if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || dialog.selectedFiles().first().isEmpty())
		return;
	const QString nameFilter = dialog.selectedNameFilter();
	const QString fileName = dialog.selectedFiles().first();

	// A matching writer receives the semantic document without a page number; the current page
	// only matters for the PDF below.
	if (ReportDocumentWriter * writer = semanticDocumentWriter(nameFilter, fileName)) {
		const QString path = adjustedExportFilePath(fileName, nameFilter, writer);
		const SemanticDocument document = m_report->semanticDocument(m_printer, QFont(m_settings->m_font));
		QString error;
		if (writer->write(document, path, &error)) {
			QMessageBox::information(this, tr("%1 export").arg(writer->displayName()),
									 tr("Export to file '%1' successful.").arg(path), QMessageBox::Ok);
		}
		else {
			QMessageBox::critical(this, tr("%1 export failed").arg(writer->displayName()), error, QMessageBox::Ok);
		}
		return;
	}

	QString path = fileName;
	if (QFileInfo(path).suffix().isEmpty()) {
		const QString extension = filterExtension(nameFilter);
		// Without an extension in the filter the file becomes a PDF: "page" turns into "page.pdf".
		path += "." + (extension.isEmpty() ? QString("pdf") : extension);
	}
	PdfTarget target(path);
	QPrinter printer(QPrinter::HighResolution);
	setUpPdfPrinter(printer, target.outputFileName());
	m_updateEnabled = true;
	const int page = m_preview->currentPage();
	const bool printed = guardedPrint([this, &printer, page]() {
		return m_report->printPage(&printer, static_cast<unsigned>(page), font());
	}, true);
	if (printed && !target.commit())
		QMessageBox::critical(this, tr("Printing failed"), tr("Cannot write file '%1'.").arg(path));
}


void ReportPreview::on_pushButtonZoomIn_clicked() {
	// Selecting the custom entry first keeps the box in step with the preview, as zooming leaves
	// the fitting modes. A step multiplies by 1.1 and zooming out divides by it, so 100 percent
	// goes to 110 and back.
	m_ui->comboBoxZoomOptions->setCurrentIndex(2);
	m_preview->zoomIn(1.1);
}


void ReportPreview::on_pushButtonZoomOut_clicked() {
	m_ui->comboBoxZoomOptions->setCurrentIndex(2);
	m_preview->zoomOut(1.1);
}

} // namespace QtVela
