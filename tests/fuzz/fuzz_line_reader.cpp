// Fuzz target of the line reader of large text files: the first byte chooses the chunk size
// and the line limit, the rest is the file. The line engine reads it from memory; the file
// reader reads it from an in-memory file, with its byte-order mark, in portions.

#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_Path.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	const unsigned int bufferSize = data[0] & 0x1F;		// 0 counts as 1
	const unsigned int maxLines = data[0] >> 5;			// 0 reads all
	const std::string content = fuzz::text(data + 1, size - 1);

	std::vector<std::string> lines;
	KOR::FileReaderDataProcessorLinesVector processor(lines);
	std::istringstream in(content);
	try {
		KOR::readFunct(in, &processor, bufferSize, { "END", "#" }, maxLines, nullptr,
					   static_cast<std::int64_t>(content.size()));
	}
	catch (KOR::Exception &) {
	}

	static fuzz::MemoryFile file;
	if (!file.write(content))
		return 0;
	KOR::FileReader reader(KOR::Path(file.path()), bufferSize);
	try {
		reader.firstBytes(4);
	}
	catch (KOR::Exception &) {
	}
	try {
		int res = reader.readFirst(maxLines, data[0] & 3, nullptr);
		// portions until the end; each portion reads at least one line, so this ends
		for (unsigned int portions = 0; res != 2 && portions <= content.size(); ++portions)
			res = reader.readNext(maxLines, nullptr);
		fuzz::check(res == 2);
	}
	catch (KOR::Exception &) {
	}
	return 0;
}
