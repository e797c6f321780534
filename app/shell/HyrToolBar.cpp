#include "HyrToolBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

namespace {

/*! Text, icon, tool tip and enabled state of the action into the push button. */
void copyFromAction(QPushButton * button, const QAction * action) {
	button->setText(action->text());
	button->setIcon(action->icon());
	button->setToolTip(action->toolTip());
	button->setEnabled(action->isEnabled());
}

} // namespace


HyrToolBar::HyrToolBar(QWidget * parent) :
	QWidget(parent)
{
	QHBoxLayout * layout = new QHBoxLayout(this);
	layout->setSpacing(0);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addStretch(0);
	setPalette(QPalette());
	setAutoFillBackground(true);
	setMinimumHeight(32);
	setMaximumHeight(32);
}


void HyrToolBar::addToolButton(QAction * action) {
	QToolButton * button = new QToolButton(this);
	button->setIconSize(QSize(32, 32));
	button->setDefaultAction(action);
	button->setAutoRaise(true);
	QHBoxLayout * box = static_cast<QHBoxLayout *>(layout());
	box->insertWidget(box->count() - 1, button);
}


void HyrToolBar::addSeparator() {
	QHBoxLayout * box = static_cast<QHBoxLayout *>(layout());
	box->insertSpacing(box->count() - 1, 16);
}


void HyrToolBar::addPushButton(QAction * action, int minimumWidth) {
	QPushButton * button = new QPushButton(this);
	button->setIconSize(QSize(24, 24));
	copyFromAction(button, action);
	button->setMinimumWidth(minimumWidth);
	connect(button, &QPushButton::clicked, action, &QAction::trigger);
	connect(action, &QAction::changed, button, [button, action]() { copyFromAction(button, action); });
	layout()->addWidget(button);
	m_pushButtons[action] = button;
}


void HyrToolBar::setButtonStyleSheet(QAction * action, const QString & styleSheet) {
	const auto it = m_pushButtons.constFind(action);
	if (it != m_pushButtons.constEnd())
		it.value()->setStyleSheet(styleSheet);
}
