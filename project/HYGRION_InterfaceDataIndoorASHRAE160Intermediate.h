#ifndef HYGRION_InterfaceDataIndoorASHRAE160IntermediateH
#define HYGRION_InterfaceDataIndoorASHRAE160IntermediateH

#include "HYGRION_Interface.h"
#include "HYGRION_InterfaceDataBase.h"

namespace HYGRION {

/*! Record of the ASHRAE 160 intermediate indoor climate: occupancy and ventilation, the
	switches for air conditioning, dehumidification and a jetted tub, and the numbers of the
	moisture balance of the dwelling.
*/
class InterfaceDataIndoorASHRAE160Intermediate : public InterfaceDataBase {
public:
	/*! Moisture generation (IndoorASHRAE160OccupancyType). */
	Interface::indoorASHRAE160Occupancy_t	m_occupancyType = Interface::ASO_RESIDENTIAL;
	/*! Ventilation (IndoorASHRAE160VentilationType). */
	Interface::indoorASHRAE160Ventilation_t	m_ventilationType = Interface::ASV_DEFAULT_STANDARD;
	/*! Air conditioning (UseIndoorCooling). */
	bool									m_useCooling = false;
	/*! Dehumidification to m_humiditySetpoint (ASHRAE160Dehumidify). */
	bool									m_dehumidify = false;
	/*! Number of bedrooms (ASHRAE160Bedrooms). */
	int										m_bedrooms = 1;
	/*! Jetted tub without automatic exhaust (ASHRAE160JettedTub). */
	bool									m_jettedTub = false;
	/*! Moisture generation rate in kg/s (ASHRAE160MoistureGenerationRate). */
	double									m_moistureGenerationRate = 8e-5;
	/*! Building volume in m3 (ASHRAE160BuildingVolume). */
	double									m_buildingVolume = 250;
	/*! Air change rate in 1/h (ASHRAE160AirChangeRate). */
	double									m_airChangeRate = 0.2;
	/*! Relative humidity set point 0..1 of the dehumidification (ASHRAE160HumiditySetpoint). */
	double									m_humiditySetpoint = 0.5;
	/*! Heat transfer coefficient in W/m2K (CustomIndoorHeatTransferCoefficient). */
	double									m_heatTransferCoefficient = 8;
	/*! Vapour transfer coefficient in s/m (CustomIndoorVaporTransferCoefficient). */
	double									m_vaporTransferCoefficient = 2.5e-8;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceDataIndoorASHRAE160IntermediateH
