#ifndef HyrQuantityTableModelH
#define HyrQuantityTableModelH

#include <QAbstractTableModel>

/*! The output quantities of the application settings (HyrSettings::m_quantityManager) as a
	read-only table: row i is entry i of the list. Columns:

	0	the quantity's colour as background (opaque), no text;
	1	"Type": the translated type text; role Qt::UserRole the type as integer, Qt::UserRole + 1
		the usage count (how often the user picked the quantity by its name, 0 when never);
	2	"Name";
	3	"Unit": the name of the quantity's unit;
	4	"Description", translated through KeywordListQt.

	Columns 1 to 4 are coloured by quantity type and bold when the quantity was picked before.
	The model keeps nothing: it reads the settings on every call and announces no changes, so a
	view sees changed counts only after a reset (QuantitySorter::setShowFrequentlyUsedFirst()).
*/
class HyrQuantityTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	/*! Role of column 1: the quantity type (KOR::Quantity::type_t) as integer. */
	static constexpr int TypeRole = Qt::UserRole;
	/*! Role of column 1: the usage count of the quantity's name. */
	static constexpr int UsageCountRole = Qt::UserRole + 1;

	explicit HyrQuantityTableModel(QObject * parent);

	/*! The number of quantities; 0 for a valid parent (the table is flat). */
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	/*! Always 5. */
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	/*! See the class description; an invalid value for an invalid index, a row beyond the list
		and every other combination of column and role.
	*/
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	/*! The horizontal header texts of the display role; the base class answers the rest. */
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

#endif // HyrQuantityTableModelH
