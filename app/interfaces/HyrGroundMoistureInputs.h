#ifndef HyrGroundMoistureInputsH
#define HyrGroundMoistureInputsH

#include "HyrShownNumber.h"

class QCheckBox;
class QLabel;

namespace HYGRION {
class Interface;
}

/*! The ground moisture of the two dynamic ground pages (critical DIN 4108-3 ground, WTA 6.2
	2025 ground): the relative humidity of the ground and its capillary pressure, each
	following an edit of the other, and the switch for liquid water exchange with the ground.
	Without liquid transport the capillary pressure is read-only, but still shown, checked and
	stored.

	The moisture is stored only as capillary pressure ("GroundCapillaryPressure", Pa); the
	relative humidity shown always stands for it (Kelvin relation at 296.15 K). Each page owns
	its form, whose four widgets carry the same object names, and forwards to this object.
	Messages are translated in the context of the page. GUI thread only.
*/
class HyrGroundMoistureInputs {
public:
	/*! Takes the widgets from the page's form, gives the two fields their ranges and formats;
		'context' is the page's class name.
	*/
	template <typename Form>
	HyrGroundMoistureInputs(const Form & ui, const char * context) :
		m_relativeHumidity(ui.lineEditGroundRH),
		m_capillaryPressure(ui.lineEditGroundCapillaryPressure),
		m_liquid(ui.checkBoxGroundLiquidTransport),
		m_capillaryPressureLabel(ui.labelGroundCapillaryPressure)
	{
		initFields(context);
	}

	/*! The capillary pressure of the standard ground humidity 99.97 %, about -41 043 Pa. */
	static double standardCapillaryPressure();

	/*! Shows the capillary pressure and its relative humidity and the liquid transport switch
		(its signals blocked), then the controls that follow the switch.
	*/
	void show(double capillaryPressure, bool liquidTransport);
	/*! Clears "GroundRelativeHumidity" and writes "GroundCapillaryPressure" (Pa; the exact
		number while the field shows what it was given) and the flag "UseGroundLiquidTransport".
	*/
	void store(HYGRION::Interface & iface) const;

	/*! After an edit of the relative humidity: it is shown again with four decimals and the
		capillary pressure follows. Does nothing while the other field is being updated.
	*/
	void followRelativeHumidity();
	/*! After an edit of the capillary pressure: it is shown again in whole pascals and the
		relative humidity follows. Does nothing while the other field is being updated.
	*/
	void followCapillaryPressure();
	/*! The capillary pressure label is enabled and its field editable exactly with liquid
		transport; the field stays enabled.
	*/
	void updateLiquidControls();

private:
	void initFields(const char * context);

	QtVela::ValidatingLineEdit *	m_relativeHumidity;
	QtVela::ValidatingLineEdit *	m_capillaryPressure;
	QCheckBox *						m_liquid;
	QLabel *						m_capillaryPressureLabel;
	/*! Set while one field updates the other. */
	bool							m_updating = false;
	/*! What the capillary pressure field was given. */
	HyrShownNumber					m_shownCapillaryPressure;
};

#endif // HyrGroundMoistureInputsH
