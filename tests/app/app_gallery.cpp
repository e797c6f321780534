/*! A program to look at the main program's widgets as a user sees them (under Xvfb):

	hygrion_app_gallery welcome [lang]   the welcome page with two recent projects (the second one
	                                     missing), an example with thumbnail, news and an update
	                                     notice served by a small server on 127.0.0.1
	hygrion_app_gallery bars [lang]      the navigation bar beside a tool bar
	hygrion_app_gallery projectcheck [lang]
	                                     the project check result dialog with errors, potential
	                                     errors and warnings (shown), a deprecated material selected
	hygrion_app_gallery simulation lang project.h6p [tab]
	                                     the solver and performance option pages (tab 0 or 1
	                                     shown) beside the simulation start page, the project
	                                     loaded
	hygrion_app_gallery runrequest [lang] [note]
	                                     the run request dialog; with a note, without continuing
	                                     and with that note
	hygrion_app_gallery help [lang] [page.html]
	                                     the help dialog (with the page, when given), then the
	                                     date input dialog

	Home and data folders are temporary, so nothing of the developer's is read or changed. The
	examples folder is the one beside this program (build folder).
*/
#include <cstdio>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <HYGRION_Project.h>

#include <QtVela_DateTimeInputDialog.h>
#include <QtVela_Directories.h>
#include <QtVela_LanguageHandler.h>

#include "HyrAssignmentsTableWidget.h"
#include "HyrButtonBar.h"
#include "HyrConstants.h"
#include "HyrCoordinateAssignmentSelectionDialog.h"
#include "HyrMainWindow.h"
#include "HyrMaterialCheckDialog.h"
#include "HyrSettings.h"
#include "HyrShowHelpDialog.h"
#include "HyrSimulationPerformanceOptions.h"
#include "HyrSimulationRunRequestDialog.h"
#include "HyrSimulationSolverOptions.h"
#include "HyrSimulationStartWidget.h"
#include "HyrToolBar.h"
#include "HyrWelcomeScreen.h"
#include "ProjectCheckTestSupport.h"
#include "TestHttpServer.h"

namespace {

void writeFile(const QString & path, const QByteArray & bytes) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
		std::fprintf(stderr, "Cannot write '%s'.\n", qPrintable(path));
}

void writeProject(const QString & path, const QString & projectInfo) {
	writeFile(path, ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject fileVersion=\"6.1\">\n"
					 + projectInfo + "\n</HygrionProject>\n").toUtf8());
}

/*! A thumbnail: a wall section of two layers. */
void writeThumbnail(const QString & path, int width) {
	QImage image(width, width * 2 / 3, QImage::Format_RGB32);
	image.fill(Qt::white);
	QPainter p(&image);
	p.fillRect(QRect(0, 0, width * 2 / 3, image.height()), QColor(178, 96, 64));
	p.fillRect(QRect(width * 2 / 3, 0, width / 3, image.height()), QColor(230, 220, 150));
	p.setPen(Qt::black);
	p.drawRect(image.rect().adjusted(0, 0, -1, -1));
	p.end();
	QDir().mkpath(QFileInfo(path).absolutePath());
	image.save(path, "PNG");
}

int showWelcome(QApplication & app, HyrSettings & settings) {
	test::TestHttpServer server;
	server.setBody("/news.html",
		"[lang:en]<h2>Hygrion 6.1.9 released</h2><p>Faster moisture storage functions and a new "
		"<a href=\"https://www.hygrion.org/news\">climate data import</a>.</p>"
		"[lang:de]<h2>Hygrion 6.1.9 erschienen</h2><p>Schnellere Feuchtespeicherfunktionen.</p>");
	server.setBody("/update.txt", "linux:Setup_6.1.9_x64.tar.gz\nlinux-sha256:"
				   "0000000000000000000000000000000000000000000000000000000000000000\n---HeaderEnd---\n");
	settings.m_urls[HyrSettings::URL_UPDATE_TYPE] = HyrSettings::UrlPair(server.url("/update.txt"), QString());
	settings.m_urls[HyrSettings::URL_NEWS_FILE] = HyrSettings::UrlPair(server.url("/news.html"), QString());

	const QString projects = QDir::homePath() + "/projects";
	const QString wall = projects + "/Brick & mortar/wall <north>.h6p";
	writeProject(wall, "<ProjectInfo created=\"2025-03-02 09:14\" lastEdited=\"2025-11-20 16:40\">"
					   "<Comment>Solid brick wall, &lt;b&gt;interior insulation&lt;/b&gt; with calcium silicate.</Comment>"
					   "</ProjectInfo>");
	writeThumbnail(QtVela::Directories::userDataDir() + "/thumbs/wall <north>.h6p.png", settings.m_thumbNailSize);
	settings.m_recentProjects = QStringList{ wall, projects + "/old/roof.h6p" };

	const QString examples = QtVela::Directories::databasesDir() + "/examples";
	QDir(examples).removeRecursively();
	const QString example = examples + "/Brick/two_layer_wall.h6p";
	writeProject(example, "<ProjectInfo><Comment>Validation case: drying of a two-layer wall.</Comment></ProjectInfo>");
	writeThumbnail(example + ".png", 150);

	HyrWelcomeScreen screen(nullptr);
	screen.resize(1200, 700);
	screen.updateWelcomePage();
	screen.show();
	const int result = app.exec();
	QDir(examples).removeRecursively();
	return result;
}

int showBars(QApplication & app) {
	QWidget window;
	QHBoxLayout * layout = new QHBoxLayout(&window);
	HyrButtonBar * buttonBar = new HyrButtonBar(&window);
	const char * const icons[] = { ":/gfx/actions/32x32/fileopen_32x32.png", ":/gfx/actions/32x32/filesave_32x32.png",
								   ":/gfx/actions/32x32/exit_32x32.png" };
	int i = 0;
	for (QToolButton * button : buttonBar->findChildren<QToolButton *>()) {
		if (button == buttonBar->m_toolButtonSwitchLanguage)
			continue;
		QAction * action = new QAction(QIcon(icons[i % 3]), QString("Action %1").arg(i + 1), &window);
		button->setDefaultAction(action);
		++i;
	}
	buttonBar->m_languageMenu->addAction("English");
	buttonBar->m_languageMenu->addAction("Deutsch");
	layout->addWidget(buttonBar);

	QVBoxLayout * right = new QVBoxLayout;
	HyrToolBar * toolBar = new HyrToolBar(&window);
	toolBar->addToolButton(new QAction(QIcon(icons[0]), "Open", &window));
	toolBar->addToolButton(new QAction(QIcon(icons[1]), "Save", &window));
	toolBar->addSeparator();
	toolBar->addToolButton(new QAction(QIcon(icons[2]), "Quit", &window));
	QAction * grid = new QAction(QIcon(icons[1]), "Generate grid", &window);
	toolBar->addPushButton(grid, 140);
	toolBar->setButtonStyleSheet(grid, "font-weight: bold");
	right->addWidget(toolBar);
	right->addStretch(1);
	layout->addLayout(right, 1);
	window.resize(700, 800);
	window.show();
	return app.exec();
}

/*! A project of 4 columns of 0.25 m and 3 rows of 0.5 m with two materials, an interface and
	a coordinate output; the main window only provides handler and undo stack.
*/
void makeAssignmentsProject() {
	HyrProjectHandler & h = HyrProjectHandler::instance();
	h.createProject();
	HYGRION::Project & p = h.project();
	p.m_discretization.m_xSteps.m_data = { 0.25, 0.25, 0.25, 0.25 };
	p.m_discretization.m_ySteps.m_data = { 0.5, 0.5, 0.5 };
	const char * const names[] = { "Brick", "Outside", "Plaster", "Probe" };
	const HYGRION::Assignment::type_t types[] = { HYGRION::Assignment::ST_MATERIAL, HYGRION::Assignment::ST_INTERFACE,
		HYGRION::Assignment::ST_MATERIAL, HYGRION::Assignment::ST_OUTPUT };
	for (int i = 0; i < 4; ++i) {
		HYGRION::Assignment a(types[i]);
		a.m_referenceName = names[i];
		a.m_range.set(0, 0, 0, i == 2 ? 0 : 3, 2, 0);
		if (i == 1)
			a.m_location = HYGRION::Assignment::SL_LEFT;
		if (i == 3) {
			a.m_location = HYGRION::Assignment::SL_COORDINATE;
			a.m_x = 0.75;
			a.m_y = 1.25;
		}
		p.m_assignments.m_assignmentList.push_back(a);
	}
}


/*! The material and the output assignments table as two docks would show them; the second
	material row is retyped with a range outside the grid, so that it shows the refused marking.
*/
int showAssignments(QApplication & app) {
	HyrMainWindow mainWindow;
	makeAssignmentsProject();
	QWidget window;
	window.setWindowTitle("Assignments tables");
	QVBoxLayout * layout = new QVBoxLayout(&window);
	for (int type : { HYGRION::Assignment::ST_MATERIAL, HYGRION::Assignment::ST_OUTPUT }) {
		HyrAssignmentsTableWidget * table = new HyrAssignmentsTableWidget(&window);
		table->setAssignmentType(type);
		QObject::connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, table,
						 [table]() { table->updateTable(); });
		table->updateTable();
		layout->addWidget(table);
	}
	HyrAssignmentsTableWidget * materials = window.findChild<HyrAssignmentsTableWidget *>();
	QTableWidget * cells = materials->findChild<QTableWidget *>("tableWidgetAssignments");
	cells->selectRow(0);
	cells->item(1, 0)->setText("0 2 5 7");
	window.resize(420, 320);
	window.show();
	return app.exec();
}


/*! The coordinate dialog for element (2, 1), coordinates chosen. */
int showCoordinateDialog(QApplication & app) {
	HyrMainWindow mainWindow;
	makeAssignmentsProject();
	HyrCoordinateAssignmentSelectionDialog dialog(nullptr);
	QTimer::singleShot(0, &dialog, [&dialog]() {
		dialog.findChild<QRadioButton *>("radioButtonCoordinate")->setChecked(true);
	});
	HYGRION::Assignment sel(HYGRION::Assignment::ST_OUTPUT);
	sel.m_range.set(2, 1, 0, 2, 1, 0);
	dialog.select(2, 1, sel);
	Q_UNUSED(app);
	return 0;
}


/*! The project check result dialog with a mixed result, warnings shown, the finding on a
	deprecated material selected.
*/
int showProjectCheck() {
	HyrMaterialCheckDialog dialog(test::mixedCheckResult(), nullptr);
	QTimer::singleShot(0, &dialog, [&dialog]() {
		dialog.findChild<QCheckBox *>("checkBoxShowWarnings")->setChecked(true);
		QTreeWidget * tree = dialog.findChild<QTreeWidget *>("treeWidget");
		tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
	});
	return dialog.exec();
}


/*! The option pages in tabs beside the start page, as the simulation view shows them. */
int showSimulation(QApplication & app, const QString & projectFile, int tab) {
	HyrMainWindow mainWindow;
	QSplitter window;
	window.setWindowTitle("Simulation pages");
	QTabWidget * tabs = new QTabWidget(&window);
	tabs->addTab(new HyrSimulationSolverOptions(tabs), "Solver Options");
	tabs->addTab(new HyrSimulationPerformanceOptions(tabs), "Performance Options");
	window.addWidget(tabs);
	window.addWidget(new HyrSimulationStartWidget(&window));
	tabs->setCurrentIndex(tab);
	HyrProjectHandler::instance().loadProject(nullptr, projectFile);
	window.resize(1100, 560);
	window.show();
	return app.exec();
}


/*! The run request dialog; its answer is printed. */
int showRunRequest(const QString & note) {
	HyrSimulationRunRequestDialog dialog(nullptr);
	if (!note.isEmpty())
		dialog.setContinueChoice(false, note);
	std::printf("answer %d\n", dialog.request());
	return 0;
}


/*! The help dialog, on the given page when there is one, and after it the date input dialog. */
int showHelp(const QString & page) {
	HyrShowHelpDialog help(nullptr);
	if (!page.isEmpty())
		help.textBrowser()->setSource(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
	help.exec();
	QtVela::DateTimeInputDialog date(nullptr);
	return date.exec();
}

} // namespace


int main(int argc, char ** argv) {
	QTemporaryDir home(QDir::tempPath() + "/hygrion-app-gallery-XXXXXX");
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
	// a language id as second argument: its translation from the resources folder beside the
	// program (copy the built translations there to use it)
	const QString langId = argc > 2 ? QString(argv[2]) : QString("en");
	QtVela::LanguageHandler::setLangId(langId);
	QtVela::LanguageHandler::instance().installTranslator(langId);

	if (mode == "welcome")
		return showWelcome(app, settings);
	if (mode == "bars")
		return showBars(app);
	if (mode == "assignments")
		return showAssignments(app);
	if (mode == "coordinate")
		return showCoordinateDialog(app);
	if (mode == "projectcheck")
		return showProjectCheck();
	if (mode == "simulation" && argc > 3)
		return showSimulation(app, QString::fromLocal8Bit(argv[3]), argc > 4 ? QString(argv[4]).toInt() : 0);
	if (mode == "runrequest")
		return showRunRequest(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
	if (mode == "help")
		return showHelp(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
	std::fprintf(stderr, "Usage: hygrion_app_gallery welcome|bars|assignments|coordinate|projectcheck|runrequest|help [language id]\n"
				 "       hygrion_app_gallery simulation language project.h6p [tab]\n");
	return 1;
}
