#include "HyrOutputGridListWidget.h"

HyrOutputGridListWidget::HyrOutputGridListWidget(QWidget * parent) :
	HyrPlaceholderWidget(parent, tr("The output grid list"))
{
}
