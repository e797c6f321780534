#ifndef KORNUM_DenseMatrixH
#define KORNUM_DenseMatrixH

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace KORNUM {

/*! Square dense matrix of the direct solvers and the dense Jacobian.

	Values are stored column by column: element (i,j) at m_data[i + j*n]. The users
	fill the matrix directly through the value array (Jacobian column j occupies
	positions j*n ... j*n + n-1), factorise it in place with lu() and solve with
	backsolve(). The arithmetic is done by the dense kernels.

	After lu() the array holds U on and above the diagonal and the multipliers of
	the unit lower factor below it, for the row order given by the pivots.
*/
class DenseMatrix {
public:
	DenseMatrix() = default;
	DenseMatrix(const DenseMatrix & other) = default;
	/*! Takes over the storage; the source is left empty. */
	DenseMatrix(DenseMatrix && other) noexcept { swap(other); }
	DenseMatrix & operator=(const DenseMatrix & other) = default;
	/*! Takes over the storage; the source is left empty. */
	DenseMatrix & operator=(DenseMatrix && other) noexcept {
		DenseMatrix tmp;
		tmp.swap(other);
		swap(tmp);
		return *this;
	}

	/*! Sets the dimension; the value array gets n*n entries, the pivot array n.
		New entries are 0; entries that remain keep their flat position (the
		contents are not rearranged to the new dimension). A remaining pivot that is
		no row index of the new dimension becomes its own row (no interchange).
	*/
	void resize(unsigned int n);

	/*! Exchanges all contents with another matrix. */
	void swap(DenseMatrix & other) noexcept;

	/*! Dimension n. */
	unsigned int n() const { return m_n; }

	/*! Element (i,j); no range check. */
	double value(unsigned int i, unsigned int j) const { return m_data[i + static_cast<std::size_t>(j)*m_n]; }
	/*! Reference to element (i,j); no range check. */
	double & operator()(unsigned int i, unsigned int j) { return m_data[i + static_cast<std::size_t>(j)*m_n]; }

	/*! LU factorisation with partial pivoting in place.
		Returns 0, or the 1-based column whose pivot is exactly zero (the matrix then
		holds a partial factorisation).
	*/
	int lu();

	/*! Replaces b (n values) by the solution of A*x = b, using the factors of lu(). */
	void backsolve(double * b) const;

	/*! y = A*x; x and y hold n values and must not overlap. */
	void multiply(const double * x, double * y) const;

	/*! Number of bytes written by serialize(). */
	std::size_t serializationSize() const;
	/*! Writes the record (type 1, n, values, pivots) at the cursor and moves it behind. */
	void serialize(void *& cursor) const;
	/*! Reads a record into a matrix of the same dimension. */
	void deserialize(void *& cursor);
	/*! Reads a record and takes over its dimension. The matrix is unchanged when the
		record is rejected.
	*/
	void recreate(void *& cursor);

	/*! Writes the matrix (and the vector b of n values, when given) as text;
		see KOR::write_matrix().
	*/
	void write(std::ostream & out, const double * b = nullptr, bool listForm = false, unsigned int width = 0,
			   const std::string & matrixName = "A", const std::string & vectorName = "b") const;

	/*! n*n values in column-major order. */
	std::vector<double>	m_data;
	/*! Dimension n. */
	unsigned int		m_n = 0;
	/*! n entries; after lu() entry k is the row exchanged with row k in step k. */
	std::vector<long>	m_pivots;
};

} // namespace KORNUM


namespace KOR {

/*! Writes a square matrix (and optionally a vector b of n values) as text.

	Every number is right-aligned in a field of width-1 characters (10 when width
	is 0) in the stream's own number format.

	Plain form: one line "[ a00 a01 ...  ]" per row, followed by "  [ b_i ]" when
	b is given. List form: the computer-algebra assignments ">format(w,0);",
	">A:=[ a00,a01;a10,a11];" and ">b:=[b0; b1];" with the given names.

	The matrix type provides n() and value(i,j).
*/
template <typename MatrixT>
void write_matrix(std::ostream & out, const MatrixT & mat, const double * b, bool listForm, unsigned int width,
				  const std::string & matrixName, const std::string & vectorName)
{
	const std::streamsize w = width != 0 ? static_cast<std::streamsize>(width) - 1 : 10;
	auto aligned = [&out, w](double v) {
		out.width(w);
		out.setf(std::ios_base::right, std::ios_base::adjustfield);
		out << v;
	};
	const unsigned int n = mat.n();
	if (!listForm) {
		for (unsigned int i = 0; i < n; ++i) {
			out << "[ ";
			for (unsigned int j = 0; j < n; ++j) {
				aligned(mat.value(i, j));
				out << " ";
			}
			out << " ]";
			if (b != nullptr) {
				out << "  [ ";
				aligned(b[i]);
				out << " ]";
			}
			out << "\n" << std::flush;
		}
		return;
	}

	out << ">format(" << static_cast<unsigned int>(w) << ",0);" << "\n" << std::flush;
	out << ">" << matrixName << ":=[ ";
	for (unsigned int i = 0; i < n; ++i) {
		if (i != 0)
			out << ";";
		for (unsigned int j = 0; j < n; ++j) {
			if (j != 0)
				out << ",";
			aligned(mat.value(i, j));
		}
	}
	out << "];\n";
	if (b != nullptr) {
		out << ">" << vectorName << ":=[";
		for (unsigned int i = 0; i < n; ++i) {
			if (i != 0)
				out << "; ";
			aligned(b[i]);
		}
		out << "];\n";
	}
	out << std::flush;
}

} // namespace KOR

#endif // KORNUM_DenseMatrixH
