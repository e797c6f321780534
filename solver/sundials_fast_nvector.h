#ifndef sundials_fast_nvectorH
#define sundials_fast_nvectorH

#include <sundials/sundials_nvector.h>

/*! \file sundials_fast_nvector.h
	Compiled vector operations for SUNDIALS' serial vectors.

	The linked SUNDIALS library may be built without optimisation; its serial vector kernels then
	dominate the cost of a CVODE step. UseFastSerialOperations() replaces the element-wise
	operations and norms in the operation table of one serial vector by equivalent kernels of
	this library. Vectors cloned from it (all of CVODE's work vectors, when it is the initial state
	handed to CVodeInit()) share the replacement.

	Every kernel computes what the library's serial kernel computes, in the same order and with
	the same special cases, so that results are identical bit by bit (only which operand's NaN
	comes out of an operation on two NaNs may differ). Fused and vector-array operations, and the
	operations CVODE does not call per step, are left as they are.
*/

namespace STEPRA {

/*! Replaces the standard operations linear sum, constant, product, quotient, scale, absolute
	value, inverse, added constant, dot product, maximum norm, weighted RMS norm, minimum and
	compare (and their local reductions) of the serial vector v. Vectors of another kind and null
	are left unchanged.
*/
void UseFastSerialOperations(N_Vector v);

} // namespace STEPRA

#endif // sundials_fast_nvectorH
