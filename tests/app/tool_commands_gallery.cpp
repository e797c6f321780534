/*! A program to look at the boxes of the main window's check and import commands as a user
	sees them (under Xvfb); not a test:

	tool_commands_gallery deprecated [lang]   a project with three deprecated materials is loaded:
	                                          the question whether to replace them
	tool_commands_gallery vesk [lang]         a VESK import whose importer reports a warning:
	                                          the report of its messages
	tool_commands_gallery varnak [lang]       a Varnak import of the room of tests/data/varnak: the
	                                          construction choice with three rows (left open;
	                                          Return accepts it), then the error of the mapping,
	                                          since the material database is missing, with the report
	tool_commands_gallery report [lang]       the preview of the input data report of a 2D
	                                          construction with its pages

	The services behind the boxes (deprecated materials, the VESK importer) answer as the tests'
	doubles do; the Varnak import is the built-in one. Home and data folders are temporary.
*/
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWizard>

#include <HYGRION_Project.h>

#include <QtVela_Directories.h>
#include <QtVela_LanguageHandler.h>

#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrProjectImportRegistry.h"
#include "HyrSettings.h"
#include "TestModalWidgets.h"

namespace {

using HyrDeprecatedMaterialUtils::DeprecatedMaterial;

DeprecatedMaterial deprecated(const char * name, int state, int replacementId, const char * replacementName) {
	DeprecatedMaterial m;
	m.m_name = name;
	m.m_deprecatedState = state;
	m.m_replacementId = replacementId;
	m.m_replacementName = replacementName;
	m.m_replacementFound = replacementId > 0;
	return m;
}

/*! Importer and reader that accept every file of their format and report a few messages. */
class GalleryVeskImporter : public IHyrVersionedVeskProjectImporter {
public:
	QString description() const override { return "gallery"; }
	bool canRead(const HyrImportDetection & d) const override { return d.format == HyrImportDetection::IF_VESK; }
	QString unsupportedMessage(const HyrImportDetection &) const override { return "Supported VESK versions: 2.3 to 2.4."; }
	bool importProject(const QString &, HyrWizardSeed &, HyrImportMessages & messages, QString &) override {
		messages.append({ HyrImportMessage::IM_INFO, "Read 4 layers with 3 materials." });
		messages.append({ HyrImportMessage::IM_WARNING, "Material id 2041 is used twice; the second entry was ignored." });
		messages.append({ HyrImportMessage::IM_WARNING, "Material 'Mineral wool 035' has no database id; mapped by name." });
		return true;
	}
};

void writeFile(const QString & path, const QByteArray & bytes) {
	QFile f(path);
	if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
		std::fprintf(stderr, "Cannot write '%s'.\n", qPrintable(path));
}

/*! Chooses 'file' in the next file dialog. */
void answerFileDialog(const QString & file) {
	QTimer * timer = new QTimer(qApp);
	QObject::connect(timer, &QTimer::timeout, [timer, file]() {
		if (QFileDialog * d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
			test::typeFileName(d, file);
			static_cast<QDialog *>(d)->accept();
			timer->stop();
		}
	});
	timer->start(200);
}

} // namespace


int main(int argc, char ** argv) {
	QTemporaryDir home(QDir::tempPath() + "/hygrion-tools-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	Q_INIT_RESOURCE(Hygrion6);
	const QString mode = argc > 1 ? QString(argv[1]) : QString();

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	QtVela::LanguageHandler::setup(HYR_ORGANIZATION, HYR_APPLICATION_NAME, HYR_PROGRAM_NAME);
	const QString langId = argc > 2 ? QString(argv[2]) : QString("en");
	QtVela::LanguageHandler::setLangId(langId);
	QtVela::LanguageHandler::instance().installTranslator(langId);

	HyrMainWindow w;
	w.show();
	if (mode == "deprecated") {
		HyrMainWindow::m_checkProjectReplacement = [](const HYGRION::Project &, HyrProjectHandler &) {
			return std::vector<HyrProjectCheckObject>();
		};
		HyrMainWindow::m_findDeprecatedMaterialsReplacement = [](const HYGRION::Project &, HyrProjectHandler &) {
			return std::vector<DeprecatedMaterial>({ deprecated("Brick (old data set)", 12, 1012, "Brick Bernhard"),
													 deprecated("Lime plaster 1998", -1, 0, ""),
													 deprecated("Wood fibre board", 77, 0, "") });
		};
		HyrMainWindow::m_replaceDeprecatedMaterialsReplacement = [](HYGRION::Project &, const std::vector<DeprecatedMaterial> &) {
			return 1;
		};
		const QString file = home.path() + "/wall.h6p";
		writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject fileVersion=\"6.1\">\n"
						"<Discretization><XSteps unit=\"m\">0.1 0.2</XSteps><YSteps unit=\"m\">1</YSteps>"
						"<ZSteps unit=\"m\">1</ZSteps></Discretization>\n</HygrionProject>\n");
		w.projectHandler().loadProject(&w, file);
		return app.exec();
	}
	if (mode == "vesk" || mode == "varnak") {
		HyrProjectImportRegistry::instance().setImporters(std::make_unique<GalleryVeskImporter>(), nullptr);
		const QString file = home.path() + (mode == "vesk" ? "/wall.v2p" : "/room.xml");
		if (mode == "vesk")
			writeFile(file, "<VeskProject version=\"2.4\"/>");
		else {
			QFile::copy(HYGRION_GALLERY_ROOM, file);
			// a material database that is not there, no user database
			settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = home.path() + "/DB_materials";
			settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = QString();
		}
		answerFileDialog(file);
		QTimer::singleShot(500, &w, [&w, mode]() {
			QMetaObject::invokeMethod(&w, mode == "vesk" ? "on_actionFileImportVeskProject_triggered"
														 : "on_actionFileImportVarnakProject_triggered");
		});
		return app.exec();
	}
	if (mode == "report") {
		// the new-project assistant is finished as it opens, with its defaults
		QTimer finisher;
		QObject::connect(&finisher, &QTimer::timeout, [&finisher]() {
			if (QWizard * wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget())) {
				finisher.stop();
				wizard->accept();
			}
		});
		finisher.start(20);
		w.projectHandler().newProject(&w);
		HYGRION::Disc & disc = w.projectHandler().project().m_discretization;
		disc.m_xSteps.set(2, 0.1, "m");
		disc.m_ySteps.set(3, 0.2, "m");
		disc.m_zSteps.set(1, 1, "m");
		w.onUpdateActions();
		QTimer::singleShot(500, &w, [&w]() { QMetaObject::invokeMethod(&w, "on_actionReportsInputData_triggered"); });
		return app.exec();
	}
	std::fprintf(stderr, "Usage: tool_commands_gallery deprecated|vesk|varnak|report [language id]\n");
	return 1;
}
