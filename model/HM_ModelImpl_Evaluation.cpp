// Evaluation of the model: time update and time derivatives, computed by the OpenMP team of the
// process in one parallel region per evaluation. Elements are split into fixed contiguous ranges,
// one per thread, and every thread computes the fluxes of the sides its elements own; every sum
// is formed in slot order, so the results do not depend on the number of threads.

#include "HM_ModelImpl.h"
#include "HM_ModuleBEAir.h"
#include "HM_SurfaceExchange.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <ostream>
#include <string>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <KORNUMC_sparse_matrix.h>

namespace HYGRION_MODEL {

std::atomic<int> calculationResultFlag(0);

namespace {

/*! The range [begin, end) of this thread of the current team out of n items. */
void threadRange(unsigned int n, unsigned int & begin, unsigned int & end) {
	ModelImpl::workRange(n, static_cast<unsigned int>(omp_get_num_threads()),
						 static_cast<unsigned int>(omp_get_thread_num()), begin, end);
}

/*! Lowers 'lowest' to 'value' when that is smaller, against the other threads of the team: the
	lowest element or side of all threads, for the account of a failure.
*/
inline void storeMinimum(std::atomic<unsigned int> & lowest, unsigned int value) {
	unsigned int current = lowest.load();
	while (value < current && !lowest.compare_exchange_weak(current, value)) {
	}
}

/*! Sets the n values at x to 0; the few slots of an element are written directly instead of
	through a call of memset.
*/
inline void clearSlots(double * x, std::size_t n) {
	switch (n) {
		case 4 :	x[3] = 0; [[fallthrough]];
		case 3 :	x[2] = 0; [[fallthrough]];
		case 2 :	x[1] = 0; [[fallthrough]];
		case 1 :	x[0] = 0; [[fallthrough]];
		case 0 :	return;
		default :	std::fill(x, x + n, 0.0);
	}
}

} // namespace


void ModelImpl::workRange(unsigned int n, unsigned int threads, unsigned int thread, unsigned int & begin,
						  unsigned int & end)
{
	const unsigned int q = n / threads;
	const unsigned int r = n % threads;
	if (thread < r) {
		begin = thread * (q + 1);
		end = begin + q + 1;
	}
	else {
		begin = thread * q + r;
		end = begin + q;
	}
}


unsigned int ModelImpl::evaluationTeamLimit() const {
	const unsigned int threads = static_cast<unsigned int>(std::max(1, omp_get_max_threads()));
	const unsigned int perThread = std::max(1u, m_minElementsPerThread);
	return std::max(1u, std::min({threads, std::max(1u, m_processors), m_nElements / perThread}));
}


unsigned int ModelImpl::evaluationTeamSize() const {
	return m_teamGovernor.teamSize(evaluationTeamLimit());
}


double ModelImpl::evaluationSeconds() const {
	if (m_evaluationClock)
		return m_evaluationClock();
	return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}


STEPRA::ModelInterface::CalculationResult ModelImpl::setTime(double t) {
	if (m_t == -1) {
		m_tChanged = true;
		m_t = t;
		m_scheduleTime = scheduleTime(t);
		updateTimeDependentVariables();
		for (OutputFileData & d : m_outputFileData)
			d.m_lastOutputTime = t;
		m_lastStepTime = t;
		m_feedback.m_realTimeOffset = 0;
		m_feedback.m_simTimeStart = t;
	}
	else if (t != m_t) {
		m_tChanged = true;
		m_t = t;
		m_scheduleTime = scheduleTime(t);
		updateTimeDependentVariables();
		// the quasi-steady air flow follows the new time (not at the first time: the initial states)
		if (ModuleBEAir * air = dynamic_cast<ModuleBEAir *>(m_moduleBE.get()))
			air->updatePressureField();
	}
	return CalculationSuccess;
}


void ModelImpl::updateTimeDependentVariables() {
	const HYGRION::Init & init = m_project.m_init;
	const double t = m_t + init.m_interval.m_para[HYGRION::Interval::P_START].value;
	const int year = init.m_intPara[HYGRION::Init::SIP_START_YEAR].value;

	if (init.m_climateDataFilePath.isValid())
		m_solarRadiationModel.setTime(year, t);

	typedef MTEO::ClimateDataLoader Loader;
	const Loader & climate = m_solarRadiationModel.m_climateDataLoader;
	for (HYGRION::ClimateCond & cc : m_project.m_conditions.m_ccList) {
		if (cc.m_kind != HYGRION::ClimateCond::CK_MTEO) {
			cc.calcCurrentValue(year, t);
			continue;
		}
		// the location climate, in base units
		switch (cc.m_type) {
			case HYGRION::ClimateCond::CC_TEMPERATURE :
				cc.m_currentValue = climate.m_currentData[Loader::Temperature] + 273.15;
				break;
			case HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY :
				cc.m_currentValue = climate.m_currentData[Loader::RelativeHumidity] / 100;
				break;
			case HYGRION::ClimateCond::CC_RAIN_FLUX_HORIZONTAL :
				cc.m_currentValue = climate.m_currentData[Loader::RainFluxHorizontal] / 3600;
				break;
			case HYGRION::ClimateCond::CC_WIND_DIRECTION :
				cc.m_currentValue = climate.m_currentData[Loader::WindDirection] * KOR::DEG2RAD;
				break;
			case HYGRION::ClimateCond::CC_WIND_VELOCITY :
				cc.m_currentValue = climate.m_currentData[Loader::WindVelocity];
				break;
			case HYGRION::ClimateCond::CC_SW_RADIATION_DIRECT : {
				double direct, diffuse, incidenceAngle;
				m_solarRadiationModel.radiationLoad(0, direct, diffuse, incidenceAngle);
				cc.m_currentValue = direct;
			} break;
			case HYGRION::ClimateCond::CC_SW_RADIATION_DIFFUSE :
				cc.m_currentValue = climate.m_currentData[Loader::SWRadiationDiffuse];
				break;
			case HYGRION::ClimateCond::CC_LW_RADIATION_SKY_EMISSION :
				cc.m_currentValue = climate.m_currentData[Loader::LWRadiationSkyEmission];
				break;
			case HYGRION::ClimateCond::CC_GAS_PRESSURE :
				// held in Pa; a missing hour reads as the standard pressure
				cc.m_currentValue = climate.m_currentData[Loader::GasPressure];
				break;
			default : ;
		}
	}
}


STEPRA::ModelInterface::CalculationResult ModelImpl::ydot(double * ydot) {
	ensureEvaluationLists();

	m_evaluationFailure.m_phase.store(EP_NONE);
	m_evaluationFailure.m_exception = nullptr;
	// small models are evaluated on the calling thread: no parallel region, no barriers; the
	// governor may take a smaller team than the largest
	m_teamGovernor.setLimit(evaluationTeamLimit());
	const unsigned int team = m_teamGovernor.teamSize();
	// the sparse products of the linear solver run in the same team
	kornum_spmat_set_team_size(static_cast<int>(team));

	const bool update = m_tChanged || m_yChanged;
	const bool timeChanged = m_tChanged;
	// at the time of the last complete evaluation only the changed elements, the sides they
	// touch and the elements those sides border are computed anew
	const bool keepUnchanged = update && !timeChanged && mayKeepUnchanged();
	m_evaluationComplete = false;
	// new states come from setY(); after a time change alone the current states are used again
	const double * states = m_yChanged ? m_yNew.data() : m_y.data();
	if (update) {
		m_updatedElements.store(0, std::memory_order_relaxed);
		calculationResultFlag.store(0);
		m_firstRejectingElement.store(UINT_MAX);
		m_firstFailedSurfaceSide.store(UINT_MAX);
	}
	// one parallel region per evaluation: states, fluxes, sources and derivatives
	int result = 0;
	double * target = m_n != 0 ? ydot : nullptr;
	const double start = evaluationSeconds();
	if (team == 1)
		result = evaluate(update, timeChanged, keepUnchanged, states, target);
	else {
#pragma omp parallel num_threads(team)
		{
			// the same value on every thread
			const int r = evaluate(update, timeChanged, keepUnchanged, states, target);
			if (omp_get_thread_num() == 0)
				result = r;
		}
	}
	// the time per element updated tells the governor how fast this team is
	if (update)
		m_teamGovernor.record(team, evaluationSeconds() - start,
							  m_updatedElements.load(std::memory_order_relaxed));

	if (update) {
		const bool failed = evaluationFailed(EP_SOURCES);
		if (failed || result != 0) {
			// the states of the failed update belong to no state vector: nothing is exchanged, and
			// the next evaluation updates every element again
			m_tChanged = true;
			keepFailedEvaluation(states);
			if (failed)
				std::rethrow_exception(m_evaluationFailure.m_exception);
			return static_cast<CalculationResult>(result);
		}
		if (m_yChanged)
			m_yNew.swap(m_y);
		m_tChanged = false;
		m_yChanged = false;
	}

	if (m_feedbackSetUp && !evaluationFailed(EP_DIVERGENCES)) {
		try {
			m_feedback.writeFeedbackFromF(m_t);
		}
		catch (...) {
			recordEvaluationFailure(EP_FEEDBACK, 0);
		}
	}
	if (m_evaluationFailure.m_phase.load() != EP_NONE) {
		keepFailedEvaluation(states);
		std::rethrow_exception(m_evaluationFailure.m_exception);
	}
	m_evaluationComplete = true;
	m_evaluatedFluxDirection = m_activeFluxDirection;
	return CalculationSuccess;
}


int ModelImpl::updateStatesOf(const std::vector<unsigned int> & elements, const double * y, bool timeChanged,
							  StateUpdate what)
{
	const unsigned int nEquations = m_nEquations;
	std::atomic<int> rejected(0);
	const unsigned int count = static_cast<unsigned int>(elements.size());
	auto update = [&](unsigned int begin, unsigned int end) {
		int bits = 0;
		unsigned int firstRejecting = UINT_MAX;
		for (unsigned int k = begin; k < end; ++k) {
			const unsigned int e = elements[k];
			const double * ye = y + static_cast<std::size_t>(e) * nEquations;
			double * yLast = m_y.data() + static_cast<std::size_t>(e) * nEquations;
			if (!timeChanged) {
				// a NaN counts as changed
				unsigned int q = 0;
				while (q < nEquations && ye[q] == yLast[q])
					++q;
				if (q == nEquations)
					continue;
			}
			try {
				std::vector<double> & sources = m_elementSourceQuantities[e];
				clearSlots(sources.data(), sources.size());
				const int r = what == SU_BASIC ? m_moduleBE->updateBasicStates(e, ye)
							  : what == SU_WITHOUT_TRANSPORT ? m_moduleBE->updateStatesWithoutTransport(e, ye)
							  : m_moduleBE->updateStates(e, ye);
				if (r != 0 && firstRejecting == UINT_MAX)
					firstRejecting = e;
				bits |= r;
				std::memcpy(yLast, ye, sizeof(double) * nEquations);
			}
			catch (...) {
				recordEvaluationFailure(EP_STATES, e);
			}
		}
		if (bits != 0) {
			rejected.fetch_or(bits);
			storeMinimum(m_firstRejectingElement, firstRejecting);
		}
	};
	const unsigned int team = evaluationTeamSize();
	if (team == 1)
		update(0, count);
	else {
#pragma omp parallel num_threads(team)
		{
			unsigned int begin, end;
			threadRange(count, begin, end);
			update(begin, end);
		}
	}
	return rejected.load();
}


bool ModelImpl::computeFluxes(const unsigned int * inner, unsigned int nInner, const unsigned int * boundary,
							  unsigned int nBoundary)
{
	// module after module over all sides: a module reads no other side's values of this phase
	// (as on any number of threads), so this order gives what side after side gives
	bool failed = false;
	try {
		for (AbstractModuleFlux * m : m_innerFluxModules)
			m->updateFluxes(inner, nInner);
		// the surface temperatures that the boundary modules share
		updateSurfaceTemperatures(boundary, nBoundary);
		for (AbstractModuleFlux * m : m_boundaryFluxModules)
			m->updateFluxes(boundary, nBoundary);
	}
	catch (...) {
		failed = true;
	}
	if (!failed) {
		sumFluxes(inner, nInner, m_nFluxQuantitiesPerEquation.data());
		sumFluxes(boundary, nBoundary, m_nBCFluxQuantitiesPerEquation.data());
		return false;
	}
	// once more side after side, so that every side's failure is found
	for (unsigned int i = 0; i < nInner + nBoundary; ++i) {
		const bool isInner = i < nInner;
		const unsigned int s = isInner ? inner[i] : boundary[i - nInner];
		try {
			if (!isInner)
				updateSurfaceTemperatures(&s, 1);
			for (AbstractModuleFlux * m : isInner ? m_innerFluxModules : m_boundaryFluxModules)
				m->updateFlux(s);
		}
		catch (...) {
			recordEvaluationFailure(EP_FLUXES, s);
		}
	}
	return true;
}


void ModelImpl::requestSurfaceTemperatures() {
	m_surfaceHeatSlots = SurfaceExchange::resolveHeatSlots();
	m_surfaceTemperaturesRequested = true;
}


void ModelImpl::updateSurfaceTemperatures(const unsigned int * sides, unsigned int count) {
	if (!m_surfaceTemperaturesRequested)
		return;
	double * temperatures = m_surfaceTemperatures.data();
	const HYGRION::Side * allSides = m_sides.data();
	for (unsigned int i = 0; i < count; ++i)
		temperatures[sides[i]] = SurfaceExchange::surfaceTemperature(allSides[sides[i]], m_surfaceHeatSlots);
}


void ModelImpl::ensureEvaluationLists() {
	// the module lists and the side order of the flux phase are made at set-up; a model put
	// together otherwise gets them here once
	if (m_innerFluxModules.size() + m_boundaryFluxModules.size() != m_fluxModules.size()
		|| m_ownedSidesBegin.size() != m_nElements + 1 || m_elementUpdated.size() != m_nElements + 1
		|| m_surfaceTemperatures.size() != m_sideIsBoundary.size())
		prepareEvaluationLists();
}


bool ModelImpl::mayKeepUnchanged() const {
	if (!m_evaluationComplete || m_evaluatedFluxDirection != m_activeFluxDirection || !m_sourceModules.empty())
		return false;
	for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
		if (!m->hasSideLocalFluxes())
			return false;
	return true;
}


int ModelImpl::evaluate(bool update, bool timeChanged, bool keepUnchanged, const double * states, double * ydot) {
	unsigned int begin, end;
	threadRange(m_nElements, begin, end);
	if (update) {
		const int result = updateStates(timeChanged, states, begin, end);
		if (result != 0 || evaluationFailed(EP_MODEL_DATA))
			return result;
		updateFluxes(m_ownedSidesBegin[begin], m_ownedSidesBegin[end], keepUnchanged);
		if (evaluationFailed(EP_FLUXES))
			return 0;
		// a surface balance without root: the step is retried (read after the barrier of the
		// flux phase, the same on every thread)
		if (m_firstFailedSurfaceSide.load() != UINT_MAX)
			return 1;
	}
	// per element its sources, then its derivatives: the element's own sums and the fluxes of its
	// sides, all complete here; no barrier but the region's end
	const bool sources = update && m_nSourceQuantities != 0
						 && !(m_sourceModules.empty() && m_nSourceQuantities == m_nEquations);
	updateDerivatives(sources, keepUnchanged, begin, end);

	// the caller gets the derivatives only when every element has them; each thread copies those
	// it computed
	if (ydot != nullptr) {
#pragma omp barrier
		if (m_evaluationFailure.m_phase.load() == EP_NONE) {
			const std::size_t first = static_cast<std::size_t>(begin) * m_nEquations;
			const std::size_t count = static_cast<std::size_t>(end - begin) * m_nEquations;
			if (count != 0)
				std::memcpy(ydot + first, m_ydot.data() + first, sizeof(double) * count);
		}
	}
	return 0;
}


int ModelImpl::updateStates(bool timeChanged, const double * states, unsigned int begin, unsigned int end) {
	const unsigned int nEquations = m_nEquations;

	// element states; after a failure the thread goes on, so that the lowest failing element is
	// found on any number of threads
	int bits = 0;
	unsigned int firstRejecting = UINT_MAX;
	unsigned int count = end - begin;
	unsigned char * updated = m_elementUpdated.data();
	for (unsigned int e = begin; e < end; ++e) {
		const double * y = states + static_cast<std::size_t>(e) * nEquations;
		if (!timeChanged) {
			// only elements with a changed value; a NaN counts as changed
			const double * yLast = m_y.data() + static_cast<std::size_t>(e) * nEquations;
			unsigned int q = 0;
			while (q < nEquations && y[q] == yLast[q])
				++q;
			updated[e] = q != nEquations;
			if (q == nEquations) {
				--count;
				continue;
			}
		}
		else
			updated[e] = 1;
		try {
			std::vector<double> & sources = m_elementSourceQuantities[e];
			clearSlots(sources.data(), sources.size());
			const int r = m_moduleBE->updateStates(e, y);
			if (r != 0 && firstRejecting == UINT_MAX)
				firstRejecting = e;
			bits |= r;
		}
		catch (...) {
			recordEvaluationFailure(EP_STATES, e);
		}
	}
	if (bits != 0) {
		calculationResultFlag.fetch_or(bits);
		storeMinimum(m_firstRejectingElement, firstRejecting);
	}
	if (count != 0)
		m_updatedElements.fetch_add(count, std::memory_order_relaxed);
#pragma omp barrier
	if (evaluationFailed(EP_STATES))
		return 0;
	const int flag = calculationResultFlag.load();
	if (flag != 0)
		return (flag & 2) != 0 ? 2 : 1;

	// the modules' shared data
	if (omp_get_thread_num() == 0) {
		try {
			for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
				m->calculateModelData();
			for (const std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
				m->calculateModelData();
		}
		catch (...) {
			recordEvaluationFailure(EP_MODEL_DATA, 0);
		}
	}
#pragma omp barrier
	return 0;
}


void ModelImpl::updateFluxes(unsigned int first, unsigned int last, bool keepUnchanged) {
	const unsigned int * owned = m_ownedSides.data();
	const unsigned char * isBoundary = m_sideIsBoundary.data();
	const unsigned char * elementUpdated = m_elementUpdated.data();
	const unsigned int * leftElements = m_sideLeftElements.data();
	const unsigned int * rightElements = m_sideRightElements.data();

	// the sides to compute: the inner ones from the front, the boundary ones from the back of
	// the thread's part of the list, then moved behind the inner ones in side order (the
	// elements' flags were set before the barrier of the state update)
	unsigned int * sides = m_sidesToCompute.data() + first;
	unsigned int nInner = 0;
	unsigned int nBoundary = 0;
	const unsigned int n = last - first;
	for (unsigned int k = first; k < last; ++k) {
		const unsigned int s = owned[k];
		const bool compute = !keepUnchanged || elementUpdated[leftElements[s]] != 0
							 || elementUpdated[rightElements[s]] != 0;
		if (!compute)
			continue;
		if (isBoundary[s] != 0)
			sides[n - ++nBoundary] = s;
		else
			sides[nInner++] = s;
	}
	std::reverse(sides + (n - nBoundary), sides + n);
	for (unsigned int i = 0; i < nBoundary; ++i)
		sides[nInner + i] = sides[n - nBoundary + i];
	const unsigned int count = nInner + nBoundary;

	computeFluxes(sides, nInner, sides + nInner, count - nInner);
#pragma omp barrier
}


namespace {

/*! 0 + x[0] + ... + x[n - 1], added left to right; written out for the few slots an equation
	usually has (the same additions as the loop).
*/
inline double sumLeftToRight(const double * x, unsigned int n) {
	const double zero = 0;
	switch (n) {
		case 0 :	return zero;
		case 1 :	return zero + x[0];
		case 2 :	return (zero + x[0]) + x[1];
		case 3 :	return ((zero + x[0]) + x[1]) + x[2];
		case 4 :	return (((zero + x[0]) + x[1]) + x[2]) + x[3];
		default : {
			double sum = zero;
			for (unsigned int i = 0; i < n; ++i)
				sum += x[i];
			return sum;
		}
	}
}

} // namespace


void ModelImpl::sumFluxes(const unsigned int * sides, unsigned int count, const unsigned int * counts) {
	const unsigned int nEquations = m_nEquations;
	double * const * sideFluxes = m_sideFluxQuantities.data();
	for (unsigned int i = 0; i < count; ++i) {
		// per equation the sum of its slots, left to right
		double * fluxes = sideFluxes[sides[i]];
		unsigned int slot = nEquations;
		for (unsigned int q = 0; q < nEquations; ++q) {
			fluxes[q] = sumLeftToRight(fluxes + slot, counts[q]);
			slot += counts[q];
		}
	}
}


void ModelImpl::updateDerivatives(bool sources, bool keepUnchanged, unsigned int begin, unsigned int end) {
	const std::size_t nEquations = m_nEquations;
	const unsigned int * counts = m_nSourceQuantitiesPerEquation.data();
	const unsigned char * elementUpdated = m_elementUpdated.data();
	const unsigned int * leftElements = m_sideLeftElements.data();
	const unsigned int * rightElements = m_sideRightElements.data();

	for (unsigned int e = begin; e < end; ++e) {
		if (keepUnchanged && elementUpdated[e] == 0) {
			// a side of the element was computed when its other element was updated (the flags
			// were set before the barrier of the state update); per-side flags would be written
			// by every thread into the same cache lines, as side numbers run across the grid
			const HYGRION::Element & element = m_elements[e];
			unsigned int f = 0;
			for (; f < 6; ++f) {
				const HYGRION::Side * side = element.m_sides[f];
				if (side != nullptr
					&& (elementUpdated[leftElements[side->m_index]] != 0 || elementUpdated[rightElements[side->m_index]] != 0))
					break;
			}
			if (f == 6)
				continue;
		}
		if (sources) {
			try {
				for (const std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
					m->updateSources(e);
				const double * slots = m_elementSourceQuantities[e].data();
				double * sums = m_elementSources[e].data();
				unsigned int slot = static_cast<unsigned int>(nEquations);
				for (std::size_t q = 0; q < nEquations; ++q) {
					double sum = 0;
					for (const unsigned int last = slot + counts[q]; slot < last; ++slot)
						sum += slots[slot];
					sums[q] = sum;
				}
			}
			catch (...) {
				recordEvaluationFailure(EP_SOURCES, e);
				continue;
			}
		}
		try {
			m_moduleBE->updateDivergences(e, m_ydot.data() + e * nEquations, m_activeFluxDirection);
		}
		catch (...) {
			recordEvaluationFailure(EP_DIVERGENCES, e);
		}
	}
}


void ModelImpl::keepFailedEvaluation(const double * states) {
	const int phase = m_evaluationFailure.m_phase.load();
	if (phase == EP_FEEDBACK)
		return;
	FailedEvaluation & f = m_failedEvaluation;
	if (phase != EP_NONE) {
		f.m_phase = static_cast<EvaluationPhase>(phase);
		f.m_index = m_evaluationFailure.m_index;
		f.m_rejected = false;
	}
	else if (m_firstFailedSurfaceSide.load() != UINT_MAX) {
		f.m_phase = EP_FLUXES;
		f.m_index = m_firstFailedSurfaceSide.load();
		f.m_rejected = true;
	}
	else {
		f.m_phase = EP_STATES;
		f.m_index = m_firstRejectingElement.load();
		f.m_rejected = true;
	}
	f.m_t = m_t;
	f.m_states.clear();
	if (f.m_phase != EP_FLUXES && f.m_phase != EP_MODEL_DATA && f.m_index < m_nElements && states != nullptr) {
		const double * y = states + static_cast<std::size_t>(f.m_index) * m_nEquations;
		f.m_states.assign(y, y + m_nEquations);
	}
}


void ModelImpl::recordEvaluationFailure(EvaluationPhase phase, unsigned int index) {
	std::exception_ptr exception = std::current_exception();
#pragma omp critical(HM_ModelImpl_evaluationFailure)
	{
		// the first phase that failed, and in it the lowest element or side number: the same
		// failure on any number of threads
		const int recorded = m_evaluationFailure.m_phase.load();
		if (phase < recorded || (phase == recorded && index < m_evaluationFailure.m_index)) {
			m_evaluationFailure.m_index = index;
			m_evaluationFailure.m_exception = exception;
			m_evaluationFailure.m_phase.store(phase);
		}
	}
}


bool ModelImpl::evaluationFailed(EvaluationPhase phase) const {
	return m_evaluationFailure.m_phase.load() <= phase;
}


void ModelImpl::countSurfaceSolve(unsigned int side, RootSearchResult result) {
	if (result == RS_BISECTED)
		m_surfaceSolvesBisected.fetch_add(1, std::memory_order_relaxed);
	else if (result == RS_FAILED) {
		m_surfaceSolvesFailed.fetch_add(1, std::memory_order_relaxed);
		storeMinimum(m_firstFailedSurfaceSide, side);
	}
}


void ModelImpl::writeMetrics(double /*wallClockSeconds*/, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[ModelImpl::writeMetrics]";
	const unsigned long long bisected = m_surfaceSolvesBisected.load();
	const unsigned long long failed = m_surfaceSolvesFailed.load();
	auto count = [](unsigned long long n) {
		const std::string digits = std::to_string(n);
		return std::string(digits.size() < 8 ? 8 - digits.size() : 0, ' ') + digits;
	};
	KOR::KOR_Message(KOR::FormatString("Model: Surface solves with bisection       =                          %1\n")
					 .arg(count(bisected)), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Model: Surface solves without root         =                          %1\n")
					 .arg(count(failed)), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// the team sizes that the governor chose, largest first
	const std::vector<unsigned long long> & evaluations = m_teamGovernor.evaluations();
	if (m_teamGovernor.m_adaptive && evaluations.size() > 2) {
		std::string teams;
		for (std::size_t n = evaluations.size() - 1; n > 0; --n)
			if (evaluations[n] != 0)
				teams += (teams.empty() ? "" : ", ") + std::to_string(n) + " thread(s) " + std::to_string(evaluations[n]);
		KOR::KOR_Message(KOR::FormatString("Model: Evaluations per team size           = %1\n").arg(teams),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
	}
	if (metricsFile != nullptr) {
		*metricsFile << "SurfaceSolvesBisected=" << bisected << std::endl;
		*metricsFile << "SurfaceSolvesFailed=" << failed << std::endl;
	}
	// bisection is part of the iteration (a few percent of the solves of a year of real climate
	// split their bracket at least once); a balance without root is not
	if (failed != 0)
		KOR::KOR_Message(KOR::FormatString("%1 surface balance solve(s) found no root: their evaluations failed and the "
										   "solver retried with smaller steps (%2 solve(s) needed bisection).")
						 .arg(std::to_string(failed)).arg(std::to_string(bisected)), KOR::MSG_WARNING, FUNC_ID, 1);
}

} // namespace HYGRION_MODEL
