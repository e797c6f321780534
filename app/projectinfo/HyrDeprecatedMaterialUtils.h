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

	The successors are looked up in the material lists that the settings hold at the time of the
	call (HyrSettings::m_materialDB, then m_userMaterialDB); a material not (yet) read into them
	cannot be a successor. GUI thread only.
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
	file is marked deprecated, in the order of the references. The file path is resolved with the
	handler's placeholders; a reference whose path cannot be resolved or whose file cannot be read
	is skipped. For a positive state the successor chain is followed (findReplacement()).
*/
std::vector<DeprecatedMaterial> findDeprecatedMaterials(const HYGRION::Project & project, HyrProjectHandler & handler);

/*! Follows the successor chain from the material 'id' to a current material of the material
	databases (built-in first, then user); true with its ID, English name (falling back to the
	language-independent text) and file when there is one. False for an ID not above 0, an ID
	missing from both databases, a withdrawn material on the way and a chain that comes back to
	an ID it passed; the outputs are then 0 and empty.
*/
bool findReplacement(int id, int & replacementId, QString & replacementName, KOR::Path & replacementPath);

/*! Points the material reference of each record with a replacement to the replacement's file,
	written with the placeholder of the database directory that holds it ("${Material
	Database}/bricks/Brick_12.m6"; the built-in database is tried first). The first reference of
	the record's name is changed. Records without replacement, whose file lies in neither
	database directory or whose name matches no reference change nothing. Returns the number of
	references changed (two records of one name count twice).
*/
int replaceDeprecatedMaterials(HYGRION::Project & project, const std::vector<DeprecatedMaterial> & materials);

} // namespace HyrDeprecatedMaterialUtils

#endif // HyrDeprecatedMaterialUtilsH
