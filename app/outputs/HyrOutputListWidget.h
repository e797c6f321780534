#ifndef HyrOutputListWidgetH
#define HyrOutputListWidgetH

#include "HyrPlaceholderWidget.h"

class HyrConstructionGraphicsView;

/*! Stand-in for the output dock list: shows that it is not available yet; opening a definition for
	editing only notes the request.
*/
class HyrOutputListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	HyrOutputListWidget(QWidget * parent, HyrConstructionGraphicsView * graphicsView);

public slots:
	/*! Nothing to select or edit yet: only notes the request. */
	void editDefinition(const QString & name) { recordEditRequest(name); }
};

#endif // HyrOutputListWidgetH
