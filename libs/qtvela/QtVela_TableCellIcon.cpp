#include "QtVela_TableCellIcon.h"

#include <cmath>

#include <QCursor>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTableWidget>

#include "QtVela_TooltipIcon.h"

namespace QtVela {

QString TableCellIcon::m_normalIcon;
QString TableCellIcon::m_selectedIcon;


TableCellIcon::TableCellIcon(QWidget * parent) :
	QWidget(parent)
{
}


void TableCellIcon::setNormalIcon(const QString & path) {
	m_normalIcon = path;
}


void TableCellIcon::setSelectedIcon(const QString & path) {
	m_selectedIcon = path;
}


void TableCellIcon::setTooltipText(const QString & text) {
	m_tooltip.setContent(text);
}


bool TableCellIcon::isRowSelected() const {
	if (m_table == nullptr)
		return false;
	const QPoint global = mapToGlobal(QPoint(0, 0));
	const int row = m_table->rowAt(m_table->viewport()->mapFromGlobal(global).y());
	if (row < 0)
		return false;
	return m_table->selectionModel()->isRowSelected(row, QModelIndex());
}


bool TableCellIcon::event(QEvent * event) {
	if (event->type() == QEvent::Enter)
		m_tooltip.scheduleShow(this, QCursor::pos(), 50);
	else if (event->type() == QEvent::Leave)
		m_tooltip.hide();
	return QWidget::event(event);
}


void TableCellIcon::paintEvent(QPaintEvent * /*event*/) {
	const QString path = isRowSelected() && !m_selectedIcon.isEmpty() ? m_selectedIcon : m_normalIcon;
	if (path.isEmpty())
		return;
	const int s = qMin(width(), height());
	if (s <= 4)
		return;
	const qreal r = devicePixelRatio();
	const QPixmap pm = TooltipIcon::render(path, s - 4, r);
	if (pm.isNull())
		return;
	const double w = pm.width() / r;
	const double h = pm.height() / r;
	QPainter p(this);
	p.setRenderHint(QPainter::SmoothPixmapTransform);
	p.drawPixmap(QPoint(static_cast<int>(std::lround((width() - w) / 2)),
						static_cast<int>(std::lround((height() - h) / 2))), pm);
}


void TableCellIcon::showEvent(QShowEvent * event) {
	if (m_table == nullptr) {
		for (QWidget * w = parentWidget(); w != nullptr; w = w->parentWidget()) {
			m_table = qobject_cast<QTableWidget *>(w);
			if (m_table != nullptr) {
				connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged,
						this, qOverload<>(&QWidget::update));
				break;
			}
		}
	}
	QWidget::showEvent(event);
}

} // namespace QtVela
