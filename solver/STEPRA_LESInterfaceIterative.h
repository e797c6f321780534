#ifndef STEPRA_LESInterfaceIterativeH
#define STEPRA_LESInterfaceIterativeH

#include "STEPRA_LESInterface.h"

namespace STEPRA {

/*! Base of the iterative (Krylov) linear equation solvers (GMRES, BiCGStab).

	Attached to the CVODE integrator the counters are copied from CVODE's Krylov module by
	updateSUNDIALSStatistics(); in own mode the solver counts itself. Writes the per-step
	statistics file "LES_iterative_stats.tsv" and the summary lines of the linear iterations,
	products, model evaluations and preconditioner work.
*/
class LESInterfaceIterative : public LESInterface {
public:
	/*! Opens "LES_iterative_stats.tsv" in logDir: appending without header when doRestart is
		set, otherwise anew with the header line.
	*/
	void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) override;
	/*! Updates the counters, then appends the row of time t. */
	void writeStatistics(double t) override;
	/*! Updates the counters, then writes the summary lines and keys; the model evaluations of
		the Jacobian and the preconditioner are those of m_jacobian and m_precond (0 without).
	*/
	void writeMetrics(double wallClockSeconds, std::ostream * metricsFile) override;
	/*! With the CVODE integrator: copies the counters of CVODE's Krylov module; otherwise
		nothing.
	*/
	void updateSUNDIALSStatistics() override;

	/*! Preconditioning type for CVODE's Krylov module: left (1) with only a Jacobian, none (0)
		without either, else the preconditioner's type; a preconditioner of type 0 throws "Error
		initialising preconditioner for <solverName> linear equation solver: Preconditioner
		attribute 'Left', 'Right' or 'Both is enforced." with 'functionId'.
	*/
	int cvodePreconditioningType(const char * solverName, const char * functionId) const;
	/*! With m_epsLin not 0: the message "Setting EpsLin (eplifac,linIterConvCoeff) to %1.\n"
		(progress, verbosity 1, 'functionId') and CVodeSetEpsLin(); nothing otherwise.
	*/
	void setCVODEEpsLin(void * cvodeMem, const char * functionId) const;

	/*! Factor between the linear and the nonlinear convergence tolerance handed to CVODE;
		0 keeps CVODE's default. Set before init().
	*/
	double				m_epsLin = 0;
	/*! Maximum dimension of the Krylov subspace. Set before init(). */
	int					m_maxKrylovDim = 50;
	/*! Linear iterations. */
	unsigned int		m_statNumLinIters = 0;
	/*! Linear convergence failures. */
	unsigned int		m_statNumLinConvFails = 0;
	/*! Preconditioner setups. */
	unsigned int		m_statNumPrecEvals = 0;
	/*! Preconditioner solves. */
	unsigned int		m_statNumPrecSolves = 0;
	/*! Jacobian-times-vector products. */
	unsigned int		m_statNumJacTimesEvals = 0;
	/*! Preconditioner given to init(), may be null; not owned. */
	PrecondInterface *	m_precond = nullptr;
	/*! Jacobian given to init(), may be null; not owned. */
	JacobianInterface *	m_jacobian = nullptr;
};

} // namespace STEPRA

#endif // STEPRA_LESInterfaceIterativeH
