// Links between the definitions of the project: conditions, interfaces, schedules and output grids by name.

#include "HM_ModelImpl.h"

#include <array>
#include <set>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

#include "HM_LocationClimateCheck.h"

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

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;
typedef HYGRION::FieldCond FC;

/*! True when a boundary condition of this type and kind reads the climate quantity in a run
	(wind direction and counter radiation aside, which have checks of their own).
*/
bool readsClimate(const BC & bc, CC::condition_t quantity) {
	const bool rainModel = bc.m_type == BC::BC_WIND_DRIVEN_RAIN
						   && (bc.m_kind == BC::BK_STANDARDRAINMODEL || bc.m_kind == BC::BK_ASHRAE160RAINMODEL);
	const bool vapourPressure = bc.m_flag[BC::F_USE_VAPOR_PRESSURE].isEnabled();
	switch (quantity) {
		case CC::CC_TEMPERATURE :
			// the air, rain or water temperature of every process but radiation and imposed heat flux
			return bc.m_type != BC::BC_SHORT_WAVE_RADIATION && bc.m_type != BC::BC_LONG_WAVE_RADIATION
				   && !(bc.m_type == BC::BC_HEAT_CONDUCTION && bc.m_kind == BC::BK_IMPOSEDFLUX);
		case CC::CC_RELATIVE_HUMIDITY :
			return bc.m_type == BC::BC_WIND_DRIVEN_RAIN
				   || ((bc.m_type == BC::BC_VAPOR_DIFFUSION || bc.m_type == BC::BC_AIR_CONVECTION) && !vapourPressure);
		case CC::CC_GAS_PRESSURE :
			return bc.m_type == BC::BC_AIR_CONVECTION;
		case CC::CC_RAIN_FLUX_HORIZONTAL :
			return rainModel;
		case CC::CC_WIND_VELOCITY :
			return rainModel || ((bc.m_type == BC::BC_HEAT_CONDUCTION || bc.m_type == BC::BC_VAPOR_DIFFUSION)
								 && bc.m_kind == BC::BK_EXCHANGEVELOCITY);
		default :
			return false;
	}
}

/*! True when a field condition of this type reads the climate quantity in a run. */
bool readsClimate(const FC & fc, CC::condition_t quantity) {
	switch (fc.m_type) {
		case FC::FC_AIR_CHANGE :
		case FC::FC_CONVECTIVE_SOURCE :
			return quantity == CC::CC_TEMPERATURE || quantity == CC::CC_RELATIVE_HUMIDITY;
		case FC::FC_GROUND_WATER_FLOW :
		case FC::FC_HEAT_EXCHANGER :
			return quantity == CC::CC_TEMPERATURE;
		default :
			return false;
	}
}

/*! True when the linked climate condition of the quantity is the location climate's own. */
bool fromLocation(const CC * const climateConds[], CC::condition_t quantity) {
	const CC * cc = climateConds[quantity];
	return cc != nullptr && cc->m_kind == CC::CK_MTEO && cc->m_name == CC::locationClimateName(quantity);
}

/*! The quantities checked for every condition, in this order. */
const CC::condition_t CHECKED_QUANTITIES[] = {
	CC::CC_TEMPERATURE, CC::CC_RELATIVE_HUMIDITY, CC::CC_GAS_PRESSURE, CC::CC_RAIN_FLUX_HORIZONTAL, CC::CC_WIND_VELOCITY
};

/*! The transport process of a boundary condition as the messages name it. */
const char * processText(BC::condition_t type) {
	switch (type) {
		case BC::BC_HEAT_CONDUCTION :		return "Heat conduction";
		case BC::BC_VAPOR_DIFFUSION :		return "Vapour diffusion";
		case BC::BC_WIND_DRIVEN_RAIN :		return "Driving rain";
		case BC::BC_SHORT_WAVE_RADIATION :	return "Short wave radiation";
		case BC::BC_LONG_WAVE_RADIATION :	return "Longwave radiation";
		case BC::BC_WATER_CONTACT :			return "Water contact";
		case BC::BC_AIR_CONVECTION :		return "Air convection";
		case BC::BC_VOC_DIFFUSION :			return "VOC diffusion";
		case BC::BC_SOLUTION_CONTACT :		return "Solution contact";
		default :							return "Boundary condition";
	}
}

/*! The source of a field condition as the messages name it. */
const char * sourceText(FC::condition_t type) {
	switch (type) {
		case FC::FC_AIR_CHANGE :			return "Air change";
		case FC::FC_CONVECTIVE_SOURCE :		return "Convective moisture source";
		case FC::FC_GROUND_WATER_FLOW :		return "Ground water flow";
		case FC::FC_HEAT_EXCHANGER :		return "Heat exchanger";
		default :							return "Field condition";
	}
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
	if (!m_project.m_init.m_climateDataFilePath.isValid())
		return;

	// Every other quantity of the location climate that a condition reads, in every condition
	// of an interface and every assigned field condition. The standard radiation model reads
	// the radiation of the location climate whatever its references say.
	const MTEO::ClimateDataLoader & location = m_solarRadiationModel.m_climateDataLoader;
	const KOR::Path & file = m_project.m_init.m_climateDataFilePath;
	for (const HYGRION::Interface & iface : conditions.m_interfaceList) {
		for (const std::vector<const BC *> & list : iface.m_boundaryConds) {
			for (const BC * bc : list) {
				if (bc == nullptr)
					continue;
				const std::string subject = KOR::FormatString("%1 in interface '%2'").arg(processText(bc->m_type))
											.arg(iface.m_name).str();
				for (CC::condition_t quantity : CHECKED_QUANTITIES)
					if (readsClimate(*bc, quantity) && fromLocation(bc->m_climateConds, quantity))
						checkLocationClimateData(location, locationClimateQuantity(quantity), subject, file, FUNC_ID);
				if (bc->m_type == BC::BC_SHORT_WAVE_RADIATION && bc->m_kind == BC::BK_STANDARDRADIATIONMODEL) {
					checkLocationClimateData(location, MTEO::ClimateDataLoader::SWRadiationDirect, subject, file, FUNC_ID);
					checkLocationClimateData(location, MTEO::ClimateDataLoader::SWRadiationDiffuse, subject, file, FUNC_ID);
				}
			}
		}
	}
	std::set<std::string> assigned;
	for (const HYGRION::Assignment & a : m_project.m_assignments.m_assignmentList)
		if (a.m_type == HYGRION::Assignment::ST_FIELDCOND)
			assigned.insert(a.m_referenceName);
	for (const FC & fc : conditions.m_fcList) {
		if (assigned.count(fc.m_name) == 0)
			continue;
		const std::string subject = KOR::FormatString("%1 in field condition '%2'").arg(sourceText(fc.m_type))
									.arg(fc.m_name).str();
		for (CC::condition_t quantity : CHECKED_QUANTITIES)
			if (readsClimate(fc, quantity) && fromLocation(fc.m_climateConds, quantity))
				checkLocationClimateData(location, locationClimateQuantity(quantity), subject, file, FUNC_ID);
	}
}

} // namespace HYGRION_MODEL
