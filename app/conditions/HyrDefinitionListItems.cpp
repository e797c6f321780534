/*
 * Creates and marks the swatch (column 0) and name (column 1) cells of a definition row, and
 * restores the row selection by position or by the name in column 1.
 */
#include "HyrDefinitionListItems.h"

#include <QBrush>
#include <QFont>
#include <QTableWidget>
#include <QTableWidgetItem>

void setDefinitionSwatchItem(QTableWidget * table, int row, const QColor & color, bool selectable) {
	QTableWidgetItem * item = new QTableWidgetItem;
	item->setData(Qt::BackgroundRole, QBrush(color, Qt::SolidPattern));
	item->setFlags(selectable ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::ItemIsEnabled);
	// The table takes ownership of the item and deletes a former item of that cell.
	table->setItem(row, 0, item);
}


QTableWidgetItem * setDefinitionNameItem(QTableWidget * table, int row, const std::string & name, const QString & toolTip) {
	QTableWidgetItem * item = new QTableWidgetItem(QString::fromUtf8(name.c_str(), static_cast<int>(name.size())));
	item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	item->setData(Qt::ToolTipRole, toolTip);
	table->setItem(row, 1, item);
	return item;
}


void markDefinitionUsage(QTableWidgetItem * nameItem, bool used) {
	QFont font;
	if (!used)
		font.setStyle(QFont::StyleItalic);
	nameItem->setData(Qt::FontRole, font);
	nameItem->setData(Qt::ForegroundRole, QBrush(used ? QColor(Qt::black) : QColor(128, 128, 128), Qt::SolidPattern));
}


bool reselectDefinitionRow(QTableWidget * table, int previousRow) {
	if (previousRow == -1 || table->rowCount() == 0)
		return false;
	// With 4 rows left, a previous row 6 selects row 3, while a previous row 2 stays 2.
	table->selectRow(previousRow < table->rowCount() ? previousRow : table->rowCount() - 1);
	return true;
}


bool selectDefinitionRow(QTableWidget * table, const QString & name) {
	for (int row = 0; row < table->rowCount(); ++row) {
		const QTableWidgetItem * item = table->item(row, 1);
		// A row that has no name cell yet gives a null item and is passed over.
		if (item != nullptr && item->text() == name) {
			table->selectRow(row);
			return true;
		}
	}
	return false;
}
