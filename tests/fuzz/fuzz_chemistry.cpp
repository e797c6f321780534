// Fuzz target of the readers of the chemistry databases: the first byte chooses the salt
// database ("sdb"), the VOC database ("vdb"), the JAC database text or the JADE ion data; the
// rest is the file. For the ion data the file's first line is the init string that selects the
// ions; when they are set up, the density of a solution of every selected ion is computed.

#include <algorithm>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <POM_PollutantModule.h>
#include <jac_lib.h>
#include <jade_lib.h>
#include <salt_lib.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	const std::string content = fuzz::text(data + 1, size - 1);
	static fuzz::MemoryFile file;
	if (!file.write(data[0] % 4 == 3 ? content.substr(std::min(content.find('\n'), content.size())) : content))
		return 0;
	std::string errText;
	switch (data[0] % 4) {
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
		case 3 : {
			JADE_LIB::Jade jade;
			if (jade.init(content.substr(0, content.find('\n')), errText, file.path())) {
				const std::vector<double> molalities(jade.m_ions.size(), 1.0);
				double density = 0;
				double volume = 0;
				jade.calculate(293.15, molalities, density, volume);
				jade.V_excess(293.15, molalities);
			}
		} break;
	}
	return 0;
}
