// Fuzz target of the version-5 project import: the bytes are a version-5 project file, converted
// by the import dialog without any window asking (the target lies in a folder of the target's
// own). The climate selection is answered as its dialog allows: direct and diffuse radiation
// always from the location climate, every other tabulated condition too, no constant condition,
// and a weather station file whenever a condition is taken from the location climate.
// Invariants: a failed conversion (which the log reports) leaves the folder as it was; a
// conversion that succeeded wrote a project file that the project reader opens, and every
// refusal of the solver's trial of the whole set-up on it (the project check's) is named in the
// log; no error but KOR::Exception ends a conversion; a line the log names as not used (or as
// holding a value not understood) is the line of the file of that number, and no line is named
// twice.

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>

#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_StringUtils.h>

#include <QtVela_Directories.h>

#include <HYGRION_ParameterRefusal.h>
#include <HYGRION_Project.h>

#include <HM_Model.h>

#include "FuzzSupport.h"
#include "HyrConstants.h"
#include "HyrImportKeywordUtils.h"
#include "HyrProjectHandler.h"
#include "HyrProjectImportDialog.h"
#include "HyrProjectImportInteraction.h"
#include "HyrSettings.h"

namespace {

/*! The application object and the settings the dialog needs, on the offscreen platform,
	without messages.
*/
void ensureApplication() {
	static const bool ready = [] {
		if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
			qputenv("QT_QPA_PLATFORM", "offscreen");
		qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
		static int argc = 1;
		static char name[] = "fuzz_import";
		static char * argv[] = { name, nullptr };
		if (QApplication::instance() == nullptr)
			new QApplication(argc, argv);
		QtVela::Directories::appname = HYR_PROGRAM_NAME;
		static HyrSettings * settings = new HyrSettings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
		settings->setDefaults();
		return true;
	}();
	(void)ready;
}

/*! The weather station file the climate selection answers with. */
const char * const STATION_FILE = HYGRION_SOURCE_DIR "/examples/climate/Location.epw";

/*! Answers the import's questions: the target in the folder, the climate selection as its
	dialog allows; remembers whether the conversion succeeded ("Open converted project" enabled
	at the end). An error that is no KOR::Exception is a finding.
*/
class FuzzInteraction : public HyrProjectImportInteraction {
public:
	explicit FuzzInteraction(const QString & target) : m_target(target) {}

	QString targetFileName(QWidget *, const QString &) override { return m_target; }
	void critical(QWidget *, const QString &, const QString &) override {}
	void selectClimate(QWidget *, const std::vector<HYGRION::ClimateCond> & climateConditions, QString & file,
					   std::vector<bool> & substituted) override
	{
		using CC = HYGRION::ClimateCond;
		// the rows the dialog lets the user check: radiation is always checked, of the rest only
		// tabulated conditions can be; every other one of those is
		substituted.assign(climateConditions.size(), false);
		bool tabulated = false;
		for (std::size_t i = 0; i < climateConditions.size(); ++i) {
			const CC & cc = climateConditions[i];
			if (cc.m_type == CC::CC_SW_RADIATION_DIRECT || cc.m_type == CC::CC_SW_RADIATION_DIFFUSE)
				substituted[i] = true;
			else if (cc.m_kind == CC::CK_TABULATED_DATA)
				substituted[i] = tabulated = !tabulated;
		}
		// a station whenever a condition is to come from it
		file.clear();
		for (bool s : substituted)
			if (s)
				file = STATION_FILE;
	}
	int runModal(QDialog * dialog) override {
		m_converted = dialog->findChild<QPushButton *>("pushButtonOpen")->isEnabled();
		return QDialog::Rejected;
	}
	void unexpectedError(const std::exception & ex) override {
		std::fprintf(stderr, "Conversion failed with an error that is no KOR::Exception: %s\n", ex.what());
		fuzz::check(false);
	}

	QString	m_target;
	bool	m_converted = false;
};

/*! The names in the folder. */
QStringList entries(const QString & folder) {
	return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

/*! The refusals of the solver's trial of the whole set-up of the project file 'target', its
	files found as the editor finds them once the project is open.
*/
std::vector<HYGRION::ParameterRefusal> setupRefusals(const HYGRION::Project & project, const QString & target) {
	HYGRION_MODEL::SetupFiles files;
	files.m_placeholders = HyrProjectHandler::pathPlaceholders(&project, target);
	files.m_projectFileName = "converted.h6p";
	const std::map<std::string, KOR::Path> & placeholders = files.m_placeholders;
	return HYGRION_MODEL::Model::setupRefusals(project, [&placeholders](const KOR::Path & file) {
		return file.withReplacedPlaceholders(placeholders);
	}, &files);
}

/*! Checks the lines that 'log' names as not used, or as holding a value that is not understood,
	against the lines of 'source' (read as the import reads them): each number is a line of the
	file, in increasing order over both kinds, and the text named is that line's, trimmed and
	escaped (where the line is ASCII; others the import may convert to UTF-8 first).
*/
void checkUnusedLines(const QString & log, const QString & source) {
	std::vector<std::string> lines;
	try {
		KOR::FileReader::readAll(KOR::Path(source.toStdString()), lines, std::vector<std::string>(), 0, nullptr);
	}
	catch (KOR::Exception &) {
		fuzz::check(false);
	}
	const QString orange = "<span style=\"color:#FFA500\">";
	const QString tail = "'</span><br>";
	// the head in front of the number, and the text between number and named line
	const struct { QString head; QString middle; } kinds[] = {
		{ "Line ", " is not used by the import, ignored: '" },
		{ "The value of line ", "), the default is taken: '" },
	};
	std::size_t previous = 0;
	for (qsizetype pos = log.indexOf(orange); pos >= 0; pos = log.indexOf(orange, pos + 1)) {
		const qsizetype end = log.indexOf("</span><br>", pos);
		const QString line = log.mid(pos + orange.size(), end < 0 ? -1 : end + 11 - pos - orange.size());
		for (const auto & kind : kinds) {
			const qsizetype text = line.indexOf(kind.middle);
			if (!line.startsWith(kind.head) || text < 0)
				continue;
			fuzz::check(line.endsWith(tail));
			bool ok = false;
			const std::size_t number = line.mid(kind.head.size(), line.indexOf(' ', kind.head.size()) - kind.head.size())
				.toULongLong(&ok);
			fuzz::check(ok && number > previous && number <= lines.size());
			previous = number;
			const std::string & fileLine = lines[number - 1];
			const bool ascii = std::all_of(fileLine.begin(), fileLine.end(), [](char c) { return (c & 0x80) == 0; });
			if (ascii) {
				const QString named = line.mid(text + kind.middle.size(), line.size() - tail.size() - text - kind.middle.size());
				fuzz::check(named == htmlEscaped(KOR::trim_copy(fileLine, " \t\r")));
			}
		}
	}
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	ensureApplication();
	// removed with its files when the process ends
	static QTemporaryDir dir(QDir::tempPath() + "/fuzz_import_XXXXXX");
	if (!dir.isValid())
		return 0;
	const QString source = dir.filePath("project.hpj");
	const QString target = dir.filePath("converted.h6p");
	static HyrProjectImportDialog * dlg = new HyrProjectImportDialog(nullptr);
	static FuzzInteraction * interaction = [&]() {
		auto i = std::make_unique<FuzzInteraction>(target);
		FuzzInteraction * seen = i.get();
		dlg->setInteraction(std::move(i));
		return seen;
	}();

	// what an earlier input wrote
	QFile::remove(target);
	QDir(dir.filePath("materials")).removeRecursively();
	QFile file(source);
	if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
		|| file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
	{
		return 0;
	}
	file.close();

	interaction->m_converted = false;
	QString name = source;
	dlg->importProject(name);
	checkUnusedLines(dlg->conversionLog(), source);
	if (!interaction->m_converted) {
		if (entries(dir.path()) != QStringList{ "project.hpj" }) {
			std::fprintf(stderr, "A failed conversion left files behind: %s\n", qPrintable(entries(dir.path()).join(", ")));
			fuzz::check(false);
		}
		return 0;
	}
	HYGRION::Project p;
	try {
		p.readXML(target.toStdString(), false);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "The converted project does not open:\n%s\n", ex.msgStack().c_str());
		fuzz::check(false);
	}
	// the log names every reason for which the solver refuses what was written
	const QString log = dlg->conversionLog();
	for (const HYGRION::ParameterRefusal & r : setupRefusals(p, target)) {
		// no temporary folder for the trial: the import says so as a warning
		if (r.m_kind == HYGRION::ParameterRefusal::RK_TRIAL_UNAVAILABLE)
			continue;
		const QString reason = htmlEscaped(r.message()).replace("\n", "<br>");
		if (!log.contains(reason)) {
			std::fprintf(stderr, "The solver refuses the converted project, the log does not say why:\n%s\n",
						 r.text().c_str());
			fuzz::check(false);
		}
	}
	return 0;
}
