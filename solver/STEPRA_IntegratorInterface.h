#ifndef STEPRA_IntegratorInterfaceH
#define STEPRA_IntegratorInterfaceH

#include <cstddef>
#include <ostream>
#include <vector>

namespace KOR {
class Path;
}

namespace STEPRA {

class JacobianInterface;
class LESInterface;
class ModelInterface;
class PrecondInterface;

/*! A time integrator: initialise with a model and a state, then step; the state inside the
	last step is available by interpolation.

	The framework calls init(), then step() until the end time, yOut() for the states it
	hands to the model, and the statistics and metrics operations. Objects passed to init()
	are not owned by the integrator. Failures of init() and of the statistics and metrics
	operations are thrown as KOR::Exception; step() reports failure by its result or by a
	KOR::Exception that says what failed.
*/
class IntegratorInterface {
public:
	/*! What a step that failed tells of its failure, for the model's account of it
		(failedStep()).
	*/
	struct StepFailure {
		/*! How the last attempt of the step failed. */
		enum Kind {
			/*! The local error estimate exceeded the tolerances. */
			SF_ErrorTest,
			/*! The Newton iteration did not converge. */
			SF_Convergence
		};
		Kind				m_kind = SF_ErrorTest;
		/*! Time at the end of the failed attempt and its step size, s. */
		double				m_t = 0;
		double				m_dt = 0;
		/*! Per unknown: the estimated local error of the attempt (for a failed Newton iteration
			its correction, scaled as the error test scales it) and the error weights.
		*/
		std::vector<double>	m_localError;
		std::vector<double>	m_weights;
	};

	virtual ~IntegratorInterface();

	/*! Short name of the method. */
	virtual const char * identifier() const = 0;
	/*! Binds the model and starts from time t0 with state y0 (n values). The LES solver,
		preconditioner and Jacobian may be null; integrators that need none ignore them.
		Throws KOR::Exception on failure.
	*/
	virtual void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
					  PrecondInterface * precond, JacobianInterface * jacobian) = 0;
	/*! One step; 1 on success, any other value reports failure (-2 for a recoverable
		model error and -1 otherwise in the integrators of this library).
	*/
	virtual int step() = 0;
	/*! Time reached by the last step. */
	virtual double t() const = 0;
	/*! Size of the last step. */
	virtual double dt() const = 0;
	/*! The order of the method over the last step (that of a backward differentiation formula);
		0 (the default) where the integrator gives none.
	*/
	virtual unsigned int lastOrder() const;
	/*! The state at time t, interpolated within the last step. The buffer belongs to the
		integrator and is valid until the next call of step() or yOut().
	*/
	virtual const double * yOut(double t) const = 0;
	/*! Opens the statistics file in logDir (nothing when logDir is empty); doRestart tells
		that a run is continued (append, no header). The default does nothing.
	*/
	virtual void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart);
	/*! Appends one statistics row; the default does nothing. */
	virtual void writeStatistics();
	/*! Writes summary lines as messages and key=value rows to metricsFile (may be null);
		the default does nothing.
	*/
	virtual void writeMetrics(double wallClockSeconds, std::ostream * metricsFile);
	/*! Bytes written by serialize(); 0 by default. */
	virtual std::size_t serializationSize() const;
	/*! Writes the integrator state at dataPtr and advances it; the default does nothing. */
	virtual void serialize(void *& dataPtr) const;
	/*! Reads the integrator state from dataPtr and advances it; the default does nothing. */
	virtual void deserialize(void *& dataPtr);
	/*! After a step() that failed by its error test or its Newton iteration: fills 'failure'
		with what the last attempt reached and returns true. False (the default) when the last
		step did not fail so, or the integrator cannot tell.
	*/
	virtual bool failedStep(StepFailure & failure) const;

	/*! Number of parallel threads the integrator may use; 1 after construction, set by the model. */
	int		m_numParallelThreads = 1;
};

} // namespace STEPRA

#endif // STEPRA_IntegratorInterfaceH
