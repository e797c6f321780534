#ifndef HyrInterfaceEditWidgetDetailedH
#define HyrInterfaceEditWidgetDetailedH

#include "HyrInterfaceEditWidgetBase.h"

/*! Stand-in for the page of detailed interfaces (a list of boundary conditions): a page without
	inputs. It shows nothing, stores nothing and always passes its check.
*/
class HyrInterfaceEditWidgetDetailed : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetDetailed(QWidget * parent);

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	bool checkInput() override;
};

#endif // HyrInterfaceEditWidgetDetailedH
