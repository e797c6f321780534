#include "HyrInterfaceEditWidgetDetailed.h"

HyrInterfaceEditWidgetDetailed::HyrInterfaceEditWidgetDetailed(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent)
{
}


void HyrInterfaceEditWidgetDetailed::populateUi(const HYGRION::Interface & /*iface*/) {
}


void HyrInterfaceEditWidgetDetailed::storeInput(HYGRION::Interface & /*iface*/) {
}


bool HyrInterfaceEditWidgetDetailed::checkInput() {
	return true;
}
