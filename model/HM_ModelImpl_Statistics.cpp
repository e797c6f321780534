// Step completion and run statistics: the post-step work of the modules, the time aggregation of
// the outputs after every completed step, and the progress table of the run. The aggregation runs
// after every step of a years-long run: it works in place on vectors sized at set-up.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Time.h>

namespace HYGRION_MODEL {

void ModelImpl::setupStatistics(bool /*restart*/) {
	const char * const FUNC_ID = "[ModelImpl::setupStatistics]";

	// emptied also when a run continues: the table starts again with the continued run
	const KOR::Path path = m_dirs.m_logDir / "progress.tsv";
	m_feedbackSetUp = false;
	m_progressFileStream.reset(KOR::create_ofstream(path, std::ios_base::out | std::ios_base::trunc));
	if (!m_progressFileStream->good())
		throw KOR::Exception(KOR::FormatString("Cannot create progress file '%1'.").arg(path), FUNC_ID);
	m_feedback.setup(m_progressFileStream.get(), t0(), tEnd(), m_projectFileName, t0(), 0, this);
	m_feedbackSetUp = true;
}


namespace {

/*! The zones of an element's content against the limit's ramp (ModelImpl::noteLimiterZones()). */
enum LimiterZone : unsigned char {
	LIMITER_ZONE_BELOW_RAMP,
	LIMITER_ZONE_WITHIN_RAMP,
	LIMITER_ZONE_SATURATED,
	LIMITER_ZONE_UNKNOWN
};

} // namespace


void ModelImpl::noteLimiterZones(double t) {
	m_limiterZoneChanged = false;
	if (!m_project.m_init.m_flag[HYGRION::Init::SF_PREVENT_OVERFILLING].isEnabled() || m_storageFlatness.empty()
		|| m_elementSaturations.size() != m_nElements)
	{
		return;
	}
	if (!m_limiterContentResolved) {
		m_limiterContent = StorageContent::resolve();
		m_limiterContentResolved = true;
	}
	if (m_limiterZones.size() != m_nElements)
		m_limiterZones.assign(m_nElements, LIMITER_ZONE_UNKNOWN);
	// only after a step of at least the limit's time constant: renewed also after the steps of
	// milliseconds of a dry layer's first wetting and of a layer closing, where the Jacobian
	// goes stale over no long step, it bought nothing and moved the integrator's steps, and
	// with them the trapezoid of the contact's flux output over the steps by up to 0.02 % of
	// what entered (the water held stayed the same to 1e-8)
	const bool longStep = m_limiterZonesTime >= 0 && t - m_limiterZonesTime >= FLUX_LIMITER_TIME_CONSTANT;
	m_limiterZonesTime = t;
	for (unsigned int e = 0; e < m_nElements; ++e) {
		const double saturation = m_elementSaturations[e];
		if (m_elements[e].m_material == nullptr || !(saturation > 0))
			continue;
		const double theta = m_limiterContent(m_elementStateQuantities[e].data());
		const unsigned char zone = theta >= saturation ? LIMITER_ZONE_SATURATED
							   : theta >= saturation - fluxLimiterWidth(saturation) ? LIMITER_ZONE_WITHIN_RAMP
																					  : LIMITER_ZONE_BELOW_RAMP;
		if (longStep && m_limiterZones[e] != LIMITER_ZONE_UNKNOWN && zone != m_limiterZones[e])
			m_limiterZoneChanged = true;
		m_limiterZones[e] = zone;
	}
}


bool ModelImpl::renewJacobianEveryStep() const {
	// with the limit: after a step in which an element entered or left the limit's ramp or
	// reached or left its saturation. There the slopes of its fluxes change their regime: the
	// inflow's factor falls to 0 at saturation while the water above it leaves freely, and a
	// Jacobian of the one side let the Newton iteration of the other stop after one small
	// correction near the prediction. A closed layer of the example wall's masonry before the
	// cellular glass under water gained water that no flux carried (0.14 % of what entered,
	// its face 5 Pa above saturation) while it rested at saturation at steps of 30 min. A fresh
	// Jacobian at every step while any element lay within the ramp closed those layers too, but
	// took other blocks to 20 to 1 000 times the steps.
	if (m_limiterZoneChanged)
		return true;
	if (m_moduleBE != nullptr && m_moduleBE->needsFreshJacobian())
		return true;
	for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
		if (m->needsFreshJacobian())
			return true;
	for (const std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
		if (m->needsFreshJacobian())
			return true;
	return false;
}


void ModelImpl::noteStepOrder(unsigned int order) {
	m_stepOrder = order;
}


void ModelImpl::stepCompleted(double t, const double * y) {
	const char * const FUNC_ID = "[ModelImpl::stepCompleted]]";
	// failures of the evaluations before are overcome
	m_failedEvaluation.m_phase = EP_NONE;
	noteLimiterZones(t);
	if (!m_coarseMoistureMaterials.empty())
		checkProgress(t);

	// every module is asked
	bool need = m_moduleBE->needStepCompleted(t);
	for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
		need = m->needStepCompleted(t) || need;
	for (const std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
		need = m->needStepCompleted(t) || need;
	// With time-aggregated outputs the algorithm runs also at the solver's call before the first
	// step (no time set yet): the values of the start state (initial or restored) become the start
	// values of the first step's trapezoid. The minima and maxima take the values of completed
	// steps only, as without that call.
	const bool startCall = m_lastStepTime == -1;
	if (!need && !m_computeIntegralOutputs)
		return;

	if (omp_get_thread_num() == 0) {
		const KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
		if (handler != nullptr && handler->consoleVerbosityLevel() > 3)
			KOR::KOR_Message(KOR::FormatString("Post-Step Algorithm (output integration/air flow update) evaluated at "
											   "t=%1 [%2]\n").arg(t)
							 .arg(KOR::Time(2000, t).toTOYFormat(KOR::Time::TOY_DAYS_LONG)),
							 KOR::MSG_PROGRESS, FUNC_ID, 4);
	}

	// the model at the accepted state: all of it for the modules' hook, else what the outputs read
	if (!m_postStep.m_prepared)
		preparePostStepEvaluation();
	setTime(t);
	if (need || m_postStep.m_full) {
		setY(y);
		ydot(nullptr);
		updateModuleOutputQuantities();
	}
	else
		evaluatePostStepOutputs(y);

	if (need) {
		m_moduleBE->stepCompleted(t);
		for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
			m->stepCompleted(t);
		for (const std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
			m->stepCompleted(t);
	}

	// time aggregation: trapezoid rule with the values at both ends of the step. The rectangle
	// rule with the step's end values (first order) missed energy and moisture balances by
	// percent over the steps of a cooling transient; the trapezoid closes them to the integrator's
	// own accuracy. A first step whose start values were not stored takes the rectangle rule.
	// The integrals of fluxes take the integrator's own formula where it names its order: the
	// trapezoid missed the water that a block held by up to 0.013 % of what its contact's flux
	// output carried, over the steps of milliseconds to half an hour of a layer's first wetting.
	const bool trapezoid = m_stepStartValuesKnown;
	const bool extremes = need || !startCall;
	// (m_lastStepTime is still -1 only if the model's time was set before the output set-up)
	const double dt = m_lastStepTime == -1 ? 0.0 : t - m_lastStepTime;
	// a new step end: a completed step, or the run's start (a call at the time of the last step
	// end, after inputs switched there, adds none)
	const bool stepEnd = m_stepEndsKnown == 0 || dt > 0;
	const unsigned int order = dt > 0 ? std::min({m_stepOrder, m_stepEndsKnown, TIME_QUADRATURE_MAX_ORDER}) : 0;
	m_stepOrder = 0;
	if (order > 0) {
		double times[TIME_QUADRATURE_MAX_ORDER + 1];
		times[0] = t;
		for (unsigned int j = 1; j <= order; ++j)
			times[j] = m_stepEnds[j - 1];
		m_lastQuadrature.setup(times, order);
	}
	else if (stepEnd)
		m_lastQuadrature.m_order = 0;
	const unsigned int slots = TIME_QUADRATURE_MAX_ORDER + 1;
	const unsigned int newSlot = (m_stepEndSlot + 1) % slots;
	for (std::size_t i = 0; i < m_outputFileData.size(); ++i) {
		OutputFileData & d = m_outputFileData[i];
		if (d.m_resFile == nullptr || d.m_timeType == HYGRION::OutputFile::TIME_NONE)
			continue;
		if (d.m_timeType != HYGRION::OutputFile::TIME_MEAN && d.m_timeType != HYGRION::OutputFile::TIME_INTEGRAL
			&& !extremes)
		{
			continue;
		}
		if (!copyOutputQuantities(static_cast<unsigned int>(i)))
			continue;
		const std::vector<double> & current = m_currentOutputValues.m_data;
		const std::size_t columns = std::min(current.size(), d.m_lastValues.size());
		switch (d.m_timeType) {
			case HYGRION::OutputFile::TIME_MEAN :
			case HYGRION::OutputFile::TIME_INTEGRAL :
				if (d.m_integratorQuadrature && order > 0) {
					// Q_0 - Q_1 = w F_0 + sum over j >= 2 of w_j (Q_j - Q_1), Q_1 the integral now
					const TimeQuadratureStep & q = m_lastQuadrature;
					// Q_k: the integrals k - 1 step ends back, k = 2 ... order
					const double * back[TIME_QUADRATURE_MAX_ORDER + 1] = {};
					for (unsigned int k = 2; k <= order; ++k)
						back[k] = integralsAtStepEnd(d, k - 1);
					for (std::size_t j = 0; j < columns; ++j) {
						const double q1 = d.m_integral[j];
						double step = q.m_fluxWeight * current[j];
						for (unsigned int k = 2; k <= order; ++k)
							step += q.m_historyWeights[k] * (back[k][j] - q1);
						d.m_integral[j] = q1 + step;
						d.m_lastValues[j] = current[j];
					}
				}
				else if (trapezoid) {
					const double halfStep = 0.5 * dt;
					for (std::size_t j = 0; j < columns; ++j) {
						d.m_integral[j] += (d.m_lastValues[j] + current[j]) * halfStep;
						d.m_lastValues[j] = current[j];
					}
				}
				else {
					for (std::size_t j = 0; j < columns; ++j) {
						d.m_integral[j] += current[j] * dt;
						d.m_lastValues[j] = current[j];
					}
				}
				break;
			case HYGRION::OutputFile::TIME_MIN :
				// a NaN compares false and leaves the extreme as it is
				for (std::size_t j = 0; j < columns; ++j)
					if (current[j] < d.m_lastValues[j])
						d.m_lastValues[j] = current[j];
				d.m_extremeUpdated = true;
				break;
			case HYGRION::OutputFile::TIME_MAX :
				for (std::size_t j = 0; j < columns; ++j)
					if (current[j] > d.m_lastValues[j])
						d.m_lastValues[j] = current[j];
				d.m_extremeUpdated = true;
				break;
			default :
				break;
		}
	}
	// the integrals at this step end join those of the formula's next steps
	if (stepEnd) {
		for (unsigned int j = TIME_QUADRATURE_MAX_ORDER; j > 0; --j)
			m_stepEnds[j] = m_stepEnds[j - 1];
		m_stepEnds[0] = t;
		m_stepEndsKnown = std::min(m_stepEndsKnown + 1, slots);
		m_stepEndSlot = newSlot;
		for (OutputFileData & d : m_outputFileData)
			if (d.m_integratorQuadrature)
				std::copy(d.m_integral.begin(), d.m_integral.end(),
						  d.m_integralHistory.begin() + static_cast<std::ptrdiff_t>(m_stepEndSlot * d.m_integral.size()));
	}
	m_stepStartValuesKnown = true;
	m_lastStepTime = t;
}


void ModelImpl::preparePostStepEvaluation() {
	PostStepEvaluation & p = m_postStep;
	p = PostStepEvaluation();
	for (const OutputFileData & d : m_outputFileData) {
		if (d.m_resFile == nullptr || d.m_timeType == HYGRION::OutputFile::TIME_NONE)
			continue;
		const std::vector<unsigned int> & numbers = d.m_resFile->m_nums;
		switch (d.m_quantityType) {
			case KOR::Quantity::STATE :
				p.m_elements.insert(p.m_elements.end(), numbers.begin(), numbers.end());
				break;
			case KOR::Quantity::FLUX :
			case KOR::Quantity::BCFLUX :
				for (unsigned int s : numbers) {
					const HYGRION::Side & side = m_sides[s];
					if (side.m_interface != nullptr) {
						p.m_boundarySides.push_back(s);
						p.m_elements.push_back(side.m_boundaryElement);
						continue;
					}
					p.m_innerSides.push_back(s);
					for (const HYGRION::Element * e : {side.m_leftElement, side.m_rightElement})
						if (e != nullptr)
							p.m_elements.push_back(e->m_n);
				}
				break;
			case KOR::Quantity::SOURCE :
				// sources may need the modules' shared data of all elements
				p.m_full = true;
				break;
			default :
				break;
		}
	}
	// states without the transport coefficients when no output reads them or a flux
	p.m_withoutTransport = p.m_innerSides.empty() && p.m_boundarySides.empty();
	for (const OutputFileData & d : m_outputFileData)
		if (d.m_resFile != nullptr && d.m_timeType != HYGRION::OutputFile::TIME_NONE
			&& d.m_quantityType == KOR::Quantity::STATE && d.m_quantityIndex >= 0
			&& m_moduleBE->isTransportCoefficient(static_cast<unsigned int>(d.m_quantityIndex)))
		{
			p.m_withoutTransport = false;
		}
	// only the basic states when every output reads one of them
	p.m_basicStates = p.m_withoutTransport;
	std::vector<unsigned int> quantities;
	for (const OutputFileData & d : m_outputFileData) {
		if (d.m_resFile == nullptr || d.m_timeType == HYGRION::OutputFile::TIME_NONE)
			continue;
		if (d.m_quantityType != KOR::Quantity::STATE || d.m_quantityIndex < 0
			|| !m_moduleBE->isBasicState(static_cast<unsigned int>(d.m_quantityIndex)))
		{
			p.m_basicStates = false;
		}
		else
			quantities.push_back(static_cast<unsigned int>(d.m_quantityIndex));
	}
	if (p.m_basicStates)
		m_moduleBE->selectBasicOutputQuantities(quantities);
	for (std::vector<unsigned int> * v : {&p.m_elements, &p.m_innerSides, &p.m_boundarySides}) {
		std::sort(v->begin(), v->end());
		v->erase(std::unique(v->begin(), v->end()), v->end());
	}
	// fluxes of single sides only from modules that compute a side from its own elements
	for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules) {
		const bool used = m->isBoundaryFluxModule() ? !p.m_boundarySides.empty() : !p.m_innerSides.empty();
		if (used && !m->hasSideLocalFluxes())
			p.m_full = true;
	}
	p.m_prepared = true;
}


void ModelImpl::evaluatePostStepOutputs(const double * y) {
	ensureEvaluationLists();
	const PostStepEvaluation & p = m_postStep;
	const bool timeChanged = m_tChanged;
	m_evaluationFailure.m_phase.store(EP_NONE);
	m_evaluationFailure.m_exception = nullptr;
	m_firstRejectingElement.store(UINT_MAX);
	m_firstFailedSurfaceSide.store(UINT_MAX);
	// the stored fluxes and derivatives no longer belong to the stored states
	m_evaluationComplete = false;
	m_yChanged = false;

	// states: element after element as in an evaluation, on the same team
	const int rejected = updateStatesOf(p.m_elements, y, timeChanged,
									   p.m_basicStates ? SU_BASIC
									   : p.m_withoutTransport ? SU_WITHOUT_TRANSPORT : SU_ALL);
	// states without their transport coefficients are not those of their conserved quantities:
	// the next evaluation updates every element
	if (p.m_withoutTransport)
		m_tChanged = true;
	if (evaluationFailed(EP_STATES) || rejected != 0) {
		// the states belong to no state vector: the next evaluation updates every element
		m_tChanged = true;
		keepFailedEvaluation(y);
		if (evaluationFailed(EP_STATES))
			std::rethrow_exception(m_evaluationFailure.m_exception);
	}

	// fluxes of the output sides; a rejected state leaves them as they were
	const unsigned int nInner = static_cast<unsigned int>(p.m_innerSides.size());
	const unsigned int nBoundary = static_cast<unsigned int>(p.m_boundarySides.size());
	if (rejected == 0 && nInner + nBoundary != 0) {
		if (computeFluxes(p.m_innerSides.data(), nInner, p.m_boundarySides.data(), nBoundary)) {
			// the lowest side's failure passes
			m_tChanged = true;
			keepFailedEvaluation(y);
			std::rethrow_exception(m_evaluationFailure.m_exception);
		}
		// a surface balance without root fails the evaluation as a recoverable error does
		if (m_firstFailedSurfaceSide.load() != UINT_MAX) {
			m_tChanged = true;
			keepFailedEvaluation(y);
		}
	}

	// output quantities of what the outputs read
	for (unsigned int e : p.m_elements) {
		if (p.m_basicStates)
			m_moduleBE->updateBasicOutputQuantities(e);
		else
			m_moduleBE->updateOutputQuantities(e);
	}
	for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules) {
		for (unsigned int s : p.m_innerSides)
			m->updateOutputQuantities(s);
		for (unsigned int s : p.m_boundarySides)
			m->updateOutputQuantities(s);
	}
}

} // namespace HYGRION_MODEL
