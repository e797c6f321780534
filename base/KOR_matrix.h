#ifndef KOR_matrixH
#define KOR_matrixH

#include <algorithm>
#include <vector>

namespace KOR {

/*! A dense two-index table held as a vector of equally long inner vectors.

	The first index selects the inner vector (a row), the second the value in it
	(a column): element (r, c) is m_data[r][c]. Both counts are kept, so a matrix
	without rows still knows its column count.

	\code
	KOR::matrix<double> m(3, 2);	// 2 rows of 3 zeros
	m[1][2] = 5;					// row 1, column 2
	\endcode
*/
template <typename T>
class matrix {
public:
	/*! An empty matrix: no rows, no columns. */
	matrix() = default;

	/*! 'rows' inner vectors, each of 'cols' copies of fill. */
	matrix(unsigned int cols, unsigned int rows, const T & fill = T()) :
		m_data(rows, std::vector<T>(cols, fill)),
		m_cols(cols),
		m_rows(rows)
	{
	}

	/*! Gives the matrix 'rows' inner vectors of 'cols' values each. Values at positions
		that exist before and after stay; new values are value-initialised.
	*/
	void resize(unsigned int cols, unsigned int rows) {
		m_data.resize(rows);
		for (std::vector<T> & row : m_data)
			row.resize(cols, T());
		m_cols = cols;
		m_rows = rows;
	}

	/*! Sets every value to v. */
	void fill(const T & v) {
		for (std::vector<T> & row : m_data)
			std::fill(row.begin(), row.end(), v);
	}

	/*! Removes all values; both counts become 0. */
	void clear() {
		m_data.clear();
		m_cols = 0;
		m_rows = 0;
	}

	/*! Number of values in each inner vector. */
	unsigned int cols() const { return m_cols; }
	/*! Number of inner vectors. */
	unsigned int rows() const { return m_rows; }
	bool empty() const { return m_cols == 0 || m_rows == 0; }

	/*! Inner vector r (no range check). */
	std::vector<T> & operator[](unsigned int r) { return m_data[r]; }
	const std::vector<T> & operator[](unsigned int r) const { return m_data[r]; }

	/*! Value c of inner vector r (no range check). */
	T & operator()(unsigned int r, unsigned int c) { return m_data[r][c]; }
	const T & operator()(unsigned int r, unsigned int c) const { return m_data[r][c]; }

	bool operator==(const matrix & other) const {
		return m_cols == other.m_cols && m_rows == other.m_rows && m_data == other.m_data;
	}
	bool operator!=(const matrix & other) const { return !(*this == other); }

	/*! The inner vectors, one per row. Readers and writers that keep the shape may
		use them directly; after changing their number or length, call resize() to
		make the counts agree again.
	*/
	std::vector< std::vector<T> >	m_data;
	/*! Length of the inner vectors. */
	unsigned int					m_cols = 0;
	/*! Number of inner vectors. */
	unsigned int					m_rows = 0;
};

} // namespace KOR

#endif // KOR_matrixH
