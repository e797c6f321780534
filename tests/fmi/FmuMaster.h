#ifndef FmuMasterH
#define FmuMasterH

#include <functional>
#include <string>
#include <vector>

#include <HSF_Fmi2.h>

namespace test {

/*! A small FMI 2.0 co-simulation master of the tests: the library of an unpacked FMU loaded with
	dlopen (local symbols), every function of the interface looked up by its plain name, and the
	callbacks the standard defines, whose logger records every message.

	\code
	test::FmuMaster fmu(dir + "/binaries/linux64/wall.so");
	fmi2Component c = fmu.instantiate("wall", fmi2CoSimulation, guid, test::FmuMaster::fileUri(dir + "/resources"),
									  &fmu.m_callbacks, fmi2False, fmi2False);
	\endcode
*/
class FmuMaster {
public:
	/*! One call of the logger. */
	struct LogRecord {
		std::string	m_instance;
		fmi2Status	m_status = fmi2OK;
		std::string	m_category;
		std::string	m_message;
	};

	/*! Loads the library; throws std::runtime_error with dlerror()'s text when it cannot be
		loaded or lacks a function.
	*/
	explicit FmuMaster(const std::string & library);
	/*! Unloads the library. */
	~FmuMaster();

	FmuMaster(const FmuMaster &) = delete;
	FmuMaster & operator=(const FmuMaster &) = delete;

	/*! "file://" and the absolute path, each byte outside letters, digits and "/-._~"
		percent-encoded.
	*/
	static std::string fileUri(const std::string & path);

	/*! The messages logged with 'status', joined by line feeds. */
	std::string messages(fmi2Status status) const;
	/*! All messages, "<category>: <message>" joined by line feeds. */
	std::string allMessages() const;

	/*! The functions of the library. */
	decltype(&::fmi2GetTypesPlatform)			getTypesPlatform = nullptr;
	decltype(&::fmi2GetVersion)					getVersion = nullptr;
	decltype(&::fmi2SetDebugLogging)			setDebugLogging = nullptr;
	decltype(&::fmi2Instantiate)				instantiate = nullptr;
	decltype(&::fmi2FreeInstance)				freeInstance = nullptr;
	decltype(&::fmi2SetupExperiment)			setupExperiment = nullptr;
	decltype(&::fmi2EnterInitializationMode)	enterInitializationMode = nullptr;
	decltype(&::fmi2ExitInitializationMode)		exitInitializationMode = nullptr;
	decltype(&::fmi2Terminate)					terminate = nullptr;
	decltype(&::fmi2Reset)						reset = nullptr;
	decltype(&::fmi2GetReal)					getReal = nullptr;
	decltype(&::fmi2GetInteger)					getInteger = nullptr;
	decltype(&::fmi2GetBoolean)					getBoolean = nullptr;
	decltype(&::fmi2GetString)					getString = nullptr;
	decltype(&::fmi2SetReal)					setReal = nullptr;
	decltype(&::fmi2SetInteger)					setInteger = nullptr;
	decltype(&::fmi2SetBoolean)					setBoolean = nullptr;
	decltype(&::fmi2SetString)					setString = nullptr;
	decltype(&::fmi2GetFMUstate)				getFMUstate = nullptr;
	decltype(&::fmi2SetFMUstate)				setFMUstate = nullptr;
	decltype(&::fmi2FreeFMUstate)				freeFMUstate = nullptr;
	decltype(&::fmi2SerializedFMUstateSize)		serializedFMUstateSize = nullptr;
	decltype(&::fmi2SerializeFMUstate)			serializeFMUstate = nullptr;
	decltype(&::fmi2DeSerializeFMUstate)		deSerializeFMUstate = nullptr;
	decltype(&::fmi2GetDirectionalDerivative)	getDirectionalDerivative = nullptr;
	decltype(&::fmi2SetRealInputDerivatives)	setRealInputDerivatives = nullptr;
	decltype(&::fmi2GetRealOutputDerivatives)	getRealOutputDerivatives = nullptr;
	decltype(&::fmi2DoStep)						doStep = nullptr;
	decltype(&::fmi2CancelStep)					cancelStep = nullptr;
	decltype(&::fmi2GetStatus)					getStatus = nullptr;
	decltype(&::fmi2GetRealStatus)				getRealStatus = nullptr;
	decltype(&::fmi2GetIntegerStatus)			getIntegerStatus = nullptr;
	decltype(&::fmi2GetBooleanStatus)			getBooleanStatus = nullptr;
	decltype(&::fmi2GetStringStatus)			getStringStatus = nullptr;

	/*! The callbacks to pass to instantiate(): this master's logger, calloc and free, no step
		notification, this object as environment.
	*/
	const fmi2CallbackFunctions	m_callbacks;
	/*! Every message logged, in order. */
	std::vector<LogRecord>		m_log;
	/*! Called by the logger with each record after it is kept (a host that calls the library
		from its logger); none by default.
	*/
	std::function<void(const LogRecord &)>	m_onLog;

private:
	static void logger(fmi2ComponentEnvironment environment, fmi2String instanceName, fmi2Status status,
					   fmi2String category, fmi2String message, ...);

	void *	m_handle = nullptr;
};

} // namespace test

#endif // FmuMasterH
