#ifndef HyrProjectPropertiesViewH
#define HyrProjectPropertiesViewH

#include "HyrPlaceholderWidget.h"

/*! Stand-in for the location and project description view: shows that it is not available yet.
*/
class HyrProjectPropertiesView : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	explicit HyrProjectPropertiesView(QWidget * parent);
};

#endif // HyrProjectPropertiesViewH
