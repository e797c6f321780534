#ifndef STEPRA_JacobianSparseH
#define STEPRA_JacobianSparseH

#include <vector>

#include "STEPRA_JacobianInterface.h"

namespace KORNUM {
class SparseMatrix;
}

namespace STEPRA {

/*! Base of the sparse difference-quotient Jacobians (compressed-row and element-index storage).

	The Jacobian J = df/dy of the model's time derivatives is computed by forward differences:
	column j is perturbed by h_j = |y_j|*m_relToleranceDQ + m_absToleranceDQ, and columns that
	share no row are perturbed together (one model evaluation per group). Only entries of the
	pattern are written; an entry that the pattern lacks is never written.

	The derived classes resolve at construction (or when the grouping changes) for every column
	the rows it writes and the storage positions of those entries, so that setup() only
	perturbs, evaluates and divides.
*/
class JacobianSparse : public JacobianInterface {
public:
	/*! A new matrix of the same kind and pattern with zero values; the caller owns it. */
	virtual KORNUM::SparseMatrix * createAndReleaseJacobianCopy() const = 0;
	/*! The Jacobian's own matrix. */
	virtual const KORNUM::SparseMatrix * jacobian() const = 0;
	/*! Model evaluations made by setup() since construction. */
	unsigned int nRHSEvals() const override { return m_nRHSEvals; }

	/*! Model given to init(); not owned. */
	ModelInterface *					m_model = nullptr;
	/*! Relative part of the increment. */
	double								m_relToleranceDQ = 1e-7;
	/*! Absolute part of the increment. */
	double								m_absToleranceDQ = 1e-8;
	/*! Perturbed state, its derivatives and the increments of the current group. */
	std::vector<double>					m_yMod;
	std::vector<double>					m_ydotMod;
	std::vector<double>					m_incr;
	/*! Model evaluations made by setup(). */
	unsigned int						m_nRHSEvals = 0;
	/*! Column groups of the greedy colouring, each ascending. */
	std::vector<std::vector<unsigned int> >	m_colorArrays;

protected:
	/*! Greedy colouring of n columns into m_colorArrays: column d takes the smallest colour
		(1 ... n-1, else n) not held by any column c < d that shares a row with it. The rows of
		column d are colRows[colStart[d] ... colStart[d+1]-1], the ascending columns of row r
		rowCols[rowStart[r] ... rowStart[r+1]-1]. Reports "SparseMatrix: generating color
		arrays\n" and "  %1 colors\n" (progress, verbosity 1, 'functionId') when 'report' is set.
	*/
	void buildColoring(unsigned int n, const unsigned int * rowStart, const unsigned int * rowCols,
					   const unsigned int * colStart, const unsigned int * colRows, const char * functionId,
					   bool report);

	/*! Sets the rows written for every column: column j writes rows colRows[colStart[j] ...
		colStart[j+1]-1] at the storage positions given by 'position' (entries whose position is
		'absent' are dropped).
	*/
	template <typename PositionFn>
	void setColumnTable(unsigned int n, const unsigned int * colStart, const unsigned int * colRows,
						PositionFn position, unsigned int absent)
	{
		m_colStart.assign(n + 1, 0u);
		m_colRows.clear();
		m_colPos.clear();
		for (unsigned int j = 0; j < n; ++j) {
			for (unsigned int k = colStart[j]; k < colStart[j + 1]; ++k) {
				const unsigned int pos = position(colRows[k], j);
				if (pos == absent)
					continue;
				m_colRows.push_back(colRows[k]);
				m_colPos.push_back(pos);
			}
			m_colStart[j + 1] = static_cast<unsigned int>(m_colRows.size());
		}
	}

	/*! Sizes the work vectors to n unknowns. */
	void sizeWorkVectors(unsigned int n);

	/*! True when the work vectors fit a matrix of n unknowns (init() was called for it). */
	bool workVectorsFit(unsigned int n) const { return m_yMod.size() == n && n + 1 == m_colStart.size(); }

	/*! One model evaluation with the 'count' columns 'cols' perturbed together; writes their
		difference quotients into 'values' at the positions of the column table. m_yMod holds y
		on entry and on return.
	*/
	void evaluateGroup(const double * y, const double * ydot, const unsigned int * cols, unsigned int count,
					   double * values);

	/*! Start of the rows of each column (n + 1 entries). */
	std::vector<unsigned int>			m_colStart;
	/*! Row of each written entry, column by column. */
	std::vector<unsigned int>			m_colRows;
	/*! Storage position of each written entry. */
	std::vector<unsigned int>			m_colPos;
};

} // namespace STEPRA

#endif // STEPRA_JacobianSparseH
