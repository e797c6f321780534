#ifndef HyrInterfaceEditWidgetIndoorH
#define HyrInterfaceEditWidgetIndoorH

#include <map>

#include "HyrInterfaceEditWidgetBase.h"

namespace Ui {
class HyrInterfaceEditWidgetIndoor;
}

/*! The page of indoor interfaces (EngineeringIndoor): a choice of standard indoor climates
	(presets) with their description and one sub-page per kind of preset. The constant presets
	(DIN 4108 and user-defined) share the constant climate page; each adaptive climate (WTA 2014
	and 2025, ASHRAE 160 simplified and intermediate) has a sub-page of its own.

	populateUi() fills every sub-page from the interface and then selects its stored preset
	(IndoorDIN4108_2001Horizontal when none is stored). A preset the user picks fills the constant
	climate page with its values, or sets the adaptive sub-page back to its default model, while
	opening an interface keeps what the adaptive sub-page has just read. storeInput() writes type,
	other side (SideIndoor) and the chosen indoor climate, then lets the preset's sub-page store.
*/
class HyrInterfaceEditWidgetIndoor : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetIndoor(QWidget * parent);
	~HyrInterfaceEditWidgetIndoor() override;

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	/*! The verdict of the sub-page shown; true when the stack shows none. */
	bool checkInput() override;

private slots:
	void on_comboBoxIndoorPresets_currentIndexChanged(int index);

private:
	/*! The climate type of the current entry; -1 when no entry is current. */
	int currentPreset() const;

	Ui::HyrInterfaceEditWidgetIndoor *		m_ui;
	/*! The interface of the last populateUi() (not owned); null before. */
	const HYGRION::Interface *				m_interface = nullptr;
	/*! Indoor climate type to the stack page that shows it. */
	std::map<int, QWidget *>				m_presetPages;
	/*! True while populateUi() runs. */
	bool									m_populating = false;
};

#endif // HyrInterfaceEditWidgetIndoorH
