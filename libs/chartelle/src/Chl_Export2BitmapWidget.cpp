/*
 * Turns a size given in pixels or millimetres into a rendered bitmap of the chart. The public
 * setters and the slots for edited fields and resolution end in updateDimensions(), which converts
 * between the units, renders into a QImage and puts the result into both preview labels. The
 * pixmap of labelPreviewUnscaled is then the only store of the picture: saveToFile() and
 * copyToClipboard() read it from there, and a null pixmap means there is nothing to export.
 * m_aspectRatio holds the last usable ratio; the editing slots apply it before updateDimensions()
 * replaces it.
 */
#include "Chl_Export2BitmapWidget.h"

#include <cmath>
#include <limits>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSignalBlocker>

#include "Chl_Chart.h"
#include "Chl_ChartRenderer.h"
#include "ui_Chl_Export2BitmapWidget.h"

namespace CHL {

namespace {

/*! A whole number of pixels as the pixel fields show it, also beyond the range of int. */
QString pixelText(double value) {
	// The fraction is cut off first because 'f' without decimals would round: 1889.76 becomes
	// "1889", not "1890".
	return QString::number(std::trunc(value), 'f', 0);
}

/*! The text read as a decimal integer in the C number format. */
bool readPixels(const QString & text, double & value) {
	// Group separators, fractions and empty text fail. The value is 0 then, so callers need the
	// result to tell a failure from an entered 0.
	bool ok = false;
	const qlonglong v = text.toLongLong(&ok);
	value = ok ? static_cast<double>(v) : 0;
	return ok;
}

/*! The image's dots per metre from a resolution in dots per inch (r / 0.0254, rounded). */
void setResolution(QImage & image, int resolution) {
	// Adding 0.5 before the cast rounds to the nearest integer: 96 dpi gives 3779.53 and is stored
	// as 3780.
	const int dotsPerMeter = static_cast<int>(resolution * 0.03937007874015748 * 1000 + 0.5);
	image.setDotsPerMeterX(dotsPerMeter);
	image.setDotsPerMeterY(dotsPerMeter);
}

} // namespace


Export2BitmapWidget::Export2BitmapWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_Export2BitmapWidget)
{
	m_ui->setupUi(this);
	m_ui->tab->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->tab_2->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->scrollAreaWidgetContents->layout()->setContentsMargins(0, 0, 0, 0);
	for (QtVela::ValidatingLineEdit * edit : {m_ui->lineEditPixelX, m_ui->lineEditPixelY,
											  m_ui->lineEditMMX, m_ui->lineEditMMY})
	{
		edit->setup(0, std::numeric_limits<double>::max(), tr("A positive number is required."), false, false);
	}
	m_ui->lineEditPixelX->m_acceptOnlyInteger = true;
	m_ui->lineEditPixelY->m_acceptOnlyInteger = true;
	// Connected by hand because updateDimensions() does not follow the on_<object>_<signal> naming
	// by which Qt connects the private slots.
	connect(m_ui->checkBoxApplyDPI, &QCheckBox::toggled, this, &Export2BitmapWidget::updateDimensions);
}


Export2BitmapWidget::~Export2BitmapWidget() {
	// Frees only the helper object; the widgets it points to are children of this widget and are
	// destroyed by QWidget.
	delete m_ui;
}


void Export2BitmapWidget::setChart(Chart * chart) {
	// Also true for the first chart after a setChart(nullptr), which therefore resets unit and
	// size again.
	if (m_chart == nullptr && chart != nullptr) {
		m_ui->radioButtonPixels->setChecked(true);
		// Called directly because setChecked() emits nothing when the button is already checked,
		// and the read-only states must be right in that case too.
		on_radioButtonPixels_toggled(m_ui->radioButtonPixels->isChecked());
		m_ui->lineEditPixelX->setText(QString("%1").arg(chart->width()));
		m_ui->lineEditPixelY->setText(QString("%1").arg(chart->height()));
	}
	m_chart = chart;
	updateDimensions();
}


void Export2BitmapWidget::setDiscardFlags(QwtPlotRenderer::DiscardFlags flags) {
	m_discardFlags = flags;
	updateDimensions();
}


void Export2BitmapWidget::setDimension(int width, int height, int resolution) {
	// without group separators: the other unit's fields read the pixels in the C number format
	m_ui->lineEditPixelX->setText(QString("%1").arg(width));
	m_ui->lineEditPixelY->setText(QString("%1").arg(height));
	{
		// rendered once below, also when the resolution stays the same
		const QSignalBlocker blocker(m_ui->spinBox_resolution);
		m_ui->spinBox_resolution->setValue(resolution);
	}
	// While millimetres are chosen, this derives the pixel fields again from the valid millimetre
	// fields.
	updateDimensions();
}


Export2BitmapWidget::Size Export2BitmapWidget::size() const {
	Size s;
	s.m_pixels = m_ui->radioButtonPixels->isChecked();
	// Only the fields of the chosen unit are read, as the others merely hold converted values.
	// setSize() accepts the result to restore the state.
	const QtVela::ValidatingLineEdit * width = s.m_pixels ? m_ui->lineEditPixelX : m_ui->lineEditMMX;
	const QtVela::ValidatingLineEdit * height = s.m_pixels ? m_ui->lineEditPixelY : m_ui->lineEditMMY;
	s.m_width = width->isValid() ? width->value() : 0;
	s.m_height = height->isValid() ? height->value() : 0;
	s.m_resolution = m_ui->spinBox_resolution->value();
	s.m_scaleWithResolution = m_ui->checkBoxApplyDPI->isChecked();
	s.m_keepAspectRatio = m_ui->checkBoxAspectRatio->isChecked();
	return s;
}


void Export2BitmapWidget::setSize(const Size & size) {
	{
		// rendered once below
		const QSignalBlocker blockPixels(m_ui->radioButtonPixels);
		const QSignalBlocker blockMM(m_ui->radioButtonMM);
		const QSignalBlocker blockResolution(m_ui->spinBox_resolution);
		const QSignalBlocker blockScale(m_ui->checkBoxApplyDPI);
		(size.m_pixels ? m_ui->radioButtonPixels : m_ui->radioButtonMM)->setChecked(true);
		m_ui->spinBox_resolution->setValue(size.m_resolution);
		m_ui->checkBoxApplyDPI->setChecked(size.m_scaleWithResolution);
		m_ui->checkBoxAspectRatio->setChecked(size.m_keepAspectRatio);
	}
	// The blocked radio buttons did not trigger this slot, so the read-only states have to be
	// switched here.
	on_radioButtonPixels_toggled(size.m_pixels);
	// Only the chosen unit's fields are written; updateDimensions() below fills in the other pair.
	if (size.m_pixels) {
		m_ui->lineEditPixelX->setText(pixelText(size.m_width));
		m_ui->lineEditPixelY->setText(pixelText(size.m_height));
	}
	else {
		m_ui->lineEditMMX->setText(QString("%L1").arg(size.m_width));
		m_ui->lineEditMMY->setText(QString("%L1").arg(size.m_height));
	}
	updateDimensions();
}


void Export2BitmapWidget::updateDimensions() {
	const int resolution = m_ui->spinBox_resolution->value();
	// Pixels per millimetre, as an inch has 25.4 mm: 254 dpi gives 10, so 1600 pixels correspond
	// to 160 mm.
	const double pixelsPerMM = resolution / 25.4;

	// the fields of the other unit follow the selected ones
	if (m_ui->radioButtonPixels->isChecked()) {
		double px = 0;
		double py = 0;
		// Each direction is converted on its own: a text that is not a whole number leaves its
		// millimetre field as it was.
		const bool xRead = readPixels(m_ui->lineEditPixelX->text(), px);
		const bool yRead = readPixels(m_ui->lineEditPixelY->text(), py);
		if (xRead)
			m_ui->lineEditMMX->setText(QString("%L1").arg(px / pixelsPerMM));
		if (yRead)
			m_ui->lineEditMMY->setText(QString("%L1").arg(py / pixelsPerMM));
		// A height of 0 has no ratio, so the previous one stays in force.
		if (xRead && yRead && py != 0)
			m_aspectRatio = px / py;
	}
	else {
		// Part pixels are dropped: 160 mm at 300 dpi are 1889.76 pixels, written as 1889.
		if (m_ui->lineEditMMX->isValid())
			m_ui->lineEditPixelX->setText(pixelText(m_ui->lineEditMMX->value() * pixelsPerMM));
		if (m_ui->lineEditMMY->isValid()) {
			const double mmY = m_ui->lineEditMMY->value();
			m_ui->lineEditPixelY->setText(pixelText(mmY * pixelsPerMM));
			// Taken from the millimetres and not from the pixel fields, whose truncation would
			// distort the ratio.
			if (mmY != 0 && m_ui->lineEditMMX->isValid())
				m_aspectRatio = m_ui->lineEditMMX->value() / mmY;
		}
	}

	// Sent before the checks so that each early return below leaves exporting disabled.
	emit exportButtonsEnabled(false);

	if (!m_ui->lineEditPixelX->isValid() || !m_ui->lineEditPixelY->isValid() || m_chart == nullptr) {
		clearPreviews(QString());
		return;
	}
	const double wd = std::trunc(m_ui->lineEditPixelX->value());
	const double hd = std::trunc(m_ui->lineEditPixelY->value());
	const double intMax = std::numeric_limits<int>::max();
	// The product is formed in double, where it cannot overflow as an int would. The limit on the
	// single sides is needed as well: 2488320000 x 1 just passes the pixel count but does not fit
	// an int, and the casts below rely on that.
	if (wd < 1 || hd < 1 || wd * hd > MaxPixelCount || wd > intMax || hd > intMax) {
		clearPreviews(tr("Bitmap too large to preview."));
		return;
	}
	const int w = static_cast<int>(wd);
	const int h = static_cast<int>(hd);

	QImage image(w, h, QImage::Format_ARGB32);
	// the system may refuse the memory even below the limit
	if (image.isNull()) {
		clearPreviews(tr("Bitmap too large to preview."));
		return;
	}
	m_ui->labelPreviewScaled->setText(QString());
	m_ui->labelPreviewUnscaled->setText(QString());

	ChartRenderer renderer;
	renderer.setDiscardFlags(m_discardFlags);
	renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales);
	// A new QImage has undefined contents, so it must be filled before anything is drawn.
	image.fill(Qt::white);
	// Must precede the painter: point-sized fonts are scaled by the resolution of the device
	// painted on. The number of pixels stays the same.
	if (m_ui->checkBoxApplyDPI->isChecked()) {
		setResolution(image, resolution);
	}

	QPainter painter(&image);
	// Puts the chart into its export state for the rendering only; resetAfterBitmapExport() has to
	// follow on every path, so no return may come between the two.
	m_chart->prepareForBitmapExport(!m_discardFlags.testFlag(QwtPlotRenderer::DiscardLegend));
	renderer.render(m_chart, &painter, QRectF(0, 0, w, h));
	m_chart->resetAfterBitmapExport();
	// Painting must have ended before the image is converted and shared with the labels.
	painter.end();

	const QPixmap pixmap = QPixmap::fromImage(image);
	m_ui->labelPreviewScaled->setPixmap(pixmap);
	// This copy at full pixel size is the one that gets saved and copied.
	m_ui->labelPreviewUnscaled->setPixmap(pixmap);
	emit exportButtonsEnabled(true);
}


bool Export2BitmapWidget::saveToFile(const QString & filename) {
	const QPixmap pixmap = m_ui->labelPreviewUnscaled->pixmap();
	// Lower case, since the list of supported formats is: "Chart.PNG" gives "png". A name without
	// a suffix gives an empty format and is refused below.
	const QByteArray format = QFileInfo(filename).suffix().toLower().toLatin1();
	// why the file was not written, for the message
	QString reason;
	if (pixmap.isNull()) {
		reason = tr("There is no picture of the chart: its size is invalid or too large.");
	}
	else if (!QImageWriter::supportedImageFormats().contains(format)) {
		reason = tr("Pictures of the type '%1' cannot be written.").arg(QString::fromLatin1(format));
	}
	else {
		// QSaveFile collects the data in a temporary file and replaces the target only on
		// commit(). If writing fails, the object is destroyed uncommitted and an existing file
		// keeps its contents.
		QSaveFile file(filename);
		if (!file.open(QIODevice::WriteOnly)) {
			reason = file.errorString();
		}
		else {
			// the physical resolution the dialog names
			QImage image = pixmap.toImage();
			// Set again here because the rendered image carries this resolution only if
			// checkBoxApplyDPI was checked.
			setResolution(image, m_ui->spinBox_resolution->value());
			QImageWriter writer(&file, format);
			if (!writer.write(image))
				reason = writer.errorString();
			else if (!file.commit())
				reason = file.errorString();
		}
	}
	// An empty reason stands for success, so a new failure branch above must set a text.
	if (!reason.isEmpty()) {
		QMessageBox::critical(this, tr("Export error"), tr("Error writing file '%1.").arg(filename) + "\n" + reason);
		return false;
	}
	return true;
}


bool Export2BitmapWidget::copyToClipboard() {
	const QPixmap pixmap = m_ui->labelPreviewUnscaled->pixmap();
	if (pixmap.isNull())
		return false;
	QApplication::clipboard()->setPixmap(pixmap);
	QMessageBox::information(this, QString(), tr("Image has been copied to the clipboard."));
	return true;
}


void Export2BitmapWidget::clearPreviews(const QString & text) {
	// The null pixmaps make saveToFile() and copyToClipboard() report failure. They have to be set
	// before the text, because a QLabel holds one kind of content and setPixmap() would remove it.
	m_ui->labelPreviewScaled->setPixmap(QPixmap());
	m_ui->labelPreviewUnscaled->setPixmap(QPixmap());
	if (!text.isEmpty()) {
		m_ui->labelPreviewScaled->setText(text);
		m_ui->labelPreviewUnscaled->setText(text);
	}
}


void Export2BitmapWidget::on_spinBox_resolution_valueChanged(int) {
	updateDimensions();
}


void Export2BitmapWidget::on_lineEditPixelX_editingFinished() {
	double px = 0;
	// Uses the ratio from before the edit: with 1.6, a new width of 800 sets the height to 500.
	// The ratio is 0 after a width of 0 was entered, hence the test before dividing.
	if (m_ui->checkBoxAspectRatio->isChecked() && readPixels(m_ui->lineEditPixelX->text(), px) && m_aspectRatio != 0) {
		// Keeps the change of the partner field from setting off an update of its own; the single
		// one below sees both new values.
		const QSignalBlocker blocker(m_ui->lineEditPixelY);
		m_ui->lineEditPixelY->setText(pixelText(px / m_aspectRatio));
	}
	updateDimensions();
}


void Export2BitmapWidget::on_lineEditPixelY_editingFinished() {
	double py = 0;
	// No test for a ratio of 0 is needed, as the ratio is a factor here: a height of 500 at 1.6
	// gives a width of 800.
	if (m_ui->checkBoxAspectRatio->isChecked() && readPixels(m_ui->lineEditPixelY->text(), py)) {
		const QSignalBlocker blocker(m_ui->lineEditPixelX);
		m_ui->lineEditPixelX->setText(pixelText(py * m_aspectRatio));
	}
	updateDimensions();
}


void Export2BitmapWidget::on_lineEditMMX_editingFinished() {
	if (m_ui->checkBoxAspectRatio->isChecked() && m_ui->lineEditMMX->isValid() && m_aspectRatio != 0) {
		const QSignalBlocker blocker(m_ui->lineEditMMY);
		// Unlike the pixel slots this keeps fractions and writes in the format of the locale,
		// which the millimetre fields use: 100 mm at 1.6 gives 62.5 mm.
		m_ui->lineEditMMY->setText(QString("%L1").arg(m_ui->lineEditMMX->value() / m_aspectRatio));
	}
	updateDimensions();
}


void Export2BitmapWidget::on_lineEditMMY_editingFinished() {
	if (m_ui->checkBoxAspectRatio->isChecked() && m_ui->lineEditMMY->isValid()) {
		const QSignalBlocker blocker(m_ui->lineEditMMX);
		m_ui->lineEditMMX->setText(QString("%L1").arg(m_ui->lineEditMMY->value() * m_aspectRatio));
	}
	updateDimensions();
}


void Export2BitmapWidget::on_radioButtonPixels_toggled(bool checked) {
	// Only the pair of the chosen unit can be edited; the other is overwritten by
	// updateDimensions().
	m_ui->lineEditPixelX->setReadOnly(!checked);
	m_ui->lineEditPixelY->setReadOnly(!checked);
	m_ui->lineEditMMX->setReadOnly(checked);
	m_ui->lineEditMMY->setReadOnly(checked);
}

} // namespace CHL
