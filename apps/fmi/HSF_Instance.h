#ifndef HSF_InstanceH
#define HSF_InstanceH

#include <memory>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include "HSF_Fmi2.h"
#include "HSF_MessageForwarder.h"
#include "HSF_Variables.h"

namespace HYGRION {
class Project;
}

namespace HYGRION_MODEL {
class Model;
}

namespace STEPRA {
class SolverControlFramework;
}

namespace HSF {

/*! A use of the instance that it refuses (wrong state, a value reference it does not have, a
	step it cannot take): it changed nothing, the instance stays in its state.
*/
class Refusal : public KOR::Exception {
public:
	Refusal(const std::string & message, const char * functionId) : KOR::Exception(message, functionId) {}
	Refusal(const char * message, const char * functionId) : KOR::Exception(std::string(message), functionId) {}
	Refusal(const KOR::FormatString & message, const char * functionId) : KOR::Exception(message, functionId) {}
};


/*! One instance of the FMU: the project of the archive's resources as a co-simulation model.

	Life cycle (the FMI 2.0 co-simulation states):
	- Instantiated: the constructor has read "Project.h6p" from the resource directory (and
	  nothing outside it) and listed its variables, the inputs at the start values of the model
	  description (HYGRION::externalInputStartValue(): the constant value of the project's
	  condition, else the rule by quantity and unit); the string parameter "ResultsRootDir" (value
	  reference 42) and the inputs may be set, the experiment set up.
	- InitializationMode: inputs may be set; outputs may be read (the model is built then).
	- StepComplete (after exitInitializationMode()): doStep(), inputs set, outputs read.
	- Terminated, Error: outputs may still be read; reset() goes back to Instantiated.

	The model is built on the first need in the initialisation mode, at the latest when it ends:
	the project read and set up as HygrionSolver does, with the output directories below its
	result folder, the solver objects the project selects, the integrator started at 0 s
	(the start of the project's simulation period), the run ending with the period, at its
	duration (the stop time of the model description). Its screen log, progress table and output
	files are those of a HygrionSolver run.

	Inputs are the current values of the project's climate conditions of kind External, given in
	the variable's unit and held over each step; until the importing tool sets an input, its
	condition keeps the project's constant value (one without takes the start value). Outputs are computed when the initialisation ends,
	at the end of every step (with the inputs of the step: a surface flux read after a step belongs
	to the inputs of that step) and at terminate() (with the inputs given last); during the
	initialisation they follow the inputs given so far. A step integrates from the current time to
	the communication point and stops there exactly; after a change of an input the integrator
	starts anew at the communication point (the input jumps). Within a step it stops at every
	time a schedule of the project switches a condition on or off and restarts after it, as
	HygrionSolver does (SolverControlFramework::passReachedInputSwitches()); a switch at a
	communication point takes effect with the step that starts there. The output rows of a communication
	point are written at the next step or at terminate(), with the inputs given for the time after
	it, as HygrionSolver writes a climate that holds each value from its time point on.

	Failures of the model throw KOR::Exception and leave the instance in the state Error;
	refused uses throw Refusal and change nothing.

	The result folder is the one "ResultsRootDir" names (relative to the resource directory),
	used as given: refused, naming the instance or the process and the parameter, while another
	instance of the process (of this library or of another copy of it, which the lock file's note
	names) or another run holds it (paths compared with links, "." and ".." resolved), when a
	file stands in its way, or when it cannot be made or take its lock file (naming what the
	system refused and why). An empty "ResultsRootDir" (or one of blanks) gives every live
	instance a folder of its own below the resource directory: the first one "Project", each
	further one "Project-<instance name>" (with "-2", "-3", ... appended while that is taken, also
	by another process), named in the log.

	Several instances may exist in a process, each with its own model and result folder. The
	model's modules reach their model through a process-wide pointer: the caller makes an
	instance's model the current one (makeCurrent()) before each use, and uses one instance at a
	time.
*/
class Instance {
public:
	enum State {
		Instantiated,
		InitializationMode,
		StepComplete,
		Terminated,
		Error
	};

	/*! Reads the project of 'resourceDir' and lists its variables; throws KOR::Exception when
		the project file is missing or cannot be read, or a climate condition of kind External
		has a constant value that cannot be a start value (HYGRION::externalInputStartValueProblem()).
		Messages go to 'forwarder' (owned by the caller, which installs it).
	*/
	Instance(const std::string & instanceName, const std::string & resourceDir, MessageForwarder & forwarder);
	~Instance();

	Instance(const Instance &) = delete;
	Instance & operator=(const Instance &) = delete;

	/*! Makes the instance's model, if it has one, the model that the modules reach. */
	void makeCurrent();

	State state() const { return m_state; }
	/*! After a failure of the model: the state Error. */
	void setError() { m_state = Error; }
	const std::string & name() const { return m_name; }
	MessageForwarder & forwarder() { return m_forwarder; }
	/*! The current model time in s. */
	double time() const { return m_t; }
	const std::vector<Variable> & variables() const { return m_variables; }

	void setupExperiment(bool toleranceDefined, double tolerance, double startTime, bool stopTimeDefined,
						 double stopTime);
	void enterInitializationMode();
	void exitInitializationMode();
	void doStep(double currentCommunicationPoint, double communicationStepSize);
	void terminate();
	/*! Back to the state after instantiation: model gone, every variable at its start value. */
	void reset();

	void getReal(const fmi2ValueReference vr[], std::size_t nvr, fmi2Real value[]);
	void setReal(const fmi2ValueReference vr[], std::size_t nvr, const fmi2Real value[]);
	void getString(const fmi2ValueReference vr[], std::size_t nvr, fmi2String value[]);
	void setString(const fmi2ValueReference vr[], std::size_t nvr, const fmi2String value[]);

	/*! The project file of the instance ("<resource directory>/Project.h6p"). */
	const KOR::Path & projectFile() const { return m_projectFile; }

private:
	/*! Throws Refusal unless the state is one of 'allowed' (a bit per State); 'what' names the call. */
	void requireState(unsigned int allowed, const char * what) const;
	/*! The variable of value reference 'vr'; throws Refusal for another reference. */
	std::size_t variableIndex(fmi2ValueReference vr, const char * what) const;
	/*! Builds the model (see the class description) unless it exists. */
	void buildModel();
	/*! Destroys the model and its solver objects and gives its result folder free. */
	void releaseModel();
	/*! The change the model's project gets right after it is read: every climate condition of
		an input that has no ConstantValue gets the input's start value as its ConstantValue.
	*/
	void adjustProject(HYGRION::Project & project) const;
	/*! Hands the inputs set since the last call to the model (those the importing tool has set). */
	void applyInputs();
	/*! Evaluates the outputs at the current time and state with the current inputs. */
	void updateOutputs();
	/*! Writes the output rows due at the current time. */
	void writeDueOutputs();
	/*! Advances the next output time past 'tOut'; throws when the schedule does not advance. */
	void advanceOutputTime();

	std::string							m_name;
	MessageForwarder &					m_forwarder;
	KOR::Path							m_resourceDir;
	KOR::Path							m_projectFile;
	std::vector<Variable>				m_variables;
	/*! Start values of the inputs: those of the model description (Variable::m_startValue). */
	std::vector<double>					m_startValues;
	/*! Current values of all variables, in their units. */
	std::vector<double>					m_values;
	/*! Per variable: an input the importing tool has set (to another value than its start value). */
	std::vector<bool>					m_inputSet;
	std::string							m_resultsRootDir;
	/*! End of the run (model time, s): the duration of the project's simulation period, the
		stop time of the model description.
	*/
	double								m_tEnd = 0;
	/*! The stop time of the experiment; negative when none was given. */
	double								m_stopTime = -1;
	/*! The importing tool was told that the experiment's tolerance is not used (once per instance). */
	bool								m_toleranceNotUsedTold = false;
	State								m_state = Instantiated;

	std::unique_ptr<HYGRION_MODEL::Model>				m_model;
	/*! The result folder of the model (links, "." and ".." resolved), taken in the process-wide
		list of folders in use.
	*/
	std::string							m_resultsFolder;
	/*! Selects the solver objects as HygrionSolver's framework does, and stops the integrator at
		the schedule switches and restarts it after them as it does; its loop is not used.
	*/
	std::unique_ptr<STEPRA::SolverControlFramework>	m_solverObjects;
	/*! Per variable: the climate condition or output definition index in the model; -1 none. */
	std::vector<int>					m_modelIndex;
	bool								m_integratorStarted = false;
	/*! Model time and state at the communication point. */
	double								m_t = 0;
	std::vector<double>					m_y;
	/*! The next output time not written yet; the row of the start time waits in m_startRowDue. */
	double								m_tOut = 0;
	bool								m_startRowDue = false;
	/*! Inputs set but not handed to the model yet. */
	bool								m_inputsPending = true;
	/*! Inputs changed since the last step: the integrator starts anew. */
	bool								m_inputsChanged = false;
	/*! The output values in m_values are not those of the current time and inputs applied. */
	bool								m_outputsStale = true;
	/*! Text returned by getString(). */
	std::string							m_stringValue;
};

} // namespace HSF

#endif // HSF_InstanceH
