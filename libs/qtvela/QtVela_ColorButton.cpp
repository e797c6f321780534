/*
 * Paints a colour as a circle and edits it through a modal dialog. A click runs onClicked(), which
 * hands a confirmed change to setColor() before it emits colorChanged(), so a receiver already
 * reads the new value. setEnabled() and setReadOnly() share m_readOnly, by which paintEvent()
 * tells a read-only button from a disabled one.
 */
#include "QtVela_ColorButton.h"

#include <algorithm>

#include <QColorDialog>
#include <QPainter>
#include <QPen>

namespace QtVela {

ColorButton::ColorButton(QWidget * parent) :
	QPushButton(parent),
	m_color(Qt::red),
	m_readOnly(false),
	m_dontUseNativeDialog(true)
{
	connect(this, &QPushButton::clicked, this, &ColorButton::onClicked);
}


void ColorButton::setColor(const QColor & color) {
	m_color = color;
	update();
}


void ColorButton::setEnabled(bool enabled) {
	m_readOnly = false;
	QWidget::setEnabled(enabled);
}


void ColorButton::setReadOnly(bool readOnly) {
	setEnabled(!readOnly);
	// setEnabled() clears the flag, so it is stored after that call; in the other order a
	// read-only button would lose its colour.
	m_readOnly = readOnly;
}


void ColorButton::onClicked() {
	QColorDialog dlg(this);
	if (m_dontUseNativeDialog)
		dlg.setOption(QColorDialog::DontUseNativeDialog);
	dlg.setCurrentColor(m_color);
	if (dlg.exec() != QDialog::Accepted)
		return;
	const QColor picked = dlg.currentColor();
	if (picked == m_color)
		return;
	setColor(picked);
	emit colorChanged();
}


void ColorButton::paintEvent(QPaintEvent * /*event*/) {
	QPainter p(this);
	p.setRenderHint(QPainter::Antialiasing, true);

	// a disabled button blends its circle into the background, unless it is only read-only
	QColor fill = m_color;
	if (!isEnabled() && !m_readOnly)
		fill = palette().brush(backgroundRole()).color();

	const QColor outline = palette().color(QPalette::Window).lightnessF() < 0.5
		? QColor(140, 140, 140) : QColor(160, 160, 160);
	p.setPen(QPen(QBrush(outline), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	if (fill.isValid())
		p.setBrush(fill);
	else
		p.setBrush(Qt::NoBrush);

	// A button of 40 x 24 gets a circle of 22, or 20 while pressed.
	double d = std::min(width(), height()) - 2;
	if (isDown())
		d -= 2;
	const QPointF centre(width() / 2.0, height() / 2.0);
	p.drawEllipse(QRectF(centre.x() - d / 2, centre.y() - d / 2, d, d));
}

} // namespace QtVela
