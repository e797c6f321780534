#include "HyrInterfaceEditWidgetIndoorWTA2025.h"

HyrInterfaceEditWidgetIndoorWTA2025::HyrInterfaceEditWidgetIndoorWTA2025(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent)
{
}


void HyrInterfaceEditWidgetIndoorWTA2025::populateUi(const HYGRION::Interface & /*iface*/) {
}


void HyrInterfaceEditWidgetIndoorWTA2025::storeInput(HYGRION::Interface & /*iface*/) {
}


bool HyrInterfaceEditWidgetIndoorWTA2025::checkInput() {
	return true;
}


void HyrInterfaceEditWidgetIndoorWTA2025::resetToDefaults() {
	emit defaultsRestored();
}
