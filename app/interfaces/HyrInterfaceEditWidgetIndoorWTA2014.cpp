#include "HyrInterfaceEditWidgetIndoorWTA2014.h"

HyrInterfaceEditWidgetIndoorWTA2014::HyrInterfaceEditWidgetIndoorWTA2014(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent)
{
}


void HyrInterfaceEditWidgetIndoorWTA2014::populateUi(const HYGRION::Interface & /*iface*/) {
}


void HyrInterfaceEditWidgetIndoorWTA2014::storeInput(HYGRION::Interface & /*iface*/) {
}


bool HyrInterfaceEditWidgetIndoorWTA2014::checkInput() {
	return true;
}


void HyrInterfaceEditWidgetIndoorWTA2014::resetToDefaults() {
	emit defaultsRestored();
}
