#ifndef HyrInterfaceListWidgetH
#define HyrInterfaceListWidgetH

#include "HyrPlaceholderWidget.h"

class HyrConstructionGraphicsView;

/*! Stand-in for the interface dock list: shows that it is not available yet; opening a definition for
	editing only notes the request.
*/
class HyrInterfaceListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	HyrInterfaceListWidget(QWidget * parent, HyrConstructionGraphicsView * graphicsView);

public slots:
	/*! Nothing to select or edit yet: only notes the request. */
	void editDefinition(const QString & name) { recordEditRequest(name); }
};

#endif // HyrInterfaceListWidgetH
