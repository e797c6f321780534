#include "HyrQuantityTableView.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include "HyrQuantityTableModel.h"
#include "QuantitySorter.h"

HyrQuantityTableView::HyrQuantityTableView(QWidget * parent) :
	QTableView(parent)
{
	setSortingEnabled(true);
	setAlternatingRowColors(true);
	setSelectionBehavior(QAbstractItemView::SelectRows);
	setSelectionMode(QAbstractItemView::SingleSelection);
	verticalHeader()->setVisible(false);
	verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize());
	horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
	horizontalHeader()->setStretchLastSection(true);
}


void HyrQuantityTableView::setupModel() {
	HyrQuantityTableModel * oldModel = m_model;
	QuantitySorter * oldSorter = m_sorter;
	QItemSelectionModel * oldSelection = selectionModel();

	m_model = new HyrQuantityTableModel(this);
	m_sorter = new QuantitySorter(this);
	m_sorter->setSourceModel(m_model);
	setModel(m_sorter);
	// the view does not delete the models and the selection model it dropped
	delete oldSelection;
	delete oldSorter;
	delete oldModel;

	for (int c = 1; c <= 3; ++c)
		resizeColumnToContents(c);
	horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
	// the swatch is as wide as a row is high, below the style's smallest column width
	horizontalHeader()->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
	setColumnWidth(0, verticalHeader()->minimumSectionSize());
	sortByColumn(1, Qt::AscendingOrder);
}
