#ifndef BasicPropertiesTableItemDelegateH
#define BasicPropertiesTableItemDelegateH

#include <QItemDelegate>

class HyrMaterialEditWidget;

/*! The item delegate of the basic-parameter table of the material editor. The value column is
	edited in a validating number input that accepts numbers above 0 and below 1e35; an accepted
	number goes to HyrMaterialEditWidget::changeBaseParameter() as soon as the editor is closed,
	which may ask about scaling the functions and rebuilds the table; an emptied cell removes a removable parameter. Any other
	entry is refused silently: the cell shows the previous value again ("-" for a parameter
	without value). The material is checked after every accepted or removing entry. The other
	columns use the base delegate's editors.
*/
class BasicPropertiesTableItemDelegate : public QItemDelegate {
public:
	/*! 'parent' is the table. */
	explicit BasicPropertiesTableItemDelegate(QObject * parent);

	/*! Column 1: a QtVela::ValidatingLineEdit for numbers above 0 and below 1e35. */
	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option,
						   const QModelIndex & index) const override;
	/*! Column 1: the editor starts with the cell's text, validated. */
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	/*! Column 1: hands the entry to the editor widget (queued: it runs when the view has closed
		the editor), or puts the previous value back at once. After a change the table is rebuilt
		from the material, so nothing of the editor's text is copied into it.
	*/
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	/*! The editor covers the cell. */
	void updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
							  const QModelIndex & index) const override;

	/*! The editor widget that owns the table; not owned; set right after construction. */
	HyrMaterialEditWidget *	m_editWidget = nullptr;
};

#endif // BasicPropertiesTableItemDelegateH
