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
	/*! The least increment, relative to |y_j|, that a model's increment limit
		(ModelInterface::jacobianIncrementLimits()) leaves. A limit of the moisture tolerance
		perturbs 871 kg/m3 of water by 1e-8 or 1e-9 kg/m3 at the tolerances a material of small
		capacity needs: the step actually taken, fl(y_j + h) - y_j, then differs from h by up
		to half a unit in the last place of y_j (5.7e-14, relatively 5.7e-5 at 1e-9), and the
		round-off of the derivatives, eps |f|, is divided by h; the quotients were off by 1e-4.
		At 1e-9 |y_j| both stay below 1e-6, as at the default tolerance of 1e-6 kg/m3, where no
		water content of up to 1000 kg/m3 is raised by it: there, and wherever the limit lies
		above the floor or there is none, the increments are as before. The floor of sqrt(eps)
		|y_j| that rounding alone would ask for is too coarse here: the derivatives of a
		saturated zone change their slope within it (three-row calcium silicate blocks under
		water took 2 to 5 times the steps, with rain beside the water 8.5 times or did not reach
		their end in 200 s).
	*/
	static constexpr double				LIMITED_INCREMENT_FLOOR = 1e-9;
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
