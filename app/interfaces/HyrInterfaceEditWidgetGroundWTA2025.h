#ifndef HyrInterfaceEditWidgetGroundWTA2025H
#define HyrInterfaceEditWidgetGroundWTA2025H

#include "HyrInterfaceEditWidgetBase.h"

/*! Stand-in for the ground sub-page of the WTA 6.2 2025 ground climate: a page without
	inputs. It shows nothing, stores nothing and always passes its check.
*/
class HyrInterfaceEditWidgetGroundWTA2025 : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetGroundWTA2025(QWidget * parent);

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	bool checkInput() override;
};

#endif // HyrInterfaceEditWidgetGroundWTA2025H
