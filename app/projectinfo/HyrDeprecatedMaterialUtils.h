#ifndef HyrDeprecatedMaterialUtilsH
#define HyrDeprecatedMaterialUtilsH

#include <vector>

#include <QString>

#include <KOR_Path.h>

namespace HYGRION {
	class Project;
}

class HyrProjectHandler;

/*! Material references of a project that point to material files marked deprecated (keyword
	"USE_INSTEAD" of their identification: 0 current, the ID of the successor, or negative when
	withdrawn without replacement), the search for a current successor in the built-in and user
	material databases, and the redirection of references to their successors' files.

	In this form nothing is found deprecated and nothing is replaced.
*/
namespace HyrDeprecatedMaterialUtils {

/*! One deprecated material reference of a project. */
struct DeprecatedMaterial {
	/*! Name of the project's material reference. */
	QString		m_name;
	/*! Path of the referenced material file, placeholders resolved. */
	KOR::Path	m_filePath;
	/*! Material ID read from that file. */
	int			m_id = 0;
	/*! Deprecated state of the file: the successor's ID (> 0) or negative (withdrawn; -1 means
		removed without replacement).
	*/
	int			m_deprecatedState = 0;
	/*! ID of the current material at the end of the successor chain; 0 when none was found. */
	int			m_replacementId = 0;
	/*! English name of that material. */
	QString		m_replacementName;
	/*! File of that material as the material database holds it. */
	KOR::Path	m_replacementPath;
	/*! The successor chain ends at a current material. */
	bool		m_replacementFound = false;
};

/*! One record per material reference that a material assignment uses (VOID aside) and whose
	file is marked deprecated, in the order of the references. Unreadable files are skipped.
	Here: always empty.
*/
std::vector<DeprecatedMaterial> findDeprecatedMaterials(const HYGRION::Project & project, HyrProjectHandler & handler);

/*! Follows the successor chain from the material 'id' to a current material of the material
	databases; true with its ID, English name and file when there is one. Here: always false.
*/
bool findReplacement(int id, int & replacementId, QString & replacementName, KOR::Path & replacementPath);

/*! Points the material reference of each record with a replacement to the replacement's file
	(with the placeholder of the database directory that holds it); returns the number of
	references changed. Here: changes nothing and returns 0.
*/
int replaceDeprecatedMaterials(HYGRION::Project & project, const std::vector<DeprecatedMaterial> & materials);

} // namespace HyrDeprecatedMaterialUtils

#endif // HyrDeprecatedMaterialUtilsH
