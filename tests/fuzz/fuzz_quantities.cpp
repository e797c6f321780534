// Fuzz target of the reader of quantity definitions (the "quantities.txt" of a project
// directory): the bytes are the file. Definitions that read without error are written; what
// is written must read again, and from then on writing and reading change nothing. (The first
// writing may normalise: a colour with alpha 0 is written with six digits and reads back
// opaque, as the definition format has it.)

#include <sstream>
#include <string>

#include <KOR_Exception.h>
#include <KOR_QuantityManager.h>

#include "FuzzSupport.h"

namespace {

/*! The definitions as written. */
std::string written(const KOR::QuantityManager & quantities) {
	std::ostringstream out;
	quantities.write(out);
	return out.str();
}

/*! Reads the written text into fresh definitions; a failure is a finding. */
KOR::QuantityManager readAgain(const std::string & text) {
	KOR::QuantityManager again;
	try {
		again.read(text);
	}
	catch (KOR::Exception &) {
		fuzz::check(false);
	}
	return again;
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	KOR::QuantityManager quantities;
	try {
		quantities.read(fuzz::text(data, size));
	}
	catch (KOR::Exception &) {
		return 0;
	}
	const std::string first = written(quantities);
	const std::string second = written(readAgain(first));
	fuzz::check(written(readAgain(second)) == second);
	return 0;
}
