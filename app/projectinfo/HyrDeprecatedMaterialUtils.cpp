/*
 * Finds assigned project materials whose file names a successor or a withdrawal, and redirects
 * their references to the successor. findDeprecatedMaterials() reads the material files and asks
 * findReplacement() to follow the chain of successors through the database lists in the settings.
 * Its result is the input of replaceDeprecatedMaterials(), which changes the project. The display
 * name connects the steps, so it must not change between them.
 */
#include "HyrDeprecatedMaterialUtils.h"

#include <set>
#include <string>

#include <KOR_Exception.h>

#include <HYGRION_Project.h>

#include <MM_Material.h>

#include "HyrMaterialDBEntry.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace HyrDeprecatedMaterialUtils {

namespace {

/*! The material of that ID in the database list; null when it holds none. */
const MM::Material * materialWithId(const std::vector<HyrMaterialDBEntry> & database, int id) {
	// The built-in and user lists are searched linearly. The returned pointer refers into the list
	// and holds only while the list is unchanged.
	for (const HyrMaterialDBEntry & entry : database)
		if (static_cast<int>(entry.m_material.m_id) == id)
			return &entry.m_material;
	return nullptr;
}


/*! The path of 'file' inside the database directory 'directory' as a reference with the
	placeholder 'placeholderName'; empty when the file does not lie below the directory.
*/
KOR::Path referenceInDatabase(const KOR::Path & file, const QString & directory, const char * placeholderName) {
	// without a directory the placeholder could not be resolved again
	if (directory.trimmed().isEmpty())
		return KOR::Path();
	const KOR::Path base = KOR::Path(directory.toStdString()).absolutePath();
	std::string reason;
	if (!file.canCreateRelativePath(base, reason))
		return KOR::Path();
	const std::string relative = file.relativePath(base).str();
	// A relative path that climbs out is no match: with the base /db/mat, the file /db/other/a
	// gives "../other/a" and is refused, while /db/mat/brick/a gives "brick/a".
	if (relative.empty() || relative == "." || relative == ".." || relative.compare(0, 3, "../") == 0)
		return KOR::Path();
	return KOR::Path(std::string("${") + placeholderName + "}/" + relative);
}

} // namespace


std::vector<DeprecatedMaterial> findDeprecatedMaterials(const HYGRION::Project & project, HyrProjectHandler & handler) {
	std::vector<DeprecatedMaterial> result;
	// Names of the materials in use; references outside this set are skipped before their file is
	// read.
	std::set<std::string> assigned;
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList)
		if (a.m_type == HYGRION::Assignment::ST_MATERIAL && a.m_referenceName != "VOID")
			assigned.insert(a.m_referenceName);
	if (assigned.empty())
		return result;

	for (const HYGRION::MaterialReference & ref : project.m_materials.m_materialReferences) {
		if (assigned.count(ref.m_displayName) == 0)
			continue;
		KOR::Path file;
		MM::Material material;
		try {
			// Resolving the placeholders and reading the file can both throw, so they share the
			// try block.
			file = handler.replacePathPlaceholders(ref.m_filename);
			material.read(file);
		}
		catch (KOR::Exception &) {
			// a file that cannot be read is no deprecated material; the project check reports it
			continue;
		}
		// Zero marks a current material, a positive value is the ID of its successor, and a
		// negative one marks a withdrawn material without successor. The last kind is reported
		// too, but no replacement is looked up.
		if (material.m_identification.m_useInstead == 0)
			continue;
		DeprecatedMaterial m;
		m.m_name = QString::fromStdString(ref.m_displayName);
		m.m_filePath = file;
		m.m_id = static_cast<int>(material.m_id);
		m.m_deprecatedState = material.m_identification.m_useInstead;
		if (m.m_deprecatedState > 0)
			m.m_replacementFound = findReplacement(m.m_deprecatedState, m.m_replacementId, m.m_replacementName,
												   m.m_replacementPath);
		result.push_back(m);
	}
	return result;
}


bool findReplacement(int id, int & replacementId, QString & replacementName, KOR::Path & replacementPath) {
	// Cleared first, so that each failing return leaves 0 and empty values instead of leftovers
	// from the caller.
	replacementId = 0;
	replacementName.clear();
	replacementPath.clear();
	const HyrSettings & settings = HyrSettings::instance();
	std::set<int> visited;
	// insert() reports false for an ID seen before, which ends a circle such as 5 to 8 to 5 with
	// no replacement. In a chain 5 to 8 to 12 with 12 current, the result is 12.
	while (id > 0 && visited.insert(id).second) {
		// The built-in list goes first, so it wins when both lists hold the ID.
		const MM::Material * material = materialWithId(settings.m_materialDB, id);
		if (material == nullptr)
			material = materialWithId(settings.m_userMaterialDB, id);
		if (material == nullptr)
			return false;
		const int state = material->m_identification.m_useInstead;
		if (state == 0) {
			replacementId = id;
			replacementName = QString::fromStdString(material->m_identification.m_name.string("en", true));
			replacementPath = material->m_filename;
			return true;
		}
		// a withdrawn material ends the chain (the loop condition)
		id = state;
	}
	return false;
}


int replaceDeprecatedMaterials(HYGRION::Project & project, const std::vector<DeprecatedMaterial> & materials) {
	const HyrSettings & settings = HyrSettings::instance();
	// Tried in this order; the first directory that contains the file supplies the placeholder.
	const int databases[] = { HyrSettings::DT_MATERIAL_DATABASE, HyrSettings::DT_USER_MATERIAL_DATABASE };
	int count = 0;
	for (const DeprecatedMaterial & m : materials) {
		if (!m.m_replacementFound || !m.m_replacementPath.isValid())
			continue;
		const KOR::Path file = m.m_replacementPath.absolutePath();
		KOR::Path reference;
		for (int db : databases) {
			// find() because the settings are const here and operator[] would insert; a missing
			// entry counts as an empty directory, which yields no reference.
			const auto dir = settings.m_directories.find(db);
			reference = referenceInDatabase(file, dir == settings.m_directories.end() ? QString() : dir->second,
											HyrDirectoryPlaceholderNames[db]);
			if (reference.isValid())
				break;
		}
		// A replacement outside both databases leaves the project's reference as it was, and it is
		// not counted.
		if (!reference.isValid())
			continue;
		const std::string name = m.m_name.toStdString();
		for (HYGRION::MaterialReference & ref : project.m_materials.m_materialReferences) {
			if (ref.m_displayName == name) {
				// Only the file changes. The display name stays, so the assignments that refer to
				// it remain valid.
				ref.m_filename = reference;
				++count;
				break;
			}
		}
	}
	return count;
}

} // namespace HyrDeprecatedMaterialUtils
