#ifndef HyrOutputListWidgetH
#define HyrOutputListWidgetH

#include "HyrPlaceholderWidget.h"

class HyrConstructionGraphicsView;

/*! Stand-in for the output dock list: shows that it is not available yet; opening a definition for
	editing does nothing.
*/
class HyrOutputListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	HyrOutputListWidget(QWidget * parent, HyrConstructionGraphicsView * graphicsView);

public slots:
	/*! Nothing to select or edit yet. */
	void editDefinition(const QString & name) { Q_UNUSED(name) }
};

#endif // HyrOutputListWidgetH
