#ifndef KOR_ptr_listH
#define KOR_ptr_listH

#include <cstddef>
#include <vector>

#include "KOR_Exception.h"

namespace KOR {

/*! An ordered list of pointers to elements that the list owns.

	The destructor deletes every element. A pointer can be held only once; add()
	refuses a pointer that is already in the list. Not copyable, since two lists
	would delete the same elements.
*/
template <typename T>
class ptr_list {
public:
	ptr_list() = default;
	ptr_list(const ptr_list &) = delete;
	ptr_list & operator=(const ptr_list &) = delete;

	virtual ~ptr_list() { clear(); }

	/*! Appends the pointer at the end and takes ownership.
		Throws when the list already holds this pointer (nothing is appended then).
	*/
	void add(T * element) {
		for (const T * p : m_elements) {
			if (p == element)
				throw Exception("Pointer already exists in the list.", "[ptr_list<T>::add]");
		}
		m_elements.push_back(element);
	}

	/*! Deletes every element and empties the list. */
	void clear() {
		for (T * p : m_elements)
			delete p;
		m_elements.clear();
	}

	std::size_t size() const { return m_elements.size(); }
	bool empty() const { return m_elements.empty(); }

	typename std::vector<T *>::const_iterator begin() const { return m_elements.begin(); }
	typename std::vector<T *>::const_iterator end() const { return m_elements.end(); }

protected:
	/*! The elements in order; owned. */
	std::vector<T *>	m_elements;
};

} // namespace KOR

#endif // KOR_ptr_listH
