/*
 * Runs chart exports through a bitmap and a vector widget, either from a modal window or directly
 * from a file name. The interactive path hands the chart to both widgets, optionally applies the
 * remembered state, and ends through accept() only after a copy or save succeeded, updating that
 * state just before. The direct path parses name and resolution, picks a widget by extension and
 * touches neither the remembered state nor the file check. Last directory and memory are
 * function-local statics shared by all dialogs of the process, without locking, and tab index 0
 * stands for the bitmap page throughout.
 */
#include "Chl_ExportDialog.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <sstream>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>

#include <qwt_plot_renderer.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_NumberText.h>
#include <KOR_StringUtils.h>

#include "Chl_Export2BitmapWidget.h"
#include "Chl_Export2VectorWidget.h"
#include "ui_Chl_ExportDialog.h"

namespace CHL {

namespace {

/*! The extensions a file filter names, in its order: "jpg" from "JPeg(*.jpg)", "pdf" and "svg"
	from "PDF (*.pdf);;SVG (*.svg)".
*/
QStringList filterExtensions(const QString & filter) {
	QStringList extensions;
	int start = filter.indexOf("(*.");
	while (start >= 0) {
		// For "PDF (*.pdf);;SVG (*.svg)" the first "(*." is at 4, so the extension runs from 7 to
		// the bracket at 10; the search then resumes there and finds "svg". Without a closing
		// bracket the rest of the text is the extension and the loop ends.
		const int from = start + 3;
		const int close = filter.indexOf(')', from);
		extensions << filter.mid(from, close < 0 ? -1 : close - from).toLower();
		start = close < 0 ? -1 : filter.indexOf("(*.", close);
	}
	return extensions;
}

/*! The file filters of the bitmap page: PNG, BMP, GIF and JPEG, those that an image writer of
	this installation writes (Qt itself reads GIF files but writes none).
*/
QString bitmapFilter() {
	const struct {
		const char *	filter;
		const char *	format;
	} types[] = { { "PNG (*.png)", "png" }, { "Bitmap (*.bmp)", "bmp" }, { "Gif (*.gif)", "gif" },
				  { "JPeg(*.jpg)", "jpg" } };
	const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
	QStringList filters;
	for (const auto & t : types)
		if (writable.contains(t.format))
			filters << QString::fromLatin1(t.filter);
	return filters.join(";;");
}

} // namespace


ExportDialog::ExportDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
	m_ui(new Ui_ExportDialog)
{
	m_ui->setupUi(this);
	m_ui->tab->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->tab_2->layout()->setContentsMargins(0, 0, 0, 0);
	// Set before the connections below, so it does not run the slot; the explicit call after the
	// loop hands the initial flags to both widgets.
	m_ui->checkBox_canvasBackground->setChecked(false);
	for (QCheckBox * box : {m_ui->checkBox_title, m_ui->checkBox_legend, m_ui->checkBox_canvasFrame,
							m_ui->checkBox_background, m_ui->checkBox_canvasBackground})
	{
		connect(box, &QCheckBox::toggled, this, &ExportDialog::onChartComponentToggled);
	}
	onChartComponentToggled();
	m_ui->groupBox_RenderFlags->hide();
	connect(m_ui->widgetExportBitmap, &Export2BitmapWidget::exportButtonsEnabled,
			this, &ExportDialog::onExportButtonsEnabled);
	connect(m_ui->widgetExportVector, &Export2VectorWidget::exportButtonsEnabled,
			this, &ExportDialog::onExportButtonsEnabled);
	// the window closes without an export, as its title bar's close button does
	connect(m_ui->pushButtonClose, &QPushButton::clicked, this, &QDialog::reject);
}


ExportDialog::~ExportDialog() {
	delete m_ui;
}


QString & ExportDialog::lastDirectory() {
	static QString directory;
	return directory;
}


ExportDialog::Memory & ExportDialog::memoryOfProcess() {
	static Memory memory;
	return memory;
}


const ExportDialog::Memory & ExportDialog::memory() {
	return memoryOfProcess();
}


void ExportDialog::setMemory(const Memory & memory) {
	memoryOfProcess() = memory;
}


// Fills a local Memory and assigns it whole at the end, so a group without "Valid" leaves the
// current memory as it was, while a valid one also replaces the list of used sizes.
void ExportDialog::readMemory(const QSettings & settings, const QString & group) {
	const QString key = group + "/";
	if (!settings.value(key + "Valid", false).toBool())
		return;
	const QLocale c = QLocale::c();
	// a stored number that does not read is 0, an invalid size the dialog shows as such
	auto number = [&c](const QString & text) { return c.toDouble(text); };
	Memory m;
	m.m_valid = true;
	m.m_page = settings.value(key + "Page", 1).toInt() == 0 ? 0 : 1;
	m.m_bitmap.m_pixels = settings.value(key + "BitmapInPixels", true).toBool();
	m.m_bitmap.m_width = number(settings.value(key + "BitmapWidth").toString());
	m.m_bitmap.m_height = number(settings.value(key + "BitmapHeight").toString());
	m.m_bitmap.m_resolution = settings.value(key + "BitmapResolution", 85).toInt();
	m.m_bitmap.m_scaleWithResolution = settings.value(key + "BitmapScaleWithResolution", false).toBool();
	// stored since the boxes are remembered; before, they were always checked
	m.m_bitmap.m_keepAspectRatio = settings.value(key + "BitmapKeepAspectRatio", true).toBool();
	m.m_vectorKeepAspectRatio = settings.value(key + "VectorKeepAspectRatio", true).toBool();
	m.m_vector = QSizeF(number(settings.value(key + "VectorWidth").toString()),
						number(settings.value(key + "VectorHeight").toString()));
	// "width;height;date and time of the last use (ISO 8601)"
	for (const QString & entry : settings.value(key + "VectorSizesUsed").toStringList()) {
		const QStringList parts = entry.split(';');
		bool wOk = false;
		bool hOk = false;
		const double w = parts.size() == 3 ? c.toDouble(parts[0], &wOk) : 0;
		const double h = parts.size() == 3 ? c.toDouble(parts[1], &hOk) : 0;
		// Written as !(w > 0) so that a NaN is dropped as well as zero and negative sizes. The cap
		// keeps the first MAX_USED_SIZES good entries, the newest ones when remember() sorted the
		// list; an unreadable date does not drop an entry.
		if (!wOk || !hOk || !(w > 0) || !(h > 0) || m.m_usedSizes.size() >= MAX_USED_SIZES)
			continue;
		// The history holds sizes as text in the default locale, so 80.5 becomes "80,5" under a
		// German one; writeMemory() converts back with the default QLocale.
		m.m_usedSizes.append(Export2VectorWidget::DimensionHistory{ QString("%L1").arg(w), QString("%L1").arg(h),
			QDateTime::fromString(parts[2], Qt::ISODate) });
	}
	memoryOfProcess() = m;
}


void ExportDialog::writeMemory(QSettings & settings, const QString & group) {
	const Memory & m = memoryOfProcess();
	if (!m.m_valid)
		return;
	const QString key = group + "/";
	const QLocale c = QLocale::c();
	auto text = [&c](double v) { return c.toString(v, 'g', QLocale::FloatingPointShortest); };
	settings.setValue(key + "Valid", true);
	settings.setValue(key + "Page", m.m_page);
	settings.setValue(key + "BitmapInPixels", m.m_bitmap.m_pixels);
	settings.setValue(key + "BitmapWidth", text(m.m_bitmap.m_width));
	settings.setValue(key + "BitmapHeight", text(m.m_bitmap.m_height));
	settings.setValue(key + "BitmapResolution", m.m_bitmap.m_resolution);
	settings.setValue(key + "BitmapScaleWithResolution", m.m_bitmap.m_scaleWithResolution);
	settings.setValue(key + "BitmapKeepAspectRatio", m.m_bitmap.m_keepAspectRatio);
	settings.setValue(key + "VectorKeepAspectRatio", m.m_vectorKeepAspectRatio);
	settings.setValue(key + "VectorWidth", text(m.m_vector.width()));
	settings.setValue(key + "VectorHeight", text(m.m_vector.height()));
	QStringList used;
	const QLocale shown;
	for (const Export2VectorWidget::DimensionHistory & h : m.m_usedSizes)
		used << text(shown.toDouble(h.m_width)) + ";" + text(shown.toDouble(h.m_height)) + ";"
			+ h.m_lastUsed.toString(Qt::ISODate);
	settings.setValue(key + "VectorSizesUsed", used);
}


void ExportDialog::applyMemory() {
	Memory & m = memoryOfProcess();
	if (m.m_valid) {
		// a size that is not one (a damaged setting) leaves the dialog's own
		if (m.m_bitmap.m_width > 0 && m.m_bitmap.m_height > 0)
			m_ui->widgetExportBitmap->setSize(m.m_bitmap);
		if (m.m_vector.width() > 0 && m.m_vector.height() > 0) {
			m_ui->widgetExportVector->setDimension(m.m_vector.width(), m.m_vector.height());
			m_ui->widgetExportVector->updateDimensions();
		}
		m_ui->widgetExportVector->setKeepAspectRatio(m.m_vectorKeepAspectRatio);
		m_ui->tabWidget->setCurrentIndex(m.m_page == 0 ? 0 : 1);
	}
	// Done even before the first export, so that the list can start to fill. The widget gets a
	// pointer into the process-wide object, whose address stays the same when setMemory() or
	// readMemory() assign to it.
	m_ui->widgetExportVector->setDimensionHistory(&m.m_usedSizes);
}


// Runs after a successful copy or save and before accept(), reading the page and sizes as they
// were exported. It adds no used size itself; it only orders and trims the list that applyMemory()
// handed to the vector widget.
void ExportDialog::remember() {
	if (!m_remembering)
		return;
	Memory & m = memoryOfProcess();
	m.m_valid = true;
	m.m_page = m_ui->tabWidget->currentIndex() == 0 ? 0 : 1;
	m.m_bitmap = m_ui->widgetExportBitmap->size();
	m.m_vector = m_ui->widgetExportVector->dimension();
	m.m_vectorKeepAspectRatio = m_ui->widgetExportVector->keepsAspectRatio();
	std::stable_sort(m.m_usedSizes.begin(), m.m_usedSizes.end(),
					 [](const Export2VectorWidget::DimensionHistory & a, const Export2VectorWidget::DimensionHistory & b) {
						 return a.m_lastUsed > b.m_lastUsed;
					 });
	// Sorted newest first, so the last entry is the oldest: of 12 sizes the two least recently
	// used go.
	while (m.m_usedSizes.size() > MAX_USED_SIZES)
		m.m_usedSizes.removeLast();
}


QString ExportDialog::lastExportDirectory() {
	return lastDirectory();
}


void ExportDialog::setLastExportDirectory(const QString & directory) {
	lastDirectory() = directory;
}


Export2VectorWidget * ExportDialog::export2VectorWidget() {
	return m_ui->widgetExportVector;
}


Export2BitmapWidget * ExportDialog::export2BitmapWidget() {
	return m_ui->widgetExportBitmap;
}


bool ExportDialog::exportChart(Chart * chart) {
	m_ui->widgetExportBitmap->setChart(chart);
	m_ui->widgetExportVector->setChart(chart);
	// Applied after setChart(), so that remembered sizes come last and replace those of the chart.
	if (m_remembering)
		applyMemory();
	return exec() == QDialog::Accepted;
}


bool ExportDialog::exportChart(Chart * chart, const std::string & filename, int width, int height) {
	const char * const FUNC_ID = "[ExportDialog::exportChart]";
	m_ui->widgetExportVector->setChart(chart);
	m_ui->widgetExportBitmap->setChart(chart);

	int resolution = 300;
	std::string name = filename;
	std::vector<std::string> parts;
	KOR::explode(filename, parts, '@', true);
	std::vector<std::string> nonEmpty;
	for (const std::string & p : parts)
		if (!p.empty())
			nonEmpty.push_back(p);
	// Fewer than two parts with text leave the whole name and the resolution 300 in place.
	// "out.png@150" gives the name "out.png" and the resolution text "150"; a third part would be
	// ignored.
	if (nonEmpty.size() >= 2) {
		name = nonEmpty[0];
		std::istringstream words(KOR::replace_string(name, ".", " ", KOR::ReplaceAll));
		std::string first;
		std::string second;
		// Dots became blanks, so "out.png" reads as "out" and "png". A name with a single word,
		// such as "out", has no extension here and is refused like "out.pdf".
		if (!(words >> first >> second) || second == "pdf" || second == "svg" || second == "emf")
			throw KOR::Exception(KOR::FormatString("Resolution can be only set to Bitmap graphics '%1' --generate-chart")
								 .arg(name), FUNC_ID);
		// a whole number, optionally followed by the unit "dpi"; a text without a number at its
		// start is the resolution 0, a larger resolution than an int holds the largest
		std::string text = KOR::trim_copy(nonEmpty[1], " \t\r");
		// "150 dpi" loses the unit and then the blank. The text "dpi" alone is not longer than
		// three characters, so it stays, does not start with a digit and ends as the refused
		// resolution 0.
		if (text.size() > 3 && text.compare(text.size() - 3, 3, "dpi") == 0)
			text = KOR::trim_copy(text.substr(0, text.size() - 3), " \t\r");
		long value = 0;
		const bool numberStart = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0]))
			|| ((text[0] == '+' || text[0] == '-') && text.size() > 1 && std::isdigit(static_cast<unsigned char>(text[1]))));
		if (numberStart) {
			const KOR::NumberTextStatus status = KOR::readWholeNumber(text, value);
			if (status == KOR::NT_OutOfRange)
				value = text[0] == '-' ? LONG_MIN : LONG_MAX;
			else if (status != KOR::NT_Ok)
				throw KOR::Exception(KOR::numberTextMessage(status, nonEmpty[1], "the resolution of option '--generate-chart'",
															 filename, true, KOR::wholeNumberRange<int>()), FUNC_ID);
		}
		if (value > INT_MAX)
			value = INT_MAX;
		if (value < 1)
			throw KOR::Exception(KOR::FormatString("Resolution with value '%1' needs to be greater then 0 --generate-chart")
								 .arg(static_cast<int>(value < INT_MIN ? INT_MIN : value)), FUNC_ID);
		resolution = static_cast<int>(value);
	}

	const std::size_t dot = name.rfind('.');
	// The last dot counts, and a name without one is its own extension: "png" alone is written as
	// a bitmap. The comparison is case-sensitive, so "out.PNG" goes to the vector widget.
	const std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
	const QString path = QDir::current().absoluteFilePath(QString::fromUtf8(name.c_str()));
	if (extension == "png" || extension == "jpg" || extension == "bmp") {
		m_ui->widgetExportBitmap->setDimension(width, height, resolution);
		return m_ui->widgetExportBitmap->saveToFile(path);
	}
	m_ui->widgetExportVector->setDimension(width, height);
	return m_ui->widgetExportVector->saveToFile(path);
}


// The boxes say what to keep while Qwt's flags say what to leave out, so each unchecked box adds a
// flag. Both widgets get the same set, which keeps the choice across a change of tab.
void ExportDialog::onChartComponentToggled() {
	QwtPlotRenderer::DiscardFlags flags;
	if (!m_ui->checkBox_title->isChecked())
		flags |= QwtPlotRenderer::DiscardTitle;
	if (!m_ui->checkBox_legend->isChecked())
		flags |= QwtPlotRenderer::DiscardLegend;
	if (!m_ui->checkBox_canvasFrame->isChecked())
		flags |= QwtPlotRenderer::DiscardCanvasFrame;
	if (!m_ui->checkBox_background->isChecked())
		flags |= QwtPlotRenderer::DiscardBackground;
	if (!m_ui->checkBox_canvasBackground->isChecked())
		flags |= QwtPlotRenderer::DiscardCanvasBackground;
	m_ui->widgetExportBitmap->setDiscardFlags(flags);
	m_ui->widgetExportVector->setDiscardFlags(flags);
	// Disabling a box does not change its check mark, so its flag is still taken from that mark
	// and the choice is there again when the background returns.
	m_ui->checkBox_canvasBackground->setEnabled(m_ui->checkBox_background->isChecked());
}


void ExportDialog::on_tabWidget_currentChanged(int) {
	if (m_ui->tabWidget->currentIndex() == 0)
		m_ui->widgetExportBitmap->updateDimensions();
	else
		m_ui->widgetExportVector->updateDimensions();
}


void ExportDialog::onExportButtonsEnabled(bool enabled) {
	m_ui->pushButtonCopyToClipboard->setEnabled(enabled);
	m_ui->pushButtonSave->setEnabled(enabled);
}


void ExportDialog::on_pushButtonCopyToClipboard_clicked() {
	const bool copied = m_ui->tabWidget->currentIndex() == 0 ? m_ui->widgetExportBitmap->copyToClipboard()
															 : m_ui->widgetExportVector->copyToClipboard();
	if (copied) {
		remember();
		accept();
	}
}


void ExportDialog::on_pushButtonSave_clicked() {
	const bool bitmap = m_ui->tabWidget->currentIndex() == 0;
	// only types that can be written are offered: the vector widget writes PDF and SVG
	const QString filter = bitmap ? bitmapFilter() : tr("PDF (*.pdf);;SVG (*.svg)");
	QString selectedFilter;
	QString filename = QFileDialog::getSaveFileName(this, tr("Select export filename"), lastDirectory(),
													filter, &selectedFilter, QFileDialog::DontUseNativeDialog);
	if (filename.isEmpty())
		return;
	if (selectedFilter.isEmpty())
		selectedFilter = filter.section(";;", 0, 0);

	// the extension typed decides when the page offers it; else that of the selected filter
	const QString typed = QFileInfo(filename).suffix().toLower();
	// Under the PDF filter "chart.SVG" keeps its name, since the suffix was put in lower case,
	// while "chart.v2" has a suffix the page does not offer and becomes "chart.v2.pdf".
	if (!filterExtensions(filter).contains(typed))
		filename += "." + filterExtensions(selectedFilter).value(0);
	// Placed after the extension is completed, so the check sees the path that will be written,
	// and before the write, so a refusal leaves the file untouched.
	if (m_fileCheck) {
		const QString refusal = m_fileCheck(QFileInfo(filename).absoluteFilePath());
		if (!refusal.isEmpty()) {
			QMessageBox::critical(this, tr("Export chart"), refusal);
			return;
		}
	}

	const bool written = bitmap ? m_ui->widgetExportBitmap->saveToFile(filename)
								: m_ui->widgetExportVector->saveToFile(filename);
	if (!written)
		return;
	// Reached only after a successful write, and independent of m_remembering, which guards just
	// the call below.
	lastDirectory() = QFileInfo(filename).absolutePath();
	remember();
	accept();
}


// Declared outside the slots section, so the automatic connection by name does not find it; a
// derived form has to call or connect it.
void ExportDialog::on_lineEditExportFilename_returnPressed() {
	on_pushButtonSave_clicked();
}

} // namespace CHL
