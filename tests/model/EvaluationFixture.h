#ifndef EvaluationFixtureH
#define EvaluationFixtureH

#include <atomic>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HM_AbstractModuleBCFlux.h>
#include <HM_AbstractModuleBE.h>
#include <HM_AbstractModuleFlux.h>
#include <HM_AbstractModuleSource.h>
#include <HM_ModelImpl.h>
#include <HM_Quantities.h>

#include "GridTestHelpers.h"

/*! A model for the evaluation tests: a plane grid of one material, heat and moisture balances and
	stand-in modules with simple linear physics, so that derivatives can be checked by hand:

	- states: T = y[0] / C, w = y[1];
	- inner sides: heat conduction lambda (T_l - T_r) / d, liquid flux D (w_l - w_r) / d and its
	  enthalpy flux c times the liquid flux (both heat);
	- boundary sides: h (T_ext - T) and beta (w_ext - w) into the element (stored negated when the
	  element is the side's left one);
	- sources: the same heat and moisture source in every element;
	- derivatives: (sum over lower faces of flux x area - sum over upper faces) / volume + sources;
	  with one flux direction active (ADI) only the faces of that direction.

	The modules count their calls, record the thread of each state update and fail where told.
*/
namespace test {

/*! The parameters, failure switches and call records shared by the stand-in modules of a model. */
struct Physics {
	double	m_heatCapacity = 2;
	double	m_lambda = 1.5;
	double	m_liquidConductivity = 0.75;
	double	m_liquidEnthalpy = 4;
	double	m_h = 2;
	double	m_beta = 1;
	double	m_tExternal = 16;
	double	m_wExternal = 2;
	double	m_heatSource = 3;
	double	m_moistureSource = 0.5;
	/*! Only the heat balance: one equation per element, no moisture quantities. */
	bool	m_heatOnly = false;
	/*! No source module. */
	bool	m_noSources = false;
	/*! What the flux modules answer to hasSideLocalFluxes(). */
	bool	m_sideLocal = false;
	/*! The inner heat flux gains this factor times the mean temperature of all elements, which
		calculateModelData() computes: a flux that depends on more than its side's elements.
	*/
	double	m_meanCoupling = 0;

	/*! Results of updateStates() other than 0, per element. */
	std::map<unsigned int, int>	m_stateResults;
	/*! Elements whose state update, sides whose flux, elements whose divergence throws. */
	std::set<unsigned int>		m_failingStates;
	std::set<unsigned int>		m_failingSides;
	std::set<unsigned int>		m_failingDivergences;
	/*! Boundary sides whose surface balance finds no root (counted with the model as failed). */
	std::set<unsigned int>		m_unsolvedSurfaces;
	/*! calculateModelData() of the inner flux module throws. */
	bool						m_failingModelData = false;

	/*! Per element: updateStates() calls, the thread of the last call and the states passed. */
	std::vector<int>			m_stateCalls;
	std::vector<int>			m_stateThreads;
	std::vector<double>			m_lastStates;
	std::atomic<int>			m_fluxCalls{0};
	std::atomic<int>			m_bcFluxCalls{0};
	std::atomic<int>			m_sourceCalls{0};
	std::atomic<int>			m_modelDataCalls{0};
	std::atomic<int>			m_modelDataThreadOther{0};

	/*! Sizes the records for n elements (before the first evaluation). */
	void resize(unsigned int n) {
		m_stateCalls.assign(n, 0);
		m_stateThreads.assign(n, -1);
		m_lastStates.assign(2 * n, 0.0);
	}
	/*! Clears the call counts. */
	void resetCounts() {
		m_stateCalls.assign(m_stateCalls.size(), 0);
		m_stateThreads.assign(m_stateThreads.size(), -1);
		m_fluxCalls = 0;
		m_bcFluxCalls = 0;
		m_sourceCalls = 0;
		m_modelDataCalls = 0;
		m_modelDataThreadOther = 0;
	}
	int stateCallTotal() const {
		int n = 0;
		for (int c : m_stateCalls)
			n += c;
		return n;
	}
};


inline HYGRION_MODEL::ModelImpl & model() {
	return *HYGRION_MODEL::ModelImpl::m_self;
}


inline unsigned int resolveSlot(KOR::Quantity::type_t type, const char * name) {
	return model().resolveQuantityIndex(KOR::Quantity(type, name));
}


class PhysicsBE : public HYGRION_MODEL::AbstractModuleBE {
public:
	explicit PhysicsBE(Physics & p) : m_p(p) {}
	const char * identifier() const override { return "BEHeatMoisture"; }
	unsigned int nEquations() const override { return m_p.m_heatOnly ? 1 : 2; }
	void equationTypes(HYGRION_MODEL::BalanceEquationTypes * types) const override {
		types[0] = HYGRION_MODEL::BET_HEAT;
		if (!m_p.m_heatOnly)
			types[1] = HYGRION_MODEL::BET_MOISTURE;
	}
	void computedQuantities(std::set<HYGRION_MODEL::ModelQuantity> & q) const override {
		q.insert(HYGRION_MODEL::ModelQuantity(KOR::Quantity::STATE, HYGRION_MODEL::QUANTITIES::State::Temperature));
		if (!m_p.m_heatOnly)
			q.insert(HYGRION_MODEL::ModelQuantity(KOR::Quantity::STATE,
												  HYGRION_MODEL::QUANTITIES::State::MoistureMassDensity));
	}
	void resolveQuantityIndices() override {
		m_temperatureIndex = resolveSlot(KOR::Quantity::STATE, HYGRION_MODEL::QUANTITIES::State::Temperature);
		if (!m_p.m_heatOnly)
			m_moistureIndex = resolveSlot(KOR::Quantity::STATE, HYGRION_MODEL::QUANTITIES::State::MoistureMassDensity);
	}
	void setInitialConditions(unsigned int, double * y) override {
		for (unsigned int q = 0; q < nEquations(); ++q)
			y[q] = 0;
	}
	int updateStates(unsigned int e, const double * y) override {
		++m_p.m_stateCalls[e];
		m_p.m_stateThreads[e] = omp_get_thread_num();
		m_p.m_lastStates[2 * e] = y[0];
		m_p.m_lastStates[2 * e + 1] = m_p.m_heatOnly ? 0 : y[1];
		if (m_p.m_failingStates.count(e) != 0)
			throw KOR::Exception(KOR::FormatString("No state in element %1.").arg(e), "[PhysicsBE::updateStates]");
		std::vector<double> & states = model().m_elementStateQuantities[e];
		states[m_temperatureIndex] = y[0] / m_p.m_heatCapacity;
		if (!m_p.m_heatOnly)
			states[m_moistureIndex] = y[1];
		std::map<unsigned int, int>::const_iterator it = m_p.m_stateResults.find(e);
		return it == m_p.m_stateResults.end() ? 0 : it->second;
	}
	/*! With one direction active only the sides of that direction count (sources always). */
	void updateDivergences(unsigned int e, double * ydot, STEPRA::ModelInterfaceADI::FluxDirection direction) override {
		if (m_p.m_failingDivergences.count(e) != 0)
			throw KOR::Exception(KOR::FormatString("No divergence in element %1.").arg(e),
								 "[PhysicsBE::updateDivergences]");
		const HYGRION_MODEL::ModelImpl & m = model();
		const HYGRION::Element & element = m.m_elements[e];
		for (unsigned int q = 0; q < nEquations(); ++q) {
			double net = 0;
			for (unsigned int d = 0; d < 6; ++d) {
				const HYGRION::Side * side = element.m_sides[d];
				// links 0 and 1 lie in x, 2 and 3 in y, 4 and 5 in z
				if (side == nullptr
					|| (direction != STEPRA::ModelInterfaceADI::FD_ALL && d / 2 != static_cast<unsigned int>(direction)))
				{
					continue;
				}
				const double flow = m.m_sideFluxQuantities[side->m_index][q] * side->m_area;
				// even links: left, bottom, back (lower faces); odd: upper faces
				net += d % 2 == 0 ? flow : -flow;
			}
			ydot[q] = net / element.m_V + m.m_elementSources[e][q];
		}
	}

	Physics &		m_p;
	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_moistureIndex = 0;
};


class PhysicsFlux : public HYGRION_MODEL::AbstractModuleFlux {
public:
	explicit PhysicsFlux(Physics & p) : m_p(p) {}
	const char * identifier() const override { return "FluxHeatConduction"; }
	void computedQuantities(std::set<HYGRION_MODEL::ModelQuantity> & q) const override {
		using namespace HYGRION_MODEL;
		q.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxHeatConduction, BET_HEAT));
		if (m_p.m_heatOnly)
			return;
		q.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxEnthalpyLiquidConvection, BET_HEAT));
		q.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxLiquidConvection, BET_MOISTURE));
	}
	void resolveQuantityIndices() override {
		using namespace HYGRION_MODEL::QUANTITIES;
		m_heatIndex = resolveSlot(KOR::Quantity::FLUX, Flux::FluxHeatConduction);
		m_temperatureIndex = resolveSlot(KOR::Quantity::STATE, State::Temperature);
		if (m_p.m_heatOnly)
			return;
		m_enthalpyIndex = resolveSlot(KOR::Quantity::FLUX, Flux::FluxEnthalpyLiquidConvection);
		m_liquidIndex = resolveSlot(KOR::Quantity::FLUX, Flux::FluxLiquidConvection);
		m_moistureIndex = resolveSlot(KOR::Quantity::STATE, State::MoistureMassDensity);
	}
	void calculateModelData() override {
		++m_p.m_modelDataCalls;
		if (omp_get_thread_num() != 0)
			++m_p.m_modelDataThreadOther;
		if (m_p.m_failingModelData)
			throw KOR::Exception("No model data.", "[PhysicsFlux::calculateModelData]");
		const HYGRION_MODEL::ModelImpl & m = model();
		double sum = 0;
		for (const std::vector<double> & states : m.m_elementStateQuantities)
			sum += states[m_temperatureIndex];
		m_meanTemperature = m.m_nElements != 0 ? sum / m.m_nElements : 0;
	}
	bool hasSideLocalFluxes() const override { return m_p.m_sideLocal; }
	void updateFlux(unsigned int s) override {
		++m_p.m_fluxCalls;
		if (m_p.m_failingSides.count(s) != 0)
			throw KOR::Exception(KOR::FormatString("No flux at side %1.").arg(s), "[PhysicsFlux::updateFlux]");
		const HYGRION_MODEL::ModelImpl & m = model();
		const HYGRION::Side & side = m.m_sides[s];
		const std::vector<double> & left = m.m_elementStateQuantities[side.m_leftElement->m_n];
		const std::vector<double> & right = m.m_elementStateQuantities[side.m_rightElement->m_n];
		double * fluxes = m.m_sideFluxQuantities[s];
		fluxes[m_heatIndex] = m_p.m_lambda * (left[m_temperatureIndex] - right[m_temperatureIndex]) / side.m_distance
							  + m_p.m_meanCoupling * m_meanTemperature;
		if (m_p.m_heatOnly)
			return;
		const double liquid =
			m_p.m_liquidConductivity * (left[m_moistureIndex] - right[m_moistureIndex]) / side.m_distance;
		fluxes[m_enthalpyIndex] = m_p.m_liquidEnthalpy * liquid;
		fluxes[m_liquidIndex] = liquid;
	}

	Physics &		m_p;
	unsigned int	m_heatIndex = 0;
	unsigned int	m_enthalpyIndex = 0;
	unsigned int	m_liquidIndex = 0;
	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_moistureIndex = 0;
	double			m_meanTemperature = 0;
};


class PhysicsBCFlux : public HYGRION_MODEL::AbstractModuleBCFlux {
public:
	explicit PhysicsBCFlux(Physics & p) : m_p(p) {}
	const char * identifier() const override { return "BCFluxHeatConduction"; }
	void computedQuantities(std::set<HYGRION_MODEL::ModelQuantity> & q) const override {
		using namespace HYGRION_MODEL;
		q.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxHeatConduction, BET_HEAT));
		if (!m_p.m_heatOnly)
			q.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxVaporDiffusion, BET_MOISTURE));
	}
	void resolveQuantityIndices() override {
		using namespace HYGRION_MODEL::QUANTITIES;
		m_heatIndex = resolveSlot(KOR::Quantity::BCFLUX, Flux::FluxHeatConduction);
		m_temperatureIndex = resolveSlot(KOR::Quantity::STATE, State::Temperature);
		if (m_p.m_heatOnly)
			return;
		m_vaporIndex = resolveSlot(KOR::Quantity::BCFLUX, Flux::FluxVaporDiffusion);
		m_moistureIndex = resolveSlot(KOR::Quantity::STATE, State::MoistureMassDensity);
	}
	bool hasSideLocalFluxes() const override { return m_p.m_sideLocal; }
	void updateFlux(unsigned int s) override {
		++m_p.m_bcFluxCalls;
		if (m_p.m_failingSides.count(s) != 0)
			throw KOR::Exception(KOR::FormatString("No flux at side %1.").arg(s), "[PhysicsBCFlux::updateFlux]");
		if (m_p.m_unsolvedSurfaces.count(s) != 0)
			HYGRION_MODEL::ModelImpl::m_self->countSurfaceSolve(s, HYGRION_MODEL::RS_FAILED);
		const HYGRION_MODEL::ModelImpl & m = model();
		const HYGRION::Side & side = m.m_sides[s];
		const HYGRION::Element * e = side.m_leftElement != nullptr ? side.m_leftElement : side.m_rightElement;
		const double sign = side.m_leftElement != nullptr ? -1 : 1;
		const std::vector<double> & states = m.m_elementStateQuantities[e->m_n];
		double * fluxes = m.m_sideFluxQuantities[s];
		fluxes[m_heatIndex] = sign * m_p.m_h * (m_p.m_tExternal - states[m_temperatureIndex]);
		if (!m_p.m_heatOnly)
			fluxes[m_vaporIndex] = sign * m_p.m_beta * (m_p.m_wExternal - states[m_moistureIndex]);
	}

	Physics &		m_p;
	unsigned int	m_heatIndex = 0;
	unsigned int	m_vaporIndex = 0;
	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_moistureIndex = 0;
};


class PhysicsSource : public HYGRION_MODEL::AbstractModuleSource {
public:
	explicit PhysicsSource(Physics & p) : m_p(p) {}
	const char * identifier() const override { return "SourceEnergy"; }
	void computedQuantities(std::set<HYGRION_MODEL::ModelQuantity> & q) const override {
		using namespace HYGRION_MODEL;
		q.insert(ModelQuantity(KOR::Quantity::SOURCE, "ThermalLoad", BET_HEAT));
		if (!m_p.m_heatOnly)
			q.insert(ModelQuantity(KOR::Quantity::SOURCE, "MoistureLoad", BET_MOISTURE));
	}
	void resolveQuantityIndices() override {
		m_heatIndex = resolveSlot(KOR::Quantity::SOURCE, "ThermalLoad");
		if (!m_p.m_heatOnly)
			m_moistureIndex = resolveSlot(KOR::Quantity::SOURCE, "MoistureLoad");
	}
	void updateSources(unsigned int e) override {
		++m_p.m_sourceCalls;
		std::vector<double> & sources = model().m_elementSourceQuantities[e];
		sources[m_heatIndex] = m_p.m_heatSource;
		if (!m_p.m_heatOnly)
			sources[m_moistureIndex] = m_p.m_moistureSource;
	}

	Physics &		m_p;
	unsigned int	m_heatIndex = 0;
	unsigned int	m_moistureIndex = 0;
};


/*! Puts the model together: nx columns of widths 1, 2, 1, 2, ... m, ny rows of 1 m, 1 m deep,
	"Brick" in every cell but the void ones, interface "Left" on the left of column 0 and
	"Right" on the right of the last column, in all rows whose cell there is used; the stand-in
	modules (only the heat balance with Physics::m_heatOnly); quantities, grid and storage set up (the grid summary goes to resultsDir). The
	model must be the one most recently constructed. The evaluation team is the whole OpenMP team
	however small the model (one element per thread suffices), so that these small models test
	the parallel evaluation.
*/
inline void setupPhysicsModel(HYGRION_MODEL::ModelImpl & m, Physics & p, unsigned int nx, unsigned int ny,
							  const std::set<std::pair<unsigned int, unsigned int> > & voids,
							  const std::string & resultsDir)
{
	using namespace HYGRION_MODEL;
	m.m_dirs.m_resultsDir = KOR::Path(resultsDir);
	// the team asked for, whatever the size of the model and of the machine
	m.m_minElementsPerThread = 1;
	m.m_processors = UINT_MAX;
	m.m_teamGovernor.m_adaptive = false;

	std::vector<double> x;
	for (unsigned int i = 0; i < nx; ++i)
		x.push_back(i % 2 == 0 ? 1.0 : 2.0);
	setGrid(m, x, std::vector<double>(ny, 1.0), {1.0});
	addMaterial(m, "Brick", 1);
	addInterface(m, "Left");
	addInterface(m, "Right");
	for (unsigned int j = 0; j < ny; ++j)
		for (unsigned int i = 0; i < nx; ++i) {
			if (voids.count(std::make_pair(i, j)) != 0)
				continue;
			assignMaterial(m, "Brick", i, j, 0, i, j, 0);
			if (i == 0)
				assign(m, HYGRION::Assignment::ST_INTERFACE, HYGRION::Assignment::SL_LEFT, "Left", i, j, 0, i, j, 0);
			if (i == nx - 1)
				assign(m, HYGRION::Assignment::ST_INTERFACE, HYGRION::Assignment::SL_RIGHT, "Right", i, j, 0, i, j, 0);
		}

	m.m_moduleBE.reset(new PhysicsBE(p));
	if (p.m_heatOnly) {
		m.m_nEquations = 1;
		m.m_balanceEquationTypes = {BET_HEAT};
		m.m_balanceEquationFlags = BET_HEAT;
		m.m_balanceEquationIndex = {{BET_HEAT, 0}};
	}
	else {
		m.m_nEquations = 2;
		m.m_balanceEquationTypes = {BET_HEAT, BET_MOISTURE};
		m.m_balanceEquationFlags = BET_HEAT | BET_MOISTURE;
		m.m_balanceEquationIndex = {{BET_HEAT, 0}, {BET_MOISTURE, 1}};
	}
	m.m_fluxModules.emplace_back(new PhysicsFlux(p));
	m.m_fluxModules.emplace_back(new PhysicsBCFlux(p));
	if (!p.m_noSources)
		m.m_sourceModules.emplace_back(new PhysicsSource(p));

	m.readQuantityDefinitions(nullptr);
	m.setupQuantities();
	m.setupDiscretization();
	m.setupDataStorage();
	p.resize(m.m_nElements);
}


/*! The state vector with y = (C T(i, j), w(i, j)) in the block of each element at grid cell (i, j)
	(only C T(i, j) with Physics::m_heatOnly).
*/
inline std::vector<double> statesOf(const HYGRION_MODEL::ModelImpl & m, const Physics & p,
									const std::function<double(unsigned int, unsigned int)> & temperature,
									const std::function<double(unsigned int, unsigned int)> & moisture)
{
	std::vector<double> y(m.m_n);
	const unsigned int nEquations = p.m_heatOnly ? 1 : 2;
	for (const HYGRION::Element & e : m.m_elements) {
		y[nEquations * e.m_n] = p.m_heatCapacity * temperature(e.m_i, e.m_j);
		if (!p.m_heatOnly)
			y[2 * e.m_n + 1] = moisture(e.m_i, e.m_j);
	}
	return y;
}


/*! Number of the element at grid cell (i, j, 0); all bits set when there is none. */
inline unsigned int elementAt(const HYGRION_MODEL::ModelImpl & m, unsigned int i, unsigned int j) {
	for (const HYGRION::Element & e : m.m_elements)
		if (e.m_i == i && e.m_j == j && e.m_k == 0)
			return e.m_n;
	return 0xFFFFFFFFu;
}


/*! Sets the team size of the following parallel regions while it lives. */
class ThreadCount {
public:
	explicit ThreadCount(int n) : m_previous(omp_get_max_threads()) { omp_set_num_threads(n); }
	~ThreadCount() { omp_set_num_threads(m_previous); }
	void set(int n) { omp_set_num_threads(n); }
private:
	int m_previous;
};

} // namespace test

#endif // EvaluationFixtureH
