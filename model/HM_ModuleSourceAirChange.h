#ifndef HM_ModuleSourceAirChangeH
#define HM_ModuleSourceAirChangeH

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! Exchange of the air in the elements of an "AirChange" field condition with outside air at
	the air change rate n (1/s): the climate condition FluidChangeRate, or with the flag
	UseFlowRate the climate condition FluidFlowRate (m3/s) over the condition's volume. Sources
	per balance of the model: heat "ThermalLoadAirChange" = C_AIR RHO_AIR (T_out - T_in) n and,
	with moisture, "MoistureEnthalpyAirChange" = n (rho_v,out h_v(T_out) - rho_v,in h_v(T_in));
	moisture "MoistureLoadAirChange" = (rho_v,out - rho_v,in) n; pollutant "VOCLoadAirChange" =
	(rho_VOC,out - rho_VOC,in) n (clean outside air without VOCDensity climate condition).
	T_in is the element temperature, or IsothermalTRef without heat balance.
*/
class ModuleSourceAirChange : public AbstractModuleSource {
public:
	ModuleSourceAirChange();

	const char * identifier() const override { return "SourceAirChange"; }
	const char * description() const override { return "Air exchange between an air filled cavity and outside air"; }
	/*! Checks the climate references of every AirChange condition assigned to the element. */
	void prepareCalculations(unsigned int element) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateSources(unsigned int element) override;

	/*! Index of a quantity of a balance the model does not have: a source index with this value
		marks the balance as absent.
	*/
	static constexpr unsigned int UNUSED_INDEX = 99999;

	unsigned int	m_moistureLoadAirChangeIndex;
	unsigned int	m_thermalLoadAirChangeIndex;
	unsigned int	m_temperatureIndex;
	unsigned int	m_vaporPressureIndex;
	unsigned int	m_moistureEnthalpyAirChangeIndex;
	unsigned int	m_intrinsicVOCDensityIndex;
	unsigned int	m_vocLoadAirChangeIndex;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceAirChangeH
