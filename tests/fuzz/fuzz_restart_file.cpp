// Fuzz target of the restart file reader: the bytes are a restart file, whose blocks are
// listed.

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <STEPRA_SolverControlFramework.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	static fuzz::MemoryFile file;
	if (!file.write(fuzz::text(data, size)))
		return 0;
	try {
		STEPRA::SolverControlFramework::printRestartFileInfo(KOR::Path(file.path()));
	}
	catch (KOR::Exception &) {
	}
	return 0;
}
