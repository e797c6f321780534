// The CLIMATE_CONDITIONS sub-section of a version-5 project: the named time series of climate
// quantities that boundary and field conditions refer to.
#include "HyrProjectImportDialog.h"

#include <map>

#include <KOR_StringUtils.h>

#include "HyrImportKeywordUtils.h"

// Turns each CLIMATE_COND block into a ClimateCond and appends it to the project's m_ccList, with
// static tables translating the old words into the enum values. TYPE and KIND are required: a
// block with an unknown word in either is logged and dropped, and the loop goes on with the next
// one. Parameters, file name and flags are optional and keep the state of a new condition when
// absent. importConditions runs this before the boundary and field conditions, which refer to the
// entries by name.
void HyrProjectImportDialog::importClimateConditions(const KeywordLines & lines) {
	using CC = HYGRION::ClimateCond;
	// Some pairs share one target: WATFLUXDENS and MASSFLUXDENS both become CC_WATER_FLUX,
	// AIRFLOWRATE and VOLFLUIDFLUX both CC_FLUID_FLOW_RATE, so the old word cannot be told from
	// the result. The lookup is case-sensitive.
	static const std::map<std::string, CC::condition_t> TYPES = {
		{ "TEMPER",			CC::CC_TEMPERATURE },
		{ "RELHUM",			CC::CC_RELATIVE_HUMIDITY },
		{ "VAPPRESS",		CC::CC_VAPOR_PRESSURE },
		{ "GASPRESS",		CC::CC_GAS_PRESSURE },
		{ "NORRAIN",		CC::CC_RAIN_FLUX_NORMAL },
		{ "HORRAIN",		CC::CC_RAIN_FLUX_HORIZONTAL },
		{ "WINDDIR",		CC::CC_WIND_DIRECTION },
		{ "WINDVEL",		CC::CC_WIND_VELOCITY },
		{ "SHWRAD",			CC::CC_SW_RADIATION_IMPOSED },
		{ "DIRRAD",			CC::CC_SW_RADIATION_DIRECT },
		{ "DIFRAD",			CC::CC_SW_RADIATION_DIFFUSE },
		{ "LOWRAD",			CC::CC_LW_RADIATION_FLUX },
		{ "CLOUDCOV",		CC::CC_CLOUD_COVERAGE },
		{ "SKYTEMP",		CC::CC_SKY_TEMPERATURE },
		{ "SKYEMISS",		CC::CC_LW_RADIATION_SKY_EMISSION },
		{ "GRNDEMISS",		CC::CC_LW_RADIATION_GROUND_EMISSION },
		{ "PREHEAD",		CC::CC_PRESSURE_HEAD },
		{ "WATFLUXDENS",	CC::CC_WATER_FLUX },
		{ "MASSFLUXDENS",	CC::CC_WATER_FLUX },
		{ "HEATFLUXDENS",	CC::CC_HEAT_FLUX },
		{ "VOCDENSG",		CC::CC_VOC_DENSITY },
		{ "WATSOURCE",		CC::CC_WATER_SOURCE },
		{ "ENESOURCE",		CC::CC_ENERGY_SOURCE },
		{ "VOCSOURCE",		CC::CC_VOC_SOURCE },
		{ "AIRFLOWRATE",	CC::CC_FLUID_FLOW_RATE },
		{ "VOLFLUIDFLUX",	CC::CC_FLUID_FLOW_RATE },
		{ "AIRCHANGERATE",	CC::CC_FLUID_CHANGE_RATE },
		{ "PERCENTAGE",		CC::CC_PERCENTAGE },
	};
	static const std::map<std::string, CC::kind_t> KINDS = {
		{ "CONSTANT",	CC::CK_CONSTANT },
		{ "SINUS",		CC::CK_SINUS },
		{ "2SINUS",		CC::CK_DOUBLESINUS },
		{ "DATLINEAR",	CC::CK_TABULATED_DATA },
	};
	static const std::map<std::string, CC::para_t> PARAMETERS = {
		{ "CONSTVALUE",		CC::P_CONSTANT_VALUE },
		{ "MEANVALUE",		CC::P_MEAN_VALUE },
		{ "AMPLITUDE1",		CC::P_AMPLITUDE1 },
		{ "OSCPERIOD1",		CC::P_OSC_PERIOD1 },
		{ "PHASESHIFT1",	CC::P_PHASE_SHIFT1 },
		{ "AMPLITUDE2",		CC::P_AMPLITUDE2 },
		{ "OSCPERIOD2",		CC::P_OSC_PERIOD2 },
		{ "PHASESHIFT2",	CC::P_PHASE_SHIFT2 },
		{ "SHIFTVALUE",		CC::P_SHIFT_VALUE },
	};
	// directory placeholders of version 5 and their current names
	static const std::map<std::string, std::string> PLACEHOLDERS = {
		{ "CLIMATE_DIR",		"${Climate Database}" },
		{ "USER_CLIMATE_DIR",	"${User Climate Database}" },
		{ "PROJECT_DIR",		"${Project Directory}" },
	};

	for (const KeywordLines & block : lines.blocks("CLIMATE_COND")) {
		CC cc;
		cc.m_name = findKeywordValue(block, "NAME");
		// The escaped copy serves the log messages only; m_name keeps the raw text, because
		// references are stored unescaped too.
		const QString name = htmlEscaped(cc.m_name);

		const std::string type = findKeywordValue(block, "TYPE");
		const auto typeIt = TYPES.find(type);
		if (typeIt == TYPES.end()) {
			logError(tr("Invalid or unrecognized type '%2' in climate condition definition '%1', skipped")
				.arg(name, htmlEscaped(type)));
			continue;
		}
		cc.m_type = typeIt->second;
		const std::string kind = findKeywordValue(block, "KIND");
		const auto kindIt = KINDS.find(kind);
		// An empty KIND matches no entry either, so there is no default kind.
		if (kindIt == KINDS.end()) {
			logError(tr("Invalid or unrecognized type '%2' in climate condition definition '%1', skipped")
				.arg(name, htmlEscaped(kind)));
			continue;
		}
		cc.m_kind = kindIt->second;

		// a value without unit is left out (and its line named)
		importParameters(block, PARAMETERS, "ClimateCond::para_t", cc.m_para);

		const std::string fileName = findKeywordValue(block, "FILENAME");
		if (!fileName.empty()) {
			KOR::Path path(fileName);
			if (path.hasPlaceholder()) {
				const auto it = PLACEHOLDERS.find(path.placeholderString());
				// For example, "$(CLIMATE_DIR)/a.dat" becomes "${Climate Database}/a.dat": the
				// braces change along with the name. A path with an unlisted placeholder, or with
				// none, is kept as written.
				if (it != PLACEHOLDERS.end())
					path = KOR::Path(KOR::replace_string(path.str(), "$(" + it->first + ")", it->second, KOR::ReplaceAll));
			}
			cc.m_filename = path;
		}

		// only the exact words change what the new condition assumes; another word is named
		if (findKeywordWord(block, "CYCLIC_DATA", YES_NO) == "no")
			defineFlag(cc.m_flag[CC::F_CYCLIC], "ClimateCond::flag_t", CC::F_CYCLIC, false);
		if (findKeywordWord(block, "USE_INTERPOLATION", YES_NO) == "no")
			defineFlag(cc.m_flag[CC::F_USE_INTERPOLATION], "ClimateCond::flag_t", CC::F_USE_INTERPOLATION, false);
		// The test is reversed here: this flag is defined only for "yes", the two above only for
		// "no". In the other cases the flag stays as constructed.
		if (findKeywordWord(block, "EXTEND_DATA", YES_NO) == "yes")
			defineFlag(cc.m_flag[CC::F_EXTEND_DATA], "ClimateCond::flag_t", CC::F_EXTEND_DATA, true);
		// Reached only with a valid type and kind. Blocks keep their file order, and equal names
		// are not merged.
		m_project.m_conditions.m_ccList.push_back(cc);
	}
}
