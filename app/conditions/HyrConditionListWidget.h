#ifndef HyrConditionListWidgetH
#define HyrConditionListWidgetH

#include "HyrPlaceholderWidget.h"

class HyrConstructionGraphicsView;

/*! Stand-in for the initial (2), field (3) or contact (4) condition dock list: shows that it is not available yet; opening a definition for
	editing only notes the request.
*/
class HyrConditionListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	HyrConditionListWidget(QWidget * parent, int conditionType, HyrConstructionGraphicsView * graphicsView);

	/*! The condition type given at construction. */
	int conditionType() const { return m_conditionType; }

public slots:
	/*! Nothing to select or edit yet: only notes the request. */
	void editDefinition(const QString & name) { recordEditRequest(name); }

private:
	/*! Title of the list for a condition type. */
	static QString conditionName(int conditionType);

	int	m_conditionType;
};

#endif // HyrConditionListWidgetH
