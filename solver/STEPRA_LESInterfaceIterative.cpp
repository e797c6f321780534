/*
 * Reports the work of a Krylov solver and supplies the settings that derived solvers need when
 * they attach to CVODE. The rows and the summary are both preceded by a refresh of the counters,
 * which copies CVODE's totals or, with another integrator, leaves the solver's own counts alone.
 * The model evaluations of the Jacobian and the preconditioner are kept by those objects and are
 * read from them only for the summary. writeStatisticsHeader() must run before the first row,
 * because it sets the stream.
 */
#include "STEPRA_LESInterfaceIterative.h"


#include <cvode/cvode_ls.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_Time.h>

#include "STEPRA_IntegratorSundialsCVODE.h"
#include "STEPRA_JacobianInterface.h"
#include "STEPRA_PrecondInterface.h"
#include "STEPRA_Statistics.h"
#include "sundials_timer.h"

namespace STEPRA {

void LESInterfaceIterative::writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) {
	m_statsFileStream = openStatisticsFile(logDir, "LES_iterative_stats.tsv", doRestart,
										   "[LESInterfaceIterative::writeStatisticsHeader]");
	// After a restart the rows continue below the header of the existing table; a null stream just
	// means that no table is written.
	if (m_statsFileStream == nullptr || doRestart)
		return;
	std::ostream & out = *m_statsFileStream;
	writeRightAligned(out, "Time\t", 25);
	writeRightAligned(out, "NLIters\t", 10);
	writeRightAligned(out, "NLCFails\t", 10);
	writeRightAligned(out, "NPEvals\t", 10);
	writeRightAligned(out, "NPSolve\t", 10);
	writeRightAligned(out, "NJvEvals\t", 13);
	writeRightAligned(out, "NRhsEvals", 13);
	out << '\n';
	// Flushed at once, so the header can be read in the file while the run is still on its way to
	// the first row.
	out.flush();
}


void LESInterfaceIterative::writeStatistics(double t) {
	updateSUNDIALSStatistics();
	// The counters above are refreshed in any case; only the row depends on the stream.
	if (m_statsFileStream == nullptr)
		return;
	// The whole row is put together first and handed over in one call. The columns must keep the
	// order of the header: time, iterations, failures, preconditioner setups and solves, products,
	// model evaluations.
	std::string row;
	appendFixed(row, t, 10, 25);
	row += '\t';
	appendCount(row, m_statNumLinIters, 10);
	row += '\t';
	appendCount(row, m_statNumLinConvFails, 10);
	row += '\t';
	appendCount(row, m_statNumPrecEvals, 10);
	row += '\t';
	appendCount(row, m_statNumPrecSolves, 10);
	row += '\t';
	appendCount(row, m_statNumJacTimesEvals, 13);
	row += '\t';
	appendCount(row, m_statNumRHSEvals, 13);
	row += '\n';
	writeStatisticsRow(*m_statsFileStream, row);
}


void LESInterfaceIterative::writeMetrics(double wallClockSeconds, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[LESInterfaceIterative::writeMetrics]";
	updateSUNDIALSStatistics();
	// Both objects are optional, and a missing one is reported with 0 evaluations instead of
	// dropping its line.
	const unsigned int jacobianEvals = m_jacobian != nullptr ? m_jacobian->nRHSEvals() : 0;
	const unsigned int precondEvals = m_precond != nullptr ? m_precond->nRHSEvals() : 0;
	const std::string unit = KOR::Time::suitableTimeUnit(wallClockSeconds);
	const double tFEvalSolve = TimerSum(TIMER_FEVAL_LS_SOLVE);
	const double tFEvalJac = TimerSum(TIMER_FEVAL_JACOBIAN_GENERATION);
	const double tJacAssembly = TimerSum(TIMER_JACOBIAN_GENERATION);
	const double tATimes = TimerSum(TIMER_ATIMES);
	const double tFEvalPre = TimerSum(TIMER_FEVAL_PRE_SETUP);
	const double tPreSetup = TimerSum(TIMER_PRE_SETUP);
	const double tPreSolve = TimerSum(TIMER_PRE_SOLVE);
	// Fills %1 with the duration and %2 with its share of the run time. A text with a count leaves
	// %3 open, and the caller adds it with a further arg(); the matrix assembly line has no count
	// and is used as returned.
	auto timed = [&](const char * text, double seconds) {
		return KOR::FormatString(text).arg(metricsDurationText(seconds, unit))
			.arg(metricsShareText(seconds, wallClockSeconds));
	};
	KOR::KOR_Message(KOR::FormatString("LES: Linear iterations                     =                          %1\n")
					 .arg(m_statNumLinIters, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("LES: Linear convergence failures           =                          %1\n")
					 .arg(m_statNumLinConvFails, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// Model evaluations appear in three separate lines: those of the linear solve from this
	// solver's counter, those of the Jacobian and those of the preconditioner setup from the
	// respective objects. Each is paired with its own timer.
	KOR::KOR_Message(timed("LES: Function evaluations (LS solve)       = %1 (%2 %%)  %3\n", tFEvalSolve)
					 .arg(m_statNumRHSEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(timed("LES: Function evaluations (Jacobian gen.)  = %1 (%2 %%)  %3\n", tFEvalJac)
					 .arg(jacobianEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(timed("LES: Jacobian matrix assembly time         = %1 (%2 %%)\n", tJacAssembly),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(timed("LES: Matrix-vector multiplications         = %1 (%2 %%)  %3\n", tATimes)
					 .arg(m_statNumJacTimesEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(timed("LES: Function evaluations (precond. setup) = %1 (%2 %%)  %3\n", tFEvalPre)
					 .arg(precondEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(timed("LES: Preconditioner setup                  = %1 (%2 %%)  %3\n", tPreSetup)
					 .arg(m_statNumPrecEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(timed("LES: Preconditioner solves                 = %1 (%2 %%)  %3\n", tPreSolve)
					 .arg(m_statNumPrecSolves, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// The file receives the plain timer sums and counts, without the unit conversion and shares of
	// the messages, so the values do not depend on the length of the run.
	if (metricsFile != nullptr) {
		std::ostream & out = *metricsFile;
		out << "LESLinearIters=" << m_statNumLinIters << std::endl;
		out << "LESLinearConvFails=" << m_statNumLinConvFails << std::endl;
		out << "LESRHSEvals=" << m_statNumRHSEvals << std::endl;
		out << "LESTimeRHSEvals=" << tFEvalSolve << std::endl;
		out << "LESRHSEvalsJacGeneration=" << jacobianEvals << std::endl;
		out << "LESTimeRHSEvalsJacGeneration=" << tFEvalJac << std::endl;
		out << "LESTimeJacAssembly=" << tJacAssembly << std::endl;
		out << "LESMatrixVectorMult=" << m_statNumJacTimesEvals << std::endl;
		out << "LESTimeMatrixVectorMult=" << tATimes << std::endl;
		out << "LESRHSEvalsPreSetup=" << precondEvals << std::endl;
		out << "LESTimeRHSEvalsPreSetup=" << tFEvalPre << std::endl;
		out << "LESPreSetup=" << m_statNumPrecEvals << std::endl;
		out << "LESTimePreSetup=" << tPreSetup << std::endl;
		out << "LESPreSolves=" << m_statNumPrecSolves << std::endl;
		out << "LESTimePreSolves=" << tPreSolve << std::endl;
	}
}


int LESInterfaceIterative::cvodePreconditioningType(const char * solverName, const char * functionId) const {
	// Three cases: no preconditioner and no Jacobian gives none, a Jacobian alone gives left, and
	// a preconditioner decides for itself below. With a preconditioner present the Jacobian has no
	// influence on the type.
	if (m_precond == nullptr)
		return m_jacobian != nullptr ? PrecondInterface::PT_Left : PrecondInterface::PT_None;
	const int type = m_precond->preconditionerType();
	// A preconditioner that names no side would be passed to CVODE as "none" and silently have no
	// effect, so the initialisation stops here.
	if (type == PrecondInterface::PT_None)
		throw KOR::Exception(KOR::FormatString("Error initialising preconditioner for %1 linear equation solver: "
			"Preconditioner attribute 'Left', 'Right' or 'Both is enforced.").arg(solverName), functionId);
	return type;
}


void LESInterfaceIterative::setCVODEEpsLin(void * cvodeMem, const char * functionId) const {
	// The exact comparison is meant for the untouched default 0, which leaves CVODE's own factor
	// in force and prints no message.
	if (m_epsLin == 0)
		return;
	KOR::KOR_Message(KOR::FormatString("Setting EpsLin (eplifac,linIterConvCoeff) to %1.\n").arg(m_epsLin),
					 KOR::MSG_PROGRESS, functionId, 1);
	// CVODE accepts this setting only once a linear solver is attached to its memory, so a derived
	// init() has to attach first and call this method afterwards.
	CVodeSetEpsLin(cvodeMem, m_epsLin);
}


void LESInterfaceIterative::updateSUNDIALSStatistics() {
	const IntegratorSundialsCVODE * cvode = dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator);
	// The cast also yields null for a null integrator. In both cases the counts that the solver
	// made itself are kept.
	if (cvode == nullptr)
		return;
	// All six values are totals that overwrite the members, so the method may be called before
	// every row and again for the summary.
	m_statNumLinIters = cvode->stats(IntegratorSundialsCVODE::NumSpilsLinIters);
	m_statNumLinConvFails = cvode->stats(IntegratorSundialsCVODE::NumSpilsConvFails);
	m_statNumPrecEvals = cvode->stats(IntegratorSundialsCVODE::NumSpilsPrecEvals);
	m_statNumPrecSolves = cvode->stats(IntegratorSundialsCVODE::NumSpilsPrecSolves);
	m_statNumJacTimesEvals = cvode->stats(IntegratorSundialsCVODE::NumSpilsJtimesEvals);
	m_statNumRHSEvals = cvode->stats(IntegratorSundialsCVODE::NumSpilsRhsEvals);
}

} // namespace STEPRA
