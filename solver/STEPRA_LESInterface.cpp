/*
 * Supplies do-nothing defaults for statistics and saved state, so that a derived solver overrides
 * just what it supports, plus the shared error exit for failed CVODE attaches.
 */
#include "STEPRA_LESInterface.h"

#include <string>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

namespace STEPRA {

LESInterface::~LESInterface() {
}


void LESInterface::writeStatisticsHeader(const KOR::Path & /*logDir*/, bool /*doRestart*/) {
}


void LESInterface::writeStatistics(double /*t*/) {
}


void LESInterface::writeMetrics(double /*wallClockSeconds*/, std::ostream * /*metricsFile*/) {
}


std::size_t LESInterface::serializationSize() const {
	return 0;
}


void LESInterface::serialize(void *& /*dataPtr*/) const {
}


void LESInterface::deserialize(void *& /*dataPtr*/) {
}


void LESInterface::throwAttachError(const char * moduleName, int code, const char * functionId) {
	// Each text starts with a blank because the module name is put directly before it: "CVDense"
	// with code -3 gives "CVDense init error (wrong input?)".
	const char * text = " init error";
	if (code == -4)
		text = " memory initialization error (problem too large?)";
	else if (code == -3)
		text = " init error (wrong input?)";
	// Logged before the throw, as the exception text does not name the module.
	KOR::KOR_Message(std::string(moduleName) + text, KOR::MSG_ERROR, functionId, -1);
	throw KOR::Exception("Error initializing linear equation solver.", functionId);
}

} // namespace STEPRA
