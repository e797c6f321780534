#ifndef HyrInterfaceEditWidgetOutdoorUserDataH
#define HyrInterfaceEditWidgetOutdoorUserDataH

#include "HyrInterfaceEditWidgetBase.h"

/*! Stand-in for the outdoor sub-page of the location climate: a page without
	inputs. It shows nothing, stores nothing and always passes its check.
*/
class HyrInterfaceEditWidgetOutdoorUserData : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetOutdoorUserData(QWidget * parent);

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	bool checkInput() override;
};

#endif // HyrInterfaceEditWidgetOutdoorUserDataH
