#ifndef STEPRA_ADILinesH
#define STEPRA_ADILinesH

namespace KORNUM {
class BlockTridiagMatrix;
}

/*! \file STEPRA_ADILines.h
	The work of the ADI solver classes along grid lines: the directional difference-quotient
	Jacobian, block-tridiagonal in the line order of its direction, the iteration matrix formed
	from it, and the solution with its factors in element order.

	Line order: block row k of a matrix stands for element T[k] of the line table T (N
	elements of m unknowns, element e holding unknowns e*m ... e*m + m-1).
*/

namespace STEPRA {

class ModelInterfaceADI;

/*! Increments |y_i|*rel + abs of n unknowns into delta; yMod := y. */
void adiIncrements(unsigned int n, const double * y, double rel, double abs, double * delta, double * yMod);

/*! The Jacobian of the model's time derivatives for the direction active in the model, by
	difference quotients, into the three block diagonals of M (N blocks of size m in the line
	order T). f0 holds the unperturbed derivatives at y (computed by the caller with the same
	direction), yMod equals y on entry and on return, f receives the perturbed derivatives.

	For every component c and colour g = 0, 1, 2 the unknown c of the elements at positions
	g, g+3, g+6, ... of the line is perturbed by delta in one evaluation (setY, ydot; also when
	no position is left); elements three positions apart have disjoint neighbourhoods along the
	line. Returns the number of evaluations, 3*m. The model is left at the last perturbed state.
*/
unsigned int adiDirectionalJacobian(ModelInterfaceADI & model, const double * y, const double * delta, double * yMod,
									const unsigned int * T, const double * f0, double * f, KORNUM::BlockTridiagMatrix & M);

/*! M := I - factor*M over the three block diagonals (the identity added to the diagonal blocks). */
void adiIterationMatrix(KORNUM::BlockTridiagMatrix & M, double factor);

/*! out := M^-1 in with the factors of M: 'in' gathered into the line order T (into 'line'),
	solved, and scattered back to element order. in and out may be the same array; line must
	differ from both.
*/
void adiLineSolve(const KORNUM::BlockTridiagMatrix & M, const unsigned int * T, const double * in, double * line,
				  double * out);

/*! out += A*in for the unfactorised block-tridiagonal A in the line order T: 'in' gathered
	into 'line', multiplied into 'product', added back in element order.
*/
void adiLineMultiplyAdd(const KORNUM::BlockTridiagMatrix & A, const unsigned int * T, const double * in, double * line,
						double * product, double * out);

} // namespace STEPRA

#endif // STEPRA_ADILinesH
