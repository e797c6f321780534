#ifndef STEPRA_LESInterfaceDirectH
#define STEPRA_LESInterfaceDirectH

#include "STEPRA_LESInterface.h"

namespace STEPRA {

/*! Base of the direct linear equation solvers (dense, band, block-tridiagonal, sparse, ADI).

	A solver works either attached to the CVODE integrator, where its init() hands CVODE the
	matching linear-solver module and CVODE sets up and solves on its own (the counters are then
	copied from CVODE by updateSUNDIALSStatistics()), or in own mode for the framework's
	implicit integrators, which call setup() and solve() and where the solver counts itself.

	Writes the per-step statistics file "LES_direct_stats.tsv" and the summary lines of the
	Jacobian evaluations, factorisations and model evaluations.
*/
class LESInterfaceDirect : public LESInterface {
public:
	/*! Opens "LES_direct_stats.tsv" in logDir: appending without header when doRestart is set,
		otherwise anew with the header line.
	*/
	void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) override;
	/*! Updates the counters, then appends the row of time t. */
	void writeStatistics(double t) override;
	/*! Updates the counters, then writes the summary lines and keys. */
	void writeMetrics(double wallClockSeconds, std::ostream * metricsFile) override;
	/*! With the CVODE integrator: the Jacobian evaluations and the model evaluations spent on
		them, counted since CVODE's linear solver was last initialised; otherwise nothing.
	*/
	void updateSUNDIALSStatistics() override;

	/*! Number of Jacobian matrix evaluations. */
	unsigned int	m_statNumJacEvals = 0;
};

} // namespace STEPRA

#endif // STEPRA_LESInterfaceDirectH
