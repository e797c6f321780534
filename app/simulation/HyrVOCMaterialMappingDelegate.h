#ifndef HyrVOCMaterialMappingDelegateH
#define HyrVOCMaterialMappingDelegateH

#include <string>

#include <QItemDelegate>
#include <QString>

namespace POM {
	class PollutantModule;
}

/*! The editor of the mapping column of the VOC model options dialog: a combo box that offers
	"VOC-tight (no VOC transport and storage)", air and the database materials that have a
	parameter set for the VOC m_vocName, in database order.

	The pollutant module belongs to the dialog, which outlives the delegate's use. The dialog
	sets m_vocName when a VOC becomes current.
*/
class HyrVOCMaterialMappingDelegate : public QItemDelegate {
	Q_OBJECT
public:
	HyrVOCMaterialMappingDelegate(QObject * parent, const POM::PollutantModule * pollutantModule);

	/*! The combo box with the entries described above. */
	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option,
						   const QModelIndex & index) const override;
	/*! Selects the entry that shows the cell's text exactly, otherwise the first (VOC-tight). */
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	/*! Writes the chosen entry's text into the cell. */
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;

	/*! The text shown for a material without VOC transport and storage (translated). */
	static QString vocTightText();
	/*! The text shown for a material treated as air (translated; stored as "Air"). */
	static QString airText();

	/*! The VOC whose parameter sets the editor offers; empty at first. */
	std::string						m_vocName;

private:
	/*! The dialog's database. */
	const POM::PollutantModule *	m_pollutantModule;
};

#endif // HyrVOCMaterialMappingDelegateH
