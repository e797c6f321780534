// The MATERIALS section of a version-5 project: references to material files and materials
// embedded in the project, which are written as material files beside the new project.
#include "HyrProjectImportDialog.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include <KOR_Color.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_StringUtils.h>

#include <MM_Material.h>
#include <MM_PassedOverLines.h>

#include "HyrImportKeywordUtils.h"

namespace {

/*! The first number of the running numbers in the file names of embedded materials. */
const unsigned int FIRST_EMBEDDED_MATERIAL_NUMBER = 100000;

/*! The English text of a name; the language-independent text when the name holds no language
	at all; otherwise (other languages only) empty.
*/
std::string englishOrNeutralName(const KOR::MultiLanguageString & name) {
	const std::string en = name.string("en", false);
	if (!en.empty() || !name.languages().empty())
		return en;
	return name.encodedString();
}

/*! A file name made of 'name' that every file system takes: blanks become "_", then tabs
	blanks, and the characters that file systems reserve become "_"; a leading "." becomes "_",
	so that a name from the old project never makes a hidden file.
*/
std::string materialFileName(const std::string & name, unsigned int number) {
	std::string fileName = name + "_" + std::to_string(number) + ".m6";
	for (char & c : fileName)
		if (c == ' ')
			c = '_';
	for (char & c : fileName)
		if (c == '\t')
			c = ' ';
	for (char & c : fileName)
		if (std::string("<>?\":|\\/*").find(c) != std::string::npos)
			c = '_';
	if (fileName[0] == '.')
		fileName[0] = '_';
	return fileName;
}

/*! True when anything has the name 'path': a file, a folder, also a link that points nowhere
	(a file written there would replace the link). Throws KOR::Exception when that cannot be
	found out (a name too long, a folder that cannot be read): nothing is written there then.
*/
bool entryExists(const KOR::Path & path) {
	std::string reason;
	const KOR::NameLookUp found = KOR::look_up_path(path.str(), reason);
	if (found == KOR::NL_UNKNOWN)
		throw KOR::Exception(reason, "[HyrProjectImportDialog::importMaterials]");
	return found == KOR::NL_TAKEN;
}

/*! The refusal of a folder that cannot be made, with the system's reason. */
KOR::Exception folderNotMade(const KOR::Path & folder, const std::error_code & reason, const char * functionId) {
	return KOR::Exception(KOR::FormatString("Cannot create directory '%1': %2.").arg(folder.str()).arg(reason.message()),
						  functionId);
}

/*! Records every line of the block of an embedded material as used but those that the
	material reader passed over ('passedOver', as it got them): each of these is the first line
	of the block with its text that no earlier one took, so that the log names it with its
	number. (The reader meets the sections in an order of its own; a text that stands twice
	names its lines in file order.) Returns the lines passed over that no line of the block
	holds.
*/
std::vector<std::string> useAllButPassedOver(const KeywordLines & block, const std::vector<std::string> & passedOver) {
	std::vector<char> named(block.size(), 0);
	std::vector<std::string> unmatched;
	for (const std::string & line : passedOver) {
		const std::string text = KOR::trim_copy(line, " \t\r");
		std::size_t i = 0;
		while (i < block.size() && (named[i] != 0 || KOR::trim_copy(block[i], " \t\r") != text))
			++i;
		if (i < block.size())
			named[i] = 1;
		else
			unmatched.push_back(text);
	}
	for (std::size_t i = 0; i < block.size(); ++i)
		if (named[i] == 0)
			block.use(i);
	return unmatched;
}

/*! True when 'path' is a file that holds exactly 'content'. */
bool holdsBytes(const KOR::Path & path, const std::string & content) {
	return path.isFile() && path.fileSize() == static_cast<std::int64_t>(content.size())
		&& KOR::read_file_to_string(path.str()) == content;
}

} // namespace


void HyrProjectImportDialog::importMaterials() {
	logInfo(tr("Importing MATERIALS section..."));
	const std::vector<KeywordLines> blocks = m_sections[S_MATERIALS].blocks("MATERIAL");
	const KOR::Path materialsDirectory = m_targetDirectory / m_materialsFolder;
	m_materialFiles.clear();
	unsigned int number = FIRST_EMBEDDED_MATERIAL_NUMBER;
	for (const KeywordLines & block : blocks) {
		if (findKeywordIndex(block, "EXTERNAL") < block.size())
			importMaterialReference(block);
		else
			importEmbeddedMaterial(block, materialsDirectory, number++);
	}
}


void HyrProjectImportDialog::importMaterialReference(const KeywordLines & block) {
	const KOR::Path oldPath(findKeywordValue(block, "EXTERNAL"));
	const KOR::MultiLanguageString name(findKeywordValue(block, "NAME"));
	const std::string displayName = englishOrNeutralName(name);
	if (!oldPath.isValid()) {
		// the project file would lose the reference and keep the assignments to it
		logError(tr("Material reference '%1' without file path, skipped.").arg(htmlEscaped(displayName)));
		return;
	}

	KOR::Path newPath = oldPath;
	if (oldPath.hasPlaceholder()) {
		const std::string placeholder = oldPath.placeholderString();
		if (placeholder == "MATERIALS_DIR") {
			newPath = KOR::replace_string(oldPath.str(), "$(MATERIALS_DIR)", "${Material Database}", KOR::ReplaceAll);
		}
		else if (placeholder == "USER_MATERIALS_DIR") {
			newPath = KOR::replace_string(oldPath.str(), "$(USER_MATERIALS_DIR)", "${User Material Database}", KOR::ReplaceAll);
		}
		else if (placeholder == "PROJECT_DIR") {
			// beside the old project: relative to the new one where possible
			const KOR::Path absolute(KOR::replace_string(oldPath.str(), "$(PROJECT_DIR)", m_sourceDirectory.str(), KOR::ReplaceAll));
			const KOR::Path relative = absolute.relativePath(m_targetDirectory);
			if (!relative.isAbsolute())
				newPath = KOR::Path("${Project Directory}/" + relative.str());
			else
				newPath = absolute;
		}
	}
	logInfo(tr("Material reference: '%1'").arg(htmlEscaped(oldPath.str())));
	logInfo(tr("--> %1").arg(htmlEscaped(newPath.str())));

	HYGRION::MaterialReference reference;
	reference.m_filename = newPath;
	if (!findKeywordLine(block, "COLOUR").empty())
		reference.m_color = KOR::Color::fromHtml(findKeywordValue(block, "COLOUR"));
	reference.m_displayName = displayName;
	m_project.m_materials.m_materialReferences.push_back(reference);
}


void HyrProjectImportDialog::importEmbeddedMaterial(const KeywordLines & block,
													const KOR::Path & materialsDirectory, unsigned int number)
{
	const char * const FUNC_ID = "[HyrProjectImportDialog::importMaterials]";
	MM::Material material;
	// the material reader takes the block whole, but for the lines it passes over
	std::vector<std::string> passedOver;
	{
		MM::PassedOverLines collector;
		material.fromString(KOR::join(block.lines(), '\n'), false);
		passedOver = collector.lines();
	}
	const std::vector<std::string> unmatched = useAllButPassedOver(block, passedOver);
	material.prepareCalculation(true);

	// English, else the first language there is, else the language-independent name
	const KOR::MultiLanguageString & names = material.m_identification.m_name;
	std::string name = names.string("en", false);
	if (name.empty()) {
		const std::vector<std::string> languages = names.languages();
		name = languages.empty() ? names.encodedString() : names.string(languages.front(), false);
	}
	if (KOR::trim_copy(name, " \t\r").empty()) {
		// the same name in every language: it names the file
		name = "Unnamed material";
		logWarning(tr("Embedded material without name, named 'Unnamed material'."));
	}
	// (none unless the reader changed a line on its way)
	for (const std::string & line : unmatched)
		logWarning(tr("A line of the embedded material '%1' is not used by the import, ignored: '%2'")
			.arg(htmlEscaped(name), htmlEscaped(line)));

	// told before the user is asked anything more: the files go there only at the end
	if (entryExists(materialsDirectory) && !materialsDirectory.isDirectory())
		throw folderNotMade(materialsDirectory, std::make_error_code(std::errc::file_exists), FUNC_ID);

	// the first number from the running number on whose file is free or holds this material
	// already; a file of the user's is never replaced, and no two materials of this import
	// share a file
	PendingMaterialFile pending;
	pending.m_content = material.textFile(false);
	std::string reason;
	const std::string fileName = KOR::first_free_numbered_name([&name](unsigned int n) {
		return materialFileName(name, n);
	}, number, [&](const std::string & candidate, std::string & why) {
		const KOR::Path path = materialsDirectory / candidate;
		if (isTakenByThisImport(path))
			return KOR::NL_TAKEN;
		const KOR::NameLookUp found = KOR::look_up_path(path.str(), why);
		if (found != KOR::NL_TAKEN)
			return found;
		if (holdsBytes(path, pending.m_content)) {
			pending.m_present = true;
			logInfo(tr("Material file '%1' holds this material already and is used as it is.").arg(htmlEscaped(path.str())));
			return KOR::NL_FREE;
		}
		logWarning(tr("Material file '%1' exists with other content and stays as it is; the material takes the next free number.")
			.arg(htmlEscaped(path.str())));
		return KOR::NL_TAKEN;
	}, reason);
	if (fileName.empty())
		throw KOR::Exception(reason, FUNC_ID);
	pending.m_path = materialsDirectory / fileName;
	pending.m_material = material;
	m_materialFiles.push_back(pending);

	HYGRION::MaterialReference reference;
	reference.m_filename = KOR::Path("${Project Directory}") / m_materialsFolder / fileName;
	reference.m_color = material.m_identification.m_color;
	reference.m_displayName = name;
	logInfo(tr("Material reference: '%1'").arg(htmlEscaped(pending.m_path.str())));
	logInfo(tr("--> %1").arg(htmlEscaped(reference.m_filename.str())));
	m_project.m_materials.m_materialReferences.push_back(reference);
}


bool HyrProjectImportDialog::isTakenByThisImport(const KOR::Path & file) const {
	for (const PendingMaterialFile & f : m_materialFiles)
		if (f.m_path == file)
			return true;
	return false;
}


void HyrProjectImportDialog::writeMaterialFiles(WrittenFiles & written) {
	const char * const FUNC_ID = "[HyrProjectImportDialog::writeMaterialFiles]";
	if (m_materialFiles.empty())
		return;
	const KOR::Path materialsDirectory = m_targetDirectory / m_materialsFolder;
	// the folders made here, the outermost first, so that a failure takes them away again
	for (KOR::Path folder = materialsDirectory; folder.isValid() && !entryExists(folder); folder = folder.parentPath())
		written.m_folders.insert(written.m_folders.begin(), folder);
	if (!materialsDirectory.isDirectory()) {
		// outermost first; a name in the way is refused as the system refuses it
		std::vector<KOR::Path> missing = written.m_folders;
		if (missing.empty())
			missing.push_back(materialsDirectory);
		for (const KOR::Path & folder : missing) {
			std::error_code error;
			if (!std::filesystem::create_directory(folder.str(), error) && !folder.isDirectory())
				throw folderNotMade(folder, error ? error : std::make_error_code(std::errc::file_exists), FUNC_ID);
		}
	}
	for (const PendingMaterialFile & f : m_materialFiles) {
		// what the conversion found may have changed while the user answered
		const bool unchanged = f.m_present ? holdsBytes(f.m_path, f.m_content) : !entryExists(f.m_path);
		if (!unchanged)
			throw KOR::Exception(KOR::FormatString("Material file '%1' was changed by another program during the import.")
								 .arg(f.m_path.str()), FUNC_ID);
		if (f.m_present)
			continue;
		f.m_material.writeXML(f.m_path);
		written.m_files.push_back(f.m_path);
	}
}
