#ifndef HyrQuantityTableViewH
#define HyrQuantityTableViewH

#include <QTableView>

/*! Stand-in for the quantity table of the output editor: lists the quantities held by the
	application settings (Name, Type, Unit, Description), sortable, one row selectable at a time.
	The output editor's own model (with the frequently used quantities first) replaces it.
*/
class HyrQuantityTableView : public QTableView {
	Q_OBJECT
public:
	explicit HyrQuantityTableView(QWidget * parent = nullptr);

	/*! Fills the view's model from the settings' quantities and sorts by column 1. */
	static void setupModel(HyrQuantityTableView * view);
};

#endif // HyrQuantityTableViewH
