#ifndef HyrProjectInformationDialogH
#define HyrProjectInformationDialogH

#include "HyrPlaceholderDialog.h"

/*! Stand-in for the project information editor: says that it is not available yet and changes
	nothing.
*/
class HyrProjectInformationDialog : public HyrPlaceholderDialog {
	Q_OBJECT
public:
	explicit HyrProjectInformationDialog(QWidget * parent);
};

#endif // HyrProjectInformationDialogH
