// The BOUNDARY_CONDITIONS sub-section of a version-5 project: the surface fluxes with their
// models, coefficients, driving climate conditions and time windows. Which wall a boundary
// condition belongs to is kept for the interfaces built afterwards.
#include "HyrProjectImportDialog.h"

#include <map>

#include <KOR_StringUtils.h>

#include <HYGRION_BoundaryCond.h>

#include "HyrImportKeywordUtils.h"

// Turns each block into one boundary condition and appends it to the project's list in file order.
// TYPE and KIND are checked first, so a block refused for either leaves no list entry and no wall,
// while the blocks after it are still converted.
void HyrProjectImportDialog::importBoundaryConditions(const KeywordLines & lines,
													  std::map<std::string, std::string> & boundaryConditionWalls)
{
	using BC = HYGRION::BoundaryCond;
	// The lookup needs the exact keyword; a word missing from this table makes the loop log a red
	// line and skip the block.
	static const std::map<std::string, BC::condition_t> TYPES = {
		{ "HEATCOND",	BC::BC_HEAT_CONDUCTION },
		{ "VAPDIFF",	BC::BC_VAPOR_DIFFUSION },
		{ "RAIN",		BC::BC_WIND_DRIVEN_RAIN },
		{ "SHWRAD",		BC::BC_SHORT_WAVE_RADIATION },
		{ "LOWRAD",		BC::BC_LONG_WAVE_RADIATION },
		{ "WATCONTC",	BC::BC_WATER_CONTACT },
		{ "AIRPRESS",	BC::BC_AIR_CONVECTION },
		{ "SOLCONTC",	BC::BC_SOLUTION_CONTACT },
	};
	static const std::map<std::string, BC::kind_t> KINDS = {
		{ "SURFVAL",		BC::BK_SURFACEVALUE },
		{ "IMPFLUX",		BC::BK_IMPOSEDFLUX },
		{ "EXCHANGE",		BC::BK_EXCHANGE },
		{ "EXCHANGE_VEL",	BC::BK_EXCHANGEVELOCITY },
		{ "STDRAIN",		BC::BK_STANDARDRAINMODEL },
		{ "SUNRADM",		BC::BK_STANDARDRADIATIONMODEL },
		{ "LRADCOMP",		BC::BK_LONGWAVECOMPONENTS },
	};
	static const std::map<std::string, BC::para_t> PARAMETERS = {
		{ "EXCOEFF",		BC::P_EXCHANGE_COEFFICIENT },
		{ "EXCH_SLOPE",		BC::P_EXCHANGE_SLOPE },
		{ "EXCH_EXP",		BC::P_EXCHANGE_EXPONENT },
		{ "EXPCOEFF",		BC::P_EXPOSURE_COEFFICIENT },
		{ "MINRTEMP",		BC::P_MIN_RAIN_TEMPERATURE },
		{ "SURABSOR",		BC::P_SURFACE_ABSORPTION_COEFFICIENT },
		{ "SUREMISS",		BC::P_SURFACE_EMISSION_COEFFICIENT },
		{ "BP_SD_VALUE",	BC::P_SD_VALUE },
	};

	for (const KeywordLines & block : lines.blocks("BOUND_COND")) {
		BC bc;
		bc.m_name = findKeywordValue(block, "NAME");
		// Only this copy is escaped, for the rich-text log; the condition and the wall map keep
		// the name as read.
		const QString name = htmlEscaped(bc.m_name);

		const std::string type = findKeywordValue(block, "TYPE");
		const auto typeIt = TYPES.find(type);
		if (typeIt == TYPES.end()) {
			// Both arguments go in with one arg() call, so a name that itself contains "%2" is not
			// filled with the type.
			logError(tr("Invalid or unrecognized type '%2' in boundary condition definition '%1', skipped")
				.arg(name, htmlEscaped(type)));
			continue;
		}
		bc.m_type = typeIt->second;
		const std::string kind = findKeywordValue(block, "KIND");
		const auto kindIt = KINDS.find(kind);
		if (kindIt == KINDS.end()) {
			logError(tr("Invalid or unrecognized kind '%2' in boundary condition definition '%1', skipped")
				.arg(name, htmlEscaped(kind)));
			continue;
		}
		bc.m_kind = kindIt->second;

		// a value without unit is left out (and its line named)
		importParameters(block, PARAMETERS, "BoundaryCond::para_t", bc.m_para);
		importClimateReferences(block, bc.m_ccReferences);

		// "yes" switches on, as the other version-5 switches do
		if (findKeywordWord(block, "BF_USE_VAPOR_PRESSURE", YES_NO) == "yes")
			defineFlag(bc.m_flag[BC::F_USE_VAPOR_PRESSURE], "BoundaryCond::flag_t", BC::F_USE_VAPOR_PRESSURE, true);

		// An empty result does not drop the condition: it is still added, with no schedule name.
		bc.m_scheduleName = importOnOffSchedule(block,
			tr("Invalid START_TIME or END_TIME parameters in boundary condition definition '%1', skipped").arg(name));

		const std::string wall = findKeywordValue(block, "WALLDATA");
		// Without WALLDATA the map stays untouched, so an entry from an earlier block of the same
		// name survives. Two blocks "A" with walls W1 and W2 give two list entries but the single
		// pair A to W2.
		if (!wall.empty())
			boundaryConditionWalls[bc.m_name] = wall;
		m_project.m_conditions.m_bcList.push_back(bc);
	}
}
