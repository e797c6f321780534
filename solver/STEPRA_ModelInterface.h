#ifndef STEPRA_ModelInterfaceH
#define STEPRA_ModelInterfaceH

#include <cstddef>
#include <ostream>
#include <string>

namespace STEPRA {

class IntegratorInterface;
class JacobianInterface;
class LESInterface;
class OutputScheduler;
class PrecondInterface;
class RestartFingerprint;

/*! What a model offers the solver framework: the size of its state, the initial state, the
	time range, the evaluation of time derivatives, output hooks, optional solver objects and
	restart data.

	Evaluation order: setTime() and setY() before ydot(); each reports a CalculationResult.
	Solver objects returned by lesInterface(), integratorInterface(), preconditionerInterface(),
	jacobianInterface() and outputScheduler() belong to the model and must live for the whole
	run; the framework never deletes them. A null integrator, LES solver or scheduler lets the
	framework create its default; a null preconditioner or Jacobian means none is used.

	Restart data: serializationSize() must be a multiple of 8 (the restart file stores the
	model's data as whole doubles). serialize() writes that many bytes at the pointer,
	deserialize() reads them; whether the pointer moves on is not part of the contract.
*/
class ModelInterface {
public:
	/*! Result of every model evaluation. */
	enum CalculationResult {
		CalculationSuccess			= 0,
		/*! The integrator may retry, for instance with a smaller step. */
		CalculationRecoverableError	= 1,
		/*! The run must stop. */
		CalculationAbort			= 2
	};

	virtual ~ModelInterface();

	/*! Number of unknowns, the length of every state vector. */
	virtual unsigned int n() const = 0;
	/*! The n initial values. */
	virtual const double * y0() const = 0;
	/*! Start time in seconds. */
	virtual double t0() const = 0;
	/*! Proposed first step size in seconds. */
	virtual double dt0() const = 0;
	/*! End time in seconds. */
	virtual double tEnd() const = 0;
	/*! Sets the time of the following evaluations. */
	virtual CalculationResult setTime(double t) = 0;
	/*! The time last set. */
	virtual double t() const = 0;
	/*! Takes over the state and computes what depends on it. */
	virtual CalculationResult setY(const double * y) = 0;
	/*! Writes the n time derivatives for the time and state set before. */
	virtual CalculationResult ydot(double * ydot) = 0;
	/*! Computes and stores the outputs for time t and state y; the default does nothing. */
	virtual void cacheOutputs(double t, const double * y);
	/*! Writes stored outputs to their files; the default does nothing. */
	virtual void flushOutputs();
	/*! t as a date text; the default is the short date of year 0 plus t seconds. */
	virtual std::string simTime2DateTimeString(double t) const;
	/*! Hook after every completed integrator step; the default does nothing. */
	virtual void stepCompleted(double t, const double * y);
	/*! The order of the integrator's method over the step that the next stepCompleted() ends (0:
		unknown); the default does nothing.
	*/
	virtual void noteStepOrder(unsigned int order);
	/*! The model's LES solver; null (the default) lets the framework choose. */
	virtual LESInterface * lesInterface();
	/*! The model's integrator; null (the default) lets the framework choose. */
	virtual IntegratorInterface * integratorInterface();
	/*! The model's preconditioner; null (the default) means none. */
	virtual PrecondInterface * preconditionerInterface();
	/*! The model's Jacobian; null (the default) means none. */
	virtual JacobianInterface * jacobianInterface();
	/*! The model's output scheduler; null (the default) gives hourly outputs. */
	virtual OutputScheduler * outputScheduler();
	/*! Error weights for the integrator's error test; the default writes nothing and returns
		CalculationAbort. Used only when hasErrorWeightsFunction() is true.
	*/
	virtual CalculationResult calculateErrorWeights(const double * y, double * weights);
	/*! Whether calculateErrorWeights() is to be used; false by default. */
	virtual bool hasErrorWeightsFunction();
	/*! Whether the integrator should set its Newton matrix up anew at every step rather than
		keep one over several steps: a model asks for it while its states lie where the slopes of
		its derivatives change by orders of magnitude within the tolerances, so that a matrix of
		an earlier state misleads the Newton iteration. Asked before every step; false by
		default.
	*/
	virtual bool renewNewtonMatrixEveryStep() const;
	/*! Whether the integrator should, besides, evaluate its Jacobian anew at every step rather
		than set the Newton matrix up from one of an earlier step: a model asks for it while its
		derivatives switch between regimes of slopes orders of magnitude apart (a saturated
		surface that takes up all the rain or lets it run off), so that a Jacobian of the other
		regime lets the Newton iteration stop far from the solution with corrections below the
		tolerances. Implies renewNewtonMatrixEveryStep(). Asked before every step; false by
		default.
	*/
	virtual bool renewJacobianEveryStep() const;
	/*! Per unknown the largest increment of the difference quotients of a sparse Jacobian, where
		the model's derivatives change their slope within the standard increment of the unknown's
		value; an entry of 0 or less leaves the standard increment, and an entry below
		JacobianSparse::LIMITED_INCREMENT_FLOOR |y_j| is raised to it. Asked once per column
		group; nullptr (the default) leaves every increment as it is.
	*/
	virtual const double * jacobianIncrementLimits() const;
	/*! Bytes of model data in restart blocks, a multiple of 8; 0 by default. */
	virtual std::size_t serializationSize() const;
	/*! Writes the model's restart data at dataPtr; the default does nothing. */
	virtual void serialize(void *& dataPtr) const;
	/*! Reads the model's restart data from dataPtr; the default does nothing. */
	virtual void deserialize(void *& dataPtr);
	/*! Adds the model's lines to the run metrics; metricsFile may be null. Does nothing by default. */
	virtual void writeMetrics(double wallClockSeconds, std::ostream * metricsFile);
	/*! The model's account of a failed integration step, asked for by the solver framework when
		the integrator gives up: t and y are the time and the state the integrator reached last.
		A model that can tell where it failed (which part of the model, which quantity) throws
		it as KOR::Exception, which the framework puts in front of the integrator's messages;
		returning means that it has nothing to tell. The default returns.
	*/
	virtual void explainFailure(double t, const double * y);
	/*! Why the state of a restart block cannot be a state of this model: y holds the n state
		values followed by the model's data, t is the block's time (both finite, t within the
		simulation period). A model names the value no run of it reaches (a temperature, a
		moisture content) in a text without the block's number; empty when the state can be
		continued from. The default has no objection.
	*/
	virtual std::string implausibleState(double t, const double * y) const;
	/*! The fingerprint of this model that its restart blocks are stored with and that a
		restart block must match to be continued from (RestartFingerprint); null when the model
		gives none (the default): its restart files are then neither marked nor checked.
	*/
	virtual const RestartFingerprint * restartFingerprint() const;
	/*! The first time after t at which the model's inputs jump (a condition switched on or off
		by a schedule): the framework makes the integrator stop there, calls passInputSwitches()
		and restarts the integrator, so that no step mixes the inputs of both sides of a jump.
		Infinity (the default) when there is none. The model takes the inputs from before a
		switch up to and including its time, until passInputSwitches() says that it has been
		passed.
	*/
	virtual double nextInputSwitch(double t) const;
	/*! The integration stands at time t: the inputs after every switch up to t (nextInputSwitch())
		apply from now on, also to evaluations at t itself. The framework calls it when the
		integrator has reached a switch and before a run continues from time t. The default does
		nothing.
	*/
	virtual void passInputSwitches(double t);
};

} // namespace STEPRA

#endif // STEPRA_ModelInterfaceH
