#include "HyrMaterialDBWidget.h"

HyrMaterialDBWidget::HyrMaterialDBWidget(QWidget * parent) :
	HyrPlaceholderDialog(parent, tr("The material database"))
{
}

