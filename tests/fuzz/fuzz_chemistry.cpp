// Fuzz target of the readers of the chemistry databases: the first byte chooses the salt
// database ("sdb"), the VOC database ("vdb") or the JAC database text; the rest is the file.

#include <string>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <POM_PollutantModule.h>
#include <jac_lib.h>
#include <salt_lib.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	static fuzz::MemoryFile file;
	if (!file.write(fuzz::text(data + 1, size - 1)))
		return 0;
	std::string errText;
	switch (data[0] % 3) {
		case 0 : {
			SALT_LIB::SaltLibrary salts;
			salts.readDatabase(file.path(), errText);
		} break;
		case 1 : {
			POM::PollutantModule vocs;
			try {
				vocs.readDatabase(KOR::Path(file.path()));
			}
			catch (KOR::Exception &) {
			}
		} break;
		case 2 : {
			JAC_LIB::Jac jac;
			jac.init(std::string(), errText, file.path());
		} break;
	}
	return 0;
}
