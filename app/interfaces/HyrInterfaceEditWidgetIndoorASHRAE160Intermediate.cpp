#include "HyrInterfaceEditWidgetIndoorASHRAE160Intermediate.h"

HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::HyrInterfaceEditWidgetIndoorASHRAE160Intermediate(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent)
{
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::populateUi(const HYGRION::Interface & /*iface*/) {
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::storeInput(HYGRION::Interface & /*iface*/) {
}


bool HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::checkInput() {
	return true;
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::resetToDefaults() {
	emit defaultsRestored();
}
