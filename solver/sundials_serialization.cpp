/*
 * Packs vectors and matrices into a caller's memory block, and reads them back, as a count
 * followed by raw doubles. The public functions only fetch the array and its length; writeValues()
 * and readValues() do the copying and advance the cursor. The block's capacity is not passed in,
 * so callers reserve room with the size functions first and read records in the order in which
 * they were written.
 */
#include "sundials_serialization.h"

#include <cstdint>
#include <cstring>

namespace STEPRA {

const char * const CVODE_STATE_NOT_SUPPORTED =
	"Saving the CVODE solver state is not supported with the linked SUNDIALS version.";

namespace {

/*! Writes a count and 'count' values at the cursor; returns the bytes written. */
long writeValues(void *& cursor, const double * values, std::int64_t count) {
	char * p = static_cast<char *>(cursor);
	// Copied bytewise because the cursor may stand at an address not aligned for an int64 or a
	// double. Three values take 8 + 24 = 32 bytes.
	std::memcpy(p, &count, sizeof(count));
	p += sizeof(count);
	const std::size_t bytes = sizeof(double)*static_cast<std::size_t>(count);
	if (bytes > 0)
		std::memcpy(p, values, bytes);
	cursor = p + bytes;
	return static_cast<long>(sizeof(count) + bytes);
}


/*! Reads a count and, when it equals 'count', that many values from the cursor; returns the
	bytes read or -1 (nothing changed) on another count.
*/
long readValues(void *& cursor, double * values, std::int64_t count) {
	const char * p = static_cast<const char *>(cursor);
	std::int64_t stored = 0;
	std::memcpy(&stored, p, sizeof(stored));
	// Compared before the values or the cursor are touched, so after a mismatch the caller can
	// still try the same record with another target.
	if (stored != count)
		return -1;
	p += sizeof(stored);
	const std::size_t bytes = sizeof(double)*static_cast<std::size_t>(count);
	if (bytes > 0)
		std::memcpy(values, p, bytes);
	cursor = const_cast<char *>(p) + bytes;
	return static_cast<long>(sizeof(stored) + bytes);
}

} // namespace


std::size_t SerializeNVectorSize(N_Vector v) {
	return sizeof(std::int64_t) + sizeof(double)*static_cast<std::size_t>(N_VGetLength(v));
}


long SerializeNVector(void *& cursor, N_Vector v) {
	const double * values = N_VGetArrayPointer(v);
	if (values == nullptr)
		return -1;
	return writeValues(cursor, values, static_cast<std::int64_t>(N_VGetLength(v)));
}


long DeSerializeNVector(void *& cursor, N_Vector v) {
	double * values = N_VGetArrayPointer(v);
	if (values == nullptr)
		return -1;
	return readValues(cursor, values, static_cast<std::int64_t>(N_VGetLength(v)));
}


std::size_t SerializeDlsMatSize(DlsMat A) {
	if (A == nullptr)
		return 0;
	return sizeof(std::int64_t) + sizeof(double)*static_cast<std::size_t>(A->ldata);
}


long SerializeDlsMat(void *& cursor, DlsMat A) {
	if (A == nullptr)
		return 0;
	return writeValues(cursor, A->data, static_cast<std::int64_t>(A->ldata));
}


long DeSerializeDlsMat(void *& cursor, DlsMat A) {
	// Writing a null matrix produces no record at all, so a caller that wrote null has to skip the
	// matching read instead of calling this.
	if (A == nullptr)
		return -1;
	// Only the number of values is compared. A 2 x 3 and a 3 x 2 dense matrix both hold 6, so the
	// caller must supply a matrix of the same kind and dimensions as the one written.
	return readValues(cursor, A->data, static_cast<std::int64_t>(A->ldata));
}

} // namespace STEPRA
