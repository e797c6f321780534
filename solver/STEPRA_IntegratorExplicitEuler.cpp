/*
 * Advances the model state with a fixed step size, using one derivative evaluation per step and no
 * error control. init() copies the start state and brings the model to it; each step() then moves
 * state, time and model forward together. The last two states are kept so that yOut() can
 * interpolate between them. Counters and the function evaluation timer run along and feed the
 * statistics rows and the final metrics.
 */
#include "STEPRA_IntegratorExplicitEuler.h"

#include <algorithm>
#include <cmath>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_Time.h>

#include "STEPRA_Statistics.h"
#include "sundials_timer.h"

namespace STEPRA {

const char * IntegratorExplicitEuler::identifier() const {
	return "Explicit Euler";
}


void IntegratorExplicitEuler::init(ModelInterface * model, double t0, const double * y0, LESInterface * /*lesSolver*/,
								   PrecondInterface * /*precond*/, JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[IntegratorExplicitEuler::init]";
	KOR::KOR_Message("Initializing Explicit Euler integrator\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);

	m_model = model;
	m_t = t0;
	// Only a step size of 0 is replaced by the model's proposal, so a value set beforehand or left
	// from an earlier init() stays in force.
	if (m_dt == 0)
		m_dt = model->dt0();
	// a step size that is not positive would never reach the end time
	if (!(m_dt > 0) || !std::isfinite(m_dt))
		throw KOR::Exception(KOR::FormatString("Invalid step size dt = %1, must be > 0.").arg(m_dt), FUNC_ID);
	m_n = model->n();
	m_y.assign(y0, y0 + m_n);
	m_yOld.assign(m_n, 0);
	m_ydot.assign(m_n, 0);
	m_yOut.assign(m_n, 0);

	if (model->setTime(m_t) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model: failed setting the start time.", FUNC_ID);
	// Counters are incremented but not reset here, so they continue across repeated calls.
	++m_statNumRHSEvals;
	if (model->setY(m_y.data()) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model: failed setting the initial states.", FUNC_ID);
	if (model->ydot(m_ydot.data()) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model: failed retrieving time derivatives of initial solution.", FUNC_ID);

	// The timer sums are reset by thread 0 alone, matching step(), which also times only on that
	// thread.
	if (omp_get_thread_num() == 0)
		TimerSumResetAll();
}


// Maps a model result to the return code of step(): -2 for a recoverable error, -1 for any other
// failure.
int IntegratorExplicitEuler::failure(ModelInterface::CalculationResult result) {
	return result == ModelInterface::CalculationRecoverableError ? -2 : -1;
}


// Returns 1 on success or a negative code from failure(); the step size is never changed. A step
// normally counts two evaluations, so 100 steps after a first init() give 1 + 2*100 = 201, plus
// one for each time the state has to be sent again.
int IntegratorExplicitEuler::step() {
	const bool timed = omp_get_thread_num() == 0;
	ModelInterface::CalculationResult result;

	// the model was evaluated elsewhere (outputs, hooks): send it the current state again
	if (m_model->t() != m_t) {
		if (timed)
			TimerStart(TIMER_FEVAL);
		++m_statNumRHSEvals;
		result = m_model->setY(m_y.data());
		if (timed)
			TimerStop(TIMER_FEVAL);
		if (result != ModelInterface::CalculationSuccess)
			return failure(result);
	}

	// derivative at the new time with the old state
	if (timed)
		TimerStart(TIMER_FEVAL);
	result = m_model->setTime(m_t + m_dt);
	if (result == ModelInterface::CalculationSuccess) {
		++m_statNumRHSEvals;
		result = m_model->setY(m_y.data());
	}
	if (result == ModelInterface::CalculationSuccess)
		result = m_model->ydot(m_ydot.data());
	if (timed)
		TimerStop(TIMER_FEVAL);
	if (result != ModelInterface::CalculationSuccess)
		return failure(result);

	// Swapping keeps the start state in m_yOld without copying; the loop then overwrites every
	// entry of m_y.
	m_y.swap(m_yOld);
	for (unsigned int i = 0; i < m_n; ++i)
		m_y[i] = m_yOld[i] + m_dt * m_ydot[i];

	if (timed)
		TimerStart(TIMER_FEVAL);
	// Leaves the model at the new state, so that outputs and the next step find it there.
	++m_statNumRHSEvals;
	result = m_model->setY(m_y.data());
	if (timed)
		TimerStop(TIMER_FEVAL);
	if (result != ModelInterface::CalculationSuccess)
		return failure(result);

	// Time and step count advance only once the model has accepted the new state.
	++m_statNumSteps;
	// This is the same sum that was passed to setTime(), which lets the next step compare the
	// times exactly.
	m_t += m_dt;
	return 1;
}


const double * IntegratorExplicitEuler::yOut(double t) const {
	// Returns the state vector itself, whose contents change with the next step. Other times share
	// the buffer m_yOut, which the next interpolating call overwrites.
	if (t == m_t)
		return m_y.data();
	// A time after m_t gives theta = 0 and thus the current state; halfway through the last step
	// theta is 0.5.
	const double theta = (m_t - std::min(m_t, t)) / m_dt;
	for (unsigned int i = 0; i < m_n; ++i)
		m_yOut[i] = (1 - theta) * m_y[i] + theta * m_yOld[i];
	return m_yOut.data();
}


void IntegratorExplicitEuler::writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) {
	m_statsFile = openStatisticsFile(logDir, "integrator_ExplicitEuler_stats.tsv", doRestart,
									 "[IntegratorExplicitEuler::writeStatisticsHeader]");
	// A continued run already has its column titles, so only a new file gets them.
	if (m_statsFile == nullptr || doRestart)
		return;
	std::ostream & out = *m_statsFile;
	writeRightAligned(out, "Time [s]\t", 25);
	writeRightAligned(out, "NSteps\t", 7);
	writeRightAligned(out, "NRhsEvals\t", 7);
	writeRightAligned(out, "StepSize [s]", 14);
	out << '\n';
	out.flush();
}


void IntegratorExplicitEuler::writeStatistics() {
	// Without an opened file this does nothing, so callers need not check whether statistics are
	// enabled.
	if (m_statsFile == nullptr)
		return;
	std::string row;
	appendFixed(row, m_t, 4, 25);
	row += '\t';
	appendCount(row, m_statNumSteps, 7);
	row += '\t';
	appendCount(row, m_statNumRHSEvals, 10);
	row += '\t';
	appendStepSize(row, m_dt);
	row += '\n';
	writeStatisticsRow(*m_statsFile, row);
}


void IntegratorExplicitEuler::writeMetrics(double wallClockSeconds, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[IntegratorExplicitEuler::writeMetrics]";
	const std::string unit = KOR::Time::suitableTimeUnit(wallClockSeconds);
	// Sum since the last timer reset, which init() performs on thread 0.
	const double tFEval = TimerSum(TIMER_FEVAL);
	KOR::KOR_Message(KOR::FormatString("Integrator: Steps                          =                          %1\n")
					 .arg(m_statNumSteps, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Integrator: Function evaluation            = %1 (%2 %%)  %3\n")
					 .arg(metricsDurationText(tFEval, unit)).arg(metricsShareText(tFEval, wallClockSeconds))
					 .arg(m_statNumRHSEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// The file is optional and receives the unscaled timer sum, whereas the messages use a unit
	// suited to the total run time.
	if (metricsFile != nullptr) {
		*metricsFile << "IntegratorSteps=" << m_statNumSteps << std::endl;
		*metricsFile << "IntegratorFunctionEvals=" << m_statNumRHSEvals << std::endl;
		*metricsFile << "IntegratorTimeFunctionEvals=" << tFEval << std::endl;
	}
}

} // namespace STEPRA
