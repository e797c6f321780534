#ifndef HyrInterfaceEditWidgetExternalH
#define HyrInterfaceEditWidgetExternalH

#include "HyrInterfaceEditWidgetBase.h"

namespace Ui {
class HyrInterfaceEditWidgetExternal;
}

/*! The page of external interfaces (External), coupled to an external simulation model through
	the Functional Mock-up Interface: chooses the quantities exchanged, thermal (FMUThermal) or
	hygrothermal (FMUHygrothermal), and describes the choice. Any stored value but FMUThermal is
	shown and stored as hygrothermal. The page writes nothing but the FMU interface type and
	always passes its check.
*/
class HyrInterfaceEditWidgetExternal : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetExternal(QWidget * parent);
	~HyrInterfaceEditWidgetExternal() override;

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	bool checkInput() override;

private slots:
	/*! Either radio button toggles this one: the description follows. */
	void on_radioButtonFMIThermal_toggled(bool checked);

private:
	/*! The description of the checked coupling type. */
	void updateDescription();

	Ui::HyrInterfaceEditWidgetExternal *	m_ui;
};

#endif // HyrInterfaceEditWidgetExternalH
