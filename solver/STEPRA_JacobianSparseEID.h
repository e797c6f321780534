#ifndef STEPRA_JacobianSparseEIDH
#define STEPRA_JacobianSparseEIDH

#include <KORNUM_SparseMatrixEID.h>

#include "STEPRA_JacobianSparse.h"

namespace STEPRA {

/*! Difference-quotient Jacobian in element-index storage (a fixed number of slots per row; a
	row with fewer entries repeats its last column index). The Krylov solvers' preconditioners
	take it over.

	Three groupings of the columns: every column alone, band groups (columns m_bandwidth apart)
	and the greedy colouring. With the colouring, or when the pattern is declared symmetric,
	the columns listed in row j are taken as the rows of column j; an entry that the pattern
	lacks is then skipped.
*/
class JacobianSparseEID : public JacobianSparse, private KORNUM::SparseMatrixEID {
public:
	/*! Grouping of the columns in setup(). */
	enum ColoringType {
		/*! Every column alone: n evaluations per setup. */
		NoColoring		= 0,
		/*! m_bandwidth groups, group g holding the columns g, g + m_bandwidth, ... */
		BandColoring	= 1,
		/*! The greedy colouring of m_colorArrays. */
		GraphColoring	= 2
	};

	/*! The pattern of n rows with elementsPerRow slots each (n*elementsPerRow column indices);
		values 0, no grouping. Errors of the matrix pass through.
	*/
	JacobianSparseEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices, bool symmetric);

	/*! Selects the grouping: the band count (reported as "SparseMatrix: %1 bandwidth\n") or the
		greedy colouring are computed from the pattern.
	*/
	void setColoringType(ColoringType type);

	/*! Binds the model and sizes the work vectors; throws "Mismatching dimensions in
		JacobianSparseEID and model." when the model has another number of unknowns. The
		grouping is not touched.
	*/
	void init(ModelInterface * model) override;
	/*! All values from y and ydot = f(t, y), one model evaluation per group; 0, or -1 when
		init() has not been called for this pattern.
	*/
	int setup(double t, const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Jv = J*v. */
	int jacTimesVec(const double * v, double * Jv) const override;
	/*! The matrix's record plus 4 bytes. */
	std::size_t serializationSize() const override;
	void serialize(void *& dataPtr) const override;
	/*! Matrix errors are re-thrown with "Error in Sparse Jacobian EID deserialization.". */
	void deserialize(void *& dataPtr) override;
	/*! An element-index matrix of the pattern with zero values. */
	KORNUM::SparseMatrix * createAndReleaseJacobianCopy() const override;
	const KORNUM::SparseMatrix * jacobian() const override;
	/*! Matrix errors are re-thrown with "Error in Sparse Jacobian EID recreation."; the lookup
		tables and the grouping follow the new pattern.
	*/
	void recreate(void *& dataPtr) override;

	/*! The matrix itself. */
	const KORNUM::SparseMatrixEID & matrix() const { return *this; }

	/*! The grouping. */
	ColoringType	m_coloringType = NoColoring;
	/*! Number of band groups (0 until computed). */
	unsigned int	m_bandwidth = 0;
	/*! The pattern is structurally symmetric. */
	bool			m_symmetric;

private:
	/*! Distinct columns of every row (slots up to the first repeated one). */
	void rowLists(std::vector<unsigned int> & rowStart, std::vector<unsigned int> & rowCols) const;
	/*! Column table for the current grouping; the band count or colouring when 'regroup'. */
	void resolvePattern(bool regroup, bool report);

	/*! Columns of the current band group (n entries). */
	std::vector<unsigned int>	m_groupCols;
};

} // namespace STEPRA

#endif // STEPRA_JacobianSparseEIDH
