#include "HyrOutputListWidget.h"

HyrOutputListWidget::HyrOutputListWidget(QWidget * parent, HyrConstructionGraphicsView * graphicsView) :
	HyrPlaceholderWidget(parent, tr("The output list"))
{
	Q_UNUSED(graphicsView)
}
