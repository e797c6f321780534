/*
 * Maps foreign materials onto files of the two material databases by the id in the file name. The
 * first mapping scans both directory trees, reads the files whose names carry an id and stores
 * name, placeholder path, colour and hatch code under that id; later mappings just look the id up.
 * Scans append to the list of an id, so the order of scanning decides which file wins when several
 * share one. Missing directories, unreadable files and failed mappings are reported in the
 * caller's message list.
 */
#include "HyrMaterialDatabaseIndex.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <KOR_Exception.h>
#include <KOR_NumberText.h>

#include <MM_Material.h>

#include "HyrSettings.h"

namespace {

/*! The display name of a material file: the English name, else the language-independent one,
	else the file name without its last extension.
*/
std::string displayName(const MM::Material & material, const QFileInfo & file) {
	const KOR::MultiLanguageString & names = material.m_identification.m_name;
	std::string name = names.string("en", false);
	// with languages present the "all" text is their encoded form, no language-independent name
	if (name.empty() && names.languages().empty())
		name = names.encodedString();
	// "Brick.v2_123.m6" gives "Brick.v2_123" here: only the last extension goes, the id stays in
	// the name.
	if (name.empty())
		name = file.completeBaseName().toStdString();
	return name;
}

} // namespace


void addImportWarning(HyrImportMessages & messages, const QString & text) {
	messages.append({ HyrImportMessage::IM_WARNING, text });
}


void HyrMaterialDatabaseIndex::ensureBuilt(HyrImportMessages & messages) {
	if (m_built)
		return;
	// scanDirectory() is public and appends, so entries of an earlier direct call would otherwise
	// stand twice.
	m_entries.clear();
	std::map<int, QString> & directories = HyrSettings::instance().m_directories;
	// The material database goes first: mapMaterial() takes the front entry of an id, so its files
	// win over user files with the same id. A directory missing in the settings becomes an empty
	// text here, which scanDirectory() ignores.
	scanDirectory(directories[HyrSettings::DT_MATERIAL_DATABASE], "Material Database", "material database", messages);
	scanDirectory(directories[HyrSettings::DT_USER_MATERIAL_DATABASE], "User Material Database",
				  "user material database", messages);
	// also after missing directories: no later mapping scans again
	m_built = true;
}


void HyrMaterialDatabaseIndex::scanDirectory(const QString & directory, const QString & placeholderName,
											 const QString & label, HyrImportMessages & messages)
{
	if (directory.isEmpty())
		return;
	const QDir root(directory);
	if (!QFileInfo(directory).isDir()) {
		addImportWarning(messages, QString("Configured %1 '%2' does not exist.").arg(label, directory));
		return;
	}
	// The "$" ties the id to the end of the name: "Clay_7_123.m6" captures "123", while
	// "Clay123.m6" has no match and is passed over without a message.
	static const QRegularExpression idPattern("_(\\d+)\\.m6$", QRegularExpression::CaseInsensitiveOption);
	// plain files only, no hidden ones; links to folders are not entered
	QDirIterator walk(directory, QStringList("*.m6"), QDir::Files, QDirIterator::Subdirectories);
	while (walk.hasNext()) {
		const QString filePath = walk.next();
		const QFileInfo file = walk.fileInfo();
		const QRegularExpressionMatch match = idPattern.match(file.fileName());
		if (!match.hasMatch())
			continue;
		// \d also matches digits of other scripts, which the number reader refuses
		std::uint32_t id = 0;
		// Id 0 is refused because HyrImportSourceMaterial uses 0 for "no id"; such a file could
		// not be mapped to.
		if (KOR::readWholeNumber<std::uint32_t>(match.captured(1).toStdString(), id) != KOR::NT_Ok || id == 0)
			continue;
		MM::Material material;
		try {
			// An unreadable file costs just its own entry; the walk goes on with the next one.
			material.read(KOR::Path(filePath.toStdString()));
		}
		catch (KOR::Exception &) {
			addImportWarning(messages, QString("Skipping unreadable material file '%1'.").arg(filePath));
			continue;
		}
		HyrMaterialDatabaseEntry entry;
		entry.reference.m_displayName = displayName(material, file);
		// With the root "/db", the file "/db/bricks/Clay_123.m6" becomes "${Material
		// Database}/bricks/Clay_123.m6", so the reference does not depend on where the database
		// lies.
		QString relative = root.relativeFilePath(filePath);
		relative.replace('\\', '/');
		entry.reference.m_filename = KOR::Path(QString("${%1}/%2").arg(placeholderName, relative).toStdString());
		entry.reference.m_color = material.m_identification.m_color;
		entry.reference.m_hatchCode = static_cast<unsigned int>(material.m_identification.m_hatching);
		entry.databaseLabel = label;
		entry.filePath = filePath;
		m_entries[id].push_back(entry);
	}
}


bool HyrMaterialDatabaseIndex::mapMaterial(const HyrImportSourceMaterial & source, HyrMaterialMappingResult & result,
										   HyrImportMessages & messages)
{
	ensureBuilt(messages);
	// Cleared before the checks, so that a failed mapping leaves found == false and nothing of an
	// earlier material.
	result = HyrMaterialMappingResult();
	if (source.id == 0) {
		messages.append({ HyrImportMessage::IM_ERROR,
						  QString("Material '%1' has no valid database id. Automatic mapping is not possible.").arg(source.name) });
		return false;
	}
	const auto it = m_entries.find(source.id);
	if (it == m_entries.end() || it->second.empty()) {
		messages.append({ HyrImportMessage::IM_ERROR, QString("No Hygrion material with id %1 was found for source material '%2'.")
						  .arg(source.id).arg(source.name) });
		return false;
	}
	const HyrMaterialDatabaseEntry & first = it->second.front();
	if (it->second.size() > 1) {
		addImportWarning(messages, QString("Multiple Hygrion materials with id %1 were found for '%2'. Using '%3'.")
						 .arg(source.id).arg(source.name, QString::fromStdString(first.reference.m_displayName)));
	}
	result.found = true;
	result.reference = first.reference;
	result.databaseLabel = first.databaseLabel;
	result.filePath = first.filePath;
	return true;
}
