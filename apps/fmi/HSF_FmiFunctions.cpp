// The exported FMI 2.0 functions of HygrionSolverFMI. Each finds its instance among the live
// ones (a pointer that is none, such as one freed already, is refused without being touched),
// runs it and turns every failure into a status with the reason logged through the importing
// tool's logger; no exception leaves the library.
//
// Several instances may live at a time, each with its own model. The model and the message
// handling reach the instance's objects through process-wide pointers, so the calls take turns:
// one call at a time (calls of different instances from different threads wait for each other),
// each turn making the called instance's model and message forwarder the current ones. A logger
// may call into the library while it is told something: a call on another instance then takes a
// turn inside the one of the call that logs, which gets its model and messages back afterwards; a
// call on the instance that logs is refused.

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <HM_Model.h>

#include <HyrFMIGuid.h>

#include "HSF_Fmi2.h"
#include "HSF_Instance.h"
#include "HSF_MessageForwarder.h"
#include "HSF_ResourceLocation.h"

namespace {

/*! One instance as the importing tool holds it. */
struct Component {
	std::unique_ptr<HSF::MessageForwarder>	m_forwarder;
	std::unique_ptr<HSF::Instance>			m_instance;
	/*! After fmi2Fatal only fmi2FreeInstance is accepted. */
	bool									m_fatal = false;
};

/*! Held for the whole of every call (recursive: a logger may call back into the library). */
std::recursive_mutex		g_turn;
/*! The live components. */
std::set<Component *>		g_components;
/*! The components whose calls are running, the innermost last: a logger that calls back into
	the library nests a turn in the one of the call that logs. Guarded by g_turn.
*/
std::vector<Component *>	g_turns;

/*! The live component behind 'c'; null for any other pointer. Called with g_turn held. */
Component * liveComponent(fmi2Component c) {
	Component * comp = static_cast<Component *>(c);
	return g_components.count(comp) != 0 ? comp : nullptr;
}

/*! Whether a call of 'comp' is running (its turn is an outer one of the current call). */
bool inTurn(const Component * comp) {
	return std::find(g_turns.begin(), g_turns.end(), comp) != g_turns.end();
}

/*! A component's turn (g_turn held): its forwarder handles the messages of this thread and its
	model is the current one. When the turn ends, the messages go where they went before and the
	model that was current is so again: a call that a logger makes on another instance leaves the
	call that logged as it was.
*/
class Turn {
public:
	explicit Turn(Component & comp) :
		m_messages(comp.m_forwarder.get())
	{
		g_turns.push_back(&comp);
		if (comp.m_instance != nullptr)
			comp.m_instance->makeCurrent();
	}
	~Turn() {
		g_turns.pop_back();
	}
	Turn(const Turn &) = delete;
	Turn & operator=(const Turn &) = delete;

private:
	/*! Restores the model that was current before, also one that an instance builds but does
		not hold yet.
	*/
	HYGRION_MODEL::Model::CurrentScope	m_model;
	KOR::ThreadMessageHandlerScope		m_messages;
};

/*! Writes 'text' as error through the message handler of the component (its logger). */
void logError(const std::string & text, const char * functionId) {
	KOR::KOR_Message(text, KOR::MSG_ERROR, functionId, -1);
}

/*! Runs 'f' on the instance of 'c' (see the file description): fmi2OK when it returns; fmi2Error
	after a refusal (the instance unchanged) or a failure (the instance in the state Error);
	fmi2Fatal when memory ran out or something unknown was thrown.
*/
template <typename F>
fmi2Status run(fmi2Component c, const char * call, F && f) {
	std::lock_guard<std::recursive_mutex> lock(g_turn);
	Component * comp = liveComponent(c);
	if (comp == nullptr)
		return fmi2Error;
	if (inTurn(comp)) {
		// the instance is in the middle of a call that logs: it cannot take another one
		comp->m_forwarder->forward(fmi2Error, HSF::MessageForwarder::LogStatusError,
								   std::string(call) + " is not allowed during another call of the instance (from its "
								   "logger).");
		return fmi2Error;
	}
	const Turn turn(*comp);
	if (comp->m_fatal) {
		comp->m_forwarder->forward(fmi2Error, HSF::MessageForwarder::LogStatusError,
								   std::string(call) + " is not allowed after a fatal error; only fmi2FreeInstance is.");
		return fmi2Error;
	}
	comp->m_forwarder->forward(fmi2OK, HSF::MessageForwarder::LogFmi2Call, call);
	try {
		f(*comp->m_instance);
		return fmi2OK;
	}
	catch (HSF::Refusal & ex) {
		ex.writeMsgStackToError();
		return fmi2Error;
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		logError(KOR::FormatString("%1 failed.").arg(call).str(), "[HygrionSolverFMI]");
		comp->m_instance->setError();
		return fmi2Error;
	}
	catch (std::bad_alloc &) {
		comp->m_fatal = true;
		comp->m_forwarder->forward(fmi2Fatal, HSF::MessageForwarder::LogStatusError,
								   std::string(call) + " failed: out of memory.");
		return fmi2Fatal;
	}
	catch (std::exception & ex) {
		logError(ex.what(), "[HygrionSolverFMI]");
		logError(KOR::FormatString("%1 failed.").arg(call).str(), "[HygrionSolverFMI]");
		comp->m_instance->setError();
		return fmi2Error;
	}
	catch (...) {
		comp->m_fatal = true;
		comp->m_forwarder->forward(fmi2Fatal, HSF::MessageForwarder::LogStatusError,
								   std::string(call) + " failed with an unknown error.");
		return fmi2Fatal;
	}
}

/*! A function the model description does not offer: fmi2Error with the reason. */
fmi2Status unsupported(fmi2Component c, const char * call, const char * reason) {
	return run(c, call, [&](HSF::Instance &) {
		throw HSF::Refusal(KOR::FormatString("%1 is not supported: %2").arg(call).arg(reason), "[HygrionSolverFMI]");
	});
}

const char * const NO_STATES = "the model description offers no FMU states (canGetAndSetFMUstate=\"false\").";
const char * const NO_ASYNC = "the FMU does not step asynchronously.";

/*! Refuses values of a type of which the FMU has no variables. */
fmi2Status noVariablesOfType(fmi2Component c, const char * call, std::size_t nvr, const char * type) {
	return run(c, call, [&](HSF::Instance &) {
		if (nvr > 0)
			throw HSF::Refusal(KOR::FormatString("%1: the FMU has no %2 variables.").arg(call).arg(type),
							   "[HygrionSolverFMI]");
	});
}

} // namespace


extern "C" {

const char * fmi2GetTypesPlatform(void) {
	return "default";
}


const char * fmi2GetVersion(void) {
	return "2.0";
}


fmi2Component fmi2Instantiate(fmi2String instanceName, fmi2Type fmuType, fmi2String fmuGUID,
							  fmi2String fmuResourceLocation, const fmi2CallbackFunctions * functions,
							  fmi2Boolean /*visible*/, fmi2Boolean loggingOn)
{
	if (functions == nullptr)
		return nullptr;
	const fmi2CallbackLogger logger = functions->logger;
	const fmi2ComponentEnvironment environment = functions->componentEnvironment;
	const std::string name = instanceName != nullptr ? instanceName : "";
	const auto refuse = [&](const std::string & text) -> fmi2Component {
		// told as an instance's forwarder tells it
		HSF::MessageForwarder(logger, environment, name, false).forward(fmi2Error, HSF::MessageForwarder::LogStatusError,
																		 text);
		return nullptr;
	};
	try {
		if (name.empty())
			return refuse("fmi2Instantiate: the instance needs a name.");
		if (fmuType != fmi2CoSimulation)
			return refuse("fmi2Instantiate: this FMU supports co-simulation only.");
		if (fmuGUID == nullptr || std::strcmp(fmuGUID, HYR_FMI_GUID) != 0)
			return refuse(KOR::FormatString("fmi2Instantiate: the GUID '%1' is not the GUID '%2' of this library: the "
											"model description belongs to another FMU.")
						  .arg(fmuGUID != nullptr ? fmuGUID : "").arg(HYR_FMI_GUID).str());

		std::lock_guard<std::recursive_mutex> lock(g_turn);
		std::string resourceDir;
		try {
			resourceDir = HSF::resourceDirectory(fmuResourceLocation != nullptr ? fmuResourceLocation : "");
		}
		catch (KOR::Exception & ex) {
			return refuse("fmi2Instantiate: " + ex.msgStack());
		}

		std::unique_ptr<Component> comp(new Component);
		comp->m_forwarder.reset(new HSF::MessageForwarder(logger, environment, name, loggingOn != fmi2False));
		const Turn turn(*comp);
		try {
			comp->m_instance.reset(new HSF::Instance(name, resourceDir, *comp->m_forwarder));
		}
		catch (KOR::Exception & ex) {
			ex.writeMsgStackToError();
			comp->m_forwarder->forward(fmi2Error, HSF::MessageForwarder::LogStatusError,
									   "fmi2Instantiate: the FMU cannot be instantiated.");
			return nullptr;
		}
		g_components.insert(comp.get());
		return comp.release();
	}
	catch (std::exception & ex) {
		return refuse(std::string("fmi2Instantiate: ") + ex.what());
	}
	catch (...) {
		return refuse("fmi2Instantiate failed with an unknown error.");
	}
}


void fmi2FreeInstance(fmi2Component c) {
	std::lock_guard<std::recursive_mutex> lock(g_turn);
	Component * comp = liveComponent(c);
	if (comp == nullptr)
		return;
	if (inTurn(comp)) {
		// the call that logs goes on with the instance
		comp->m_forwarder->forward(fmi2Error, HSF::MessageForwarder::LogStatusError,
								   "fmi2FreeInstance is not allowed during another call of the instance (from its logger); "
								   "the instance stays.");
		return;
	}
	g_components.erase(comp);
	{
		const Turn turn(*comp);
		try {
			comp->m_instance.reset();
		}
		catch (...) {
			// nothing can be told any more
		}
	}
	delete comp;
}


fmi2Status fmi2SetDebugLogging(fmi2Component c, fmi2Boolean loggingOn, size_t nCategories,
							   const fmi2String categories[])
{
	std::lock_guard<std::recursive_mutex> lock(g_turn);
	Component * comp = liveComponent(c);
	return run(c, "fmi2SetDebugLogging", [&](HSF::Instance &) {
		typedef HSF::MessageForwarder F;
		if (nCategories > 0 && categories == nullptr)
			throw HSF::Refusal("fmi2SetDebugLogging: null array of categories.", "[HygrionSolverFMI]");
		for (size_t i = 0; i < nCategories; ++i) {
			if (categories[i] == nullptr || F::category(categories[i]) == F::NUM_CATEGORIES)
				throw HSF::Refusal(KOR::FormatString("fmi2SetDebugLogging: unknown log category '%1'.")
								   .arg(categories[i] != nullptr ? categories[i] : ""), "[HygrionSolverFMI]");
		}
		// without categories: the debug categories; the reasons of errors and warnings stay
		if (nCategories == 0) {
			comp->m_forwarder->enable(F::LogAll, loggingOn != fmi2False);
			comp->m_forwarder->enable(F::LogFmi2Call, loggingOn != fmi2False);
		}
		for (size_t i = 0; i < nCategories; ++i)
			comp->m_forwarder->enable(F::category(categories[i]), loggingOn != fmi2False);
	});
}


fmi2Status fmi2SetupExperiment(fmi2Component c, fmi2Boolean toleranceDefined, fmi2Real tolerance, fmi2Real startTime,
							   fmi2Boolean stopTimeDefined, fmi2Real stopTime)
{
	return run(c, "fmi2SetupExperiment", [&](HSF::Instance & i) {
		i.setupExperiment(toleranceDefined != fmi2False, tolerance, startTime, stopTimeDefined != fmi2False, stopTime);
	});
}


fmi2Status fmi2EnterInitializationMode(fmi2Component c) {
	return run(c, "fmi2EnterInitializationMode", [](HSF::Instance & i) { i.enterInitializationMode(); });
}


fmi2Status fmi2ExitInitializationMode(fmi2Component c) {
	return run(c, "fmi2ExitInitializationMode", [](HSF::Instance & i) { i.exitInitializationMode(); });
}


fmi2Status fmi2Terminate(fmi2Component c) {
	return run(c, "fmi2Terminate", [](HSF::Instance & i) { i.terminate(); });
}


fmi2Status fmi2Reset(fmi2Component c) {
	return run(c, "fmi2Reset", [](HSF::Instance & i) { i.reset(); });
}


fmi2Status fmi2GetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Real value[]) {
	return run(c, "fmi2GetReal", [&](HSF::Instance & i) { i.getReal(vr, nvr, value); });
}


fmi2Status fmi2GetInteger(fmi2Component c, const fmi2ValueReference /*vr*/[], size_t nvr, fmi2Integer /*value*/[]) {
	return noVariablesOfType(c, "fmi2GetInteger", nvr, "Integer");
}


fmi2Status fmi2GetBoolean(fmi2Component c, const fmi2ValueReference /*vr*/[], size_t nvr, fmi2Boolean /*value*/[]) {
	return noVariablesOfType(c, "fmi2GetBoolean", nvr, "Boolean");
}


fmi2Status fmi2GetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2String value[]) {
	return run(c, "fmi2GetString", [&](HSF::Instance & i) { i.getString(vr, nvr, value); });
}


fmi2Status fmi2SetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Real value[]) {
	return run(c, "fmi2SetReal", [&](HSF::Instance & i) { i.setReal(vr, nvr, value); });
}


fmi2Status fmi2SetInteger(fmi2Component c, const fmi2ValueReference /*vr*/[], size_t nvr,
						  const fmi2Integer /*value*/[])
{
	return noVariablesOfType(c, "fmi2SetInteger", nvr, "Integer");
}


fmi2Status fmi2SetBoolean(fmi2Component c, const fmi2ValueReference /*vr*/[], size_t nvr,
						  const fmi2Boolean /*value*/[])
{
	return noVariablesOfType(c, "fmi2SetBoolean", nvr, "Boolean");
}


fmi2Status fmi2SetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2String value[]) {
	return run(c, "fmi2SetString", [&](HSF::Instance & i) { i.setString(vr, nvr, value); });
}


fmi2Status fmi2GetFMUstate(fmi2Component c, fmi2FMUstate * /*FMUstate*/) {
	return unsupported(c, "fmi2GetFMUstate", NO_STATES);
}


fmi2Status fmi2SetFMUstate(fmi2Component c, fmi2FMUstate /*FMUstate*/) {
	return unsupported(c, "fmi2SetFMUstate", NO_STATES);
}


fmi2Status fmi2FreeFMUstate(fmi2Component c, fmi2FMUstate * /*FMUstate*/) {
	return unsupported(c, "fmi2FreeFMUstate", NO_STATES);
}


fmi2Status fmi2SerializedFMUstateSize(fmi2Component c, fmi2FMUstate /*FMUstate*/, size_t * /*size*/) {
	return unsupported(c, "fmi2SerializedFMUstateSize", NO_STATES);
}


fmi2Status fmi2SerializeFMUstate(fmi2Component c, fmi2FMUstate /*FMUstate*/, fmi2Byte /*serializedState*/[],
								 size_t /*size*/)
{
	return unsupported(c, "fmi2SerializeFMUstate", NO_STATES);
}


fmi2Status fmi2DeSerializeFMUstate(fmi2Component c, const fmi2Byte /*serializedState*/[], size_t /*size*/,
								   fmi2FMUstate * /*FMUstate*/)
{
	return unsupported(c, "fmi2DeSerializeFMUstate", NO_STATES);
}


fmi2Status fmi2GetDirectionalDerivative(fmi2Component c, const fmi2ValueReference /*vUnknown_ref*/[],
										size_t /*nUnknown*/, const fmi2ValueReference /*vKnown_ref*/[],
										size_t /*nKnown*/, const fmi2Real /*dvKnown*/[], fmi2Real /*dvUnknown*/[])
{
	return unsupported(c, "fmi2GetDirectionalDerivative",
					   "the model description offers no directional derivatives (providesDirectionalDerivative=\"false\").");
}


fmi2Status fmi2SetRealInputDerivatives(fmi2Component c, const fmi2ValueReference /*vr*/[], size_t /*nvr*/,
									   const fmi2Integer /*order*/[], const fmi2Real /*value*/[])
{
	return unsupported(c, "fmi2SetRealInputDerivatives",
					   "the inputs are held over each step (canInterpolateInputs=\"false\").");
}


fmi2Status fmi2GetRealOutputDerivatives(fmi2Component c, const fmi2ValueReference /*vr*/[], size_t /*nvr*/,
										const fmi2Integer /*order*/[], fmi2Real /*value*/[])
{
	return unsupported(c, "fmi2GetRealOutputDerivatives",
					   "the model description offers no output derivatives (maxOutputDerivativeOrder=\"0\").");
}


fmi2Status fmi2DoStep(fmi2Component c, fmi2Real currentCommunicationPoint, fmi2Real communicationStepSize,
					  fmi2Boolean /*noSetFMUStatePriorToCurrentPoint*/)
{
	const std::string call = KOR::FormatString("fmi2DoStep(%1, %2)").arg(currentCommunicationPoint)
							 .arg(communicationStepSize).str();
	return run(c, call.c_str(), [&](HSF::Instance & i) { i.doStep(currentCommunicationPoint, communicationStepSize); });
}


fmi2Status fmi2CancelStep(fmi2Component c) {
	return unsupported(c, "fmi2CancelStep", NO_ASYNC);
}


fmi2Status fmi2GetStatus(fmi2Component c, const fmi2StatusKind /*s*/, fmi2Status * /*value*/) {
	return unsupported(c, "fmi2GetStatus", NO_ASYNC);
}


fmi2Status fmi2GetRealStatus(fmi2Component c, const fmi2StatusKind s, fmi2Real * value) {
	return run(c, "fmi2GetRealStatus", [&](HSF::Instance & i) {
		if (s != fmi2LastSuccessfulTime || value == nullptr)
			throw HSF::Refusal(KOR::FormatString("fmi2GetRealStatus gives only fmi2LastSuccessfulTime (kind %1 asked "
												 "for).").arg(static_cast<int>(s)), "[HygrionSolverFMI]");
		*value = i.time();
	});
}


fmi2Status fmi2GetIntegerStatus(fmi2Component c, const fmi2StatusKind /*s*/, fmi2Integer * /*value*/) {
	return unsupported(c, "fmi2GetIntegerStatus", NO_ASYNC);
}


fmi2Status fmi2GetBooleanStatus(fmi2Component c, const fmi2StatusKind s, fmi2Boolean * value) {
	return run(c, "fmi2GetBooleanStatus", [&](HSF::Instance & i) {
		if (s != fmi2Terminated || value == nullptr)
			throw HSF::Refusal(KOR::FormatString("fmi2GetBooleanStatus gives only fmi2Terminated (kind %1 asked for).")
							   .arg(static_cast<int>(s)), "[HygrionSolverFMI]");
		*value = i.state() == HSF::Instance::Terminated ? fmi2True : fmi2False;
	});
}


fmi2Status fmi2GetStringStatus(fmi2Component c, const fmi2StatusKind /*s*/, fmi2String * /*value*/) {
	return unsupported(c, "fmi2GetStringStatus", NO_ASYNC);
}

} // extern "C"
