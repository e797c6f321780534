#ifndef HyrMaterialDBWidgetH
#define HyrMaterialDBWidgetH

#include "HyrPlaceholderDialog.h"

/*! Stand-in for the material database dialog: says that it is not available yet and returns nothing.
*/
class HyrMaterialDBWidget : public HyrPlaceholderDialog {
	Q_OBJECT
public:
	explicit HyrMaterialDBWidget(QWidget * parent = nullptr);
};

#endif // HyrMaterialDBWidgetH
