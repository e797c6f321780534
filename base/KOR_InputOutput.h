#ifndef KOR_InputOutputH
#define KOR_InputOutputH

#include <cstring>
#include <istream>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "KOR_Exception.h"

namespace KOR {

class NotificationHandler;

// --- binary strings and vectors in streams ---

/*! Writes the 32-bit length, then the bytes (nothing more for an empty text). */
void write_string_binary(std::ostream & out, const std::string & text);

/*! Reads a string written by write_string_binary().
	Throws when the stored length exceeds maxLength, when it exceeds the bytes the
	stream still holds, or when the stream fails while reading. The target string is
	unchanged when the length is rejected.
*/
void read_string_binary(std::istream & in, std::string & text, unsigned int maxLength);

/*! Writes length+1, the text and a terminating zero byte. */
void write_string_binary_with_termination_character(std::ostream & out, const std::string & text);

/*! Reads a string written by write_string_binary_with_termination_character().
	The maximum is compared with the stored length word, which counts the terminator.
*/
void read_string_binary_with_termination_character(std::istream & in, std::string & text, unsigned int maxLength);

/*! Number of bytes left in a seekable input stream; -1 when the stream cannot tell. */
long long remaining_stream_bytes(std::istream & in);

/*! Reads a 32-bit element count and that many elements of type T.
	Throws when the stream fails, when the count exceeds maxLength, or when the
	stream does not hold count elements any more.
*/
template <typename T>
void read_vector_binary(std::istream & in, std::vector<T> & values, unsigned int maxLength) {
	const char * const FUNC_ID = "[read_vector_binary]";
	unsigned int count = 0;
	in.read(reinterpret_cast<char *>(&count), sizeof(count));
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
	if (count > maxLength)
		throw Exception("Vector length exceeds given maximum!", FUNC_ID);
	long long left = remaining_stream_bytes(in);
	if (left >= 0 && static_cast<unsigned long long>(count) * sizeof(T) > static_cast<unsigned long long>(left))
		throw Exception("Vector length exceeds data left in input stream!", FUNC_ID);
	if (count == 0) {
		values.clear();
		return;
	}
	values.resize(count);
	in.read(reinterpret_cast<char *>(values.data()), static_cast<std::streamsize>(count * sizeof(T)));
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
}

/*! Writes the 32-bit element count and the elements, the form read_vector_binary() reads.
	The caller keeps the count below 2^32.
*/
template <typename T>
void write_vector_binary(std::ostream & out, const std::vector<T> & values) {
	const unsigned int count = static_cast<unsigned int>(values.size());
	out.write(reinterpret_cast<const char *>(&count), sizeof(count));
	if (count != 0)
		out.write(reinterpret_cast<const char *>(values.data()), static_cast<std::streamsize>(count * sizeof(T)));
}


// --- serialisation buffers ---
// Records are laid end to end at a cursor into a caller-owned block of memory; each
// call moves the cursor behind its record. No bounds checks: the caller sized the block.

void serialize_vector(void *& cursor, const std::vector<double> & v);
void serialize_vector(void *& cursor, const std::vector<unsigned int> & v);
void serialize_vector(void *& cursor, const std::vector<long> & v);

/*! Reads a record into a vector of the stored size; throws (and leaves cursor and
	vector alone) when the stored count differs from the vector's size.
*/
void deserialize_vector(void *& cursor, std::vector<double> & v);
void deserialize_vector(void *& cursor, std::vector<unsigned int> & v);
void deserialize_vector(void *& cursor, std::vector<long> & v);

/*! Reads a record, resizing the vector to the stored count. */
void recreate_vector(void *& cursor, std::vector<double> & v);
void recreate_vector(void *& cursor, std::vector<unsigned int> & v);
void recreate_vector(void *& cursor, std::vector<long> & v);

// --- text forms of vectors ---

/*! Writes the n values right-aligned in fields of 'width' characters, without separators,
	then a newline (flushed). The stream's precision and number format are used as set.
*/
std::ostream & write_vector(std::ostream & out, unsigned int n, const double * values, unsigned int width);

/*! Sets left alignment and writes the name and a tab, then every value followed by a tab.
	No newline; the stream stays left-aligned.
*/
std::ostream & write_vector(std::ostream & out, const std::string & name, const std::vector<double> & values);

/*! Sets left alignment and writes the name and a tab, then the n values right-aligned in
	fields of 'width' characters without separators, then a newline (flushed).
*/
std::ostream & write_vector(std::ostream & out, const char * name, unsigned int n, const double * values,
							unsigned int width);

/*! Writes the name and ":", then one line "[ value ]" per value, the value right-aligned in a
	field of 'width' characters. Every newline flushes.
*/
std::ostream & dump_vector(std::ostream & out, const char * name, unsigned int n, const double * values,
						   unsigned int width);

/*! Reads white-space separated numbers ('.' as decimal point) from the text into 'values'
	(cleared first). Succeeds when the whole text was read and holds at least two numbers.
	Otherwise returns false and, when 'errmsg' is not null, stores "Couldn't read a vector from
	string '%1'." (fewer than two numbers) or "Couldn't read a vector from string '%1': string
	contains invalid data." (a token that is no number) with the text for %1; the numbers read
	before stay in 'values'. Never throws.
*/
bool read_vector(const std::string & text, std::vector<double> & values, std::string * errmsg);

// --- block line readers ---

/*! Reads the stream from its current position to its end in blocks of 256 KiB and appends
	every line to 'lines'. A line feed ends a line; a carriage return directly before it (or at
	the very end of the stream) is dropped; a last line without line feed is appended, too.
	When a line begins with one of 'stopPrefixes' (an empty prefix matches every line), that
	line is appended and the stream is left directly behind it.
	'notify' (may be null) receives after each block the number of blocks read divided by
	(end position / 262144 + 1).
	Throws "Couldn't read string something is wrong." ("[read_string_list_binary]") when the
	stream cannot be positioned or read; lines appended before stay.
*/
void read_string_list_binary(std::istream & in, const std::vector<std::string> & stopPrefixes,
							 std::list<std::string> & lines, NotificationHandler * notify);

/*! As read_string_list_binary(), appending to a vector; function id "[read_string_vector_binary]". */
void read_string_vector_binary(std::istream & in, const std::vector<std::string> & stopPrefixes,
							   std::vector<std::string> & lines, NotificationHandler * notify);

// --- whole-file strings ---

/*! The whole content of the file (the name taken as KOR::Path, placeholders not resolved);
	an empty string when the file cannot be opened.
*/
std::string read_file_to_string(const std::string & filename);

/*! Replaces the file's content by 'content', all or nothing (see write_file_atomically(): the
	text goes to a temporary file beside the target, which then replaces the target; links are
	written through, an existing file keeps its permissions). Returns false (leaving an existing
	file untouched) when the file cannot be written.
*/
bool write_string_to_file(const std::string & filename, const std::string & content);

} // namespace KOR

#endif // KOR_InputOutputH
