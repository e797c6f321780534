#ifndef HyrInterfaceEditWidgetGroundDIN4108CriticalH
#define HyrInterfaceEditWidgetGroundDIN4108CriticalH

#include "HyrInterfaceEditWidgetBase.h"

/*! Stand-in for the ground sub-page of the critical DIN 4108-3 ground climate: a page without
	inputs. It shows nothing, stores nothing and always passes its check.
*/
class HyrInterfaceEditWidgetGroundDIN4108Critical : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetGroundDIN4108Critical(QWidget * parent);

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	bool checkInput() override;
};

#endif // HyrInterfaceEditWidgetGroundDIN4108CriticalH
