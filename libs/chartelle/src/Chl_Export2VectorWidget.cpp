/*
 * Exports the chart as PDF or SVG at a size in millimetres. The fields hold the size;
 * updateDimensions() derives m_aspectRatio from them and passes size and chart to the preview
 * widget, which gets its own copies of the discard flags and the data reduction switch.
 * saveToFile() and copyToClipboard() read the fields again, configure a renderer through
 * setupRenderer() and draw between prepareForVectorExport() and resetAfterVectorExport(), into
 * memory first. Both record the size in the caller's history list, which also feeds the combo box.
 */
#include "Chl_Export2VectorWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QSvgGenerator>

#include <qwt_text.h>

#include "Chl_Chart.h"
#include "Chl_ChartRenderWidget.h"
#include "Chl_ChartRenderer.h"
#include "ui_Chl_Export2VectorWidget.h"

namespace CHL {

namespace {

/*! Inches per millimetre. */
const double InchPerMM = 0.03937007874015748;

} // namespace


Export2VectorWidget::Export2VectorWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_Export2VectorWidget)
{
	m_ui->setupUi(this);
	m_ui->frame->layout()->setContentsMargins(0, 0, 0, 0);
	for (QtVela::ValidatingLineEdit * edit : {m_ui->lineEditMMX, m_ui->lineEditMMY})
		edit->setup(0, std::numeric_limits<double>::max(), tr("A positive number is required."), false, false);
	// the preview draws unreduced curves until the box is first toggled
	on_checkBoxDataReduction_toggled(false);
}


Export2VectorWidget::~Export2VectorWidget() {
	delete m_ui;
}


void Export2VectorWidget::setChart(Chart * chart) {
	// The default size is set whenever a chart follows no chart, so also after a
	// setChart(nullptr).
	if (m_chart == nullptr && chart != nullptr) {
		m_ui->lineEditMMX->setText(QString("%L1").arg(160.0));
		m_ui->lineEditMMY->setText(QString("%L1").arg(120.0));
		m_aspectRatio = 4.0 / 3.0;
	}
	m_chart = chart;
	m_ui->widgetVectorPreview->m_chart = nullptr;
	updateDimensions();
}


void Export2VectorWidget::setDiscardFlags(QwtPlotRenderer::DiscardFlags flags) {
	m_discardFlags = flags;
	// The preview needs the flags separately, because setupRenderer() serves the exports only.
	m_ui->widgetVectorPreview->m_discardFlags = flags;
	updateDimensions();
}


void Export2VectorWidget::setDimension(double width, double height) {
	// The preview and m_aspectRatio keep the old size until updateDimensions() runs.
	m_ui->lineEditMMX->setText(QString("%L1").arg(width));
	m_ui->lineEditMMY->setText(QString("%L1").arg(height));
}


QSizeF Export2VectorWidget::dimension() const {
	return QSizeF(m_ui->lineEditMMX->isValid() ? m_ui->lineEditMMX->value() : 0,
				  m_ui->lineEditMMY->isValid() ? m_ui->lineEditMMY->value() : 0);
}


bool Export2VectorWidget::keepsAspectRatio() const {
	return m_ui->checkBoxAspectRatio->isChecked();
}


void Export2VectorWidget::setKeepAspectRatio(bool keep) {
	m_ui->checkBoxAspectRatio->setChecked(keep);
}


void Export2VectorWidget::setDimensionHistory(QList<DimensionHistory> * dimensionHistory) {
	Q_ASSERT(dimensionHistory != nullptr);
	// Only the pointer is kept: the list must outlive its use here, and exports append to it.
	m_dimensionHistory = dimensionHistory;
	// Clearing and refilling would otherwise emit index changes, and the slot would act on a
	// half-filled box.
	const QSignalBlocker blocker(m_ui->comboBoxLastPlotDimensions);
	m_ui->comboBoxLastPlotDimensions->clear();
	// The blank entry means that no size is picked. It shifts the rest by one: list entry 0 is box
	// entry 1.
	m_ui->comboBoxLastPlotDimensions->addItem(QString());
	for (const DimensionHistory & h : *m_dimensionHistory)
		m_ui->comboBoxLastPlotDimensions->addItem(tr("%1x%2").arg(h.m_width, h.m_height));
	m_ui->comboBoxLastPlotDimensions->setCurrentIndex(0);
}


void Export2VectorWidget::updateDimensions() {
	ChartRenderWidget * preview = m_ui->widgetVectorPreview;
	// A height of 0 is excluded because the ratio divides by it.
	if (m_ui->lineEditMMX->isValid() && m_ui->lineEditMMY->isValid() && m_ui->lineEditMMY->value() != 0
		&& m_chart != nullptr)
	{
		const double width = m_ui->lineEditMMX->value();
		const double height = m_ui->lineEditMMY->value();
		m_aspectRatio = width / height;
		preview->m_aspectRatio = m_aspectRatio;
		// The preview gets at most 800 mm per side, while the ratio stays that of the entered
		// size.
		preview->m_widthMM = std::min(width, MaxDimensionMM);
		preview->m_heightMM = std::min(height, MaxDimensionMM);
		preview->m_chart = m_chart;
		emit exportButtonsEnabled(true);
	}
	else {
		emit exportButtonsEnabled(false);
		preview->m_chart = nullptr;
	}
	preview->update();
}


void Export2VectorWidget::updateDimensionHistory() {
	if (m_dimensionHistory == nullptr)
		return;
	const QString width = m_ui->lineEditMMX->text();
	const QString height = m_ui->lineEditMMY->text();
	for (DimensionHistory & h : *m_dimensionHistory) {
		// The texts are compared, not the numbers: "160" and "160.0" count as two sizes.
		if (h.m_width == width && h.m_height == height) {
			// The box shows no times, so it need not be refilled here.
			h.m_lastUsed = QDateTime::currentDateTime();
			return;
		}
	}
	m_dimensionHistory->append(DimensionHistory{width, height, QDateTime::currentDateTime()});
	// Attaching the same list again rebuilds the box with the new entry and returns it to the
	// blank one.
	setDimensionHistory(m_dimensionHistory);
}


void Export2VectorWidget::setupRenderer(QwtPlotRenderer & renderer) const {
	// A copy, so that m_discardFlags keeps what the caller chose whatever the box says.
	QwtPlotRenderer::DiscardFlags flags = m_discardFlags;
	// With the box checked the background is painted even if the caller discarded it, while the
	// canvas background still follows the caller's flag. Unchecked, both are left out and the
	// picture is transparent.
	if (m_ui->checkBoxNoTransparency->isChecked())
		flags &= ~QwtPlotRenderer::DiscardFlags(QwtPlotRenderer::DiscardBackground);
	else
		flags |= QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground;
	renderer.setDiscardFlags(flags);
	renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales);
}


void Export2VectorWidget::writeSvg(QIODevice * device, double widthMM, double heightMM, int dpi,
								   QwtPlotRenderer & renderer)
{
	// Millimetres to units at 'dpi': 160 x 120 mm at 96 dpi are about 604.72 x 453.54 units. The
	// callers have checked that there is a chart and prepared it for the export.
	const QRectF target(0, 0, widthMM * InchPerMM * dpi, heightMM * InchPerMM * dpi);
	QSvgGenerator generator;
	generator.setOutputDevice(device);
	// the declared size in millimetres follows from the size in units and the resolution
	generator.setResolution(dpi);
	// QSvgGenerator takes whole units here, so the example becomes 605 x 454; the view box keeps
	// the exact size and thus the scale of the drawing.
	generator.setSize(QSize(static_cast<int>(std::lround(target.width())),
							static_cast<int>(std::lround(target.height()))));
	generator.setViewBox(target);
	// The generator has to be fully configured by now, as it refuses changes of its properties
	// while a painter is active.
	QPainter painter(&generator);
	renderer.render(m_chart, &painter, target);
	// Ending the painter completes the document in the device; before that the bytes are not
	// usable.
	painter.end();
}


bool Export2VectorWidget::saveToFile(const QString & filename) {
	if (!m_ui->lineEditMMX->isValid() || !m_ui->lineEditMMY->isValid()) {
		QMessageBox::critical(this, tr("Export error"), tr("Invalid graphics dimensions"));
		return false;
	}
	const double width = m_ui->lineEditMMX->value();
	const double height = m_ui->lineEditMMY->value();
	if (width > MaxDimensionMM || height > MaxDimensionMM) {
		QMessageBox::critical(this, tr("Export chart"), tr("Dimensions too large!"));
		return false;
	}
	// The checks from here to the history update need no drawing, so a refused export neither
	// touches the chart nor leaves a history entry.
	const QFileInfo info(filename);
	const QString suffix = info.suffix().toLower();
	if (suffix != "pdf" && suffix != "svg") {
		QMessageBox::critical(this, tr("Export error"),
							  tr("Only PDF and SVG files can be written: '%1'.").arg(filename));
		return false;
	}
	if (m_chart == nullptr) {
		QMessageBox::critical(this, tr("Export error"), tr("Error writing file '%1'.").arg(filename));
		return false;
	}
	// Recorded before drawing and writing, so the size is remembered even if the file cannot be
	// written.
	updateDimensionHistory();

	ChartRenderer renderer;
	setupRenderer(renderer);
	const int dpi = static_cast<int>(logicalDpiX());
	// Must use the same 'dpi' as the PDF writer below: the picture fills the page only if one unit
	// of the target is one unit of the writer.
	const QRectF target(0, 0, width * InchPerMM * dpi, height * InchPerMM * dpi);
	QString title = m_chart->title().text();
	// The title goes into the PDF's properties. The fallback ends at the first dot of the file
	// name: "plot.v2.pdf" gives "plot".
	if (title.isEmpty())
		title = info.baseName();

	m_chart->prepareForVectorExport(!m_discardFlags.testFlag(QwtPlotRenderer::DiscardLegend),
									m_ui->checkBoxDataReduction->isChecked());
	// the picture is made in memory and written whole
	QByteArray bytes;
	bool drawn = false;
	{
		QBuffer buffer(&bytes);
		buffer.open(QIODevice::WriteOnly);
		if (suffix == "pdf") {
			QPdfWriter writer(&buffer);
			writer.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Millimeter));
			writer.setTitle(title);
			// Without margins the painter's origin is the corner of the paper, and the target
			// covers the whole page.
			writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
			writer.setResolution(dpi);
			writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
			QPainter painter;
			// Started explicitly to learn of a failure; 'drawn' stays false then and no file is
			// opened.
			if (painter.begin(&writer)) {
				renderer.render(m_chart, &painter, target);
				drawn = painter.end();
			}
		}
		else {
			writeSvg(&buffer, width, height, dpi, renderer);
			// writeSvg() returns nothing, so success is judged by whether it produced data.
			drawn = !bytes.isEmpty();
		}
	}
	// Comes before the file is written, so the chart is back to normal whatever happens to the
	// file.
	m_chart->resetAfterVectorExport();

	// why the file was not written, for the message
	QString reason;
	QSaveFile file(filename);
	// The conditions run in order and stop at the first failure: commit(), which replaces the
	// target, is reached only after all bytes were accepted. Otherwise an existing file stays as
	// it was.
	if (!drawn)
		reason = tr("The chart could not be drawn.");
	else if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
		reason = file.errorString();
	// An empty reason means success.
	if (!reason.isEmpty()) {
		QMessageBox::critical(this, tr("Export error"), tr("Error writing file '%1'.").arg(filename) + "\n" + reason);
		return false;
	}
	return true;
}


bool Export2VectorWidget::copyToClipboard() {
	ChartRenderer renderer;
	setupRenderer(renderer);
	const double width = m_ui->lineEditMMX->value();
	const double height = m_ui->lineEditMMY->value();
	if (width > MaxDimensionMM || height > MaxDimensionMM) {
		QMessageBox::critical(this, tr("Export chart"), tr("Dimensions too large!"));
		return false;
	}
	if (m_chart == nullptr)
		return false;
	updateDimensionHistory();

	const QScreen * screen = QGuiApplication::primaryScreen();
	// The clipboard picture is sized by the primary screen's resolution; without a screen, this
	// widget's own is used.
	const int dpi = screen != nullptr ? static_cast<int>(screen->logicalDotsPerInch()) : logicalDpiX();
	m_chart->prepareForVectorExport(!m_discardFlags.testFlag(QwtPlotRenderer::DiscardLegend),
									m_ui->checkBoxDataReduction->isChecked());
	QByteArray bytes;
	{
		QBuffer buffer(&bytes);
		buffer.open(QIODevice::WriteOnly);
		writeSvg(&buffer, width, height, dpi, renderer);
	}
	// Not deleted here, since the clipboard takes ownership in setMimeData().
	QMimeData * data = new QMimeData;
	data->setData("image/svg+xml", bytes);
	QApplication::clipboard()->setMimeData(data);
	QMessageBox::information(this, QString(), tr("Data has been copied to the clipboard."));
	// Pairs with prepareForVectorExport() above; a return added in between would leave the chart
	// in its export state.
	m_chart->resetAfterVectorExport();
	return true;
}


void Export2VectorWidget::on_lineEditMMX_editingFinishedSuccessfully() {
	// A width of 0 makes the ratio 0, which must not be divided by. At 4/3, a width of 200 sets
	// the height to 150.
	if (m_ui->checkBoxAspectRatio->isChecked() && m_aspectRatio != 0) {
		const QSignalBlocker blocker(m_ui->lineEditMMY);
		m_ui->lineEditMMY->setText(QString("%L1").arg(m_ui->lineEditMMX->value() / m_aspectRatio));
	}
	updateDimensions();
}


void Export2VectorWidget::on_lineEditMMY_editingFinishedSuccessfully() {
	if (m_ui->checkBoxAspectRatio->isChecked()) {
		// Blocked so that the other field's change does not start an update before both values are
		// in place.
		const QSignalBlocker blocker(m_ui->lineEditMMX);
		m_ui->lineEditMMX->setText(QString("%L1").arg(m_ui->lineEditMMY->value() * m_aspectRatio));
	}
	updateDimensions();
}


void Export2VectorWidget::on_checkBoxDataReduction_toggled(bool checked) {
	// Affects only the preview; the exports read the box themselves when they start.
	m_ui->widgetVectorPreview->m_dataReduction = checked;
	m_ui->widgetVectorPreview->update();
}


void Export2VectorWidget::on_comboBoxLastPlotDimensions_currentIndexChanged(int index) {
	// Index 0 is the blank entry and -1 means no selection; neither names a size.
	if (m_dimensionHistory == nullptr || index <= 0)
		return;
	Q_ASSERT(index - 1 < m_dimensionHistory->size());
	// Repeats the assertion's test because Q_ASSERT is compiled out of release builds.
	if (index - 1 >= m_dimensionHistory->size())
		return;
	const DimensionHistory & h = m_dimensionHistory->at(index - 1);
	{
		// Blocked so that no update sees the new width together with the old height.
		const QSignalBlocker blockX(m_ui->lineEditMMX);
		const QSignalBlocker blockY(m_ui->lineEditMMY);
		// The stored texts go back unchanged, so an export at this size finds its history entry
		// and only refreshes the time.
		m_ui->lineEditMMX->setText(h.m_width);
		m_ui->lineEditMMY->setText(h.m_height);
	}
	updateDimensions();
}

} // namespace CHL
