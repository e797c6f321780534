#ifndef HyrInput2DConstructionDialogH
#define HyrInput2DConstructionDialogH

#include "HyrPlaceholderDialog.h"

/*! Stand-in for the 2D construction input dialog: says that it is not available yet and returns nothing.
*/
class HyrInput2DConstructionDialog : public HyrPlaceholderDialog {
	Q_OBJECT
public:
	explicit HyrInput2DConstructionDialog(QWidget * parent);
};

#endif // HyrInput2DConstructionDialogH
