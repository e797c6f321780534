#include "HyrInterfaceEditWidgetIndoorASHRAE160Simplified.h"

HyrInterfaceEditWidgetIndoorASHRAE160Simplified::HyrInterfaceEditWidgetIndoorASHRAE160Simplified(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent)
{
}


void HyrInterfaceEditWidgetIndoorASHRAE160Simplified::populateUi(const HYGRION::Interface & /*iface*/) {
}


void HyrInterfaceEditWidgetIndoorASHRAE160Simplified::storeInput(HYGRION::Interface & /*iface*/) {
}


bool HyrInterfaceEditWidgetIndoorASHRAE160Simplified::checkInput() {
	return true;
}


void HyrInterfaceEditWidgetIndoorASHRAE160Simplified::resetToDefaults() {
	emit defaultsRestored();
}
