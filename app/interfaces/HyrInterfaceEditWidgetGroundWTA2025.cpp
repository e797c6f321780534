#include "HyrInterfaceEditWidgetGroundWTA2025.h"

HyrInterfaceEditWidgetGroundWTA2025::HyrInterfaceEditWidgetGroundWTA2025(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent)
{
}


void HyrInterfaceEditWidgetGroundWTA2025::populateUi(const HYGRION::Interface & /*iface*/) {
}


void HyrInterfaceEditWidgetGroundWTA2025::storeInput(HYGRION::Interface & /*iface*/) {
}


bool HyrInterfaceEditWidgetGroundWTA2025::checkInput() {
	return true;
}
