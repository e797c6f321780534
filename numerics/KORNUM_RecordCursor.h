#ifndef KORNUM_RecordCursorH
#define KORNUM_RecordCursorH

#include <cstdint>
#include <cstring>

namespace KORNUM {

/*! Helpers for the fixed fields of matrix records in serialisation buffers:
	native byte order, no alignment; each call moves the cursor past its field.
*/
namespace record {

inline void writeByte(void *& cursor, unsigned char v) {
	unsigned char * p = static_cast<unsigned char *>(cursor);
	*p = v;
	cursor = p + 1;
}

inline unsigned char readByte(void *& cursor) {
	unsigned char * p = static_cast<unsigned char *>(cursor);
	cursor = p + 1;
	return *p;
}

inline void writeUInt32(void *& cursor, std::uint32_t v) {
	char * p = static_cast<char *>(cursor);
	std::memcpy(p, &v, sizeof(v));
	cursor = p + sizeof(v);
}

inline std::uint32_t readUInt32(void *& cursor) {
	char * p = static_cast<char *>(cursor);
	std::uint32_t v;
	std::memcpy(&v, p, sizeof(v));
	cursor = p + sizeof(v);
	return v;
}

/*! The element count of the vector record at the cursor; the cursor does not move. */
inline std::uint32_t peekVectorCount(const void * cursor) {
	std::uint32_t v;
	std::memcpy(&v, cursor, sizeof(v));
	return v;
}

} // namespace record
} // namespace KORNUM

#endif // KORNUM_RecordCursorH
