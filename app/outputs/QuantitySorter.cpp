/*
 * Decides the row order of a proxy over the quantity table by comparing up to three keys in turn;
 * the first that differs settles it. The usage and type keys come from column 1 whichever column
 * is sorted, and the last text key from the sorted column itself. Changing the switch resets the
 * model, which makes the comparisons run again.
 */
#include "QuantitySorter.h"

#include "HyrQuantityTableModel.h"

QuantitySorter::QuantitySorter(QObject * parent) :
	QSortFilterProxyModel(parent)
{
}


void QuantitySorter::setShowFrequentlyUsedFirst(bool showFrequentlyUsedFirst) {
	beginResetModel();
	m_showFrequentlyUsedFirst = showFrequentlyUsedFirst;
	endResetModel();
}


bool QuantitySorter::lessThan(const QModelIndex & left, const QModelIndex & right) const {
	const QAbstractItemModel * source = left.model();
	const QModelIndex leftType = source->index(left.row(), 1);
	const QModelIndex rightType = source->index(right.row(), 1);
	if (m_showFrequentlyUsedFirst) {
		// Just zero or non-zero counts here: rows used 7 times and 2 times are equal, so their
		// type decides.
		const bool leftUsed = leftType.data(HyrQuantityTableModel::UsageCountRole).toInt() != 0;
		const bool rightUsed = rightType.data(HyrQuantityTableModel::UsageCountRole).toInt() != 0;
		if (leftUsed != rightUsed)
			return leftUsed;
	}
	const int tL = leftType.data(HyrQuantityTableModel::TypeRole).toInt();
	const int tR = rightType.data(HyrQuantityTableModel::TypeRole).toInt();
	if (tL != tR)
		return tL < tR;
	// QString's operator< compares UTF-16 code units: upper case before lower case
	return left.data(Qt::DisplayRole).toString() < right.data(Qt::DisplayRole).toString();
}
