#include "QtVela_TooltipPopupController.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "QtVela_TooltipPopup.h"

namespace QtVela {

TooltipPopupController::TooltipPopupController(QObject * parent) :
	QObject(parent)
{
}


TooltipPopupController::~TooltipPopupController() {
	delete m_popup;
}


void TooltipPopupController::setContent(const QString & text) {
	m_content = text;
	if (m_popup != nullptr && m_popup->isVisible())
		m_popup->label()->setText(m_content);
}


void TooltipPopupController::scheduleShow(QWidget * target, const QPoint & position, int delay) {
	if (m_content.isEmpty())
		return;
	m_target = target;
	m_position = position;
	if (m_popup == nullptr) {
		m_popup = new TooltipPopup;
		m_timer = new QTimer(this);
		m_timer->setSingleShot(true);
		connect(m_timer, &QTimer::timeout, this, &TooltipPopupController::showNow);
	}
	if (m_popup->isVisible()) {
		m_popup->label()->setText(m_content);
		return;
	}
	m_timer->stop();
	m_timer->setInterval(delay);
	m_timer->start();
}


void TooltipPopupController::showNow() {
	if (m_popup == nullptr || m_content.isEmpty())
		return;
	m_popup->label()->setText(m_content);
	m_popup->updateColors();
	m_popup->update();
	m_popup->adjustSize();

	QPoint p = m_position + QPoint(0, 20);
	QScreen * screen = QGuiApplication::screenAt(p);
	// the mouse within 20 pixels of the bottom edge: p lies below the screen, which must still
	// hold the bubble
	if (screen == nullptr)
		screen = QGuiApplication::screenAt(m_position);
	if (screen != nullptr) {
		// right() and bottom() are the last column and row inside the area
		const QRect area = screen->availableGeometry();
		if (p.x() + m_popup->width() > area.right())
			p.setX(area.right() - m_popup->width());
		// no room below: above the widget, left-aligned with it and 4 pixels clear of it
		if (p.y() + m_popup->height() > area.bottom() && m_target != nullptr)
			p = m_target->mapToGlobal(QPoint(0, 0)) - QPoint(0, m_popup->height() + 4);
	}
	m_popup->move(p);
	m_popup->show();
}


void TooltipPopupController::hide() {
	if (m_timer != nullptr)
		m_timer->stop();
	if (m_popup != nullptr)
		m_popup->hide();
}


bool TooltipPopupController::isPending() const {
	return m_timer != nullptr && m_timer->isActive();
}

} // namespace QtVela
