#ifndef HyrQuantityTableViewH
#define HyrQuantityTableViewH

#include <QTableView>

class HyrQuantityTableModel;
class QuantitySorter;

/*! A table of the output quantities (HyrQuantityTableModel behind a QuantitySorter) from which
	one whole row can be chosen; sortable by header click, rows as low as the style allows.
	The view shows nothing until setupModel() was called.
*/
class HyrQuantityTableView : public QTableView {
	Q_OBJECT
public:
	explicit HyrQuantityTableView(QWidget * parent = nullptr);

	/*! Installs a new model and sorter (both children of the view; a previous pair is
		deleted), fits columns 1 to 3 to their contents, makes the colour column about square
		and sorts by column 1 in ascending order: the table then reflects the current quantity
		list and usage counts.
	*/
	void setupModel();

	/*! The sorter installed by setupModel(); null before. */
	QuantitySorter * sorter() const { return m_sorter; }

private:
	HyrQuantityTableModel *	m_model = nullptr;
	QuantitySorter *		m_sorter = nullptr;
};

#endif // HyrQuantityTableViewH
