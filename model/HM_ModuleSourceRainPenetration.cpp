/*
 * Releases part of the rain that hits an interface as a moisture source inside the construction,
 * together with its enthalpy. Set-up checks each rain source condition of an element and remembers
 * the interface it names. During the evaluation updateSources() finds the active rain condition on
 * that interface, computes the normal rain load, spreads a fraction of it over the thickness of
 * the range and throttles it near saturation. The list of remembered interfaces is filled at
 * set-up and just read afterwards.
 */
#include "HM_ModuleSourceRainPenetration.h"

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_math.h>

#include <HYGRION_KeywordList.h>

#include <MM_Material.h>

#include "HM_AbstractModuleBCFlux.h"
#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"
#include "HM_RainLoadHelper.h"

namespace HYGRION_MODEL {

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;
typedef HYGRION::FieldCond FC;

// Shared by the helpers below, so that their errors name the method that called them.
const char * const PREPARE_FUNC_ID = "[ModuleSourceRainPenetration::prepareCalculations]";

/*! Width of the saturation throttle (m3/m3). */
const double SATURATION_RAMP = 1e-6;

/*! The first interface of the model's project with the name; null when none. */
const HYGRION::Interface * findInterface(const std::string & name) {
	// The result points into the project's own list, so a stored pointer stays valid only as long
	// as that list is not reallocated.
	for (const HYGRION::Interface & iface : ModelImpl::m_self->m_project.m_conditions.m_interfaceList)
		if (iface.m_name == name)
			return &iface;
	return nullptr;
}

void requireCC(const BC & bc, CC::condition_t type) {
	if (bc.m_climateConds[type] == nullptr)
		Exceptions::missingCC(PREPARE_FUNC_ID, type, &bc);
}

void requireInterfacePara(const HYGRION::Interface & iface, HYGRION::Interface::para_t para) {
	// An empty name means that the parameter was not given; its value is not examined.
	if (iface.m_para[para].name.empty())
		Exceptions::missingInterfaceParameter(PREPARE_FUNC_ID, &iface, para);
}

/*! Checks one RainSource condition: its interface and that interface's rain conditions.
	Returns the interface.
*/
const HYGRION::Interface * checkRainSource(const FC & fc) {
	const HYGRION::Interface * iface = findInterface(fc.m_otherInterfaceReference);
	if (iface == nullptr)
		throw KOR::Exception(KOR::FormatString("Missing interface reference in field condition '%1' with type '%2'.\n"
											   "Interface %3 needs to be specified completly.")
							 .arg(fc.m_name).arg(HYGRION::KeywordList::Description("FieldCond::condition_t", fc.m_type))
							 .arg(fc.m_otherInterfaceReference), PREPARE_FUNC_ID);
	// All rain conditions of the interface are checked, including those inactive at present,
	// because their schedules may activate them later.
	for (const BC * bc : iface->m_boundaryConds[BC::BC_WIND_DRIVEN_RAIN]) {
		if (bc == nullptr)
			continue;
		// Needed for every kind: the air temperature decides whether rain counts at all and sets
		// the enthalpy of the water.
		requireCC(*bc, CC::CC_TEMPERATURE);
		switch (bc->m_kind) {
			// The standard model needs the inclination in addition to everything the next case
			// asks for, hence the fall through.
			case BC::BK_STANDARDRAINMODEL :
				requireInterfacePara(*iface, HYGRION::Interface::P_INCLINATION);
				[[fallthrough]];	// the same references as the ASHRAE model
			case BC::BK_ASHRAE160RAINMODEL :
				requireInterfacePara(*iface, HYGRION::Interface::P_ORIENTATION);
				requireCC(*bc, CC::CC_RAIN_FLUX_HORIZONTAL);
				requireCC(*bc, CC::CC_WIND_DIRECTION);
				requireCC(*bc, CC::CC_WIND_VELOCITY);
				break;
			// The flux is already normal to the surface, so neither wind data nor the orientation
			// of the interface is required.
			case BC::BK_IMPOSEDFLUX :
				requireCC(*bc, CC::CC_RAIN_FLUX_NORMAL);
				break;
			default :
				throw KOR::Exception(KOR::FormatString(" Invalid kind type of the boundary condition '%1'!")
									 .arg(bc->m_name), PREPARE_FUNC_ID);
		}
	}
	return iface;
}

} // namespace


const HYGRION::BoundaryCond * ModuleSourceRainPenetration::activeBCParametrization(const HYGRION::Interface * iface,
																				   HYGRION::BoundaryCond::condition_t type)
{
	// Uses the selection of the boundary flux modules, so that this source and those modules pick
	// the same condition.
	return AbstractModuleBCFlux::activeBCParametrization(iface, type);
}


void ModuleSourceRainPenetration::prepareCalculations(unsigned int element) {
	// every RainSource condition of the element, not only the one active now: a schedule may
	// switch to another later
	for (const FC * fc : ModelImpl::m_self->m_elements[element].m_fieldConditions) {
		if (fc == nullptr || fc->m_type != FC::FC_RAIN_SOURCE)
			continue;
		const HYGRION::Interface * iface = checkRainSource(*fc);
		bool known = false;
		// One condition usually covers many elements, and this method runs for each of them.
		// Searching first keeps a single entry per condition, and a repeated set-up refreshes its
		// interface. Because the vector may grow here, calls for different elements must not run
		// at the same time.
		for (std::pair<const FC *, const HYGRION::Interface *> & entry : m_interfaces)
			if (entry.first == fc) {
				entry.second = iface;
				known = true;
			}
		if (!known)
			m_interfaces.push_back(std::make_pair(fc, iface));
	}
}


void ModuleSourceRainPenetration::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureLoadRainPenetration, BET_MOISTURE));
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureLoadEnthalpyRainPenetration,
									BET_HEAT));
}


void ModuleSourceRainPenetration::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_liquidContentIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	QUANTITIES::State::LiquidContent));
	m_storageContent = StorageContent::resolve();
	m_moistureLoadIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE,
																   QUANTITIES::Source::MoistureLoadRainPenetration));
	m_moistureLoadEnthalpyIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureLoadEnthalpyRainPenetration));
}


void ModuleSourceRainPenetration::updateSources(unsigned int element) {
	ModelImpl & model = *ModelImpl::m_self;
	double * sources = model.m_elementSourceQuantities[element].data();
	// Cleared first, because each of the returns below stands for "no rain" and relies on both
	// slots being 0.
	sources[m_moistureLoadIndex] = 0;
	sources[m_moistureLoadEnthalpyIndex] = 0;
	const HYGRION::Element & e = model.m_elements[element];
	const FC * fc = activeParametrization(e, FC::FC_RAIN_SOURCE);
	if (fc == nullptr)
		return;
	// the interface resolved at set-up; a condition that was not checked is looked up by name
	const HYGRION::Interface * iface = nullptr;
	bool resolved = false;
	// Conditions are identified by address, not by name, so two conditions with the same name keep
	// separate interfaces.
	for (const std::pair<const FC *, const HYGRION::Interface *> & entry : m_interfaces)
		if (entry.first == fc) {
			iface = entry.second;
			resolved = true;
			break;
		}
	if (!resolved)
		iface = findInterface(fc->m_otherInterfaceReference);
	const BC * bc = activeBCParametrization(iface, BC::BC_WIND_DRIVEN_RAIN);
	if (bc == nullptr)
		return;

	const CC * temperature = bc->m_climateConds[CC::CC_TEMPERATURE];
	const double Ta = temperature != nullptr ? temperature->m_currentValue : 0;
	// Written as a negated comparison so that a temperature equal to the limit, or one that is not
	// a number, also ends without a source.
	if (!(bc->m_para[BC::P_MIN_RAIN_TEMPERATURE].value < Ta))
		return;
	const double gn = rainLoadNormal(*iface, *bc);
	// a load that is not positive (or not a number) is no rain
	if (!(gn > 0) || !(fc->m_thickness > 0))
		return;

	// A fraction of 0.01 of a load of 1e-3 kg/m2s over a thickness of 0.02 m gives 5e-4 kg/m3s.
	// The test above has already excluded a thickness of 0.
	double m = fc->m_para[FC::P_RAIN_FRACTION].value * gn / fc->m_thickness;
	// Ends here for a rain fraction that is 0, negative or not a number.
	if (!(m > 0))
		return;
	const double thetaL = m_storageContent(model.m_elementStateQuantities[element].data());
	const double thetaE = model.m_elementSaturations[element];
	// With THETA_EFF = 0.3 the throttle starts above 0.299999; a content of 0.2999995 leaves a
	// distance of 5e-7, half the ramp width. A full element returns with both slots still 0.
	if (thetaL > thetaE - SATURATION_RAMP) {
		if (thetaL >= thetaE)
			return;
		m *= KOR::scale2(thetaE - thetaL, SATURATION_RAMP);
	}
	sources[m_moistureLoadIndex] = m;
	// Uses the throttled rate, so that enthalpy is booked just for water that really enters, and
	// the air temperature instead of the element's, because the water arrives from outside.
	sources[m_moistureLoadEnthalpyIndex] = m * Ta * KOR::C_WATER;
}

} // namespace HYGRION_MODEL
