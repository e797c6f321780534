/*
 * Edits a vector of rectangles through a table whose row numbers are the vector's indices. Typed
 * cells pass through onCellChanged(), which writes a valid width or height into the vector, while
 * setting and removing rows change the vector first and rebuild the table from it. A flag
 * separates cell changes made by the program from those of the user.
 */
#include "HyrInput2DConstructionMaterialsDialog.h"
#include "ui_HyrInput2DConstructionMaterialsDialog.h"

#include <cmath>

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidgetItem>

#include <QtVela_Locale.h>

#include "HyrInput2DConstructionDialog.h"

namespace {

/*! Cell text of a length: fixed, three decimals, in the program's number locale. */
QString lengthText(double value) {
	return QtVela::Locale().toString(value, 'f', 3);
}

} // namespace


HyrInput2DConstructionMaterialsDialog::HyrInput2DConstructionMaterialsDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrInput2DConstructionMaterialsDialog)
{
	m_ui->setupUi(this);
	QTableWidget * table = m_ui->tableWidget;
	table->setColumnCount(5);
	table->setHorizontalHeaderLabels(QStringList() << tr("Material") << tr("Width [m]") << tr("Height [m]")
									 << tr("X [m]") << tr("Y [m]"));
	table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
	// Has to follow the call for all columns, which would otherwise reset the first one to its
	// content width.
	table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

	connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem * item) {
		if (!m_updatingTable)
			onCellChanged(item->row(), item->column());
	});
	connect(table, &QTableWidget::itemSelectionChanged, this, [this]() {
		emit selectedRowChanged(m_ui->tableWidget->currentRow());
	});
	connect(m_ui->pushButtonRemoveSelected, &QPushButton::clicked, this, [this]() { removeSelected(); });
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}


HyrInput2DConstructionMaterialsDialog::~HyrInput2DConstructionMaterialsDialog() {
	delete m_ui;
}


void HyrInput2DConstructionMaterialsDialog::setRectangles(const std::vector<RectRow> & rows, int selectedRow) {
	m_rectangles = rows;
	fillTable();
	if (selectedRow >= 0 && selectedRow < m_ui->tableWidget->rowCount())
		m_ui->tableWidget->selectRow(selectedRow);
}


void HyrInput2DConstructionMaterialsDialog::fillTable() {
	m_updatingTable = true;
	QTableWidget * table = m_ui->tableWidget;
	table->setRowCount(static_cast<int>(m_rectangles.size()));
	for (int row = 0; row < table->rowCount(); ++row) {
		const RectRow & r = m_rectangles[static_cast<std::size_t>(row)];
		// The table takes ownership of each new item and deletes the one it replaces.
		table->setItem(row, 0, new QTableWidgetItem(HyrInput2DConstructionDialog::shownMaterialName(r.m_material)));
		table->setItem(row, 1, new QTableWidgetItem(lengthText(r.m_width)));
		table->setItem(row, 2, new QTableWidgetItem(lengthText(r.m_height)));
		table->setItem(row, 3, new QTableWidgetItem(lengthText(r.m_x)));
		table->setItem(row, 4, new QTableWidgetItem(lengthText(r.m_y)));
	}
	m_updatingTable = false;
}


void HyrInput2DConstructionMaterialsDialog::onCellChanged(int row, int column) {
	// material, x and y are shown only: a typed text stays until the table is filled again
	if (row < 0 || row >= static_cast<int>(m_rectangles.size()) || (column != 1 && column != 2))
		return;
	QTableWidgetItem * item = m_ui->tableWidget->item(row, column);
	RectRow & r = m_rectangles[static_cast<std::size_t>(row)];
	// Refers to the field in the vector itself, so the refusal below restores from it and an
	// accepted value is written straight into it.
	double & target = column == 1 ? r.m_width : r.m_height;
	// the program's number locale or a decimal point (no group separators); infinities and NaN
	// would break the drawing
	bool ok = false;
	const double value = QtVela::Locale().toDoubleWithFallback(item->text().trimmed(), &ok);
	if (!ok || !std::isfinite(value) || value <= 0) {
		// setText() emits itemChanged as typing does. Without the flag a refused entry on a width
		// of 0.1234 would put back the rounded 0.123, and that would be stored as a new width.
		m_updatingTable = true;
		item->setText(lengthText(target));
		m_updatingTable = false;
		return;
	}
	// Stored before the signal, so a listener that calls rectangles() gets the new size. The cell
	// keeps the text as typed until the next fill.
	target = value;
	emit rowsChanged();
}


void HyrInput2DConstructionMaterialsDialog::removeSelected() {
	QTableWidget * table = m_ui->tableWidget;
	const int row = table->currentRow();
	if (row < 0 || row >= static_cast<int>(m_rectangles.size()))
		return;
	m_rectangles.erase(m_rectangles.begin() + row);
	{
		// the selection handler reports once, after the new row is selected
		const QSignalBlocker block(table);
		fillTable();
		// The row that moved up takes the selection: of three rows, removing row 1 selects row 1
		// again, removing row 2 selects row 1, and removing the only row leaves none.
		if (row < table->rowCount())
			table->selectRow(row);
		else if (table->rowCount() > 0)
			table->selectRow(table->rowCount() - 1);
	}
	emit rowsChanged();
	// Sent even when the index is unchanged, because it now stands for another rectangle. It comes
	// after rowsChanged(), so a listener can take over the shortened list before it uses the
	// index.
	emit selectedRowChanged(table->currentRow());
}
