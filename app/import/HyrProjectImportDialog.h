#ifndef HyrProjectImportDialogH
#define HyrProjectImportDialogH

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDialog>
#include <QString>

#include <KOR_Parameter.h>
#include <KOR_Path.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Project.h>
#include <HYGRION_Range.h>

#include <MM_Material.h>

#include "HyrImportKeywordUtils.h"

namespace Ui {
	class HyrProjectImportDialog;
}

class HyrProjectImportInteraction;

/*! Converts a version-5 keyword project ("hpj") into a project file of the current format and
	shows the conversion log (information lines, orange warnings, red errors).

	importProject() reads the file, checks version and character encoding, asks for the target
	file, splits the file into its sections and runs one converter per section into the project
	under construction; the log then names every line that no converter used (with its line
	number), so that a misspelled keyword is not passed over without a word. Then the user maps
	climate conditions to a weather station, references to
	replaced climate conditions are redirected to the location climate, assignments whose
	definition was not converted are removed, and the material files of the embedded materials
	and the project file are written. Nothing goes into the target folder before: a malformed
	file ends the conversion with red lines in the log and leaves the folder as it was. A
	material file there is never replaced (the same bytes are used, other bytes make the
	material take the next number). At the end the solver's trial of the whole set-up, the
	project check's, runs on what was written, and the log names in red what it refuses.

	Created once by the main window and reused: every conversion starts with an empty log and a
	new default project. What the import asks of the user goes through a
	HyrProjectImportInteraction (the real dialogs unless a test sets its own).
*/
class HyrProjectImportDialog : public QDialog {
	Q_OBJECT
public:
	/*! Boundary-condition selections of the ASSIGNMENTS section: for a location and a range,
		the names of the boundary conditions selected there, in file order.
	*/
	using BoundaryConditionSelections =
		std::map<std::pair<HYGRION::Assignment::location_t, HYGRION::Range>, std::vector<std::string> >;

	/*! Section titles of a version-5 project file, in the order of m_sections. */
	enum section_t {
		S_PROJECT_INFO,
		S_DIRECTORIES,
		S_INIT,
		S_MATERIALS,
		S_CONDITIONS,
		S_DISCRETISATION,
		S_OUTPUTS,
		S_ASSIGNMENTS,
		NUM_S
	};

	explicit HyrProjectImportDialog(QWidget * parent);
	~HyrProjectImportDialog() override;

	/*! Converts the version-5 project file 'projectFileName'. Returns 1 when the user opens the
		converted project from the log, 0 otherwise: the file cannot be read, its version is
		refused, the user cancels the choice of the target, the conversion fails, or the log is
		closed. Once a target was chosen, 'projectFileName' holds the target file name.
	*/
	int importProject(QString & projectFileName);

	/*! Replaces the user interaction (takes ownership); a null pointer restores the real dialogs. */
	void setInteraction(std::unique_ptr<HyrProjectImportInteraction> interaction);

	/*! Appends the text and a line break to the conversion log. The text is rich text: names and
		values from the file must be escaped (htmlEscaped()).
	*/
	void logInfo(const QString & text);
	/*! Appends the text as an orange line (skipped or changed definitions). */
	void logWarning(const QString & text);
	/*! Appends the text as a red line (invalid references and parameters). */
	void logError(const QString & text);

	/*! The conversion log so far (rich-text fragment, without the closing tags). */
	const QString & conversionLog() const { return m_log; }
	/*! The project under construction. */
	HYGRION::Project & project() { return m_project; }
	/*! The line lists of the sections, indexed by section_t. */
	const std::vector<KeywordLines> & sections() const { return m_sections; }
	/*! The line lists of the sections, to be filled before a converter runs on its own. */
	std::vector<KeywordLines> & sections() { return m_sections; }

	/*! The name of a schedule of the project that is on exactly from 'start' to 'end' (values
		compared in seconds); created and logged when there is none yet. The name of a new
		schedule shows both times in their own units, such as "On-off 8 h-17 h".
	*/
	std::string findOrCreateOnOffSchedule(const KOR::Parameter & start, const KOR::Parameter & end);

	/*! Redirects the climate-condition references of boundary and field conditions to the
		location climate for every climate condition whose flag in 'substituted' (one per climate
		condition of the project, in list order) is set; logs each redirection.
	*/
	void substituteLocationClimateReferences(const std::vector<bool> & substituted);

	/*! Removes, with a red line each, the material, initial-, field- and contact-condition and
		output assignments whose definition the project lacks ("VOID" material assignments and
		interface assignments stay).
	*/
	void removeAssignmentsWithoutDefinition();

	// *** Section converters; each reads its line lists and writes into the project ***

	/*! MATERIALS section. Writes nothing yet: the files of the embedded materials are chosen
		here and written once the whole conversion has succeeded.
	*/
	void importMaterials();
	/*! DISCRETISATION and ASSIGNMENTS sections; fills 'boundaryConditionSelections'. */
	void importDisc(BoundaryConditionSelections & boundaryConditionSelections);
	/*! INIT section: balance equations, simulation time, salt model. Throws KOR::Exception
		when the balance equations give no module the solver offers.
	*/
	void importInit();
	/*! CONDITIONS section with its sub-sections and the interfaces built from them; then the
		default initial temperature and relative humidity.
	*/
	void importConditions(const BoundaryConditionSelections & boundaryConditionSelections);
	/*! OUTPUTS section. */
	void importOutputs();

	// *** Converters of the sub-sections of CONDITIONS; each takes the lines of its sub-section ***

	/*! CLIMATE_CONDITIONS: one climate condition per "CLIMATE_COND" block. */
	void importClimateConditions(const KeywordLines & lines);
	/*! BOUNDARY_CONDITIONS: one boundary condition per "BOUND_COND" block, with its on-off
		schedule; 'boundaryConditionWalls' receives the wall of each boundary condition that
		names one (version-5 boundary-condition name to wall name, a later entry replacing an
		earlier one).
	*/
	void importBoundaryConditions(const KeywordLines & lines, std::map<std::string, std::string> & boundaryConditionWalls);
	/*! Interfaces and interface assignments: one assignment per boundary-condition selection,
		an interface per distinct list of boundary conditions with its surface parameters (an
		equal interface is reused). Orientation and inclination come from the walls ("WALLS"
		lines) of the boundary conditions, the short-wave absorption coefficient from their
		"SHWRAD" conditions ("BOUNDARY_CONDITIONS" lines). Problems are logged; only a unit name
		that the unit table does not know throws KOR::Exception.
	*/
	void importInterfaces(const KeywordLines & wallLines, const KeywordLines & boundaryConditionLines,
						  const BoundaryConditionSelections & boundaryConditionSelections,
						  const std::map<std::string, std::string> & boundaryConditionWalls);
	/*! FIELD_CONDITIONS: one field condition per "FIELD_COND" block, with its on-off schedule. */
	void importFieldConditions(const KeywordLines & lines);
	/*! CONTACT_CONDITIONS: one contact condition per "CONTACT_COND" block, with its sd functions. */
	void importContactConditions(const KeywordLines & lines);
	/*! INITIAL_CONDITIONS: one initial condition per "INIT_COND" block. */
	void importInitialConditions(const KeywordLines & lines);

private:
	/*! The conversion once the target is known: version and encoding, sections, converters,
		climate selection, references, assignments, writing. Returns false when the version is
		refused (a box told the user); throws KOR::Exception when the conversion fails.
	*/
	bool convertSections();
	/*! Checks FILE_VERSION and brings every line to UTF-8. False when the version is refused. */
	bool checkVersionAndEncoding();
	/*! The balance-equation module of the words of the line "BALANCE_EQUATIONS" of 'lines' (the
		INIT section): "BE" followed by "Heat", "Air" and "Moisture" for the words ENERGY, AIR
		and MOISTURE present, "BEHeatMoistureSalt" with SALT. Every other word is a red line of
		the log, naming it and the line. Throws KOR::Exception naming the keyword when there is
		no such line, and naming the line when it holds none of the four words or makes a
		module that the solver does not offer (HYGRION_MODEL::Model::balanceEquationModules()).
	*/
	std::string balanceEquationModule(const KeywordLines & lines);
	/*! Names every line of the file that the converters did not use (a keyword no converter
		reads, misspelled or of a section that is not converted, or a value that could not be
		taken) and every line whose value is none of the words its keyword knows (the default
		taken instead) as an orange line with its number and section, in file order.
	*/
	void logUnusedLines();
	/*! Writes the project to m_targetPath; throws KOR::Exception with the writer's reason. */
	void writeProject();
	/*! Shows the log with its closing tags in the log view. */
	void showLog();
	/*! One MATERIAL block that refers to a material file ("EXTERNAL"): a material reference
		with the version-5 placeholders of the path translated.
	*/
	void importMaterialReference(const KeywordLines & block);
	/*! One MATERIAL block that holds the material itself: to be written as material file
		'materialsDirectory'/<name>_<number>.m6 (m_materialFiles) and referenced from there. The
		number is the first from 'number' (the block's running number) on whose file no earlier
		material of this import goes to and that is either free or holds the same bytes already
		(which are then used as they are).
	*/
	void importEmbeddedMaterial(const KeywordLines & block, const KOR::Path & materialsDirectory,
								unsigned int number);
	/*! True when an earlier material of this import goes to 'file'. */
	bool isTakenByThisImport(const KOR::Path & file) const;

	/*! What a conversion has put into the target folder so far: taken away again when a later
		step fails, so that a failed conversion leaves the folder as it was.
	*/
	struct WrittenFiles {
		/*! Files written, in order. */
		std::vector<KOR::Path>	m_files;
		/*! Folders made, the outermost first. */
		std::vector<KOR::Path>	m_folders;
	};
	/*! Writes the files of m_materialFiles that are not there yet, making the materials folder
		when needed, and records each in 'written'. Throws KOR::Exception when the folder cannot
		be made, a file cannot be written, or one of the files has changed since the conversion
		looked at it (nothing of the user's is replaced).
	*/
	void writeMaterialFiles(WrittenFiles & written);
	/*! Writes the material files and the project file; when anything fails, takes away what
		it wrote and throws KOR::Exception.
	*/
	void writeFiles();
	/*! Runs the solver's trial of the whole set-up (HYGRION_MODEL::Model::setupRefusals(), as
		the project check does) on the project file as written, with the material files it
		refers to, and logs what it refuses as red lines (or that it accepts the project).
	*/
	void logSetupRefusals();
	/*! The on-off schedule of a boundary or field condition block ("START_TIME" and
		"END_TIME", each a time with its unit); empty when either is not given. When either
		cannot be read as a time, 'invalidMessage' is logged as red line and the result is empty.
		Throws KOR::Exception for an unknown unit name.
	*/
	std::string importOnOffSchedule(const KeywordLines & block, const QString & invalidMessage);
	/*! The climate-condition references of a boundary or field condition block: the name
		given under the version-5 keyword of each quantity, indexed by ClimateCond::condition_t.
	*/
	static void importClimateReferences(const KeywordLines & block,
										std::string (&references)[HYGRION::ClimateCond::NUM_CC]);

	Ui::HyrProjectImportDialog *					m_ui;
	/*! The lines of the version-5 file. */
	std::vector<std::string>						m_lines;
	/*! The lines of the version-5 file as the converters read them, with the record of what
		they used.
	*/
	KeywordLines									m_fileLines;
	/*! The line lists of the sections, indexed by section_t. */
	std::vector<KeywordLines>						m_sections;
	/*! Conversion log (rich text); only grows during a conversion. */
	QString											m_log;
	/*! Directory of the version-5 file; "$(PROJECT_DIR)" of the file stands for it. */
	KOR::Path										m_sourceDirectory;
	/*! The new project file. */
	KOR::Path										m_targetPath;
	/*! Directory of the new project file. */
	KOR::Path										m_targetDirectory;
	/*! Folder below m_targetDirectory for the materials embedded in the file. */
	KOR::Path										m_materialsFolder;
	/*! The project under construction. */
	HYGRION::Project								m_project;
	/*! A material file that the conversion of the materials has chosen. */
	struct PendingMaterialFile {
		KOR::Path		m_path;
		/*! The material, and the bytes its file holds. */
		MM::Material	m_material;
		std::string		m_content;
		/*! The file is there with these bytes already (nothing to write). */
		bool			m_present = false;
	};
	/*! The material files of the embedded materials, in block order; written only once the
		conversion has succeeded.
	*/
	std::vector<PendingMaterialFile>				m_materialFiles;
	/*! What the conversion asks of the user. */
	std::unique_ptr<HyrProjectImportInteraction>	m_interaction;
};

#endif // HyrProjectImportDialogH
