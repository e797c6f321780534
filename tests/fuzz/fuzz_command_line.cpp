// Fuzz target of the command-line parsers of the programs: the first byte chooses the grid
// generator's parser (with the evaluation of every option into the values of a run), the
// solver's or the output converter's; the rest holds the arguments, one per line.

#include <ostream>
#include <string>
#include <vector>

#include <CMD_ArgParser.h>
#include <ConverterArgParser.h>
#include <CMD_DiscretisationOptions.h>
#include <HYGRION_ArgParser.h>
#include <KOR_Exception.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	std::vector<std::string> args = fuzz::split(fuzz::text(data + 1, size - 1), '\n', 64);
	args.insert(args.begin(), "program");
	std::vector<const char *> argv;
	for (const std::string & a : args)
		argv.push_back(a.c_str());
	argv.push_back(nullptr);
	const int argc = static_cast<int>(args.size());
	std::ostream nowhere(nullptr);

	if (data[0] % 3 == 2) {
		ConverterArgParser parser;
		try {
			parser.parse(argc, argv.data());
		}
		catch (KOR::Exception &) {
			return 0;
		}
		parser.handleDefaultFlags(nowhere);
	}
	else if (data[0] % 3 == 1) {
		CMD::ArgParser parser;
		parser.parse(argc, argv.data());
		if (parser.handleDefaultFlags(nowhere))
			return 0;
		CMD::DiscretisationOptions options;
		try {
			// a grid of 3 columns, 2 rows and 1 slice, or one without rows
			options.evaluate(parser, 3, (data[0] & 2) ? 0 : 2, 1);
		}
		catch (KOR::Exception &) {
		}
	}
	else {
		HYGRION::ArgParser parser;
		try {
			parser.parse(argc, argv.data());
		}
		catch (KOR::Exception &) {
			return 0;
		}
		if (parser.handleErrors(nowhere))
			return 0;
		parser.handleDefaultFlags(nowhere);
	}
	return 0;
}
