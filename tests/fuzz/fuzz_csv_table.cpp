// Fuzz target of the reader of tab- and comma-separated tables: the first byte chooses the
// reading options, the rest is the table.

#include <string>

#include <KOR_CSVReader.h>
#include <KOR_Exception.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	const uint8_t options = data[0];
	KOR::CSVReader reader;
	reader.m_separationCharacter = (options & 1) ? ',' : '\t';
	try {
		reader.parse(fuzz::text(data + 1, size - 1), (options & 2) != 0, (options & 4) != 0, (options & 8) != 0);
	}
	catch (KOR::Exception &) {
		return 0;
	}
	// every column the header names can be asked for
	for (unsigned int c = 0; c < reader.m_nColumns; ++c) {
		try {
			reader.colData(c);
		}
		catch (KOR::Exception &) {
			// a row with fewer columns (missing values allowed)
		}
	}
	return 0;
}
