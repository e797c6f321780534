#ifndef HYGRION_AssignmentMaterial1DSimpleH
#define HYGRION_AssignmentMaterial1DSimpleH

#include <cstdint>
#include <string>

namespace HYGRION {

/*! One material layer of a one-dimensional construction: the consecutive grid columns (or rows)
	first to last, inclusive, that carry the same material name.
*/
class AssignmentMaterial1DSimple {
public:
	AssignmentMaterial1DSimple() = default;
	AssignmentMaterial1DSimple(const std::string & materialName, std::uint64_t firstIndex, std::uint64_t lastIndex) :
		m_materialName(materialName), m_firstIndex(firstIndex), m_lastIndex(lastIndex)
	{}

	bool operator==(const AssignmentMaterial1DSimple & other) const {
		return m_materialName == other.m_materialName && m_firstIndex == other.m_firstIndex
			&& m_lastIndex == other.m_lastIndex;
	}
	bool operator!=(const AssignmentMaterial1DSimple & other) const { return !operator==(other); }

	/*! Reference name of the material assignment that covers the layer; empty where none does. */
	std::string		m_materialName;
	/*! Index of the first column (or row) of the layer. */
	std::uint64_t	m_firstIndex = 0;
	/*! Index of the last column (or row) of the layer, inclusive. */
	std::uint64_t	m_lastIndex = 0;
};

} // namespace HYGRION

#endif // HYGRION_AssignmentMaterial1DSimpleH
