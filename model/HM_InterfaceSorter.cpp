#include "HM_InterfaceSorter.h"

#include <HYGRION_Interface.h>

namespace HYGRION_MODEL {

bool InterfaceSorter::operator()(const HYGRION::Interface & a, const HYGRION::Interface & b) const {
	// absent names take the position after the list: they sort last and equal to each other
	return position(a.m_name) < position(b.m_name);
}


std::size_t InterfaceSorter::position(const std::string & name) const {
	std::size_t i = 0;
	while (i < m_names.size() && m_names[i] != name)
		++i;
	return i;
}

} // namespace HYGRION_MODEL
