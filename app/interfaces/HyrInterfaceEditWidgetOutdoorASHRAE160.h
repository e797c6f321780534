#ifndef HyrInterfaceEditWidgetOutdoorASHRAE160H
#define HyrInterfaceEditWidgetOutdoorASHRAE160H

#include <memory>

#include <QString>

#include "HyrInterfaceEditWidgetBase.h"
#include "HyrShownNumber.h"

class HyrInterfaceOutdoorFluxInputs;

namespace Ui {
class HyrInterfaceEditWidgetOutdoorASHRAE160;
}

/*! The outdoor sub-page of the ASHRAE 160 outdoor climate (OutdoorASHRAE160): the twin of the
	location climate page (HyrInterfaceEditWidgetOutdoorUserData) with the same heat conduction,
	vapour diffusion, short-wave and long-wave groups, but wind-driven rain after ASHRAE 160,
	which deposits rain hour by hour from the rain exposure factor F_E and the rain deposition
	factor F_D (shown as 1.0 and 0.5 when not stored). A sheltering coefficient is neither
	shown nor written. storeInput() also sets the outdoor climate type to OutdoorASHRAE160.
*/
class HyrInterfaceEditWidgetOutdoorASHRAE160 : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetOutdoorASHRAE160(QWidget * parent);
	~HyrInterfaceEditWidgetOutdoorASHRAE160() override;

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

	Ui::HyrInterfaceEditWidgetOutdoorASHRAE160 *		m_ui;
	/*! The four groups this page shares with the location climate page. */
	std::unique_ptr<HyrInterfaceOutdoorFluxInputs>		m_inputs;
	/*! What the two factors were given, so that unchanged inputs store them exactly. */
	HyrShownNumber										m_shownExposure;
	HyrShownNumber										m_shownDeposition;
};

#endif // HyrInterfaceEditWidgetOutdoorASHRAE160H
