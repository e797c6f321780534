/*
 * Turns imposed ground water flow into a volumetric heat load with a first-order upwind difference
 * along one grid axis. At set-up the module registers its source slot, looks up the slot indices
 * and checks the flow conditions of an element. During the evaluation updateSources() combines the
 * velocity and inlet temperature of the active condition with the temperatures of the element and
 * its upstream neighbour. The indices start at 0, so they have to be resolved first, or slot 0
 * would be read and written.
 */
#include "HM_ModuleSourceGroundWaterFlow.h"

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_KeywordList.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleSourceGroundWaterFlow::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::ThermalLoadGroundWaterFlow, BET_HEAT));
}


void ModuleSourceGroundWaterFlow::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_thermalLoadIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE,
																  QUANTITIES::Source::ThermalLoadGroundWaterFlow));
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																  QUANTITIES::State::Temperature));
}


void ModuleSourceGroundWaterFlow::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceGroundWaterFlow::prepareCalculations]";
	const ModelImpl & model = *ModelImpl::m_self;
	const bool rsym = model.m_project.m_discretization.geometry() == HYGRION::Disc::GEOMETRY_RSYM;
	// every condition of the element: a schedule may activate any of them later
	for (const HYGRION::FieldCond * fc : model.m_elements[element].m_fieldConditions) {
		if (fc == nullptr || fc->m_type != HYGRION::FieldCond::FC_GROUND_WATER_FLOW)
			continue;
		const KOR::IntPara & direction = fc->m_intPara[HYGRION::FieldCond::IP_FLOW_DIRECTION];
		// An empty name marks a parameter that was not given. The value cannot show this, because
		// 0 is itself a direction (to left).
		if (direction.name.empty())
			throw KOR::Exception(KOR::FormatString("Missing parameter '%1' from FC GroundWaterFlow.")
								 .arg(HYGRION::KeywordList::Keyword("FieldCond::intpara_t",
																	HYGRION::FieldCond::IP_FLOW_DIRECTION)), FUNC_ID);
		if (rsym && direction.value != 2 && direction.value != 3)
			throw KOR::Exception("Cannot use media flow model in x and z-direction when using rotation symmetric geometry.",
								 FUNC_ID);
		if (fc->m_climateConds[HYGRION::ClimateCond::CC_VELOCITY] == nullptr)
			Exceptions::missingCC(FUNC_ID, HYGRION::ClimateCond::CC_VELOCITY, fc);
		if (fc->m_climateConds[HYGRION::ClimateCond::CC_TEMPERATURE] == nullptr)
			Exceptions::missingCC(FUNC_ID, HYGRION::ClimateCond::CC_TEMPERATURE, fc);
	}
}


void ModuleSourceGroundWaterFlow::updateSources(unsigned int element) {
	ModelImpl & model = *ModelImpl::m_self;
	double * sources = model.m_elementSourceQuantities[element].data();
	// Reset before the early returns below, so that an element whose condition is switched off by
	// its schedule, or whose flow stops, does not keep its last load.
	sources[m_thermalLoadIndex] = 0;
	const HYGRION::Element & e = model.m_elements[element];
	const HYGRION::FieldCond * fc = activeParametrization(e, HYGRION::FieldCond::FC_GROUND_WATER_FLOW);
	if (fc == nullptr)
		return;
	// (checked for every assigned condition at set-up)
	const double v = fc->m_climateConds[HYGRION::ClimateCond::CC_VELOCITY]->m_currentValue;
	// The sense of the flow comes from FlowDirection, not from the sign of the velocity: a
	// negative value gives no load instead of a reversed flow.
	if (v <= 0)
		return;
	const double Tin = fc->m_climateConds[HYGRION::ClimateCond::CC_TEMPERATURE]->m_currentValue;

	const unsigned int direction = static_cast<unsigned int>(fc->m_intPara[HYGRION::FieldCond::IP_FLOW_DIRECTION].value);
	// The cast to unsigned turns a negative direction into a very large number, so this one
	// comparison rejects both ends of the range before the value indexes the table.
	if (direction > 5)
		throw KOR::Exception("GroundWaterFlow field condition direction wrong.",
							 "[ModuleSourceGroundWaterFlow::updateSources]");
	// links: 0 left, 1 right, 2 bottom, 3 top, 4 back, 5 front; water flowing towards lower
	// coordinates (even directions) comes from the upper neighbour
	static const unsigned int UPSTREAM_LINK[6] = {1, 0, 3, 2, 5, 4};
	// Direction 1 (to right) picks link 0, the left neighbour; direction 2 (to bottom) picks link
	// 3, the one above.
	const HYGRION::Element * upstream = e.m_elementLinks[UPSTREAM_LINK[direction]];
	const double w = direction < 2 ? e.m_dx : direction < 4 ? e.m_dy : e.m_dz;

	const double T = model.m_elementStateQuantities[element][m_temperatureIndex];
	// Without an upstream neighbour the element lies at the inlet end of the grid, and the water
	// enters with the temperature of the climate condition.
	const double Tup = upstream != nullptr ? model.m_elementStateQuantities[upstream->m_n][m_temperatureIndex] : Tin;
	// Positive when the arriving water is warmer than the element. With a flow factor of 0.3, v =
	// 1e-5 m/s, 2 K difference and w = 0.1 m, the product RHO_W C_WATER is multiplied by 6e-5.
	sources[m_thermalLoadIndex] = fc->m_flowFactor * KOR::RHO_W * KOR::C_WATER * v * (Tup - T) / w;
}

} // namespace HYGRION_MODEL
