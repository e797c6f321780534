/*
 * Declares the binary contract between a co-simulation library and the tool that loads it. The
 * tool hands its callbacks to fmi2Instantiate, gets an opaque fmi2Component back and passes it to
 * the later calls, which mostly answer with an fmi2Status. A run goes through fmi2SetupExperiment,
 * entering and leaving initialization mode, repeated fmi2DoStep, fmi2Terminate and
 * fmi2FreeInstance. The two sides are compiled separately, so type widths, enumerator values,
 * member order and signatures must not change.
 */
#ifndef HSF_Fmi2H
#define HSF_Fmi2H

/* The C interface of an FMI 2.0 co-simulation library: its types, status codes, the callbacks
   the importing tool passes in, and the functions the library exports under their plain names.
   Written for this library from the interface that the FMI 2.0 standard describes; the test
   master of the library includes it as well.
*/

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define HSF_FMI2_EXPORT __declspec(dllexport)
#else
/* Keeps the functions visible to the loading tool even when the library is compiled with hidden
   visibility as its default. */
#define HSF_FMI2_EXPORT __attribute__((visibility("default")))
#endif

/* --- Types --- */

typedef void *			fmi2Component;
/* Belongs to the importing tool; it comes back to the tool as the first argument of its logger. */
typedef void *			fmi2ComponentEnvironment;
typedef void *			fmi2FMUstate;
typedef unsigned int	fmi2ValueReference;
typedef double			fmi2Real;
typedef int				fmi2Integer;
/* An int and not a C++ bool, so other values than 0 and 1 can arrive. The library compares with
   fmi2False, which makes any nonzero value count as true. */
typedef int				fmi2Boolean;
typedef char			fmi2Char;
typedef const fmi2Char *	fmi2String;
typedef char			fmi2Byte;

#define fmi2True	1
#define fmi2False	0

/* The values cross the library boundary as numbers, from fmi2OK = 0 to fmi2Pending = 5, so a new
   order would change their meaning for the tool. The library itself returns fmi2OK, fmi2Error and
   fmi2Fatal. */
typedef enum {
	fmi2OK,
	fmi2Warning,
	fmi2Discard,
	fmi2Error,
	fmi2Fatal,
	fmi2Pending
} fmi2Status;

/* fmi2Instantiate gives null for any kind other than fmi2CoSimulation. */
typedef enum {
	fmi2ModelExchange,
	fmi2CoSimulation
} fmi2Type;

/* Two kinds get an answer: fmi2LastSuccessfulTime through fmi2GetRealStatus and fmi2Terminated
   through fmi2GetBooleanStatus. The others are refused with fmi2Error. */
typedef enum {
	fmi2DoStepStatus,
	fmi2PendingStatus,
	fmi2LastSuccessfulTime,
	fmi2Terminated
} fmi2StatusKind;

/* --- Callbacks of the importing tool --- */

/* printf-like: 'message' is a format, the arguments follow */
typedef void (*fmi2CallbackLogger)(fmi2ComponentEnvironment componentEnvironment, fmi2String instanceName,
								   fmi2Status status, fmi2String category, fmi2String message, ...);
typedef void * (*fmi2CallbackAllocateMemory)(size_t nobj, size_t size);
typedef void (*fmi2CallbackFreeMemory)(void * obj);
typedef void (*fmi2StepFinished)(fmi2ComponentEnvironment componentEnvironment, fmi2Status status);

/* The const members can be set only by an initialiser, not assigned later. fmi2Instantiate takes
   the logger and the environment from here. */
typedef struct {
	const fmi2CallbackLogger			logger;
	const fmi2CallbackAllocateMemory	allocateMemory;
	const fmi2CallbackFreeMemory		freeMemory;
	const fmi2StepFinished				stepFinished;
	const fmi2ComponentEnvironment		componentEnvironment;
} fmi2CallbackFunctions;

/* --- Functions common to both kinds of FMU --- */

HSF_FMI2_EXPORT const char * fmi2GetTypesPlatform(void);
HSF_FMI2_EXPORT const char * fmi2GetVersion(void);
/* All category names are checked before any is switched, so an unknown one changes nothing. With
   nCategories 0 only the debug categories are switched. */
HSF_FMI2_EXPORT fmi2Status fmi2SetDebugLogging(fmi2Component c, fmi2Boolean loggingOn, size_t nCategories,
											   const fmi2String categories[]);

/* Null means failure; the reason goes to the logger, except when 'functions' itself is null. The
   tool must give a non-null result back through fmi2FreeInstance. */
HSF_FMI2_EXPORT fmi2Component fmi2Instantiate(fmi2String instanceName, fmi2Type fmuType, fmi2String fmuGUID,
											  fmi2String fmuResourceLocation, const fmi2CallbackFunctions * functions,
											  fmi2Boolean visible, fmi2Boolean loggingOn);
/* Has no status to return: a pointer that is no live instance is ignored, and a call from the
   instance's own logger leaves the instance alive. */
HSF_FMI2_EXPORT void fmi2FreeInstance(fmi2Component c);

HSF_FMI2_EXPORT fmi2Status fmi2SetupExperiment(fmi2Component c, fmi2Boolean toleranceDefined, fmi2Real tolerance,
											   fmi2Real startTime, fmi2Boolean stopTimeDefined, fmi2Real stopTime);
HSF_FMI2_EXPORT fmi2Status fmi2EnterInitializationMode(fmi2Component c);
HSF_FMI2_EXPORT fmi2Status fmi2ExitInitializationMode(fmi2Component c);
HSF_FMI2_EXPORT fmi2Status fmi2Terminate(fmi2Component c);
HSF_FMI2_EXPORT fmi2Status fmi2Reset(fmi2Component c);

/* vr[i] and value[i] belong together, and both arrays have nvr entries. */
HSF_FMI2_EXPORT fmi2Status fmi2GetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Real value[]);
/* The FMU has no Integer or Boolean variables, so these getters and setters give fmi2Error for nvr
   above 0, while an empty request passes. */
HSF_FMI2_EXPORT fmi2Status fmi2GetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
										  fmi2Integer value[]);
HSF_FMI2_EXPORT fmi2Status fmi2GetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
										  fmi2Boolean value[]);
HSF_FMI2_EXPORT fmi2Status fmi2GetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
										 fmi2String value[]);
HSF_FMI2_EXPORT fmi2Status fmi2SetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
									   const fmi2Real value[]);
HSF_FMI2_EXPORT fmi2Status fmi2SetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
										  const fmi2Integer value[]);
HSF_FMI2_EXPORT fmi2Status fmi2SetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
										  const fmi2Boolean value[]);
HSF_FMI2_EXPORT fmi2Status fmi2SetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
										 const fmi2String value[]);

/* The six functions for FMU states are exported but answer with fmi2Error, in line with
   canGetAndSetFMUstate="false" in the model description. */
HSF_FMI2_EXPORT fmi2Status fmi2GetFMUstate(fmi2Component c, fmi2FMUstate * FMUstate);
HSF_FMI2_EXPORT fmi2Status fmi2SetFMUstate(fmi2Component c, fmi2FMUstate FMUstate);
HSF_FMI2_EXPORT fmi2Status fmi2FreeFMUstate(fmi2Component c, fmi2FMUstate * FMUstate);
HSF_FMI2_EXPORT fmi2Status fmi2SerializedFMUstateSize(fmi2Component c, fmi2FMUstate FMUstate, size_t * size);
HSF_FMI2_EXPORT fmi2Status fmi2SerializeFMUstate(fmi2Component c, fmi2FMUstate FMUstate, fmi2Byte serializedState[],
												 size_t size);
HSF_FMI2_EXPORT fmi2Status fmi2DeSerializeFMUstate(fmi2Component c, const fmi2Byte serializedState[], size_t size,
												   fmi2FMUstate * FMUstate);

HSF_FMI2_EXPORT fmi2Status fmi2GetDirectionalDerivative(fmi2Component c, const fmi2ValueReference vUnknown_ref[],
														size_t nUnknown, const fmi2ValueReference vKnown_ref[],
														size_t nKnown, const fmi2Real dvKnown[], fmi2Real dvUnknown[]);

/* --- Co-simulation functions --- */

HSF_FMI2_EXPORT fmi2Status fmi2SetRealInputDerivatives(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
													   const fmi2Integer order[], const fmi2Real value[]);
HSF_FMI2_EXPORT fmi2Status fmi2GetRealOutputDerivatives(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
														const fmi2Integer order[], fmi2Real value[]);

/* Takes a start and a length, not an end time: (10.0, 0.5) asks for the step from 10.0 to 10.5.
   The last argument is ignored, as there are no states to go back to. */
HSF_FMI2_EXPORT fmi2Status fmi2DoStep(fmi2Component c, fmi2Real currentCommunicationPoint,
									  fmi2Real communicationStepSize, fmi2Boolean noSetFMUStatePriorToCurrentPoint);
HSF_FMI2_EXPORT fmi2Status fmi2CancelStep(fmi2Component c);

HSF_FMI2_EXPORT fmi2Status fmi2GetStatus(fmi2Component c, const fmi2StatusKind s, fmi2Status * value);
HSF_FMI2_EXPORT fmi2Status fmi2GetRealStatus(fmi2Component c, const fmi2StatusKind s, fmi2Real * value);
HSF_FMI2_EXPORT fmi2Status fmi2GetIntegerStatus(fmi2Component c, const fmi2StatusKind s, fmi2Integer * value);
HSF_FMI2_EXPORT fmi2Status fmi2GetBooleanStatus(fmi2Component c, const fmi2StatusKind s, fmi2Boolean * value);
HSF_FMI2_EXPORT fmi2Status fmi2GetStringStatus(fmi2Component c, const fmi2StatusKind s, fmi2String * value);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* HSF_Fmi2H */
