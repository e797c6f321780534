#ifndef KORNUM_RecordIOH
#define KORNUM_RecordIOH

#include <cstring>

#include <KOR_Exception.h>

namespace KORNUM {

/*! Raw access to the fields of matrix records in a serialisation buffer.
	Fields are unaligned and in native byte order, so they are copied byte-wise.
*/
namespace record_io {

/*! Writes a value at the cursor and moves the cursor behind it. */
template <typename T>
inline void put(void *& cursor, const T & value) {
	std::memcpy(cursor, &value, sizeof(T));
	cursor = static_cast<char *>(cursor) + sizeof(T);
}

/*! Reads a value at the cursor and moves the cursor behind it. */
template <typename T>
inline T take(void *& cursor) {
	T value;
	std::memcpy(&value, cursor, sizeof(T));
	cursor = static_cast<char *>(cursor) + sizeof(T);
	return value;
}

/*! Reads a value at a byte offset from p without moving anything. */
template <typename T>
inline T peek(const void * p, std::size_t offset = 0) {
	T value;
	std::memcpy(&value, static_cast<const char *>(p) + offset, sizeof(T));
	return value;
}

/*! Copies count elements to the cursor and moves the cursor behind them. */
template <typename T>
inline void putArray(void *& cursor, const T * values, std::size_t count) {
	if (count != 0)
		std::memcpy(cursor, values, count*sizeof(T));
	cursor = static_cast<char *>(cursor) + count*sizeof(T);
}

/*! Copies count elements from the cursor and moves the cursor behind them. */
template <typename T>
inline void takeArray(void *& cursor, T * values, std::size_t count) {
	if (count != 0)
		std::memcpy(values, cursor, count*sizeof(T));
	cursor = static_cast<char *>(cursor) + count*sizeof(T);
}

/*! Reads the type byte at the start of a matrix record and moves the cursor behind it;
	throws "Invalid matrix type in binary data storage." with 'functionId' when it is not 'type'.
*/
inline void takeType(void *& cursor, unsigned char type, const char * functionId) {
	if (take<unsigned char>(cursor) != type)
		throw KOR::Exception("Invalid matrix type in binary data storage.", functionId);
}

} // namespace record_io

} // namespace KORNUM

#endif // KORNUM_RecordIOH
