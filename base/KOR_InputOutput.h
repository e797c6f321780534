#ifndef KOR_InputOutputH
#define KOR_InputOutputH

#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "KOR_Exception.h"

namespace KOR {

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

} // namespace KOR

#endif // KOR_InputOutputH
