#ifndef HyrInterfaceEditWidgetConstTemperRHH
#define HyrInterfaceEditWidgetConstTemperRHH

#include "HyrInterfaceEditWidgetBase.h"
#include "HyrShownNumber.h"

namespace HYGRION {
struct InterfaceType;
}

namespace Ui {
class HyrInterfaceEditWidgetConstTemperRH;
}

/*! The values of a constant-climate preset: temperature, relative humidity, surface heat
	transfer coefficient (convective and radiant together) and surface vapour diffusion
	coefficient; for ground presets also the capillary pressure of the surrounding ground and the
	switch for liquid water exchange with it.

	The indoor, outdoor and ground preset pages each hold one instance and fill it through
	setData() whenever one of their constant presets becomes current; populateUi() does nothing.
	The values are the standard values of the preset and read-only, except the four values of the
	user-defined indoor climate, which show and store the interface's own values, and the ground
	moisture: relative humidity and (with liquid transport) capillary pressure are editable and
	update each other. The ground moisture is stored only as capillary pressure.

	What storeInput() writes depends on the interface's type: the four custom indoor parameters
	for an indoor interface (every constant indoor preset), capillary pressure and liquid
	transport flag for a ground interface, nothing for an outdoor one.

	A value the user did not touch is stored exactly as it was shown, not as the rounded text of
	its field, so that accepting the dialog without changes keeps the interface's values.
*/
class HyrInterfaceEditWidgetConstTemperRH : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetConstTemperRH(QWidget * parent);
	~HyrInterfaceEditWidgetConstTemperRH() override;

	/*! Does nothing: the preset page fills the page through setData(). */
	void populateUi(const HYGRION::Interface & iface) override;
	/*! Writes the values that belong to the interface's type (see the class description). */
	void storeInput(HYGRION::Interface & iface) override;
	/*! Temperature, relative humidity, capillary pressure, heat and vapour transfer coefficient
		in this order: the first enabled field (hidden ones included) that holds no number in its
		range gets the focus with its text selected, "Input error" / "A valid numeric value is
		required." is shown and the result is false.
	*/
	bool checkInput() override;

	/*! Shows the preset selected by 'type' (type, indoor, outdoor and ground climate type): its
		standard values, for IndoorUserData the interface's own custom indoor values, for ground
		presets the interface's capillary pressure and liquid transport switch. A stored value
		whose unit does not convert is logged ("Invalid data in Interface definition.") and the
		standard values are shown instead.
	*/
	void setData(const HYGRION::Interface & iface, const HYGRION::InterfaceType & type);

private slots:
	/*! The capillary pressure follows an edited relative humidity. */
	void updateGroundMoistureFieldsFromRelativeHumidity();
	/*! The relative humidity follows an edited capillary pressure. */
	void updateGroundMoistureFieldsFromCapillaryPressure();
	/*! Capillary pressure label and field follow the liquid transport switch. */
	void updateGroundLiquidControls();

private:
	Ui::HyrInterfaceEditWidgetConstTemperRH *	m_ui;
	/*! Set while one ground moisture field updates the other. */
	bool										m_updating = false;

	/*! What each field was given, so that unchanged fields store their exact numbers. */
	HyrShownNumber								m_shownTemperature;
	HyrShownNumber								m_shownRelativeHumidity;
	HyrShownNumber								m_shownCapillaryPressure;
	HyrShownNumber								m_shownHeatTransfer;
	HyrShownNumber								m_shownVaporTransfer;
};

#endif // HyrInterfaceEditWidgetConstTemperRHH
