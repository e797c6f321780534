/*
 * Turns heat conduction boundary conditions into side fluxes, along two paths. Surface values,
 * imposed fluxes and exchange conditions are evaluated side by side from the surface temperatures.
 * Pipe collectors need a step per interface first: calculateModelData() derives one mean
 * temperature, power and heat transmission from the interface's sides, and updateFlux() then
 * distributes that heat over them. The pipe data are created by generateModelData(), linked and
 * checked on the first preparation, and must be recalculated whenever the element temperatures
 * change, before the fluxes are updated.
 */
#include "HM_ModuleBCFluxHeatConduction.h"

#include <cmath>
#include <cstdint>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FluidPhysics.h>
#include <KOR_FormatString.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>
#include <KOR_math.h>

#include <HYGRION_Disc.h>
#include <HYGRION_Element.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Side.h>

#include <RESFILE_ResFile.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"
#include "HM_SurfaceExchange.h"

namespace HYGRION_MODEL {

namespace {

const char * const PREPARE_FUNC_ID = "[ModuleBCFluxHeatConduction::prepareCalculations]";

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

/*! The current value of the condition's climate condition of this type (0 when not referenced). */
double climateValue(const BC & bc, CC::condition_t type) {
	const CC * cc = bc.m_climateConds[type];
	return cc != nullptr ? cc->m_currentValue : 0;
}

// Used at preparation time because climateValue() silently reads an absent reference as 0, which
// would let a forgotten temperature pass as 0 K.
void requireClimate(const BC & bc, CC::condition_t type) {
	if (bc.m_climateConds[type] == nullptr)
		Exceptions::missingCC(PREPARE_FUNC_ID, type, &bc);
}

/*! The exponent of the power function of a wind- or velocity-dependent exchange; the power
	function refuses exponents above 50 in every evaluation.
*/
void checkExponent(double n, const char * functionId) {
	if (n > 50)
		throw KOR::Exception(KOR::FormatString("Exponent too large in power function, exponent = %1").arg(n), functionId);
}

} // namespace


// *** Model data ***

double ModuleBCFluxHeatConduction::ModelData::currentModelOutput(unsigned int quantity) const {
	// Returns what the last calculateModelData() left behind. For an inactive pipe, inlet and
	// return both equal the mean construction temperature and the power is 0, while the exchange
	// coefficient is still the one from the last active evaluation.
	switch (quantity) {
		case BC::O_PIPE_COLLECTOR_TR :		return m_tReturn;
		case BC::O_PIPE_COLLECTOR_QDOT :	return m_power;
		case BC::O_PIPE_COLLECTOR_T0 :		return m_tInlet;
		case BC::O_PIPE_COLLECTOR_HP :		return m_innerExchangeCoefficient;
		default :							return 0;
	}
}


void ModuleBCFluxHeatConduction::ModelData::appendModelOutput(RESFILE::ResFile * file, double time,
															  unsigned int quantity) const
{
	double value = currentModelOutput(quantity);
	// Model values are kept in base units, so the conversion runs from the base unit of the file's
	// unit to that unit. Without a unit the value is written as it is.
	if (!file->m_valueUnit.empty()) {
		const KOR::Unit unit(file->m_valueUnit);
		KOR::UnitList::instance().convert(KOR::Unit(unit.base_id()), unit, value);
	}
	file->appendData(time, &value);
}


// *** Module ***

std::unique_ptr<HYGRION::Interface::ModelData> ModuleBCFluxHeatConduction::generateModelData(
	const HYGRION::Interface & iface) const
{
	// One interface holds a single data object, so the search stops at the first pipe collector.
	// That condition also supplies the connection name from which the chain is built later.
	for (const BC * bc : iface.m_boundaryConds[BC::BC_HEAT_CONDUCTION]) {
		if (bc == nullptr || bc->m_kind != BC::BK_PIPECOLLECTOR)
			continue;
		std::unique_ptr<ModelData> data(new ModelData);
		data->m_boundaryCond = bc;
		data->m_connectedInterface = bc->m_otherInterfaceReference;
		return std::unique_ptr<HYGRION::Interface::ModelData>(data.release());
	}
	return std::unique_ptr<HYGRION::Interface::ModelData>();
}


void ModuleBCFluxHeatConduction::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxHeatConduction, BET_HEAT));
	// Gain and loss are registered with 0 in place of BET_HEAT: they split the net flux above for
	// output, and entering them in the heat balance as well would count the same heat twice.
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxHeatConductionGain,
									static_cast<BalanceEquationTypes>(0)));
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxHeatConductionLoss,
									static_cast<BalanceEquationTypes>(0)));
}


void ModuleBCFluxHeatConduction::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	// updateFlux() reads the surface temperature of each side whose condition is not a pipe
	// collector, so the model has to be told here to provide them.
	ModelImpl::m_self->requestSurfaceTemperatures();
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_fluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxHeatConduction));
	m_fluxGainIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
															   QUANTITIES::BCFlux::FluxHeatConductionGain));
	m_fluxLossIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
															   QUANTITIES::BCFlux::FluxHeatConductionLoss));
}


// Follows connection names until a pipe without one is reached. If C is fed by B and B by A, a
// search from "B" finds B in step 0 and returns A in step 1. In a ring no pipe has an empty name,
// so only the step limit ends the walk, with null as the result. Where names repeat, the first
// interface in the list is taken.
const ModuleBCFluxHeatConduction::ModelData * ModuleBCFluxHeatConduction::referenceSearchFunct(
	const std::string & name, const std::vector<HYGRION::Interface> & interfaces, std::size_t maxSteps)
{
	std::string current = name;
	for (std::size_t step = 0; step < maxSteps; ++step) {
		const HYGRION::Interface * found = nullptr;
		for (const HYGRION::Interface & iface : interfaces)
			if (iface.m_name == current) {
				found = &iface;
				break;
			}
		if (found == nullptr)
			return nullptr;
		const ModelData * data = dynamic_cast<const ModelData *>(found->m_modelData.get());
		if (data == nullptr)
			return nullptr;
		if (data->m_connectedInterface.empty())
			return data;
		current = data->m_connectedInterface;
	}
	return nullptr;
}


// Collects raw pointers to data owned by the interfaces, and pointers to the interfaces
// themselves. The interface list must therefore neither be reallocated nor have its model data
// replaced while this module is in use.
void ModuleBCFluxHeatConduction::setupPipes() {
	m_pipesSetUp = true;
	const ModelImpl & model = *ModelImpl::m_self;
	const std::vector<HYGRION::Interface> & interfaces = model.m_project.m_conditions.m_interfaceList;
	const HYGRION::Disc & disc = model.m_project.m_discretization;
	// Without z steps the depth keeps its default of 1 m, and side areas are then read as areas
	// per metre of depth.
	if (!disc.m_zSteps.m_data.empty())
		m_depth = disc.m_zSteps.m_data[0];

	m_pipes.clear();
	for (const HYGRION::Interface & iface : interfaces) {
		ModelData * data = dynamic_cast<ModelData *>(iface.m_modelData.get());
		if (data == nullptr)
			continue;
		if (disc.geometry() == HYGRION::Disc::GEOMETRY_RSYM)
			throw KOR::Exception("Pipe collector model is not supported in rotation-symmetric geometry.",
								 PREPARE_FUNC_ID);
		data->m_interface = &iface;
		m_pipes.push_back(data);
	}
	// connections: the direct upstream pipe and the first pipe of the chain
	for (ModelData * data : m_pipes) {
		data->m_upstream = nullptr;
		data->m_first = nullptr;
		if (data->m_connectedInterface.empty())
			continue;
		for (const HYGRION::Interface & iface : interfaces)
			if (iface.m_name == data->m_connectedInterface) {
				data->m_upstream = dynamic_cast<const ModelData *>(iface.m_modelData.get());
				break;
			}
		// The number of interfaces is a sufficient step limit, as a chain without a ring cannot
		// visit more interfaces than exist.
		data->m_first = referenceSearchFunct(data->m_connectedInterface, interfaces, interfaces.size());
		// The upstream pointer is null if the named interface does not exist or holds no pipe
		// data. The first-pipe pointer is also null if the chain breaks further up or closes into
		// a ring.
		if (data->m_upstream == nullptr || data->m_first == nullptr)
			throw KOR::Exception("Pipe connection not valid", PREPARE_FUNC_ID);
	}
}


// Selects the variant that calculateModelData() will switch on. A given power takes precedence
// over the detailed fluid flag. A connected pipe is excused from naming a mass flow, an inlet
// temperature or a fluid heat capacity of its own, since these are taken from the chain.
void ModuleBCFluxHeatConduction::checkPipeCondition(const BC & bc, ModelData & data) const {
	const bool connected = !bc.m_otherInterfaceReference.empty();
	const bool power = bc.m_climateConds[CC::CC_POWER] != nullptr;
	if (bc.m_flag[BC::F_FLUID_SETTINGS_HEAT_PIPE].isEnabled() && !power) {
		data.m_pipeModel = ModelData::PM_DETAILED_FLUID;
		checkBCParameter(PREPARE_FUNC_ID, bc, BC::P_PIPE_COLLECTOR_DIAMETER);
		checkBCParameter(PREPARE_FUNC_ID, bc, BC::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY);
		checkBCParameter(PREPARE_FUNC_ID, bc, BC::P_PIPE_COLLECTOR_LENGTH);
		checkBCParameter(PREPARE_FUNC_ID, bc, BC::P_PIPE_COLLECTOR_THICKNESS);
		const int kind = bc.m_intPara[BC::IP_HP_GLYCOL_KIND].value;
		if (kind < 0 || kind > 2)
			throw KOR::Exception(KOR::FormatString("Invalid glycol kind %1 in boundary condition '%2'.")
								 .arg(kind).arg(bc.m_name), PREPARE_FUNC_ID);
		// Kind 0 is pure water: the glycol content is 0, whichever glycol is passed along. Kinds 1
		// and 2 are shifted down by one to the library's enumeration, so kind 2 becomes enumerator
		// value 1.
		if (kind == 0)
			data.m_fluidProperties.reset(new KOR::WaterMixProperties(0, KOR::WaterMixProperties::EthylenGlycol));
		else
			data.m_fluidProperties.reset(new KOR::WaterMixProperties(
				bc.m_para[BC::P_PIPE_COLLECTOR_GLYCOL_CONTENT].value,
				static_cast<KOR::WaterMixProperties::GlycolKind>(kind - 1)));
		if (!connected) {
			requireClimate(bc, CC::CC_TEMPERATURE);
			requireClimate(bc, CC::CC_MASS_FLOW_RATE);
		}
		return;
	}
	data.m_pipeModel = power ? ModelData::PM_POWER : ModelData::PM_INLET;
	if (!connected)
		checkBCParameter(PREPARE_FUNC_ID, bc, BC::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY);
	checkBCParameter(PREPARE_FUNC_ID, bc, BC::P_PIPE_COLLECTOR_DIAMETER);
	checkBCParameter(PREPARE_FUNC_ID, bc, BC::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY);
	checkBCParameter(PREPARE_FUNC_ID, bc, BC::P_PIPE_COLLECTOR_LENGTH);
	checkBCParameter(PREPARE_FUNC_ID, bc, BC::P_PIPE_COLLECTOR_THICKNESS);
	if (!connected) {
		// With a given power the inlet temperature is a result, found by solving the pipe equation
		// backwards, so no temperature condition is needed.
		if (!power)
			requireClimate(bc, CC::CC_TEMPERATURE);
		requireClimate(bc, CC::CC_MASS_FLOW_RATE);
	}
	// Needed for connected pipes too, because the coefficient is read from the pipe's own
	// condition and not from the first pipe of the chain.
	requireClimate(bc, CC::CC_HEAT_TRANSFER_COEFFICIENT);
}


void ModuleBCFluxHeatConduction::prepareCalculations(unsigned int side) {
	// Has to precede the switch below, whose pipe case fills in data that setupPipes() has already
	// linked.
	if (!m_pipesSetUp)
		setupPipes();

	const HYGRION::Side & s = ModelImpl::m_self->m_sides[side];
	if (s.m_interface == nullptr)
		return;
	const HYGRION::Interface & iface = *s.m_interface;
	for (const BC * bc : iface.m_boundaryConds[BC::BC_HEAT_CONDUCTION]) {
		if (bc == nullptr)
			continue;
		switch (bc->m_kind) {
			case BC::BK_SURFACEVALUE :
				requireClimate(*bc, CC::CC_TEMPERATURE);
				break;
			case BC::BK_IMPOSEDFLUX :
				requireClimate(*bc, CC::CC_HEAT_FLUX);
				break;
			case BC::BK_EXCHANGE :
				requireClimate(*bc, CC::CC_TEMPERATURE);
				checkBCParameter(PREPARE_FUNC_ID, *bc, BC::P_EXCHANGE_COEFFICIENT);
				break;
			case BC::BK_EXCHANGEVELOCITY :
				requireClimate(*bc, CC::CC_TEMPERATURE);
				requireClimate(*bc, CC::CC_WIND_VELOCITY);
				checkBCParameter(PREPARE_FUNC_ID, *bc, BC::P_EXCHANGE_COEFFICIENT);
				checkBCParameter(PREPARE_FUNC_ID, *bc, BC::P_EXCHANGE_SLOPE);
				checkBCParameter(PREPARE_FUNC_ID, *bc, BC::P_EXCHANGE_EXPONENT);
				checkExponent(bc->m_para[BC::P_EXCHANGE_EXPONENT].value, PREPARE_FUNC_ID);
				break;
			case BC::BK_PIPECOLLECTOR : {
				ModelData * data = dynamic_cast<ModelData *>(iface.m_modelData.get());
				if (data == nullptr)
					throw KOR::Exception(KOR::FormatString("Interface '%1' has multiple BC assigned that require "
														   "auxiliary model data structures.").arg(iface.m_name),
										 PREPARE_FUNC_ID);
				checkPipeCondition(*bc, *data);
			} break;
			default : {
				const char * type = HYGRION::KeywordList::Description("BoundaryCond::condition_t", bc->m_type);
				throw KOR::Exception(KOR::FormatString("Invalid kind type of the boundary condition '%1' with type '%2'.")
									 .arg(bc->m_name).arg(type), PREPARE_FUNC_ID);
			}
		}
	}
}


// Solves each pipe as a heat exchanger against a construction at uniform temperature. Pipes are
// handled in list order, so one listed after its upstream pipe sees the return temperature of the
// same evaluation.
void ModuleBCFluxHeatConduction::calculateModelData() {
	const ModelImpl & model = *ModelImpl::m_self;
	for (ModelData * data : m_pipes) {
		ModelData & D = *data;
		D.m_inactive = false;
		D.m_power = 0;
		const HYGRION::Interface & iface = *D.m_interface;

		// mean construction temperature at the pipe, weighted by the sides' pipe fractions
		double sumT = 0;
		double sumFraction = 0;
		for (std::uint32_t index : iface.m_sideIndexes) {
			const HYGRION::Side & s = model.m_sides[index];
			sumT += model.m_elementStateQuantities[s.m_boundaryElement][m_temperatureIndex] * s.m_pipeFraction;
			sumFraction += s.m_pipeFraction;
		}
		// If no side has a pipe fraction, the last mean temperature is kept, which avoids a
		// division by zero.
		const double tMean = sumFraction > 0 ? sumT / sumFraction : D.m_tMean;
		// These defaults matter for the early exits below: a pipe without flow passes on the
		// construction temperature and gives off no heat.
		D.m_tMean = D.m_tInlet = D.m_tReturn = tMean;

		const BC * C = activeBCParametrization(&iface, BC::BC_HEAT_CONDUCTION);
		if (C == nullptr || C->m_kind != BC::BK_PIPECOLLECTOR) {
			D.m_inactive = true;
			continue;
		}
		const BC * firstBC = D.m_first != nullptr ? D.m_first->m_boundaryCond : nullptr;
		// One stream runs through the whole chain, so its mass flow comes from the first pipe; the
		// heat capacity below follows the same rule, unless the detailed variant replaces it.
		const double massFlow = climateValue(firstBC != nullptr ? *firstBC : *C, CC::CC_MASS_FLOW_RATE);
		// The mass flow is a divisor further down, so a vanishing or negative flow ends the
		// calculation here.
		if (massFlow < 1e-10) {
			D.m_inactive = true;
			continue;
		}
		const double d = C->m_para[BC::P_PIPE_COLLECTOR_DIAMETER].value;
		const double wall = C->m_para[BC::P_PIPE_COLLECTOR_THICKNESS].value;
		const double L = C->m_para[BC::P_PIPE_COLLECTOR_LENGTH].value;
		const double lambdaPipe = C->m_para[BC::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY].value;
		const double ro = d / 2;
		const double ri = ro - wall;

		double alpha = D.m_innerExchangeCoefficient;
		double cf = (firstBC != nullptr ? *firstBC : *C).m_para[BC::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY].value;
		double tInlet = tMean;
		double P = 0;
		double kL = D.m_heatTransmission;
		bool computed = true;
		switch (D.m_pipeModel) {
			case ModelData::PM_POWER :
				alpha = climateValue(*C, CC::CC_HEAT_TRANSFER_COEFFICIENT);
				break;
			case ModelData::PM_INLET :
				tInlet = D.m_upstream != nullptr ? D.m_upstream->m_tReturn : climateValue(*C, CC::CC_TEMPERATURE);
				alpha = climateValue(*C, CC::CC_HEAT_TRANSFER_COEFFICIENT);
				break;
			case ModelData::PM_DETAILED_FLUID : {
				tInlet = D.m_upstream != nullptr ? D.m_upstream->m_tReturn : climateValue(*C, CC::CC_TEMPERATURE);
				// The fluid property functions are called with degrees Celsius, while the model's
				// temperatures are in kelvin.
				const double theta = tInlet - 273.15;
				const KOR::WaterMixProperties & fluid = *D.m_fluidProperties;
				const double lambdaFluid = fluid.lambda(theta);
				const double rhoFluid = fluid.density(theta);
				const double nu = fluid.kinViscosity(theta);
				cf = fluid.heatCapacity(theta);
				const double pr = fluid.prandtl(theta);
				const double di = d - 2 * wall;
				// Mean velocity from the mass flow through the inner cross-section; it leads
				// through the Reynolds and Nusselt numbers to the fluid-side coefficient.
				const double w = massFlow / (KOR::PI * ri * ri * rhoFluid);
				const double re = KOR::ReynoldsNumber(w, nu, di);
				const double nusselt = KOR::NusseltNumber(re, pr, L, di);
				alpha = KOR::SurfaceTransmission(nusselt, lambdaFluid, di);
			} break;
			default :
				computed = false;
		}
		if (computed) {
			// Fluid film and pipe wall act in series, per metre of pipe. For ri = 0.008 m, ro =
			// 0.01 m, alpha = 1000 W/m2K and a wall conductivity of 0.4 W/mK, the terms are 0.125
			// and 0.558, giving about 9.2 W/mK.
			kL = 2 * KOR::PI / (1 / (ri * alpha) + std::log(ro / ri) / lambdaPipe);
			// The share of the inlet's temperature difference that remains at the outlet. With kL
			// = 2 W/mK, L = 50 m and massFlow * cf = 200 W/K, eps = exp(-0.5) = 0.607. An inlet 10
			// K above the mean then delivers 0.393 * 200 * 10 = 787 W and returns 3.9 K cooler.
			// The power variant solves the same relation for the inlet temperature.
			const double eps = std::exp(-kL * L / (massFlow * cf));
			if (D.m_pipeModel == ModelData::PM_POWER) {
				P = climateValue(*C, CC::CC_POWER);
				tInlet = tMean + P / ((1 - eps) * massFlow * cf);
			}
			else
				P = (1 - eps) * massFlow * cf * (tInlet - tMean);
			D.m_tReturn = tInlet - P / (massFlow * cf);
		}
		D.m_innerExchangeCoefficient = alpha;
		D.m_heatTransmission = kL;
		D.m_tInlet = tInlet;
		D.m_power = P;
	}
}


// Before set-up it is not yet known whether pipes exist, so the answer is false until then. With
// pipes, a temperature change at one side shifts the interface mean and thus the flux at its other
// sides.
bool ModuleBCFluxHeatConduction::hasSideLocalFluxes() const {
	return m_pipesSetUp && m_pipes.empty();
}


void ModuleBCFluxHeatConduction::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	fluxes[m_fluxIndex] = 0;
	fluxes[m_fluxGainIndex] = 0;
	fluxes[m_fluxLossIndex] = 0;

	const BC * C = activeBCParametrization(s, BC::BC_HEAT_CONDUCTION);
	if (C == nullptr)
		return;

	double q = 0;
	if (C->m_kind == BC::BK_PIPECOLLECTOR) {
		const ModelData * D = static_cast<const ModelData *>(s.m_interface->m_modelData.get());
		if (D != nullptr && !D->m_inactive) {
			const double Ts = model.m_elementStateQuantities[s.m_boundaryElement][m_temperatureIndex];
			const double L = C->m_para[BC::P_PIPE_COLLECTOR_LENGTH].value;
			// The first term shifts heat towards sides colder than the mean; weighted by the pipe
			// fractions it sums to zero, so the total stays the pipe's power if the fractions add
			// up to 1. The divisor is the side's width times the pipe length. For 100 W, L = 50 m,
			// a width of 0.1 m, a fraction of 0.5 and a side at mean temperature, q = 100 * 0.5 /
			// 5 = 10 W/m2.
			q = (D->m_heatTransmission * L * (D->m_tMean - Ts) + D->m_power) * s.m_pipeFraction / (L * s.m_area / m_depth);
		}
	}
	else {
		// the exchange at the surface, half the boundary element's width from its centre
		double conductance;
		q = SurfaceExchange::heatConductionFlux(*C, model.m_surfaceTemperatures[side], conductance);
	}

	// Up to here q is positive into the construction. If the element lies to the left of the side,
	// that direction is towards decreasing coordinate, so the sign flips: q = 10 is stored as -10,
	// with a loss of 10 and a gain of 0.
	const double f = s.m_leftElement != nullptr ? -q : q;
	fluxes[m_fluxIndex] = f;
	if (f > 0)
		fluxes[m_fluxGainIndex] = f;
	else
		fluxes[m_fluxLossIndex] = -f;
}

} // namespace HYGRION_MODEL
