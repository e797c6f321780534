#include "HYGRION_BoundaryCond.h"

#include <sstream>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_KeywordList.h"

namespace HYGRION {

const std::map<BoundaryCond::condition_t, std::vector<std::pair<BoundaryCond::kind_t, BoundaryCond::output_t> > >
	BoundaryCond::BCOutputCombinations = {
		{ BoundaryCond::BC_HEAT_CONDUCTION, {
			{ BoundaryCond::BK_PIPECOLLECTOR, BoundaryCond::O_PIPE_COLLECTOR_T0 },
			{ BoundaryCond::BK_PIPECOLLECTOR, BoundaryCond::O_PIPE_COLLECTOR_TR },
			{ BoundaryCond::BK_PIPECOLLECTOR, BoundaryCond::O_PIPE_COLLECTOR_QDOT } } }
	};


BoundaryCond::BoundaryCond() :
	m_type(NUM_BC),
	m_kind(NUM_BK),
	m_climateConds(),
	m_schedule(nullptr),
	m_contactCond(nullptr)
{
}


BoundaryCond::BoundaryCond(const BoundaryCond & other) :
	m_type(other.m_type),
	m_kind(other.m_kind),
	m_name(other.m_name),
	m_scheduleName(other.m_scheduleName),
	m_otherInterfaceReference(other.m_otherInterfaceReference),
	m_contactConditionName(other.m_contactConditionName),
	m_generatedClimateConds(other.m_generatedClimateConds),
	m_schedule(other.m_schedule),
	m_contactCond(other.m_contactCond)
{
	for (unsigned int i = 0; i < NUM_P; ++i)
		m_para[i] = other.m_para[i];
	for (unsigned int i = 0; i < NUM_IP; ++i)
		m_intPara[i] = other.m_intPara[i];
	for (unsigned int i = 0; i < NUM_F; ++i)
		m_flag[i] = other.m_flag[i];
	for (unsigned int i = 0; i < NUM_O; ++i)
		m_outputs[i] = other.m_outputs[i];
	for (unsigned int i = 0; i < ClimateCond::NUM_CC; ++i) {
		m_ccReferences[i] = other.m_ccReferences[i];
		m_climateConds[i] = other.m_climateConds[i];
	}
	relinkGenerated(other);
}


BoundaryCond & BoundaryCond::operator=(const BoundaryCond & other) {
	if (this != &other) {
		BoundaryCond tmp(other);
		*this = std::move(tmp);
	}
	return *this;
}


void BoundaryCond::relinkGenerated(const BoundaryCond & source) {
	const ClimateCond * first = source.m_generatedClimateConds.data();
	const ClimateCond * last = first + source.m_generatedClimateConds.size();
	for (const ClimateCond *& link : m_climateConds) {
		if (link != nullptr && link >= first && link < last)
			link = &m_generatedClimateConds[static_cast<std::size_t>(link - first)];
	}
}


void BoundaryCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[BoundaryCond::readXML]";

	const TiXmlAttribute * attrib = KOR::attributeByName(element, "name");
	if (attrib == nullptr)
		throw KOR::Exception("Expected 'name' attribute in BoundaryCondition.", FUNC_ID);
	m_name = attrib->ValueStr();

	attrib = KOR::attributeByName(element, "type");
	if (attrib == nullptr)
		throw KOR::Exception("Expected 'type' attribute in BoundaryCondition.", FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration("BoundaryCond::condition_t", attrib->ValueStr()));

	attrib = KOR::attributeByName(element, "kind");
	if (attrib == nullptr)
		throw KOR::Exception("Expected 'kind' attribute in BoundaryCondition.", FUNC_ID);
	m_kind = static_cast<kind_t>(KeywordList::Enumeration("BoundaryCond::kind_t", attrib->ValueStr()));

	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string cName = c->ValueStr();
			if (cName == "KOR:Parameter") {
				std::string name, unit;
				double value = 0;
				KOR::readKORParameterElement(c, name, unit, value);
				const int idx = KeywordList::Enumeration("BoundaryCond::para_t", name);
				m_para[idx].set(name, value, KOR::Unit(unit));
			}
			else if (cName == "KOR:Flag") {
				std::string name, text;
				KOR::readSingleAttributeElement(c, "name", name, text);
				const int idx = KeywordList::Enumeration("BoundaryCond::flag_t", name);
				m_flag[idx].set(name, text);
			}
			else if (cName == "Output") {
				std::string name, text;
				KOR::readSingleAttributeElement(c, "name", name, text);
				const int idx = KeywordList::Enumeration("BoundaryCond::output_t", name);
				m_outputs[idx].set(name, text);
			}
			else if (cName == "CCReference") {
				std::string type, text;
				KOR::readSingleAttributeElement(c, "type", type, text);
				const int idx = KeywordList::Enumeration("ClimateCond::condition_t", type);
				m_ccReferences[idx] = text;
			}
			else if (cName == "Schedule") {
				m_scheduleName = KOR::GetText(c);
			}
			else if (cName == "OtherInterfaceReference") {
				m_otherInterfaceReference = KOR::GetText(c);
			}
			else if (cName == "ContactConditionName") {
				m_contactConditionName = KOR::GetText(c);
			}
			else if (KeywordList::KeywordExists("BoundaryCond::intpara_t", cName)) {
				const int idx = KeywordList::Enumeration("BoundaryCond::intpara_t", cName);
				std::istringstream strm(KOR::GetText(c));
				int value = 0;
				if (!(strm >> value))
					throw KOR::Exception(KOR::FormatString("Invalid parameter value for '%1' property.").arg(cName), FUNC_ID);
				m_intPara[idx].set(cName, value);
			}
			else {
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in BoundaryCondition element.")
									 .arg(cName), FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading BoundaryCondition element.", FUNC_ID);
	}
}


void BoundaryCond::writeXML(TiXmlElement * parent, bool /*complete*/) const {
	KOR::addComment(parent, "");
	TiXmlElement * e = new TiXmlElement("BoundaryCondition");
	parent->LinkEndChild(e);

	e->SetAttribute("name", m_name);
	e->SetAttribute("type", KeywordList::Keyword("BoundaryCond::condition_t", m_type));
	e->SetAttribute("kind", KeywordList::Keyword("BoundaryCond::kind_t", m_kind));

	if (!m_scheduleName.empty())
		KOR::appendSingleAttributeElement(e, "Schedule", nullptr, std::string(), m_scheduleName);
	for (const KOR::Parameter & p : m_para) {
		if (!p.name.empty())
			KOR::appendKORParameterElement(e, p.name, p.IO_unit.name(), p.get_value(p.IO_unit));
	}
	for (const KOR::Flag & f : m_flag) {
		if (!f.m_name.empty())
			KOR::appendSingleAttributeElement(e, "KOR:Flag", "name", f.m_name, f.m_state ? "true" : "false");
	}
	for (const KOR::Flag & f : m_outputs) {
		if (!f.m_name.empty())
			KOR::appendSingleAttributeElement(e, "Output", "name", f.m_name, f.m_state ? "true" : "false");
	}
	for (unsigned int i = 0; i < NUM_IP; ++i) {
		if (!m_intPara[i].name.empty())
			KOR::appendKORParameterElement(e, KeywordList::Keyword("BoundaryCond::intpara_t", static_cast<int>(i)),
										   std::string(), m_intPara[i].value, true);
	}
	for (unsigned int i = 0; i < ClimateCond::NUM_CC; ++i) {
		if (!m_ccReferences[i].empty())
			KOR::appendSingleAttributeElement(e, "CCReference", "type",
											  KeywordList::Keyword("ClimateCond::condition_t", static_cast<int>(i)),
											  m_ccReferences[i]);
	}
	if (!m_otherInterfaceReference.empty())
		KOR::appendSingleAttributeElement(e, "OtherInterfaceReference", nullptr, std::string(), m_otherInterfaceReference);
	if (!m_contactConditionName.empty())
		KOR::appendSingleAttributeElement(e, "ContactConditionName", nullptr, std::string(), m_contactConditionName);
}


void BoundaryCond::checkParameters() const {
	const char * const FUNC_ID = "[BoundaryCond::checkParameters]";
	if (m_type != BC_HEAT_CONDUCTION || m_kind != BK_PIPECOLLECTOR)
		return;

	try {
		// value of each parameter must lie above 0 in a unit of the given group
		auto checkPositive = [this](para_t p, const char * unit) {
			const KOR::Parameter bound(KeywordList::Keyword("BoundaryCond::para_t", p), 0, unit);
			m_para[p].checkIfValueIsUpperBound(bound, false);
		};
		const bool fluidSettings = m_flag[F_FLUID_SETTINGS_HEAT_PIPE].isEnabled();

		checkPositive(P_PIPE_COLLECTOR_DIAMETER, "m");
		checkPositive(P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY, "W/mK");
		checkPositive(P_PIPE_COLLECTOR_THICKNESS, "m");
		if (!fluidSettings && m_otherInterfaceReference.empty())
			checkPositive(P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY, "J/kgK");
		checkPositive(P_PIPE_COLLECTOR_LENGTH, "m");
		checkPositive(P_PIPE_COLLECTOR_MODEL_FRACTION, "%");
		if (fluidSettings && m_intPara[IP_HP_GLYCOL_KIND].value != 0)
			checkPositive(P_PIPE_COLLECTOR_GLYCOL_CONTENT, "%");
		if (!(m_para[P_PIPE_COLLECTOR_DIAMETER].value > 2 * m_para[P_PIPE_COLLECTOR_THICKNESS].value))
			throw KOR::Exception("Pipe diameter must be larger than twice the thickness!", FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error in boundary condition '%1' with type '%2'.")
							 .arg(m_name).arg(KeywordList::Description("BoundaryCond::condition_t", m_type)), FUNC_ID);
	}
}


void BoundaryCond::assignClimateCond(const std::vector<ClimateCond> & ccList) {
	const char * const FUNC_ID = "[BoundaryCond::assignClimateCond]";

	m_generatedClimateConds.resize(ClimateCond::NUM_CC);
	try {
		for (unsigned int q = 0; q < ClimateCond::NUM_CC; ++q) {
			const std::string & ref = m_ccReferences[q];
			if (ref.empty())
				continue;
			const char * keyword = KeywordList::Keyword("ClimateCond::condition_t", static_cast<int>(q));

			const ClimateCond * found = nullptr;
			for (const ClimateCond & cc : ccList) {
				if (cc.m_name == ref) {
					found = &cc;
					break;
				}
			}
			if (found != nullptr) {
				if (found->m_type != static_cast<ClimateCond::condition_t>(q))
					throw KOR::Exception(KOR::FormatString("Invalid climate condition assignment with name '%1', should "
														   "be of type '%2'").arg(ref).arg(keyword), FUNC_ID);
				m_climateConds[q] = found;
				continue;
			}

			// no condition of that name: a constant value with unit such as "20 C"?
			KOR::Parameter constant;
			bool isValue = false;
			try {
				isValue = constant.set(KeywordList::Keyword("ClimateCond::para_t", ClimateCond::P_CONSTANT_VALUE), ref);
			}
			catch (KOR::Exception &) {
				// a number followed by an unknown unit name is no value either
				isValue = false;
			}
			if (!isValue)
				throw KOR::Exception(KOR::FormatString("Could not find climate condition with type '%1' and name '%2'!")
									 .arg(keyword).arg(ref), FUNC_ID);

			KOR::KOR_Message(KOR::FormatString("Auto-generating CC '%1' for constant value: %2, referenced from  BC '%3'\n")
							 .arg(keyword).arg(constant.toString(true)).arg(m_name), KOR::MSG_PROGRESS, FUNC_ID, 1);
			ClimateCond & generated = m_generatedClimateConds[q];
			generated.m_type = static_cast<ClimateCond::condition_t>(q);
			generated.m_kind = ClimateCond::CK_CONSTANT;
			generated.m_para[ClimateCond::P_CONSTANT_VALUE] = constant;
			generated.prepareCalculation();
			m_climateConds[q] = &generated;
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error linking climate conditions to boundary condtions!", FUNC_ID);
	}
}

} // namespace HYGRION
