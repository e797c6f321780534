#ifndef KOR_point3DH
#define KOR_point3DH

#include <ostream>

namespace KOR {

/*! A plain triple of coordinates: x (column i), y (row j) and z (stack k).

	Points are ordered lexicographically: by x, then y, then z, so they can be keys
	of ordered maps and sets.
*/
template <typename T>
struct point3D {
	point3D() = default;
	point3D(T x, T y, T z) : m_x(x), m_y(y), m_z(z) {}

	void set(T x, T y, T z) {
		m_x = x;
		m_y = y;
		m_z = z;
	}

	bool operator<(const point3D & other) const {
		if (m_x != other.m_x)
			return m_x < other.m_x;
		if (m_y != other.m_y)
			return m_y < other.m_y;
		return m_z < other.m_z;
	}
	bool operator>(const point3D & other) const { return other < *this; }
	bool operator<=(const point3D & other) const { return !(other < *this); }
	bool operator>=(const point3D & other) const { return !(*this < other); }
	bool operator==(const point3D & other) const {
		return m_x == other.m_x && m_y == other.m_y && m_z == other.m_z;
	}
	bool operator!=(const point3D & other) const { return !(*this == other); }

	T	m_x = T();
	T	m_y = T();
	T	m_z = T();
};

/*! Writes "x y z". */
template <typename T>
std::ostream & operator<<(std::ostream & out, const point3D<T> & p) {
	return out << p.m_x << ' ' << p.m_y << ' ' << p.m_z;
}

} // namespace KOR

#endif // KOR_point3DH
