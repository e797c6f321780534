// Fuzz target of the output converter on an output file and a geometry file that need not
// agree: the first byte chooses the command (list, ASCII, binary, Tecplot, generic export) and
// some of its options, the rest is the output file and, after a line "#GEOMETRY#", the
// geometry file. The converter reads both, checks them against each other and writes its
// result into a folder of its own, which is emptied after every run.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <ConverterArgParser.h>
#include <ConverterAsciiBinary.h>
#include <ConverterBase.h>
#include <ConverterGeneric.h>
#include <ConverterList.h>
#include <ConverterTecPlot.h>
#include <KOR_Exception.h>

#include "FuzzSupport.h"

namespace {

/*! A folder of this process below TMPDIR (or /tmp), made at the first use and removed at the
	end of the process.
*/
class WorkFolder {
public:
	WorkFolder() {
		const char * tmp = ::getenv("TMPDIR");
		m_path = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/fuzz_converter.XXXXXX";
		if (::mkdtemp(&m_path[0]) == nullptr)
			__builtin_trap();
	}
	~WorkFolder() {
		std::error_code ec;
		std::filesystem::remove_all(m_path, ec);
	}
	WorkFolder(const WorkFolder &) = delete;
	WorkFolder & operator=(const WorkFolder &) = delete;
	std::string m_path;
};

const std::string & workFolder() {
	static const WorkFolder folder;
	return folder.m_path;
}

/*! Writes the file; false when it cannot be written. */
bool writeFile(const std::string & path, const std::string & content) {
	FILE * f = std::fopen(path.c_str(), "wb");
	if (f == nullptr)
		return false;
	const bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
	return std::fclose(f) == 0 && ok;
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	const uint8_t choice = data[0];
	const std::string input = fuzz::text(data + 1, size - 1);
	const std::string SEPARATOR = "\n#GEOMETRY#\n";
	const std::size_t split = input.find(SEPARATOR);
	const std::string dataFile = workFolder() + "/data.h6o";
	const std::string geoFile = workFolder() + "/geometry.g6a";
	const std::string out = workFolder() + "/out";
	if (!writeFile(dataFile, input.substr(0, split))
		|| !writeFile(geoFile, split == std::string::npos ? std::string() : input.substr(split + SEPARATOR.size())))
		return 0;
	std::error_code ec;
	std::filesystem::remove_all(out, ec);
	std::filesystem::create_directory(out, ec);

	static const char * const COMMANDS[] = { "list", "ascii", "bin", "tecplot", "generic" };
	const unsigned int command = (choice & 7) % 5;
	static const char * const OUTPUTS[] = { "result.txt", "result.h6o", "result.h6b", "result.dat", "result.tsv" };
	std::vector<std::string> args = { "VornOutputConverter", COMMANDS[command], dataFile, "--geofile=" + geoFile,
									  "--output=" + out + "/" + OUTPUTS[command] };
	if (choice & 8)
		args.push_back("--last");
	if (choice & 16)
		args.push_back("--direction=x1");
	if (choice & 32)
		args.push_back("--timeindex=0,1");
	if (command == 1 || command == 2)
		args.push_back(choice & 64 ? "--skip-geofile" : "--overwrite-geofile");
	else if (choice & 64)
		args.push_back(command == 3 ? "--construction-lines" : "--scale=2");
	if (command == 4)
		args.push_back(choice & 128 ? "--csv" : "--tsv");
	std::vector<const char *> argv;
	for (const std::string & a : args)
		argv.push_back(a.c_str());
	argv.push_back(nullptr);

	ConverterArgParser parser;
	try {
		parser.parse(static_cast<int>(args.size()), argv.data());
	}
	catch (KOR::Exception &) {
		fuzz::check(false);		// the command lines above are valid
	}
	std::unique_ptr<ConverterBase> converter;
	switch (command) {
		case 0 : converter.reset(new ConverterList); break;
		case 1 :
		case 2 : converter.reset(new ConverterAsciiBinary); break;
		case 3 : converter.reset(new ConverterTecPlot); break;
		default : converter.reset(new ConverterGeneric); break;
	}
	try {
		converter->run(parser);
	}
	catch (KOR::Exception &) {
	}
	return 0;
}
