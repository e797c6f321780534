/*
 * Turns one temperature and one relative humidity into two constant conditions that need no later
 * completion. The two values have to be set before prepareClimateCond() runs, because it copies
 * them into the conditions.
 */
#include "HYGRION_ClimateModelDataConstantTemperatureRH.h"

#include <KOR_Unit.h>

#include "HYGRION_ClimateModelDataFunctions.h"
#include "HYGRION_InterfaceHelper.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

ClimateModelDataConstantTemperatureRH::ClimateModelDataConstantTemperatureRH(const InterfaceType & interfaceType,
																			 const std::string & interfaceName) :
	ClimateModelDataBase(interfaceType, interfaceName)
{
}


std::set<ClimateCond::condition_t> ClimateModelDataConstantTemperatureRH::possibleClimates() const {
	return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
}


bool ClimateModelDataConstantTemperatureRH::prepareClimateCond() {
	const bool userClimate = m_interfaceType.climateTypeIndoor == Interface::CTI_USER_DATA;
	// Each value travels with its unit, so a further constant quantity needs a row here and an
	// entry in possibleClimates().
	const struct {
		ClimateCond::condition_t	quantity;
		double						value;
		const char *				unit;
	} values[] = {
		{ ClimateCond::CC_TEMPERATURE, m_temperature, "C" },
		{ ClimateCond::CC_RELATIVE_HUMIDITY, m_relativeHumidity, "%" }
	};
	for (const auto & v : values) {
		// The map entry is created on first use and reused afterwards, so preparing again after a
		// value change updates the condition instead of adding one.
		ClimateCond & cc = m_climateConditions[v.quantity];
		// Assigning the full name first keeps repeated preparation from piling up suffixes; a user
		// temperature of 20 ends in "_20.0".
		cc.m_name = climateName(v.quantity, m_interfaceType, m_interfaceName);
		// user climates of different values must not share a name
		if (userClimate)
			cc.m_name += "_" + formattedSuffix(v.value);
		cc.m_type = v.quantity;
		cc.m_kind = ClimateCond::CK_CONSTANT;
		cc.m_para[ClimateCond::P_CONSTANT_VALUE].set(KeywordList::Keyword("ClimateCond::para_t",
																		  ClimateCond::P_CONSTANT_VALUE),
													 v.value, KOR::Unit(v.unit));
	}
	return true;
}


bool ClimateModelDataConstantTemperatureRH::isComplete() const {
	return true;
}

} // namespace HYGRION
