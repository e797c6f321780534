#include "HyrInterfaceEditWidgetGroundDIN4108Critical.h"

HyrInterfaceEditWidgetGroundDIN4108Critical::HyrInterfaceEditWidgetGroundDIN4108Critical(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent)
{
}


void HyrInterfaceEditWidgetGroundDIN4108Critical::populateUi(const HYGRION::Interface & /*iface*/) {
}


void HyrInterfaceEditWidgetGroundDIN4108Critical::storeInput(HYGRION::Interface & /*iface*/) {
}


bool HyrInterfaceEditWidgetGroundDIN4108Critical::checkInput() {
	return true;
}
