#include "LayerTableItemDelegate.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_Locale.h>

LayerTableItemDelegate::LayerTableItemDelegate(const std::vector<HYGRION::MaterialReference> * materials,
											   std::vector<HyrNewProjectLayer> * layers, QObject * parent) :
	QItemDelegate(parent),
	m_materials(materials),
	m_currentLayers(layers)
{
}


HyrNewProjectLayer * LayerTableItemDelegate::layer(const QModelIndex & index) const {
	Q_ASSERT(index.isValid() && index.row() >= 0 && static_cast<std::size_t>(index.row()) < m_currentLayers->size());
	if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= m_currentLayers->size())
		return nullptr;
	return &(*m_currentLayers)[static_cast<std::size_t>(index.row())];
}


QWidget * LayerTableItemDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & /*option*/,
											   const QModelIndex & index) const
{
	const HyrNewProjectLayer * l = layer(index);
	if (l == nullptr)
		return nullptr;
	if (index.column() == 0) {
		QDoubleSpinBox * spinBox = new QtVela::DoubleSpinBox(parent);
		spinBox->setAutoFillBackground(true);
		// the cell is the frame: a frame of its own leaves the text less than a line's height and
		// cuts the comma's tail, so that a German "0,365" reads "0.365"
		spinBox->setFrame(false);
		// the upper limit stays the spin box's own (99.99)
		spinBox->setMinimum(MINIMUM_THICKNESS);
		spinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
		spinBox->setDecimals(3);
		spinBox->setValue(l->m_thickness);
		return spinBox;
	}
	QComboBox * combo = new QComboBox(parent);
	combo->setFrame(false);
	for (const HYGRION::MaterialReference & ref : *m_materials)
		combo->addItem(QString::fromStdString(ref.m_displayName));
	combo->setCurrentIndex(0);
	return combo;
}


void LayerTableItemDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	const HyrNewProjectLayer * l = layer(index);
	if (l == nullptr)
		return;
	if (index.column() == 0) {
		QDoubleSpinBox * spinBox = qobject_cast<QDoubleSpinBox *>(editor);
		Q_ASSERT(spinBox != nullptr);
		if (spinBox != nullptr)
			spinBox->setValue(l->m_thickness);
		return;
	}
	QComboBox * combo = qobject_cast<QComboBox *>(editor);
	Q_ASSERT(combo != nullptr);
	if (combo == nullptr)
		return;
	// exact, case-sensitive; a material no longer offered opens on the first one
	const int item = combo->findText(QString::fromStdString(l->m_materialName), Qt::MatchExactly | Qt::MatchCaseSensitive);
	combo->setCurrentIndex(item == -1 ? 0 : item);
}


void LayerTableItemDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	HyrNewProjectLayer * l = layer(index);
	if (l == nullptr)
		return;
	if (index.column() == 0) {
		QtVela::DoubleSpinBox * spinBox = qobject_cast<QtVela::DoubleSpinBox *>(editor);
		Q_ASSERT(spinBox != nullptr);
		if (spinBox == nullptr)
			return;
		// a typed text that was not read yet counts, or is refused with the thickness kept
		spinBox->finishEditing();
		l->m_thickness = spinBox->value();
		// the cell shows the value as the table shows every thickness
		model->setData(index, QtVela::Locale().toString(l->m_thickness, 'f', spinBox->decimals()), Qt::EditRole);
		return;
	}
	QComboBox * combo = qobject_cast<QComboBox *>(editor);
	Q_ASSERT(combo != nullptr);
	if (combo == nullptr)
		return;
	l->m_materialName = combo->currentText().toUtf8().toStdString();
	model->setData(index, combo->currentText(), Qt::EditRole);
}


bool LayerTableItemDelegate::eventFilter(QObject * object, QEvent * event) {
	// the editor's every event passes here: its text is looked at only for those that end the editing
	const bool ends = event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress;
	QtVela::DoubleSpinBox * spinBox = ends ? qobject_cast<QtVela::DoubleSpinBox *>(object) : nullptr;
	if (spinBox != nullptr && spinBox->holdsRefusedText()) {
		// the item delegate would commit the editor and close it, and the typed text would be gone
		if (event->type() == QEvent::FocusOut)
			return false;	// the box keeps the text and says why
		if (event->type() == QEvent::KeyPress) {
			const int key = static_cast<const QKeyEvent *>(event)->key();
			if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
				spinBox->finishEditing();
				spinBox->selectAll();
				return true;
			}
		}
	}
	return QItemDelegate::eventFilter(object, event);
}
