#ifndef HyrOutputGridListWidgetH
#define HyrOutputGridListWidgetH

#include "HyrPlaceholderWidget.h"

/*! Stand-in for the output grid dock list: shows that it is not available yet.
*/
class HyrOutputGridListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	explicit HyrOutputGridListWidget(QWidget * parent);
};

#endif // HyrOutputGridListWidgetH
