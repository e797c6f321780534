// The CONDITIONS section of a version-5 project: its seven sub-sections, converted in a fixed
// order (climate conditions first, since the others refer to them by name), the interfaces
// built from the boundary-condition selections, and the default initial conditions.
#include "HyrProjectImportDialog.h"

#include <map>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include <HYGRION_Init.h>
#include <HYGRION_KeywordList.h>

#include "HyrImportKeywordUtils.h"

namespace {

/*! Sub-sections of the CONDITIONS section, in the order of their titles below. */
enum ConditionSubsection {
	CS_WALLS,
	CS_CLIMATE_CONDITIONS,
	CS_BOUNDARY_CONDITIONS,
	CS_INITIAL_CONDITIONS,
	CS_CONTACT_CONDITIONS,
	CS_DEFAULT_CONDITIONS,
	CS_FIELD_CONDITIONS
};

} // namespace


void HyrProjectImportDialog::importConditions(const BoundaryConditionSelections & boundaryConditionSelections) {
	const char * const FUNC_ID = "[HyrProjectImportDialog::importConditions]";
	const KeywordLines & lines = m_sections[S_CONDITIONS];
	const std::vector<KeywordLines> subsections = lines.sections({ "WALLS", "CLIMATE_CONDITIONS", "BOUNDARY_CONDITIONS",
		"INITIAL_CONDITIONS", "CONTACT_CONDITIONS", "DEFAULT_CONDITIONS", "FIELD_CONDITIONS" }, "#;");

	logInfo(tr("Importing CLIMATE_CONDITIONS section..."));
	importClimateConditions(subsections[CS_CLIMATE_CONDITIONS]);

	std::map<std::string, std::string> boundaryConditionWalls;
	logInfo(tr("Importing BOUNDARY_CONDITIONS section..."));
	importBoundaryConditions(subsections[CS_BOUNDARY_CONDITIONS], boundaryConditionWalls);

	logInfo(tr("Generating INTERFACES..."));
	importInterfaces(subsections[CS_WALLS], subsections[CS_BOUNDARY_CONDITIONS], boundaryConditionSelections,
					 boundaryConditionWalls);

	logInfo(tr("Importing FIELD_CONDITIONS section..."));
	importFieldConditions(subsections[CS_FIELD_CONDITIONS]);
	logInfo(tr("Importing CONTACT_CONDITIONS section..."));
	importContactConditions(subsections[CS_CONTACT_CONDITIONS]);
	logInfo(tr("Importing INITIAL_CONDITIONS section..."));
	importInitialConditions(subsections[CS_INITIAL_CONDITIONS]);

	// the two keywords count wherever they stand in the section
	logInfo(tr("Importing DEFAULT_CONDITIONS section..."));
	try {
		const struct { HYGRION::Init::defaultInitialCondition_t index; const char * keyword; } defaults[] = {
			{ HYGRION::Init::DIC_TEMPERATURE,		"DEFAULT_TEMPERATURE" },
			{ HYGRION::Init::DIC_RELATIVE_HUMIDITY,	"DEFAULT_RELHUM" },
		};
		// a text without number or unit keeps the default of the new project (and the line is named)
		for (const auto & d : defaults)
			setParameterFromLine(m_project.m_init.m_defaultInitialCondition[d.index],
								 HYGRION::KeywordList::Keyword("Init::defaultInitialCondition_t", d.index), lines, d.keyword,
								 HYGRION::KeywordList::Unit("Init::defaultInitialCondition_t", d.index));
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error converting default initial conditions.", FUNC_ID);
	}
}


void HyrProjectImportDialog::importClimateReferences(const KeywordLines & block,
													 std::string (&references)[HYGRION::ClimateCond::NUM_CC])
{
	using CC = HYGRION::ClimateCond;
	// boundary and field conditions name no radiation components, cloud cover, sky temperature,
	// mass flux, air flow or change rates of version 5
	static const std::map<std::string, CC::condition_t> KEYWORDS = {
		{ "TEMPER",			CC::CC_TEMPERATURE },
		{ "RELHUM",			CC::CC_RELATIVE_HUMIDITY },
		{ "VAPPRESS",		CC::CC_VAPOR_PRESSURE },
		{ "GASPRESS",		CC::CC_GAS_PRESSURE },
		{ "NORRAIN",		CC::CC_RAIN_FLUX_NORMAL },
		{ "HORRAIN",		CC::CC_RAIN_FLUX_HORIZONTAL },
		{ "WINDDIR",		CC::CC_WIND_DIRECTION },
		{ "WINDVEL",		CC::CC_WIND_VELOCITY },
		{ "SHWRAD",			CC::CC_SW_RADIATION_IMPOSED },
		{ "LOWRAD",			CC::CC_LW_RADIATION_FLUX },
		{ "SKYEMISS",		CC::CC_LW_RADIATION_SKY_EMISSION },
		{ "GRNDEMISS",		CC::CC_LW_RADIATION_GROUND_EMISSION },
		{ "PREHEAD",		CC::CC_PRESSURE_HEAD },
		{ "WATFLUXDENS",	CC::CC_WATER_FLUX },
		{ "HEATFLUXDENS",	CC::CC_HEAT_FLUX },
		{ "VOCDENSG",		CC::CC_VOC_DENSITY },
		{ "WATSOURCE",		CC::CC_WATER_SOURCE },
		{ "ENESOURCE",		CC::CC_ENERGY_SOURCE },
		{ "VOCSOURCE",		CC::CC_VOC_SOURCE },
		{ "VOLFLUIDFLUX",	CC::CC_FLUID_FLOW_RATE },
		{ "PERCENTAGE",		CC::CC_PERCENTAGE },
	};
	for (const auto & k : KEYWORDS) {
		const std::string name = findKeywordValue(block, k.first);
		if (!name.empty())
			references[k.second] = name;
	}
}


std::string HyrProjectImportDialog::importOnOffSchedule(const KeywordLines & block, const QString & invalidMessage) {
	// one of the two alone makes no schedule: its line is named as not used
	const std::size_t startLine = findKeywordIndex(block, "START_TIME");
	const std::size_t endLine = findKeywordIndex(block, "END_TIME");
	if (startLine == block.size() || endLine == block.size())
		return std::string();
	const std::string startText = keywordValue(KOR::trim_copy(block[startLine], " \t\r"));
	const std::string endText = keywordValue(KOR::trim_copy(block[endLine], " \t\r"));
	if (startText.empty() || endText.empty())
		return std::string();
	block.use(startLine);
	block.use(endLine);
	KOR::Parameter start;
	KOR::Parameter end;
	// a schedule switches at points in time: other quantities would not read as one again
	const unsigned int seconds = KOR::Unit("s").base_id();
	// (checked here: a time in another unit is reported, and the schedule left out)
	if (setParameterFromText(start, "Start", startText, std::string(), std::string()) && start.IO_unit.base_id() == seconds
		&& setParameterFromText(end, "End", endText, std::string(), std::string()) && end.IO_unit.base_id() == seconds)
	{
		return findOrCreateOnOffSchedule(start, end);
	}
	logError(invalidMessage);
	return std::string();
}
