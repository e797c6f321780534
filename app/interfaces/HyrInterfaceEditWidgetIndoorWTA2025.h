#ifndef HyrInterfaceEditWidgetIndoorWTA2025H
#define HyrInterfaceEditWidgetIndoorWTA2025H

#include <memory>

#include "HyrInterfaceEditWidgetBase.h"
#include "HyrShownNumber.h"

namespace HyrIndoorClimatePreview {
class WTACharts;
}

namespace Ui {
class HyrInterfaceEditWidgetIndoorWTA2025;
}

/*! The indoor sub-page of the adaptive indoor climate after WTA 6.2 (2025) (IndoorWTA2025): the
	indoor temperature follows the outdoor temperature from 21 to 25 C, above that either capped
	(summer cap) or rising on; instead of a humidity band the model prescribes a moisture load
	(indoor over outdoor vapour concentration) falling from an upper value in cold to a lower
	value in warm weather. The user picks one of four moisture-load classes, which fix both
	loads; the page shows the four model values read-only and edits the summer cap and the
	indoor surface heat and vapour transfer coefficients.

	Two charts show the model curves over the ambient temperature; below them the page previews
	the indoor climate that the input generates from the project's location climate and compares
	indoor with outdoor vapour pressure. Every applied class and every toggle of the summer cap
	runs the preview.

	storeInput() writes the class (WTA type), the flag "UseIndoorCooling",
	"CustomIndoorHeatTransferCoefficient" (W/m2K) and "CustomIndoorVaporTransferCoefficient"
	(s/m), nothing else. A stored class the page does not offer (IndoorWTAUserData or any other
	value but the unset one) is shown as IndoorWTANormalLoad, whose loads the data model gives
	such a class, and stored as that. GUI thread only.
*/
class HyrInterfaceEditWidgetIndoorWTA2025 : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetIndoorWTA2025(QWidget * parent);
	~HyrInterfaceEditWidgetIndoorWTA2025() override;

	/*! Keeps the interface, shows its summer cap (on when not stored) and applies its class
		(IndoorWTANormalp5Load when none is stored).
	*/
	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	/*! Heat and vapour coefficient, upper and lower moisture load, upper and lower temperature,
		in this order: the first invalid one is refused with "Input error" / "A valid numeric
		value is required.".
	*/
	bool checkInput() override;

	/*! Switches the summer cap on and applies IndoorWTANormalp5Load with the coefficients of
		the kept interface.
	*/
	void resetToDefaults();

private slots:
	/*! Shows the class's description; with a kept interface also its values and the stored
		coefficients, then runs the preview.
	*/
	void on_comboBoxWTAModelType_currentIndexChanged(int index);
	/*! A model field was left or the summer cap toggled: runs the preview. */
	void on_lineEditWTATemperHigh_editingFinished();

private:
	/*! One preview run from the current input and the project's location climate. */
	void updateWTAIndoorView();
	/*! Shows or hides the charts of the generated climate. */
	void setExtraChartsVisible(bool visible);

	Ui::HyrInterfaceEditWidgetIndoorWTA2025 *	m_ui;
	/*! The interface of the last populateUi() (not owned); null before. */
	const HYGRION::Interface *					m_interface = nullptr;
	/*! The five charts' models (owned): model curves of temperature and moisture load, generated
		indoor temperature and relative humidity, vapour pressure comparison.
	*/
	std::unique_ptr<HyrIndoorClimatePreview::WTACharts>	m_charts;
	/*! What the coefficient fields were given, so that unchanged fields store their exact numbers. */
	HyrShownNumber								m_shownHeatTransfer;
	HyrShownNumber								m_shownVaporTransfer;
	/*! True while a preview runs: the focus changes of its message box start no second one. */
	bool										m_previewRunning = false;
};

#endif // HyrInterfaceEditWidgetIndoorWTA2025H
