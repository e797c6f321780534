#ifndef KORNUM_BandMatrixH
#define KORNUM_BandMatrixH

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace KORNUM {

/*! Square band matrix with in-place LU factorisation by partial pivoting.

	Storage is column after column; each column holds ldim = ml + smu + 1 values:
	from the top smu - mu rows of room for the fill-in of row interchanges, the mu
	upper band entries, the diagonal and the ml lower band entries. Element (i,j)
	with j - smu <= i <= j + ml is m_cols[j][smu + i - j]; the diagonal of a column
	is at position smu. Users write the band directly through the column pointers.

	Choosing smu = min(n-1, mu+ml) leaves room for all fill-in.

	After lu() the columns hold U on and above the diagonal (up to smu diagonals)
	and the negated multipliers of L below it; the pivots record the interchanges.
*/
class BandMatrix {
public:
	BandMatrix() = default;
	/*! The copy's column pointers point into its own values. */
	BandMatrix(const BandMatrix & other);
	/*! Takes over the storage; the source is left empty. */
	BandMatrix(BandMatrix && other) noexcept;
	BandMatrix & operator=(const BandMatrix & other);
	/*! Takes over the storage; the source is left empty. */
	BandMatrix & operator=(BandMatrix && other) noexcept;

	/*! Sets the shape: dimension n, upper and lower half band widths mu and ml and
		the storage upper band width smu. Values that remain keep their flat position,
		new ones are 0; the column pointers are set anew. A remaining pivot that is
		no row index of the new dimension becomes its own row. Throws when smu is smaller
		than mu while the matrix has rows beyond smu (those band entries would have
		no storage) or when the shape is too large to address.
	*/
	void resize(unsigned int n, unsigned int mu, unsigned int ml, unsigned int smu);

	/*! Dimension n. */
	unsigned int n() const { return m_n; }

	/*! Element (i,j) of the band, 0 outside j-mu <= i <= j+ml (fill-in rows are not shown). */
	double value(unsigned int i, unsigned int j) const;

	/*! LU factorisation with partial pivoting inside the band.
		Returns 0, k+1 when the pivot of column k < n-1 is exactly zero, or 2n when
		the last diagonal element is zero. Throws for an empty matrix or a pivot
		array of the wrong size.
	*/
	long lu();

	/*! Replaces b (n values) by the solution of A*x = b, using the factors of lu(). */
	void backsolve(double * b) const;

	/*! y = A*x over the band of the unfactorised matrix; x and y must not overlap. */
	void multiply(const double * x, double * y) const;

	/*! Number of bytes written by serialize(). */
	std::size_t serializationSize() const;
	/*! Writes the record (type 2, n, mu, ml, smu, values, pivots) at the cursor. */
	void serialize(void *& cursor) const;
	/*! Reads a record into a matrix of identical shape. */
	void deserialize(void *& cursor);
	/*! Reads a record and takes over its shape. */
	void recreate(void *& cursor);

	/*! Writes the matrix (and b, when given) as text; see KOR::write_matrix(). */
	void write(std::ostream & out, const double * b = nullptr, bool listForm = false, unsigned int width = 0,
			   const std::string & matrixName = "A", const std::string & vectorName = "b") const;

	/*! Dimension. */
	unsigned int				m_n = 0;
	/*! Upper half band width (non-zero diagonals above the main diagonal). */
	unsigned int				m_mu = 0;
	/*! Lower half band width. */
	unsigned int				m_ml = 0;
	/*! Storage upper band width, normally at least mu. */
	unsigned int				m_smu = 0;
	/*! Stored length of one column, ml + smu + 1. */
	unsigned int				m_ldim = 0;
	/*! n pointers; entry j points at the first stored value of column j, always
		m_data.data() + j*ldim (the factorisation and the solves rely on it).
	*/
	std::vector<double*>		m_cols;
	/*! n*ldim values, column after column. */
	std::vector<double>			m_data;
	/*! n entries; after lu() entry k is the pivot row of step k. */
	std::vector<unsigned int>	m_pivots;

private:
	/*! Points every column pointer into m_data. */
	void setColumnPointers();
};

} // namespace KORNUM

#endif // KORNUM_BandMatrixH
