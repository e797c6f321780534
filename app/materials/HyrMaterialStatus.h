#ifndef HyrMaterialStatusH
#define HyrMaterialStatusH

#include <vector>

#include <QHash>
#include <QString>

namespace HYGRION {
	class Project;
}

class HyrProjectHandler;
struct HyrProjectCheckObject;

/*! What the project's material list shows about one material reference: whether its file is
	deprecated (and what replaces it) and the highest severity of the project check findings
	about it.
*/
struct HyrMaterialStatus {
	/*! The referenced material file is marked deprecated. */
	bool	deprecated = false;
	/*! The deprecated material names no replacement (replacement ID -1). */
	bool	removedWithoutReplacement = false;
	/*! A current replacement was found in the built-in or user material database. */
	bool	replacementFound = false;
	/*! Material ID of that replacement. */
	int		replacementId = 0;
	/*! Highest severity of the findings about this material: 0 none, 1 warning, 2 potential
		error, 3 error.
	*/
	int		maxCheckSeverity = 0;
};

/*! One status per material reference name: the deprecated materials that assignments use, and
	the check findings on materials (category 1) with their highest severity. Names that
	appear in neither have no entry.
*/
QHash<QString, HyrMaterialStatus> collectMaterialStatuses(const HYGRION::Project & project, HyrProjectHandler & handler,
														  const std::vector<HyrProjectCheckObject> & findings);

#endif // HyrMaterialStatusH
