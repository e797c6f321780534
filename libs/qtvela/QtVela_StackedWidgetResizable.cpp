/*
 * Reports the current page's size hints as those of the stack and asks for a new layout when the
 * page changes. The connection made in the constructor drives this; without it the surrounding
 * layout could keep using the previous page's hints.
 */
#include "QtVela_StackedWidgetResizable.h"

#include "QtVela_Assert.h"

namespace QtVela {

StackedWidgetResizable::StackedWidgetResizable(QWidget * parent) :
	QStackedWidget(parent)
{
	connect(this, &QStackedWidget::currentChanged, this, &StackedWidgetResizable::onCurrentChanged);
}


int StackedWidgetResizable::addWidget(QWidget * widget) {
	// addWidget() of the base class is not virtual, so a call through a QStackedWidget pointer
	// skips this policy change.
	widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
	return QStackedWidget::addWidget(widget);
}


QSize StackedWidgetResizable::sizeHint() const {
	const QWidget * page = currentWidget();
	return page != nullptr ? page->sizeHint() : QStackedWidget::sizeHint();
}


QSize StackedWidgetResizable::minimumSizeHint() const {
	const QWidget * page = currentWidget();
	return page != nullptr ? page->minimumSizeHint() : QStackedWidget::minimumSizeHint();
}


bool StackedWidgetResizable::hasHeightForWidth() const {
	return false;
}


void StackedWidgetResizable::onCurrentChanged(int index) {
	// -1: the last page was removed, the base class's size hints apply from now on
	QTVELA_ASSERT(index < 0 || widget(index) != nullptr);
	updateGeometry();
	if (parentWidget() != nullptr)
		parentWidget()->updateGeometry();
}

} // namespace QtVela
