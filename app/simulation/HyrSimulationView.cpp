#include "HyrSimulationView.h"

#include <KOR_MessageHandler.h>

HyrSimulationView::HyrSimulationView(QWidget * parent) :
	HyrPlaceholderWidget(parent, tr("The simulation view"))
{
}


void HyrSimulationView::startSimulation() {
	KOR::KOR_Message("Simulation is not available yet.", KOR::MSG_ERROR, "[HyrSimulationView::startSimulation]", -1);
}
