/*
 * Supplies the cell editor for a table of curve points and passes valid numbers on to the owning
 * chart widget. createEditor() builds a number field, setEditorData() fills it with the displayed
 * text, and setModelData() sends the value to the owner, redraws the charts and then calls the
 * base class for the model.
 */
#include "TableItemDelegate.h"

#include <QtVela_ValidatingLineEdit.h>

#include "HyrMaterialChartTableWidget.h"

TableItemDelegate::TableItemDelegate(HyrMaterialChartTableWidget * owner, int tableIndex, QObject * parent) :
	QItemDelegate(parent),
	m_owner(owner),
	m_tableIndex(tableIndex)
{
}


QWidget * TableItemDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & /*option*/,
										  const QModelIndex & /*index*/) const
{
	QtVela::ValidatingLineEdit * edit = new QtVela::ValidatingLineEdit(parent);
	edit->setup(-1e35, 1e35, tr("Use only valid signs and decimal separator of the operating system."), false, false);
	return edit;
}


void TableItemDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	if (QtVela::ValidatingLineEdit * edit = qobject_cast<QtVela::ValidatingLineEdit *>(editor))
		edit->setText(index.data(Qt::DisplayRole).toString());
	QItemDelegate::setEditorData(editor, index);
}


void TableItemDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	if (!index.isValid())
		return;
	QtVela::ValidatingLineEdit * edit = qobject_cast<QtVela::ValidatingLineEdit *>(editor);
	if (edit != nullptr && m_owner != nullptr && edit->isValid()) {
		// Column 0 holds x, any other column y. Table index 0 uses the first setter, any other
		// index the second.
		const bool xColumn = index.column() == 0;
		if (m_tableIndex == 0)
			m_owner->setTableValue1(xColumn, index.row(), edit->value());
		else
			m_owner->setTableValue2(xColumn, index.row(), edit->value());
		// Called after the setter, so that the redraw can include the new value.
		m_owner->updateCharts();
	}
	QItemDelegate::setModelData(editor, model, index);
}


void TableItemDelegate::updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
											 const QModelIndex & /*index*/) const
{
	editor->setGeometry(option.rect);
}
