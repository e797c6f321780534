/*
 * Reads, writes, compares and checks the outputs section of a project. readXML() dispatches on the
 * tag of each child and fills the grids, the file definitions and the general settings; writeXML()
 * puts them out in a fixed order. A default-constructed object is the reference for what may be
 * left out when writing. Checks run through refusals(), which collects, while checkParameters()
 * throws the first entry found there.
 */
#include "HYGRION_Outputs.h"

#include <string>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageText.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLReadRange.h>

#include "HYGRION_FileComments.h"
#include "HYGRION_KeywordElements.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

// Categories under which KeywordList translates between enumeration values and the names in the
// project file.
const char * const PARA_CATEGORY = "Outputs::para_t";
const char * const INTPARA_CATEGORY = "Outputs::intpara_t";

/*! Tests that a set parameter lies within [lower, upper], both given in 'unitName'.
	Messages: "Parameter '%1' out of range (must be >= %2 %3)." and "(must be <= %2 %3).".
*/
void checkRange(const KOR::Parameter & p, double lower, double upper, const char * unitName) {
	// An unset parameter has no name and passes.
	if (p.name.empty())
		return;
	const KOR::Unit unit(unitName);
	// the base library names the bounds after the tested value: "upper bound" means value >= limit
	p.checkIfValueIsUpperBound(KOR::Parameter(p.name, lower, unit), true);
	p.checkIfValueIsLowerBound(KOR::Parameter(p.name, upper, unit), true);
}

/*! Upper limit of the thermal expansion reference temperature, in K. */
const double THERMAL_EXPANSION_TREF_MAX = 1000;

} // namespace


// The values set here are also the defaults writeXML() omits, so changing one changes the meaning
// of files that leave it out. The two expansion references get no value here.
Outputs::Outputs() :
	m_timeUnit("h")
{
	m_para[P_MAXIMUM_HYGRIC_RH].set(KeywordList::Keyword(PARA_CATEGORY, P_MAXIMUM_HYGRIC_RH), "95 %");
	m_intPara[IP_ASCII_PRECISION].set(KeywordList::Keyword(INTPARA_CATEGORY, IP_ASCII_PRECISION), -1);
}


void Outputs::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Outputs::readXML]";
	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string & tag = c->ValueStr();
			if (tag == "OutputGrids") {
				try {
					KOR::read_range_XML(c->FirstChildElement(), m_grids);
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(ex, "Error reading output grids.", FUNC_ID);
				}
			}
			else if (tag == "OutputFiles") {
				try {
					KOR::read_range_XML(c->FirstChildElement(), m_outputDefinitions);
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(ex, "Error reading output files.", FUNC_ID);
				}
			}
			else if (tag == "KOR:Parameter") {
				std::string name, unitName;
				double value = 0;
				KOR::readKORParameterElement(c, name, unitName, value);
				int idx = 0;
				try {
					// Throws for an unknown name, so idx is a valid index into m_para below.
					idx = KeywordList::Enumeration(PARA_CATEGORY, name);
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(ex, KOR::FormatString("Unknown KOR Parameter tag with name '%1' in Outputs element.")
										 .arg(name), FUNC_ID);
				}
				// Without a unit the bare number is stored; the keyword, not the text read,
				// becomes the parameter's name.
				if (unitName.empty())
					m_para[idx].set(KeywordList::Keyword(PARA_CATEGORY, idx), value);
				else
					m_para[idx].set(KeywordList::Keyword(PARA_CATEGORY, idx), value, KOR::Unit(unitName));
			}
			else if (tag == "KOR:Unit") {
				std::string name, text;
				KOR::readSingleAttributeElement(c, "name", name, text);
				if (name != "TimeUnit")
					throw KOR::Exception(KOR::FormatString("Unknown unit '%1' in 'Outputs' section.").arg(name), FUNC_ID);
				text = KOR::trimValueText(text);
				const KOR::Unit unit(text);
				// Compares base units, so that "h" passes like "s" while "m" is refused.
				if (unit.base_id() != KOR::Unit("s").base_id())
					throw KOR::Exception(KOR::FormatString("Unit '%1' in 'Outputs' section is not a time unit.").arg(KOR::message_text(text)), FUNC_ID);
				m_timeUnit = unit;
			}
			else if (tag == "KOR:Flag") {
				std::string name, text;
				KOR::readSingleAttributeElement(c, "name", name, text);
				if (name != "BinaryFormat")
					throw KOR::Exception(KOR::FormatString("Unknown flag '%1' in 'Outputs' section.").arg(name), FUNC_ID);
				m_binaryFormat.set(name, KOR::trimValueText(text));
			}
			else if (KeywordList::KeywordExists(INTPARA_CATEGORY, tag)) {
				readIntParaElement(c, INTPARA_CATEGORY, m_intPara, KeywordName::Primary, FUNC_ID);
			}
			// anything else is skipped
		}
	}
	catch (KOR::Exception & ex) {
		// Only KOR::Exception gets this context; other exceptions leave as they are and are
		// converted in Project::readXMLDocument().
		throw KOR::Exception(ex, "Error reading Outputs element.", FUNC_ID);
	}
}


void Outputs::writeXML(TiXmlElement * parent, bool complete) const {
	const Outputs defaults;
	// Applies with 'complete' as well: a section equal to the defaults is not written. The
	// comparison looks only at the names of grids and definitions, which suffices here because the
	// defaults have none.
	if (*this == defaults)
		return;

	KOR::addComment(parent, FileComments::OUTPUTS);
	TiXmlElement * e = new TiXmlElement("Outputs");
	parent->LinkEndChild(e);

	KOR::addComment(e, FileComments::OUTPUTS_GENERAL);
	for (int i = 0; i < NUM_P; ++i) {
		const KOR::Parameter & p = m_para[i];
		// Unset parameters have no name and are left out even with 'complete'. MaximumHygricRH at
		// 95 % is written only with 'complete', at 90 % in both cases.
		if (p.name.empty() || !(complete || p != defaults.m_para[i]))
			continue;
		// a parameter read without unit keeps the empty unit name
		const std::string unitName = p.IO_unit.id() == 0 ? std::string() : p.IO_unit.name();
		appendParameterElement(e, p.name, unitName, p);
	}
	for (int i = 0; i < NUM_IP; ++i) {
		const KOR::IntPara & p = m_intPara[i];
		if (p.name.empty() || !(complete || p != defaults.m_intPara[i]))
			continue;
		KOR::appendKORParameterElement(e, p.name, "", p.value, true);
	}
	// Written without regard to 'complete', so that a section in the file states its time unit.
	KOR::appendSingleAttributeElement(e, "KOR:Unit", "name", "TimeUnit", m_timeUnit.name());
	// An empty name means the flag was not set, which differs from a flag set to false: that one
	// is written without 'complete' too.
	if (!m_binaryFormat.m_name.empty())
		KOR::appendSingleAttributeElement(e, "KOR:Flag", "name", "BinaryFormat", m_binaryFormat.m_state ? "true" : "false");
	else if (complete)
		KOR::appendSingleAttributeElement(e, "KOR:Flag", "name", "BinaryFormat", "false");

	KOR::addComment(e, FileComments::OUTPUT_GRIDS);
	TiXmlElement * grids = new TiXmlElement("OutputGrids");
	e->LinkEndChild(grids);
	for (const OutputGrid & g : m_grids)
		g.writeXML(grids);

	KOR::addComment(e, FileComments::OUTPUT_FILES);
	TiXmlElement * files = new TiXmlElement("OutputFiles");
	e->LinkEndChild(files);
	for (const OutputFile & f : m_outputDefinitions)
		f.writeXML(files);

	KOR::addSeparatorComment(parent);
}


std::vector<ParameterRefusal> Outputs::refusals() const {
	using R = ParameterRefusal;
	std::vector<R> refusals;
	// checkRange() throws at the first violation, so the three reference values yield at most one
	// refusal together, while every failing grid adds its own.
	appendRefusal(refusals, R::RK_OUTPUTS, std::string(), [this] {
		checkRange(m_para[P_MAXIMUM_HYGRIC_RH], 0, 100, "%");
		checkRange(m_para[P_HYGRIC_EXPANSION_RH_REF], 0, 100, "%");
		// The bounds are in kelvin although the keyword's unit is C; 20 C corresponds to 293.15 K
		// and lies inside.
		checkRange(m_para[P_THERMAL_EXPANSION_TREF], 0, THERMAL_EXPANSION_TREF_MAX, "K");
	});
	for (const OutputGrid & g : m_grids)
		appendRefusal(refusals, R::RK_OUTPUT_GRID, g.m_name, [&g] { g.checkParameters(); });
	return refusals;
}


void Outputs::checkParameters() const {
	// The exception carries the first refusal, so the order in refusals() decides which one is
	// reported.
	const std::vector<ParameterRefusal> refused = refusals();
	if (!refused.empty())
		throw KOR::Exception(refused.front().m_reason, "Outputs have invalid parameters.", "[Outputs::checkParameters]");
}


bool Outputs::operator==(const Outputs & other) const {
	if (m_outputDefinitions.size() != other.m_outputDefinitions.size())
		return false;
	for (unsigned int i = 0; i < m_outputDefinitions.size(); ++i)
		if (m_outputDefinitions[i].m_name != other.m_outputDefinitions[i].m_name)
			return false;
	if (m_grids.size() != other.m_grids.size())
		return false;
	for (unsigned int i = 0; i < m_grids.size(); ++i)
		if (m_grids[i].m_name != other.m_grids[i].m_name)
			return false;
	if (m_binaryFormat != other.m_binaryFormat)
		return false;
	// Compares the unit itself, not its base: "h" and "d" differ.
	if (m_timeUnit.id() != other.m_timeUnit.id())
		return false;
	for (int i = 0; i < NUM_P; ++i)
		if (m_para[i] != other.m_para[i])
			return false;
	for (int i = 0; i < NUM_IP; ++i)
		if (m_intPara[i] != other.m_intPara[i])
			return false;
	return true;
}

} // namespace HYGRION
