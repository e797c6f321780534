/*
 * Reacts to mouse events by recolouring its text or emitting a signal. applyColor() is the common
 * path for colour changes, and both constructors run initColors(), so the two colours are set
 * before the first event arrives.
 */
#include "QtVela_ActiveLabel.h"

#include <QMouseEvent>

namespace QtVela {

ActiveLabel::ActiveLabel(const QString & text) :
	QLabel(text)
{
	initColors();
}


ActiveLabel::ActiveLabel(QWidget * parent) :
	QLabel(parent)
{
	initColors();
}


void ActiveLabel::setNormalColor(const QColor & color) {
	m_normalColor = color;
	applyColor(m_normalColor);
}


void ActiveLabel::reset() {
	applyColor(m_normalColor);
}


void ActiveLabel::initColors() {
	m_hoverColor = Qt::white;
	m_normalColor = Qt::lightGray;
	applyColor(m_normalColor);
}


void ActiveLabel::click() {
	emit clicked(true);
}


void ActiveLabel::mousePressEvent(QMouseEvent * event) {
	// The signal is sent on the press, without waiting for the release.
	if (event->button() == Qt::LeftButton)
		click();
}


void ActiveLabel::enterEvent(QEnterEvent * event) {
	applyColor(m_hoverColor);
	QLabel::enterEvent(event);
}


void ActiveLabel::leaveEvent(QEvent * event) {
	applyColor(m_normalColor);
	QLabel::leaveEvent(event);
}


void ActiveLabel::applyColor(const QColor & color) {
	QPalette pal = palette();
	pal.setBrush(QPalette::All, QPalette::WindowText, QBrush(color, Qt::SolidPattern));
	setPalette(pal);
}

} // namespace QtVela
