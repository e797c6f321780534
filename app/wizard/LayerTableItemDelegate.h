#ifndef LayerTableItemDelegateH
#define LayerTableItemDelegateH

#include <vector>

#include <QItemDelegate>

#include <HYGRION_MaterialReference.h>

#include "HyrNewProjectLayer.h"

/*! Editors of the geometry page's layer table: a spin box for the thickness (column 0, m,
	3 decimals, at least MINIMUM_THICKNESS) and a combo box of
	the material names (column 1). Row r edits layer r of the page's layer list; the editor's
	value is written into the layer and into the cell. A thickness editor that holds a text it
	refuses stays open when the focus leaves it and on Return and Tab, with the text and the
	note beside it (QtVela::DoubleSpinBox), so that the page can hold back "Next" while it does.
*/
class LayerTableItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	/*! The thinnest layer the editor accepts, m: a layer of 0 m makes the grid invalid. */
	static constexpr double MINIMUM_THICKNESS = 0.001;

	/*! Both lists belong to the page and outlive the delegate. */
	LayerTableItemDelegate(const std::vector<HYGRION::MaterialReference> * materials,
						   std::vector<HyrNewProjectLayer> * layers, QObject * parent);

	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option,
						   const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;

protected:
	/*! Keeps a thickness editor with a refused text open (see the class). */
	bool eventFilter(QObject * object, QEvent * event) override;

private:
	/*! The layer of the row; null for a row outside the list. */
	HyrNewProjectLayer * layer(const QModelIndex & index) const;

	const std::vector<HYGRION::MaterialReference> *	m_materials;
	std::vector<HyrNewProjectLayer> *					m_currentLayers;
};

#endif // LayerTableItemDelegateH
