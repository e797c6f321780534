#ifndef sundials_serializationH
#define sundials_serializationH

#include <cstddef>

#include <sundials/sundials_nvector.h>

#include "sundials_direct.h"

/*! \file sundials_serialization.h
	State records of vectors and matrices, written into and read from a caller-owned memory
	block through a cursor that each function moves past what it wrote or read. Values are
	packed without padding in the machine's byte order.

	- Vector record: int64 length L, then the L values. 8 + 8*L bytes.
	- Matrix record (any kind of matrix record): int64 ldata, then the ldata values in storage
	  order. 8 + 8*ldata bytes.

	The state of the CVODE integrator itself (its history array, step data and counters) and of
	its linear-solver interface lies in memory that the linked SUNDIALS version does not publish;
	the solver objects that would need it refuse with CVODE_STATE_NOT_SUPPORTED.
*/

namespace STEPRA {

/*! The error text of the solver objects whose state is CVODE's internal state. */
extern const char * const CVODE_STATE_NOT_SUPPORTED;

/*! Bytes of the vector record of v: 8 + 8*length. */
std::size_t SerializeNVectorSize(N_Vector v);

/*! Writes the vector record of v at the cursor and moves it on; returns the bytes written,
	or -1 (nothing written, cursor unchanged) for a vector without a data array.
*/
long SerializeNVector(void *& cursor, N_Vector v);

/*! Reads a vector record into v, which must have the stored length; returns the bytes read.
	A stored length that differs from v's, or a vector without a data array, returns -1 and
	leaves v and the cursor unchanged.
*/
long DeSerializeNVector(void *& cursor, N_Vector v);

/*! Bytes of the matrix record of A: 8 + 8*ldata (0 for null). */
std::size_t SerializeDlsMatSize(DlsMat A);

/*! Writes the matrix record of A at the cursor and moves it on; returns the bytes written
	(0 and nothing written for null).
*/
long SerializeDlsMat(void *& cursor, DlsMat A);

/*! Reads a matrix record into A, which must hold the stored number of values; returns the
	bytes read. A stored count that differs from A's ldata (or a null A) returns -1 and leaves
	A and the cursor unchanged.
*/
long DeSerializeDlsMat(void *& cursor, DlsMat A);

} // namespace STEPRA

#endif // sundials_serializationH
