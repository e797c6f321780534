// The DISCRETISATION and ASSIGNMENTS sections of a version-5 project: the grid, and what is
// assigned to which elements. Version 5 counted rows from the top, the project counts them
// from the bottom: the row widths are reversed and every range is mirrored.
#include "HyrProjectImportDialog.h"

#include <algorithm>
#include <map>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_KeywordList.h>

#include "HyrImportKeywordUtils.h"

namespace {

/*! A step list: widths and a unit of length, held in m. Throws KOR::Exception for a list
	without widths, an unknown unit and a unit that is no length (the grid could not be read
	again from the project file).
*/
KOR::UnitVector readSteps(const std::string & text, const std::string & keyword) {
	KOR::UnitVector steps;
	steps.m_unit = KOR::Unit("m");
	try {
		steps.read(text, true);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Invalid %1 '%2'.").arg(keyword).arg(text),
							 "[HyrProjectImportDialog::importDisc]");
	}
	if (steps.m_unit.base_id() != KOR::Unit("m").id())
		throw KOR::Exception(KOR::FormatString("Invalid unit '%1' in %2, expected a unit of length.")
							 .arg(steps.m_unit.name()).arg(keyword), "[HyrProjectImportDialog::importDisc]");
	return steps;
}

} // namespace


void HyrProjectImportDialog::importDisc(BoundaryConditionSelections & boundaryConditionSelections) {
	const char * const FUNC_ID = "[HyrProjectImportDialog::importDisc]";
	using HYGRION::Assignment;

	// *** grid ***
	const KeywordLines & discLines = m_sections[S_DISCRETISATION];
	const std::string thetaZ = findKeywordValue(discLines, "THETA_Z");
	HYGRION::Disc & grid = m_project.m_discretization;
	grid.m_xSteps = readSteps(findKeywordValue(discLines, "X_STEPS"), "X_STEPS");
	grid.m_ySteps = readSteps(findKeywordValue(discLines, "Y_STEPS"), "Y_STEPS");
	grid.m_zSteps = readSteps(findKeywordValue(discLines, "Z_STEPS"), "Z_STEPS");
	logInfo(tr("Grid: %1/%2/%3").arg(grid.m_xSteps.size()).arg(grid.m_ySteps.size()).arg(grid.m_zSteps.size()));
	if (!thetaZ.empty())
		grid.m_thetaZ.set("ThetaZ", KOR::string2val<double>(thetaZ), KOR::Unit("Deg"));
	const unsigned int ny = grid.m_ySteps.size();
	std::reverse(grid.m_ySteps.m_data.begin(), grid.m_ySteps.m_data.end());

	// *** assignments ***
	static const std::map<std::string, Assignment::type_t> TYPES = {
		{ "MATERIAL",		Assignment::ST_MATERIAL },
		{ "INITIALCOND",	Assignment::ST_INITIALCOND },
		{ "FIELDCOND",		Assignment::ST_FIELDCOND },
		{ "CONTACTCOND",	Assignment::ST_CONTACTCOND },
		{ "FIELDOUTPUT",	Assignment::ST_OUTPUT },
		{ "FLUXOUTPUT",		Assignment::ST_OUTPUT },
		{ "OUTPUT",			Assignment::ST_OUTPUT },
	};
	static const std::map<std::string, Assignment::location_t> LOCATIONS = {
		{ "ELEMENT",	Assignment::SL_ELEMENT },
		{ "LEFT",		Assignment::SL_LEFT },
		{ "RIGHT",		Assignment::SL_RIGHT },
		{ "BOTTOM",		Assignment::SL_BOTTOM },
		{ "TOP",		Assignment::SL_TOP },
	};

	logInfo(tr("Assignments:"));
	for (const KeywordLines & block : m_sections[S_ASSIGNMENTS].blocks("SELECTION")) {
		Assignment a;
		a.m_referenceName = findKeywordValue(block, "NAME");
		const std::string rangeText = findKeywordValue(block, "RANGE");
		a.m_range = HYGRION::Range::fromString(rangeText);

		const std::string type = findKeywordValue(block, "TYPE");
		const std::string location = findKeywordValue(block, "LOCATION");
		const bool boundaryCondition = type == "BOUNDARYCOND";
		if (!boundaryCondition) {
			const auto it = TYPES.find(type);
			if (it == TYPES.end()) {
				logWarning(tr("Unknown assignment type '%1'.").arg(htmlEscaped(type)));
				continue;
			}
			a.m_type = it->second;
		}

		// a row beyond the grid would wrap around into a huge index
		if (a.m_range.y2 >= ny) {
			logWarning(tr("Range %2 of '%1' lies outside the grid's %3 rows, skipped.")
				.arg(htmlEscaped(a.m_referenceName), htmlEscaped(rangeText), QString::number(ny)));
			continue;
		}
		const unsigned int y1 = ny - 1 - a.m_range.y2;
		const unsigned int y2 = ny - 1 - a.m_range.y1;
		a.m_range.y1 = std::min(y1, y2);
		a.m_range.y2 = std::max(y1, y2);

		// a version-5 output file name keeps its extension, the output definition loses it
		if (a.m_type == Assignment::ST_OUTPUT) {
			const std::string::size_type dot = a.m_referenceName.rfind('.');
			if (dot != std::string::npos)
				a.m_referenceName.erase(dot);
		}

		for (const std::string & word : valueWords(location)) {
			const auto it = LOCATIONS.find(word);
			if (it == LOCATIONS.end())
				throw KOR::Exception(KOR::FormatString("Unknown location type '%1'").arg(word), FUNC_ID);
			a.m_location = it->second;
			// interfaces and contact conditions lie between elements, never inside one
			if ((boundaryCondition || a.m_type == Assignment::ST_CONTACTCOND) && a.m_location == Assignment::SL_ELEMENT) {
				logWarning(tr("Assignment of '%1' to ELEMENT is not possible for type '%2', skipped.")
					.arg(htmlEscaped(a.m_referenceName), htmlEscaped(type)));
				continue;
			}
			if (boundaryCondition) {
				boundaryConditionSelections[std::make_pair(a.m_location, a.m_range)].push_back(a.m_referenceName);
				continue;
			}
			m_project.m_assignments.m_assignmentList.push_back(a);
			logInfo(tr("&nbsp;&nbsp;%1 : %2 : %3")
				.arg(htmlEscaped(a.m_referenceName), QString::fromStdString(a.m_range.formattedString()),
					 QString::fromStdString(HYGRION::KeywordList::Keyword("Assignment::location_t", a.m_location))));
		}
	}
}
