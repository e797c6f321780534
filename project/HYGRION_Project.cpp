/*
 * Loads a project from an XML file or string, writes it back, and checks it. Both readers parse a
 * document, pass it to readXMLDocument() and on to readXMLRoot(), which hands each section to the
 * member responsible; writing runs the opposite way through writeXMLDocument() and writeXMLRoot().
 * Sections with unknown names and the user's comments are kept on reading and put back on writing.
 * The checks exist in two forms: checkParameters() throws at the first problem,
 * parameterRefusals() goes through the same parts in the same order and collects.
 */
#include "HYGRION_Project.h"

#include <exception>
#include <map>
#include <string>

#include <tinyxml.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLPrinter.h>

#include "HYGRION_Constants.h"
#include "HYGRION_FileComments.h"

namespace HYGRION {

namespace {

/*! The sections of the project file, in the order they are written. */
const char * const SECTIONS[] = { "ProjectInfo", "DirectoryPlaceholders", "Init", "Materials", "Discretization",
								  "Conditions", "Outputs", "Assignments", "Assessments" };

// The comparison is exact, upper and lower case included. A section that readXMLRoot() reads must
// be listed in SECTIONS; otherwise it would also be kept as unknown and be written twice.
bool isKnownSection(const std::string & name) {
	for (const char * section : SECTIONS)
		if (name == section)
			return true;
	return false;
}

/*! The file an output of this name is written to, without the extension the output file
	library adds: a trailing ".h6o", ".h6b" or ".out" is dropped, as the library does.
*/
std::string outputFileStem(const std::string & name) {
	const std::string::size_type dot = name.rfind('.');
	if (dot == std::string::npos)
		return name;
	const std::string ext = name.substr(dot + 1);
	// "heat.h6o" gives "heat", while "heat.v2" stays whole. One ending is dropped at most:
	// "a.out.h6b" becomes "a.out".
	if (ext == "h6o" || ext == "h6b" || ext == "out")
		return name.substr(0, dot);
	return name;
}

} // namespace


Project::Project() :
	m_fileVersionMajor(0),
	m_fileVersionMinor(0),
	m_projectID(0)
{
}


// Nothing is cleared first: m_unknownSections and the output lists, for example, are appended to,
// so reading belongs on a fresh object.
void Project::readXML(const std::string & fileName, bool headerOnly) {
	// (a missing file is reported by the reader)
	if (KOR::Path(fileName).exists())
		KOR::check_input_file(KOR::Path(fileName), KOR::MAX_PROJECT_FILE_BYTES, "Project file", "[Project::readXML]");
	TiXmlDocument doc;
	std::vector<std::string> sectionTexts;
	// only the texts of unknown sections are kept (as written)
	KOR::loadXMLDocument(doc, fileName, "Error in line %1 of project file:\n%2", "[Project::readXML]", &sectionTexts,
						 [](const std::string & name) { return !isKnownSection(name); });

	// Reached only when loading did not throw, so a file that cannot be parsed leaves the ID and
	// path as they were.
	m_projectID = static_cast<int>(KOR::extract_ID_from_filename(KOR::Path(fileName)));
	m_projectFile = fileName;
	readXMLDocument(doc, sectionTexts, headerOnly);
}


// Unlike readXML(), leaves m_projectID and m_projectFile alone, since there is no file to take
// them from.
void Project::readXMLContent(const std::string & content, bool headerOnly) {
	TiXmlDocument doc;
	std::vector<std::string> sectionTexts;
	KOR::parseXMLDocument(doc, content, "Error in line %1 of project file:\n%2", "[Project::readXML]", &sectionTexts,
						  [](const std::string & name) { return !isKnownSection(name); });
	readXMLDocument(doc, sectionTexts, headerOnly);
}


void Project::readXMLDocument(const TiXmlDocument & doc, const std::vector<std::string> & sectionTexts,
							  bool headerOnly)
{
	const char * const FUNC_ID = "[Project::readXML]";
	// without its root element (an empty file, text or a DOCTYPE in front of it) a file would
	// read as an empty project, and a second root element would be lost when saving
	const TiXmlElement * root = KOR::singleRootElement(doc, "HygrionProject");
	if (root == nullptr)
		throw KOR::Exception("Expected HygrionProject as root node in XML file.", FUNC_ID);
	try {
		readXMLRoot(root, headerOnly, &sectionTexts);
	}
	catch (KOR::Exception &) {
		// Passed on unchanged to preserve the message stack; the handler below would reduce it to
		// a single text.
		throw;
	}
	catch (std::exception & ex) {
		// some sections pass on the XML layer's errors (a value element without its "name"
		// attribute); callers of the project reader expect a KOR::Exception
		throw KOR::Exception(ex.what(), FUNC_ID);
	}
}


void Project::readXMLRoot(const TiXmlElement * root, bool headerOnly, const std::vector<std::string> * sectionTexts) {
	const TiXmlAttribute * version = KOR::attributeByName(root, "fileVersion");
	if (version != nullptr) {
		// Decoded into locals, so a bad version string leaves the members unchanged. The patch
		// number survives only in the text m_fileVersion.
		unsigned int major = 0, minor = 0, patch = 0;
		try {
			KOR::decode_version_number(version->ValueStr(), major, minor, patch);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error reading version string from project file.", "[Project::readXMLRoot]");
		}
		m_fileVersion = version->ValueStr();
		m_fileVersionMajor = major;
		m_fileVersionMinor = minor;
	}

	if (const TiXmlElement * e = root->FirstChildElement("ProjectInfo"))
		readProjectInfoXML(e);
	// A header-only read ends with version and ProjectInfo. The remaining sections, unknown ones
	// and comments included, are not taken into the object, so saving it would write a file
	// without them.
	if (headerOnly)
		return;

	// The sections are fetched by name, so their order in the file does not matter; when a name
	// occurs twice, the first one is read.
	if (const TiXmlElement * e = root->FirstChildElement("DirectoryPlaceholders"))
		readDirectoryPlaceholdersXML(e);
	if (const TiXmlElement * e = root->FirstChildElement("Init"))
		m_init.readXML(e);
	if (const TiXmlElement * e = root->FirstChildElement("Materials"))
		m_materials.readXML(e);
	if (const TiXmlElement * e = root->FirstChildElement("Discretization"))
		m_discretization.readXML(e);
	if (const TiXmlElement * e = root->FirstChildElement("Conditions"))
		m_conditions.readXML(e);
	if (const TiXmlElement * e = root->FirstChildElement("Outputs"))
		m_outputs.readXML(e);
	if (const TiXmlElement * e = root->FirstChildElement("Assignments"))
		m_assignments.readXML(e);
	if (const TiXmlElement * e = root->FirstChildElement("Assessments"))
		m_assessment.readXML(e);

	// a misspelled or newer section is kept, so that saving the project does not erase it
	std::size_t index = 0;
	// index counts every child element, the known ones too, because sectionTexts is addressed by
	// position among all children; that is why it advances in the loop header, where 'continue'
	// cannot skip it.
	for (const TiXmlElement * c = root->FirstChildElement(); c != nullptr; c = c->NextSiblingElement(), ++index) {
		if (isKnownSection(c->ValueStr()))
			continue;
		KOR::KOR_Message(KOR::FormatString("Unknown section '%1' in project file.").arg(c->ValueStr()),
						 KOR::MSG_WARNING, "[Project::readXMLRoot]", -1);
		// The text as written in the file is preferred, since it preserves the user's layout;
		// printing the element anew is the fallback.
		if (sectionTexts != nullptr && index < sectionTexts->size()) {
			m_unknownSections.push_back((*sectionTexts)[index]);
		}
		else {
			std::string printed;
			KOR::printXML(c, 1, printed);
			m_unknownSections.push_back(printed.substr(1));	// without the indentation of its own line
		}
	}

	// the user's comments; those inside an unknown section travel with its text
	m_keptComments.collect(root, [root](const std::string & text, const TiXmlElement * holder, const TiXmlElement * before,
										const TiXmlElement * after) {
		return writerComments(text, root, holder, before, after);
	}, [root](const TiXmlElement * e) {
		// False only for unknown sections directly below the root: their text already contains
		// their comments, which would otherwise come back twice.
		return e->Parent() != root || isKnownSection(e->ValueStr());
	});
}


bool Project::writeXML(const std::string & fileName, bool complete, bool nameNotWritten) const {
	const char * const FUNC_ID = "[Project::writeXML]";
	TiXmlDocument doc;
	bool ok = true;
	try {
		// The tree is built completely in memory first; an exception is reported here and turned
		// into the return value false, and the file is not touched.
		writeXMLDocument(doc, complete);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		ok = false;
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
		ok = false;
	}
	// the previous file stays untouched unless the new one was written completely
	if (ok) {
		std::string reason;
		ok = KOR::SaveFile(doc, fileName, &reason);
		if (!ok)
			KOR::KOR_Message(reason, KOR::MSG_ERROR, FUNC_ID, -1);
	}
	if (!ok)
		KOR::KOR_Message(KOR::FormatString("Error writing project file '%1'").arg(fileName), KOR::MSG_ERROR, FUNC_ID, -1);
	// what the user wrote and the file no longer holds
	else if (nameNotWritten)
		for (const std::string & lost : m_keptComments.lost())
			KOR::KOR_Message(KOR::FormatString("Not written to project file '%1': %2.").arg(fileName).arg(lost),
							 KOR::MSG_WARNING, FUNC_ID, -1);
	return ok;
}


std::string Project::writeXMLContent(bool complete) const {
	TiXmlDocument doc;
	// Exceptions reach the caller here, whereas writeXML() reports them and returns false.
	writeXMLDocument(doc, complete);
	return KOR::printXMLDocument(doc);
}


void Project::writeXMLDocument(TiXmlDocument & doc, bool complete) const {
	// In TinyXML, LinkEndChild() hands the node to its parent, which deletes it; that is why the
	// write methods create elements with new and do not delete them.
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement("HygrionProject");
	doc.LinkEndChild(root);
	writeXMLRoot(root, complete);
}


void Project::writeXMLRoot(TiXmlElement * root, bool complete) const {
	root->SetAttribute("xmlns", PROJECT_NAMESPACE);
	// The file gets the current VERSION, not the m_fileVersion that was read.
	root->SetAttribute("fileVersion", VERSION);
	writeProjectInfoXML(root);
	writeDirectoryPlaceholdersXML(root);
	m_init.writeXML(root, complete);
	m_materials.writeXML(root, complete);
	m_discretization.writeXML(root);
	m_conditions.writeXML(root, complete);
	m_outputs.writeXML(root, complete);
	m_assignments.writeXML(root, complete);
	m_assessment.writeXML(root, complete);
	// Unknown sections lose their place among the others and follow after the known ones.
	for (const std::string & section : m_unknownSections)
		KOR::appendVerbatimElement(root, section);
	// Comes last, when the sections the comments belong to are in the tree.
	m_keptComments.restore(root);
}


void Project::readProjectInfoXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Project::readProjectInfoXML]";
	if (const TiXmlAttribute * a = KOR::attributeByName(element, "created"))
		m_created = a->ValueStr();
	if (const TiXmlAttribute * a = KOR::attributeByName(element, "lastEdited"))
		m_lastEdited = a->ValueStr();

	// Maps tags to members, so the loop needs no branch per text. A new text also needs an entry
	// in 'texts' and a line in writeProjectInfoXML(), or it is lost on saving.
	const std::map<std::string, std::string Project::*> members = {
		{ "Comment", &Project::m_comment },
		{ "VariantBaseProject", &Project::m_variantBaseProject },
		{ "VariantDescription", &Project::m_variantDescription },
		{ "ProjectName", &Project::m_projectName },
		{ "ConstructionID", &Project::m_constructionID },
		{ "UserName", &Project::m_userName },
		{ "Company", &Project::m_company },
		{ "Description", &Project::m_description },
		{ "Location", &Project::m_location }
	};
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const auto it = members.find(c->ValueStr());
		if (it == members.end()) {
			KOR::KOR_Message(KOR::FormatString("Unknown element '%1' in ProjectInfo section.").arg(c->ValueStr()),
							 KOR::MSG_WARNING, FUNC_ID, -1);
			continue;
		}
		// A repeated element overwrites the earlier text.
		this->*(it->second) = KOR::GetText(c);
	}
}


void Project::writeProjectInfoXML(TiXmlElement * parent) const {
	// every text the user gave is kept, whichever of them are set
	const std::string * const texts[] = { &m_comment, &m_created, &m_lastEdited, &m_variantBaseProject,
										  &m_variantDescription, &m_projectName, &m_constructionID, &m_userName,
										  &m_company, &m_description, &m_location };
	bool empty = true;
	for (const std::string * t : texts)
		empty = empty && t->empty();
	if (empty)
		return;
	TiXmlElement * e = new TiXmlElement("ProjectInfo");
	parent->LinkEndChild(e);
	if (!m_created.empty())
		e->SetAttribute("created", m_created);
	if (!m_lastEdited.empty())
		e->SetAttribute("lastEdited", m_lastEdited);
	KOR::appendSingleAttributeElement(e, "Comment", nullptr, "", m_comment);
	KOR::appendSingleAttributeElement(e, "ProjectName", nullptr, "", m_projectName);
	KOR::appendSingleAttributeElement(e, "ConstructionID", nullptr, "", m_constructionID);
	KOR::appendSingleAttributeElement(e, "UserName", nullptr, "", m_userName);
	KOR::appendSingleAttributeElement(e, "Company", nullptr, "", m_company);
	KOR::appendSingleAttributeElement(e, "Description", nullptr, "", m_description);
	KOR::appendSingleAttributeElement(e, "Location", nullptr, "", m_location);
	if (!m_variantBaseProject.empty() || !m_variantDescription.empty()) {
		KOR::appendSingleAttributeElement(e, "VariantBaseProject", nullptr, "", m_variantBaseProject);
		KOR::appendSingleAttributeElement(e, "VariantDescription", nullptr, "", m_variantDescription);
	}
	KOR::addSeparatorComment(parent);
}


void Project::readDirectoryPlaceholdersXML(const TiXmlElement * element) {
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		// An unusable entry is skipped with a warning, so it does not stop the project from
		// loading.
		if (c->ValueStr() != "Placeholder") {
			KOR::KOR_Message(KOR::FormatString("Unknown element '%1' in DirectoryPlaceholders section.").arg(c->ValueStr()),
							 KOR::MSG_WARNING, nullptr, -1);
			continue;
		}
		const TiXmlAttribute * name = KOR::attributeByName(c, "name");
		if (name == nullptr) {
			KOR::KOR_Message(KOR::FormatString("Missing '%1' attribute in Placeholder element.").arg("name"),
							 KOR::MSG_WARNING, nullptr, -1);
			continue;
		}
		// A name given twice keeps the later path.
		m_placeholders[name->ValueStr()] = KOR::Path(KOR::GetValueText(c));
	}
}


void Project::writeDirectoryPlaceholdersXML(TiXmlElement * parent) const {
	const char * const FUNC_ID = "[Project::writeDirectoryPlaceholdersXML]";
	std::set<std::string> used;
	// Only placeholders that some referenced path uses are written; a defined but unused one
	// disappears from the file on saving.
	retrieveUsedPlaceholders(used);
	// These two are not stored in the project file, even when used.
	used.erase(KOR::PLACEHOLDER_PROJECT_DIR);
	used.erase(KOR::PLACEHOLDER_INSTALL_DIR);
	if (used.empty())
		return;
	KOR::addComment(parent, FileComments::DIRECTORY_PLACEHOLDERS);
	TiXmlElement * e = new TiXmlElement("DirectoryPlaceholders");
	parent->LinkEndChild(e);
	for (const std::string & name : used) {
		const auto it = m_placeholders.find(name);
		// A placeholder that is used but not defined is reported and does not stop the saving.
		if (it == m_placeholders.end()) {
			KOR::KOR_Message(KOR::FormatString("Placeholder '%1' is being used in one or more referenced files, "
											   "but not defined within the placeholder section").arg(name),
							 KOR::MSG_WARNING, FUNC_ID, -1);
			continue;
		}
		KOR::appendSingleAttributeElement(e, "Placeholder", "name", name, it->second.str());
	}
	KOR::addSeparatorComment(parent);
}


void Project::resolveMovedDatabases(std::map<std::string, KOR::Path> & placeholders, const KOR::Path & installDir,
									const char * functionId)
{
	if (!installDir.isValid())
		return;
	const std::pair<const char *, const char *> DATABASES[] = {
		{ KOR::PLACEHOLDER_MATERIAL_DB_DIR, "DB_materials" },
		{ KOR::PLACEHOLDER_CLIMATE_DB_DIR, "DB_climate" }
	};
	for (const std::pair<const char *, const char *> & database : DATABASES) {
		const auto it = placeholders.find(database.first);
		// Only a defined placeholder whose folder is missing is changed; a folder that exists wins
		// over the installation's own.
		if (it == placeholders.end() || it->second.isDirectory())
			continue;
		// For an installDir of /opt/app/bin and the climate database this is
		// /opt/app/resources/DB_climate.
		const KOR::Path own = (installDir / "../resources" / database.second).absolutePath();
		// When the replacement is missing as well, the entry stays as it is and no message appears
		// here.
		if (!own.isDirectory())
			continue;
		KOR::KOR_Message(KOR::FormatString("Folder '%1' of placeholder '%2' does not exist, using the database of this "
										   "installation '%3' instead.").arg(it->second).arg(database.first).arg(own),
						 KOR::MSG_WARNING, functionId, 1);
		// Changes the caller's map, after the message above has quoted the old path.
		it->second = own;
	}
}


// Covers material references, climate conditions and the climate data file of m_init. A further
// member holding a path with a placeholder must be added here, otherwise
// writeDirectoryPlaceholdersXML() drops its definition.
void Project::retrieveUsedPlaceholders(std::set<std::string> & placeholders) const {
	auto add = [&placeholders](const KOR::Path & path) {
		std::string name;
		KOR::Path rest;
		if (path.extractPlaceholder(name, rest))
			placeholders.insert(name);
	};
	for (const MaterialReference & m : m_materials.m_materialReferences)
		add(m.m_filename);
	for (const ClimateCond & c : m_conditions.m_ccList)
		add(c.m_filename);
	if (m_init.m_climateDataFilePath.isValid())
		add(m_init.m_climateDataFilePath);
}


void Project::checkParameters() const {
	try {
		m_init.checkParameters();
		m_materials.checkParameters();
		m_conditions.checkParameters();
		m_discretization.checkParameters();
		// Needs the discretization, which has passed its own check just before.
		m_assignments.checkParameters(m_discretization);
		m_outputs.checkParameters();
		checkOutputNames();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Project has invalid/missing parameters.", "[Project::checkParameters]");
	}
}


void Project::GUISanityChecks() const {
	try {
		// Settings in m_init, materials, conditions and outputs are left out, so passing here does
		// not mean that checkParameters() passes.
		m_discretization.checkParameters();
		m_assignments.checkParameters(m_discretization);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Project has invalid/missing parameters.", "[Project::GUISanityChecks]");
	}
}


std::vector<ParameterRefusal> Project::parameterRefusals() const {
	using R = ParameterRefusal;
	// The order of the parts matches checkParameters(); changing one method alone could let the
	// first refusal differ from the exception thrown there.
	std::vector<R> refusals = m_init.refusals();
	appendRefusal(refusals, R::RK_MATERIAL_REFERENCE, std::string(), [this] { m_materials.checkParameters(); });
	const std::vector<R> conditions = m_conditions.refusals();
	refusals.insert(refusals.end(), conditions.begin(), conditions.end());
	appendRefusal(refusals, R::RK_DISCRETIZATION, std::string(), [this] { m_discretization.checkParameters(); });
	// Runs even if the discretization was refused above, whereas checkParameters() would have
	// stopped there.
	const std::vector<R> assignments = m_assignments.refusals(m_discretization);
	refusals.insert(refusals.end(), assignments.begin(), assignments.end());
	const std::vector<R> outputs = m_outputs.refusals();
	refusals.insert(refusals.end(), outputs.begin(), outputs.end());
	const std::vector<R> names = outputNameRefusals();
	refusals.insert(refusals.end(), names.begin(), names.end());
	return refusals;
}


void Project::checkOutputNames() const {
	// The stored reason is thrown as it is; checkParameters() adds the context around it.
	const std::vector<ParameterRefusal> refused = outputNameRefusals();
	if (!refused.empty())
		throw refused.front().m_reason;
}


std::vector<ParameterRefusal> Project::outputNameRefusals() const {
	const char * const FUNC_ID = "[Project::checkParameters]";
	std::vector<ParameterRefusal> refusals;
	auto refuse = [&refusals, FUNC_ID](const std::string & name, const KOR::FormatString & text) {
		refusals.emplace_back(ParameterRefusal::RK_OUTPUT_NAME, name, KOR::Exception(text, FUNC_ID));
	};

	// the files the assessments generated may carry the reserved names
	std::set<std::string> generated;
	for (const auto & entry : m_assessment.m_assessmentOutputFiles)
		for (const OutputFile & f : entry.second)
			generated.insert(f.m_name);

	// one refusal per output: the first rule its name breaks
	std::map<std::string, std::string> files;	// file name without extension -> output name
	for (const OutputFile & f : m_outputs.m_outputDefinitions) {
		const std::string reason = OutputFile::invalidNameReason(f.m_name);
		if (!reason.empty()) {
			refuse(f.m_name, KOR::FormatString("Invalid output name '%1': %2.").arg(f.m_name).arg(reason));
			// A refused name is not entered in 'files', so it cannot cause a second refusal for a
			// later output.
			continue;
		}
		const std::string stem = outputFileStem(f.m_name);
		// The reservation is tested on the stem, the exemption on the full name as generated: the
		// same stem with another ending is still refused.
		if (Assessment::isGeneratedFileName(stem) && generated.count(f.m_name) == 0) {
			refuse(f.m_name, KOR::FormatString("Output name '%1' is reserved for the outputs of assessments.").arg(f.m_name));
			continue;
		}
		// "heat.h6o" and "heat.out" share the stem "heat"; the later one is refused and the
		// message names the earlier one first.
		const auto it = files.find(stem);
		if (it != files.end()) {
			refuse(f.m_name, KOR::FormatString("Outputs '%1' and '%2' would write the same output file.")
							 .arg(it->second).arg(f.m_name));
			continue;
		}
		files[stem] = f.m_name;
	}

	// the internal grids exist once each, and only when assessments generated them
	std::map<std::string, unsigned int> internalGrids;
	for (const OutputGrid & g : m_outputs.m_grids) {
		if (g.m_name != Assessment::INTERNAL_GRID_YEARLY && g.m_name != Assessment::INTERNAL_GRID_HOURLY)
			continue;
		// Without assessments each such grid is refused. With them the counter starts at 0, so the
		// first grid of a name reaches 1 and passes, and the second reaches 2 and is refused.
		if (m_assessment.m_assessmentTypes.empty() || ++internalGrids[g.m_name] > 1)
			refuse(g.m_name, KOR::FormatString("Output grid name '%1' is reserved for the internal output grids of "
											   "assessments.").arg(g.m_name));
	}
	return refusals;
}

} // namespace HYGRION
