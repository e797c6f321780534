#ifndef KORNUM_SparseMatrixEIDH
#define KORNUM_SparseMatrixEIDH

#include "KORNUM_SparseMatrix.h"

namespace KORNUM {

/*! Sparse matrix in element-index storage: every row has the same number m of slots.

	Slot k of row i is at position i*m + k of the value and index arrays. The real
	entries of a row come first, in strictly increasing column order; the surplus
	slots after them repeat the last real column index and hold 0.0. Lookups,
	operator(), addIdentityMatrix() and the factorisation only touch the first slot
	of a column; the product includes every slot.

	ilu() and backsolveILU() need the diagonal in every row and a structurally
	symmetric pattern, as the generated grid stencils have.
*/
class SparseMatrixEID : public SparseMatrix {
public:
	/*! Matrix type code in serialisation buffers. */
	static constexpr unsigned char TYPE_CODE = 4;

	SparseMatrixEID() = default;

	/*! Sets dimension, slots per row and pattern.
		indices holds n*elementsPerRow column indices laid out row by row, or is null
		(all indices 0, the caller fills the pattern later). Existing values remain up
		to the new size, new ones are 0. Throws for n or elementsPerRow 0 and for a
		table that breaks the row rules (checked for every row).
	*/
	void resize(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices);

	/*! Slots per row (m). */
	unsigned int elementsPerRow() const { return m_elementsPerRow; }
	/*! Column index of every slot, n*m entries row by row. */
	const std::vector<unsigned int> & index() const { return m_index; }

	void addIdentityMatrix() override;
	/*! Throws "Index out of range. No element at (i,j) in sparsity pattern." when (i,j) is absent. */
	double & operator()(unsigned int i, unsigned int j) override;
	double value(unsigned int i, unsigned int j) const override;
	/*! First slot of row i (surplus slots included) with index j, else n*m. */
	unsigned int storageIndex(unsigned int i, unsigned int j) const override;
	/*! res = A*b, in an OpenMP parallel region of its own. */
	void multiply(const double * b, double * res) const override;
	/*! ILU(0) in place; returns 0 or the 1-based row of the first zero pivot. */
	int ilu() override;
	void backsolveILU(double * b) const override;

	/*! 17 + 8*(number of values) + 4*(number of indices). */
	std::size_t serializationSize() const override;
	void serialize(void *& cursor) const override;
	/*! Restores values and index table into a matrix of the same n and m. */
	void deserialize(void *& cursor) override;
	/*! Restores n, m, values and index table. */
	void recreate(void *& cursor) override;

protected:
	/*! Slots per row. */
	unsigned int				m_elementsPerRow = 0;
	/*! Column index of every slot. */
	std::vector<unsigned int>	m_index;

private:
	/*! Slot position of (i,j) by the row scan that stops at the surplus slots; n*m when absent. */
	std::size_t findSlot(unsigned int i, unsigned int j) const;
	/*! True when every index is below n. */
	bool indicesInRange() const;
	/*! Row positions of the solution (kornum_spmat_eid_row_split) for the index table; none
		when a row is not sorted.
	*/
	void updateRowSplit();

	/*! Row positions of the solution, 2n values, or empty: the solution then tests every slot. */
	std::vector<int>			m_rowSplit;
};

} // namespace KORNUM

#endif // KORNUM_SparseMatrixEIDH
