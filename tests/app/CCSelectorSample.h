#ifndef CCSelectorSampleH
#define CCSelectorSampleH

#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

namespace test {

/*! Adds what the selector rows list to 'p': the temperature condition "Outside T", the humidity
	condition "Inside RH" and the outdoor interface "Wall" whose DIN 4108 climate generates
	"Wall:Outdoor<keyword>DIN4108" for every quantity.
*/
inline void addSelectorSample(HYGRION::Project & p) {
	HYGRION::ClimateCond t;
	t.m_name = "Outside T";
	t.m_type = HYGRION::ClimateCond::CC_TEMPERATURE;
	p.m_conditions.m_ccList.push_back(t);
	HYGRION::ClimateCond rh;
	rh.m_name = "Inside RH";
	rh.m_type = HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY;
	p.m_conditions.m_ccList.push_back(rh);
	HYGRION::Interface wall;
	wall.m_name = "Wall";
	wall.m_type = HYGRION::Interface::IT_ENGINEERING_OUTDOOR;
	wall.m_climateTypeOutdoor = HYGRION::Interface::CTO_DIN4108;
	p.m_conditions.m_interfaceList.push_back(wall);
}

} // namespace test

#endif // CCSelectorSampleH
