#ifndef QtVela_MaterialTableModelH
#define QtVela_MaterialTableModelH

#include <memory>
#include <vector>

#include <QAbstractTableModel>
#include <QList>
#include <QPixmap>
#include <QSet>

#include "QtVela_Export.h"
#include "QtVela_MaterialBase.h"

namespace QtVela {

/*! A table of materials: one row per material, one column per chosen parameter (in ascending
	parameter order), and a capability picture per material (bars in the quantity colours).
	The model owns its materials: it deletes them when they are removed, replaced, when the list
	is reset and when the model is destroyed. A material it refuses (addMaterial() or
	changeMaterial() returning false) stays with the caller. Every row's index carries its
	material as internal pointer. Roles beside the usual ones:
		ValueRole		the raw value of the column (int, text or double)
		UserDataRole	the material's m_userData
		AlternatingRole	false for user materials (they do not take the alternating colours)
		ParameterRole	the column's parameter_t as int
	GUI thread only.
*/
class QTVELA_EXPORT MaterialTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	enum Roles {
		ValueRole = Qt::UserRole,
		UserDataRole = Qt::UserRole + 1,
		AlternatingRole = Qt::UserRole + 2,
		ParameterRole = Qt::UserRole + 3
	};

	/*! Columns for the values 0 to 15 in 'parameters', ascending; other values are ignored. */
	explicit MaterialTableModel(const QSet<MaterialBase::parameter_t> & parameters, QObject * parent = nullptr);
	~MaterialTableModel() override;

	/*! Deletes the current materials and takes the given ones, in this order (model reset).
		The pointers must not be null; identifiers are not checked here.
	*/
	void setMaterials(const std::vector<MaterialBase *> & materials);
	/*! The first material with this identifier in row order, or null; the model keeps it. */
	MaterialBase * materialById(int id);
	/*! Draws the capability pictures again (after a change of m_rowHeight). */
	void updateCapabilityPixmaps();

	/*! The parameter shown in the column; NUM_MP outside the columns. */
	MaterialBase::parameter_t columnParameter(int column) const;

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex & index) const override;
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

	/*! Height of the capability pictures in pixels (call updateCapabilityPixmaps() after a
		change).
	*/
	int	m_rowHeight = 20;

public slots:
	/*! Appends the material as last row and takes it; false (and nothing changes, the material
		stays the caller's) when a material with its identifier is held already.
	*/
	bool addMaterial(QtVela::MaterialBase * material);
	/*! Replaces (and deletes) the first material with the same identifier by this one, which
		the model takes; one dataChanged() over the whole row. False (nothing changes, the
		material stays the caller's) when no material has the identifier.
	*/
	bool changeMaterial(QtVela::MaterialBase * material);
	/*! Removes and deletes the first material with this identifier; nothing when there is none. */
	void removeMaterial(int id);

signals:
	/*! For users of the model; the model itself never emits it. */
	void selectMaterial(unsigned int id);

private:
	/*! The row of the first material with this identifier, or -1. */
	int rowOf(int id) const;
	/*! The display text of the parameter for the material. */
	QString displayText(const MaterialBase & material, MaterialBase::parameter_t p) const;
	/*! The raw value of the parameter for the material. */
	QVariant value(const MaterialBase & material, MaterialBase::parameter_t p) const;

	/*! One per row, in row order. */
	std::vector<std::unique_ptr<MaterialBase>>	m_materials;
	/*! The parameter of each column, ascending. */
	std::vector<MaterialBase::parameter_t>		m_columns;
	/*! One capability picture per row, in row order (pictures of equal capabilities are shared). */
	QList<QPixmap>								m_capabilityPixmaps;
};

} // namespace QtVela

#endif // QtVela_MaterialTableModelH
