/*
 * Binds a shared FMU library to a set of typed function pointers and collects what the library
 * logs. The constructor loads the library and fills every pointer or throws, so a constructed
 * object has no null entry among them. Instances receive m_callbacks, whose environment is this
 * object; logger() uses it to find its way back from a plain C call to m_log and m_onLog. The
 * object must therefore outlive the instances made with it, and the pointers are dead once the
 * destructor has unloaded the library.
 */
#include "FmuMaster.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <stdlib.h>
#include <stdexcept>

namespace test {

namespace {

/*! The function 'name' of the library; throws when it lacks it. */
template <typename F>
void lookUp(void * handle, const char * name, F & function) {
	// The type F is deduced from the member passed in, so the cast follows the declaration in the
	// header; dlsym itself knows only the name, not the signature.
	function = reinterpret_cast<F>(::dlsym(handle, name));
	if (function == nullptr)
		throw std::runtime_error(std::string("The FMU library lacks the function ") + name);
}

} // namespace


FmuMaster::FmuMaster(const std::string & library) :
	m_callbacks{ &FmuMaster::logger, &::calloc, &::free, nullptr, this }
{
	// RTLD_NOW makes unresolved symbols fail here rather than at the first call; RTLD_LOCAL keeps
	// the fmi2 names, which are the same in each FMU, out of the lookup of libraries loaded later.
	m_handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
	if (m_handle == nullptr)
		throw std::runtime_error(std::string("dlopen failed: ") + ::dlerror());
	// A constructor that throws never gets its destructor run, so the handle is closed here before
	// the exception goes on.
	try {
		lookUp(m_handle, "fmi2GetTypesPlatform", getTypesPlatform);
		lookUp(m_handle, "fmi2GetVersion", getVersion);
		lookUp(m_handle, "fmi2SetDebugLogging", setDebugLogging);
		lookUp(m_handle, "fmi2Instantiate", instantiate);
		lookUp(m_handle, "fmi2FreeInstance", freeInstance);
		lookUp(m_handle, "fmi2SetupExperiment", setupExperiment);
		lookUp(m_handle, "fmi2EnterInitializationMode", enterInitializationMode);
		lookUp(m_handle, "fmi2ExitInitializationMode", exitInitializationMode);
		lookUp(m_handle, "fmi2Terminate", terminate);
		lookUp(m_handle, "fmi2Reset", reset);
		lookUp(m_handle, "fmi2GetReal", getReal);
		lookUp(m_handle, "fmi2GetInteger", getInteger);
		lookUp(m_handle, "fmi2GetBoolean", getBoolean);
		lookUp(m_handle, "fmi2GetString", getString);
		lookUp(m_handle, "fmi2SetReal", setReal);
		lookUp(m_handle, "fmi2SetInteger", setInteger);
		lookUp(m_handle, "fmi2SetBoolean", setBoolean);
		lookUp(m_handle, "fmi2SetString", setString);
		lookUp(m_handle, "fmi2GetFMUstate", getFMUstate);
		lookUp(m_handle, "fmi2SetFMUstate", setFMUstate);
		lookUp(m_handle, "fmi2FreeFMUstate", freeFMUstate);
		lookUp(m_handle, "fmi2SerializedFMUstateSize", serializedFMUstateSize);
		lookUp(m_handle, "fmi2SerializeFMUstate", serializeFMUstate);
		lookUp(m_handle, "fmi2DeSerializeFMUstate", deSerializeFMUstate);
		lookUp(m_handle, "fmi2GetDirectionalDerivative", getDirectionalDerivative);
		lookUp(m_handle, "fmi2SetRealInputDerivatives", setRealInputDerivatives);
		lookUp(m_handle, "fmi2GetRealOutputDerivatives", getRealOutputDerivatives);
		lookUp(m_handle, "fmi2DoStep", doStep);
		lookUp(m_handle, "fmi2CancelStep", cancelStep);
		lookUp(m_handle, "fmi2GetStatus", getStatus);
		lookUp(m_handle, "fmi2GetRealStatus", getRealStatus);
		lookUp(m_handle, "fmi2GetIntegerStatus", getIntegerStatus);
		lookUp(m_handle, "fmi2GetBooleanStatus", getBooleanStatus);
		lookUp(m_handle, "fmi2GetStringStatus", getStringStatus);
	}
	catch (...) {
		::dlclose(m_handle);
		throw;
	}
}


FmuMaster::~FmuMaster() {
	::dlclose(m_handle);
}


std::string FmuMaster::fileUri(const std::string & path) {
	static const char * const HEX = "0123456789ABCDEF";
	std::string uri = "file://";
	for (char ch : path) {
		// Unsigned, because a byte above 127 may be negative as char and would then give a
		// negative index into HEX.
		const unsigned char c = static_cast<unsigned char>(ch);
		const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
						   || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
		if (plain) {
			uri += ch;
		}
		else {
			uri += '%';
			// High four bits first: a space, 0x20, becomes "%20", and the UTF-8 bytes C3 A4 become
			// "%C3%A4".
			uri += HEX[c >> 4];
			uri += HEX[c & 15];
		}
	}
	return uri;
}


std::string FmuMaster::messages(fmi2Status status) const {
	std::string text;
	for (const LogRecord & r : m_log) {
		if (r.m_status != status)
			continue;
		if (!text.empty())
			text += '\n';
		text += r.m_message;
	}
	return text;
}


std::string FmuMaster::allMessages() const {
	std::string text;
	for (const LogRecord & r : m_log)
		text += r.m_category + ": " + r.m_message + "\n";
	return text;
}


void FmuMaster::logger(fmi2ComponentEnvironment environment, fmi2String instanceName, fmi2Status status,
					   fmi2String category, fmi2String message, ...)
{
	FmuMaster * master = static_cast<FmuMaster *>(environment);
	std::va_list args;
	va_start(args, message);
	std::va_list copy;
	// Measuring the text consumes an argument list, so the first pass works on a copy and the
	// second on the original.
	va_copy(copy, args);
	const int size = std::vsnprintf(nullptr, 0, message, copy);
	va_end(copy);
	// A formatting error gives a negative size and is kept as an empty message.
	std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
	// The size passed counts the terminating null, which lands on the string's own terminator.
	if (size > 0)
		std::vsnprintf(&text[0], text.size() + 1, message, args);
	va_end(args);
	LogRecord r;
	r.m_instance = instanceName != nullptr ? instanceName : "";
	r.m_status = status;
	r.m_category = category != nullptr ? category : "";
	r.m_message = text;
	master->m_log.push_back(r);
	// Passes the local record, not the element of m_log: a callback that makes the library log
	// again may reallocate the vector.
	if (master->m_onLog)
		master->m_onLog(r);
}

} // namespace test
