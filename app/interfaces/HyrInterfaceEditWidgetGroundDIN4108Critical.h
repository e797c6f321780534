#ifndef HyrInterfaceEditWidgetGroundDIN4108CriticalH
#define HyrInterfaceEditWidgetGroundDIN4108CriticalH

#include <memory>

#include "HyrInterfaceEditWidgetBase.h"
#include "HyrShownNumber.h"

class HyrGroundMoistureInputs;

namespace CHL {
class LineSeriesContentModel;
}

namespace Ui {
class HyrInterfaceEditWidgetGroundDIN4108Critical;
}

/*! The ground sub-page of the critical assumption of DIN 4108-3 D.2.4
	(GroundDIN4108_3_Critical): the ground temperature is the fixed annual wave
	T(t) = 9 C - 8 K * cos(2 pi (t - 32 d) / 365 d), whose characteristic values the page shows
	read-only and draws over one year with a line that names its maximum. The user sets the
	surface heat and vapour transfer coefficients, the ground moisture (relative humidity and
	capillary pressure, each following an edit of the other) and whether liquid water is
	exchanged with the ground; without liquid transport the capillary pressure is read-only.

	storeInput() writes "GroundCapillaryPressure" (Pa), "OutdoorHeatTransferCoefficient"
	(W/m2K), "OutdoorVaporTransferCoefficient" (s/m) and the flag "UseGroundLiquidTransport",
	and clears "GroundRelativeHumidity": the ground moisture is kept as capillary pressure only.
	The page reads nothing of the project. GUI thread only.
*/
class HyrInterfaceEditWidgetGroundDIN4108Critical : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetGroundDIN4108Critical(QWidget * parent);
	~HyrInterfaceEditWidgetGroundDIN4108Critical() override;

	/*! Shows the interface's values, the standard ones (109 W/m2K, 0.01 s/m, 99.97 %) where it
		holds none; a stored value whose unit does not convert ends the reading silently.
	*/
	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	/*! Relative humidity, heat and vapour transfer coefficient, capillary pressure in this order
		("Input error" / "A valid numeric value is required." for the first invalid one).
	*/
	bool checkInput() override;

private slots:
	/*! The capillary pressure follows an edited relative humidity. */
	void onRelativeHumidityEdited();
	/*! The relative humidity follows an edited capillary pressure. */
	void onCapillaryPressureEdited();
	/*! Capillary pressure label and field follow the liquid transport switch. */
	void onGroundLiquidTransportToggled();

private:
	/*! Draws the fixed ground temperature and names its maximum. */
	void updateTemperaturePreview();

	Ui::HyrInterfaceEditWidgetGroundDIN4108Critical *	m_ui;
	/*! The chart's model (owned). */
	CHL::LineSeriesContentModel *						m_chartModel;
	/*! Relative humidity, capillary pressure and liquid transport of the ground. */
	std::unique_ptr<HyrGroundMoistureInputs>			m_moisture;

	/*! What the transfer coefficients were given, so that unchanged fields store their exact numbers. */
	HyrShownNumber										m_shownAlpha;
	HyrShownNumber										m_shownBeta;
};

#endif // HyrInterfaceEditWidgetGroundDIN4108CriticalH
