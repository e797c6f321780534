#ifndef STEPRA_LESInterfaceH
#define STEPRA_LESInterfaceH

#include <cstddef>
#include <fstream>
#include <memory>
#include <ostream>

namespace KOR {
class Path;
}

namespace STEPRA {

class IntegratorInterface;
class JacobianInterface;
class ModelInterface;
class PrecondInterface;

/*! A solver of the linear equation systems (LES) of implicit integrators: the iteration
	matrix M = I - gamma*J is prepared by setup() and used by solve().

	The members below are shared by all derived solvers, which read and write them directly.
*/
class LESInterface {
public:
	virtual ~LESInterface();

	/*! Binds model and integrator; precond and jacobian may be null. None of them is owned. */
	virtual void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					  JacobianInterface * jacobian) = 0;
	/*! Prepares (factorises) the iteration matrix for state y with derivatives ydot;
		residuals may be null.
	*/
	virtual void setup(const double * y, const double * ydot, const double * residuals, double gamma) = 0;
	/*! Solves M*x = rhs in place. */
	virtual void solve(double * rhs) = 0;
	/*! Opens the statistics file in logDir (nothing when logDir is empty); the default does nothing. */
	virtual void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart);
	/*! Appends one statistics row for time t; the default does nothing. */
	virtual void writeStatistics(double t);
	/*! Summary lines and key=value rows (metricsFile may be null); the default does nothing. */
	virtual void writeMetrics(double wallClockSeconds, std::ostream * metricsFile);
	/*! Copies the counters of the CVODE linear-solver module the solver is attached to. */
	virtual void updateSUNDIALSStatistics() = 0;
	/*! Bytes written by serialize(); 0 by default. */
	virtual std::size_t serializationSize() const;
	/*! Writes the solver state at dataPtr and advances it; the default does nothing. */
	virtual void serialize(void *& dataPtr) const;
	/*! Reads the solver state from dataPtr and advances it; the default does nothing. */
	virtual void deserialize(void *& dataPtr);

	/*! Reports a failed attach of the CVODE linear-solver module 'moduleName' (such as "CVDense")
		that returned 'code' as error message - the module name followed by " memory
		initialization error (problem too large?)" for -4, " init error (wrong input?)" for -3 and
		" init error" otherwise - and throws "Error initializing linear equation solver.", both
		with 'functionId'.
	*/
	[[noreturn]] static void throwAttachError(const char * moduleName, int code, const char * functionId);

	/*! Model evaluations spent by the solver. */
	unsigned int					m_statNumRHSEvals = 0;
	/*! Integrator given to init(); not owned. */
	IntegratorInterface *			m_integrator = nullptr;
	/*! Model given to init(); not owned. */
	ModelInterface *				m_model = nullptr;
	/*! Per-step statistics file, opened by writeStatisticsHeader() of the derived solvers;
		null until opened (and when there is no log directory).
	*/
	std::unique_ptr<std::ofstream>	m_statsFileStream;
	/*! Relative part of the difference-quotient increment. */
	double							m_relToleranceDQ = 1e-7;
	/*! Absolute part of the difference-quotient increment. */
	double							m_absToleranceDQ = 1e-8;
};

} // namespace STEPRA

#endif // STEPRA_LESInterfaceH
