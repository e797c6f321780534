/*
 * Turns a reference's ID name into the text a list shows. The path is resolved, the file's names
 * and number come from m_files or a quiet read, and the static overload then swaps the language.
 * An unresolved path, a missing or unreadable file and a name the user chose all end in the plain
 * ID name.
 */
#include "HyrMaterialNames.h"

#include <QFileInfo>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_StringUtils.h>
#include <KOR_TextEncoding.h>

#include <QtVela_LanguageHandler.h>

#include <HYGRION_MaterialReference.h>

#include <MM_Material.h>

#include "HyrProjectHandler.h"

namespace {

/*! Takes the messages of a material read that only looks for its name. */
class Silence : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

} // namespace


QString HyrMaterialNames::shownName(const std::string & idName, const KOR::MultiLanguageString & materialName,
									unsigned int id, const std::string & language)
{
	const std::string suffix = " [" + std::to_string(id) + "]";
	std::string base = idName;
	std::string trailing;
	// For number 1007, "Mortar [1007]" splits into "Mortar" and " [1007]". A name made of the
	// suffix alone is not split, as nothing would be left to look up.
	if (base.size() > suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0) {
		trailing = suffix;
		base.erase(base.size() - suffix.size());
	}
	base = KOR::trim_copy(base);
	for (const std::string & l : materialName.languages()) {
		// An empty base would match a language whose name is blank, so it is passed over.
		if (base.empty() || KOR::trim_copy(materialName.string(l, false)) != base)
			continue;
		const std::string shown = KOR::trim_copy(materialName.string(language, "en"));
		return shown.empty() ? QString::fromStdString(idName) : QString::fromStdString(shown + trailing);
	}
	return QString::fromStdString(idName);
}


QString HyrMaterialNames::shownName(const HYGRION::MaterialReference & reference) {
	const QString idName = QString::fromStdString(reference.m_displayName);
	QString path;
	try {
		path = QString::fromStdString(HyrProjectHandler::instance().replacePathPlaceholders(reference.m_filename).str());
	}
	catch (KOR::Exception &) {
		return idName;
	}
	const QFileInfo info(path);
	if (!info.isFile())
		return idName;
	File & file = m_files[path];
	// A new entry has size -1, which no file has, so the first lookup reads.
	if (file.m_size != info.size() || file.m_modified != info.lastModified()) {
		// Size and time are kept even when the read fails, so a broken file is not read again
		// until it changes.
		file = File();
		file.m_size = info.size();
		file.m_modified = info.lastModified();
		// Declared before the scope that points to it, so it is destroyed after it.
		Silence silence;
		const KOR::ThreadMessageHandlerScope scope(&silence);
		// an 8-bit file is named by the reads whose messages reach the log
		const KOR::TextLineDecoder::UnheardScope unheard;
		try {
			MM::Material material;
			material.read(KOR::Path(path.toStdString()));
			file.m_id = material.m_id;
			file.m_name = material.m_identification.m_name;
			file.m_read = true;
		}
		catch (std::exception &) {
			// a file that does not read shows the ID name; the project check says why
		}
	}
	if (!file.m_read)
		return idName;
	return shownName(reference.m_displayName, file.m_name, file.m_id, QtVela::LanguageHandler::langId().toStdString());
}


QString HyrMaterialNames::shownName(const std::string & idName, const std::vector<HYGRION::MaterialReference> & references) {
	for (const HYGRION::MaterialReference & reference : references)
		if (reference.m_displayName == idName)
			return shownName(reference);
	return QString::fromStdString(idName);
}
