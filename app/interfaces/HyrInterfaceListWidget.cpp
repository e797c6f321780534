#include "HyrInterfaceListWidget.h"

HyrInterfaceListWidget::HyrInterfaceListWidget(QWidget * parent, HyrConstructionGraphicsView * graphicsView) :
	HyrPlaceholderWidget(parent, tr("The interface list"))
{
	Q_UNUSED(graphicsView)
}
