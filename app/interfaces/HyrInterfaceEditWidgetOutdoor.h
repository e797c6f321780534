#ifndef HyrInterfaceEditWidgetOutdoorH
#define HyrInterfaceEditWidgetOutdoorH

#include "HyrInterfaceEditWidgetBase.h"

namespace Ui {
class HyrInterfaceEditWidgetOutdoor;
}

/*! The page of outdoor interfaces (EngineeringOutdoor): a choice of standard outdoor climates
	(DIN 4108 constant climate, location climate, ASHRAE 160 outdoor) with their description and
	one sub-page per climate.

	populateUi() fills the three sub-pages from the interface and selects its stored climate
	(OutdoorDIN4108 when none is stored); every selection of the DIN 4108 climate fills the
	constant climate page with its standard values. storeInput() writes the other side
	(SideOutdoor) and the chosen climate, then lets the climate's sub-page store.
*/
class HyrInterfaceEditWidgetOutdoor : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetOutdoor(QWidget * parent);
	~HyrInterfaceEditWidgetOutdoor() override;

	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	/*! The verdict of the chosen climate's sub-page. */
	bool checkInput() override;

private slots:
	void on_comboBoxOutdoorPresets_currentIndexChanged(int index);

private:
	/*! The climate type of the current entry; -1 when no entry is current. */
	int currentPreset() const;

	Ui::HyrInterfaceEditWidgetOutdoor *	m_ui;
	/*! The interface of the last populateUi() (not owned); null before. */
	const HYGRION::Interface *			m_interface = nullptr;
};

#endif // HyrInterfaceEditWidgetOutdoorH
