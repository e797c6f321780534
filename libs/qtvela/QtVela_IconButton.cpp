/*
 * Mouse, enter, leave and shortcut events change a few flags, and currentPixmap() maps these flags
 * to one of six pixmaps when the button paints. The handlers draw nothing themselves but request a
 * repaint with update(). Mouse and shortcut both end in the same clicked() signals.
 */
#include "QtVela_IconButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace QtVela {

IconButton::IconButton(QWidget * parent) :
	QWidget(parent),
	// the shortcut works while the focus is anywhere in the parent; a shortcut needs a widget
	// (or window) as its parent, so a button without parent keeps it itself
	m_shortcut(new QShortcut(parent != nullptr ? parent : static_cast<QWidget *>(this)))
{
	resize(16, 16);
	setMinimumSize(16, 16);
	setMaximumSize(16, 16);
	setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	setVisible(true);
	setFocusPolicy(Qt::StrongFocus);
	m_shortcut->setContext(Qt::WidgetWithChildrenShortcut);
	connect(m_shortcut, &QShortcut::activated, this, &IconButton::shortcutClicked);
}


IconButton::~IconButton() {
	// The parent may have deleted the shortcut already; the QPointer is then null and the delete
	// does nothing.
	delete m_shortcut;
}


void IconButton::setNormalIcons(const QPixmap & normal, const QPixmap & hover, const QPixmap & disabled) {
	m_normal = normal;
	m_normalHover = hover;
	m_normalDisabled = disabled;
	resize(m_normal.size());
}


void IconButton::setCheckedIcons(const QPixmap & checked, const QPixmap & checkedHover, const QPixmap & checkedDisabled) {
	m_checkedPixmap = checked;
	m_checkedHover = checkedHover;
	m_checkedDisabled = checkedDisabled;
}


void IconButton::setEnabled(bool enabled) {
	if (enabled == isEnabled())
		return;
	QWidget::setEnabled(enabled);
	// The shortcut is usually a child of the parent widget, so disabling the button alone would
	// leave the key working.
	m_shortcut->setEnabled(enabled);
	update();
}


void IconButton::setChecked(bool checked) {
	m_checked = checked;
	update();
}


void IconButton::setCheckable(bool checkable) {
	m_checkable = checkable;
	if (!m_checkable && m_checked)
		setChecked(false);
}


void IconButton::setShortCut(QKeySequence keySequence) {
	m_shortcut->setKey(keySequence);
}


const QPixmap & IconButton::currentPixmap() const {
	if (!isEnabled())
		return m_checked ? m_checkedDisabled : m_normalDisabled;
	// held down over the button: the hover look of the state after the release
	if (m_pressed && m_hover)
		return m_checked ? m_normalHover : m_checkedHover;
	if (m_hover && !m_pressed)
		return m_checked ? m_checkedHover : m_normalHover;
	// Also the look while the button is held but the pointer has left it: a release there clicks
	// nothing.
	return m_checked ? m_checkedPixmap : m_normal;
}


void IconButton::shortcutClicked() {
	if (!m_checkable) {
		emit clicked();
		return;
	}
	// Toggled before the signal, so that a slot asking isChecked() sees the new state.
	setChecked(!m_checked);
	emit clicked(m_checked);
}


void IconButton::mousePressEvent(QMouseEvent * event) {
	if (event->button() != Qt::LeftButton)
		return;
	m_pressed = true;
	update();
}


void IconButton::mouseReleaseEvent(QMouseEvent * event) {
	if (event->button() != Qt::LeftButton)
		return;
	m_pressed = false;
	// update() only schedules the painting, so the repaint already shows the state toggled further
	// down.
	update();
	if (!m_hover)
		return;
	if (!m_checkable) {
		emit clicked();
		return;
	}
	m_checked = !m_checked;
	emit clicked(m_checked);
}


void IconButton::mouseMoveEvent(QMouseEvent * event) {
	const QPoint pos = event->position().toPoint();
	// While a mouse button is held Qt sends the moves here even from outside the widget, so the
	// position has to decide. At a width of 16, x = 15 is inside and x = 16 outside.
	const bool hover = pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() < height();
	if (hover == m_hover)
		return;
	m_hover = hover;
	update();
}


void IconButton::enterEvent(QEnterEvent * /*event*/) {
	m_hover = true;
	update();
}


void IconButton::leaveEvent(QEvent * /*event*/) {
	m_hover = false;
	update();
}


void IconButton::paintEvent(QPaintEvent * /*event*/) {
	QPainter p(this);
	// A look whose pixmap was not set is null and paints nothing.
	p.drawPixmap(0, 0, currentPixmap());
}

} // namespace QtVela
