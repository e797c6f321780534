#ifndef HyrSimulationViewH
#define HyrSimulationViewH

#include "HyrPlaceholderWidget.h"

/*! Stand-in for the simulation view: shows that it is not available yet.
*/
class HyrSimulationView : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	explicit HyrSimulationView(QWidget * parent);

	/*! Starting a simulation is not available yet: logs an error and starts nothing. */
	void startSimulation();
};

#endif // HyrSimulationViewH
