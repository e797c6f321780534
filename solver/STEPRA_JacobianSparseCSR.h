#ifndef STEPRA_JacobianSparseCSRH
#define STEPRA_JacobianSparseCSRH

#include <KORNUM_SparseMatrixCSR.h>

#include "STEPRA_JacobianSparse.h"

namespace STEPRA {

/*! Difference-quotient Jacobian in compressed-row storage, with a greedy colouring of the
	columns (one model evaluation per colour). The sparse direct solver LESKLU takes it over.

	Without transposed index the pattern is taken as structurally symmetric: the columns listed
	in row j are then also the rows of column j.
*/
class JacobianSparseCSR : public JacobianSparse, private KORNUM::SparseMatrixCSR {
public:
	/*! The pattern of n rows and nnz entries (row pointers ia, column indices ja and, when both
		are given, the transposed index iaT/jaT); values 0. Errors of the matrix pass through
		("Invalid input in n or nnz.").
	*/
	JacobianSparseCSR(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
					  const unsigned int * iaT, const unsigned int * jaT);

	/*! Binds the model, sizes the work vectors and builds the colouring; throws "Mismatching
		dimensions in JacobianSparseCSR and model." when the model has another number of
		unknowns (nothing is changed then).
	*/
	void init(ModelInterface * model) override;
	/*! All values from y and ydot = f(t, y), one model evaluation per colour; 0, or -1 when
		init() has not been called for this pattern. The model is left at the last perturbed state.
	*/
	int setup(double t, const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Jv = J*v. */
	int jacTimesVec(const double * v, double * Jv) const override;
	/*! The matrix's record plus 4 bytes. */
	std::size_t serializationSize() const override;
	/*! The matrix's record, then the evaluation count (32 bits). */
	void serialize(void *& dataPtr) const override;
	/*! Values and counter into a Jacobian of the same pattern; matrix errors are re-thrown with
		"Error in Sparse Jacobian CSR deserialization.".
	*/
	void deserialize(void *& dataPtr) override;
	/*! A CSR matrix of the pattern (no transposed index) with zero values. */
	KORNUM::SparseMatrix * createAndReleaseJacobianCopy() const override;
	const KORNUM::SparseMatrix * jacobian() const override;
	/*! Pattern, values and counter; rebuilds the lookup tables and the colouring for the new
		pattern. Matrix errors are re-thrown with "Error in Sparse Jacobian CSR recreation.".
	*/
	void recreate(void *& dataPtr) override;

	/*! The matrix itself (for tests and the solver objects of this library). */
	const KORNUM::SparseMatrixCSR & matrix() const { return *this; }

private:
	/*! The rows of each column as colour and setup see them: the transposed index, or the row
		lists of a pattern taken as symmetric.
	*/
	const unsigned int * columnStarts() const;
	const unsigned int * columnRows() const;
	/*! Column table of the current pattern, and the colouring when 'withColoring'. */
	void resolvePattern(bool withColoring, bool report);
};

} // namespace STEPRA

#endif // STEPRA_JacobianSparseCSRH
