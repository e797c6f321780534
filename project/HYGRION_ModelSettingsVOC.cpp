#include "HYGRION_ModelSettingsVOC.h"

namespace HYGRION {

bool ModelSettingsVOC::operator!=(const ModelSettingsVOC & other) const {
	return m_vocDatabase.str() != other.m_vocDatabase.str() ||
		   m_vocID != other.m_vocID ||
		   m_materialMapping != other.m_materialMapping;
}

} // namespace HYGRION
