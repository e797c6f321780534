// The INITIAL_CONDITIONS sub-section of a version-5 project: the start values of the states.
#include "HyrProjectImportDialog.h"

#include <map>

#include <KOR_StringUtils.h>

#include <HYGRION_InitialCond.h>

#include "HyrImportKeywordUtils.h"

void HyrProjectImportDialog::importInitialConditions(const KeywordLines & lines) {
	using IC = HYGRION::InitialCond;
	static const std::map<std::string, IC::condition_t> TYPES = {
		{ "TEMPER",			IC::IC_TEMPERATURE },
		{ "MSTCONT",		IC::IC_MOISTURE_CONTENT },
		{ "MSTMASS",		IC::IC_MOISTURE_MASS },
		{ "MSTMASSBYMASS",	IC::IC_MOISTURE_MASS_BY_MASS },
		{ "RELHUM",			IC::IC_RELATIVE_HUMIDITY },
		{ "CAPPRESS",		IC::IC_CAPILLARY_PRESSURE },
		{ "VOCMASS",		IC::IC_VOC_MASS },
		{ "SOLMASS",		IC::IC_SOLUTION_MASS },
		{ "SOLCONT",		IC::IC_SOLUTION_CONTENT },
		{ "SALTMASS",		IC::IC_SALT_MASS },
	};

	for (const KeywordLines & block : lines.blocks("INIT_COND")) {
		IC ic;
		ic.m_name = findKeywordValue(block, "NAME");
		const std::string type = findKeywordValue(block, "TYPE");
		const auto typeIt = TYPES.find(type);
		if (typeIt == TYPES.end()) {
			logError(tr("Invalid or unrecognized type '%2' in initial condition definition '%1', skipped")
				.arg(htmlEscaped(ic.m_name), htmlEscaped(type)));
			continue;
		}
		ic.m_type = typeIt->second;
		// a value without unit stays unset, for the project check to report (and its line is named)
		setParameterFromLine(ic.m_value, "Value", block, "VALUE", HYGRION::KeywordList::Unit("InitialCond::condition_t", ic.m_type));
		ic.m_reference = findKeywordValue(block, "REFERENCED_NAME");
		m_project.m_conditions.m_icList.push_back(ic);
	}
}
