#ifndef HyrInterfaceEditWidgetIndoorWTA2025H
#define HyrInterfaceEditWidgetIndoorWTA2025H

#include "HyrInterfaceEditWidgetBase.h"

/*! Stand-in for the indoor sub-page of the WTA 6.2 2025 adaptive indoor climate: a page without
	inputs. It shows nothing, stores nothing and always passes its check.
*/
class HyrInterfaceEditWidgetIndoorWTA2025 : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetIndoorWTA2025(QWidget * parent);

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	bool checkInput() override;

	/*! Sets the inputs to the default model; there are none yet, so it only announces it. */
	void resetToDefaults();

signals:
	/*! Emitted by resetToDefaults(). */
	void defaultsRestored();
};

#endif // HyrInterfaceEditWidgetIndoorWTA2025H
