// Fuzz target of the material file reader: the bytes are a material file (with its head), and
// also a material text without head in the current and in the pre-version-6 vocabulary. A
// material that reads without error is written as text, and that text must read again, both
// as a text (as project packages hold materials) and as a file (as the solver reads them), as
// the same material: written again, it gives the same text.

#include <string>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <MM_Material.h>

#include "FuzzSupport.h"

namespace {

/*! Writes the material as text and reads the text into a fresh material, once from a string
	and once from a file.
*/
void writtenReadsAgain(const MM::Material & m) {
	std::string text;
	try {
		text = m.toString(0, false);
	}
	catch (KOR::Exception &) {
		return;		// a section that cannot be written is reported, not written in part
	}
	MM::Material again;
	try {
		again.fromString(text, false);
		fuzz::check(again.toString(0, false) == text);
	}
	catch (KOR::Exception &) {
		fuzz::check(false);
	}
	static fuzz::MemoryFile written;
	if (!written.write("H6MARLZ! 006.002\n" + text))
		return;
	MM::Material fromFile;
	try {
		fromFile.read(KOR::Path(written.path()));
		fuzz::check(fromFile.toString(0, false) == text);
	}
	catch (KOR::Exception &) {
		fuzz::check(false);
	}
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	const std::string content = fuzz::text(data, size);
	static fuzz::MemoryFile file;
	if (file.write(content)) {
		MM::Material m;
		try {
			m.read(KOR::Path(file.path()));
			writtenReadsAgain(m);
		}
		catch (KOR::Exception &) {
		}
	}
	for (bool preV6 : { false, true }) {
		MM::Material m;
		try {
			m.fromString(content, preV6);
			writtenReadsAgain(m);
		}
		catch (KOR::Exception &) {
		}
	}
	return 0;
}
