// Fuzz target of the readers of binary records (parameters, integer parameters, unit vectors,
// multi-language texts, linear splines): the first byte chooses the record, the rest is the
// record. A record that reads without error is written and must read back.

#include <functional>
#include <sstream>
#include <string>

#include <KOR_Exception.h>
#include <KOR_IntPara.h>
#include <KOR_LinearSpline.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_Parameter.h>
#include <KOR_UnitVector.h>

#include "FuzzSupport.h"

namespace {

/*! Reads a record into a fresh T; when that works, writes it and reads the written record. */
template <typename T>
void roundTrip(const std::string & record) {
	T value;
	std::istringstream in(record);
	try {
		value.readBinary(in);
	}
	catch (KOR::Exception &) {
		return;
	}
	std::ostringstream out;
	value.writeBinary(out);
	T again;
	std::istringstream back(out.str());
	try {
		again.readBinary(back);
	}
	catch (KOR::Exception &) {
		fuzz::check(false);
	}
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	const std::string record = fuzz::text(data + 1, size - 1);
	switch (data[0] % 5) {
		case 0 : roundTrip<KOR::Parameter>(record); break;
		case 1 : roundTrip<KOR::IntPara>(record); break;
		case 2 : roundTrip<KOR::UnitVector>(record); break;
		case 3 : roundTrip<KOR::MultiLanguageString>(record); break;
		case 4 : roundTrip<KOR::LinearSpline>(record); break;
	}
	return 0;
}
