#include "HyrDeprecatedMaterialUtils.h"

namespace HyrDeprecatedMaterialUtils {

std::vector<DeprecatedMaterial> findDeprecatedMaterials(const HYGRION::Project & project, HyrProjectHandler & handler) {
	Q_UNUSED(project)
	Q_UNUSED(handler)
	return std::vector<DeprecatedMaterial>();
}


bool findReplacement(int id, int & replacementId, QString & replacementName, KOR::Path & replacementPath) {
	Q_UNUSED(id)
	replacementId = 0;
	replacementName.clear();
	replacementPath = KOR::Path();
	return false;
}


int replaceDeprecatedMaterials(HYGRION::Project & project, const std::vector<DeprecatedMaterial> & materials) {
	Q_UNUSED(project)
	Q_UNUSED(materials)
	return 0;
}

} // namespace HyrDeprecatedMaterialUtils
