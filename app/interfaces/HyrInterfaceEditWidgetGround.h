#ifndef HyrInterfaceEditWidgetGroundH
#define HyrInterfaceEditWidgetGroundH

#include "HyrInterfaceEditWidgetBase.h"

namespace Ui {
class HyrInterfaceEditWidgetGround;
}

/*! The page of ground interfaces (GroundContact): a choice of standard ground climates (DIN 4108
	B2 and DIN 4108-3 constant climates, the critical DIN 4108-3 ground, the WTA 6.2 2025 ground)
	with their description and one sub-page per kind.

	populateUi() selects the stored climate (GroundDIN4108_B2_G1M when none is stored). Each
	selection, by the dialog or by the user, refills the sub-page it shows from the interface of
	the last populateUi(): the constant climate page with the preset's values and the interface's
	ground moisture, the dynamic pages through their populateUi(). storeInput() writes type,
	other side (SideGround) and the chosen climate, then lets the sub-page shown store.
*/
class HyrInterfaceEditWidgetGround : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetGround(QWidget * parent);
	~HyrInterfaceEditWidgetGround() override;

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	/*! The verdict of the sub-page shown; true when the stack shows none. */
	bool checkInput() override;

private slots:
	void on_comboBoxGroundPresets_currentIndexChanged(int index);

private:
	/*! The climate type of the current entry; -1 when no entry is current. */
	int currentPreset() const;

	Ui::HyrInterfaceEditWidgetGround *	m_ui;
	/*! The interface of the last populateUi() (not owned); null before. */
	const HYGRION::Interface *			m_interface = nullptr;
};

#endif // HyrInterfaceEditWidgetGroundH
