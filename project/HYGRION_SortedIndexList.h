#ifndef HYGRION_SortedIndexListH
#define HYGRION_SortedIndexListH

#include <cstddef>
#include <initializer_list>
#include <ostream>

namespace HYGRION {

/*! An ordered set of assignment indices, kept as a sorted array, one pointer wide.

	The per-element assignment info of large grids holds seven of these per element and
	most of them are empty, so an empty list is a null pointer and allocates nothing. A
	filled list is one block: its size, then the indices in ascending order, with room for
	5, 11, 23, ... indices. Inserting in ascending order (as the assignment list is walked)
	appends; inserting an index that is present changes nothing.
*/
class SortedIndexList {
public:
	SortedIndexList() = default;
	SortedIndexList(std::initializer_list<unsigned int> indices);
	SortedIndexList(const SortedIndexList & other);
	SortedIndexList(SortedIndexList && other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
	SortedIndexList & operator=(const SortedIndexList & other);
	SortedIndexList & operator=(SortedIndexList && other) noexcept;
	~SortedIndexList() { delete[] m_block; }

	/*! Inserts the index unless it is present. Throws std::bad_alloc without memory; the
		list is then unchanged.
	*/
	void insert(unsigned int index);
	/*! Removes every index and releases the memory. */
	void clear() { delete[] m_block; m_block = nullptr; }

	bool empty() const { return m_block == nullptr; }
	std::size_t size() const { return m_block == nullptr ? 0 : m_block[0]; }
	/*! The indices in ascending order. */
	const unsigned int * begin() const { return m_block == nullptr ? nullptr : m_block + 1; }
	const unsigned int * end() const { return m_block == nullptr ? nullptr : m_block + 1 + m_block[0]; }
	/*! True when the index is in the list. */
	bool contains(unsigned int index) const;

	/*! The same indices. */
	bool operator==(const SortedIndexList & other) const;
	bool operator!=(const SortedIndexList & other) const { return !operator==(other); }

private:
	/*! Null for an empty list, else the size followed by the indices. */
	unsigned int *	m_block = nullptr;
};

/*! The indices as "{1, 4, 7}" (test output). */
std::ostream & operator<<(std::ostream & out, const SortedIndexList & list);

} // namespace HYGRION

#endif // HYGRION_SortedIndexListH
