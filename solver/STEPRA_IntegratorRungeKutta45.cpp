/*
 * Integrates a system of ordinary differential equations by explicit Runge-Kutta steps whose size
 * follows an error estimate. init() binds the model and fills m_k1 with the derivatives of the
 * initial state; step() then repeats trialStep(), errorNorm() and adjustStepSize() until a trial
 * passes, and rotates the vectors so that the trial becomes the current state. Between steps m_k1
 * has to hold the derivatives at (m_t, m_y), because trialStep() reads it without computing it. A
 * rejected trial leaves m_t, m_y and m_k1 untouched, so it can be repeated at once with a smaller
 * m_dtNext.
 */
#include "STEPRA_IntegratorRungeKutta45.h"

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

namespace {

// Dormand-Prince 5(4) tableau: J.R. Dormand, P.J. Prince, "A family of embedded Runge-Kutta
// formulae", J. Comp. Appl. Math. 6 (1980) 19-26.
const double C2 = 1.0 / 5, C3 = 3.0 / 10, C4 = 4.0 / 5, C5 = 8.0 / 9;

const double A21 = 1.0 / 5;
const double A31 = 3.0 / 40, A32 = 9.0 / 40;
// The coefficients of a row add up to the node of its stage, so that the state and the time given
// to the model belong together: here 44/45 - 56/15 + 32/9 = (44 - 168 + 160)/45 = 4/5 = C4.
const double A41 = 44.0 / 45, A42 = -56.0 / 15, A43 = 32.0 / 9;
const double A51 = 19372.0 / 6561, A52 = -25360.0 / 2187, A53 = 64448.0 / 6561, A54 = -212.0 / 729;
const double A61 = 9017.0 / 3168, A62 = -355.0 / 33, A63 = 46732.0 / 5247, A64 = 49.0 / 176,
	A65 = -5103.0 / 18656;

// fifth-order weights (b2 = b7 = 0)
const double B1 = 35.0 / 384, B3 = 500.0 / 1113, B4 = 125.0 / 192, B5 = -2187.0 / 6784, B6 = 11.0 / 84;

// b - b^ with b^ the weights of the embedded fourth-order solution
// (5179/57600, 0, 7571/16695, 393/640, -92097/339200, 187/2100, 1/40)
const double E1 = 71.0 / 57600, E3 = -71.0 / 16695, E4 = 71.0 / 1920, E5 = -17253.0 / 339200,
	E6 = 22.0 / 525, E7 = -1.0 / 40;

} // namespace


IntegratorRungeKutta45::IntegratorRungeKutta45(double initialStepSize) :
	m_dt(initialStepSize)
{
}


const char * IntegratorRungeKutta45::identifier() const {
	return "Runge-Kutta (RK45)";
}


void IntegratorRungeKutta45::init(ModelInterface * model, double t0, const double * y0, LESInterface * /*lesSolver*/,
								  PrecondInterface * /*precond*/, JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[IntegratorRungeKutta45::init]";
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);
	m_t = t0;
	m_model = model;
	if (m_dt == 0)
		m_dt = model->dt0();
	KOR::KOR_Message(KOR::FormatString("t = %1, dt = %2\n").arg(m_t).arg(m_dt), KOR::MSG_PROGRESS, FUNC_ID, 4);
	// a step size that is not positive would never reach the end time
	if (!(m_dt > 0) || !std::isfinite(m_dt))
		throw KOR::Exception(KOR::FormatString("Invalid step size dt = %1, must be > 0.").arg(m_dt), FUNC_ID);
	// The controller uses this as 1e-20^0.04 = 0.16, so the proposal after the first accepted step
	// is a cautious one.
	m_errPrev = 1e-20;
	m_dtNext = m_dt;
	m_n = model->n();
	// An empty vector selects the scalar m_absTol. Otherwise the sizes must match, because
	// errorNorm() indexes the vector by unknown.
	if (!m_absTolVec.empty() && m_absTolVec.size() != m_n)
		throw KOR::Exception(KOR::FormatString("Number of absolute tolerances (%1) differs from the number of "
			"unknowns (%2).").arg(static_cast<unsigned long>(m_absTolVec.size())).arg(m_n), FUNC_ID);

	m_y.assign(y0, y0 + m_n);
	// With both states equal, yOut() gives the initial values for whatever time is asked before
	// the first step.
	m_yOld = m_y;
	for (std::vector<double> * v : {&m_yTrial, &m_yOut, &m_k1, &m_k2, &m_k3, &m_k4, &m_k5, &m_k6, &m_k7, &m_e})
		v->assign(m_n, 0);

	// The same three calls as in evaluateModel(), made singly so that the exception can name the
	// one that failed. They set m_k1, on which the first trial step relies.
	if (model->setTime(m_t) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model: failed setting the start time.", FUNC_ID);
	++m_statNumRHSEvals;
	if (model->setY(m_y.data()) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model: failed setting the initial states.", FUNC_ID);
	if (model->ydot(m_k1.data()) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model: failed retrieving time derivatives of initial solution.", FUNC_ID);

	if (omp_get_thread_num() == 0)
		TimerSumResetAll();
}


ModelInterface::CalculationResult IntegratorRungeKutta45::evaluateModel(double t, const double * y, double * ydot) const {
	// Time goes before state, so the model already knows t when it receives y. After a failure the
	// content of ydot must not be used.
	ModelInterface::CalculationResult result = m_model->setTime(t);
	if (result != ModelInterface::CalculationSuccess)
		return result;
	result = m_model->setY(y);
	if (result != ModelInterface::CalculationSuccess)
		return result;
	return m_model->ydot(ydot);
}


// The blocks build on each other: a stage argument combines the derivatives found before it, so
// their order is fixed.
bool IntegratorRungeKutta45::trialStep(double h) {
	const bool timed = omp_get_thread_num() == 0;
	const unsigned int n = m_n;
	const double * y = m_y.data();
	const double * k1 = m_k1.data();
	double * k2 = m_k2.data();
	double * k3 = m_k3.data();
	double * k4 = m_k4.data();
	double * k5 = m_k5.data();
	double * k6 = m_k6.data();
	double * k7 = m_k7.data();
	// Stage arguments and result share this vector. The last combination writes the fifth-order
	// solution, and no later stage overwrites it.
	double * yt = m_yTrial.data();

	// one stage: yt is set by 'combine', then k = f(t + c*h, yt)
	auto stage = [&](double c, double * k) {
		if (timed)
			TimerStart(TIMER_FEVAL);
		// The result is kept because step() chooses between -2 and -1 by it.
		m_trialResult = evaluateModel(m_t + c * h, yt, k);
		if (timed)
			TimerStop(TIMER_FEVAL);
		if (m_trialResult != ModelInterface::CalculationSuccess)
			return false;
		++m_statNumRHSEvals;
		return true;
	};

	for (unsigned int i = 0; i < n; ++i)
		yt[i] = y[i] + h * A21 * k1[i];
	if (!stage(C2, k2))
		return false;
	for (unsigned int i = 0; i < n; ++i)
		yt[i] = y[i] + h * (A31 * k1[i] + A32 * k2[i]);
	if (!stage(C3, k3))
		return false;
	for (unsigned int i = 0; i < n; ++i)
		yt[i] = y[i] + h * (A41 * k1[i] + A42 * k2[i] + A43 * k3[i]);
	if (!stage(C4, k4))
		return false;
	for (unsigned int i = 0; i < n; ++i)
		yt[i] = y[i] + h * (A51 * k1[i] + A52 * k2[i] + A53 * k3[i] + A54 * k4[i]);
	if (!stage(C5, k5))
		return false;
	for (unsigned int i = 0; i < n; ++i)
		yt[i] = y[i] + h * (A61 * k1[i] + A62 * k2[i] + A63 * k3[i] + A64 * k4[i] + A65 * k5[i]);
	if (!stage(1, k6))
		return false;
	// This argument at t + h is the new solution itself, so the stage after it yields the
	// derivatives that step() takes over as the next m_k1. A trial therefore costs six evaluations
	// instead of seven.
	for (unsigned int i = 0; i < n; ++i)
		yt[i] = y[i] + h * (B1 * k1[i] + B3 * k3[i] + B4 * k4[i] + B5 * k5[i] + B6 * k6[i]);
	if (!stage(1, k7))
		return false;
	double * e = m_e.data();
	// The weights are already differences, so the fourth-order solution need not be built.
	for (unsigned int i = 0; i < n; ++i)
		e[i] = h * (E1 * k1[i] + E3 * k3[i] + E4 * k4[i] + E5 * k5[i] + E6 * k6[i] + E7 * k7[i]);
	return true;
}


double IntegratorRungeKutta45::errorNorm(unsigned int & maxIndex) const {
	const bool perUnknown = !m_absTolVec.empty();
	double sum = 0;
	double maxTerm = 0;
	for (unsigned int i = 0; i < m_n; ++i) {
		// The larger magnitude keeps the scale from falling to the absolute part when one of the
		// two values is near zero. With m_relTol = 1e-3, an absolute tolerance of 1e-6 and the
		// values 2 and 1.9 it is 0.002001; an error of that size gives the ratio 1, the limit of
		// acceptance.
		const double scale = m_relTol * std::max(std::fabs(m_yTrial[i]), std::fabs(m_y[i]))
			+ (perUnknown ? m_absTolVec[i] : m_absTol);
		const double ratio = m_e[i] / scale;
		const double term = ratio * ratio;
		// A term that is not a number fails this comparison but still enters the sum, and so
		// spoils the norm.
		if (term > maxTerm) {
			maxTerm = term;
			maxIndex = i;
		}
		sum += term;
	}
	// Without unknowns the norm is 0 and is lifted to 1e-20 below, which also keeps the negative
	// power in adjustStepSize() finite.
	const double norm = m_n > 0 ? std::sqrt(sum / m_n) : 0;
	// NaN stays NaN (and is rejected by the controller)
	return norm < 1e-20 ? 1e-20 : norm;
}


// Example for a rejection: err = 32 gives 0.9 * 0.55 = 0.5 and halves the step, while err = 1e6
// would give 0.09 and is held at 0.2.
bool IntegratorRungeKutta45::adjustStepSize(double err) {
	const char * const FUNC_ID = "[IntegratorRungeKutta45::adjustStepSize]";
	if (err <= 1) {
		// An accepted step can also shrink the next one: err = 1 after an error of 1 gives 0.9.
		// With err = 0.01 after an error of 1 the factor is 0.9 * 2.19 = 1.97.
		const double factor = std::min(20.0, 0.9 * std::pow(err, -0.17) * std::pow(m_errPrev, 0.04));
		// The tried size must be saved before m_dtNext is overwritten, since step() advances the
		// time by m_dt.
		m_dt = m_dtNext;
		m_dtNext = std::min(m_dtMax, factor * m_dtNext);
		if (progressMessageWanted(4))
			KOR::KOR_Message(KOR::FormatString("err = %1, dtProposed = %2\n").arg(err).arg(m_dtNext),
							 KOR::MSG_PROGRESS, FUNC_ID, 4);
		return false;
	}
	// err > 1 or not a number: max() takes 0.2 when the other factor is not a number
	m_dtNext *= std::max(0.2, 0.9 * std::pow(err, -0.17));
	if (progressMessageWanted(4))
		KOR::KOR_Message(KOR::FormatString("err = %1, dtProposed = %2 - repeat\n").arg(err).arg(m_dtNext),
						 KOR::MSG_PROGRESS, FUNC_ID, 4);
	++m_statNumErrTestFails;
	return true;
}


int IntegratorRungeKutta45::step() {
	const char * const FUNC_ID = "[IntegratorRungeKutta45::step]";
	if (progressMessageWanted(4))
		KOR::KOR_Message(KOR::FormatString("step() t = %1, dt = %2\n").arg(m_t).arg(m_dt), KOR::MSG_PROGRESS, FUNC_ID, 4);

	// the model was evaluated elsewhere (outputs, hooks): send it the current state again
	if (m_model->t() != m_t) {
		const bool timed = omp_get_thread_num() == 0;
		if (timed)
			TimerStart(TIMER_FEVAL);
		++m_statNumRHSEvals;
		const ModelInterface::CalculationResult result = m_model->setY(m_y.data());
		if (timed)
			TimerStop(TIMER_FEVAL);
		if (result != ModelInterface::CalculationSuccess)
			return result == ModelInterface::CalculationRecoverableError ? -2 : -1;
	}

	if (m_restartRequested) {
		// the first stage at the current state with the model's present inputs; the step-size
		// controller starts without history
		m_restartRequested = false;
		const bool timed = omp_get_thread_num() == 0;
		if (timed)
			TimerStart(TIMER_FEVAL);
		// The model's inputs may have jumped since the last stage of the former step became m_k1,
		// so it is computed again at the same time and state.
		const ModelInterface::CalculationResult result = evaluateModel(m_t, m_y.data(), m_k1.data());
		if (timed)
			TimerStop(TIMER_FEVAL);
		if (result != ModelInterface::CalculationSuccess)
			return result == ModelInterface::CalculationRecoverableError ? -2 : -1;
		++m_statNumRHSEvals;
		m_errPrev = 1e-20;
		// Without a positive restart size the last proposal of the controller stays in force.
		if (m_restartStepSize > 0)
			m_dtNext = m_restartStepSize;
		if (progressMessageWanted(3))
			KOR::KOR_Message(KOR::FormatString("Restarting Runge-Kutta integrator at t = %1 s.\n").arg(m_t),
							 KOR::MSG_PROGRESS, FUNC_ID, 3);
	}

	double err;
	bool reachesStopTime = false;
	for (;;) {
		// a stop time shortens the step that would pass it
		reachesStopTime = m_stopTime != 0 && m_t < m_stopTime && m_t + m_dtNext > m_stopTime;
		// Decided anew in each pass: at t = 9 with stop time 10 and a proposal of 4 the trial
		// takes 1. If the controller cuts that to 0.5, the next trial ends at 9.5 and no longer
		// counts as reaching the stop time.
		if (reachesStopTime)
			m_dtNext = m_stopTime - m_t;
		if (!trialStep(m_dtNext))
			return m_trialResult == ModelInterface::CalculationRecoverableError ? -2 : -1;
		unsigned int maxIndex = 0;
		err = errorNorm(maxIndex);
		// The controller still needs the error of the previous accepted step, so m_errPrev is
		// replaced after the loop.
		if (!adjustStepSize(err))
			break;
		// Such a step would not move the time at all. At t = 1e6 neighbouring doubles lie about
		// 1.2e-10 apart, and sizes below half of that are lost.
		if (m_t + m_dtNext == m_t)
			throw KOR::Exception("Time step too small (rounding errors occur).", FUNC_ID);
	}

	// accept: m_dt holds the size of the accepted trial
	m_errPrev = err;
	++m_statNumSteps;
	// a step to the stop time ends exactly there
	m_t = reachesStopTime ? m_stopTime : m_t + m_dt;
	// If A, B and C are the storages of the former, current and trial state, the two swaps give B,
	// C and A. In reverse order the trial would end up as the former state.
	m_yOld.swap(m_y);		// the former state becomes the previous one,
	m_y.swap(m_yTrial);		// the trial result the current one
	m_k1.swap(m_k7);		// f at the new state without another evaluation
	return 1;
}


const double * IntegratorRungeKutta45::yOut(double t) const {
	if (t == m_t)
		return m_y.data();
	// theta is 0 at m_t and 1 at the start of the last step: with m_t = 10, m_dt = 2 and t = 9.5
	// it is 0.25, which takes three quarters of the current and one quarter of the former state.
	// The result lies in a shared buffer that the next interpolation overwrites.
	const double theta = (m_t - std::min(m_t, t)) / m_dt;
	for (unsigned int i = 0; i < m_n; ++i)
		m_yOut[i] = (1 - theta) * m_y[i] + theta * m_yOld[i];
	return m_yOut.data();
}


void IntegratorRungeKutta45::writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) {
	m_statsFile = openStatisticsFile(logDir, "integrator_RK45_stats.tsv", doRestart,
									 "[IntegratorRungeKutta45::writeStatisticsHeader]");
	// On a restart the file is opened but gets no second line of column titles.
	if (m_statsFile == nullptr || doRestart)
		return;
	std::ostream & out = *m_statsFile;
	writeRightAligned(out, "Time [s]\t", 25);
	writeRightAligned(out, "NSteps\t", 7);
	writeRightAligned(out, "NRhsEvals\t", 7);
	writeRightAligned(out, "NFails\t", 7);
	writeRightAligned(out, "StepSize [s]", 14);
	out << '\n';
	out.flush();
}


void IntegratorRungeKutta45::writeStatistics() {
	if (m_statsFile == nullptr)
		return;
	// The values must keep the column order of writeStatisticsHeader().
	std::string row;
	appendFixed(row, m_t, 4, 25);
	row += '\t';
	appendCount(row, m_statNumSteps, 7);
	row += '\t';
	appendCount(row, m_statNumRHSEvals, 10);
	row += '\t';
	appendCount(row, m_statNumErrTestFails, 10);
	row += '\t';
	appendStepSize(row, m_dt);
	row += '\n';
	writeStatisticsRow(*m_statsFile, row);
}


void IntegratorRungeKutta45::writeMetrics(double wallClockSeconds, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[IntegratorRungeKutta45::writeMetrics]";
	const std::string unit = KOR::Time::suitableTimeUnit(wallClockSeconds);
	const double tFEval = TimerSum(TIMER_FEVAL);
	KOR::KOR_Message(KOR::FormatString("Integrator: Steps                          =                          %1\n")
					 .arg(m_statNumSteps, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Integrator: Error test failures            =                          %1\n")
					 .arg(m_statNumErrTestFails, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Integrator: Function evaluation            = %1 (%2 %%)  %3\n")
					 .arg(metricsDurationText(tFEval, unit)).arg(metricsShareText(tFEval, wallClockSeconds))
					 .arg(m_statNumRHSEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// The message above scales the time to the unit chosen for the wall clock; this stream
	// receives the timer sum as it is.
	if (metricsFile != nullptr) {
		*metricsFile << "IntegratorSteps=" << m_statNumSteps << std::endl;
		*metricsFile << "IntegratorErrorTestFails=" << m_statNumErrTestFails << std::endl;
		*metricsFile << "IntegratorFunctionEvals=" << m_statNumRHSEvals << std::endl;
		*metricsFile << "IntegratorTimeFunctionEvals=" << tFEval << std::endl;
	}
}

} // namespace STEPRA
