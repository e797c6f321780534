#ifndef HyrInterfaceEditWidgetIndoorWTA2014H
#define HyrInterfaceEditWidgetIndoorWTA2014H

#include <memory>

#include "HyrInterfaceEditWidgetBase.h"
#include "HyrShownNumber.h"

namespace HyrIndoorClimatePreview {
class WTACharts;
}

namespace Ui {
class HyrInterfaceEditWidgetIndoorWTA2014;
}

/*! The indoor sub-page of the adaptive indoor climate after WTA 6.2 (2014) (IndoorWTA): the
	indoor temperature and relative humidity follow the outdoor temperature between a lower and
	an upper value. The user chooses one of five moisture-load models; the four standard models
	fix the four values, the user-defined one (IndoorWTAUserData) lets the user enter them. The
	page also edits the indoor surface heat and vapour transfer coefficients.

	Two charts show the model curves over the ambient temperature; below them the page previews
	the indoor climate that the input generates from the project's location climate and compares
	indoor with outdoor vapour pressure. Every applied model and every finished edit of one of
	the four model fields runs the preview; since the preview checks the input, an invalid field
	is reported there in a message box as on acceptance.

	storeInput() writes the model (WTA type), "CustomIndoorHeatTransferCoefficient" (W/m2K),
	"CustomIndoorVaporTransferCoefficient" (s/m) and, for IndoorWTAUserData only,
	"WTALowTemperature", "WTAHighTemperature" (C), "WTALowRelativeHumidity" and
	"WTAHighRelativeHumidity" (%). GUI thread only.
*/
class HyrInterfaceEditWidgetIndoorWTA2014 : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetIndoorWTA2014(QWidget * parent);
	~HyrInterfaceEditWidgetIndoorWTA2014() override;

	/*! Keeps the interface and applies its model (IndoorWTANormalp5Load when none is stored). */
	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	/*! Heat and vapour coefficient, upper and lower relative humidity, upper and lower
		temperature, in this order: the first invalid one is refused with "Input error" /
		"A valid numeric value is required.".
	*/
	bool checkInput() override;

	/*! Applies IndoorWTANormalp5Load with the coefficients of the kept interface. */
	void resetToDefaults();

private slots:
	/*! Shows the model's description; with a kept interface also its values (the stored
		coefficients, for IndoorWTAUserData the stored values) and runs the preview.
	*/
	void on_comboBoxWTAModelType_currentIndexChanged(int index);
	/*! A model field was left: runs the preview. */
	void on_lineEditWTATemperHigh_editingFinished();

private:
	/*! One preview run from the current input and the project's location climate. */
	void updateWTAIndoorView();
	/*! Shows or hides the charts of the generated climate. */
	void setExtraChartsVisible(bool visible);

	Ui::HyrInterfaceEditWidgetIndoorWTA2014 *	m_ui;
	/*! The interface of the last populateUi() (not owned); null before. */
	const HYGRION::Interface *					m_interface = nullptr;
	/*! The five charts' models (owned): model curves of temperature and relative humidity, generated
		indoor temperature and relative humidity, vapour pressure comparison.
	*/
	std::unique_ptr<HyrIndoorClimatePreview::WTACharts>	m_charts;
	/*! What the fields were given, so that unchanged fields store their exact numbers. */
	HyrShownNumber								m_shownTemperatureHigh;
	HyrShownNumber								m_shownTemperatureLow;
	HyrShownNumber								m_shownRelativeHumidityHigh;
	HyrShownNumber								m_shownRelativeHumidityLow;
	HyrShownNumber								m_shownHeatTransfer;
	HyrShownNumber								m_shownVaporTransfer;
	/*! True while a preview runs: the focus changes of its message box start no second one. */
	bool										m_previewRunning = false;
};

#endif // HyrInterfaceEditWidgetIndoorWTA2014H
