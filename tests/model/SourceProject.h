#ifndef SourceProjectH
#define SourceProjectH

#include <memory>
#include <string>

#include <HYGRION_ArgParser.h>
#include <HYGRION_FieldCond.h>

#include <HM_AbstractModuleSource.h>
#include <HM_Model.h>
#include <HM_ModelImpl.h>

#include "HygrothermalWallProject.h"

/*! Helpers of the source module tests: project files with field conditions and outputs, the
	model's source modules and their slots.
*/
namespace test {

/*! A project of field-condition tests: a heat project with field conditions, sensor outputs
	(hourly, current values, one element each) and z steps.
*/
struct SourceProject {
	HeatProject		m_heat;
	/*! FieldCondition elements. */
	std::string		m_fieldConditions;
	/*! OutputFile elements; the project gets the output grid "hourly" with them. */
	std::string		m_outputs;
	/*! Text of the ZSteps element; empty: none. */
	std::string		m_zSteps;
	/*! Schedule elements. */
	std::string		m_schedules;

	std::string text() const {
		std::string text = m_heat.text();
		auto insertBefore = [&text](const std::string & marker, const std::string & what) {
			const std::size_t pos = text.find(marker);
			if (pos != std::string::npos)
				text.insert(pos, what);
		};
		if (!m_fieldConditions.empty())
			insertBefore("\t</Conditions>\n", "\t\t<FieldConditions>\n" + m_fieldConditions + "\t\t</FieldConditions>\n");
		if (!m_schedules.empty())
			insertBefore("\t</Conditions>\n", "\t\t<Schedules>\n" + m_schedules + "\t\t</Schedules>\n");
		if (!m_zSteps.empty())
			insertBefore("\t</Discretization>\n", "\t\t<ZSteps unit=\"m\">" + m_zSteps + "</ZSteps>\n");
		if (!m_outputs.empty())
			insertBefore("</HygrionProject>\n",
						 "\t<Outputs>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"hourly\">\n\t\t\t\t<Interval>\n"
						 "\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
						 "\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
						 "\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
						 + m_outputs + "\t\t</OutputFiles>\n\t</Outputs>\n");
		return text;
	}
};

/*! A "FieldCondition" element of the type with the given inner XML. */
inline std::string fieldCondition(const std::string & name, const std::string & type, const std::string & inner) {
	return "\t\t\t<FieldCondition name=\"" + name + "\" type=\"" + type + "\">\n" + inner + "\t\t\t</FieldCondition>\n";
}

/*! A parameter element of a condition. */
inline std::string conditionParameter(const std::string & name, const std::string & unit, double value) {
	return "\t\t\t\t<KOR:Parameter name=\"" + name + "\" unit=\"" + unit + "\">" + KOR::FormatString("%1").arg(value).str()
		   + "</KOR:Parameter>\n";
}

/*! A climate reference of a condition: type and constant value with unit (or a climate condition's name). */
inline std::string climateReference(const std::string & type, const std::string & value) {
	return "\t\t\t\t<CCReference type=\"" + type + "\">" + value + "</CCReference>\n";
}

/*! An output definition of current values at one element (the first value is the element's). */
inline std::string elementOutput(const std::string & name, const std::string & quantity, const std::string & unit) {
	return "\t\t\t<OutputFile name=\"" + name + "\">\n"
		   "\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>\n"
		   "\t\t\t\t<TimeType>None</TimeType>\n"
		   "\t\t\t\t<SpaceType>Single</SpaceType>\n"
		   "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
		   "\t\t\t</OutputFile>\n";
}

/*! The model's source module with this identifier; null when it has none. */
inline HYGRION_MODEL::AbstractModuleSource * sourceModule(const std::string & identifier) {
	for (const std::unique_ptr<HYGRION_MODEL::AbstractModuleSource> & m : HYGRION_MODEL::ModelImpl::m_self->m_sourceModules)
		if (identifier == m->identifier())
			return m.get();
	return nullptr;
}

/*! The source value of an element. */
inline double & source(unsigned int element, const char * name) {
	return HYGRION_MODEL::ModelImpl::m_self->m_elementSourceQuantities[element][slot(KOR::Quantity::SOURCE, name)];
}

/*! The model's field condition of that name (null when there is none). */
inline HYGRION::FieldCond * modelFieldCondition(const std::string & name) {
	for (HYGRION::FieldCond & fc : HYGRION_MODEL::ModelImpl::m_self->m_project.m_conditions.m_fcList)
		if (fc.m_name == name)
			return &fc;
	return nullptr;
}

/*! The current value of a climate reference of a field condition of the model, to be changed by a test. */
inline double & currentClimateValue(const std::string & fieldCondition, HYGRION::ClimateCond::condition_t type) {
	return const_cast<HYGRION::ClimateCond *>(modelFieldCondition(fieldCondition)->m_climateConds[type])->m_currentValue;
}

/*! The number of the element in grid cell (i, j, k); UNUSED_ELEMENT_NR when there is none. */
inline unsigned int elementAt(unsigned int i, unsigned int j, unsigned int k = 0) {
	for (const HYGRION::Element & e : HYGRION_MODEL::ModelImpl::m_self->m_elements)
		if (e.m_i == i && e.m_j == j && e.m_k == k)
			return e.m_n;
	return HYGRION::UNUSED_ELEMENT_NR;
}

} // namespace test

#endif // SourceProjectH
