#ifndef HYGRION_ProjectH
#define HYGRION_ProjectH

#include <map>
#include <set>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_XMLKeptComments.h>

#include "HYGRION_Assessment.h"
#include "HYGRION_Assignments.h"
#include "HYGRION_Conditions.h"
#include "HYGRION_Disc.h"
#include "HYGRION_Init.h"
#include "HYGRION_Materials.h"
#include "HYGRION_Outputs.h"

class TiXmlDocument;
class TiXmlElement;

namespace HYGRION {

/*! One simulation project: information texts, directory placeholders, simulation
	parameters, material references, conditions, construction grid, assignments, outputs
	and assessments. A copyable value; read from and written to the project file ("h6p").

	Project file: UTF-8 XML, root element "HygrionProject" with the attributes "xmlns" and
	"fileVersion" (VERSION), and the sections "ProjectInfo", "DirectoryPlaceholders",
	"Init", "Materials", "Discretization", "Conditions", "Outputs", "Assignments" and
	"Assessments", written in this order and read in any order. A section with nothing to
	say is not written. Any other element below the root (a misspelled or a newer section)
	is kept as it stands in the file and written back behind the known sections.

	Comments and processing instructions a user wrote between the elements (at the level of
	the sections and inside them), and in front of the root element and behind it, empty
	comments too, are kept when the file is read and written back in their places
	(KOR::XMLKeptComments); the writer's own comments are written anew, not twice.

	Reading never resets the project: members whose section is absent keep their values.
	To load a file, read it into a freshly constructed project.
*/
class Project {
public:
	/*! An empty project. */
	Project();

	/*! Reads the project file 'fileName' (loaded with KOR::loadXMLDocument(), which rejects
		invalid UTF-8 and nesting deeper than 256 levels). With 'headerOnly' only the file
		version and the "ProjectInfo" section are read. Throws KOR::Exception
		("[Project::readXML]") "Error in line %1 of project file:\n%2" when the file cannot be
		loaded, "Expected HygrionProject as root node in XML file." when the document does
		not consist of one root element "HygrionProject", and with the message stack of a
		failing section; any other error of a section becomes a KOR::Exception with its text
		and this function id.
	*/
	void readXML(const std::string & fileName, bool headerOnly);

	/*! Reads the project from 'content', the bytes of a project file, as readXML() reads a
		file; the project ID and the file name stay as they are.
	*/
	void readXMLContent(const std::string & content, bool headerOnly);

	/*! Reads the version attribute and the sections from the parsed root element. Without
		'headerOnly', every child element that is no known section gives the warning
		"Unknown section '%1' in project file." and is appended to m_unknownSections: as
		'sectionTexts' holds it (the texts of the root's child elements in document order, as
		KOR::loadXMLDocument() gives them), or else in the printer's form; then the comments
		that are not the writer's own are added to m_keptComments.
	*/
	void readXMLRoot(const TiXmlElement * root, bool headerOnly,
					 const std::vector<std::string> * sectionTexts = nullptr);

	/*! Writes the whole project to 'fileName', all or nothing: an existing file is replaced
		only by a completely written one (a symbolic link keeps pointing to its target, and
		the file keeps its permissions). With 'complete' the sections write values equal to
		their defaults too. Throws nothing: a failure is reported as error messages, the
		reason (a section's message stack, or why the file could not be saved, such as
		"Cannot create a temporary file beside '...': Permission denied") followed by
		"Error writing project file '%1'", and the result is false. Once the file is written,
		each thing the user wrote into the file read that could not be kept
		(KOR::XMLKeptComments::lost()) is named in a warning "Not written to project file '%1':
		%2.", unless 'nameNotWritten' is false: then the caller names them
		(m_keptComments.lostNodes()), in its own words.
	*/
	[[nodiscard]] bool writeXML(const std::string & fileName, bool complete, bool nameNotWritten = true) const;

	/*! The text writeXML() writes to the file. Throws KOR::Exception when a section cannot be
		written (a value without file keyword).
	*/
	std::string writeXMLContent(bool complete) const;

	/*! Sets the root attributes and appends all sections to 'root', then the unknown
		sections as they were read, and puts the kept comments back. Throws KOR::Exception
		when a section cannot be written (a value without file keyword).
	*/
	void writeXMLRoot(TiXmlElement * root, bool complete) const;

	/*! Reads the "ProjectInfo" section; unknown children are warnings. */
	void readProjectInfoXML(const TiXmlElement * element);
	/*! Appends the "ProjectInfo" section and a separator comment to 'parent' when any of
		its texts is not empty. "VariantBaseProject" and "VariantDescription" are written
		when either of them is not empty.
	*/
	void writeProjectInfoXML(TiXmlElement * parent) const;

	/*! Reads the "DirectoryPlaceholders" section into m_placeholders (entries of the same
		name are replaced); unknown children and placeholders without name are warnings.
	*/
	void readDirectoryPlaceholdersXML(const TiXmlElement * element);
	/*! Appends the "DirectoryPlaceholders" section for the placeholders the project uses
		(but "Project Directory" and "Install Directory"); a used placeholder without
		definition is a warning.
	*/
	void writeDirectoryPlaceholdersXML(TiXmlElement * parent) const;

	/*! Inserts into 'placeholders' the names of the placeholders that the paths of the
		material references, the climate conditions and the simulation parameters begin with.
	*/
	void retrieveUsedPlaceholders(std::set<std::string> & placeholders) const;

	/*! A project file names the built-in databases by the folders of the installation that
		saved it. When such a folder no longer exists (the project comes from another machine,
		or the program was installed elsewhere), the placeholder of 'placeholders' is pointed to
		the same database of this installation, the folder "resources/<database>" beside the
		program's folder 'installDir', and the replacement is reported once as a warning with the
		function id 'functionId'. A stored folder that exists, an installation without that
		database and an invalid 'installDir' leave the entry as it is. The solver and the
		post-processing resolve a project's files alike this way.
	*/
	static void resolveMovedDatabases(std::map<std::string, KOR::Path> & placeholders, const KOR::Path & installDir,
									  const char * functionId);

	/*! Checks the whole project: simulation parameters, materials, conditions, grid,
		assignments, outputs, and the names of the output files and grids. Throws
		KOR::Exception ("[Project::checkParameters]") at the first invalid definition.
	*/
	void checkParameters() const;
	/*! Everything checkParameters() refuses, each definition with the first check it fails, in
		the order of checkParameters(): the simulation settings, materials, conditions, grid,
		assignments, outputs and output names. Empty when checkParameters() passes.
	*/
	std::vector<ParameterRefusal> parameterRefusals() const;

	/*! The editor's check: grid and assignments. Throws KOR::Exception
		("[Project::GUISanityChecks]").
	*/
	void GUISanityChecks() const;

	// *** Used definitions and cleaning (HYGRION_ProjectClean.cpp) ***

	/*! Copies of the material references that material assignments name ("VOID" excepted),
		in the order of their first use. An assignment naming no reference is skipped with
		'skipMissing', else an error; a name given to two references is an error.
		Throws KOR::Exception ("[Project::extractUsedMaterials]").
	*/
	std::vector<MaterialReference> extractUsedMaterials(bool skipMissing) const;
	/*! The definitions of 'definitions' that assignments of ASSIGNMENT_TYPE name, in the
		vector's order. Instances: Interface, InitialCond, FieldCond, ContactCond and
		OutputFile with their assignment types. Throws KOR::Exception for a name that matches
		no definition or more than one.
	*/
	template <typename T, Assignment::type_t ASSIGNMENT_TYPE>
	std::vector<T> extractUsedDefinition(const std::vector<T> & definitions) const;
	/*! The contact conditions that contact-condition assignments name, followed by those that
		boundary conditions name.
	*/
	std::vector<ContactCond> extractUsedDefinition(const std::vector<ContactCond> & definitions) const;
	/*! The boundary conditions the interfaces name, each once, ascending by name; a name that
		matches none is a warning.
	*/
	std::vector<BoundaryCond> extractUsedBoundaryCondition() const;
	/*! The output grids the output files name, each once, ascending by name. Throws
		KOR::Exception ("[Project::extractUsedOutputGrids]") for a name that matches none.
	*/
	std::vector<OutputGrid> extractUsedOutputGrids() const;
	/*! Removes every material reference, interface, condition, output file and output grid
		that nothing uses, clears the location climate file when nothing needs it, and logs what
		is kept. Every step runs; throws KOR::Exception ("[Project::clean]") at the end with the
		last failure.
	*/
	void clean();

	/*! "fileVersion" of the last project file read, as written there. */
	std::string							m_fileVersion;
	/*! Major number of m_fileVersion. */
	unsigned int						m_fileVersionMajor;
	/*! Minor number of m_fileVersion. */
	unsigned int						m_fileVersionMinor;
	/*! Creation time ("created" of "ProjectInfo"), stored verbatim. */
	std::string							m_created;
	/*! Time of the last edit ("lastEdited" of "ProjectInfo"), stored verbatim. */
	std::string							m_lastEdited;
	std::string							m_comment;
	std::string							m_variantBaseProject;
	std::string							m_variantDescription;
	std::string							m_projectName;
	std::string							m_constructionID;
	std::string							m_userName;
	std::string							m_company;
	std::string							m_description;
	std::string							m_location;
	/*! Number behind the last '_' of the file name last read (0 without). */
	int									m_projectID;
	/*! Simulation parameters. */
	Init								m_init;
	/*! Material references. */
	Materials							m_materials;
	/*! Interfaces, conditions and schedules. */
	Conditions							m_conditions;
	/*! Construction grid. */
	Disc								m_discretization;
	/*! Assignments of definitions to element ranges. */
	Assignments							m_assignments;
	/*! Output grids and output files. */
	Outputs								m_outputs;
	/*! Selected assessments. */
	Assessment							m_assessment;
	/*! Directories of the project's own placeholders, by name. */
	std::map<std::string, KOR::Path>	m_placeholders;
	/*! File name given to the last readXML(), unchanged. */
	std::string							m_projectFile;
	/*! Child elements of the root that are no known section, each as the text it had in the
		file (from its "<" to the ">" of its end tag), in the order read; written back
		unchanged behind the known sections.
	*/
	std::vector<std::string>			m_unknownSections;
	/*! The comments a user wrote into the files read, with their places. */
	KOR::XMLKeptComments				m_keptComments;

private:
	/*! Reads the root element of 'doc'; see readXML(). */
	void readXMLDocument(const TiXmlDocument & doc, const std::vector<std::string> & sectionTexts, bool headerOnly);
	/*! Builds the document that writeXML() saves; throws as writeXMLRoot(). */
	void writeXMLDocument(TiXmlDocument & doc, bool complete) const;

	/*! Output names must be usable file names, name different files and not take the
		names reserved for the outputs and grids of the assessments.
	*/
	void checkOutputNames() const;
	/*! The outputs and grids whose names checkOutputNames() refuses, each with the first rule
		its name breaks.
	*/
	std::vector<ParameterRefusal> outputNameRefusals() const;
};

} // namespace HYGRION

#endif // HYGRION_ProjectH
