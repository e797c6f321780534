/*
 * Shows a table in a widget: resizing hands the new size to the table, its changed signal triggers
 * a repaint, and painting lets the table draw itself at the widget's origin.
 */
#include "QtVela_TableWidget.h"

#include <QPainter>
#include <QResizeEvent>

#include "QtVela_Assert.h"
#include "QtVela_Table.h"

namespace QtVela {

TableWidget::TableWidget(Table * table, QWidget * parent) :
	QWidget(parent),
	m_table(table)
{
	QTVELA_ASSERT(m_table != nullptr);
	m_table->setTableSize(size());
	connect(m_table, &Table::changed, this, &TableWidget::repaintTable);
}


void TableWidget::repaintTable() {
	repaint();
}


void TableWidget::paintEvent(QPaintEvent * /*event*/) {
	QPainter painter(this);
	m_table->drawTable(&painter, QPointF(0, 0));
}


void TableWidget::resizeEvent(QResizeEvent * event) {
	m_table->setTableSize(event->size());
	QWidget::resizeEvent(event);
}

} // namespace QtVela
