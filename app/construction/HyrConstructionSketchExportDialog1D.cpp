#include "HyrConstructionSketchExportDialog1D.h"
#include "ui_HyrConstructionSketchExportDialog1D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QSvgGenerator>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_Project.h>

#include <QtVela_ConstructionGraphicsSceneHorizontal.h>
#include <QtVela_ConstructionGraphicsSceneVertical.h>
#include <QtVela_ConstructionView.h>

#include "HyrProjectHandler.h"
#include "HyrReportFrameConstructionView1DHelper.h"
#include "HyrReportProjectHelper.h"
#include "HyrScreenForWidget.h"
#include "HyrSettings.h"


HyrConstructionSketchExportDialog1D::HyrConstructionSketchExportDialog1D(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrConstructionSketchExportDialog1D),
	m_dimension(0)
{
	m_ui->setupUi(this);
	m_ui->radioButtonEMF->hide();
	// checked in code: no click, so the copy button stays enabled
	m_ui->radioButtonPNG->setChecked(true);
}


HyrConstructionSketchExportDialog1D::~HyrConstructionSketchExportDialog1D() {
	delete m_ui;
}


int HyrConstructionSketchExportDialog1D::exec() {
	if (!rebuildDrawing())
		return QDialog::Rejected;

	const QRectF r = scene()->itemsBoundingRect();
	const double s = std::min(r.width(), r.height());
	m_dimension = s;
	m_exportRect = QRectF(0, 0, 1.01 * s, 1.01 * s);
	m_exportRect.moveCenter(r.center());
	m_ui->lineEditResolution->setText(QString::number(static_cast<int>(s)));
	connect(m_ui->graphicsViewConstruction, &QtVela::ConstructionView::resized, this,
			&HyrConstructionSketchExportDialog1D::onViewResized, Qt::UniqueConnection);

	// the form's size, as far as the screen allows
	if (QScreen * screen = screen_for_widget(this)) {
		const QRect available = screen->availableGeometry();
		if (width() > available.width() || height() > available.height())
			resize(std::min(width(), available.width()), std::min(height(), available.height()));
	}
	return QDialog::exec();
}


bool HyrConstructionSketchExportDialog1D::rebuildDrawing() {
	const char * const FUNC_ID = "[HyrConstructionSketchExportDialog1D::rebuildDrawing]";
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	HyrReportProjectHelper analysis;
	try {
		analysis.setProject(&project);
	}
	catch (KOR::Exception & ex) {
		KOR::KOR_Message(ex.msgStack(), KOR::MSG_WARNING, FUNC_ID, 1);
		// the location climate is read after the layers are known: a climate file that cannot be
		// read does not keep the construction from being drawn
		if (analysis.m_layers.empty()) {
			QMessageBox::critical(parentWidget() != nullptr ? parentWidget() : this, tr("Export construction sketch"),
								  tr("The construction cannot be analysed:\n%1").arg(QString::fromStdString(ex.what())));
			return false;
		}
	}
	if (analysis.m_layers.empty() || analysis.coordinates1D().m_data.empty()) {
		QMessageBox::information(parentWidget() != nullptr ? parentWidget() : this, tr("Export construction sketch"),
								 tr("The construction has no material layers to draw."));
		return false;
	}

	QtVela::ConstructionView * view = m_ui->graphicsViewConstruction;
	HyrReportFrameConstructionView1DHelper::sideCaptions(analysis, project, view->m_firstLabel, view->m_secondLabel);
	view->setData(this, HyrReportFrameConstructionView1DHelper::constructionLayers(analysis, project), 1.0, 7,
				  analysis.m_constructionType == HyrReportProjectHelper::PT_1DX);
	return true;
}


QGraphicsScene * HyrConstructionSketchExportDialog1D::scene() const {
	return m_ui->graphicsViewConstruction->scene();
}


void HyrConstructionSketchExportDialog1D::onViewResized(QRect rect) {
	m_dimension = std::min(rect.width(), rect.height());
	m_ui->lineEditResolution->setText(QString::number(static_cast<int>(m_dimension)));
}


void HyrConstructionSketchExportDialog1D::on_radioButtonPDF_clicked() {
	m_ui->pushButtonCopyToClipboard->setEnabled(false);
}


void HyrConstructionSketchExportDialog1D::on_radioButtonSVG_clicked() {
	m_ui->pushButtonCopyToClipboard->setEnabled(false);
}


void HyrConstructionSketchExportDialog1D::on_radioButtonEMF_clicked() {
	m_ui->pushButtonCopyToClipboard->setEnabled(true);
}


void HyrConstructionSketchExportDialog1D::on_radioButtonPNG_clicked() {
	m_ui->pushButtonCopyToClipboard->setEnabled(true);
}


void HyrConstructionSketchExportDialog1D::on_pushButtonCopyToClipboard_clicked() {
	if (m_ui->radioButtonPDF->isChecked()) {
		QMessageBox::critical(this, tr("Export error"), tr("Cannot copy PDF to clipboard."));
		return;
	}
	exportSketch(QString());
	accept();
}


void HyrConstructionSketchExportDialog1D::on_pushButtonWriteToFile_clicked() {
	QFileDialog::Options options = QFileDialog::DontConfirmOverwrite;
	if (HyrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	const QString startDir = QFileInfo(HyrProjectHandler::instance().projectFile()).absolutePath();
	const QString chosen = QFileDialog::getSaveFileName(this, tr("Select output file"), startDir,
		tr("Images (*.pdf *.svg *.emf *.png);;All files (*.*)"), nullptr, options);
	if (chosen.isEmpty())
		return;
	// the format decides the suffix: the chosen name loses its last one
	const QFileInfo info(chosen);
	exportSketch(QDir(info.absolutePath()).filePath(info.completeBaseName()));
	accept();
}


QString HyrConstructionSketchExportDialog1D::documentTitle() {
	return QFileInfo(HyrProjectHandler::instance().projectFile()).fileName();
}


bool HyrConstructionSketchExportDialog1D::confirmOverwrite(const QString & fileName) {
	if (!QFileInfo::exists(fileName))
		return true;
	return QMessageBox::question(this, tr("Confirm overwrite"),
								 tr("The file '%1' exists already. Overwrite?").arg(QFileInfo(fileName).fileName()),
								 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}


void HyrConstructionSketchExportDialog1D::showExportError(const QString & fileName) {
	if (fileName.isEmpty())
		QMessageBox::critical(this, tr("Export error"), tr("The sketch could not be copied to the clipboard."));
	else
		QMessageBox::critical(this, tr("Export error"),
							  tr("The sketch could not be written to '%1'.").arg(QDir::toNativeSeparators(fileName)));
}


void HyrConstructionSketchExportDialog1D::writeFile(const QString & fileName, const QByteArray & bytes) {
	// all or nothing: the file appears (or replaces the old one) only when it is complete
	QSaveFile file(fileName);
	if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
		showExportError(fileName);
}


namespace {

/*! The drawing of the view on one PDF page 200 mm wide and 200 x 'aspect' mm high (whole
	millimetres), at 72 dpi without page margins; empty when painting failed. The page gets a
	drawing of its own, laid out for the page (the preview's drawing has the proportions of the
	window, which filled half of the page, and its labels, scaled down, came out at 5 pt):
	within margins of PDF_MARGIN_MM, with labels of 8 and 10 pt.
*/
QByteArray pdfPage(const QtVela::ConstructionView & view, double aspect, const QString & title) {
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	{
		QPdfWriter writer(&buffer);
		writer.setPageSize(QPageSize(QSizeF(200, static_cast<int>(200 * aspect)), QPageSize::Millimeter));
		writer.setTitle(title);
		writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
		writer.setResolution(72);
		const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
		const double pixelsPerMm = writer.resolution() / 25.4;
		const int margin = static_cast<int>(std::lround(HyrConstructionSketchExportDialog1D::PDF_MARGIN_MM * pixelsPerMm));
		const QSize area(page.width() - 2 * margin, page.height() - 2 * margin);
		if (area.width() <= 0 || area.height() <= 0)
			return QByteArray();
		std::unique_ptr<QtVela::ConstructionGraphicsSceneBase> scene;
		if (view.isHorizontal())
			scene.reset(new QtVela::ConstructionGraphicsSceneHorizontal(false, &writer));
		else
			scene.reset(new QtVela::ConstructionGraphicsSceneVertical(false, &writer));
		scene->setVerticalBoundaryLabels(view.m_verticalBoundaryLabels);
		scene->setPrintFontSizes(8, 10);
		scene->setup(QRect(QPoint(0, 0), area - QSize(1, 1)), &writer, pixelsPerMm, view.layers(), view.m_firstLabel,
					 view.m_secondLabel, 7);
		QPainter painter;
		if (!painter.begin(&writer))
			return QByteArray();
		scene->render(&painter, QRectF(QPointF(margin, margin), QSizeF(area)), scene->sceneRect(), Qt::KeepAspectRatio);
		if (!painter.end())
			return QByteArray();
	}
	return buffer.data();
}

/*! The scene as SVG document with the view box (0, 0, width, height); empty when painting failed. */
QByteArray svgDocument(QGraphicsScene & scene, double width, double height, const QString & title) {
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	QSvgGenerator generator;
	generator.setOutputDevice(&buffer);
	generator.setTitle(title);
	generator.setViewBox(QRectF(0, 0, width, height));
	generator.setSize(QSize(static_cast<int>(width), static_cast<int>(height)));
	QPainter painter;
	if (!painter.begin(&generator))
		return QByteArray();
	scene.render(&painter, QRectF(0, 0, width, height), QRectF(), Qt::KeepAspectRatio);
	if (!painter.end())
		return QByteArray();
	return buffer.data();
}

/*! The scene on a white picture 'width' pixels wide with a margin of 2 % of the width all round,
	as high as the scene's proportions ask; null when it cannot be allocated.
*/
QPixmap picture(QGraphicsScene & scene, double width) {
	const QRectF q = scene.sceneRect();
	const double m = 0.02 * width;
	const double w = width - 2 * m;
	const double h = w * q.height() / q.width();
	QPixmap pixmap(static_cast<int>(width), std::max(1, static_cast<int>(2 * m + h)));
	if (pixmap.isNull())
		return pixmap;
	pixmap.fill(Qt::white);
	QPainter painter(&pixmap);
	scene.render(&painter, QRectF(m, m, w, h), QRectF(), Qt::KeepAspectRatio);
	return pixmap;
}

} // namespace


void HyrConstructionSketchExportDialog1D::exportSketch(const QString & fileName) {
	bool ok = false;
	const unsigned int n = m_ui->lineEditResolution->text().toUInt(&ok, 10);
	if (!ok || n == 0 || n > MAX_DIMENSION) {
		QMessageBox::critical(this, tr("Invalid input"),
							  tr("Dimension must be a valid pixel size between 1 and %1.").arg(MAX_DIMENSION));
		return;
	}
	m_dimension = n;
	QGraphicsScene * s = scene();
	const QRectF q = s != nullptr ? s->sceneRect() : QRectF();
	m_exportRect = QRectF(0, 0, 1.01 * m_dimension, 1.01 * m_dimension);
	m_exportRect.moveCenter(q.center());
	const double aspect = m_exportRect.height() / m_exportRect.width();

	QString target;
	if (m_ui->radioButtonPDF->isChecked())
		target = fileName + ".pdf";
	else if (m_ui->radioButtonSVG->isChecked())
		target = fileName + ".svg";
	else if (m_ui->radioButtonPNG->isChecked())
		target = fileName + ".png";
	// EMF is not written; the clipboard takes no PDF (the copy button refuses it before)
	if (target.isEmpty() || (fileName.isEmpty() && m_ui->radioButtonPDF->isChecked()))
		return;
	if (fileName.isEmpty())
		target.clear();
	else if (!confirmOverwrite(target))
		return;

	// nothing to paint in a preview shrunk to nothing
	if (s == nullptr || q.width() <= 0 || q.height() <= 0) {
		showExportError(target);
		return;
	}

	if (m_ui->radioButtonPDF->isChecked()) {
		writeFile(target, pdfPage(*m_ui->graphicsViewConstruction, aspect, documentTitle()));
		return;
	}
	if (m_ui->radioButtonSVG->isChecked()) {
		const QByteArray svg = svgDocument(*s, m_dimension, m_dimension * aspect, documentTitle());
		if (!target.isEmpty()) {
			writeFile(target, svg);
		}
		else if (svg.isEmpty()) {
			showExportError(target);
		}
		else {
			QMimeData * mime = new QMimeData;
			mime->setData("image/svg+xml", svg);
			// the clipboard takes ownership
			QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
		}
		return;
	}
	const QPixmap pixmap = picture(*s, m_dimension);
	if (pixmap.isNull()) {
		showExportError(target);
		return;
	}
	if (target.isEmpty()) {
		QApplication::clipboard()->setPixmap(pixmap, QClipboard::Clipboard);
		return;
	}
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	writeFile(target, pixmap.save(&buffer, "PNG") ? buffer.data() : QByteArray());
}
