#include "HYGRION_ModelSettingsSalt.h"

namespace HYGRION {

bool ModelSettingsSalt::operator!=(const ModelSettingsSalt & other) const {
	return m_saltDatabase.str() != other.m_saltDatabase.str() ||
		   m_saltSpeciesIDs != other.m_saltSpeciesIDs;
}

} // namespace HYGRION
