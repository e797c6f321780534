#ifndef HyrScheduleListWidgetH
#define HyrScheduleListWidgetH

#include "HyrPlaceholderWidget.h"

/*! Stand-in for the schedule dock list: shows that it is not available yet.
*/
class HyrScheduleListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	explicit HyrScheduleListWidget(QWidget * parent);
};

#endif // HyrScheduleListWidgetH
