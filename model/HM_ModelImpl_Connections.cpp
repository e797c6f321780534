// Links between the definitions of the project: conditions, interfaces, schedules and output grids by name.

#include "HM_ModelImpl.h"

#include <array>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

namespace HYGRION_MODEL {

namespace {

/*! Links the condition to the first schedule named exactly like its schedule reference; nothing
	for an empty reference. Throws KOR::Exception ("[ModelImpl::assignSchedule]") when no
	schedule carries the name.
*/
template <typename Condition>
void assignSchedule(Condition & condition, const std::vector<HYGRION::Schedule> & schedules) {
	if (condition.m_scheduleName.empty())
		return;
	for (const HYGRION::Schedule & s : schedules)
		if (s.m_name == condition.m_scheduleName) {
			condition.m_schedule = &s;
			return;
		}
	throw KOR::Exception(KOR::FormatString("Invalid schedule reference '%1'. There is no schedule with this ID.")
						 .arg(condition.m_scheduleName), "[ModelImpl::assignSchedule]");
}

} // namespace


void ModelImpl::setupConnections() {
	const char * const FUNC_ID = "[ModelImpl::setupConnections]";

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Connecting Definitions\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	HYGRION::Conditions & conditions = m_project.m_conditions;
	try {
		for (HYGRION::BoundaryCond & bc : conditions.m_bcList)
			bc.assignClimateCond(conditions.m_ccList);
		for (HYGRION::FieldCond & fc : conditions.m_fcList)
			fc.assignClimateCond(conditions.m_ccList);
		for (HYGRION::Interface & iface : conditions.m_interfaceList)
			iface.assignBoundaryCond(conditions.m_bcList);
		for (HYGRION::BoundaryCond & bc : conditions.m_bcList)
			assignSchedule(bc, conditions.m_scheduleList);
		for (HYGRION::FieldCond & fc : conditions.m_fcList)
			assignSchedule(fc, conditions.m_scheduleList);
		for (HYGRION::OutputFile & output : m_project.m_outputs.m_outputDefinitions)
			output.assignGrid(m_project.m_outputs.m_grids);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error linking definitions!", FUNC_ID);
	}

	// conditions that take a quantity from the location climate need valid data of it
	const std::array<int, MTEO::ClimateDataLoader::NUM_ClimateQuantity> & checkBits =
		m_solarRadiationModel.m_climateDataLoader.m_checkBits;
	const std::string skyEmission =
		HYGRION::ClimateCond::locationClimateName(HYGRION::ClimateCond::CC_LW_RADIATION_SKY_EMISSION);
	const std::string windDirection = HYGRION::ClimateCond::locationClimateName(HYGRION::ClimateCond::CC_WIND_DIRECTION);
	for (const HYGRION::Interface & iface : conditions.m_interfaceList) {
		for (const std::vector<const HYGRION::BoundaryCond *> & list : iface.m_boundaryConds) {
			if (list.size() != 1)
				continue;
			const HYGRION::BoundaryCond & bc = *list.front();
			if (bc.m_type == HYGRION::BoundaryCond::BC_LONG_WAVE_RADIATION
				&& bc.m_kind == HYGRION::BoundaryCond::BK_LONGWAVECOMPONENTS
				&& bc.m_ccReferences[HYGRION::ClimateCond::CC_LW_RADIATION_SKY_EMISSION] == skyEmission
				&& checkBits[MTEO::ClimateDataLoader::LWRadiationSkyEmission] != 0)
			{
				throw KOR::Exception(KOR::FormatString("Longwave radiation in interface '%1' set but no valid climate data "
													   "for counter radiation exist.").arg(iface.m_name), FUNC_ID);
			}
			if (bc.m_type == HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN
				&& bc.m_kind == HYGRION::BoundaryCond::BK_STANDARDRAINMODEL
				&& bc.m_ccReferences[HYGRION::ClimateCond::CC_WIND_DIRECTION] == windDirection
				&& checkBits[MTEO::ClimateDataLoader::WindDirection] != 0)
			{
				throw KOR::Exception(KOR::FormatString("Driving rain in interface '%1' set but no valid climate data for "
													   "wind direction exist.").arg(iface.m_name), FUNC_ID);
			}
		}
	}
}

} // namespace HYGRION_MODEL
