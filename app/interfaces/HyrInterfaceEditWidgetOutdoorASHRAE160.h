#ifndef HyrInterfaceEditWidgetOutdoorASHRAE160H
#define HyrInterfaceEditWidgetOutdoorASHRAE160H

#include "HyrInterfaceEditWidgetBase.h"

/*! Stand-in for the outdoor sub-page of the ASHRAE 160 outdoor climate: a page without
	inputs. It shows nothing, stores nothing and always passes its check.
*/
class HyrInterfaceEditWidgetOutdoorASHRAE160 : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetOutdoorASHRAE160(QWidget * parent);

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	bool checkInput() override;
};

#endif // HyrInterfaceEditWidgetOutdoorASHRAE160H
