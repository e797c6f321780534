#ifndef HyrInterfaceEditWidgetIndoorASHRAE160SimplifiedH
#define HyrInterfaceEditWidgetIndoorASHRAE160SimplifiedH

#include "HyrInterfaceEditWidgetBase.h"

/*! Stand-in for the indoor sub-page of the ASHRAE 160 simplified indoor climate: a page without
	inputs. It shows nothing, stores nothing and always passes its check.
*/
class HyrInterfaceEditWidgetIndoorASHRAE160Simplified : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetIndoorASHRAE160Simplified(QWidget * parent);

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	bool checkInput() override;

	/*! Sets the inputs to the default model; there are none yet, so it only announces it. */
	void resetToDefaults();

signals:
	/*! Emitted by resetToDefaults(). */
	void defaultsRestored();
};

#endif // HyrInterfaceEditWidgetIndoorASHRAE160SimplifiedH
