#include "HyrConditionListWidget.h"

HyrConditionListWidget::HyrConditionListWidget(QWidget * parent, int conditionType, HyrConstructionGraphicsView * graphicsView) :
	HyrPlaceholderWidget(parent, conditionName(conditionType)),
	m_conditionType(conditionType)
{
	Q_UNUSED(graphicsView)
}


QString HyrConditionListWidget::conditionName(int conditionType) {
	switch (conditionType) {
		case 2 : return tr("The initial condition list");
		case 3 : return tr("The source/sink list");
		case 4 : return tr("The contact condition list");
		default : return tr("The condition list");
	}
}
