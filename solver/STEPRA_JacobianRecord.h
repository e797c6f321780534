#ifndef STEPRA_JacobianRecordH
#define STEPRA_JacobianRecordH

#include <KOR_Exception.h>
#include <KORNUM_RecordIO.h>

/*! \file STEPRA_JacobianRecord.h
	The saved state of the difference-quotient Jacobians: the record of their matrix followed by
	their count of model evaluations as a 32-bit unsigned integer in the machine's byte order.
*/

namespace STEPRA {

/*! Writes the matrix record with writeMatrix(cursor), then 'counter'. */
template <typename WriteFn>
void writeJacobianRecord(void *& cursor, WriteFn writeMatrix, unsigned int counter) {
	writeMatrix(cursor);
	KORNUM::record_io::put<unsigned int>(cursor, counter);
}


/*! Reads the matrix record with readMatrix(cursor), then the counter into 'counter'. A
	KOR::Exception of the matrix is re-thrown with 'text' and 'functionId' appended; the counter
	is then not read.
*/
template <typename ReadFn>
void readJacobianRecord(void *& cursor, ReadFn readMatrix, unsigned int & counter, const char * text,
						const char * functionId)
{
	try {
		readMatrix(cursor);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, text, functionId);
	}
	counter = KORNUM::record_io::take<unsigned int>(cursor);
}

} // namespace STEPRA

#endif // STEPRA_JacobianRecordH
