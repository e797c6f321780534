#include "SolverUIMain.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QPlainTextEdit>
#include <QSize>
#include <QStyle>
#include <QStyleHints>

#include <KOR_Exception.h>
#include <KOR_MessageHandlerRegistry.h>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>

#include <STEPRA_SolverControlFramework.h>

#include <QtVela_WindowGeometry.h>

#include <HS_Banner.h>

#include <QtVela_Display.h>

#include "InfoDialog.h"
#include "SolverMainWindow.h"
#include "SolverThread.h"

namespace {

/*! Shows the text in a modal information dialog. */
void showInfo(const std::string & text) {
	InfoDialog dialog;
	dialog.textEdit()->setPlainText(QString::fromUtf8(text.c_str()));
	dialog.exec();
}

/*! The collected lines joined by line feeds (none after the last). */
std::string joined(const std::vector<std::string> & lines) {
	std::string text;
	for (std::size_t i = 0; i < lines.size(); ++i) {
		if (i > 0)
			text += '\n';
		text += lines[i];
	}
	return text;
}


/*! Parses the command line and answers what needs no solver window: the help page, the version
	(exit code 0) or the argument errors (exit code 1), each as the text to show. -1 when the
	program goes on to its window with 'args'.
*/
int answerCommandLine(int argc, char * argv[], HYGRION::ArgParser & args, ConsoleMessageHandler & console,
					  std::string & text)
{
	const char * const FUNC_ID = "[main]";
	args.setAppName("HygrionSolverUI");
	try {
		args.parse(argc, argv);
		// a misspelt option would otherwise be ignored
		args.refuseUnknownOptions(FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		// a thread count out of range or an unknown option: an argument error
		ex.writeMsgStackToError();
		KOR::KOR_Message("Use 'HygrionSolverUI --help' for help.", KOR::MSG_ERROR, FUNC_ID, -1);
		text = joined(console.m_lines);
		return 1;
	}

	if (static_cast<const KOR::ArgParser &>(args).option("help") == "true") {
		std::ostringstream help;
		args.printHelp(help);
		text = help.str();
		return 0;
	}

	if (args.flagEnabled(KOR::SolverArgsParser::OPT_VERSION)) {
		KOR::KOR_Message(std::string(HS::BANNER) + "\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		HYGRION_MODEL::Model::printVersionStrings();
		STEPRA::SolverControlFramework::printVersionInfo();
		text = joined(console.m_lines);
		return 0;
	}

	std::ostringstream ignored;
	if (args.handleErrors(ignored)) {
		text = joined(console.m_lines);
		return 1;
	}
	return -1;
}

} // namespace


int solverUIWithoutDisplay(int argc, char * argv[]) {
	ConsoleMessageHandler console;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&console);
	HYGRION::ArgParser args;
	std::string text;
	const int exitCode = answerCommandLine(argc, argv, args, console, text);
	if (exitCode < 0) {
		std::cerr << QtVela::noDisplayMessage("HygrionSolverUI");
		return 1;
	}
	// the help page ends in a line feed, the collected lines do not
	if (!text.empty() && text.back() != '\n')
		text += '\n';
	(exitCode == 0 ? std::cout : std::cerr) << text;
	return exitCode;
}


int solverUIMain(int argc, char * argv[]) {
	const char * const FUNC_ID = "[main]";
	QApplication::setWindowIcon(QIcon(QStringLiteral(":/Hygrion6.ico")));
	// the charts and the console view are made for the light scheme
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
	QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#else
	QApplication::setPalette(QApplication::style()->standardPalette());
#endif

	// every dialog of the program (the start-up texts, the solver window, the chart export's
	// file dialog and messages) within the screen it opens on, for as long as the program runs
	QObject dialogsInScreen;
	QtVela::keepDialogsInScreen(&dialogsInScreen);

	ConsoleMessageHandler console;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&console);

	HYGRION::ArgParser args;
	std::string text;
	const int answered = answerCommandLine(argc, argv, args, console, text);
	if (answered >= 0) {
		showInfo(text);
		return answered;
	}

	std::unique_ptr<SolverMainWindow> window(new SolverMainWindow);
	// 1200 x 800, but on a smaller screen no larger than it, frame included
	window->resize(QtVela::sizeWithinScreen(window.get(), QSize(1200, 800)));
	QtVela::keepInScreenWhileShown(window.get());
	window->show();
	try {
		window->setupAndRunSolver(args);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		KOR::KOR_Message("Critical error.", KOR::MSG_ERROR, FUNC_ID, -1);
		window.reset();
		return 1;
	}

	const int exitCode = QApplication::exec();
	window.reset();
	return exitCode;
}
