/*
 * Checks a salt solution and converts it to and from XML, where species IDs and concentrations are
 * two separate blank-separated lists. The lists belong together by position only, so their order
 * must be kept and reading compares their lengths. Checking and reading both wrap a failure in an
 * outer exception that names the solution.
 */
#include "HYGRION_SolutionDefinition.h"

#include <locale>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

namespace HYGRION {

void SolutionDefinition::checkParameters() const {
	const char * const FUNC_ID = "[SolutionDefinition::checkParameters]";
	try {
		if (m_concentrations.empty())
			throw KOR::Exception("Species ID names and concentrations required (solution definition must not be empty).", FUNC_ID);
		for (double c : m_concentrations) {
			if (c < 0)
				throw KOR::Exception("Negative concentration is not allowed.", FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		// Catches the exceptions thrown just above as well, so the caller gets the specific cause
		// together with the name of the solution.
		throw KOR::Exception(ex, KOR::FormatString("Error in solution definition '%1'!").arg(m_name), FUNC_ID);
	}
}



void SolutionDefinition::writeXML(TiXmlElement * parent) const {
	KOR::addComment(parent, std::string());
	TiXmlElement * e = new TiXmlElement("SolutionDefinition");
	parent->LinkEndChild(e);
	e->SetAttribute("name", m_name);

	std::string ids;
	for (std::size_t i = 0; i < m_speciesIDs.size(); ++i) {
		if (i > 0)
			ids += ' ';
		ids += m_speciesIDs[i];
	}
	KOR::appendSingleAttributeElement(e, "SpeciesIDNames", nullptr, std::string(), ids);

	std::ostringstream strm;
	// The classic locale keeps the decimal point: under a global locale with a decimal comma, 0.5
	// would otherwise be written as "0,5".
	strm.imbue(std::locale::classic());
	// This leaves a blank after the last number, which reading tolerates because it splits at
	// white space.
	for (double c : m_concentrations)
		strm << c << ' ';
	KOR::appendSingleAttributeElement(e, "SpeciesConcentrations", nullptr, std::string(), strm.str());
}


void SolutionDefinition::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[SolutionDefinition::readXML]";
	const TiXmlAttribute * nameAttrib = KOR::attributeByName(element, "name");
	if (nameAttrib == nullptr)
		throw KOR::Exception("Expected 'name' attribute in SolutionDefinition.", FUNC_ID);
	// The name is set before the try block because the error texts below use it.
	m_name = nameAttrib->ValueStr();

	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string & cName = c->ValueStr();
			const std::string text = KOR::GetText(c);
			if (cName == "SpeciesIDNames") {
				// IDs never hold white space: a line break or tab separates like a blank
				KOR::explode(text, m_speciesIDs, " \t\r\n", 0);
			}
			else if (cName == "SpeciesConcentrations") {
				m_concentrations.clear();
				std::vector<std::string> tokens;
				KOR::explode(text, tokens, " \t\r\n", 0);
				for (const std::string & token : tokens) {
					// each white-space separated token must be one number, completely
					double value = 0;
					// A token that is not a number in full ends the read: "0.5 abc" stores 0.5 and
					// then throws, quoting the whole list.
					if (KOR::readNumber(token, value) != KOR::NT_Ok)
						throw KOR::Exception(KOR::FormatString("Invalid concentration defined in concentration list: %1")
											 .arg(text), FUNC_ID);
					if (value < 0)
						throw KOR::Exception(KOR::FormatString("Invalid (negative) concentration defined in concentration list: %1")
											 .arg(text), FUNC_ID);
					m_concentrations.push_back(value);
				}
			}
			else {
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in SolutionDefinition element.")
									 .arg(cName), FUNC_ID);
			}
		}
		// This can only be compared after the loop, since the two elements may come in either
		// order. IDs "Na+ Cl-" with the single concentration "0.5" give 2 against 1 and throw.
		if (m_speciesIDs.size() != m_concentrations.size())
			throw KOR::Exception(KOR::FormatString("Mismatching number of species IDs and concentrations in SolutionDefinition '%1'.")
								 .arg(m_name), FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading SolutionDefinition element '%1'.").arg(m_name), FUNC_ID);
	}
}

} // namespace HYGRION
