// Fuzz target of the reader of quantity definitions (the "quantities.txt" of a project
// directory): the bytes are the file. Definitions that read without error are written, and
// what is written must read again to the same definitions.

#include <sstream>
#include <string>

#include <KOR_Exception.h>
#include <KOR_QuantityManager.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	KOR::QuantityManager quantities;
	try {
		quantities.read(fuzz::text(data, size));
	}
	catch (KOR::Exception &) {
		return 0;
	}
	std::ostringstream written;
	quantities.write(written);
	KOR::QuantityManager again;
	try {
		again.read(written.str());
	}
	catch (KOR::Exception &) {
		fuzz::check(false);
	}
	std::ostringstream rewritten;
	again.write(rewritten);
	fuzz::check(rewritten.str() == written.str());
	return 0;
}
