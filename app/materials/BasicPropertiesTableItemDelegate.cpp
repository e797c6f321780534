#include "BasicPropertiesTableItemDelegate.h"

#include <cmath>
#include <limits>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrMaterialEditWidget.h"
#include "HyrMaterialEditWidgetSupport.h"

namespace {

/*! The value column of the table. */
const int VALUE_COLUMN = 1;

/*! The value a removable parameter receives for an emptied cell: removal. */
const double REMOVE_VALUE = -9999;

} // namespace


BasicPropertiesTableItemDelegate::BasicPropertiesTableItemDelegate(QObject * parent) : QItemDelegate(parent) {
}


QWidget * BasicPropertiesTableItemDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & option,
														 const QModelIndex & index) const
{
	if (index.column() != VALUE_COLUMN)
		return QItemDelegate::createEditor(parent, option, index);
	QtVela::ValidatingLineEdit * edit = new QtVela::ValidatingLineEdit(parent);
	edit->setup(0, 1e35, QString(), false, false);
	return edit;
}


void BasicPropertiesTableItemDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	if (index.column() == VALUE_COLUMN) {
		if (QtVela::ValidatingLineEdit * edit = qobject_cast<QtVela::ValidatingLineEdit *>(editor))
			edit->setText(index.data(Qt::DisplayRole).toString().trimmed());
	}
	QItemDelegate::setEditorData(editor, index);
}


void BasicPropertiesTableItemDelegate::setModelData(QWidget * editor, QAbstractItemModel * model,
													const QModelIndex & index) const
{
	QtVela::ValidatingLineEdit * edit = qobject_cast<QtVela::ValidatingLineEdit *>(editor);
	if (index.column() != VALUE_COLUMN || edit == nullptr || m_editWidget == nullptr) {
		QItemDelegate::setModelData(editor, model, index);
		return;
	}
	const int parameter = model->data(index, material_edit::ROLE_INDEX).toInt();
	const int group = model->data(index, material_edit::ROLE_GROUP).toInt();
	const bool removable = model->data(index, material_edit::ROLE_REMOVABLE).toBool();

	// an accepted or removing entry rebuilds the table from the material: the rows may have
	// moved, so the editor's text is not copied into the cell at this index. The change runs
	// once the view has closed the editor (the table is built anew and questions may be asked);
	// HyrMaterialEditWidget::updateMaterial() runs a change that is still waiting.
	double value = 0;
	if (edit->isValid())
		value = edit->value();
	else if (edit->text().trimmed().isEmpty() && removable)
		value = REMOVE_VALUE;
	else
		value = std::numeric_limits<double>::quiet_NaN();
	if (!std::isnan(value)) {
		HyrMaterialEditWidget * widget = m_editWidget;
		QMetaObject::invokeMethod(widget, [widget, group, parameter, value]() {
			widget->changeBaseParameter(group, parameter, true, value);
			widget->checkMaterial(false);
		}, Qt::QueuedConnection);
		return;
	}
	// refused: the previous value again, the material stays as it is
	const KOR::Parameter * para = material_edit::parameterOf(m_editWidget->material(), group, parameter);
	const bool set = para != nullptr && !para->name.empty();
	model->setData(index, set ? QString("%1").arg(m_editWidget->basicParameterValue(group, parameter), 0, 'g') : QString("-"),
				   Qt::EditRole);
}


void BasicPropertiesTableItemDelegate::updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
															const QModelIndex & /*index*/) const
{
	editor->setGeometry(option.rect);
}
