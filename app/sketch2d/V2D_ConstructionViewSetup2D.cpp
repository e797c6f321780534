/*
 * Builds the project extract in place; other members keep their defaults.
 */
#include "V2D_ConstructionViewSetup2D.h"

namespace V2D {

ConstructionViewSetup2D::ConstructionViewSetup2D(const HYGRION::Project * project) :
	m_data(project, true)
{
}

} // namespace V2D
