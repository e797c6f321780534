/*
 * Holds what the climate models share: the identity of their interface, the behaviour of models
 * that need no location climate, and a check whether a list already covers a model's quantities.
 * Derived models state their quantities in possibleClimates(), and hasAllClimateData() relies on
 * that set rather than on the prepared conditions, so it also works before anything is prepared.
 */
#include "HYGRION_ClimateModelDataBase.h"

#include "HYGRION_InterfaceHelper.h"

namespace HYGRION {

ClimateModelDataBase::ClimateModelDataBase(const InterfaceType & interfaceType, const std::string & interfaceName) :
	m_interfaceType(interfaceType),
	m_interfaceName(interfaceName)
{
}


// Models that are complete once prepared can inherit this and report success. A model whose
// isComplete() is false has to override it, or completion reports failure.
bool ClimateModelDataBase::completeClimateCond(std::vector<ClimateCond> & /*ccList*/,
											   const MTEO::ClimateDataLoader * /*loader*/,
											   const ClimateCondCompletionOptions & /*options*/) const
{
	return isComplete();
}


// An empty set marks a model whose conditions do not depend on the location climate.
std::set<ClimateCond::condition_t> ClimateModelDataBase::locationClimates() const {
	return {};
}


bool ClimateModelDataBase::hasAllClimateData(const std::vector<ClimateCond> & ccList, bool compareNames) const {
	for (ClimateCond::condition_t quantity : possibleClimates()) {
		// The expected name is built from the interface type and name, so two interfaces with the
		// same quantity can be told apart. Without name comparison, any condition of the right
		// type counts, even one belonging to another interface.
		const std::string name = compareNames ? climateName(quantity, m_interfaceType, m_interfaceName) : std::string();
		bool found = false;
		for (const ClimateCond & cc : ccList) {
			if (cc.m_type == quantity && (!compareNames || cc.m_name == name)) {
				found = true;
				break;
			}
		}
		// One missing quantity decides the result, so a list with temperature but no relative
		// humidity fails for a model that provides both.
		if (!found)
			return false;
	}
	return true;
}


// The name depends on the quantity alone: the temperatures of two interfaces both give "T.ccd".
// Generated data are therefore saved under names from claimGeneratedClimateFileName() instead,
// which keeps them distinct within a run.
std::string ClimateModelDataBase::climateFilename(ClimateCond::condition_t type) const {
	switch (type) {
		case ClimateCond::CC_TEMPERATURE :					return "T.ccd";
		case ClimateCond::CC_RELATIVE_HUMIDITY :			return "RH.ccd";
		case ClimateCond::CC_VAPOR_PRESSURE :				return "p_vap.ccd";
		case ClimateCond::CC_GAS_PRESSURE :					return "p_air.ccd";
		case ClimateCond::CC_RAIN_FLUX_NORMAL :				return "g_rain_norm.ccd";
		case ClimateCond::CC_RAIN_FLUX_HORIZONTAL :			return "g_rain_hor.ccd";
		case ClimateCond::CC_WIND_DIRECTION :				return "dir_wind.ccd";
		case ClimateCond::CC_WIND_VELOCITY :				return "v_wind.ccd";
		case ClimateCond::CC_SW_RADIATION_IMPOSED :			return "shwRad.ccd";
		case ClimateCond::CC_SW_RADIATION_DIRECT :			return "dirRad.ccd";
		case ClimateCond::CC_SW_RADIATION_DIFFUSE :			return "diffRad.ccd";
		case ClimateCond::CC_LW_RADIATION_FLUX :			return "lowRad.ccd";
		case ClimateCond::CC_CLOUD_COVERAGE :				return "cloudCover.ccd";
		case ClimateCond::CC_SKY_TEMPERATURE :				return "skyTemper.ccd";
		case ClimateCond::CC_LW_RADIATION_SKY_EMISSION :	return "skyEmiss.ccd";
		case ClimateCond::CC_LW_RADIATION_GROUND_EMISSION :	return "grnd.Emiss.ccd";
		case ClimateCond::CC_PRESSURE_HEAD :				return "h_press.ccd";
		case ClimateCond::CC_SOLUTION_CONCENTRATION :		return "sol.ccd";
		case ClimateCond::CC_WATER_FLUX :					return "watFlux.ccd";
		case ClimateCond::CC_HEAT_FLUX :					return "heatFlux.ccd";
		case ClimateCond::CC_VOC_DENSITY :					return "VOC_dens.ccd";
		case ClimateCond::CC_WATER_SOURCE :					return "WatSource.ccd";
		case ClimateCond::CC_ENERGY_SOURCE :				return "EneSource.ccd";
		case ClimateCond::CC_VOC_SOURCE :					return "VOCSource.ccd";
		case ClimateCond::CC_FLUID_FLOW_RATE :				return "FluidFlowRate.ccd";
		case ClimateCond::CC_MASS_FLOW_RATE :				return "MassFlowRate.ccd";
		case ClimateCond::CC_FLUID_CHANGE_RATE :			return "FluidChangeRate.ccd";
		case ClimateCond::CC_PERCENTAGE :					return "Percent.ccd";
		case ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT :	return "HeatTransCoeff.ccd";
		case ClimateCond::CC_POWER :						return "Power.ccd";
		case ClimateCond::CC_VELOCITY :						return "Vel.ccd";
		default :											return "unknown.ccd";
	}
}

} // namespace HYGRION
