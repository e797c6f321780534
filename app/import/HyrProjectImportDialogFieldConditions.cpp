// The FIELD_CONDITIONS sub-section of a version-5 project: volume sources and sinks with their
// coefficients, driving climate conditions, switches and time windows.
#include "HyrProjectImportDialog.h"

#include <map>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include <HYGRION_FieldCond.h>
#include <HYGRION_KeywordList.h>

#include "HyrImportKeywordUtils.h"

// Turns each FIELD_COND block into a FieldCond and appends it to the project's m_fcList. Only an
// unknown TYPE drops a block; an unreadable flow direction or schedule is logged and the condition
// is kept without it. Climate references and the on/off schedule come from helpers in the
// conditions file, and both are stored as names.
void HyrProjectImportDialog::importFieldConditions(const KeywordLines & lines) {
	using FC = HYGRION::FieldCond;
	// ENESOURCE and WATSOURCE are values of TYPE here, while importClimateReferences reads the
	// same words as keywords that name a climate condition; one block can hold both.
	static const std::map<std::string, FC::condition_t> TYPES = {
		{ "ENESOURCE",			FC::FC_ENERGY_SOURCE },
		{ "WATSOURCE",			FC::FC_WATER_SOURCE },
		{ "LW_RADIATION",		FC::FC_LONG_WAVE_RADIATION },
		{ "AIRCHANGE",			FC::FC_AIR_CHANGE },
		{ "CONVECTIVE_SOURCE",	FC::FC_CONVECTIVE_SOURCE },
		{ "MEDIAFLOW",			FC::FC_GROUND_WATER_FLOW },
	};
	static const std::map<std::string, FC::para_t> PARAMETERS = {
		{ "LEFT_EMISS_COEFF",	FC::P_LEFT_EMISSION_COEFFICIENT },
		{ "RIGHT_EMISS_COEFF",	FC::P_RIGHT_EMISSION_COEFFICIENT },
		{ "TOP_EMISS_COEFF",	FC::P_TOP_EMISSION_COEFFICIENT },
		{ "BOTTOM_EMISS_COEFF",	FC::P_BOTTOM_EMISSION_COEFFICIENT },
		{ "MAX_WATCONT",		FC::P_MAX_WATER_CONTENT },
		{ "MIN_WATCONT",		FC::P_MIN_WATER_CONTENT },
	};
	static const std::map<std::string, FC::flag_t> FLAGS = {
		{ "USE_FLOWRATE",	FC::F_USE_FLOW_RATE },
		{ "LW_RADIATION_X",	FC::F_LONG_WAVE_RADIATION_X },
		{ "LW_RADIATION_Y",	FC::F_LONG_WAVE_RADIATION_Y },
		{ "USE_SOURCE",		FC::F_USE_SOURCE },
	};

	for (const KeywordLines & block : lines.blocks("FIELD_COND")) {
		FC fc;
		fc.m_name = findKeywordValue(block, "NAME");
		const QString name = htmlEscaped(fc.m_name);

		const std::string type = findKeywordValue(block, "TYPE");
		const auto typeIt = TYPES.find(type);
		if (typeIt == TYPES.end()) {
			logError(tr("Invalid or unrecognized type '%2' in field condition definition '%1', skipped")
				.arg(name, htmlEscaped(type)));
			// Leaving before the schedule step means that a dropped block asks for no schedule.
			continue;
		}
		fc.m_type = typeIt->second;

		// a value without unit is left out (and its line named)
		importParameters(block, PARAMETERS, "FieldCond::para_t", fc.m_para);
		// Fills one slot per climate quantity named in the block; whether such a condition exists
		// is not checked here.
		importClimateReferences(block, fc.m_ccReferences);

		// version 5 numbered the directions 2 and 3 the other way round
		const std::string flowDirection = findKeywordValue(block, "FLOW_DIRECTION");
		if (!flowDirection.empty()) {
			try {
				int direction = KOR::string2val<int>(flowDirection);
				// The else matters: with two separate ifs, 2 would become 3 and then 2 again.
				// Other numbers pass unchanged.
				if (direction == 2)
					direction = 3;
				else if (direction == 3)
					direction = 2;
				fc.m_intPara[FC::IP_FLOW_DIRECTION].set(HYGRION::KeywordList::Keyword("FieldCond::intpara_t", FC::IP_FLOW_DIRECTION),
														direction);
			}
			catch (KOR::Exception &) {
				logError(tr("Invalid FLOW_DIRECTION '%2' in field condition definition '%1', skipped")
					.arg(name, htmlEscaped(flowDirection)));
			}
		}

		// any other word than the six of a switch ends the conversion
		for (const auto & f : FLAGS) {
			// An absent switch leaves its flag unset, which differs from setting it to off.
			const std::string value = findKeywordValue(block, f.first);
			if (!value.empty())
				fc.m_flag[f.second].set(HYGRION::KeywordList::Keyword("FieldCond::flag_t", f.second), value);
		}

		// The name stays empty when a time is missing; the message is logged only if both are
		// given and one is not a readable time.
		fc.m_scheduleName = importOnOffSchedule(block,
			tr("Invalid START_TIME or END_TIME parameters in field condition definition '%1', skipped").arg(name));
		m_project.m_conditions.m_fcList.push_back(fc);
	}
}
