#include <cstdio>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <QtVela_Directories.h>
#include <QtVela_LanguageHandler.h>
#include <QtVela_Settings.h>
#include <QtVela_Style.h>

int showInputWidgets(QApplication & app);
int showMaterialPanel(QApplication & app);

/*! Shows one window of the widget library for a person to look at (not run by the tests):
		qtvela_gallery question [lang]   the suppressible question box
		qtvela_gallery message [lang]    the suppressible information box
		qtvela_gallery inputs [lang]     the input widgets (qtvela_gallery_inputs.cpp)
		qtvela_gallery materials [lang]  the material selection panel (qtvela_gallery_materials.cpp)
	With a language id ("de"), its translation is installed first (from ../resources/translations
	next to the program). The program uses a settings store of its own in a temporary folder.
*/
int main(int argc, char ** argv) {
	QtVela::Directories::appname = "Hygrion6";
	QTemporaryDir config;
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
	QApplication app(argc, argv);
	const QStringList args = app.arguments();
	const QString what = args.value(1);
	if (what == "inputs")
		return showInputWidgets(app);
	if (what == "materials")
		return showMaterialPanel(app);
	if (what != "question" && what != "message") {
		std::fprintf(stderr, "Usage: qtvela_gallery question|message [language id]\n");
		return 1;
	}
	QtVela::Style::setup();
	if (args.size() > 2) {
		QtVela::LanguageHandler::setup("HygrionGallery", "Gallery", "Hygrion6");
		QtVela::LanguageHandler::instance().installTranslator(args.value(2));
	}

	QtVela::Settings settings("HygrionGallery", "Gallery");
	settings.setDefaults();
	if (what == "question") {
		const int answer = settings.showDoNotShowAgainQuestion(nullptr, "overwriteResults", "Overwrite results",
			"The results folder of this project holds results of an earlier simulation.\n"
			"Do you want to overwrite them?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
		std::printf("answer %d, suppressed %d\n", answer, settings.m_doNotShowAgainDialogs.value("overwriteResults") ? 1 : 0);
	}
	else {
		settings.showDoNotShowAgainMessage(nullptr, "gridHint", "Grid generation",
			"The grid was generated again; element sizes now follow the material borders.");
		std::printf("suppressed %d\n", settings.m_doNotShowAgainDialogs.value("gridHint") ? 1 : 0);
	}
	return 0;
}
