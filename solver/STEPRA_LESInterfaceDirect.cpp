/*
 * Reports the work of a direct linear solver, as one tab-separated row per call during the run and
 * as summary lines and key=value pairs from writeMetrics(). writeStatisticsHeader() has to come
 * first, since it sets the stream that writeStatistics() appends to. Both reporting methods
 * refresh the counters through the virtual updateSUNDIALSStatistics(), so a derived solver can
 * supply its counts from elsewhere.
 */
#include "STEPRA_LESInterfaceDirect.h"


#include <cvode/cvode.h>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_Time.h>

#include "STEPRA_IntegratorSundialsCVODE.h"
#include "STEPRA_Statistics.h"
#include "sundials_timer.h"

namespace STEPRA {

void LESInterfaceDirect::writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) {
	m_statsFileStream = openStatisticsFile(logDir, "LES_direct_stats.tsv", doRestart,
										   "[LESInterfaceDirect::writeStatisticsHeader]");
	// A restarted run appends to a table that has its header line already. Without a stream the
	// run goes on and no rows are written.
	if (m_statsFileStream == nullptr || doRestart)
		return;
	std::ostream & out = *m_statsFileStream;
	writeRightAligned(out, "Time\t", 25);
	writeRightAligned(out, "NJacEvals\t", 13);
	writeRightAligned(out, "NRhsEvals", 13);
	out << '\n';
	out.flush();
}


void LESInterfaceDirect::writeStatistics(double t) {
	// Done before the stream check, so the counters are current even when no table is written.
	updateSUNDIALSStatistics();
	if (m_statsFileStream == nullptr)
		return;
	std::string row;
	appendFixed(row, t, 10, 25);
	row += '\t';
	appendCount(row, m_statNumJacEvals, 13);
	row += '\t';
	appendCount(row, m_statNumRHSEvals, 13);
	row += '\n';
	writeStatisticsRow(*m_statsFileStream, row);
}


void LESInterfaceDirect::writeMetrics(double wallClockSeconds, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[LESInterfaceDirect::writeMetrics]";
	updateSUNDIALSStatistics();
	// Stays 0 with another integrator or before CVODE's memory exists.
	long setups = 0;
	if (const IntegratorSundialsCVODE * cvode = dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator)) {
		if (cvode->cvodeMem() != nullptr)
			CVodeGetNumLinSolvSetups(cvode->cvodeMem(), &setups);
	}
	// The unit follows from the total run time, so all durations of the summary share it and can
	// be compared.
	const std::string unit = KOR::Time::suitableTimeUnit(wallClockSeconds);
	const double tFactorization = TimerSum(TIMER_JACOBIAN_FACTORIZATION);
	const double tFEval = TimerSum(TIMER_FEVAL_JACOBIAN_GENERATION);
	KOR::KOR_Message(KOR::FormatString("LES: Jacobian matrix evaluations           =                          %1\n")
					 .arg(m_statNumJacEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("LES: Matrix factorization                  = %1 (%2 %%)  %3\n")
					 .arg(metricsDurationText(tFactorization, unit)).arg(metricsShareText(tFactorization, wallClockSeconds))
					 .arg(static_cast<unsigned int>(setups), 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("LES: Function evaluation (Jacobian gen.)   = %1 (%2 %%)  %3\n")
					 .arg(metricsDurationText(tFEval, unit)).arg(metricsShareText(tFEval, wallClockSeconds))
					 .arg(m_statNumRHSEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	if (metricsFile != nullptr) {
		*metricsFile << "LESSetups=" << static_cast<unsigned int>(setups) << std::endl;
		*metricsFile << "LESJacEvals=" << m_statNumJacEvals << std::endl;
		*metricsFile << "LESTimeJacEvals=" << tFactorization << std::endl;
		*metricsFile << "LESRHSEvals=" << m_statNumRHSEvals << std::endl;
		*metricsFile << "LESTimeRHSEvals=" << tFEval << std::endl;
	}
}


void LESInterfaceDirect::updateSUNDIALSStatistics() {
	const IntegratorSundialsCVODE * cvode = dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator);
	if (cvode == nullptr)
		return;
	// CVODE's totals replace the members and are not added, so repeated calls count nothing twice.
	m_statNumJacEvals = cvode->stats(IntegratorSundialsCVODE::NumDlsJacEvals);
	m_statNumRHSEvals = cvode->stats(IntegratorSundialsCVODE::NumDlsRhsEvals);
}

} // namespace STEPRA
