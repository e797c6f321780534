/*
 * Holds the behaviour of a boundary condition: XML input and output, range checks, and the links
 * to the climate conditions that drive it. readXML() fills arrays indexed by enumeration value and
 * stores references as plain names; assignClimateCond() later turns the climate names into
 * pointers. Such a pointer leads either into the caller's list or into m_generatedClimateConds of
 * the same object, so copying has to redirect the second sort, which relinkGenerated() does.
 */
#include "HYGRION_BoundaryCond.h"

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_ConditionUtils.h"
#include "HYGRION_KeywordElements.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

// The map is const, so a lookup needs find() or at(). A type without outputs has no key at all,
// not an empty list.
const std::map<BoundaryCond::condition_t, std::vector<std::pair<BoundaryCond::kind_t, BoundaryCond::output_t> > >
	BoundaryCond::BCOutputCombinations = {
		{ BoundaryCond::BC_HEAT_CONDUCTION, {
			{ BoundaryCond::BK_PIPECOLLECTOR, BoundaryCond::O_PIPE_COLLECTOR_T0 },
			{ BoundaryCond::BK_PIPECOLLECTOR, BoundaryCond::O_PIPE_COLLECTOR_TR },
			{ BoundaryCond::BK_PIPECOLLECTOR, BoundaryCond::O_PIPE_COLLECTOR_QDOT } } }
	};


// NUM_BC and NUM_BK mark type and kind as undefined and are no valid enumeration values to index
// with. The empty initialiser of m_climateConds sets its pointers to null, which relinkGenerated()
// tests for.
BoundaryCond::BoundaryCond() :
	m_type(NUM_BC),
	m_kind(NUM_BK),
	m_climateConds(),
	m_schedule(nullptr),
	m_contactCond(nullptr)
{
}


// Written by hand because a memberwise copy would keep pointers into the generated conditions of
// the original, which dangle once that object is gone. A new member must be added here too,
// otherwise copies, and assignments that go through them, silently get its default value.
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
	// Must come last: it needs both the copied links and this object's own filled vector.
	relinkGenerated(other);
}


BoundaryCond & BoundaryCond::operator=(const BoundaryCond & other) {
	if (this != &other) {
		// The copy is completed before this object is touched, so an exception while copying
		// leaves it unchanged. Moving the vector then hands over its storage, so the links set up
		// in tmp stay valid without another relink.
		BoundaryCond tmp(other);
		*this = std::move(tmp);
	}
	return *this;
}


// Requires that this object's generated conditions already have as many entries as those of the
// source.
void BoundaryCond::relinkGenerated(const BoundaryCond & source) {
	const ClimateCond * first = source.m_generatedClimateConds.data();
	const ClimateCond * last = first + source.m_generatedClimateConds.size();
	for (const ClimateCond *& link : m_climateConds) {
		// The position within the source's storage is carried over: a link to its entry 2 becomes
		// a link to entry 2 here. Null links and links into the project's list fail the test and
		// stay as they are. With an empty source vector first equals last, so nothing matches.
		if (link != nullptr && link >= first && link < last)
			link = &m_generatedClimateConds[static_cast<std::size_t>(link - first)];
	}
}


// Members whose element is absent keep their present values, so start from a new object if nothing
// old may remain.
void BoundaryCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[BoundaryCond::readXML]";

	m_name = requiredAttribute(element, "name", "BoundaryCondition", FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration("BoundaryCond::condition_t",
		requiredAttribute(element, "type", "BoundaryCondition", FUNC_ID)));
	m_kind = static_cast<kind_t>(KeywordList::Enumeration("BoundaryCond::kind_t",
		requiredAttribute(element, "kind", "BoundaryCondition", FUNC_ID)));

	// The attributes are read before this block, so their errors do not get the context added by
	// the handler below.
	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string cName = c->ValueStr();
			if (cName == "KOR:Parameter") {
				readParameterElement(c, "BoundaryCond::para_t", m_para, KeywordName::AsWritten);
			}
			else if (cName == "KOR:Flag") {
				readFlagElement(c, "BoundaryCond::flag_t", m_flag, KeywordName::AsWritten);
			}
			else if (cName == "Output") {
				readFlagElement(c, "BoundaryCond::output_t", m_outputs, KeywordName::AsWritten);
			}
			else if (cName == "CCReference") {
				std::string type, text;
				KOR::readSingleAttributeElement(c, "type", type, text);
				const int idx = KeywordList::Enumeration("ClimateCond::condition_t", type);
				// The enumeration value of the keyword is the slot. A second reference of the same
				// type replaces the first.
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
				// Integer parameters have no common tag; the tag itself is the keyword, hence the
				// lookup after the fixed names.
				readIntParaElement(c, "BoundaryCond::intpara_t", m_intPara, KeywordName::AsWritten, FUNC_ID);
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
	// The parent takes ownership of the new element, so it is not deleted here.
	parent->LinkEndChild(e);

	e->SetAttribute("name", m_name);
	e->SetAttribute("type", KeywordList::Keyword("BoundaryCond::condition_t", m_type));
	e->SetAttribute("kind", KeywordList::Keyword("BoundaryCond::kind_t", m_kind));

	// Empty names are left out, and a new object reading the element back has them empty as well.
	// The order of the children is free, since readXML() selects by tag.
	if (!m_scheduleName.empty())
		KOR::appendSingleAttributeElement(e, "Schedule", nullptr, std::string(), m_scheduleName);
	writeParameterElements(e, m_para, NUM_P);
	writeFlagElements(e, "KOR:Flag", m_flag, NUM_F);
	writeFlagElements(e, "Output", m_outputs, NUM_O);
	writeIntParaElements(e, "BoundaryCond::intpara_t", m_intPara, NUM_IP);
	writeClimateCondReferences(e, "ClimateCond::condition_t", m_ccReferences, ClimateCond::NUM_CC);
	if (!m_otherInterfaceReference.empty())
		KOR::appendSingleAttributeElement(e, "OtherInterfaceReference", nullptr, std::string(), m_otherInterfaceReference);
	if (!m_contactConditionName.empty())
		KOR::appendSingleAttributeElement(e, "ContactConditionName", nullptr, std::string(), m_contactConditionName);
}


const char * BoundaryCond::parameterUnit(condition_t type, para_t p) {
	switch (p) {
		case P_EXCHANGE_COEFFICIENT :
			if (type == BC_HEAT_CONDUCTION)
				return "W/m2K";
			// The conditional operator binds more weakly than ||, so both comparisons together
			// form its condition.
			return type == BC_VAPOR_DIFFUSION || type == BC_AIR_CONVECTION ? "s/m" : "";
		case P_MIN_RAIN_TEMPERATURE :
			return "C";
		case P_SD_VALUE :
			return "m";
		case P_EXPOSURE_COEFFICIENT :
		case P_RAIN_EXPOSURE_FACTOR :
		case P_RAIN_DEPOSITION_FACTOR :
		case P_SURFACE_ABSORPTION_COEFFICIENT :
		case P_SURFACE_EMISSION_COEFFICIENT :
		case P_SURFACE_LIQUID_FRACTION :
			return "---";
		default :
			return "";
	}
}


void BoundaryCond::checkParameters() const {
	const char * const FUNC_ID = "[BoundaryCond::checkParameters]";
	try {
		// values no surface can have, whatever the kind: negative exchange, exposure, flow and
		// sd values, absorption and emission coefficients outside 0 to 1
		const para_t nonNegative[] = { P_EXCHANGE_COEFFICIENT, P_EXCHANGE_SLOPE, P_EXPOSURE_COEFFICIENT,
									   P_RAIN_EXPOSURE_FACTOR, P_RAIN_DEPOSITION_FACTOR, P_SD_VALUE, P_FLOW_COEFFICIENT };
		for (para_t p : nonNegative) {
			const KOR::Parameter & para = m_para[p];
			// The negated comparison also refuses NaN, which a test for value < 0 would let
			// through. 0 passes, -0.5 throws, and a parameter with an empty name counts as not
			// given.
			if (!para.name.empty() && !(para.value >= 0))
				throw KOR::Exception(KOR::FormatString("Parameter '%1' out of range (must be >= 0 %2).")
									 .arg(KeywordList::Keyword("BoundaryCond::para_t", p)).arg(para.IO_unit.name()), FUNC_ID);
		}
		for (para_t p : { P_SURFACE_ABSORPTION_COEFFICIENT, P_SURFACE_EMISSION_COEFFICIENT }) {
			const KOR::Parameter & para = m_para[p];
			if (!para.name.empty() && !(para.value >= 0 && para.value <= 1))
				throw KOR::Exception(KOR::FormatString("Parameter '%1' out of range (must be >= 0 and <= 1).")
									 .arg(KeywordList::Keyword("BoundaryCond::para_t", p)), FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error in boundary condition '%1' with type '%2'.")
							 .arg(m_name).arg(KeywordList::Description("BoundaryCond::condition_t", m_type)), FUNC_ID);
	}
	if (m_type != BC_HEAT_CONDUCTION || m_kind != BK_PIPECOLLECTOR)
		return;

	try {
		// value of each parameter must lie above 0 in a unit of the given group
		auto checkPositive = [this](para_t p, const char * unit) {
			checkParameterAbove(m_para[p], "BoundaryCond::para_t", p, 0, unit, false);
		};
		const bool fluidSettings = m_flag[F_FLUID_SETTINGS_HEAT_PIPE].isEnabled();

		checkPositive(P_PIPE_COLLECTOR_DIAMETER, "m");
		checkPositive(P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY, "W/mK");
		checkPositive(P_PIPE_COLLECTOR_THICKNESS, "m");
		// The heat capacity is demanded only if neither the fluid settings flag nor another
		// interface is given.
		if (!fluidSettings && m_otherInterfaceReference.empty())
			checkPositive(P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY, "J/kgK");
		checkPositive(P_PIPE_COLLECTOR_LENGTH, "m");
		checkPositive(P_PIPE_COLLECTOR_MODEL_FRACTION, "%");
		if (fluidSettings && m_intPara[IP_HP_GLYCOL_KIND].value != 0)
			checkPositive(P_PIPE_COLLECTOR_GLYCOL_CONTENT, "%");
		// The wall counts twice across the diameter. With 0.02 m and a thickness of 0.002 m, 0.02
		// > 0.004 passes; a thickness of 0.01 m gives 0.02 > 0.02 and throws.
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

	// Sized once before the loop, because links point at the elements and growing the vector later
	// would invalidate them.
	m_generatedClimateConds.resize(ClimateCond::NUM_CC);
	try {
		for (unsigned int q = 0; q < ClimateCond::NUM_CC; ++q) {
			const std::string & ref = m_ccReferences[q];
			// An unused quantity keeps its link as it is, null after construction.
			if (ref.empty())
				continue;
			// Links into ccList stay valid only while that vector lives and does not reallocate;
			// link again after changing it.
			m_climateConds[q] = resolveClimateCondReference(ccList, ref, static_cast<ClimateCond::condition_t>(q),
				"Invalid climate condition assignment with name '%1', should be of type '%2'",
				m_generatedClimateConds[q], "BC", m_name, FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		// Quantities handled before the failing one stay linked.
		throw KOR::Exception(ex, "Error linking climate conditions to boundary condtions!", FUNC_ID);
	}
}

} // namespace HYGRION
