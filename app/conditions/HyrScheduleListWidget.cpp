#include "HyrScheduleListWidget.h"

HyrScheduleListWidget::HyrScheduleListWidget(QWidget * parent) :
	HyrPlaceholderWidget(parent, tr("The schedule list"))
{
}
