#include "HyrProjectPropertiesView.h"

HyrProjectPropertiesView::HyrProjectPropertiesView(QWidget * parent) :
	HyrPlaceholderWidget(parent, tr("The location and project description view"))
{
}
