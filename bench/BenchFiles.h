#ifndef BenchFilesH
#define BenchFilesH

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/*! File helpers of the benchmarks that compare the outputs of two solver runs. */
namespace bench {

/*! A file's content without the lines of the creation time ("CREATED = ..."). */
inline std::string contentWithoutCreation(const std::filesystem::path & file) {
	std::ifstream in(file, std::ios::binary);
	std::string result;
	std::string line;
	while (std::getline(in, line)) {
		std::size_t pos = 0;
		if (line.compare(0, 7, "CREATED") == 0) {
			pos = 7;
			while (pos < line.size() && line[pos] == ' ')
				++pos;
			if (pos > 7 && pos < line.size() && line[pos] == '=')
				continue;
		}
		result += line;
		result += '\n';
	}
	return result;
}


/*! A file's whole content. */
inline std::string fileContent(const std::filesystem::path & file) {
	std::ifstream in(file, std::ios::binary);
	std::ostringstream s;
	s << in.rdbuf();
	return s.str();
}

} // namespace bench

#endif // BenchFilesH
