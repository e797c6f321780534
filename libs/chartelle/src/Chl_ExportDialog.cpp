#include "Chl_ExportDialog.h"

#include <climits>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <qwt_plot_renderer.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>

#include "Chl_Export2BitmapWidget.h"
#include "Chl_Export2VectorWidget.h"
#include "ui_Chl_ExportDialog.h"

namespace CHL {

ExportDialog::ExportDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
	m_ui(new Ui_ExportDialog)
{
	m_ui->setupUi(this);
	m_ui->tab->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->tab_2->layout()->setContentsMargins(0, 0, 0, 0);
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
}


ExportDialog::~ExportDialog() {
	delete m_ui;
}


QString & ExportDialog::lastDirectory() {
	static QString directory;
	return directory;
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
	if (nonEmpty.size() >= 2) {
		name = nonEmpty[0];
		std::istringstream words(KOR::replace_string(name, ".", " ", KOR::ReplaceAll));
		std::string first;
		std::string second;
		if (!(words >> first >> second) || second == "pdf" || second == "svg" || second == "emf")
			throw KOR::Exception(KOR::FormatString("Resolution can be only set to Bitmap graphics '%1' --generate-chart")
								 .arg(name), FUNC_ID);
		// a decimal number at the start; text after it is ignored
		const char * text = nonEmpty[1].c_str();
		char * end = nullptr;
		long value = std::strtol(text, &end, 10);
		if (end == text)
			value = 0;
		if (value > INT_MAX)
			value = INT_MAX;
		if (value < 1)
			throw KOR::Exception(KOR::FormatString("Resolution with value '%1' needs to be greater then 0 --generate-chart")
								 .arg(static_cast<int>(value < INT_MIN ? INT_MIN : value)), FUNC_ID);
		resolution = static_cast<int>(value);
	}

	const std::size_t dot = name.rfind('.');
	const std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
	const QString path = QDir::current().absoluteFilePath(QString::fromUtf8(name.c_str()));
	if (extension == "png" || extension == "jpg" || extension == "bmp") {
		m_ui->widgetExportBitmap->setDimension(width, height, resolution);
		return m_ui->widgetExportBitmap->saveToFile(path);
	}
	m_ui->widgetExportVector->setDimension(width, height);
	return m_ui->widgetExportVector->saveToFile(path);
}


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
	if (copied)
		accept();
}


void ExportDialog::on_pushButtonSave_clicked() {
	const bool bitmap = m_ui->tabWidget->currentIndex() == 0;
	// the vector widget writes PDF and SVG only: no other type is offered
	const QString filter = bitmap ? tr("PNG (*.png);;Bitmap (*.bmp);;Gif (*.gif);;JPeg(*.jpg)")
								  : tr("PDF (*.pdf);;SVG (*.svg)");
	QString selectedFilter;
	QString filename = QFileDialog::getSaveFileName(this, tr("Select export filename"), lastDirectory(),
													filter, &selectedFilter, QFileDialog::DontUseNativeDialog);
	if (filename.isEmpty())
		return;
	if (selectedFilter.isEmpty())
		selectedFilter = filter.section(";;", 0, 0);

	// the extension of the selected filter: "jpg" from "JPeg(*.jpg)"
	QString extension;
	const int start = selectedFilter.indexOf("(*.");
	if (start >= 0) {
		const int from = start + 3;
		const int close = selectedFilter.indexOf(')', from);
		extension = selectedFilter.mid(from, close < 0 ? -1 : close - from);
	}
	if (QFileInfo(filename).suffix().toLower() != extension)
		filename += "." + extension;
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
	lastDirectory() = QFileInfo(filename).absolutePath();
	accept();
}


void ExportDialog::on_lineEditExportFilename_returnPressed() {
	on_pushButtonSave_clicked();
}

} // namespace CHL
