#ifndef TableItemDelegateH
#define TableItemDelegateH

#include <QItemDelegate>

class HyrMaterialChartTableWidget;

/*! The item delegate of the two value tables of HyrMaterialChartTableWidget: cells are edited
	in a validating number input, and an accepted number is handed to the owning widget, which
	writes it into the material. An entry that is not a number stays in the cell only (until the
	table is refilled); it never reaches the values or the material.
*/
class TableItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	/*! 'owner' (not owned) receives the values of table 'tableIndex' (0 for table 1, 1 for
		table 2); 'parent' is the table.
	*/
	TableItemDelegate(HyrMaterialChartTableWidget * owner, int tableIndex, QObject * parent);

	/*! A QtVela::ValidatingLineEdit for numbers between -1e35 and 1e35 (both excluded). */
	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option,
						   const QModelIndex & index) const override;
	/*! The editor starts with the cell's text. */
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	/*! A valid number goes to the owner (x column for column 0) and the charts are redrawn;
		in every case the editor's text is stored in the cell.
	*/
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	/*! The editor covers the cell. */
	void updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
							  const QModelIndex & index) const override;

private:
	/*! The widget that owns the table; not owned. */
	HyrMaterialChartTableWidget *	m_owner;
	/*! 0 for table 1, 1 for table 2. */
	int								m_tableIndex;
};

#endif // TableItemDelegateH
