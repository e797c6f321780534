#ifndef HM_InterfaceSorterH
#define HM_InterfaceSorterH

#include <cstddef>
#include <string>
#include <vector>

namespace HYGRION {
	class Interface;
}

namespace HYGRION_MODEL {

/*! Orders interfaces along a list of interface names: an interface whose name is in the list
	sorts before every interface whose name is not, and before one of a later position; the
	interfaces whose names are not in the list compare equal to each other. A strict weak ordering.
*/
class InterfaceSorter {
public:
	explicit InterfaceSorter(const std::vector<std::string> & names) : m_names(names) {}

	/*! True when a sorts before b. */
	bool operator()(const HYGRION::Interface & a, const HYGRION::Interface & b) const;

	/*! The wanted order of the interface names. */
	std::vector<std::string>	m_names;

private:
	/*! Position of the first occurrence of the name in m_names; m_names.size() when it is absent. */
	std::size_t position(const std::string & name) const;
};

} // namespace HYGRION_MODEL

#endif // HM_InterfaceSorterH
