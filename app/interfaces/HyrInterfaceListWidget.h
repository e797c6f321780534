#ifndef HyrInterfaceListWidgetH
#define HyrInterfaceListWidgetH

#include "HyrPlaceholderWidget.h"

class HyrConstructionGraphicsView;

/*! Stand-in for the interface dock list: shows that it is not available yet; opening a definition for
	editing does nothing.
*/
class HyrInterfaceListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	HyrInterfaceListWidget(QWidget * parent, HyrConstructionGraphicsView * graphicsView);

public slots:
	/*! Nothing to select or edit yet. */
	void editDefinition(const QString & name) { Q_UNUSED(name) }
};

#endif // HyrInterfaceListWidgetH
