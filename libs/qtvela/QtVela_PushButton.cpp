/*
 * Catches a left press with Control before QPushButton sees it, so the button neither goes down
 * nor toggles; other presses take the normal path.
 */
#include "QtVela_PushButton.h"

#include <QMouseEvent>

namespace QtVela {

PushButton::PushButton(QWidget * parent) :
	QPushButton(parent)
{
	setFlat(true);
	setCheckable(true);
	setAutoDefault(false);
}


void PushButton::mousePressEvent(QMouseEvent * event) {
	if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
		emit controlClicked();
		event->accept();
		return;
	}
	QPushButton::mousePressEvent(event);
}

} // namespace QtVela
