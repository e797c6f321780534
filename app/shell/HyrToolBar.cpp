#include "HyrToolBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

/*! Height of the bar without scroll bar: the tool buttons' icons. */
const int BAR_HEIGHT = 32;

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
	m_toolRow = new QWidget;
	m_toolRow->setObjectName("widgetToolRow");
	QHBoxLayout * row = new QHBoxLayout(m_toolRow);
	row->setSpacing(0);
	row->setContentsMargins(0, 0, 0, 0);
	row->addStretch(0);

	m_toolScroll = new QScrollArea(this);
	m_toolScroll->setObjectName("scrollAreaToolBar");
	m_toolScroll->setFrameShape(QFrame::NoFrame);
	m_toolScroll->setWidgetResizable(true);
	m_toolScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_toolScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
	m_toolScroll->setWidget(m_toolRow);

	QHBoxLayout * layout = new QHBoxLayout(this);
	layout->setSpacing(0);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_toolScroll, 1);
	setPalette(QPalette());
	setAutoFillBackground(true);
	setFixedHeight(BAR_HEIGHT);
	// the scroll bar takes room only when it is shown: the bar grows by its height from the
	// height it had before (its own, or one its form gave it)
	connect(m_toolScroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int max) {
		if (m_rowHeight < 0)
			m_rowHeight = maximumHeight();
		setFixedHeight(m_rowHeight + (max > 0 ? m_toolScroll->horizontalScrollBar()->sizeHint().height() : 0));
	});
}


void HyrToolBar::addToolButton(QAction * action) {
	QToolButton * button = new QToolButton(m_toolRow);
	button->setIconSize(QSize(32, 32));
	button->setDefaultAction(action);
	button->setAutoRaise(true);
	QHBoxLayout * row = static_cast<QHBoxLayout *>(m_toolRow->layout());
	row->insertWidget(row->count() - 1, button);
}


void HyrToolBar::addSeparator() {
	QHBoxLayout * row = static_cast<QHBoxLayout *>(m_toolRow->layout());
	row->insertSpacing(row->count() - 1, 16);
}


void HyrToolBar::addPushButton(QAction * action, int minimumWidth) {
	QPushButton * button = new QPushButton(this);
	button->setIconSize(QSize(24, 24));
	copyFromAction(button, action);
	button->setMinimumWidth(minimumWidth);
	connect(button, &QPushButton::clicked, action, &QAction::trigger);
	connect(action, &QAction::changed, button, [button, action]() { copyFromAction(button, action); });
	static_cast<QHBoxLayout *>(layout())->addWidget(button, 0, Qt::AlignTop);
	m_pushButtons[action] = button;
}


void HyrToolBar::setButtonStyleSheet(QAction * action, const QString & styleSheet) {
	const auto it = m_pushButtons.constFind(action);
	if (it != m_pushButtons.constEnd())
		it.value()->setStyleSheet(styleSheet);
}
