#ifndef HyrInterfaceEditWidgetGroundWTA2025H
#define HyrInterfaceEditWidgetGroundWTA2025H

#include <memory>

#include <QString>

#include "HyrInterfaceEditWidgetBase.h"
#include "HyrShownNumber.h"

class HyrGroundMoistureInputs;

namespace CHL {
class LineSeriesContentModel;
}

namespace Ui {
class HyrInterfaceEditWidgetGroundWTA2025;
}

/*! The ground sub-page of the WTA 6.2 (2025) ground model (GroundWTA_6_2_2025): the ground
	temperature is the annual wave of the location's outdoor temperature, damped and delayed
	with the depth below the ground surface. The page edits depth, thermal diffusivity of the
	soil and phase of the surface wave, the ground moisture (relative humidity and capillary
	pressure, each following an edit of the other) and whether liquid water is exchanged with
	the ground; without liquid transport the capillary pressure is read-only.

	After every edit (and every populateUi()) the page previews the ground temperature that the
	project data model generates from the project's location climate, beside the ambient air
	temperature, with a line naming the highest ground temperature; a run that cannot compute
	says why in the error label and hides chart and line. A preview changes neither the project
	nor any file.

	storeInput() writes "GroundDepth" (m), "GroundMaterialDiffusivity" (m2/h),
	"GroundPhaseShiftSurface" (h), "GroundCapillaryPressure" (Pa) and the flag
	"UseGroundLiquidTransport", and clears "GroundRelativeHumidity". GUI thread only.
*/
class HyrInterfaceEditWidgetGroundWTA2025 : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetGroundWTA2025(QWidget * parent);
	~HyrInterfaceEditWidgetGroundWTA2025() override;

	/*! Shows the interface's values, the model's defaults (1 m, 0.0048 m2/h, 4704 h, 99.97 %)
		where it holds none, then runs the preview; a stored value whose unit does not convert
		ends the reading silently.
	*/
	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	/*! Depth, diffusivity, phase, relative humidity and capillary pressure in this order
		("Input error" / "A valid numeric value is required." for the first invalid one).
	*/
	bool checkInput() override;

private slots:
	/*! Depth, diffusivity or phase edited: a new preview. */
	void onInputEdited();
	/*! The capillary pressure follows an edited relative humidity; a new preview. */
	void onGroundRelativeHumidityEdited();
	/*! The relative humidity follows an edited capillary pressure; a new preview. */
	void onGroundCapillaryPressureEdited();
	/*! Capillary pressure label and field follow the liquid transport switch (no preview). */
	void onGroundLiquidTransportToggled();

private:
	/*! One preview run from the current input and the project's location climate. */
	void updateTemperaturePreview();
	/*! Shows or hides the chart; hiding also hides the maximum line. */
	void setPreviewVisible(bool visible);
	/*! The error label shows the text; maximum line and chart are hidden. */
	void showFailure(const QString & text);

	Ui::HyrInterfaceEditWidgetGroundWTA2025 *	m_ui;
	/*! The chart's model (owned). */
	CHL::LineSeriesContentModel *				m_chartModel;
	/*! Relative humidity, capillary pressure and liquid transport of the ground. */
	std::unique_ptr<HyrGroundMoistureInputs>	m_moisture;

	/*! What the model fields were given, so that unchanged fields store their exact numbers. */
	HyrShownNumber								m_shownDepth;
	HyrShownNumber								m_shownDiffusivity;
	HyrShownNumber								m_shownPhase;
};

#endif // HyrInterfaceEditWidgetGroundWTA2025H
