#ifndef QuantitySorterH
#define QuantitySorterH

#include <QSortFilterProxyModel>

/*! Sorts the quantity table (HyrQuantityTableModel): by usage first while the switch is on
	(quantities the user picked before ahead of the others), then by quantity type, then by the
	text of the sorted column, compared case-sensitively by UTF-16 code units ("Zeta" before
	"alpha"). Rows that compare equal keep their order in the quantity list. The switch is on
	after construction.
*/
class QuantitySorter : public QSortFilterProxyModel {
	Q_OBJECT
public:
	explicit QuantitySorter(QObject * parent);

	/*! Sets the switch inside a model reset: every attached view drops its rows and sorts
		anew at once, also picking up changed usage counts.
	*/
	void setShowFrequentlyUsedFirst(bool showFrequentlyUsedFirst);
	bool showFrequentlyUsedFirst() const { return m_showFrequentlyUsedFirst; }

protected:
	/*! The order described above; 'left' and 'right' are indexes of the source model. */
	bool lessThan(const QModelIndex & left, const QModelIndex & right) const override;

private:
	/*! Frequently used quantities first. */
	bool m_showFrequentlyUsedFirst = true;
};

#endif // QuantitySorterH
