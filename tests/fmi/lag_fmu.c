/* A tiny FMI 2.0 co-simulation FMU of the tests: a first-order lag, T dy/dt = u - y with y(0) = 0,
   whose answer is known: over a step of length h with the input u held, y goes to
   u + (y - u) exp(-h / T), exactly. Value references: 0 the input u (start 1), 1 the output y,
   2 the parameter T in s (start 3600). It keeps to the FMI 2.0 call sequence strictly, as FMUs of
   other makers do: the experiment must be set up before the initialisation, a step must start at
   the current time and may not go past the experiment's stop time; everything else is refused with
   fmi2Error and the reason given to the logger. tests/data/fmi/lag/modelDescription.xml describes
   it. */

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "HSF_Fmi2.h"

/* fmi2Instantiate compares this text exactly, and fmu_run passes the guid attribute of the model
   description, so the two must change together. */
#define LAG_GUID "{8c4e8a52-5d1e-4b7a-9f3c-2a6b1d0e7f91}"

/* The states are passed in this order; fmi2Reset leads back to INSTANTIATED from any of them. A
   refused call leaves the state as it was. */
enum { INSTANTIATED, INITIALIZATION, STEP_COMPLETE, TERMINATED };

/* One instance. Everything it needs lives here and nothing is global, so several instances can
   exist side by side. */
typedef struct {
	fmi2CallbackLogger			logger;
	fmi2ComponentEnvironment	environment;
	char						name[64];
	int							state;
	/* Set by fmi2SetupExperiment without leaving INSTANTIATED; fmi2EnterInitializationMode checks
	   both. */
	int							setUp;
	int							stopTimeDefined;
	/* Means something only while stopTimeDefined is set. */
	double						stopTime;
	/* Time reached by the accepted steps, in s; the next step has to start here. */
	double						t;
	double						u;
	double						y;
	double						T;
} Lag;

/* Common exit of the refused calls: it reports the reason and returns fmi2Error, so that callers
   can write "return refuse(...)". The reason goes through "%s", hence a percent sign in it is not
   taken for a format. */
static fmi2Status refuse(Lag * lag, const char * reason) {
	if (lag->logger != NULL)
		lag->logger(lag->environment, lag->name, fmi2Error, "logStatusError", "%s", reason);
	return fmi2Error;
}

/* Leaves logger, environment and name alone, which is why fmi2Reset can use it on a living
   instance as fmi2Instantiate does on a new one. */
static void startValues(Lag * lag) {
	lag->state = INSTANTIATED;
	lag->setUp = 0;
	lag->stopTimeDefined = 0;
	lag->stopTime = 0;
	lag->t = 0;
	lag->u = 1;
	lag->y = 0;
	lag->T = 3600;
}

const char * fmi2GetTypesPlatform(void) {
	return "default";
}

const char * fmi2GetVersion(void) {
	return "2.0";
}

fmi2Status fmi2SetDebugLogging(fmi2Component c, fmi2Boolean loggingOn, size_t nCategories,
							   const fmi2String categories[]) {
	(void)c;
	(void)loggingOn;
	(void)nCategories;
	(void)categories;
	/* Accepts any setting without effect: refusals are logged regardless of it. */
	return fmi2OK;
}

fmi2Component fmi2Instantiate(fmi2String instanceName, fmi2Type fmuType, fmi2String fmuGUID,
							  fmi2String fmuResourceLocation, const fmi2CallbackFunctions * functions,
							  fmi2Boolean visible, fmi2Boolean loggingOn) {
	(void)fmuResourceLocation;
	(void)visible;
	(void)loggingOn;
	/* These failures give NULL without a log message, since no instance exists yet that refuse()
	   could report through. */
	if (functions == NULL || instanceName == NULL || fmuType != fmi2CoSimulation || fmuGUID == NULL
		|| strcmp(fmuGUID, LAG_GUID) != 0)
		return NULL;
	Lag * lag = (Lag *)calloc(1, sizeof(Lag));
	if (lag == NULL)
		return NULL;
	/* The logger and its environment are copied out, so the callbacks structure itself is not
	   needed after this call. */
	lag->logger = functions->logger;
	lag->environment = functions->componentEnvironment;
	/* Cuts a name longer than 63 characters and still terminates it. */
	snprintf(lag->name, sizeof(lag->name), "%s", instanceName);
	startValues(lag);
	return lag;
}

void fmi2FreeInstance(fmi2Component c) {
	/* The instance is a single calloc block, so one free releases it, in any state; NULL does
	   nothing. */
	free(c);
}

fmi2Status fmi2SetupExperiment(fmi2Component c, fmi2Boolean toleranceDefined, fmi2Real tolerance, fmi2Real startTime,
							   fmi2Boolean stopTimeDefined, fmi2Real stopTime) {
	Lag * lag = (Lag *)c;
	(void)toleranceDefined;
	(void)tolerance;
	/* A second call before the initialisation is accepted and replaces the stop time of the first. */
	if (lag->state != INSTANTIATED)
		return refuse(lag, "fmi2SetupExperiment is allowed after fmi2Instantiate only.");
	if (startTime != 0)
		return refuse(lag, "The start time must be 0.");
	lag->setUp = 1;
	lag->stopTimeDefined = stopTimeDefined != fmi2False;
	lag->stopTime = stopTime;
	return fmi2OK;
}

fmi2Status fmi2EnterInitializationMode(fmi2Component c) {
	Lag * lag = (Lag *)c;
	if (lag->state != INSTANTIATED || !lag->setUp)
		return refuse(lag, "fmi2EnterInitializationMode needs fmi2SetupExperiment first.");
	lag->state = INITIALIZATION;
	return fmi2OK;
}

fmi2Status fmi2ExitInitializationMode(fmi2Component c) {
	Lag * lag = (Lag *)c;
	if (lag->state != INITIALIZATION)
		return refuse(lag, "fmi2ExitInitializationMode outside the initialization mode.");
	lag->state = STEP_COMPLETE;
	return fmi2OK;
}

fmi2Status fmi2Terminate(fmi2Component c) {
	Lag * lag = (Lag *)c;
	if (lag->state != STEP_COMPLETE)
		return refuse(lag, "fmi2Terminate needs a finished initialization.");
	lag->state = TERMINATED;
	return fmi2OK;
}

fmi2Status fmi2Reset(fmi2Component c) {
	/* Also clears setUp, so the experiment must be set up again before the next initialisation; an
	   input or T set earlier is back at its start value. */
	startValues((Lag *)c);
	return fmi2OK;
}

fmi2Status fmi2GetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Real value[]) {
	Lag * lag = (Lag *)c;
	/* Reading stays possible after fmi2Terminate, so the final values can still be fetched. */
	if (lag->state == INSTANTIATED)
		return refuse(lag, "fmi2GetReal before the initialization.");
	/* Works entry by entry: when an unknown reference is met, the values before it have already
	   been written. */
	for (size_t i = 0; i < nvr; ++i) {
		if (vr[i] == 0)
			value[i] = lag->u;
		else if (vr[i] == 1)
			value[i] = lag->y;
		else if (vr[i] == 2)
			value[i] = lag->T;
		else
			return refuse(lag, "fmi2GetReal: unknown value reference.");
	}
	return fmi2OK;
}

fmi2Status fmi2SetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Real value[]) {
	Lag * lag = (Lag *)c;
	for (size_t i = 0; i < nvr; ++i) {
		/* The input may change between steps and then holds for the whole next step. T is fixed
		   once the initialisation ends and must be positive, as the step divides by it. Entries
		   before a refused one stay set. */
		if (vr[i] == 0 && lag->state != TERMINATED)
			lag->u = value[i];
		else if (vr[i] == 2 && lag->state != STEP_COMPLETE && lag->state != TERMINATED && value[i] > 0)
			lag->T = value[i];
		else
			return refuse(lag, "fmi2SetReal: this variable cannot be set now.");
	}
	return fmi2OK;
}

fmi2Status fmi2DoStep(fmi2Component c, fmi2Real currentCommunicationPoint, fmi2Real communicationStepSize,
					  fmi2Boolean noSetFMUStatePriorToCurrentPoint) {
	Lag * lag = (Lag *)c;
	(void)noSetFMUStatePriorToCurrentPoint;
	char reason[160];
	if (lag->state != STEP_COMPLETE)
		return refuse(lag, "fmi2DoStep needs a finished initialization.");
	/* Allows for rounding in the host's sum of step sizes: at t = 3600 s the start may be off by
	   about 3.6e-6 s. */
	if (fabs(currentCommunicationPoint - lag->t) > 1e-9 * (1 + fabs(lag->t))) {
		snprintf(reason, sizeof(reason), "The step starts at %g, the FMU is at %g.", currentCommunicationPoint, lag->t);
		return refuse(lag, reason);
	}
	/* Written as a negation so that NaN is refused too, as well as zero and negative sizes. */
	if (!(communicationStepSize > 0))
		return refuse(lag, "The step size must be positive.");
	/* Counts on from the instance's own time, not from the point passed in, so tolerated
	   deviations do not add up. */
	const double end = lag->t + communicationStepSize;
	/* The factor lets a step end on the stop time despite rounding. With a stop time of 5400 s, a
	   step of 3600 s from 3600 s would end at 7200 s and is refused; one of 1800 s is accepted. */
	if (lag->stopTimeDefined && end > lag->stopTime * (1 + 1e-12)) {
		snprintf(reason, sizeof(reason), "At communication point %g a step size of %g was requested but stop time is %g.",
				 lag->t, communicationStepSize, lag->stopTime);
		return refuse(lag, reason);
	}
	/* With u = 1, y = 0 and h = T = 3600 the first step gives 1 - exp(-1) = 0.632 and the second 1
	   - exp(-2) = 0.865, the same as a single step of 7200 s. The result thus does not depend on
	   how the host divides the time while u is held. */
	lag->y = lag->u + (lag->y - lag->u) * exp(-communicationStepSize / lag->T);
	lag->t = end;
	return fmi2OK;
}

/* What the lag does not offer */

fmi2Status fmi2GetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Integer value[]) {
	(void)vr;
	(void)value;
	/* An empty request succeeds, so a host may pass its list of Integer variables without checking
	   whether there are any. The other getters and setters of absent types do the same. */
	return nvr == 0 ? fmi2OK : refuse((Lag *)c, "No Integer variables.");
}

fmi2Status fmi2GetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Boolean value[]) {
	(void)vr;
	(void)value;
	return nvr == 0 ? fmi2OK : refuse((Lag *)c, "No Boolean variables.");
}

fmi2Status fmi2GetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2String value[]) {
	(void)vr;
	(void)value;
	return nvr == 0 ? fmi2OK : refuse((Lag *)c, "No String variables.");
}

fmi2Status fmi2SetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Integer value[]) {
	(void)vr;
	(void)value;
	return nvr == 0 ? fmi2OK : refuse((Lag *)c, "No Integer variables.");
}

fmi2Status fmi2SetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Boolean value[]) {
	(void)vr;
	(void)value;
	return nvr == 0 ? fmi2OK : refuse((Lag *)c, "No Boolean variables.");
}

fmi2Status fmi2SetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2String value[]) {
	(void)vr;
	(void)value;
	return nvr == 0 ? fmi2OK : refuse((Lag *)c, "No String variables.");
}

fmi2Status fmi2GetFMUstate(fmi2Component c, fmi2FMUstate * FMUstate) {
	(void)FMUstate;
	/* FmuMaster throws when a library lacks one of the functions it looks up, so even an
	   unsupported one has to be exported. It refuses and leaves the output argument untouched. */
	return refuse((Lag *)c, "No FMU states.");
}

fmi2Status fmi2SetFMUstate(fmi2Component c, fmi2FMUstate FMUstate) {
	(void)FMUstate;
	return refuse((Lag *)c, "No FMU states.");
}

fmi2Status fmi2FreeFMUstate(fmi2Component c, fmi2FMUstate * FMUstate) {
	(void)FMUstate;
	return refuse((Lag *)c, "No FMU states.");
}

fmi2Status fmi2SerializedFMUstateSize(fmi2Component c, fmi2FMUstate FMUstate, size_t * size) {
	(void)FMUstate;
	(void)size;
	return refuse((Lag *)c, "No FMU states.");
}

fmi2Status fmi2SerializeFMUstate(fmi2Component c, fmi2FMUstate FMUstate, fmi2Byte serializedState[], size_t size) {
	(void)FMUstate;
	(void)serializedState;
	(void)size;
	return refuse((Lag *)c, "No FMU states.");
}

fmi2Status fmi2DeSerializeFMUstate(fmi2Component c, const fmi2Byte serializedState[], size_t size,
								   fmi2FMUstate * FMUstate) {
	(void)serializedState;
	(void)size;
	(void)FMUstate;
	return refuse((Lag *)c, "No FMU states.");
}

fmi2Status fmi2GetDirectionalDerivative(fmi2Component c, const fmi2ValueReference vUnknown_ref[], size_t nUnknown,
										const fmi2ValueReference vKnown_ref[], size_t nKnown, const fmi2Real dvKnown[],
										fmi2Real dvUnknown[]) {
	(void)vUnknown_ref;
	(void)nUnknown;
	(void)vKnown_ref;
	(void)nKnown;
	(void)dvKnown;
	(void)dvUnknown;
	return refuse((Lag *)c, "No directional derivatives.");
}

fmi2Status fmi2SetRealInputDerivatives(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
									   const fmi2Integer order[], const fmi2Real value[]) {
	(void)vr;
	(void)nvr;
	(void)order;
	(void)value;
	return refuse((Lag *)c, "No input derivatives.");
}

fmi2Status fmi2GetRealOutputDerivatives(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
										const fmi2Integer order[], fmi2Real value[]) {
	(void)vr;
	(void)nvr;
	(void)order;
	(void)value;
	return refuse((Lag *)c, "No output derivatives.");
}

fmi2Status fmi2CancelStep(fmi2Component c) {
	/* fmi2DoStep finishes its work before it returns, so there is never a pending step to cancel
	   or to ask about. */
	return refuse((Lag *)c, "No asynchronous steps.");
}

fmi2Status fmi2GetStatus(fmi2Component c, const fmi2StatusKind s, fmi2Status * value) {
	(void)s;
	(void)value;
	return refuse((Lag *)c, "No asynchronous steps.");
}

fmi2Status fmi2GetRealStatus(fmi2Component c, const fmi2StatusKind s, fmi2Real * value) {
	Lag * lag = (Lag *)c;
	/* The time reached is the one Real status on offer; it stays at the last accepted step when a
	   later one is refused. */
	if (s != fmi2LastSuccessfulTime || value == NULL)
		return refuse(lag, "Only fmi2LastSuccessfulTime.");
	*value = lag->t;
	return fmi2OK;
}

fmi2Status fmi2GetIntegerStatus(fmi2Component c, const fmi2StatusKind s, fmi2Integer * value) {
	(void)s;
	(void)value;
	return refuse((Lag *)c, "No asynchronous steps.");
}

fmi2Status fmi2GetBooleanStatus(fmi2Component c, const fmi2StatusKind s, fmi2Boolean * value) {
	Lag * lag = (Lag *)c;
	/* Becomes true through fmi2Terminate only; a step refused at the stop time does not end the
	   instance. */
	if (s != fmi2Terminated || value == NULL)
		return refuse(lag, "Only fmi2Terminated.");
	*value = lag->state == TERMINATED ? fmi2True : fmi2False;
	return fmi2OK;
}

fmi2Status fmi2GetStringStatus(fmi2Component c, const fmi2StatusKind s, fmi2String * value) {
	(void)s;
	(void)value;
	return refuse((Lag *)c, "No asynchronous steps.");
}
