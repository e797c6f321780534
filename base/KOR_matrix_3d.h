#ifndef KOR_matrix_3dH
#define KOR_matrix_3dH

#include <vector>

#include "KOR_Exception.h"
#include "KOR_FormatString.h"

namespace KOR {

/*! A three-dimensional array of cells addressed by (column i, row j, stack k).

	Sizes are given in the order x (columns), y (rows), z (stacks). The storage is a
	vector of z stacks, each a vector of y rows, each a vector of x cells, so cell
	(i, j, k) is m_data[k][j][i].

	operator() does not check its indices; at() does and throws.
*/
template <typename T>
class matrix_3d {
public:
	/*! An empty array of size 0 x 0 x 0. */
	matrix_3d() = default;

	/*! An array of x * y * z value-initialised cells. */
	matrix_3d(unsigned int x, unsigned int y, unsigned int z) {
		resize(x, y, z);
	}

	/*! Changes the sizes. Cells at indices that exist before and after keep their
		values; new cells are value-initialised (0 for numbers, null for pointers).
	*/
	void resize(unsigned int x, unsigned int y, unsigned int z) {
		m_data.resize(z);
		for (std::vector< std::vector<T> > & stack : m_data) {
			stack.resize(y);
			for (std::vector<T> & row : stack)
				row.resize(x, T());
		}
		m_sizeX = x;
		m_sizeY = y;
		m_sizeZ = z;
	}

	/*! Sets every cell to v. */
	void fill(const T & v) {
		for (std::vector< std::vector<T> > & stack : m_data)
			for (std::vector<T> & row : stack)
				for (T & cell : row)
					cell = v;
	}

	/*! Removes all cells; all sizes become 0. */
	void clear() {
		m_data.clear();
		m_sizeX = m_sizeY = m_sizeZ = 0;
	}

	/*! Number of columns (extent in x). */
	unsigned int sizeX() const { return m_sizeX; }
	/*! Number of rows (extent in y). */
	unsigned int sizeY() const { return m_sizeY; }
	/*! Number of stacks (extent in z). */
	unsigned int sizeZ() const { return m_sizeZ; }
	/*! Number of cells. */
	std::size_t size() const { return static_cast<std::size_t>(m_sizeX) * m_sizeY * m_sizeZ; }
	bool empty() const { return size() == 0; }

	/*! Cell (i, j, k) without range check. */
	T & operator()(unsigned int i, unsigned int j, unsigned int k) { return m_data[k][j][i]; }
	const T & operator()(unsigned int i, unsigned int j, unsigned int k) const { return m_data[k][j][i]; }

	/*! Cell (i, j, k); throws when an index is not below its size. */
	T & at(unsigned int i, unsigned int j, unsigned int k) {
		if (i >= m_sizeX || j >= m_sizeY || k >= m_sizeZ)
			throw Exception(indexError(i, j, k), "[KOR::matrix_3d::at()]");
		return m_data[k][j][i];
	}

	/*! Cell (i, j, k); throws when an index is not below its size. */
	const T & at(unsigned int i, unsigned int j, unsigned int k) const {
		if (i >= m_sizeX || j >= m_sizeY || k >= m_sizeZ)
			throw Exception(indexError(i, j, k), "[KOR::matrix_3d::at() const]");
		return m_data[k][j][i];
	}

	bool operator==(const matrix_3d & other) const {
		return m_sizeX == other.m_sizeX && m_sizeY == other.m_sizeY && m_sizeZ == other.m_sizeZ
			&& m_data == other.m_data;
	}
	bool operator!=(const matrix_3d & other) const { return !(*this == other); }

private:
	FormatString indexError(unsigned int i, unsigned int j, unsigned int k) const {
		return FormatString("Matrix index [%1,%2,%3] out of range! Matrix dimensions are [%4,%5,%6].")
			.arg(i).arg(j).arg(k).arg(m_sizeX).arg(m_sizeY).arg(m_sizeZ);
	}

	/*! Cells as [k][j][i]. */
	std::vector< std::vector< std::vector<T> > >	m_data;
	unsigned int	m_sizeX = 0;
	unsigned int	m_sizeY = 0;
	unsigned int	m_sizeZ = 0;
};

} // namespace KOR

#endif // KOR_matrix_3dH
