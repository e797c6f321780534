#ifndef HyrCCBCListWidgetH
#define HyrCCBCListWidgetH

#include "HyrPlaceholderWidget.h"

/*! Stand-in for the climate condition (flag true) or boundary condition dock list: shows that it is not available yet; opening a definition for
	editing does nothing.
*/
class HyrCCBCListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	HyrCCBCListWidget(QWidget * parent, bool climateConditions);

public slots:
	/*! Nothing to select or edit yet. */
	void editDefinition(const QString & name) { Q_UNUSED(name) }
};

#endif // HyrCCBCListWidgetH
