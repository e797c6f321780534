// Fuzz target of the version-5 project import: the bytes are a version-5 project file, converted
// by the import dialog without any window asking (the target lies in a folder of the target's
// own, the climate selection takes every other condition from the location climate).
// Invariants: a failed conversion (which the log reports) leaves no project file; a conversion
// that succeeded wrote a project file that the project reader opens; no error but
// KOR::Exception ends a conversion.

#include <cstdio>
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

#include <QtVela_Directories.h>

#include <HYGRION_Project.h>

#include "FuzzSupport.h"
#include "HyrConstants.h"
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

/*! Answers the import's questions: the target in the folder, every other climate condition from
	the location climate; remembers whether the conversion succeeded ("Open converted project"
	enabled at the end). An error that is no KOR::Exception is a finding.
*/
class FuzzInteraction : public HyrProjectImportInteraction {
public:
	explicit FuzzInteraction(const QString & target) : m_target(target) {}

	QString targetFileName(QWidget *, const QString &) override { return m_target; }
	void critical(QWidget *, const QString &, const QString &) override {}
	void selectClimate(QWidget *, const std::vector<HYGRION::ClimateCond> & climateConditions, QString & file,
					   std::vector<bool> & substituted) override
	{
		file.clear();
		substituted.assign(climateConditions.size(), false);
		for (std::size_t i = 0; i < substituted.size(); i += 2)
			substituted[i] = true;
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
	if (!interaction->m_converted) {
		fuzz::check(!QFile::exists(target));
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
	return 0;
}
