#ifndef KORNUM_SparseMatrixCSRH
#define KORNUM_SparseMatrixCSRH

#include "KORNUM_SparseMatrix.h"

namespace KORNUM {

/*! Sparse matrix in compressed-row storage, optionally with the index tables of
	the transposed pattern.

	Row i occupies positions ia[i] .. ia[i+1]-1 of the values and of ja, columns in
	increasing order, the diagonal present. The transposed tables list for column c
	the rows with an entry in it, ascending: jaT[iaT[c]] .. jaT[iaT[c+1]-1]. With them,
	ilu() uses the variant for non-symmetric patterns.
*/
class SparseMatrixCSR : public SparseMatrix {
public:
	/*! Matrix type code in serialisation buffers. */
	static constexpr unsigned char TYPE_CODE = 5;

	SparseMatrixCSR() = default;

	/*! Sets the pattern from n+1 row pointers and nnz column indices, and from n+1
		transposed pointers and nnz transposed row indices when both are given (else
		no transposed tables are kept). Values remain up to nnz, new ones are 0.
		The tables are not validated.
	*/
	void resize(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
				const unsigned int * iaT, const unsigned int * jaT);

	/*! Sets the pattern from an element-index table (n*elementsPerRow indices), dropping
		the surplus slots; no transposed tables.
	*/
	void resizeFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices);

	/*! Copies the values of an element-index matrix of the pattern given to resizeFromEID(),
		without its surplus slots, row by row.
	*/
	void parseFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices, const double * data);

	/*! Computes the transposed tables of the pattern (ia, ja). */
	static void generateTransposedIndex(const std::vector<unsigned int> & ia, const std::vector<unsigned int> & ja,
										std::vector<unsigned int> & iaT, std::vector<unsigned int> & jaT);

	/*! Number of stored entries. */
	unsigned int nnz() const { return m_nnz; }
	const std::vector<unsigned int> & ia() const { return m_ia; }
	const std::vector<unsigned int> & ja() const { return m_ja; }
	/*! Transposed pointers; empty when not kept. */
	const std::vector<unsigned int> & iaT() const { return m_iaT; }
	/*! Transposed row indices; empty when not kept. */
	const std::vector<unsigned int> & jaT() const { return m_jaT; }
	bool hasTransposedIndex() const { return m_hasTransposedIndex != 0; }

	void addIdentityMatrix() override;
	/*! Throws "Index out of range. No element at (i,j) in sparsity pattern." when (i,j) is absent. */
	double & operator()(unsigned int i, unsigned int j) override;
	double value(unsigned int i, unsigned int j) const override;
	/*! Position of (i,j), nnz when absent. */
	unsigned int storageIndex(unsigned int i, unsigned int j) const override;
	void multiply(const double * b, double * res) const override;
	/*! ILU(0) in place: the non-symmetric variant with transposed tables, else the
		symmetric one. Returns 0 or the 1-based row of the first zero pivot.
	*/
	int ilu() override;
	void backsolveILU(double * b) const override;

	/*! 29 + 8*(values) + 4*(entries of ia, ja, iaT and jaT). */
	std::size_t serializationSize() const override;
	void serialize(void *& cursor) const override;
	void deserialize(void *& cursor) override;
	void recreate(void *& cursor) override;

protected:
	/*! Number of stored entries. */
	unsigned int				m_nnz = 0;
	/*! Row pointers, n+1 entries. */
	std::vector<unsigned int>	m_ia;
	/*! Column index of each entry. */
	std::vector<unsigned int>	m_ja;
	/*! Column pointers of the transposed pattern, or empty. */
	std::vector<unsigned int>	m_iaT;
	/*! Row index of each entry, column by column, or empty. */
	std::vector<unsigned int>	m_jaT;
	/*! 1 when the transposed tables are set. */
	int							m_hasTransposedIndex = 0;

private:
	/*! Position of (i,j) in row i, nnz when absent. */
	unsigned int findEntry(unsigned int i, unsigned int j) const;
	/*! True when the tables form a consistent pattern of n rows and nnz entries
		(pointers from 0, non-decreasing, ending at nnz; indices below n).
	*/
	bool patternConsistent() const;
};

} // namespace KORNUM

#endif // KORNUM_SparseMatrixCSRH
