// The CONTACT_CONDITIONS sub-section of a version-5 project: air layers at material boundaries,
// foils and additional resistances between elements, with their humidity-dependent sd values.
#include "HyrProjectImportDialog.h"

#include <map>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_StringUtils.h>

#include <HYGRION_ContactCond.h>

#include "HyrImportKeywordUtils.h"

void HyrProjectImportDialog::importContactConditions(const KeywordLines & lines) {
	using KC = HYGRION::ContactCond;
	static const std::map<std::string, KC::condition_t> TYPES = {
		{ "AIR_MAT_HEATCOND",		KC::KC_AIR_MATERIAL_BOUNDARY },
		{ "AIR_MAT_VAPDIFF",		KC::KC_AIR_MATERIAL_BOUNDARY },
		{ "FOIL",					KC::KC_FOIL },
		{ "FOIL_ADAPTIVE",			KC::KC_FOIL_ADAPTIVE },
		{ "ADDITIONAL_RESISTANCE",	KC::KC_ADDITIONAL_RESISTANCE },
	};
	static const std::map<std::string, KC::kind_t> KINDS = {
		{ "EXCHANGE",				KC::KK_EXCHANGE },
		{ "EXCHANGE_VEL",			KC::KK_EXCHANGE_VELOCITY_DEPENDENT },
		{ "DIRECTION_DEPENDENT",	KC::KK_DIRECTION_DEPENDENT },
		{ "DIRECTION_INDEPENDENT",	KC::KK_DIRECTION_INDEPENDENT },
	};
	static const std::map<std::string, KC::para_t> PARAMETERS = {
		{ "HEATCONDRES",		KC::P_HEAT_CONDUCTION_RESISTANCE },
		// the sd value, not the resistance
		{ "VAPDIFFRES",			KC::P_VAPOR_DIFFUSION_SD },
		{ "WATCONDRES",			KC::P_WATER_CONDUCTION_RESISTANCE },
		{ "AIRCONVRES",			KC::P_AIR_CONVECTION_RESISTANCE },
		{ "SALDIFFRES",			KC::P_SALT_DIFFUSION_RESISTANCE },
		{ "EXCOEFF",			KC::P_HEAT_EXCHANGE_COEFFICIENT },
		{ "EXCH_SLOPE",			KC::P_HEAT_EXCHANGE_SLOPE },
		{ "EXCH_EXP",			KC::P_HEAT_EXCHANGE_EXPONENT },
		{ "WEIGHT_FACTOR_POS",	KC::P_WEIGHT_FACTOR_POS },
		{ "WEIGHT_FACTOR_NEG",	KC::P_WEIGHT_FACTOR_NEG },
		{ "SCALING_A_POS",		KC::P_SCALING_A_POS },
		{ "SCALING_B_POS",		KC::P_SCALING_B_POS },
		{ "SCALING_C_POS",		KC::P_SCALING_C_POS },
		{ "SCALING_A_NEG",		KC::P_SCALING_A_NEG },
		{ "SCALING_B_NEG",		KC::P_SCALING_B_NEG },
		{ "SCALING_C_NEG",		KC::P_SCALING_C_NEG },
	};
	static const std::map<std::string, KC::function_t> FUNCTIONS = {
		{ "sd+(rh)",	KC::FT_SD_POS },
		{ "sd-(rh)",	KC::FT_SD_NEG },
	};

	for (const KeywordLines & block : lines.blocks("CONTACT_COND")) {
		KC kc;
		kc.m_name = findKeywordValue(block, "NAME");
		const QString name = htmlEscaped(kc.m_name);

		const std::string type = findKeywordValue(block, "TYPE");
		const auto typeIt = TYPES.find(type);
		if (typeIt == TYPES.end()) {
			logError(tr("Invalid or unrecognized type '%2' in contact condition definition '%1', skipped")
				.arg(name, htmlEscaped(type)));
			continue;
		}
		kc.m_type = typeIt->second;
		const std::size_t kindLine = findKeywordIndex(block, "KIND");
		const std::string kind = findKeywordValue(block, "KIND");
		const auto kindIt = KINDS.find(kind);
		if (kindIt != KINDS.end()) {
			kc.m_kind = kindIt->second;
		}
		else if (kc.m_type == KC::KC_AIR_MATERIAL_BOUNDARY || kc.m_type == KC::KC_FOIL_ADAPTIVE) {
			// these types are read only with their kind; the others need none
			logError(tr("Invalid or unrecognized kind '%2' in contact condition definition '%1', skipped")
				.arg(name, htmlEscaped(kind)));
			continue;
		}
		else if (kindLine < block.size()) {
			// the others need none: a kind given is named, the condition stays without
			std::string known;
			for (const auto & k : KINDS)
				known += (known.empty() ? "" : ", ") + k.first;
			block.notUnderstood(kindLine, known);
		}

		// a value without unit is left out (and its line named)
		importParameters(block, PARAMETERS, "ContactCond::para_t", kc.m_para);
		kc.m_foilName = findKeywordValue(block, "FOIL_NAME");
		// "yes" and "no" in any letter case
		if (findKeywordWord(block, "SD_POSITIVE_DIRECTION", YES_NO, true) == "yes")
			defineFlag(kc.m_flag[KC::F_SD_POSITIVE_DIRECTION], "ContactCond::flag_t", KC::F_SD_POSITIVE_DIRECTION, true);

		// a function table: the line "FUNCTION = <name>", then a line of x and a line of y values
		for (std::size_t j = 0; j < block.size(); ) {
			const std::string head = "FUNCTION";
			if (!isKeywordLine(KOR::trim_copy(block[j], " \t\r"), head)) {
				++j;
				continue;
			}
			block.use(j);
			const std::string function = keywordValue(block[j]);
			const auto functionIt = FUNCTIONS.find(function);
			if (functionIt == FUNCTIONS.end()) {
				logError(tr("Invalid or unrecognized function '%2' in contact condition definition '%1', skipped")
					.arg(name, htmlEscaped(function)));
			}
			else {
				bool read = false;
				if (j + 2 < block.size()) {
					block.use(j + 1);
					block.use(j + 2);
					KOR::LinearSpline spline;
					try {
						spline.read(block[j + 1], block[j + 2]);
						read = true;
					}
					catch (KOR::Exception &) {
					}
					if (read)
						kc.m_functions[functionIt->second] = spline;
				}
				// a table cut short is as unreadable as a wrong one
				if (!read)
					logError(tr("Error parsing function '%2' in contact condition definition '%1', skipped")
						.arg(name, htmlEscaped(function)));
			}
			// the two data lines are no keyword lines
			j += 3;
		}
		m_project.m_conditions.m_kcList.push_back(kc);
	}
}
