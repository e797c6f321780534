#ifndef HyrMaterialDatabaseIndexH
#define HyrMaterialDatabaseIndexH

#include <cstdint>
#include <map>
#include <vector>

#include <QString>

#include <HYGRION_MaterialReference.h>

#include "HyrImportRecords.h"

/*! One readable material file of the material databases. */
struct HyrMaterialDatabaseEntry {
	/*! Display name, placeholder path ("${Material Database}/..."), colour and hatch code. */
	HYGRION::MaterialReference	reference;
	/*! "material database" or "user material database". */
	QString						databaseLabel;
	/*! The file's path as the directory walk found it. */
	QString						filePath;
};

/*! What the mapping of one foreign material chose. */
struct HyrMaterialMappingResult {
	bool						found = false;
	HYGRION::MaterialReference	reference;
	QString						databaseLabel;
	QString						filePath;
};

/*! Appends 'text' as a warning to 'messages'. */
void addImportWarning(HyrImportMessages & messages, const QString & text);

/*! The material files of the material database and of the user material database by their
	database id, the number at the end of the file name ("Brick_123.m6" is id 123). Foreign
	materials are mapped onto our materials by that id alone.

	The index is built at the first mapping, from the directories of the settings, and never
	changes afterwards: files added later and changed directory settings are not seen. GUI
	thread only.
*/
class HyrMaterialDatabaseIndex {
public:
	/*! Scans both databases unless that has been done already. Missing directories and
		unreadable material files become warnings in 'messages'.
	*/
	void ensureBuilt(HyrImportMessages & messages);

	/*! Adds the material files of the directory tree 'directory'. Their paths begin with
		"${<placeholderName>}/"; 'label' names the database in messages and entries. An empty
		directory text adds nothing; a directory that does not exist is a warning.
	*/
	void scanDirectory(const QString & directory, const QString & placeholderName, const QString & label,
					   HyrImportMessages & messages);

	/*! Chooses the material file for 'source' by its id: the first one found, with a warning when
		there are several. False with an error in 'messages' when the id is 0 or unknown.
	*/
	bool mapMaterial(const HyrImportSourceMaterial & source, HyrMaterialMappingResult & result,
					 HyrImportMessages & messages);

	/*! True once the databases have been scanned. */
	bool isBuilt() const { return m_built; }

private:
	bool													m_built = false;
	/*! The entries of each id in the order of the scan. */
	std::map<std::uint32_t, std::vector<HyrMaterialDatabaseEntry>>	m_entries;
};

#endif // HyrMaterialDatabaseIndexH
