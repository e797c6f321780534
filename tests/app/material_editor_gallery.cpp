// Shows the material editor on a real display to look at it (for example under Xvfb):
//   material_editor_gallery editor <material file> [screenshot.png] [de] [tab]
//   material_editor_gallery report [screenshot.png] [de|end]
//   material_editor_gallery dialog <material file> builtin|user [screenshot.png] [de] [tab]
// "editor" shows the editor widget with a copy of the material (never saved), "report" the check
// report of a crafted list with errors, potential errors, warnings and valid items, "dialog" the
// editor dialog on a copy of the material file in a temporary built-in or user database (the
// note it shows first, then the dialog). With a screenshot name the window is saved into it
// after two seconds and the program ends (the dialog's note into "<name>-note.png"); without one
// it stays open. "de" shows the German texts of the build tree's translation; a tab number
// selects the editor's tab before the picture is taken.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QPixmap>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include <KOR_Path.h>

#include <MM_Material.h>
#include <MM_Utils.h>

#include "HyrMaterialEditDialog.h"
#include "HyrMaterialEditWidget.h"
#include "HyrMaterialErrorOrWarningDialog.h"
#include "HyrSettings.h"

namespace {

/*! Saves the widget into the file after two seconds and ends the program. */
void shootLater(QWidget * w, const QString & shot) {
	QTimer::singleShot(2000, w, [w, shot]() {
		w->grab().save(shot);
		// a modal dialog runs its own event loop
		if (QDialog * d = qobject_cast<QDialog *>(w))
			d->accept();
		QApplication::quit();
	});
}

/*! The editor dialog on a copy of the file in a temporary built-in or user database. */
int showDialog(const QString & file, bool builtIn, const QString & shot, bool german, int tab) {
	QTemporaryDir dir;
	HyrSettings settings("KOR", "Hygrion 6.1 gallery");
	settings.setDefaults();
	settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = dir.path() + "/DB_materials";
	settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = dir.path() + "/user/DB_materials";
	const QString folder = settings.m_directories[builtIn ? HyrSettings::DT_MATERIAL_DATABASE : HyrSettings::DT_USER_MATERIAL_DATABASE];
	QDir().mkpath(folder);
	const QString copy = folder + "/" + QFileInfo(file).fileName();
	if (!QFile::copy(file, copy)) {
		std::fprintf(stderr, "Cannot copy '%s'\n", qPrintable(file));
		return 1;
	}
	MM::Material material;
	try {
		material.read(KOR::Path(copy.toStdString()));
	}
	catch (std::exception & ex) {
		std::fprintf(stderr, "%s\n", ex.what());
		return 1;
	}
	HyrMaterialEditDialog dlg(nullptr);
	dlg.setLanguage(german ? "de" : "en");
	if (tab >= 0)
		QTimer::singleShot(100, &dlg, [&dlg, tab]() { dlg.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab); });
	if (!shot.isEmpty()) {
		// first the note, which runs its own event loop, then the dialog
		QTimer::singleShot(1500, &dlg, [shot]() {
			QWidget * note = QApplication::activeModalWidget();
			if (note != nullptr && qobject_cast<HyrMaterialEditDialog *>(note) == nullptr) {
				note->grab().save(QString(shot).replace(".png", "-note.png"));
				if (QDialog * d = qobject_cast<QDialog *>(note))
					d->accept();
			}
		});
		QTimer::singleShot(3500, &dlg, [&dlg, shot]() {
			dlg.grab().save(shot);
			dlg.reject();
		});
	}
	dlg.edit(copy, material);
	return 0;
}

} // namespace

int main(int argc, char ** argv) {
	const QString mode = argc > 1 ? QString(argv[1]) : QString();
	if (argc < 2 || (mode == "editor" && argc < 3) || (mode == "dialog" && argc < 4)) {
		std::fprintf(stderr, "Usage: material_editor_gallery editor <material file> [screenshot.png] [de] [tab]\n"
							 "       material_editor_gallery report [screenshot.png] [de|end]\n"
							 "       material_editor_gallery dialog <material file> builtin|user [screenshot.png] [de] [tab]\n");
		return 2;
	}
	QApplication app(argc, argv);
	Q_INIT_RESOURCE(Hygrion6);
	const bool editor = mode == "editor";
	const bool dialog = mode == "dialog";
	const int shotArg = dialog ? 4 : (editor ? 3 : 2);
	const bool german = argc > shotArg + 1 && QString(argv[shotArg + 1]) == "de";
	// the number locale as the program's language handler sets it: no group separators
	QLocale locale = german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English);
	locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
	QLocale::setDefault(locale);
	QTranslator translator;
	if (german && translator.load("Hygrion6_de", HYGRION_GALLERY_TRANSLATIONS))
		app.installTranslator(&translator);
	const QString shot = argc > shotArg ? QString::fromLocal8Bit(argv[shotArg]) : QString();
	if (dialog)
		return showDialog(QString::fromLocal8Bit(argv[2]), QString(argv[3]) == "builtin", shot, german,
						  argc > shotArg + 2 ? std::atoi(argv[shotArg + 2]) : -1);

	if (!editor) {
		typedef MM::ErrorOrWarning EW;
		const std::vector<EW> results = {
			EW(true, false, EW::MISSING_PARAMETER, MM::FPT_RHO),
			EW(false, false, EW::NO_ERROR, MM::FPT_CE),
			EW(false, false, EW::NO_ERROR, MM::FPT_LAMBDA),
			EW(false, true, EW::FIRST_Y_VALUE, MM::FPT_LAMBDA_THETA_L, MM::FPT_LAMBDA),
			EW(false, false, EW::NO_ERROR, MM::FPT_THETA_L_PC),
			EW(true, true, EW::UNFAVORABLE_STORAGE, MM::FPT_PC_THETA_L, MM::NUM_FPT, std::string(), EW::STRICT_MONOTONY_CHECK_ON),
			EW(false, true, EW::PARAMETER_RELATION, MM::FPT_THETA_POR, MM::FPT_THETA_EFF),
			EW(true, true, EW::CONFLICTING_FUNCTIONS, MM::FPT_DL_THETA_L, MM::FPT_KL_THETA_L, std::string(), EW::KIRCHHOFF_POTENTIAL_OFF),
			EW(false, false, EW::NO_ERROR, MM::FPT_KL_THETA_L),
			EW(true, false, EW::MISSING_PARAMETER, MM::FPT_MEW, MM::FPT_KV_THETA_L),
			EW(false, true, EW::MISSING_PARAMETER, MM::FPT_KG),
			EW(false, false, EW::NO_ERROR, MM::FPT_FLAG_AIR_TIGHT)
		};
		HyrMaterialErrorOrWarningDialog dlg(nullptr);
		if (!shot.isEmpty())
			shootLater(&dlg, shot);
		// "end" after the screenshot name: the end of the report
		if (argc > 3 && QString(argv[3]) == "end") {
			QTimer::singleShot(1000, &dlg, [&dlg]() {
				QTextEdit * text = dlg.findChild<QTextEdit *>("textEdit");
				text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
			});
		}
		dlg.setMaterialCheckResults(results);
		return 0;
	}

	MM::Material material;
	try {
		material.read(KOR::Path(argv[2]));
	}
	catch (std::exception & ex) {
		std::fprintf(stderr, "%s\n", ex.what());
		return 1;
	}
	HyrMaterialEditWidget widget;
	widget.resize(1209, 753);
	widget.setWindowTitle("Material editor");
	widget.setLanguage(german ? "de" : "en", nullptr);
	// as the editor dialog does before every material
	widget.setReadOnly(false);
	widget.setMaterial(material);
	if (argc > shotArg + 2)
		widget.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(std::atoi(argv[shotArg + 2]));
	widget.show();
	// the capability strip is drawn at the label's size: once more when the window is laid out
	QTimer::singleShot(200, &widget, [&widget]() { widget.checkMaterial(false); });
	if (!shot.isEmpty())
		shootLater(&widget, shot);
	return app.exec();
}
