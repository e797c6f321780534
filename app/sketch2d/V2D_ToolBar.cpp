/*
 * Lays out a fixed-height strip in one horizontal layout whose last item is the stretch added on
 * construction. Each adding method inserts at count() - 1, just before that stretch.
 */
#include "V2D_ToolBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

namespace V2D {

ToolBar::ToolBar(QWidget * parent) :
	QWidget(parent)
{
	QHBoxLayout * layout = new QHBoxLayout(this);
	layout->setSpacing(0);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addStretch();
	setPalette(QPalette());
	setAutoFillBackground(true);
	setMinimumHeight(32);
	setMaximumHeight(32);
}


QHBoxLayout * ToolBar::boxLayout() const {
	// The cast holds because the constructor installs a QHBoxLayout; replacing the layout would
	// break it.
	return static_cast<QHBoxLayout *>(layout());
}


void ToolBar::addToolButton(QAction * action) {
	QToolButton * button = new QToolButton(this);
	button->setIconSize(QSize(32, 32));
	button->setDefaultAction(action);
	if (m_textBesideIcon)
		button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
	else
		button->setAutoRaise(true);
	// With two buttons and the stretch, count() is 3, so the new button gets index 2.
	boxLayout()->insertWidget(boxLayout()->count() - 1, button, 0);
}


void ToolBar::addSeparator() {
	boxLayout()->insertSpacing(boxLayout()->count() - 1, 16);
}


void ToolBar::addWidget(QWidget * widget, int width) {
	widget->setGeometry(0, 0, width, 32);
	// the layout would otherwise shrink the widget to its size hint once the strip is shown
	widget->setMinimumWidth(width);
	boxLayout()->insertWidget(boxLayout()->count() - 1, widget, 0);
}

} // namespace V2D
