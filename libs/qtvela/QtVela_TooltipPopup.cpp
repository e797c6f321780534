/*
 * Draws a translucent bubble around a rich-text label. The layout margins of 16 and 14 pixels keep
 * the text clear of the 6-pixel band that paintEvent() leaves for the shadow. updateColors() has
 * to run before painting, because paintEvent() only reads the stored colours.
 */
#include "QtVela_TooltipPopup.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace QtVela {

TooltipPopup::TooltipPopup() :
	QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
	setAttribute(Qt::WA_TranslucentBackground);
	setAttribute(Qt::WA_ShowWithoutActivating);
	m_label = new QLabel(this);
	m_label->setTextFormat(Qt::RichText);
	m_label->setWordWrap(true);
	m_label->setMaximumWidth(360);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(16, 14, 16, 14);
	lay->addWidget(m_label);
}


void TooltipPopup::updateColors() {
	const QPalette pal = QApplication::palette();
	m_backgroundColor = pal.color(QPalette::Window);
	m_borderColor = pal.color(QPalette::Mid);
	m_label->setStyleSheet(QString("QLabel { color: %1; background: transparent; }")
						   .arg(pal.color(QPalette::WindowText).name()));
}


void TooltipPopup::paintEvent(QPaintEvent * /*event*/) {
	QPainter p(this);
	p.setRenderHint(QPainter::Antialiasing);
	const int w = width() - 12;
	const int h = height() - 12;

	// shadow: rings from the outside in, each one pixel lower than the body and darker
	p.setPen(Qt::NoPen);
	// The rings are filled and overlap, so their darkness adds up inwards: n = 6 starts at (0, 1)
	// with alpha 8, n = 1 at (5, 6) with alpha 48.
	for (int n = 6; n >= 1; --n) {
		p.setBrush(QColor(0, 0, 0, 8 * (7 - n)));
		p.drawRoundedRect(QRectF(6 - n, 7 - n, w + 2 * n, h + 2 * n), n + 6, n + 6, Qt::AbsoluteSize);
	}

	QPainterPath body;
	body.addRoundedRect(QRectF(6, 6, w, h), 6, 6, Qt::AbsoluteSize);
	QColor fill = m_backgroundColor;
	// Set on a copy, so backgroundColor() keeps returning the palette's colour.
	fill.setAlpha(204);
	p.setBrush(fill);
	p.setPen(QPen(m_borderColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	p.drawPath(body);
}

} // namespace QtVela
