/*
 * Keeps a sorted set of unique indices in a single heap block whose first entry is the count.
 * Capacity is not stored but recomputed from the count, so every allocation must go through the
 * same size rule. Copying, searching and comparing all rely on the order that insertion maintains.
 */
#include "HYGRION_SortedIndexList.h"

#include <algorithm>

namespace HYGRION {

namespace {

/*! Number of indices a block for 'size' indices has room for: 5, 11, 23, ..., so that size
	and indices fill 24, 48, 96, ... bytes.
*/
std::size_t capacityFor(std::size_t size) {
	std::size_t capacity = 5;
	while (capacity < size)
		capacity = 2 * capacity + 1;
	return capacity;
}

/*! A block with room for 'size' indices, holding the size and no indices yet. */
unsigned int * newBlock(std::size_t size) {
	unsigned int * block = new unsigned int[1 + capacityFor(size)];
	block[0] = 0;
	return block;
}

} // namespace


SortedIndexList::SortedIndexList(std::initializer_list<unsigned int> indices) {
	for (unsigned int i : indices)
		insert(i);
}


SortedIndexList::SortedIndexList(const SortedIndexList & other) {
	if (other.m_block == nullptr)
		return;
	m_block = newBlock(other.size());
	std::copy(other.m_block, other.m_block + 1 + other.size(), m_block);
}


SortedIndexList & SortedIndexList::operator=(const SortedIndexList & other) {
	if (this != &other) {
		// The copy is made before this list changes, so a failed allocation leaves it intact; the
		// old block is freed with the temporary.
		SortedIndexList copy(other);
		std::swap(m_block, copy.m_block);
	}
	return *this;
}


SortedIndexList & SortedIndexList::operator=(SortedIndexList && other) noexcept {
	if (this != &other) {
		delete[] m_block;
		m_block = other.m_block;
		other.m_block = nullptr;
	}
	return *this;
}


void SortedIndexList::insert(unsigned int index) {
	const std::size_t n = size();
	unsigned int * const first = m_block == nullptr ? nullptr : m_block + 1;
	// An index above the last one skips the search.
	unsigned int * const pos = n == 0 || first[n - 1] < index ? first + n : std::lower_bound(first, first + n, index);
	if (pos != first + n && *pos == index)
		return;
	const std::size_t at = static_cast<std::size_t>(pos - first);
	// Growth happens only when the capacity step changes: going from 5 to 6 indices moves from
	// room for 5 to room for 11.
	if (m_block == nullptr || capacityFor(n + 1) != capacityFor(n)) {
		unsigned int * block = newBlock(n + 1);
		if (n > 0)
			std::copy(first, first + n, block + 1);
		delete[] m_block;
		m_block = block;
	}
	unsigned int * const values = m_block + 1;
	// Moves the tail from the back because the ranges overlap: inserting 5 into {1, 4, 7} gives at
	// = 2, shifts 7 to slot 3 and frees slot 2.
	std::copy_backward(values + at, values + n, values + n + 1);
	values[at] = index;
	m_block[0] = static_cast<unsigned int>(n + 1);
}


bool SortedIndexList::contains(unsigned int index) const {
	return std::binary_search(begin(), end(), index);
}


bool SortedIndexList::operator==(const SortedIndexList & other) const {
	return size() == other.size() && std::equal(begin(), end(), other.begin());
}


std::ostream & operator<<(std::ostream & out, const SortedIndexList & list) {
	out << '{';
	for (const unsigned int * i = list.begin(); i != list.end(); ++i)
		out << (i == list.begin() ? "" : ", ") << *i;
	return out << '}';
}

} // namespace HYGRION
