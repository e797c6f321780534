#ifndef HyrVarnakConstructionSelectionDialogH
#define HyrVarnakConstructionSelectionDialogH

#include "HyrPlaceholderDialog.h"

struct HyrVarnakProjectData;

/*! Stand-in for the choice of one room construction of a read Varnak project: says that it is
	not available yet; nothing can be selected.
*/
class HyrVarnakConstructionSelectionDialog : public HyrPlaceholderDialog {
	Q_OBJECT
public:
	explicit HyrVarnakConstructionSelectionDialog(QWidget * parent);

	/*! Nothing to list yet. */
	void setConstructions(const HyrVarnakProjectData & data) { Q_UNUSED(data) }
	/*! The chosen construction: none (-1). */
	int selectedConstructionIndex() const { return -1; }
};

#endif // HyrVarnakConstructionSelectionDialogH
