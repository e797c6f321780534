/*
 * Builds an annual sine for the ground temperature and a constant for its relative humidity. Both
 * are described by parameters instead of tabulated data, so the model is complete once prepared
 * and inherits the base class's completion.
 */
#include "HYGRION_ClimateModelDataDIN4108CriticalGround.h"

#include <KOR_Time.h>
#include <KOR_Unit.h>

#include "HYGRION_InterfaceHelper.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

// The keyword is looked up from the same enumeration value that selects the slot, so name and
// position of a parameter cannot diverge.
void setParameter(ClimateCond & cc, ClimateCond::para_t para, double value, const char * unit) {
	cc.m_para[para].set(KeywordList::Keyword("ClimateCond::para_t", para), value, KOR::Unit(unit));
}

} // namespace


ClimateModelDataDIN4108CriticalGround::ClimateModelDataDIN4108CriticalGround(const InterfaceType & interfaceType,
																			 const std::string & interfaceName) :
	ClimateModelDataBase(interfaceType, interfaceName)
{
}


std::set<ClimateCond::condition_t> ClimateModelDataDIN4108CriticalGround::possibleClimates() const {
	return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
}


bool ClimateModelDataDIN4108CriticalGround::prepareClimateCond() {
	ClimateCond & t = m_climateConditions[ClimateCond::CC_TEMPERATURE];
	t.m_name = climateName(ClimateCond::CC_TEMPERATURE, m_interfaceType, m_interfaceName);
	t.m_type = ClimateCond::CC_TEMPERATURE;
	t.m_kind = ClimateCond::CK_SINUS;
	// Mean and amplitude give the range 9 - 8 = 1 C to 9 + 8 = 17 C. The amplitude is a
	// temperature difference and therefore carries K, not C.
	setParameter(t, ClimateCond::P_MEAN_VALUE, 9, "C");
	setParameter(t, ClimateCond::P_AMPLITUDE1, 8, "K");
	setParameter(t, ClimateCond::P_OSC_PERIOD1, KOR::SECONDS_PER_YEAR, "s");
	// minimum of 1 C on day 32, maximum of 17 C on day 214.5
	setParameter(t, ClimateCond::P_PHASE_SHIFT1, -0.25 * KOR::SECONDS_PER_YEAR - 32.0 * KOR::SECONDS_PER_DAY, "s");

	ClimateCond & rh = m_climateConditions[ClimateCond::CC_RELATIVE_HUMIDITY];
	rh.m_name = climateName(ClimateCond::CC_RELATIVE_HUMIDITY, m_interfaceType, m_interfaceName);
	rh.m_type = ClimateCond::CC_RELATIVE_HUMIDITY;
	rh.m_kind = ClimateCond::CK_CONSTANT;
	// The limits act on a local copy: a setting of 120 yields a condition of 100 %, while
	// m_relativeHumidity keeps 120.
	double value = m_relativeHumidity;
	if (value > 100)
		value = 100;
	else if (value < 0)
		value = 0;
	setParameter(rh, ClimateCond::P_CONSTANT_VALUE, value, "%");
	return true;
}


bool ClimateModelDataDIN4108CriticalGround::isComplete() const {
	return true;
}

} // namespace HYGRION
