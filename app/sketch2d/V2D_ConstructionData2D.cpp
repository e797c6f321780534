#include "V2D_ConstructionData2D.h"

#include <HYGRION_Project.h>

namespace V2D {

ConstructionData2D::ConstructionData2D(const HYGRION::Project * project, bool simplifyMaterials) {
	fill(*project, simplifyMaterials);
}


void ConstructionData2D::setProject(const HYGRION::Project * project) {
	fill(*project, true);
}


void ConstructionData2D::fill(const HYGRION::Project & project, bool simplifyMaterials) {
	m_xSteps = project.m_discretization.m_xSteps.m_data;
	m_ySteps = project.m_discretization.m_ySteps.m_data;
	m_zSteps = project.m_discretization.m_zSteps.m_data;

	// a later reference of the same name overwrites an earlier one
	for (const HYGRION::MaterialReference & ref : project.m_materials.m_materialReferences)
		m_materialColors[QString::fromStdString(ref.m_displayName)] =
				QColor::fromString(QString::fromStdString(ref.m_color.toHtmlString()));

	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList) {
		// the lists are indexed by type: an assignment of an unknown type has no list
		const int type = static_cast<int>(a.m_type);
		if (type >= 0 && type < NUM_ASSIGNMENT_TYPES)
			m_assignments[static_cast<std::size_t>(type)].push_back(a);
	}

	if (simplifyMaterials)
		m_assignments[HYGRION::Assignment::ST_MATERIAL] = HYGRION::simplifyAssignments(m_assignments[HYGRION::Assignment::ST_MATERIAL]);
}

} // namespace V2D
