/*
 * Converts a version-5 project file into a project of the present format and shows a log of the
 * conversion. importProject() reads the lines, asks for the target file and calls
 * convertSections(), which checks version and encoding, cuts the sections, runs the importers on
 * them, applies the user's climate choice, writes the files and has the solver try the result. The
 * steps share the project being built, the section lines with their record of use, and the log, so
 * their order matters. Failures travel as exceptions up to importProject(), and questions to the
 * user go through the interaction object.
 */
#include "HyrProjectImportDialog.h"
#include "ui_HyrProjectImportDialog.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>

#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_StringUtils.h>
#include <KOR_TextEncoding.h>
#include <KOR_Version.h>

#include <HYGRION_ParameterRefusal.h>
#include <HYGRION_Schedule.h>

#include <HM_Model.h>

#include "HyrImportKeywordUtils.h"
#include "HyrProjectHandler.h"
#include "HyrProjectImportInteraction.h"
#include "HyrSettings.h"

namespace {

/*! Section titles of a version-5 project file, indexed by HyrProjectImportDialog::section_t. */
const std::vector<std::string> SECTION_TITLES = {
	"PROJECT_INFO", "DIRECTORIES", "INIT", "MATERIALS", "CONDITIONS", "DISCRETISATION", "OUTPUTS", "ASSIGNMENTS"
};

/*! While it lives, the error messages of the creating thread are also recorded here (the
	project writer reports why it failed only as messages). Everything is passed on to the
	handler the thread had before; messages of other threads never reach it.
*/
class ErrorMessageRecorder : public KOR::MessageHandler {
public:
	ErrorMessageRecorder() : m_scope(this) {}
	// The thread's handler is this very object, by its address, so it must not be copied.
	ErrorMessageRecorder(const ErrorMessageRecorder &) = delete;
	ErrorMessageRecorder & operator=(const ErrorMessageRecorder &) = delete;

	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int level) override {
		if (type == KOR::MSG_ERROR)
			m_errors.push_back(text);
		if (m_scope.previous() != nullptr)
			m_scope.previous()->msg(text, type, functionId, level);
	}

	std::vector<std::string>	m_errors;

private:
	// Declared after m_errors, so it is constructed last and destroyed first: the previous handler
	// is back before the list of errors goes away.
	KOR::ThreadMessageHandlerScope	m_scope;
};

} // namespace


HyrProjectImportDialog::HyrProjectImportDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
	m_ui(new Ui::HyrProjectImportDialog),
	m_sections(NUM_S),
	m_materialsFolder("materials"),
	m_interaction(new HyrProjectImportInteraction)
{
	m_ui->setupUi(this);
	connect(m_ui->pushButtonClose, &QPushButton::clicked, this, &QDialog::close);
	resize(1024, 768);
	QFont font("monospace", 9);
	m_ui->textEdit->setFont(font);
	// only "Open converted project" ends the dialog accepted
	connect(m_ui->pushButtonOpen, &QPushButton::clicked, this, &QDialog::accept);
	connect(m_ui->pushButtonClose, &QPushButton::clicked, this, &QDialog::reject);
}


HyrProjectImportDialog::~HyrProjectImportDialog() {
	delete m_ui;
}


// Null restores the default interaction, so m_interaction is set at all times and the import calls
// it without a check.
void HyrProjectImportDialog::setInteraction(std::unique_ptr<HyrProjectImportInteraction> interaction) {
	if (interaction == nullptr)
		interaction.reset(new HyrProjectImportInteraction);
	m_interaction = std::move(interaction);
}


// The text goes into the log as HTML, as in logWarning() and logError(): callers escape whatever
// comes from files or exceptions with htmlEscaped().
void HyrProjectImportDialog::logInfo(const QString & text) {
	m_log += text + "<br>";
}


void HyrProjectImportDialog::logWarning(const QString & text) {
	m_log += "<span style=\"color:#FFA500\">" + text + "</span><br>";
}


void HyrProjectImportDialog::logError(const QString & text) {
	m_log += "<span style=\"color:#D00000\">" + text + "</span><br>";
}


// The closing tags are added to the displayed text but not to m_log, so the log can grow further
// and be shown again.
void HyrProjectImportDialog::showLog() {
	m_ui->textEdit->setHtml(m_log + "</p></body></html>");
}


// 'projectFileName' goes in as the version-5 file and becomes the target file once the user has
// chosen one, even if the conversion fails later. It therefore names a converted project for
// certain only when 1 is returned.
int HyrProjectImportDialog::importProject(QString & projectFileName) {
	m_ui->pushButtonOpen->setEnabled(false);
	m_ui->textEdit->setPlainText(tr("Converting HYGRION 5 project:\n%1").arg(projectFileName));
	show();
	// Lets the window paint itself before the conversion keeps the GUI thread busy.
	QCoreApplication::processEvents();

	// State of an earlier import is dropped here, so that one dialog can convert several files.
	// m_sections keeps its NUM_S entries, since it is indexed by section_t.
	m_log = "<html><body><p>";
	m_lines.clear();
	m_materialFiles.clear();
	m_fileLines = KeywordLines();
	m_sections.assign(NUM_S, KeywordLines());
	const QString sourceFile = projectFileName.trimmed();
	const KOR::Path sourcePath(sourceFile.toStdString());
	logInfo(tr("Reading '%1'").arg(htmlEscaped(sourcePath.str())));

	std::int64_t readResult = -1;
	try {
		readResult = KOR::FileReader::readAll(sourcePath, m_lines, std::vector<std::string>(), 0, nullptr);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		// An exception and the result -1 of the reader end in the same message below.
		readResult = -1;
	}
	if (readResult == -1) {
		m_interaction->critical(this, tr("Converter error"), tr("Cannot open/read project file '%1'.").arg(projectFileName));
		return 0;
	}

	// the proposed target lies beside the version-5 file
	KOR::Path proposedTarget = sourcePath.withoutExtension();
	proposedTarget.addExtension("h6p");
	m_sourceDirectory = KOR::Path(QFileInfo(sourceFile).absolutePath().toStdString());

	const QString targetFile = m_interaction->targetFileName(this, QString::fromStdString(proposedTarget.str()));
	if (targetFile.isEmpty()) {
		close();
		return 0;
	}
	m_targetPath = KOR::Path(targetFile.trimmed().toStdString());
	projectFileName = targetFile;
	m_project = HYGRION::Project();
	m_targetDirectory = KOR::Path(QFileInfo(targetFile.trimmed()).absolutePath().toStdString());
	m_materialsFolder = KOR::Path("materials");

	const HyrSettings & settings = HyrSettings::instance();
	// Must follow the assignment of a new project above, which drops all placeholders. Directories
	// without a path in the settings get no placeholder.
	for (int t = 0; t < HyrSettings::NUM_DT; ++t) {
		const auto it = settings.m_directories.find(t);
		if (it != settings.m_directories.end() && !it->second.isEmpty())
			m_project.m_placeholders[HyrDirectoryPlaceholderNames[t]] = KOR::Path(it->second.toStdString());
	}

	std::string failure;
	try {
		// False means that the user has already been told why in a message box, so the log dialog
		// is not run.
		if (!convertSections())
			return 0;
	}
	catch (KOR::Exception & ex) {
		failure = ex.msgStack();
	}
	catch (std::exception & ex) {
		failure = ex.what();
		m_interaction->unexpectedError(ex);
	}
	if (!failure.empty()) {
		// nothing was written; the log tells why
		m_ui->pushButtonOpen->setEnabled(false);
		logError(tr("Error during project conversion. Detailed error message:"));
		// Line breaks are replaced after the escaping; the other way round the "<br>" would show
		// as text.
		logError(htmlEscaped(failure).replace("\n", "<br>"));
		showLog();
		m_interaction->runModal(this);
		return 0;
	}
	// 0 here does not mean that nothing was written: the files exist, but the user closed the
	// dialog without opening the project.
	return m_interaction->runModal(this) == QDialog::Accepted ? 1 : 0;
}


bool HyrProjectImportDialog::convertSections() {
	if (!checkVersionAndEncoding())
		return false;

	// Needs the lines in their final encoding, because the lines are copied here and the sections
	// are cut from that copy.
	m_fileLines = KeywordLines::ofFile(m_lines);
	// Called for its side effect: checkVersionAndEncoding() searched lines without a record, so
	// the version line is marked as used here.
	findKeywordLine(m_fileLines, "FILE_VERSION");
	m_sections = m_fileLines.sections(SECTION_TITLES, "#;");

	BoundaryConditionSelections boundaryConditionSelections;
	importMaterials();
	// Comes before importConditions(), which is handed the same selections object.
	importDisc(boundaryConditionSelections);
	importInit();
	importConditions(boundaryConditionSelections);
	importOutputs();
	// Has to wait for all importers, since a line counts as unused until one of them has taken it.
	logUnusedLines();

	// Enabled before the files are written; importProject() disables it again when a later step
	// throws.
	m_ui->pushButtonOpen->setEnabled(true);
	showLog();
	show();

	QString climateDataFile;
	std::vector<bool> substituted;
	m_interaction->selectClimate(this, m_project.m_conditions.m_ccList, climateDataFile, substituted);
	m_project.m_init.m_climateDataFilePath = KOR::Path(climateDataFile.trimmed().toStdString());

	// 'substituted' goes by index into m_ccList, so the list must not be reordered or shortened
	// between the selection and this call.
	substituteLocationClimateReferences(substituted);
	removeAssignmentsWithoutDefinition();
	showLog();
	// All changes to the project have to be done by now: logSetupRefusals() judges the file
	// written here, not the project in memory.
	writeFiles();
	logSetupRefusals();
	showLog();
	return true;
}


void HyrProjectImportDialog::logUnusedLines() {
	// (line number, section, line, words known for a value not understood) in file order
	std::vector<std::tuple<std::size_t, std::size_t, std::string, std::string> > named;
	for (std::size_t s = 0; s < m_sections.size(); ++s) {
		const KeywordLines & lines = m_sections[s];
		for (std::size_t i = 0; i < lines.size(); ++i) {
			if (lines.lineNumber(i) == 0)
				continue;
			const std::string known = lines.knownWordsOf(i);
			// A line whose value was not understood counts as used, so isUsed() alone would miss
			// it.
			if (!lines.isUsed(i) || !known.empty())
				named.emplace_back(lines.lineNumber(i), s, KOR::trim_copy(lines[i], " \t\r"), known);
		}
	}
	// The line number is the first tuple element and decides the order, so the log follows the
	// file even where its sections stand in another order than SECTION_TITLES.
	std::sort(named.begin(), named.end());
	// The texts are passed to one arg() call, which replaces all places at once: a "%2" inside a
	// project line stays as it is.
	for (const auto & [number, section, line, known] : named) {
		const QString title = QString::fromStdString(SECTION_TITLES[section]);
		if (known.empty())
			logWarning(tr("Line %1 in section %2 is not used by the import, ignored: '%3'")
				.arg(QString::number(number), title, htmlEscaped(line)));
		else
			logWarning(tr("The value of line %1 in section %2 is not understood (known: %3), the default is taken: '%4'")
				.arg(QString::number(number), title, htmlEscaped(known), htmlEscaped(line)));
	}
}


// Material files come before the project. If either step throws, the recorded files and folders
// are removed and the exception goes on to importProject(), which logs it.
void HyrProjectImportDialog::writeFiles() {
	WrittenFiles written;
	try {
		writeMaterialFiles(written);
		writeProject();
	}
	catch (...) {
		// the folder as it was before the conversion
		for (auto it = written.m_files.rbegin(); it != written.m_files.rend(); ++it)
			QFile::remove(QString::fromStdString(it->str()));
		// Folders go after the files and last recorded first, because rmdir() removes only empty
		// folders. A folder that holds anything else stays.
		for (auto it = written.m_folders.rbegin(); it != written.m_folders.rend(); ++it)
			QDir().rmdir(QString::fromStdString(it->str()));
		throw;
	}
}


// Reads the target file back and lets the solver set it up as a trial. Whatever this finds is only
// logged: the files stay, and the project can still be opened.
void HyrProjectImportDialog::logSetupRefusals() {
	HYGRION::Project written;
	try {
		written.readXML(m_targetPath.str(), false);
	}
	catch (KOR::Exception & ex) {
		logError(tr("The converted project cannot be read back:"));
		logError(htmlEscaped(ex.msgStack()).replace("\n", "<br>"));
		return;
	}
	// the files found as the editor finds them once the project is open
	const QString projectFile = QString::fromStdString(m_targetPath.str());
	HYGRION_MODEL::SetupFiles files;
	files.m_placeholders = HyrProjectHandler::pathPlaceholders(&written, projectFile);
	files.m_projectFileName = QFileInfo(projectFile).fileName().toStdString();
	const std::map<std::string, KOR::Path> & placeholders = files.m_placeholders;
	// no exception leaves the trial: what it cannot turn into a refusal comes back as one
	std::vector<HYGRION::ParameterRefusal> refusals = HYGRION_MODEL::Model::setupRefusals(written,
		[&placeholders](const KOR::Path & file) { return file.withReplacedPlaceholders(placeholders); }, &files);
	if (!refusals.empty() && refusals.back().m_kind == HYGRION::ParameterRefusal::RK_TRIAL_UNAVAILABLE) {
		// the files are written: what failed is the trial, not the conversion
		logWarning(tr("The solver's trial of the converted project could not run: %1")
					   .arg(htmlEscaped(refusals.back().text())));
		// The entry about the failed trial is logged as a warning and taken off, so that it is not
		// listed as a reason of refusal. If it was the only one, nothing is known about acceptance
		// and the method ends without the success message.
		refusals.pop_back();
		if (refusals.empty())
			return;
	}
	if (refusals.empty()) {
		logInfo(tr("The solver accepts the converted project."));
		return;
	}
	logError(tr("The solver refuses the converted project as it is written, for these reasons; "
				"mend them in the editor (the project check lists them too):"));
	for (const HYGRION::ParameterRefusal & r : refusals) {
		const QString text = htmlEscaped(r.text()).replace("\n", "<br>");
		if (r.m_name.empty())
			logError(text);
		else
			logError(tr("'%1': %2").arg(htmlEscaped(r.m_name), text));
	}
}


bool HyrProjectImportDialog::checkVersionAndEncoding() {
	// m_lines is converted to a KeywordLines without record here. The search runs before the
	// encoding is known, which works because the keyword is plain ASCII. A second FILE_VERSION
	// line throws.
	const std::string versionLine = findKeywordLine(m_lines, "FILE_VERSION");
	bool latin9 = false;
	if (versionLine.empty()) {
		logWarning(tr("Missing file version number, conversion may fail for too old projects."));
	}
	else {
		std::string keyword;
		std::string value;
		KOR::extract_keyword(versionLine, keyword, value);
		unsigned int major = 5;
		unsigned int minor = 8;
		unsigned int patch = 3;
		if (!KOR::Version::extractMajorMinorPatchVersionNumber(value, major, minor, patch) || minor < 8) {
			m_interaction->critical(this, tr("Converter error"),
				tr("Minimum supported project version number is 5.8.x (current %1).\n").arg(QString::fromStdString(versionLine))
				+ tr("Please use HYGRION 5 to upgrade older projects to at least version 5.8\nbefore importing them to HYGRION 6!"));
			return false;
		}
		// 5.8.x to 5.9.2 wrote ISO 8859-15, later versions UTF-8
		latin9 = (major <= 5 && minor == 8) || (minor == 9 && patch <= 2);
	}
	for (std::size_t i = 0; i < m_lines.size(); ++i) {
		std::string & line = m_lines[i];
		if (latin9) {
			// Changes the line in place. The euro sign, the single byte A4 in ISO 8859-15, becomes
			// the three bytes E2 82 AC; ASCII text stays the same.
			KOR::eight_bit_to_utf8(line, KOR::EBE_ISO_8859_15);
		}
		else if (!KOR::is_valid_utf8_string(line)) {
			// a project file must be UTF-8: such a line can only be meant as Latin-9
			KOR::eight_bit_to_utf8(line, KOR::EBE_ISO_8859_15);
			logWarning(tr("Line %1 is not valid UTF-8 text, read as ISO 8859-15.").arg(i + 1));
		}
	}
	return true;
}


void HyrProjectImportDialog::writeProject() {
	const char * const FUNC_ID = "[HyrProjectImportDialog::convert]";
	bool written = false;
	std::vector<std::string> reasons;
	{
		// Lives just for this block: the previous message handler is back before an exception is
		// thrown, and the messages are copied out before the recorder ends.
		ErrorMessageRecorder recorder;
		written = m_project.writeXML(m_targetPath.str(), HyrSettings::instance().m_writeCompleteProject);
		reasons = recorder.m_errors;
	}
	if (!written) {
		// The recorded messages become the inner exception, so that the log shows the writer's
		// reasons below the general message.
		const KOR::Exception cause(KOR::join(reasons, '\n'), "[Project::writeXML]");
		throw KOR::Exception(cause, KOR::FormatString("Error writing new project file '%1'.").arg(m_targetPath.str()), FUNC_ID);
	}
}


// Redirects references of boundary and field conditions from the replaced climate conditions to
// the location's climate data. The replaced conditions themselves stay in the list.
void HyrProjectImportDialog::substituteLocationClimateReferences(const std::vector<bool> & substituted) {
	const std::vector<HYGRION::ClimateCond> & climateConditions = m_project.m_conditions.m_ccList;
	// references of one condition; the first climate condition of the referenced name decides
	auto redirect = [&](std::string (&references)[HYGRION::ClimateCond::NUM_CC], const std::string & conditionName,
						const QString & message)
	{
		for (std::string & reference : references) {
			if (reference.empty())
				continue;
			for (std::size_t i = 0; i < climateConditions.size(); ++i) {
				if (climateConditions[i].m_name != reference)
					continue;
				// A flag list shorter than the condition list is allowed: conditions beyond its
				// end count as not replaced.
				if (i < substituted.size() && substituted[i]) {
					// The new name depends on the quantity alone, so two replaced conditions of
					// the same type end up as the same reference. It is set before the logging, so
					// the message shows the new name.
					reference = HYGRION::ClimateCond::locationClimateName(climateConditions[i].m_type);
					logInfo(message.arg(htmlEscaped(reference), htmlEscaped(conditionName)));
				}
				break;
			}
		}
	};
	for (HYGRION::BoundaryCond & bc : m_project.m_conditions.m_bcList)
		redirect(bc.m_ccReferences, bc.m_name, tr("Referencing climate condition '%1' from boundary condition '%2'"));
	for (HYGRION::FieldCond & fc : m_project.m_conditions.m_fcList)
		redirect(fc.m_ccReferences, fc.m_name, tr("Referencing climate condition '%1' from field condition '%2'"));
}


void HyrProjectImportDialog::removeAssignmentsWithoutDefinition() {
	const HYGRION::Project & p = m_project;
	// The definition lists differ in type and in the member that holds the name, hence the generic
	// search with 'nameOf'. Names must match exactly, including case.
	auto named = [](const auto & definitions, const std::string & name, auto nameOf) {
		for (const auto & d : definitions)
			if (nameOf(d) == name)
				return true;
		return false;
	};
	std::vector<HYGRION::Assignment> kept;
	for (const HYGRION::Assignment & a : p.m_assignments.m_assignmentList) {
		const std::string & name = a.m_referenceName;
		QString error;
		switch (a.m_type) {
			case HYGRION::Assignment::ST_MATERIAL :
				// "VOID" needs no definition and is kept.
				if (name != "VOID" && !named(p.m_materials.m_materialReferences, name,
											 [](const HYGRION::MaterialReference & m) { return m.m_displayName; }))
					error = tr("Material definition '%1' not converted, removing assignment to it.");
				break;
			case HYGRION::Assignment::ST_INITIALCOND :
				if (!named(p.m_conditions.m_icList, name, [](const HYGRION::InitialCond & c) { return c.m_name; }))
					error = tr("Initial condition definition '%1' not converted, removing assignment to it.");
				break;
			case HYGRION::Assignment::ST_FIELDCOND :
				if (!named(p.m_conditions.m_fcList, name, [](const HYGRION::FieldCond & c) { return c.m_name; }))
					error = tr("Field condition definition '%1' not converted, removing assignment to it.");
				break;
			case HYGRION::Assignment::ST_CONTACTCOND :
				if (!named(p.m_conditions.m_kcList, name, [](const HYGRION::ContactCond & c) { return c.m_name; }))
					error = tr("Contact condition definition '%1' not converted, removing assignment to it.");
				break;
			case HYGRION::Assignment::ST_OUTPUT :
				if (!named(p.m_outputs.m_outputDefinitions, name, [](const HYGRION::OutputFile & o) { return o.m_name; }))
					error = tr("Output definition '%1' not converted, removing assignment to it.");
				break;
			// Assignments of other types are kept unchecked.
			default :
				break;
		}
		if (error.isEmpty())
			kept.push_back(a);
		else
			logError(error.arg(htmlEscaped(name)));
	}
	m_project.m_assignments.m_assignmentList.swap(kept);
}


// Returns the name of a schedule with a single interval from 'start' to 'end', adding one to the
// project if needed. Values are compared in seconds, not as written: 8 h and 480 min are both
// 28800 s and share one schedule, which keeps the name built from the units of the first request.
std::string HyrProjectImportDialog::findOrCreateOnOffSchedule(const KOR::Parameter & start, const KOR::Parameter & end) {
	for (const HYGRION::Schedule & s : m_project.m_conditions.m_scheduleList) {
		if (s.m_intervals.size() == 1
			&& s.m_intervals[0].m_para[HYGRION::Interval::P_START].value == start.value
			&& s.m_intervals[0].m_para[HYGRION::Interval::P_END].value == end.value)
		{
			if (!s.m_name.empty())
				return s.m_name;
			// A match without a name cannot be referred to, so a named schedule is created
			// instead.
			break;
		}
	}
	const std::string name = KOR::FormatString(tr("On-off %1-%2").toStdString())
		.arg(start.toString(true)).arg(end.toString(true)).str();
	logInfo(tr("Creating SCHEDULE: %1").arg(htmlEscaped(name)));
	HYGRION::Schedule schedule;
	schedule.m_name = name;
	HYGRION::Interval interval;
	interval.setStartEnd(start.value, end.value, KOR::Unit("s"));
	// The interval is set in seconds; the units of the source are restored for display and do not
	// change the values.
	interval.m_para[HYGRION::Interval::P_START].IO_unit = start.IO_unit;
	interval.m_para[HYGRION::Interval::P_END].IO_unit = end.IO_unit;
	schedule.m_intervals.push_back(interval);
	m_project.m_conditions.m_scheduleList.push_back(schedule);
	return name;
}

