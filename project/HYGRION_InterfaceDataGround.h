#ifndef HYGRION_InterfaceDataGroundH
#define HYGRION_InterfaceDataGroundH

#include "HYGRION_Interface.h"
#include "HYGRION_InterfaceDataBase.h"

namespace HYGRION {

/*! Record of a ground climate: the standard ground values of the ground type, the WTA 2025
	ground parameters, and the capillary pressure of the ground with the liquid-transport
	switch of the water contact.
*/
class InterfaceDataGround : public InterfaceDataBase {
public:
	/*! Presets of the ground type: the WTA 2025 ground for GroundWTA_6_2_2025, otherwise the
		standard ground record of groundConditions(); the capillary pressure follows from the
		relative humidity.
	*/
	explicit InterfaceDataGround(Interface::climateTypeGround_t groundType);

	/*! Ground type. */
	Interface::climateTypeGround_t	m_groundType;
	/*! Liquid water exchange with the ground (UseGroundLiquidTransport). */
	bool							m_liquidTransport;
	/*! Ground temperature in K. */
	double							m_temperature;
	/*! Relative humidity 0..1 (all types but GroundWTA_6_2_2025). */
	double							m_relativeHumidity;
	/*! Heat transfer coefficient in W/m2K (OutdoorHeatTransferCoefficient, critical ground). */
	double							m_heatTransferCoefficient;
	/*! Vapour transfer coefficient in s/m (OutdoorVaporTransferCoefficient, critical ground). */
	double							m_vaporTransferCoefficient;
	/*! Capillary pressure in Pa (GroundCapillaryPressure). */
	double							m_capillaryPressure;
	/*! Depth below the ground surface in m (GroundDepth, WTA 2025). */
	double							m_depth;
	/*! Thermal diffusivity of the soil in m2/h (GroundMaterialDiffusivity, WTA 2025). */
	double							m_materialDiffusivity;
	/*! Phase shift of the surface temperature in h (GroundPhaseShiftSurface, WTA 2025). */
	double							m_phaseShift;
	/*! Relative humidity 0..1 of the WTA 2025 ground. */
	double							m_relativeHumidityWTA;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceDataGroundH
