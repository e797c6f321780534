#ifndef HyrCCBCListWidgetH
#define HyrCCBCListWidgetH

#include "HyrPlaceholderWidget.h"

/*! Stand-in for the climate condition (flag true) or boundary condition dock list: shows that it is not available yet; opening a definition for
	editing only notes the request.
*/
class HyrCCBCListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	HyrCCBCListWidget(QWidget * parent, bool climateConditions);

public slots:
	/*! Nothing to select or edit yet: only notes the request. */
	void editDefinition(const QString & name) { recordEditRequest(name); }
};

#endif // HyrCCBCListWidgetH
