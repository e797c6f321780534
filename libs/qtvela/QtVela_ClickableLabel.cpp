/*
 * Shows its state through the font weight: updateStyle() derives the weight from m_active, and the
 * enter handler lays a temporary bold over it that the leave handler takes back.
 */
#include "QtVela_ClickableLabel.h"

#include <QMouseEvent>

namespace QtVela {

ClickableLabel::ClickableLabel(QWidget * parent) :
	QLabel(parent),
	m_id(-1)
{
}


ClickableLabel::ClickableLabel(const QString & text, QWidget * parent) :
	QLabel(text, parent),
	m_id(-1)
{
}


ClickableLabel::ClickableLabel(int id, const QString & text, QWidget * parent) :
	QLabel(text, parent),
	m_id(id)
{
}


void ClickableLabel::setActive(bool active) {
	m_active = active;
	updateStyle();
}


void ClickableLabel::updateStyle() {
	QFont f = font();
	f.setWeight(m_active ? QFont::Bold : QFont::Normal);
	setFont(f);
}


void ClickableLabel::mousePressEvent(QMouseEvent * event) {
	if (event->button() == Qt::LeftButton)
		emit clicked();
	QLabel::mousePressEvent(event);
}


void ClickableLabel::enterEvent(QEnterEvent * event) {
	QLabel::enterEvent(event);
	if (!m_active) {
		QFont f = font();
		f.setWeight(QFont::Bold);
		setFont(f);
	}
}


void ClickableLabel::leaveEvent(QEvent * event) {
	QLabel::leaveEvent(event);
	// The weight is derived from the flag again, not restored from a saved font, so a setActive()
	// call during the hover keeps its effect.
	updateStyle();
}

} // namespace QtVela
