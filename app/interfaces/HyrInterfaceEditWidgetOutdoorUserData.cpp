#include "HyrInterfaceEditWidgetOutdoorUserData.h"

HyrInterfaceEditWidgetOutdoorUserData::HyrInterfaceEditWidgetOutdoorUserData(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent)
{
}


void HyrInterfaceEditWidgetOutdoorUserData::populateUi(const HYGRION::Interface & /*iface*/) {
}


void HyrInterfaceEditWidgetOutdoorUserData::storeInput(HYGRION::Interface & /*iface*/) {
}


bool HyrInterfaceEditWidgetOutdoorUserData::checkInput() {
	return true;
}
