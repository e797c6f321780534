/*
 * Merges the deprecated materials and the project check findings into one hash keyed by material
 * name, so a material that occurs in both sources gets a single entry.
 */
#include "HyrMaterialStatus.h"

#include <algorithm>

#include "HyrDeprecatedMaterialUtils.h"
#include "HyrProjectCheck.h"

QHash<QString, HyrMaterialStatus> collectMaterialStatuses(const HYGRION::Project & project, HyrProjectHandler & handler,
														  const std::vector<HyrProjectCheckObject> & findings)
{
	QHash<QString, HyrMaterialStatus> statuses;
	for (const HyrDeprecatedMaterialUtils::DeprecatedMaterial & m : HyrDeprecatedMaterialUtils::findDeprecatedMaterials(project, handler)) {
		HyrMaterialStatus & status = statuses[m.m_name];
		status.deprecated = true;
		status.removedWithoutReplacement = m.m_deprecatedState == -1;
		status.replacementFound = m.m_replacementFound;
		status.replacementId = m.m_replacementId;
	}
	for (const HyrProjectCheckObject & object : findings) {
		if (object.m_category != HyrProjectCheckObject::OC_MATERIALS)
			continue;
		// Returns the entry of the first loop if there is one, keeping its deprecation flags, or
		// creates a default one. Messages with severities 1, 3 and 2 leave a maximum of 3.
		HyrMaterialStatus & status = statuses[object.m_name];
		for (const HyrProjectCheckMessage & message : object.m_messages)
			status.maxCheckSeverity = std::max(status.maxCheckSeverity, message.m_severity);
	}
	return statuses;
}
