// Interfaces of a version-5 project. Version 5 attached boundary conditions to element sides
// directly; the project attaches interfaces that list them. Every boundary-condition selection
// becomes an interface assignment, and every distinct list of boundary conditions (with its
// surface parameters) an interface.
#include "HyrProjectImportDialog.h"

#include <map>
#include <set>
#include <utility>

#include <KOR_StringUtils.h>

#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>

#include "HyrImportKeywordUtils.h"

namespace {

/*! The first block whose NAME is 'name'; null when there is none. */
const KeywordLines * namedBlock(const std::vector<KeywordLines> & blocks, const std::string & name) {
	for (const KeywordLines & block : blocks)
		if (findKeywordValue(block, "NAME") == name)
			return &block;
	return nullptr;
}

/*! True when both interfaces list the same boundary conditions in the same order and have
	equal parameters (name, unit, and values within 1e-8 relative).
*/
bool sameInterface(const HYGRION::Interface & a, const HYGRION::Interface & b) {
	if (a.m_bcReferences != b.m_bcReferences)
		return false;
	for (unsigned int i = 0; i < HYGRION::Interface::NUM_P; ++i)
		if (a.m_para[i] != b.m_para[i])
			return false;
	return true;
}

} // namespace


void HyrProjectImportDialog::importInterfaces(const KeywordLines & wallLines, const KeywordLines & boundaryConditionLines,
											  const BoundaryConditionSelections & boundaryConditionSelections,
											  const std::map<std::string, std::string> & boundaryConditionWalls)
{
	using HYGRION::Interface;
	const std::vector<KeywordLines> walls = wallLines.blocks("WALL_DATA");
	const std::vector<KeywordLines> boundaryConditions = boundaryConditionLines.blocks("BOUND_COND");
	const std::string orientationName = HYGRION::KeywordList::Keyword("Interface::para_t", Interface::P_ORIENTATION);
	const std::string inclinationName = HYGRION::KeywordList::Keyword("Interface::para_t", Interface::P_INCLINATION);
	const std::string absorptionName = HYGRION::KeywordList::Keyword("Interface::para_t", Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT);

	std::vector<Interface> & interfaces = m_project.m_conditions.m_interfaceList;
	// names taken, and per base name the last number tried, so that many interfaces of one
	// wall do not search the list again and again
	std::set<std::string> names;
	for (const Interface & i : interfaces)
		names.insert(i.m_name);
	std::map<std::string, unsigned int> lastNumber;
	for (const auto & selection : boundaryConditionSelections) {
		Interface iface;
		iface.m_type = Interface::IT_DETAILED;
		std::string wallName;
		for (const std::string & bcName : selection.second) {
			const QString name = htmlEscaped(bcName);
			// a nameless reference could not be read again from the project file
			if (!bcName.empty())
				iface.m_bcReferences.push_back(bcName);
			const KeywordLines * bcBlock = bcName.empty() ? nullptr : namedBlock(boundaryConditions, bcName);
			if (bcBlock == nullptr) {
				// the reference stays for the project check
				logError(tr("Reference error (bc references from interace not in bc list)"));
			}
			else if (findKeywordValue(*bcBlock, "TYPE") == "SHWRAD") {
				KOR::Parameter absorption;
				const std::string line = findKeywordLine(*bcBlock, "SURABSOR");
				if (!setParameterFromText(absorption, absorptionName, keywordValue(line),
										  Interface::parameterUnit(Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT), line)) {
					logError(tr("Invalid parameter 'SURABSOR' in BC '%1'").arg(name));
				}
				else {
					KOR::Parameter & stored = iface.m_para[Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT];
					if (!stored.name.empty() && stored.value != absorption.value)
						logError(tr("Parameter 'SURABSOR' in BC '%1' differs from previously defined adsorption coefficient "
									"for same surface/interface, skipped.").arg(name));
					else
						stored = absorption;
				}
			}

			const auto wallIt = boundaryConditionWalls.find(bcName);
			if (wallIt == boundaryConditionWalls.end())
				continue;
			const KeywordLines * wall = namedBlock(walls, wallIt->second);
			if (wall == nullptr) {
				logError(tr("Unknown wall reference with name '%1' referenced from BC '%2'")
					.arg(htmlEscaped(wallIt->second), name));
				continue;
			}
			wallName = wallIt->second;
			KOR::Parameter orientation;
			KOR::Parameter inclination;
			const std::string orientationLine = findKeywordLine(*wall, "ORIENTATION");
			const std::string inclinationLine = findKeywordLine(*wall, "INCLINATION");
			if (setParameterFromText(orientation, orientationName, keywordValue(orientationLine),
									 Interface::parameterUnit(Interface::P_ORIENTATION), orientationLine)
				&& setParameterFromText(inclination, inclinationName, keywordValue(inclinationLine),
										Interface::parameterUnit(Interface::P_INCLINATION), inclinationLine))
			{
				iface.m_para[Interface::P_ORIENTATION] = orientation;
				iface.m_para[Interface::P_INCLINATION] = inclination;
			}
			else {
				logError(tr("Invalid/missing INCLINATION or ORIENTATION parameter in wall definition '%1'")
					.arg(htmlEscaped(wallName)));
			}
		}

		HYGRION::Assignment assignment;
		assignment.m_type = HYGRION::Assignment::ST_INTERFACE;
		assignment.m_location = selection.first.first;
		assignment.m_range = selection.first.second;

		// an equal interface serves this selection too
		bool reused = false;
		for (const Interface & existing : interfaces) {
			if (sameInterface(existing, iface)) {
				assignment.m_referenceName = existing.m_name;
				reused = true;
				break;
			}
		}
		if (!reused) {
			const std::string base = wallName.empty() ? assignment.rangeAsString() : wallName;
			std::string ifaceName = base;
			unsigned int & n = lastNumber[base];
			while (names.count(ifaceName) > 0)
				ifaceName = base + "_" + std::to_string(++n);
			names.insert(ifaceName);
			iface.m_name = ifaceName;
			assignment.m_referenceName = ifaceName;
			interfaces.push_back(std::move(iface));
		}
		m_project.m_assignments.m_assignmentList.push_back(assignment);
	}
}
