/*
 * Offers and writes back the choice for one mapping cell. The cell's text is what links table and
 * combo box: createEditor builds the entries, setEditorData looks the cell's text up among them,
 * and setModelData stores the text of the chosen one. The dialog compares cells with the same two
 * fixed texts, so both sides must take them from the static methods here.
 */
#include "HyrVOCMaterialMappingDelegate.h"

#include <QComboBox>
#include <QCoreApplication>

#include <POM_PollutantModule.h>

HyrVOCMaterialMappingDelegate::HyrVOCMaterialMappingDelegate(QObject * parent,
															 const POM::PollutantModule * pollutantModule) :
	QItemDelegate(parent),
	m_pollutantModule(pollutantModule)
{
}


QWidget * HyrVOCMaterialMappingDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & /*option*/,
													  const QModelIndex & /*index*/) const
{
	QComboBox * combo = new QComboBox(parent);
	combo->addItem(vocTightText());
	combo->addItem(airText());
	for (const POM::VocMaterialData & entry : m_pollutantModule->m_vocMaterialData) {
		if (entry.m_vocName == m_vocName)
			combo->addItem(QString::fromStdString(entry.m_materialName));
	}
	return combo;
}


void HyrVOCMaterialMappingDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	QComboBox * combo = qobject_cast<QComboBox *>(editor);
	if (combo == nullptr)
		return;
	// material names are compared exactly, letter case included
	const int found = combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
	// findText gives -1 for a text that is not on the list, such as a material without a parameter
	// set for this VOC.
	combo->setCurrentIndex(found < 0 ? 0 : found);
}


void HyrVOCMaterialMappingDelegate::setModelData(QWidget * editor, QAbstractItemModel * model,
												 const QModelIndex & index) const
{
	const QComboBox * combo = qobject_cast<const QComboBox *>(editor);
	if (combo != nullptr)
		model->setData(index, combo->currentText(), Qt::EditRole);
}


QString HyrVOCMaterialMappingDelegate::vocTightText() {
	return QCoreApplication::translate("HyrVOCModelOptionsDialog", "VOC-tight (no VOC transport and storage)");
}


QString HyrVOCMaterialMappingDelegate::airText() {
	return tr("Air");
}
