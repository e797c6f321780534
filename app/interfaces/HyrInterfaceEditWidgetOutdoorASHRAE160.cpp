#include "HyrInterfaceEditWidgetOutdoorASHRAE160.h"

HyrInterfaceEditWidgetOutdoorASHRAE160::HyrInterfaceEditWidgetOutdoorASHRAE160(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent)
{
}


void HyrInterfaceEditWidgetOutdoorASHRAE160::populateUi(const HYGRION::Interface & /*iface*/) {
}


void HyrInterfaceEditWidgetOutdoorASHRAE160::storeInput(HYGRION::Interface & /*iface*/) {
}


bool HyrInterfaceEditWidgetOutdoorASHRAE160::checkInput() {
	return true;
}
