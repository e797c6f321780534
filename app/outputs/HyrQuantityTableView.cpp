#include "HyrQuantityTableView.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <KOR_QuantityManager.h>

#include "HyrSettings.h"

HyrQuantityTableView::HyrQuantityTableView(QWidget * parent) :
	QTableView(parent)
{
	setSortingEnabled(true);
	setAlternatingRowColors(true);
	setSelectionMode(QAbstractItemView::SingleSelection);
	setSelectionBehavior(QAbstractItemView::SelectRows);
	verticalHeader()->setVisible(false);
}


void HyrQuantityTableView::setupModel(HyrQuantityTableView * view) {
	QStandardItemModel * model = new QStandardItemModel(0, 4, view);
	model->setHorizontalHeaderLabels({ tr("Name"), tr("Type"), tr("Unit"), tr("Description") });
	for (const KOR::Quantity & q : HyrSettings::instance().m_quantityManager.quantities()) {
		QList<QStandardItem *> row;
		row << new QStandardItem(QString::fromStdString(q.m_name))
			<< new QStandardItem(QString::fromLatin1(KOR::Quantity::type2string(q.m_type)))
			<< new QStandardItem(QString::fromStdString(q.m_unit.name()))
			<< new QStandardItem(QString::fromStdString(q.m_description));
		for (QStandardItem * item : row)
			item->setEditable(false);
		model->appendRow(row);
	}
	QSortFilterProxyModel * sorter = new QSortFilterProxyModel(view);
	sorter->setSourceModel(model);
	view->setModel(sorter);
	for (int c = 1; c < 4; ++c)
		view->resizeColumnToContents(c);
	view->sortByColumn(1, Qt::AscendingOrder);
}
