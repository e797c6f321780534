#ifndef KOR_rectangleH
#define KOR_rectangleH

#include <ostream>

namespace KOR {

/*! A small rectangle of four coordinates, in this order: left, top, right, bottom.

	The construction view keeps its cell selection in a rectangle<unsigned int>:
	left and right are column indices, bottom and top row indices counted upwards;
	all four set to -1 (the largest unsigned value) mean "no selection".
	The coordinates are public, as in a plain record.
*/
template <typename T>
class rectangle {
public:
	rectangle() = default;
	rectangle(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) {}
	virtual ~rectangle() = default;

	rectangle(const rectangle &) = default;
	rectangle & operator=(const rectangle &) = default;

	/*! Assigns all four coordinates. */
	virtual void set(T l, T t, T r, T b) {
		left = l;
		top = t;
		right = r;
		bottom = b;
	}

	/*! Writes left, top, right and bottom separated by single blanks; returns the stream. */
	virtual std::ostream & print(std::ostream & out) const {
		return out << left << ' ' << top << ' ' << right << ' ' << bottom;
	}

	bool operator==(const rectangle & other) const {
		return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
	}
	bool operator!=(const rectangle & other) const { return !(*this == other); }

	T	left = T();
	T	top = T();
	T	right = T();
	T	bottom = T();
};

} // namespace KOR

#endif // KOR_rectangleH
