#include "KOR_InputOutput.h"

#include "KOR_FormatString.h"

namespace KOR {

void write_string_binary(std::ostream & out, const std::string & text) {
	unsigned int n = static_cast<unsigned int>(text.size());
	out.write(reinterpret_cast<const char *>(&n), sizeof(n));
	if (n != 0)
		out.write(text.data(), n);
}


long long remaining_stream_bytes(std::istream & in) {
	if (!in)
		return -1;
	std::istream::pos_type pos = in.tellg();
	if (pos == std::istream::pos_type(-1))
		return -1;
	in.seekg(0, std::ios_base::end);
	std::istream::pos_type end = in.tellg();
	in.seekg(pos);
	if (!in || end == std::istream::pos_type(-1)) {
		in.clear();
		in.seekg(pos);
		return -1;
	}
	return static_cast<long long>(end - pos);
}


namespace {

/*! Reads n bytes into text (resized to n); throws when the stream cannot deliver them. */
void readTextBytes(std::istream & in, std::string & text, unsigned int n, const char * FUNC_ID) {
	long long left = remaining_stream_bytes(in);
	if (left >= 0 && static_cast<long long>(n) > left)
		throw Exception("String length exceeds data left in input stream!", FUNC_ID);
	if (n == 0) {
		text.clear();
		return;
	}
	text.resize(n);
	in.read(&text[0], n);
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
}

} // namespace


void read_string_binary(std::istream & in, std::string & text, unsigned int maxLength) {
	const char * const FUNC_ID = "[read_string_binary]";
	unsigned int n = 0;
	in.read(reinterpret_cast<char *>(&n), sizeof(n));
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
	if (n > maxLength)
		throw Exception("String length exceeds given maximum!", FUNC_ID);
	readTextBytes(in, text, n, FUNC_ID);
}


void write_string_binary_with_termination_character(std::ostream & out, const std::string & text) {
	unsigned int n = static_cast<unsigned int>(text.size()) + 1;
	out.write(reinterpret_cast<const char *>(&n), sizeof(n));
	out.write(text.c_str(), n);	// includes the terminating zero byte
}


void read_string_binary_with_termination_character(std::istream & in, std::string & text, unsigned int maxLength) {
	const char * const FUNC_ID = "[read_string_binary_with_termination_character]";
	unsigned int n = 0;
	in.read(reinterpret_cast<char *>(&n), sizeof(n));
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
	if (n > maxLength)
		throw Exception("String length exceeds given maximum!", FUNC_ID);
	if (n == 0)
		throw Exception("Invalid string length, must be > 0!", FUNC_ID);
	readTextBytes(in, text, n - 1, FUNC_ID);
	char terminator = 1;
	in.read(&terminator, 1);
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
	if (terminator != 0)
		throw Exception("Invalid string format, missing termination character!", FUNC_ID);
}


namespace {

template <typename T>
void serializeVec(void *& cursor, const std::vector<T> & v) {
	char * p = static_cast<char *>(cursor);
	unsigned int n = static_cast<unsigned int>(v.size());
	std::memcpy(p, &n, sizeof(n));
	p += sizeof(n);
	if (n != 0) {
		std::memcpy(p, v.data(), n * sizeof(T));
		p += n * sizeof(T);
	}
	cursor = p;
}

template <typename T>
void deserializeVec(void *& cursor, std::vector<T> & v, const char * FUNC_ID) {
	char * p = static_cast<char *>(cursor);
	unsigned int n = 0;
	std::memcpy(&n, p, sizeof(n));
	if (n != v.size())
		throw Exception(FormatString("Invalid vector size %1, expected %2.").arg(n).arg(static_cast<unsigned long>(v.size())), FUNC_ID);
	p += sizeof(n);
	if (n != 0) {
		std::memcpy(v.data(), p, n * sizeof(T));
		p += n * sizeof(T);
	}
	cursor = p;
}

template <typename T>
void recreateVec(void *& cursor, std::vector<T> & v) {
	char * p = static_cast<char *>(cursor);
	unsigned int n = 0;
	std::memcpy(&n, p, sizeof(n));
	p += sizeof(n);
	if (n == 0) {
		v.clear();
	}
	else {
		v.resize(n);
		std::memcpy(v.data(), p, n * sizeof(T));
		p += n * sizeof(T);
	}
	cursor = p;
}

} // namespace

void serialize_vector(void *& cursor, const std::vector<double> & v) { serializeVec(cursor, v); }
void serialize_vector(void *& cursor, const std::vector<unsigned int> & v) { serializeVec(cursor, v); }
void serialize_vector(void *& cursor, const std::vector<long> & v) { serializeVec(cursor, v); }

void deserialize_vector(void *& cursor, std::vector<double> & v) {
	deserializeVec(cursor, v, "KOR::deserializeVector(double)");
}
void deserialize_vector(void *& cursor, std::vector<unsigned int> & v) {
	deserializeVec(cursor, v, "KOR::deserializeVector(unsigned int)");
}
void deserialize_vector(void *& cursor, std::vector<long> & v) {
	deserializeVec(cursor, v, "KOR::deserializeVector(long)");
}

void recreate_vector(void *& cursor, std::vector<double> & v) { recreateVec(cursor, v); }
void recreate_vector(void *& cursor, std::vector<unsigned int> & v) { recreateVec(cursor, v); }
void recreate_vector(void *& cursor, std::vector<long> & v) { recreateVec(cursor, v); }

} // namespace KOR
