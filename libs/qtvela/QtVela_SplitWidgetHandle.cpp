/*
 * Paints a splitter handle whose gradient runs across its thickness.
 */
#include "QtVela_SplitWidgetHandle.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

namespace QtVela {

SplitWidgetHandle::SplitWidgetHandle(Qt::Orientation orientation, QSplitter * parent) :
	QSplitterHandle(orientation, parent)
{
	// A vertical splitter stacks its panes, so its handle is a horizontal bar and the thickness is
	// a height.
	if (orientation == Qt::Vertical)
		setMinimumHeight(8);
	else
		setMinimumWidth(8);
}


void SplitWidgetHandle::paintEvent(QPaintEvent * event) {
	QPainter painter(this);
	QLinearGradient gradient;
	if (orientation() == Qt::Horizontal) {
		gradient.setStart(0, height() / 2);
		gradient.setFinalStop(width() - 1, height() / 2);
	}
	else {
		gradient.setStart(width() / 2, 0);
		gradient.setFinalStop(width() / 2, height() - 1);
	}
	gradient.setColorAt(0, Qt::gray);
	gradient.setColorAt(0.5, Qt::blue);
	gradient.setColorAt(1, Qt::gray);
	// The gradient is set in widget coordinates, so filling just the exposed rectangle still
	// matches the parts painted earlier.
	painter.fillRect(event->rect(), QBrush(gradient));
}

} // namespace QtVela
