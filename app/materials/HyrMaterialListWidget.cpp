#include "HyrMaterialListWidget.h"

HyrMaterialListWidget::HyrMaterialListWidget(QWidget * parent, HyrConstructionGraphicsView * graphicsView) :
	HyrPlaceholderWidget(parent, tr("The material list"))
{
	Q_UNUSED(graphicsView)
}
