#ifndef HyrInterfaceEditWidgetOutdoorUserDataH
#define HyrInterfaceEditWidgetOutdoorUserDataH

#include <memory>

#include <QString>

#include "HyrInterfaceEditWidgetBase.h"
#include "HyrShownNumber.h"

class HyrInterfaceOutdoorFluxInputs;

namespace Ui {
class HyrInterfaceEditWidgetOutdoorUserData;
}

/*! The outdoor sub-page of the location climate (OutdoorUserData): the outdoor quantities come
	from the climate data of the project's location, and the page chooses which of five surface
	fluxes act on the construction, with their coefficients: heat conduction (convective and
	radiant exchange), vapour diffusion, short-wave solar radiation, long-wave radiation
	exchange and wind-driven rain after DIN EN ISO 15927-3 (reduction/splash coefficient).

	An interface without any of the five flags is new and shows all five groups on. The
	convective and radiant coefficients are shown as stored when both are and neither is
	negative; otherwise both are derived from the total coefficient (12 and 5 W/m2K without
	one). storeInput() writes type EngineeringOutdoor, side SideOutdoor, and flag and
	parameters of each group that is on; the parameters of a group that is off are not touched.
*/
class HyrInterfaceEditWidgetOutdoorUserData : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetOutdoorUserData(QWidget * parent);
	~HyrInterfaceEditWidgetOutdoorUserData() override;

	/*! Shows the interface. A stored h_c or h_r (or total) whose unit is not W/m2K logs "Invalid
		parameter unit in Interface definition."; the inputs not reached keep what they showed.
	*/
	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	/*! The enabled inputs in form order; the first failure is reported in a message box. */
	bool checkInput() override;

private slots:
	void on_checkBoxOutdoorHeatConduction_toggled(bool checked);
	void on_checkBoxOutdoorVaporDiffusion_toggled(bool checked);
	void on_checkBoxOutdoorShortWaveRadiation_toggled(bool checked);
	void on_checkBoxOutdoorLongWaveRadiation_toggled(bool checked);
	void on_checkBoxOutdoorWindDrivenRain_toggled(bool checked);
	void on_pushButtonApplyLewis_clicked();
	void on_comboBoxOutdoorHc_currentTextChanged(const QString & text);
	void on_lineEditOutdoorHr_editingFinishedSuccessfully();

private:
	/*! Recomputes the effective coefficient and the enabled states of the heat inputs. */
	void updateHeatConductionInputs();

	Ui::HyrInterfaceEditWidgetOutdoorUserData *			m_ui;
	/*! The four groups this page shares with the ASHRAE 160 outdoor page. */
	std::unique_ptr<HyrInterfaceOutdoorFluxInputs>		m_inputs;
	/*! What the sheltering coefficient was given, so that an unchanged input stores it exactly. */
	HyrShownNumber										m_shownSheltering;
};

#endif // HyrInterfaceEditWidgetOutdoorUserDataH
