/*
 * Fills the ground record from its ground type. The initialiser list gives every type the WTA 2025
 * depth, diffusivity and phase shift; the body then sets the climate values by type and derives
 * the capillary pressure last, because it needs the humidity.
 */
#include "HYGRION_InterfaceDataGround.h"

#include "HYGRION_InterfaceHelper.h"

namespace HYGRION {

InterfaceDataGround::InterfaceDataGround(Interface::climateTypeGround_t groundType) :
	m_groundType(groundType),
	m_liquidTransport(false),
	m_temperature(0),
	m_relativeHumidity(0),
	m_heatTransferCoefficient(0),
	m_vaporTransferCoefficient(0),
	m_capillaryPressure(0),
	m_depth(1),
	m_materialDiffusivity(0.0048),
	m_phaseShift(4704),
	m_relativeHumidityWTA(0.9997)
{
	if (groundType == Interface::CTG_WTA_6_2_2025) {
		m_temperature = 283.15;
		m_relativeHumidity = 0.9997;
		m_heatTransferCoefficient = 1000;
		m_vaporTransferCoefficient = 0.01;
		double relativeHumidityPercent = 0;
		groundWTAModel2025Parameter(m_depth, m_materialDiffusivity, m_phaseShift, relativeHumidityPercent);
		// The table delivers percent while the record holds a fraction: 99.97 becomes 0.9997.
		m_relativeHumidityWTA = relativeHumidityPercent / 100;
		m_capillaryPressure = groundCapillaryPressureFromRelativeHumidity(m_relativeHumidityWTA);
	}
	else {
		const InterfaceInfo info = groundConditions(groundType);
		m_temperature = info.temperature;
		m_relativeHumidity = info.relativeHumidity;
		// The ground table entries carry no radiant part, so 109 + 0 gives 109.
		m_heatTransferCoefficient = info.convectiveHeatTransferCoefficient + info.radiantHeatTransferCoefficient;
		m_vaporTransferCoefficient = info.vaporTransferCoefficient;
		m_capillaryPressure = groundCapillaryPressureFromRelativeHumidity(m_relativeHumidity);
	}
}

} // namespace HYGRION
