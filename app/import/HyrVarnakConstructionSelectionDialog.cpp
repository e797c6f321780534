/*
 * Lets the user pick one room construction of a read Varnak project. The constructor builds an
 * empty table with Ok disabled; setConstructions() then copies the project and fills one row per
 * construction. Each row carries its position in the project's list, and
 * selectedConstructionIndex() reads that position back from the table. The Ok button and the
 * double click both depend on this one method, so they agree on what counts as a selection. A
 * caller fills the dialog before showing it and asks for the index after it was accepted.
 */
#include "HyrVarnakConstructionSelectionDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

HyrVarnakConstructionSelectionDialog::HyrVarnakConstructionSelectionDialog(QWidget * parent) :
	QDialog(parent)
{
	setWindowTitle(tr("Select Varnak construction"));
	resize(780, 360);

	m_label = new QLabel(tr("Varnak projects can contain multiple constructions. Please select the construction "
							"that should be imported into Hygrion."), this);
	m_label->setWordWrap(true);

	m_table = new QTableWidget(this);
	m_table->setColumnCount(6);
	m_table->setHorizontalHeaderLabels({ tr("Construction"), tr("Usage"), tr("Area"), tr("Orientation"),
										 tr("Inclination"), tr("Window") });
	m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
	m_table->setSelectionMode(QAbstractItemView::SingleSelection);
	m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
	m_table->verticalHeader()->hide();
	m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	for (int column = 1; column < 6; ++column)
		m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);

	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->addWidget(m_label);
	layout->addWidget(m_table);
	layout->addWidget(m_buttonBox);

	// setConstructions() refills this same table and keeps its selection model, so one connection
	// made here lasts for the life of the dialog.
	connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &HyrVarnakConstructionSelectionDialog::onSelectionChanged);
	connect(m_table, &QTableWidget::cellDoubleClicked, this, &HyrVarnakConstructionSelectionDialog::onCellDoubleClicked);
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}


void HyrVarnakConstructionSelectionDialog::setConstructions(const HyrVarnakProjectData & data) {
	// The copy comes first because constructionLabel() looks up the construction types in m_data,
	// not in the argument.
	m_data = data;
	m_table->clearContents();
	m_table->setRowCount(static_cast<int>(m_data.roomConstructions.size()));
	for (int row = 0; row < m_table->rowCount(); ++row) {
		const HyrVarnakRoomConstruction & construction = m_data.roomConstructions[static_cast<std::size_t>(row)];
		// plain item texts: names from the file are never taken for markup
		QTableWidgetItem * label = new QTableWidgetItem(constructionLabel(construction));
		// Only the item of column 0 carries the index into roomConstructions; the other cells hold
		// display text alone.
		label->setData(Qt::UserRole, row);
		m_table->setItem(row, 0, label);
		m_table->setItem(row, 1, new QTableWidgetItem(usageText(construction)));
		// Shows the gross area: 12.5 opaque and 2.5 window give "15.00 m2".
		m_table->setItem(row, 2, new QTableWidgetItem(
			tr("%1 m2").arg(construction.opaqueArea + construction.windowArea, 0, 'f', 2)));
		m_table->setItem(row, 3, new QTableWidgetItem(tr("%1 deg").arg(construction.orientation, 0, 'f', 1)));
		m_table->setItem(row, 4, new QTableWidgetItem(tr("%1 deg").arg(construction.inclination, 0, 'f', 1)));
		// The window id decides here, not the window area.
		m_table->setItem(row, 5, new QTableWidgetItem(construction.windowId != 0 ? tr("yes") : tr("no")));
	}
	if (m_table->rowCount() > 0)
		m_table->selectRow(0);
	// selectRow() emits no change when row 0 is already selected, and it is not called for an
	// empty list, so the state of Ok is set explicitly.
	onSelectionChanged();
}


int HyrVarnakConstructionSelectionDialog::selectedConstructionIndex() const {
	const QList<QTableWidgetItem *> selected = m_table->selectedItems();
	if (selected.isEmpty())
		return -1;
	// An item without the stored index would read as 0, which is also a valid row, so the item of
	// column 0 has to stay the first of the selected ones.
	return selected.front()->data(Qt::UserRole).toInt();
}


void HyrVarnakConstructionSelectionDialog::onSelectionChanged() {
	m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(selectedConstructionIndex() >= 0);
}


void HyrVarnakConstructionSelectionDialog::onCellDoubleClicked(int row, int /*column*/) {
	if (row < 0)
		return;
	m_table->selectRow(row);
	if (selectedConstructionIndex() >= 0)
		accept();
}


QString HyrVarnakConstructionSelectionDialog::usageText(const HyrVarnakRoomConstruction & construction) const {
	switch (construction.type) {
		case HyrVarnakRoomConstruction::RT_OUTSIDE : return tr("Outside");
		case HyrVarnakRoomConstruction::RT_INSIDE : return tr("Inside");
		case HyrVarnakRoomConstruction::RT_FIXED_TEMPERATURE : return tr("Fixed temperature");
		// The type is a plain int, so a value outside the enumeration can get here and leaves the
		// cell empty.
		default : return QString();
	}
}


QString HyrVarnakConstructionSelectionDialog::constructionLabel(const HyrVarnakRoomConstruction & construction) const {
	const auto it = m_data.constructionTypes.find(construction.constructionId);
	// Such a row is still listed and can be accepted; prepareWizardSeed() refuses it later with an
	// error text.
	if (it == m_data.constructionTypes.end())
		return tr("Unknown construction type (%1)").arg(construction.constructionId);
	if (it->second.name.isEmpty())
		return tr("Construction %1").arg(it->second.id);
	// Both values go into one arg() call, which replaces the markers in a single pass, so a "%2"
	// inside a name stays as it is. Name "Wall" with id 12 gives "Wall [12]".
	return QString("%1 [%2]").arg(it->second.name, QString::number(it->second.id));
}
