#include "KOR_FileUtils.h"

#include <pwd.h>
#include <sstream>
#include <unistd.h>

#include "KOR_Exception.h"
#include "KOR_StringUtils.h"

namespace KOR {

bool open_ofstream(std::ofstream & stream, const Path & path, std::ios_base::openmode mode) {
	if (stream.rdbuf()->open(path.osStr(), mode | std::ios_base::out))
		stream.clear();
	else
		stream.setstate(std::ios_base::failbit);
	return stream.good();
}


bool open_ifstream(std::ifstream & stream, const Path & path, std::ios_base::openmode mode) {
	if (stream.rdbuf()->open(path.osStr(), mode | std::ios_base::in))
		stream.clear();
	else
		stream.setstate(std::ios_base::failbit);
	return stream.good();
}


std::ofstream * create_ofstream(const Path & path, std::ios_base::openmode mode) {
	std::ofstream * stream = new std::ofstream;
	open_ofstream(*stream, path, mode);
	return stream;
}


std::ifstream * create_ifstream(const Path & path, std::ios_base::openmode mode) {
	std::ifstream * stream = new std::ifstream;
	open_ifstream(*stream, path, mode);
	return stream;
}


std::string read_one_line(const Path & path) {
	std::ifstream in;
	std::string line;
	if (!open_ifstream(in, path, std::ios_base::in) || !std::getline(in, line))
		throw Exception("Error reading file '" + path.str() + "'", "[KOR::readFirstLine]");
	return line;
}


std::string file2String(const Path & path) {
	std::ifstream in;
	if (!open_ifstream(in, path, std::ios_base::in | std::ios_base::binary))
		return std::string();
	std::ostringstream content;
	content << in.rdbuf();
	return content.str();
}


std::vector<unsigned char> read_some_bytes(const Path & path, unsigned int n, std::string & errmsg) {
	errmsg.clear();
	std::ifstream in;
	in.rdbuf()->pubsetbuf(nullptr, 0); // unbuffered
	if (!open_ifstream(in, path, std::ios_base::in | std::ios_base::binary)) {
		errmsg = "Cannot open file";
		return std::vector<unsigned char>();
	}
	std::vector<unsigned char> bytes(n);
	if (n > 0) {
		in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(n));
		bytes.resize(static_cast<std::size_t>(in.gcount()));
	}
	return bytes;
}


Path userDirectory() {
	struct passwd pwd;
	struct passwd * result = nullptr;
	long bufSize = sysconf(_SC_GETPW_R_SIZE_MAX);
	if (bufSize <= 0)
		bufSize = 16384;
	std::vector<char> buffer(static_cast<std::size_t>(bufSize));
	if (getpwuid_r(getuid(), &pwd, buffer.data(), buffer.size(), &result) != 0 || result == nullptr
		|| pwd.pw_dir == nullptr)
	{
		return Path();
	}
	return Path(std::string(pwd.pw_dir));
}


unsigned int extract_ID_from_filename(const Path & path) {
	const std::string text = path.withoutExtension().str();
	std::size_t pos = text.rfind('_');
	if (pos == std::string::npos)
		return 0;
	std::istringstream in(text.substr(pos + 1));
	unsigned int id = 0;
	if (!(in >> id))
		return 0;
	return id;
}


Path replace_ID_in_filename(const Path & path, unsigned int ID) {
	const std::string text = path.str();
	const std::size_t underscore = text.rfind('_');
	const std::size_t point = text.rfind('.');
	if (point == std::string::npos)
		return Path();
	std::string result;
	if (underscore == std::string::npos)
		result = path.withoutExtension().str();
	else
		result = text.substr(0, underscore);
	result += "_" + val2string(ID) + "." + path.extension();
	return Path(result);
}


bool extract_number_suffix(const Path & path, Path & basePath, int & number) {
	const std::string ext = path.extension();
	const std::size_t pos = ext.find('?');
	if (pos == std::string::npos) {
		basePath = path;
		return false;
	}
	unsigned int num = 0;
	try {
		num = string2val<unsigned int>(ext.substr(pos + 1));
	}
	catch (Exception &) {
		basePath = path;
		return false;
	}
	number = static_cast<int>(num);
	basePath = path.withoutExtension() + ("." + ext.substr(0, pos));
	return true;
}

} // namespace KOR
