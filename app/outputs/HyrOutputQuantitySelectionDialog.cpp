/*
 * Lets the user pick one quantity from a sorted table and hands its name back to the caller. The
 * table is built anew whenever a quantity is preset, and rows are found by type and name rather
 * than by number, because sorting moves them. Reading the result also raises a usage count in the
 * shared settings, which the table model consults for its bold type.
 */
#include "HyrOutputQuantitySelectionDialog.h"
#include "ui_HyrOutputQuantitySelectionDialog.h"

#include <QTimer>

#include <KOR_Exception.h>
#include <KOR_QuantityManager.h>

#include "HyrHelpKey.h"
#include "HyrQuantityTableModel.h"
#include "HyrSettings.h"
#include "QuantitySorter.h"

HyrOutputQuantitySelectionDialog::HyrOutputQuantitySelectionDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrOutputQuantitySelectionDialog)
{
	m_ui->setupUi(this);
	// F1 opens the page of its Help button
	HyrHelpKey::setHelpPage(this, HyrSettings::URL_HELPER_OUTPUTS);
	setMinimumSize(1000, 700);
}


HyrOutputQuantitySelectionDialog::~HyrOutputQuantitySelectionDialog() {
	delete m_ui;
}


void HyrOutputQuantitySelectionDialog::setQuantity(const QString & name) {
	m_ui->tableView->setupModel();
	// setupModel() has just replaced the sorter, so the tick state must be handed to the new one,
	// and before a row is selected, since a re-sort moves the rows.
	m_ui->tableView->sorter()->setShowFrequentlyUsedFirst(m_ui->checkBoxShowFrequentlyUsedQuantities->isChecked());
	try {
		const KOR::Quantity & q = HyrSettings::instance().m_quantityManager.firstQuantityWithName(name.toStdString());
		selectQuantityRow(q.m_type, QString::fromStdString(q.m_name));
	}
	catch (KOR::Exception &) {
		// an unknown name is no error: the first row is offered
		m_ui->tableView->selectRow(0);
	}
	// the table is scrolled once the dialog shows at its size: from the top, as far as the
	// chosen row needs
	HyrQuantityTableView * view = m_ui->tableView;
	view->scrollToTop();
	// The zero delay runs this once control is back in the event loop; with the view as context
	// object the call is dropped if the view is destroyed first.
	QTimer::singleShot(0, view, [view]() {
		view->scrollToTop();
		view->scrollTo(view->currentIndex());
	});
}


QString HyrOutputQuantitySelectionDialog::selectedQuantity() {
	QItemSelectionModel * selection = m_ui->tableView->selectionModel();
	if (selection == nullptr)
		return QString();
	const QModelIndexList indexes = selection->selectedIndexes();
	// A selected row yields one index per column, so just one of them lies in column 2, the name.
	for (const QModelIndex & index : indexes) {
		if (index.column() != 2)
			continue;
		const QString name = index.data(Qt::DisplayRole).toString();
		HyrSettings & settings = HyrSettings::instance();
		++settings.m_quantityUsageCounts[name];
		settings.updateFrequentlyUsedQuantities();
		return name;
	}
	return QString();
}


void HyrOutputQuantitySelectionDialog::on_tableView_doubleClicked(const QModelIndex &) {
	accept();
}


void HyrOutputQuantitySelectionDialog::on_checkBoxShowFrequentlyUsedQuantities_toggled(bool checked) {
	QuantitySorter * sorter = qobject_cast<QuantitySorter *>(m_ui->tableView->model());
	if (sorter == nullptr)
		return;	// applied at the next setQuantity()
	// the reset drops the selection: the chosen quantity is selected again in its new row
	int type = -1;
	QString name;
	// Column 1 is asked for because it alone answers TypeRole; the name then comes from column 2
	// of the same sorted row.
	const QModelIndex current = m_ui->tableView->selectionModel()->hasSelection()
									? m_ui->tableView->selectionModel()->selectedRows(1).value(0)
									: QModelIndex();
	if (current.isValid()) {
		type = current.data(HyrQuantityTableModel::TypeRole).toInt();
		name = sorter->index(current.row(), 2).data(Qt::DisplayRole).toString();
	}
	sorter->setShowFrequentlyUsedFirst(checked);
	if (type != -1)
		selectQuantityRow(type, name);
}


void HyrOutputQuantitySelectionDialog::on_buttonBox_helpRequested() {
	HyrHelpKey::openHelpPage(this, HyrSettings::URL_HELPER_OUTPUTS);
}


void HyrOutputQuantitySelectionDialog::selectQuantityRow(int type, const QString & name) {
	const QAbstractItemModel * model = m_ui->tableView->model();
	for (int r = 0; r < model->rowCount(); ++r) {
		// Rows here are those of the sorter, as displayed, not positions in the settings' list.
		if (model->index(r, 1).data(HyrQuantityTableModel::TypeRole).toInt() == type
			&& model->index(r, 2).data(Qt::DisplayRole).toString() == name)
		{
			m_ui->tableView->selectRow(r);
			m_ui->tableView->scrollTo(model->index(r, 2));
			return;
		}
	}
	m_ui->tableView->selectRow(0);
}
