/*
 * Runs the air-flow solver and copies its pressures and side fluxes into the state and flux arrays
 * that the model shares between its modules. resolveQuantityIndices() has to come first, since
 * every later access goes through the slots it stores. A combined module then writes the air
 * permeability with writeAirPermeability(), and updatePressureField() lets the solver work on the
 * current states and publishes the result. The hooks of the time integration are empty, because
 * air adds no unknown to it.
 */
#include "HM_ModuleBEAir.h"

#include <cmath>

#include <KOR_Constants.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include "HM_AirSolver.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

KOR::Quantity state(const char * name) {
	return KOR::Quantity(KOR::Quantity::STATE, name);
}

} // namespace


ModuleBEAir::ModuleBEAir() {
}


// Defined here, where AirSolver is a complete type: the unique_ptr member could not delete its
// object with only the forward declaration of the header.
ModuleBEAir::~ModuleBEAir() {
}


void ModuleBEAir::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::GasPressure, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::GasPressureOffset, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::AirPermeability, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxAirConvection, BET_AIR));
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxAirConvection, BET_AIR));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::AirVelocityMagnitude, BET_AIR));
}


void ModuleBEAir::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_gasPressureIndex = model.resolveQuantityIndex(state(QUANTITIES::State::GasPressure));
	m_gasPressureOffsetIndex = model.resolveQuantityIndex(state(QUANTITIES::State::GasPressureOffset));
	m_airPermeabilityIndex = model.resolveQuantityIndex(state(QUANTITIES::State::AirPermeability));
	m_bcFluxAirConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxAirConvection));
	m_fluxAirConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxAirConvection));
	m_airVelocityMagnitudeIndex = model.resolveQuantityIndex(state(QUANTITIES::State::AirVelocityMagnitude));
}


void ModuleBEAir::equationTypes(BalanceEquationTypes *) const {
}


void ModuleBEAir::setInitialConditions(unsigned int element, double *) {
	// Holds until the first updatePressureField() replaces it with the solver's pressure.
	ModelImpl::m_self->m_elementStateQuantities[element][m_gasPressureIndex] = KOR::GASPRESS_REF;
}


// The air states come from updatePressureField() and not from y, so there is nothing to derive
// here.
int ModuleBEAir::updateStates(unsigned int, const double *) {
	return 0;
}


void ModuleBEAir::updatePressureField() {
	ModelImpl & model = *ModelImpl::m_self;
	// The solver needs the resolved slots, the elements, the sides and the bandwidth of the model,
	// so it is built at the first update and then kept. Tolerances and the buoyancy flag are read
	// at this point only.
	if (!m_airSolver) {
		const unsigned int temperatureIndex = model.resolveQuantityIndex(state(QUANTITIES::State::Temperature));
		const unsigned int permeabilityIndex = model.resolveQuantityIndex(state(QUANTITIES::State::AirPermeability));
		const HYGRION::Init & init = model.m_project.m_init;
		const KOR::Parameter * para = init.m_solverSettings.m_para;
		std::unique_ptr<AirSolver> solver(new AirSolver(model.m_elementStateQuantities, model.m_elements,
			model.m_sides, temperatureIndex, permeabilityIndex, model.m_halfBandwidth, model.m_halfBandwidth,
			para[HYGRION::SolverSettings::P_ABS_TOL_AIR].value, para[HYGRION::SolverSettings::P_REL_TOL].value,
			init.m_flag[HYGRION::Init::SF_USE_BOUYANCY_GAS].isEnabled()));
		// The member is set only once init() has returned. If it throws, the local pointer frees
		// the solver and the next call starts again from a null member.
		solver->init();
		m_airSolver = std::move(solver);
	}
	m_airSolver->updateAirFlowField(model.m_scheduleTime);

	const std::vector<double> & p = m_airSolver->m_pressure;
	const std::vector<double> & g = m_airSolver->m_sideFlux;
	for (unsigned int e = 0; e < model.m_nElements; ++e) {
		std::vector<double> & states = model.m_elementStateQuantities[e];
		states[m_gasPressureIndex] = p[e];
		states[m_gasPressureOffsetIndex] = p[e] - KOR::GASPRESS_REF;
		const HYGRION::Element & el = model.m_elements[e];
		double sum = 0;
		for (unsigned int d = 0; d < 3; ++d) {
			const HYGRION::Side * lower = el.m_sides[2 * d];
			const HYGRION::Side * upper = el.m_sides[2 * d + 1];
			// An axis counts only if the element has a side at both of its ends.
			if (lower == nullptr || upper == nullptr)
				continue;
			// Absolute values keep fluxes of opposite sign from cancelling. The sum is twice the
			// mean flux of the axis, which the factor 2 below the root makes up for: side fluxes
			// of 0.02 and -0.04 kg/m2s along x alone give c = 0.06 and a magnitude of 0.03 /
			// RHO_AIR.
			const double c = std::fabs(g[lower->m_index]) + std::fabs(g[upper->m_index]);
			sum += c * c;
		}
		states[m_airVelocityMagnitudeIndex] = std::sqrt(sum) / (2 * KOR::RHO_AIR);
	}
	for (const HYGRION::Side & s : model.m_sides)
		model.m_sideFluxQuantities[s.m_index][s.m_interface != nullptr ? m_bcFluxAirConvectionIndex
																	   : m_fluxAirConvectionIndex] = g[s.m_index];
}


void ModuleBEAir::writeAirPermeability(unsigned int element, double thetal) const {
	ModelImpl & model = *ModelImpl::m_self;
	const MM::Material & m = *model.m_elements[element].m_material;
	double kg = 0;
	// For airtight materials the Kg function is not evaluated at all.
	if (!(m.m_identification.m_flags & MM::MaterialIdentification::AIR_TIGHT))
		kg = m.m_airTransport[MM::MD_U].Kg_Thetal(thetal);
	model.m_elementStateQuantities[element][m_airPermeabilityIndex] = kg;
}


void ModuleBEAirAnisotropic::resolveQuantityIndices() {
	// The inherited methods use the slots of the base, so they are resolved along with the two
	// added here.
	ModuleBEAir::resolveQuantityIndices();
	const ModelImpl & model = *ModelImpl::m_self;
	m_airPermeabilityYIndex = model.resolveQuantityIndex(state(QUANTITIES::State::AirPermeability_Y));
	m_airPermeabilityZIndex = model.resolveQuantityIndex(state(QUANTITIES::State::AirPermeability_Z));
}

} // namespace HYGRION_MODEL
