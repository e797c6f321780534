#include "HyrCCBCListWidget.h"

HyrCCBCListWidget::HyrCCBCListWidget(QWidget * parent, bool climateConditions) :
	HyrPlaceholderWidget(parent, climateConditions ? tr("The climate condition list") : tr("The boundary condition list"))
{
	Q_UNUSED(climateConditions)
}
