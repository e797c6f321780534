#ifndef sundials_bandH
#define sundials_bandH

#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>

namespace KORNUM {
class BandMatrix;
}

/*! \file sundials_band.h
	The suite's band matrix and band LU solver as SUNDIALS objects.

	The matrix (a custom SUNMatrix) holds a KORNUM::BandMatrix of dimension n with upper and lower
	half-bandwidths mu and ml and the storage upper bandwidth min(n-1, mu+ml), the layout of
	SUNDIALS' own band matrix: entry (i,j) at m_cols[j][smu + i - j]. It offers clone, destroy,
	zero, copy, scale-add-identity, product and space, which is what CVODE's linear-solver
	interface asks of a direct solver's matrix (zero before a Jacobian, copies to and from its
	saved Jacobian, I - gamma*J).

	The solver (a custom SUNLinearSolver of the direct kind) factorises the matrix in place with
	KORNUM::BandMatrix::lu() (partial pivoting inside the band, the pivot rule of SUNDIALS' band
	solver) at setup and back-substitutes with KORNUM::BandMatrix::backsolve() at solve. An exactly
	zero pivot is a recoverable failure (SUNLS_LUFACT_FAIL; the last flag holds the 1-based column).

	The kernels are the compiled suite's; the SUNDIALS library's band routines are built without
	optimisation on the target systems and cost several times as much.
*/

namespace STEPRA {

/*! A new band matrix of dimension n (values 0) in context ctx; null when n is not positive, a
	bandwidth is negative or not below n, or memory runs out.
*/
SUNMatrix NewSuiteBandMatrix(long n, long mu, long ml, SUNContext ctx);

/*! The band matrix held by a matrix of NewSuiteBandMatrix(); null for any other matrix. */
KORNUM::BandMatrix * SuiteBandMatrix(SUNMatrix A);

/*! A new band LU solver in context ctx (it works on the matrix handed to setup and solve, which
	must be one of NewSuiteBandMatrix()); null when memory runs out.
*/
SUNLinearSolver NewSuiteBandSolver(SUNContext ctx);

} // namespace STEPRA

#endif // sundials_bandH
