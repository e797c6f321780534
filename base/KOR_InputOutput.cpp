/*
 * Moves strings, vectors and lines between memory and streams, buffers or files, in binary and in
 * text form. The binary forms begin with an unsigned int count in the machine's own byte order, so
 * both sides must agree on it. The stream readers compare that count with a maximum and with the
 * bytes left before they resize their target, while the buffer functions take it from the cursor
 * without knowing where the block ends. Buffer records carry no type, so they have to be read back
 * in the order and with the element types they were written. The line readers share one block-wise
 * template that differs only in the container and the name used in exceptions.
 */
#include "KOR_InputOutput.h"

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <sstream>

#include "KOR_ClassicLocale.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatString.h"
#include "KOR_MessageText.h"
#include "KOR_NotificationHandler.h"
#include "KOR_NumberText.h"
#include "KOR_Path.h"

namespace KOR {

void write_string_binary(std::ostream & out, const std::string & text) {
	unsigned int n = static_cast<unsigned int>(text.size());
	out.write(reinterpret_cast<const char *>(&n), sizeof(n));
	if (n != 0)
		out.write(text.data(), n);
}


// Finds the size by seeking to the end and back, so the stream has to be seekable; on success the
// read position is the same as before. Position 4 in a stream of 10 bytes gives 6.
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
		// seekg() does nothing on a failed stream, so the error state has to be cleared before the
		// position can be restored. The caller then gets -1 and can still try to read.
		in.clear();
		in.seekg(pos);
		return -1;
	}
	return static_cast<long long>(end - pos);
}


namespace {

/*! Reads the 32-bit length word of a string; throws when the stream fails or the length
	exceeds 'maxLength'.
*/
unsigned int readStringLength(std::istream & in, unsigned int maxLength, const char * FUNC_ID) {
	unsigned int n = 0;
	in.read(reinterpret_cast<char *>(&n), sizeof(n));
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
	// A length equal to the maximum is accepted.
	if (n > maxLength)
		throw Exception("String length exceeds given maximum!", FUNC_ID);
	return n;
}

/*! Reads n bytes into text (resized to n); throws when the stream cannot deliver them. */
void readTextBytes(std::istream & in, std::string & text, unsigned int n, const char * FUNC_ID) {
	long long left = remaining_stream_bytes(in);
	// Testing before the resize keeps a damaged length from allocating a huge string and from
	// destroying the old text. When the stream cannot tell its size (-1) the test is skipped, and
	// the check after the read has to catch missing data.
	if (left >= 0 && static_cast<long long>(n) > left)
		throw Exception("String length exceeds data left in input stream!", FUNC_ID);
	if (n == 0) {
		text.clear();
		return;
	}
	// From here on the old content is gone, even if the read below fails.
	text.resize(n);
	in.read(&text[0], n);
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
}

} // namespace


void read_string_binary(std::istream & in, std::string & text, unsigned int maxLength) {
	const char * const FUNC_ID = "[read_string_binary]";
	const unsigned int n = readStringLength(in, maxLength, FUNC_ID);
	readTextBytes(in, text, n, FUNC_ID);
}


void write_string_binary_with_termination_character(std::ostream & out, const std::string & text) {
	// The stored length counts the zero byte: "abc" is written as length 4 and four bytes.
	unsigned int n = static_cast<unsigned int>(text.size()) + 1;
	out.write(reinterpret_cast<const char *>(&n), sizeof(n));
	out.write(text.c_str(), n);	// includes the terminating zero byte
}


void read_string_binary_with_termination_character(std::istream & in, std::string & text, unsigned int maxLength) {
	const char * const FUNC_ID = "[read_string_binary_with_termination_character]";
	const unsigned int n = readStringLength(in, maxLength, FUNC_ID);
	// Since the terminator is counted, 1 is the smallest legal length. Without this check n - 1
	// would wrap around to the largest unsigned value.
	if (n == 0)
		throw Exception("Invalid string length, must be > 0!", FUNC_ID);
	// Only the text bytes are compared with the data left; a missing terminator shows up in the
	// read below. By then the text has already been replaced, also when an exception follows.
	readTextBytes(in, text, n - 1, FUNC_ID);
	char terminator = 1;
	in.read(&terminator, 1);
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
	if (terminator != 0)
		throw Exception("Invalid string format, missing termination character!", FUNC_ID);
}


namespace {

// Copies with memcpy because the cursor need not be aligned for T: a record with one double takes
// 4 + 8 bytes, so the next one can start at offset 12.
template <typename T>
void serializeVec(void *& cursor, const std::vector<T> & v) {
	char * p = static_cast<char *>(cursor);
	unsigned int n = static_cast<unsigned int>(v.size());
	std::memcpy(p, &n, sizeof(n));
	p += sizeof(n);
	// The data pointer of an empty vector may be null, which must not be passed to memcpy.
	if (n != 0) {
		std::memcpy(p, v.data(), n * sizeof(T));
		p += n * sizeof(T);
	}
	cursor = p;
}

// Overwrites the elements in place without reallocating, so pointers into the vector stay valid.
// The count is checked before anything is written, and the cursor moves only at the end.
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

// Takes the size from the record itself, so the cursor must stand exactly at the start of a
// record. Resizing may move the elements and invalidate pointers into the vector.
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
// The size of long differs between platforms (8 bytes on 64-bit Linux, 4 on Windows), so these
// records can only be read where it is the same.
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

// --- text forms of vectors ---

std::ostream & write_vector(std::ostream & out, unsigned int n, const double * values, unsigned int width) {
	ClassicLocale classic(out);
	for (unsigned int i = 0; i < n; ++i) {
		out.setf(std::ios_base::right, std::ios_base::adjustfield);
		// setw() holds for one output only and is repeated for each value. A value longer than the
		// field is written in full and then touches its neighbour.
		out << std::setw(static_cast<int>(width)) << values[i];
	}
	out << std::endl;
	return out;
}


std::ostream & write_vector(std::ostream & out, const std::string & name, const std::vector<double> & values) {
	ClassicLocale classic(out);
	out.setf(std::ios_base::left, std::ios_base::adjustfield);
	out << name << '\t';
	for (double v : values)
		out << v << '\t';
	return out;
}


std::ostream & write_vector(std::ostream & out, const char * name, unsigned int n, const double * values,
							unsigned int width)
{
	ClassicLocale classic(out);
	out.setf(std::ios_base::left, std::ios_base::adjustfield);
	out << name << '\t';
	for (unsigned int i = 0; i < n; ++i)
		out << std::right << std::setw(static_cast<int>(width)) << values[i];
	out << std::endl;
	return out;
}


std::ostream & dump_vector(std::ostream & out, const char * name, unsigned int n, const double * values,
						   unsigned int width)
{
	ClassicLocale classic(out);
	out << name << ":" << std::endl;
	for (unsigned int i = 0; i < n; ++i)
		out << "[ " << std::right << std::setw(static_cast<int>(width)) << values[i] << " ]" << std::endl;
	return out;
}


bool read_vector(const std::string & text, std::vector<double> & values, std::string * errmsg) {
	values.clear();
	// words separated by white space, each read whole by the number reader: "1.5abc" is no
	// 1.5 followed by invalid data, but invalid data
	const char * const WS = " \t\r\n\v\f";
	bool invalid = false;
	// pos is the start of a word and end the place behind it. In " 1.5 2" the first word spans 1
	// to 4 and the next starts at 5; trailing white space makes the search return npos and ends
	// the loop.
	for (std::size_t pos = text.find_first_not_of(WS); pos != std::string::npos; ) {
		std::size_t end = text.find_first_of(WS, pos);
		if (end == std::string::npos)
			end = text.size();
		double v = 0;
		if (readNumber(text.data() + pos, text.data() + end, v) != NT_Ok) {
			invalid = true;
			break;
		}
		values.push_back(v);
		pos = text.find_first_not_of(WS, end);
	}
	FormatString msg;
	if (!invalid) {
		// Empty text and a single number both end up in the first message, as neither holds
		// invalid data.
		if (values.size() >= 2)
			return true;
		msg = FormatString("Couldn't read a vector from string '%1'.").arg(message_text(text));
	}
	else {
		msg = FormatString("Couldn't read a vector from string '%1': string contains invalid data.").arg(message_text(text));
	}
	if (errmsg != nullptr)
		*errmsg = msg.str();
	return false;
}


// --- block line readers ---

namespace {

/*! Reads the stream in blocks and appends its lines to the container (list or vector). */
template <typename Container>
void readLinesInBlocks(std::istream & in, const std::vector<std::string> & stopPrefixes, Container & lines,
					   NotificationHandler * notify, const char * FUNC_ID)
{
	const std::int64_t BLOCK_SIZE = 262144;
	const FormatString errorText("Couldn't read string something is wrong.");

	// tellg() reports -1 when it fails, so one test for a negative start covers a failed stream
	// and one without positions.
	const std::int64_t start = in.fail() ? -1 : static_cast<std::int64_t>(in.tellg());
	if (start < 0)
		throw Exception(errorText, FUNC_ID);
	in.seekg(0, std::ios_base::end);
	const std::int64_t end = static_cast<std::int64_t>(in.tellg());
	in.seekg(static_cast<std::streamoff>(start));
	if (end < start || in.fail())
		throw Exception(errorText, FUNC_ID);
	if (end == start)
		return;

	// For 600000 bytes read from position 0 this is 600000/262144 + 1 = 3, and the reports are
	// 1/3, 2/3 and 1.
	const std::int64_t blockCount = end / BLOCK_SIZE + 1;	// for progress reports only
	std::vector<char> block(static_cast<std::size_t>(std::min(BLOCK_SIZE, end - start)));
	std::string line;		// text of the current line, possibly begun in an earlier block
	std::int64_t pos = start;
	std::int64_t blocksRead = 0;

	// appends the line; true when it begins with a stop prefix
	auto appendLine = [&]() -> bool {
		// The carriage return is removed once the line is complete, not while a block is scanned.
		// This also handles a "\r\n" split between two blocks. Only one carriage return is
		// dropped.
		if (!line.empty() && line[line.size() - 1] == '\r')
			line.erase(line.size() - 1);
		lines.push_back(line);
		// A line shorter than the prefix does not match, because compare() stops at the line's end
		// and then finds different lengths.
		for (const std::string & prefix : stopPrefixes)
			if (line.compare(0, prefix.size(), prefix) == 0)
				return true;
		return false;
	};

	while (pos < end) {
		// The request never goes beyond the end found above, so a short read is an error here and
		// not a normal end of the stream.
		const std::size_t n = static_cast<std::size_t>(std::min(BLOCK_SIZE, end - pos));
		in.read(block.data(), static_cast<std::streamsize>(n));
		if (in.fail() || in.bad())
			throw Exception(errorText, FUNC_ID);
		const char * const b = block.data();
		std::size_t i = 0;
		while (i < n) {
			const char * lf = static_cast<const char *>(std::memchr(b + i, '\n', n - i));
			if (lf == nullptr) {
				// The rest of the block has no line feed; it stays in line and the next block
				// continues it.
				line.append(b + i, n - i);
				break;
			}
			const std::size_t j = static_cast<std::size_t>(lf - b);
			line.append(b + i, j - i);
			i = j + 1;
			if (appendLine()) {
				// The stream already stands behind the whole block, so the position behind the
				// stop line is computed. With pos = 262144 and the line feed at index 99, i is 100
				// and the target 262244. This counts bytes, so the stream must deliver them
				// untranslated, as in binary mode. The return also skips the progress report for
				// this block.
				in.seekg(static_cast<std::streamoff>(pos + static_cast<std::int64_t>(i)));
				return;
			}
			// The container holds its own copy; without clearing, the next line would be appended
			// to this one.
			line.clear();
		}
		pos += static_cast<std::int64_t>(n);
		++blocksRead;
		if (notify != nullptr)
			notify->notify(static_cast<double>(blocksRead) / static_cast<double>(blockCount));
	}
	// a last line without line feed
	if (!line.empty())
		appendLine();
}

} // namespace


void read_string_list_binary(std::istream & in, const std::vector<std::string> & stopPrefixes,
							 std::list<std::string> & lines, NotificationHandler * notify)
{
	readLinesInBlocks(in, stopPrefixes, lines, notify, "[read_string_list_binary]");
}


void read_string_vector_binary(std::istream & in, const std::vector<std::string> & stopPrefixes,
							   std::vector<std::string> & lines, NotificationHandler * notify)
{
	readLinesInBlocks(in, stopPrefixes, lines, notify, "[read_string_vector_binary]");
}


// --- whole-file strings ---

std::string read_file_to_string(const std::string & filename) {
	// The result does not show whether the file was empty or could not be opened.
	return file2String(Path(filename));
}


bool write_string_to_file(const std::string & filename, const std::string & content) {
	const Path target(filename);
	// A name that gives no valid path is rejected before anything is written.
	if (!target.isValid())
		return false;
	return write_file_atomically(target, content);
}

} // namespace KOR
