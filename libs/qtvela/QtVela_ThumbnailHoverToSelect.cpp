/*
 * Keeps the original picture and derives from it the pixmap the label shows. At rest this is a
 * scaled copy or the no-preview text; on entering, a canvas of label size is composed from
 * picture, tint and symbol. Leaving, resizing and setThumbnail() go back through
 * setStandardThumbnail(), so a resize under the mouse drops the hover look until the next enter
 * event.
 */
#include "QtVela_ThumbnailHoverToSelect.h"

#include <cmath>

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "QtVela_Assert.h"

namespace QtVela {

namespace {

/*! round(v x ratio) */
int devicePixels(int v, double ratio) {
	// Halves round away from zero: 101 at ratio 1.5 is 151.5 and gives 152.
	return static_cast<int>(std::lround(v * ratio));
}

} // namespace


ThumbnailHoverToSelect::ThumbnailHoverToSelect(QWidget * parent) :
	QLabel(parent)
{
	setStyleSheet("QLabel { color: #A0A0A0; background-color: white; border: 0px; padding: 0px; margin: 0px; }");
	setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
	setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
	setDefaultOverlay();
	m_noPreviewText = tr("No preview available.");
	setToolTip(tr("Click to edit!"));
}


void ThumbnailHoverToSelect::setThumbnail(const QPixmap & thumbnail, double devicePixelRatio, QString noPreviewText) {
	m_thumbnail = thumbnail;
	m_devicePixelRatio = devicePixelRatio;
	m_noPreviewText = noPreviewText;
	if (!m_thumbnail.isNull())
		m_thumbnail.setDevicePixelRatio(m_devicePixelRatio);
	m_overlayPixmap.setDevicePixelRatio(m_devicePixelRatio);
	setStandardThumbnail();
}


void ThumbnailHoverToSelect::setStandardThumbnail() {
	if (m_thumbnail.isNull()) {
		setPixmap(QPixmap());
		setText(m_noPreviewText);
		return;
	}
	// Scaling starts from the stored original, so repeated resizing does not add up losses. The
	// target is in device pixels: a label 150 wide at ratio 2 asks for 300, which keeps the
	// picture sharp.
	setPixmap(m_thumbnail.scaled(devicePixels(width(), m_devicePixelRatio), devicePixels(height(), m_devicePixelRatio),
								 Qt::KeepAspectRatio, Qt::SmoothTransformation));
}


void ThumbnailHoverToSelect::setDefaultOverlay() {
	m_overlayPixmap = QPixmap(":/gfx/master/edit.png").scaledToWidth(200, Qt::FastTransformation);
}


// Only stores the pixmap; a hover picture already on display keeps the old symbol until the next
// enter event.
void ThumbnailHoverToSelect::setOverlay(const QPixmap & overlay) {
	QTVELA_ASSERT(!m_overlayPixmap.isNull());
	m_overlayPixmap = overlay;
}


// QLabel's own hint follows the pixmap shown. As that pixmap is scaled to the label, using the
// hint would stop the label from shrinking again.
QSize ThumbnailHoverToSelect::minimumSizeHint() const {
	return QSize(0, QWidget::minimumSizeHint().height());
}


// The base call goes to QWidget, not QLabel; QWidget's handler ignores the event, so it travels on
// to the parent widget.
void ThumbnailHoverToSelect::mouseReleaseEvent(QMouseEvent * event) {
	if (event->button() == Qt::LeftButton)
		emit clicked();
	QWidget::mouseReleaseEvent(event);
}


void ThumbnailHoverToSelect::enterEvent(QEnterEvent * event) {
	const int w = width();
	const int h = height();
	const double r = m_devicePixelRatio;
	QPixmap canvas(devicePixels(w, r), devicePixels(h, r));
	// A new pixmap has undefined content, and the picture need not cover the whole label.
	canvas.fill(Qt::transparent);
	// Set before the painter opens, so that everything below is drawn in logical label
	// coordinates.
	canvas.setDevicePixelRatio(r);
	{
		// The block ends the painter before the canvas is handed to setPixmap().
		QPainter p(&canvas);
		p.setRenderHint(QPainter::SmoothPixmapTransform);
		// the picture area: the thumbnail's aspect ratio, as large as the label allows, centred
		const QSize area = m_thumbnail.isNull() ? QSize(0, 0)
			: m_thumbnail.scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation).size();
		// Centres the picture: a square thumbnail in a 200 x 100 label gets a 100 x 100 area at x
		// = 50, y = 0.
		const int x = static_cast<int>((w - area.width()) * 0.5);
		const int y = static_cast<int>((h - area.height()) * 0.5);
		if (!m_thumbnail.isNull())
			p.drawPixmap(QRect(x, y, area.width(), area.height()), m_thumbnail);

		QLinearGradient gradient(0, 0, w, h);
		QColor tint("#1875bb");
		tint.setAlpha(10);
		gradient.setColorAt(0, tint);
		tint.setAlpha(200);
		gradient.setColorAt(1, tint);
		p.setBrush(gradient);
		p.setPen(Qt::NoPen);
		// Keeps the darker value per channel, so the tint, nearly clear at the top left and strong
		// at the bottom right, does not lighten dark parts of the picture.
		p.setCompositionMode(QPainter::CompositionMode_Darken);
		p.drawRect(0, 0, w, h);

		// a label smaller than the symbol shows its middle part
		p.drawPixmap(QRect(static_cast<int>((w - 100) * 0.5), static_cast<int>((h - 100) * 0.5), 100, 100), m_overlayPixmap);
	}
	setPixmap(canvas);
	setMinimumSize(0, 0);
	QLabel::enterEvent(event);
}


void ThumbnailHoverToSelect::leaveEvent(QEvent * event) {
	setStandardThumbnail();
	QLabel::leaveEvent(event);
}


void ThumbnailHoverToSelect::resizeEvent(QResizeEvent * event) {
	QLabel::resizeEvent(event);
	setStandardThumbnail();
}

} // namespace QtVela
