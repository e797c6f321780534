#include "HyrMainWindow.h"
#include "ui_HyrMainWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDateTime>
#include <QDockWidget>
#include <QFile>
#include <QScreen>
#include <QStyle>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Quantity.h>

#include <HYGRION_Project.h>
#include <KOR_UnitVector.h>

#include <MM_Material.h>

#include <QtVela_AutoUpdater.h>
#include <QtVela_Directories.h>
#include <QtVela_FileDialogLocale.h>
#include <QtVela_LanguageHandler.h>
#include <QtVela_WindowGeometry.h>

#include "HyrButtonBar.h"
#include "HyrCCBCListWidget.h"
#include "HyrConditionListWidget.h"
#include "HyrAboutDialog.h"
#include "HyrConstants.h"
#include "HyrConstantsWidget.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrConstructionWidget.h"
#include "HyrFatalError.h"
#include "HyrHelpKey.h"
#include "HyrInput2DConstructionDialog.h"
#include "HyrInterfaceListWidget.h"
#include "HyrLogWidget.h"
#include "HyrMaterialDBWidget.h"
#include "HyrMaterialCheckDialog.h"
#include "HyrMaterialListWidget.h"
#include "HyrMaterialStatus.h"
#include "HyrMessageHandler.h"
#include "HyrOutputGridListWidget.h"
#include "HyrOutputListWidget.h"
#include "HyrPreferencesDialog.h"
#include "HyrPreview3DDialog.h"
#include "HyrUndoAssignments.h"
#include "HyrProjectPropertiesView.h"
#include "HyrScheduleListWidget.h"
#include "HyrSettings.h"
#include "HyrSimulationView.h"
#include "HyrThreadBase.h"
#include "HyrThreadMaterialDBUpdater.h"
#include "HyrScreenForWidget.h"
#include "HyrWelcomeScreen.h"
#include "X3D_HygrionGeometrie.h"

namespace {

/*! Version number of the dock arrangement kept while another view than the construction view
	is shown (the settings store the window state with version 0).
*/
const int DOCK_LAYOUT_VERSION = 1;

} // namespace

std::atomic<HyrMainWindow *> HyrMainWindow::m_self{nullptr};


HyrMainWindow::HyrMainWindow() :
	QMainWindow(nullptr),
	m_ui(new Ui::HyrMainWindow),
	m_undoStack(new QUndoStack(this))
{
	m_self = this;
	m_ui->setupUi(this);

	m_logWidget = new HyrLogWidget(this);
	// without the program's handler (tests, other hosts) the log view stays empty
	if (HyrMessageHandler * handler = dynamic_cast<HyrMessageHandler *>(KOR::MessageHandlerRegistry::instance().activeHandler()))
		connect(handler, &HyrMessageHandler::msgReceived, m_logWidget, &HyrLogWidget::onMsgReceived);

	// central area: welcome page, navigation bar and the three views; onUpdateActions() shows
	// the welcome page or the bar with one view
	QHBoxLayout * centralLayout = new QHBoxLayout;
	m_welcomeScreen = new HyrWelcomeScreen(this);
	centralLayout->addWidget(m_welcomeScreen);
	centralLayout->setContentsMargins(0, 0, 0, 0);
	centralLayout->setSpacing(0);
	m_ui->centralWidget->setLayout(centralLayout);
	m_welcomeScreen->updateWelcomePage();

	connect(m_welcomeScreen, &HyrWelcomeScreen::openProjectClicked, this, &HyrMainWindow::on_actionFileOpen_triggered);
	connect(m_welcomeScreen, &HyrWelcomeScreen::softwareUpdateRequested, this, &HyrMainWindow::on_actionHelpCheckForUpdates_triggered);
	connect(m_welcomeScreen, &HyrWelcomeScreen::newProjectClicked, this, &HyrMainWindow::on_actionFileNew_triggered);
	connect(m_welcomeScreen, &HyrWelcomeScreen::openProject, this, &HyrMainWindow::onOpenProjectByFilename);
	connect(m_welcomeScreen, &HyrWelcomeScreen::openExample, this, &HyrMainWindow::onOpenExampleByFilename);
	connect(m_welcomeScreen, &HyrWelcomeScreen::openTemplate, this, &HyrMainWindow::onOpenTemplateByFilename);
	connect(m_welcomeScreen, &HyrWelcomeScreen::updateRecentList, this, &HyrMainWindow::onUpdateRecentProjects);
	connect(m_welcomeScreen, &HyrWelcomeScreen::importH5ProjectClicked, this, &HyrMainWindow::on_actionFileImportH5Project_triggered);

	connect(&m_projectHandler, &HyrProjectHandler::updateActions, this, &HyrMainWindow::onUpdateActions);
	connect(&m_projectHandler, &HyrProjectHandler::modified, this, &HyrMainWindow::onProjectModified);
	connect(&m_projectHandler, &HyrProjectHandler::projectLoaded, this, &HyrMainWindow::onProjectLoaded);
	connect(&m_projectHandler, &HyrProjectHandler::fixProjectAfterRead, this, &HyrMainWindow::onFixProjectAfterRead);
	connect(&m_projectHandler, &HyrProjectHandler::updateRecentProjects, this, &HyrMainWindow::onUpdateRecentProjects);

	m_recentProjectsMenu = new QMenu(this);
	m_ui->actionFileRecentProjects->setMenu(m_recentProjectsMenu);
	onUpdateRecentProjects();

	loadQuantities();

	m_navigationBar = new HyrButtonBar(this);
	centralLayout->addWidget(m_navigationBar);
	m_navigationBar->m_toolButtonAbout->setDefaultAction(m_ui->actionHelpAboutHygrion);
	m_navigationBar->m_toolButtonNew->setDefaultAction(m_ui->actionFileNew);
	m_navigationBar->m_toolButtonOpen->setDefaultAction(m_ui->actionFileOpen);
	m_navigationBar->m_toolButtonSave->setDefaultAction(m_ui->actionFileSave);
	m_navigationBar->m_toolButtonProjectInformation->setDefaultAction(m_ui->actionViewShowProjectInformation);
	m_navigationBar->m_toolButtonConstruction->setDefaultAction(m_ui->actionViewShowConstruction);
	m_navigationBar->m_toolButtonSimulation->setDefaultAction(m_ui->actionViewShowSimulationView);
	m_navigationBar->m_toolButtonPostProcessing->setDefaultAction(m_ui->actionViewExternalPostProcessing);
	m_navigationBar->m_toolButtonQuit->setDefaultAction(m_ui->actionFileQuit);
	m_ui->actionViewShowConstruction->setChecked(true);
	connect(m_navigationBar, &HyrButtonBar::currentViewChanged, this, &HyrMainWindow::onNavigationBarViewChanged);

	m_projectPropertiesView = new HyrProjectPropertiesView(this);
	centralLayout->addWidget(m_projectPropertiesView);
	m_constructionWidget = new HyrConstructionWidget(this);
	centralLayout->addWidget(m_constructionWidget);
	connect(m_constructionWidget, &HyrConstructionWidget::projectCheckRequested, this,
			&HyrMainWindow::onProjectCheckRequested);
	m_simulationView = new HyrSimulationView(this);
	centralLayout->addWidget(m_simulationView);

	QAction * undoAction = m_undoStack->createUndoAction(this, tr("Undo"));
	undoAction->setIcon(QIcon(":/gfx/actions/24x24/undo.png"));
	undoAction->setShortcut(QKeySequence(tr("Ctrl+Z")));
	QAction * redoAction = m_undoStack->createRedoAction(this, tr("Redo"));
	redoAction->setShortcut(QKeySequence(tr("Ctrl+Shift+Z")));
	redoAction->setIcon(QIcon(":/gfx/actions/24x24/redo.png"));
	// undo and redo head the Edit menu, before the form's own entries
	const QList<QAction *> editActions = m_ui->menu_Edit->actions();
	m_ui->menu_Edit->addAction(undoAction);
	m_ui->menu_Edit->addAction(redoAction);
	for (QAction * a : editActions)
		m_ui->menu_Edit->addAction(a);

	for (QAction * a : m_ui->menu_Reports->actions())
		a->setEnabled(false);
	m_ui->menu_Reports->setEnabled(false);

	// the help pages installed with the program: their contents heads the Help menu, and F1
	// opens the page of the view or dialog in focus
	new HyrHelpKey(this);
	QAction * helpContents = new QAction(tr("Help contents"), this);
	helpContents->setObjectName("actionHelpContents");
	helpContents->setStatusTip(tr("F1 opens the help page of the view or dialog in focus."));
	connect(helpContents, &QAction::triggered, this, [this]() { openHelpUrl(HyrSettings::URL_TUTORIAL_SITE); });
	m_ui->menu_Help->insertAction(m_ui->menu_Help->actions().value(0, nullptr), helpContents);
	// the open and save dialogs give the sizes and dates of the files in the program's language
	new QtVela::FileDialogLocale(this);
	// every dialog of the program within the screen it opens on, its buttons on the screen
	QtVela::keepDialogsInScreen(this);

	// undo and redo change the modified mark as a push does: back at the saved state the
	// project counts as unmodified again
	connect(m_undoStack, &QUndoStack::indexChanged, this, &HyrMainWindow::onUndoStackIndexChanged);

	m_navigationBar->m_toolButtonUndo->setDefaultAction(undoAction);
	m_navigationBar->m_toolButtonRedo->setDefaultAction(redoAction);

	setupDockWidgets();

	HyrSettings & settings = HyrSettings::instance();
	QByteArray geometry;
	QByteArray state;
	settings.readMainWindowSettings(geometry, state);
	if (!state.isEmpty())
		restoreState(state, 0);
	else
		m_firstDockWidth = true;
	// The stored geometry is applied when the window is first shown, fitted into the screen: here
	// the welcome page and the three views still stand side by side in the central area (the
	// views are hidden only when the first view is chosen), and a geometry restored now would
	// grow the window to the sum of their minimum widths (about twice the screen), which the
	// end of the session would then store.
	// First start: at show, nine tenths of the screen (the docks and the construction editor need
	// the room; the size stored at the end of a session counts from then on).
	m_geometryAtShow = geometry;
	m_fitToScreenAtShow = true;
	// a window manager's frame comes only after the show and may push the window off the screen
	QtVela::keepInScreenWhileShown(this);

	onUpdateActions();

	// which docks the construction view shows; unknown words and other letter cases show none
	for (const auto & dock : docksInShowOrder())
		m_dockWidgetVisibility[dock.first] = settings.m_visibleDockWidgets.contains(dock.second, Qt::CaseSensitive);

	// the languages the program ships with; a missing file of one of them is warned about
	for (const QString & langId : QtVela::LanguageHandler::shippedLanguages())
		addLanguageAction(langId, QtVela::LanguageHandler::languageName(langId));

	QFile styleSheet(":/style/H6.qss");
	if (styleSheet.open(QIODevice::ReadOnly))
		setStyleSheet(QString::fromLatin1(styleSheet.readAll()));

	settings.readWeatherStationDatabase();

	// material functions that fail their checks are reported as warnings in the program
	MM::Material::m_useStrictConsistencyChecking = false;

	// the material database is read in the background from the start
	HyrThreadMaterialDBUpdater * reader = new HyrThreadMaterialDBUpdater;
	reader->enqueueWorkerThread();

	if (!settings.m_initialProjectFile.isEmpty())
		loadProjectOrPackage(settings.m_initialProjectFile, false);
}


HyrMainWindow::~HyrMainWindow() {
	// the workers belong to the window (their QObject parent): those done and waiting for their
	// deferred deletion go with it. One still queued (the material database reader of a window
	// destroyed while it reads, or whose finished() was not delivered any more) goes now when
	// it has not started or has ended. A running one is asked to stop and awaited briefly (the
	// reader ends before its next file), so that it does not run on into the end of the
	// process; one that does not end by then cannot be destroyed and goes once it has ended
	for (HyrThreadBase * worker : m_workerThreads) {
		disconnect(worker, nullptr, this, nullptr);
		worker->setParent(nullptr);
		if (worker->isRunning()) {
			worker->stop();
			if (!worker->wait(QDeadlineTimer(2000, Qt::CoarseTimer))) {
				connect(worker, &QThread::finished, worker, &QObject::deleteLater);
				if (!worker->isFinished())
					continue;
			}
		}
		// (ended, perhaps while the deletion above was arranged: its pending deletion goes with it)
		worker->wait();
		delete worker;
	}
	m_workerThreads.clear();
	delete m_ui;
	// the commands go before the project they refer to
	delete m_undoStack;
	delete m_materialDBWidget;
	m_self = nullptr;
}


HyrMainWindow * HyrMainWindow::instance() {
	HyrMainWindow * self = m_self;
	if (self == nullptr)
		hyrFatalError("[HyrMainWindow::instance]",
					  "You must not access HyrMainWindow::instance() when there is no HyrMainWindow instance (anylonger).");
	return self;
}


void HyrMainWindow::addUndoCommand(QUndoCommand * command) {
	HyrMainWindow * w = instance();
	w->m_undoStack->push(command);
	w->updateWindowTitle();
}


void HyrMainWindow::loadQuantities() {
	const char * const FUNC_ID = "[HyrMainWindow::HyrMainWindow]";
	KOR::QuantityManager & quantities = HyrSettings::instance().m_quantityManager;
	QFile definitions(":/quantities.txt");
	if (definitions.open(QIODevice::ReadOnly | QIODevice::Text)) {
		try {
			quantities.read(definitions.readAll().toStdString());
		}
		catch (KOR::Exception & ex) {
			ex.writeMsgStackToError();
		}
	}
	else {
		KOR::KOR_Message(tr("Error reading quantities.txt.").toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	quantities.addQuantity(KOR::Quantity(KOR::Quantity::FLUX, "TotalFluxHeat",
										 tr("Summation flux for energy balance equation").toStdString(),
										 KOR::Unit("W/m2"), KOR::Color::fromHtml("#FF0000")));
	quantities.addQuantity(KOR::Quantity(KOR::Quantity::FLUX, "TotalFluxMoisture",
										 tr("Summation flux for moisture balance equation").toStdString(),
										 KOR::Unit("kg/m2s"), KOR::Color::fromHtml("#0000FF")));
}


QDockWidget * HyrMainWindow::addDock(const char * objectName, const QString & title, QWidget * content,
									 Qt::DockWidgetAreas allowedAreas, Qt::DockWidgetArea area)
{
	QDockWidget * dock = new QDockWidget(this);
	dock->setObjectName(objectName);
	dock->setContentsMargins(0, 0, 0, 0);
	dock->setWindowTitle(title);
	dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
					  | QDockWidget::DockWidgetFloatable);
	dock->setAllowedAreas(allowedAreas);
	m_ui->menu_Window->addAction(dock->toggleViewAction());
	dock->setWidget(content);
	addDockWidget(area, dock);
	return dock;
}


void HyrMainWindow::setupDockWidgets() {
	HyrConstructionGraphicsView * view = m_constructionWidget->graphicsView();
	const Qt::DockWidgetAreas rightOrBottom = Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea;

	m_materialListWidget = new HyrMaterialListWidget(this, view);
	connect(m_materialListWidget, &HyrMaterialListWidget::materialCheckRequested, this, &HyrMainWindow::onMaterialCheckRequested);
	m_materialsDockWidget = addDock("MaterialsDockWidget", tr("Materials"), m_materialListWidget,
									rightOrBottom, Qt::RightDockWidgetArea);
	m_interfaceListWidget = new HyrInterfaceListWidget(this, view);
	m_interfaceDockWidget = addDock("InterfaceDockWidget", tr("Surfaces/Boundaries"), m_interfaceListWidget,
									rightOrBottom, Qt::RightDockWidgetArea);
	m_ccListWidget = new HyrCCBCListWidget(this, true);
	m_ccDockWidget = addDock("CCDockWidget", tr("Climate Conditions"), m_ccListWidget,
							 rightOrBottom, Qt::RightDockWidgetArea);
	m_bcListWidget = new HyrCCBCListWidget(this, false);
	m_bcDockWidget = addDock("BCDockWidget", tr("Boundary Conditions"), m_bcListWidget,
							 rightOrBottom, Qt::RightDockWidgetArea);
	m_initialConditionListWidget = new HyrConditionListWidget(this, 2, view);
	m_initialConditionDockWidget = addDock("ICDockWidget", tr("Initial Conditions"), m_initialConditionListWidget,
										   rightOrBottom, Qt::RightDockWidgetArea);
	m_contactConditionListWidget = new HyrConditionListWidget(this, 4, view);
	m_contactConditionDockWidget = addDock("KCDockWidget", tr("Resistances/Contact Conditions"),
										   m_contactConditionListWidget, rightOrBottom, Qt::RightDockWidgetArea);
	m_fieldConditionListWidget = new HyrConditionListWidget(this, 3, view);
	m_fieldConditionDockWidget = addDock("FCDockWidget", tr("Sources/Sinks"), m_fieldConditionListWidget,
										 rightOrBottom, Qt::RightDockWidgetArea);
	m_scheduleListWidget = new HyrScheduleListWidget(this);
	m_scheduleDockWidget = addDock("ScheduleDockWidget", tr("Schedules"), m_scheduleListWidget,
								   rightOrBottom, Qt::RightDockWidgetArea);
	m_outputListWidget = new HyrOutputListWidget(this, view);
	m_outputDockWidget = addDock("OutputDockWidget", tr("Output Files"), m_outputListWidget,
								 rightOrBottom, Qt::RightDockWidgetArea);
	m_outputGridListWidget = new HyrOutputGridListWidget(this);
	m_outputGridDockWidget = addDock("OutputGridsDockWidget", tr("Output Grids"), m_outputGridListWidget,
									 rightOrBottom, Qt::RightDockWidgetArea);
	m_logDockWidget = addDock("LogDockWidget", tr("Application Log"), m_logWidget,
							  Qt::BottomDockWidgetArea, Qt::BottomDockWidgetArea);

	tabifyDockWidget(m_materialsDockWidget, m_outputDockWidget);
	tabifyDockWidget(m_outputDockWidget, m_outputGridDockWidget);
	tabifyDockWidget(m_interfaceDockWidget, m_ccDockWidget);
	tabifyDockWidget(m_ccDockWidget, m_bcDockWidget);
	tabifyDockWidget(m_initialConditionDockWidget, m_contactConditionDockWidget);
	tabifyDockWidget(m_contactConditionDockWidget, m_fieldConditionDockWidget);
	tabifyDockWidget(m_fieldConditionDockWidget, m_scheduleDockWidget);

	setAssignmentWindowsVisible(false);
	m_materialListWidget->resize(250, 300);
}


std::vector<std::pair<QDockWidget *, const char *>> HyrMainWindow::docksInShowOrder() const {
	return {
		{m_materialsDockWidget, "Materials"},
		{m_interfaceDockWidget, "Interface"},
		{m_outputDockWidget, "Output"},
		{m_outputGridDockWidget, "OutputGrids"},
		{m_ccDockWidget, "CC"},
		{m_bcDockWidget, "BC"},
		{m_initialConditionDockWidget, "IC"},
		{m_contactConditionDockWidget, "KC"},
		{m_fieldConditionDockWidget, "FC"},
		{m_scheduleDockWidget, "Schedule"},
		{m_logDockWidget, "Log"}
	};
}


void HyrMainWindow::highlightAssignments(const std::vector<HYGRION::Assignment> & assignments) {
	m_constructionWidget->graphicsView()->highlightAssignments(assignments);
	emit assignmentsHighlighted(assignments);
}


HyrMaterialDBWidget * HyrMainWindow::materialDBWidget() {
	if (m_materialDBWidget == nullptr)
		m_materialDBWidget = new HyrMaterialDBWidget;
	return m_materialDBWidget;
}


void HyrMainWindow::setAssignmentWindowsVisible(bool visible) {
	m_materialListWidget->setAssignmentWindowVisible(visible);
	m_interfaceListWidget->setAssignmentWindowVisible(visible);
	m_outputListWidget->setAssignmentWindowVisible(visible);
	m_initialConditionListWidget->setAssignmentWindowVisible(visible);
	m_contactConditionListWidget->setAssignmentWindowVisible(visible);
	m_fieldConditionListWidget->setAssignmentWindowVisible(visible);
}


void HyrMainWindow::storeDockWidgetVisibility() {
	for (const auto & dock : docksInShowOrder())
		m_dockWidgetVisibility[dock.first] = dock.first->isVisible();
}


void HyrMainWindow::onNavigationBarViewChanged(int view) {
	m_projectPropertiesView->hide();
	m_constructionWidget->hide();
	m_simulationView->hide();
	// The least size of the central area follows at once: each dock shown below makes the window
	// lay out its parts, and with the least width of the view just hidden (the climate location
	// is nearly as wide as the screen) and the docks beside it the window would have to grow
	// beyond the screen; a window manager then gives up the maximized state.
	m_ui->centralWidget->layout()->activate();
	// the docks go with the construction view: their arrangement is kept for its return
	if (view != 1 && isVisible() && shownRightDock() != nullptr)
		m_dockLayout = saveState(DOCK_LAYOUT_VERSION);
	QTimer::singleShot(0, this, &HyrMainWindow::arrangeAfterViewSwitch);
	if (view == 1) {
		for (const auto & dock : docksInShowOrder()) {
			dock.first->setVisible(m_dockWidgetVisibility[dock.first]);
			dock.first->toggleViewAction()->setEnabled(true);
		}
		m_constructionWidget->show();
		return;
	}
	for (const auto & dock : docksInShowOrder()) {
		dock.first->hide();
		dock.first->toggleViewAction()->setEnabled(false);
	}
	if (view == 2)
		m_simulationView->show();
	else if (view == 0)
		m_projectPropertiesView->show();
}


void HyrMainWindow::arrangeAfterViewSwitch() {
	if (isVisible() && m_navigationBar->m_currentView == 1) {
		if (!m_dockLayout.isEmpty()) {
			restoreState(m_dockLayout, DOCK_LAYOUT_VERSION);
			m_dockLayout.clear();
		}
		else if (m_firstDockWidth) {
			if (QDockWidget * right = shownRightDock()) {
				// three tenths of the window, more where the material names need it to be seen
				// whole, but at most two fifths (a longer name is elided; its tool tip shows it)
				const int names = m_materialListWidget->widthForWholeNames()
								  + 2 * style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, right);
				resizeDocks({ right }, { std::clamp(names, width() * 3 / 10, width() * 2 / 5) }, Qt::Horizontal);
				m_firstDockWidth = false;
			}
		}
	}
	// the window keeps the tab bars of its dock groups as its own children, and makes new ones
	// when the groups change
	for (QTabBar * tabs : findChildren<QTabBar *>(Qt::FindDirectChildrenOnly)) {
		tabs->setElideMode(Qt::ElideNone);
		tabs->setUsesScrollButtons(true);
	}
	if (isVisible())
		QtVela::fitWindowIntoScreen(this);
}


QDockWidget * HyrMainWindow::shownRightDock() const {
	for (const auto & dock : docksInShowOrder())
		if (dock.first->isVisible() && !dock.first->isFloating() && dockWidgetArea(dock.first) == Qt::RightDockWidgetArea)
			return dock.first;
	return nullptr;
}


bool HyrMainWindow::projectIs3D() const {
	if (!m_projectHandler.isValid())
		return false;
	const HYGRION::Disc & disc = m_projectHandler.project().m_discretization;
	return disc.m_xSteps.size() > 1 && disc.m_ySteps.size() > 1 && disc.m_zSteps.size() > 1;
}


void HyrMainWindow::onUpdateActions() {
	const bool haveProject = m_projectHandler.isValid();
	const bool is3D = projectIs3D();
	if (haveProject) {
		if (m_projectCheckOutdated)
			runProjectCheck();
	}
	else {
		// clears the result
		runProjectCheck();
	}

	for (QAction * a : {m_ui->actionFileSave, m_ui->actionFileSaveAs, m_ui->actionFileCreateVariant,
						m_ui->actionFileExport, m_ui->actionFileReload, m_ui->actionFileClose,
						m_ui->actionFileExportFMU})
		a->setEnabled(haveProject);
	m_ui->actionExport_X3D->setEnabled(is3D);
	for (QAction * a : {m_ui->actionFileOpenProjectDir, m_ui->actionEditTextEditProject, m_ui->actionRunSimulation,
						m_ui->actionEditCleanProject, m_ui->actionViewShowProjectInformation,
						m_ui->actionViewShowConstruction, m_ui->actionViewShowSimulationView})
		a->setEnabled(haveProject);
	m_ui->actionViewShowPreview3DWidget->setEnabled(is3D);
	m_ui->actionFileSaveAsTemplate->setEnabled(haveProject);
	m_ui->actionWindowToggleVisibilityAssignmentWindows->setEnabled(haveProject);

	if (!haveProject) {
		m_undoStack->clear();
		// the docks shown in the construction view come back with the next project
		if (m_navigationBar->m_currentView == 1)
			storeDockWidgetVisibility();
		for (const auto & dock : docksInShowOrder())
			dock.first->toggleViewAction()->setEnabled(false);
		for (const auto & dock : docksInShowOrder())
			dock.first->hide();
		// the views go before the welcome page comes: shown side by side for a moment, their
		// minimum widths add up and the window grows to the sum (and keeps that size)
		m_constructionWidget->hide();
		m_projectPropertiesView->hide();
		m_simulationView->hide();
	}

	m_welcomeScreen->setVisible(!haveProject);
	m_navigationBar->setVisible(haveProject);
	m_navigationBar->setEnabled(haveProject);

	if (haveProject) {
		// saved or just loaded: this position of the undo stack holds the file's state
		if (!m_projectHandler.isModified())
			m_undoStack->setClean();
		onNavigationBarViewChanged(m_navigationBar->m_currentView);
		updateWindowTitle();
		m_ui->menu_Reports->setEnabled(true);
		m_ui->actionReportsProjectInformation->setEnabled(true);
		m_ui->actionAssessment_settings->setEnabled(true);
		m_ui->actionReportsInputData->setEnabled(!is3D);
		m_ui->actionReportsOutputData->setEnabled(!is3D);
	}
	else {
		setWindowTitle(QString("Hygrion %1").arg(HYR_LONG_VERSION));
		m_welcomeScreen->updateWelcomePage();
		m_ui->menu_Reports->setEnabled(false);
		m_ui->actionReportsProjectInformation->setEnabled(false);
		m_ui->actionAssessment_settings->setEnabled(false);
	}
}


void HyrMainWindow::onUndoStackIndexChanged() {
	m_projectHandler.undoStackPositionChanged(m_undoStack->isClean());
	updateWindowTitle();
}


void HyrMainWindow::updateWindowTitle() {
	if (!m_projectHandler.isValid()) {
		setWindowTitle(QString("Hygrion %1").arg(HYR_LONG_VERSION));
		return;
	}
	const QString projectFile = m_projectHandler.projectFile();
	QString name = projectFile.isEmpty() ? tr("unnamed.h6p") : QFileInfo(projectFile).fileName();
	if (m_projectHandler.isModified())
		name += "*";
	setWindowTitle(QString("Hygrion %1 - %2").arg(HYR_LONG_VERSION, name));
}


void HyrMainWindow::showEvent(QShowEvent * event) {
	if (m_fitToScreenAtShow) {
		m_fitToScreenAtShow = false;
		if (!QtVela::restoreGeometryOnScreen(this, m_geometryAtShow)) {
			if (QScreen * screen = screen_for_widget(this)) {
				const QRect available = screen->availableGeometry();
				resize(available.size() * 0.9);
				move(available.center() - rect().center());
			}
		}
		m_geometryAtShow.clear();
		// the docks of a project opened before the first show
		QTimer::singleShot(0, this, &HyrMainWindow::arrangeAfterViewSwitch);
	}
	QMainWindow::showEvent(event);
}


void HyrMainWindow::closeEvent(QCloseEvent * event) {
	setFocus(Qt::OtherFocusReason);
	HyrSettings & settings = HyrSettings::instance();
	if (m_projectHandler.isValid()) {
		const QString projectFile = m_projectHandler.projectFile();
		if (!m_projectHandler.closeProject(this)) {
			event->ignore();
			return;
		}
		settings.m_lastProjectFile = projectFile;
	}
	else {
		settings.m_lastProjectFile.clear();
	}

	if (!m_workerThreads.isEmpty()) {
		HyrThreadBase * worker = m_workerThreads.front();
		disconnect(worker, &QThread::finished, this, &HyrMainWindow::onWorkerThreadFinished);
		worker->stop();
		KOR::KOR_Message((tr("Waiting for worker thread to finish.") + "\n").toStdString(), KOR::MSG_PROGRESS,
						 "[HyrMainWindow::closeEvent]", 1);
		// the log dock goes with the window: later messages go to the default handler
		KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
		worker->wait(QDeadlineTimer(1000, Qt::CoarseTimer));
	}

	m_constructionWidget->writeSettings();

	settings.m_visibleDockWidgets.clear();
	for (const auto & dock : docksInShowOrder())
		if (m_dockWidgetVisibility[dock.first])
			settings.m_visibleDockWidgets.append(dock.second);

	// a window that a layout pass pushed beyond the screen is stored as it fits on it
	QtVela::fitWindowIntoScreen(this);
	settings.write(saveGeometry(), saveState(0));
	event->accept();
}


void HyrMainWindow::addWorkerThread(HyrThreadBase * worker) {
	worker->setParent(this);
	m_workerThreads.append(worker);
	startNextWorkerThread();
}


void HyrMainWindow::startNextWorkerThread() {
	// a first worker that has finished but whose finished() is not delivered yet is not
	// started a second time: its store() comes first
	if (m_workerThreads.isEmpty() || m_workerThreads.front()->isRunning() || m_workerThreads.front()->isFinished())
		return;
	HyrThreadBase * worker = m_workerThreads.front();
	connect(worker, &QThread::finished, this, &HyrMainWindow::onWorkerThreadFinished);
	worker->fetch();
	worker->start(QThread::LowPriority);
}


void HyrMainWindow::onWorkerThreadFinished() {
	if (m_workerThreads.isEmpty())
		return;
	if (m_threadProgressDialog != nullptr && m_threadProgressDialog->isVisible())
		m_threadProgressDialog->accept();
	HyrThreadBase * worker = m_workerThreads.front();
	worker->store();
	worker->deleteLater();
	m_workerThreads.removeFirst();
	checkDeprecatedMaterials();
	startNextWorkerThread();
}


bool HyrMainWindow::waitForMaterialDBReading() {
	// a worker that has finished but whose finished() is not delivered yet would replace the
	// lists right after the caller began to use them: its results are taken over first
	if (!m_workerThreads.isEmpty() && m_workerThreads.front()->isFinished()) {
		m_workerThreads.front()->wait();
		QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
	}
	if (m_workerThreads.isEmpty() || !m_workerThreads.front()->isRunning())
		return true;
	if (m_threadProgressDialog == nullptr)
		m_threadProgressDialog = new QProgressDialog(tr("Please wait while material database is being read."),
													 tr("Abort"), 0, 0, this);
	return m_threadProgressDialog->exec() == QDialog::Accepted;
}


void HyrMainWindow::on_actionFileQuit_triggered() {
	close();
}


void HyrMainWindow::on_actionEditPreferences_triggered() {
	if (m_preferencesDialog == nullptr)
		m_preferencesDialog = new HyrPreferencesDialog(this);
	m_preferencesDialog->edit(0);
}


void HyrMainWindow::switchView(int view, QAction * viewAction) {
	// triggering the checked action of the current view unchecks it: check it again
	if (m_navigationBar->m_currentView == view) {
		viewAction->setChecked(true);
		return;
	}
	m_navigationBar->setCurrentView(view);
}


void HyrMainWindow::on_actionViewShowProjectInformation_triggered() {
	switchView(0, m_ui->actionViewShowProjectInformation);
}


void HyrMainWindow::on_actionViewShowConstruction_triggered() {
	switchView(1, m_ui->actionViewShowConstruction);
}


void HyrMainWindow::on_actionViewShowSimulationView_triggered() {
	switchView(2, m_ui->actionViewShowSimulationView);
}


void HyrMainWindow::on_actionWindowToggleVisibilityAssignmentWindows_triggered() {
	// the material list decides for all six lists
	setAssignmentWindowsVisible(!m_materialListWidget->isAssignmentWindowVisible());
}


void HyrMainWindow::on_actionViewMaterialDatabase_triggered() {
	if (!waitForMaterialDBReading())
		return;
	HyrMaterialDBWidget * dialog = materialDBWidget();
	dialog->showMaximized();
	dialog->exec();
}


void HyrMainWindow::on_actionViewShowPreview3DWidget_triggered() {
	if (!projectIs3D()) {
		QMessageBox::critical(this, tr("3D preview"), tr("3D preview is only possible for 3D structures"));
		return;
	}
	try {
		X3D_HygrionGeometrie geometry;
		geometry.convertH6pToX3D(m_projectHandler.project());
		HyrPreview3DDialog dialog(this);
		dialog.setProject(&m_projectHandler.project());
		dialog.setSceneData(geometry);
		dialog.exec();
	}
	catch (KOR::Exception & ex) {
		QMessageBox::critical(this, tr("Error while creating 3D preview"), QString::fromStdString(ex.what()));
	}
}


void HyrMainWindow::on_actionHelpAboutHygrion_triggered() {
	HyrAboutDialog dialog(this);
	dialog.exec();
}


void HyrMainWindow::on_actionViewConstants_triggered() {
	HyrConstantsWidget dialog(this);
	dialog.exec();
}


void HyrMainWindow::on_actionHelpAboutQt_triggered() {
	QMessageBox::aboutQt(this, tr("About Qt..."));
}


void HyrMainWindow::on_actionHelp2DInputDialogTest_triggered() {
	HyrInput2DConstructionDialog dialog(this);
	dialog.exec();
}


void HyrMainWindow::on_actionHelpCheckForUpdates_triggered() {
	if (m_autoUpdater == nullptr)
		m_autoUpdater = new QtVela::AutoUpdater(this);
	// interactive, and a version the user chose to skip is offered again when asked for
	m_autoUpdater->checkForUpdateInfo(HyrSettings::instance().helpUrl(0), HYR_LONG_VERSION, true, QString());
}


void HyrMainWindow::openHelpUrl(int urlType) {
	HyrHelpKey::openHelpUrl(this, HyrSettings::instance().helpUrl(urlType));
}


void HyrMainWindow::on_actionHelpBugReport_triggered() {
	openHelpUrl(2);
}


void HyrMainWindow::on_actionHelpVisitDiscussionForum_triggered() {
	openHelpUrl(3);
}


void HyrMainWindow::on_actionVisit_tutorial_site_triggered() {
	openHelpUrl(4);
}


void HyrMainWindow::onProjectModified(int modificationType, void * data) {
	Q_UNUSED(data)
	switch (modificationType) {
		case 0 : case 1 : case 2 : case 3 : case 4 : case 5 : case 6 :
		case 13 : case 14 : case 0xFF0001 :
			m_projectCheckOutdated = true;
			if (m_projectHandler.isValid())
				runProjectCheck();
			break;
		default : ;
	}
	// also changes that come without an undo step (sketch settings) show the mark
	updateWindowTitle();
}


bool HyrMainWindow::runProjectCheck(QString * failure) {
	const char * const FUNC_ID = "[HyrMainWindow::runProjectCheck]";
	++m_projectCheckRuns;
	if (!m_projectHandler.isValid()) {
		m_projectCheckMessages.clear();
		m_projectCheckMaxSeverity = 0;
		m_projectCheckOutdated = false;
		if (m_materialListWidget != nullptr)
			m_materialListWidget->setMaterialStatuses(QHash<QString, HyrMaterialStatus>());
		m_constructionWidget->setProjectCheckStatus(0, 0);
		return true;
	}
	// the previous result stays after a failure, which must not stop the caller (an action update)
	QString failed;
	try {
		m_projectCheckMessages = m_checkProjectReplacement
			? m_checkProjectReplacement(m_projectHandler.project(), m_projectHandler)
			: HyrProjectCheck::checkProject(m_projectHandler.project(), m_projectHandler);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		failed = QString::fromStdString(ex.what()).trimmed();
		KOR::KOR_Message(tr("The project check failed.").toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	catch (std::exception & ex) {
		failed = QString::fromUtf8(ex.what()).trimmed();
		KOR::KOR_Message(tr("The project check failed: %1").arg(failed).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	catch (...) {
		failed = tr("The project check failed with an error of unknown type.");
		KOR::KOR_Message(failed.toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	if (failure != nullptr)
		*failure = failed;
	m_projectCheckMaxSeverity = 0;
	for (const HyrProjectCheckObject & object : m_projectCheckMessages)
		m_projectCheckMaxSeverity = std::max(m_projectCheckMaxSeverity, object.m_severity);
	// also after a failure: the next qualifying modification runs the check again
	m_projectCheckOutdated = false;
	if (m_materialListWidget != nullptr)
		m_materialListWidget->setMaterialStatuses(collectMaterialStatuses(m_projectHandler.project(), m_projectHandler,
																		  m_projectCheckMessages));
	m_constructionWidget->setProjectCheckStatus(m_projectCheckMaxSeverity, static_cast<int>(m_projectCheckMessages.size()));
	return failed.isEmpty();
}


void HyrMainWindow::showProjectCheckDialog() {
	if (m_projectHandler.isValid())
		runProjectCheck();
	HyrMaterialCheckDialog dialog(m_projectCheckMessages, this);
	if (m_projectHandler.isValid() && !m_projectHandler.projectFile().isEmpty())
		dialog.setExportDirectory(QFileInfo(m_projectHandler.projectFile()).absolutePath());
	connect(&dialog, &HyrMaterialCheckDialog::editProjectObjectRequested, this,
			&HyrMainWindow::onProjectCheckObjectEditRequested);
	connect(&dialog, &HyrMaterialCheckDialog::replaceDeprecatedMaterialRequested, this,
			&HyrMainWindow::onProjectCheckReplaceDeprecatedMaterialRequested);
	dialog.exec();
}


void HyrMainWindow::onProjectLoaded() {
	m_checkDeprecatedMaterialsPending = true;
	QTimer::singleShot(0, this, &HyrMainWindow::checkDeprecatedMaterials);
}


namespace {

/*! Step widths of one grid direction in m. */
std::vector<double> stepsInMeters(const KOR::UnitVector & steps) {
	KOR::UnitVector meters = steps;
	meters.convert(KOR::Unit("m"));
	return meters.m_data;
}

/*! Centre of element 'index' along a direction with the given step widths. */
double elementCentre(const std::vector<double> & steps, unsigned int index) {
	double pos = 0;
	for (unsigned int i = 0; i < index; ++i)
		pos += steps[i];
	return pos + 0.5*steps[index];
}

} // namespace


void HyrMainWindow::onFixProjectAfterRead() {
	if (!m_projectHandler.isValid())
		return;
	const HYGRION::Project & project = m_projectHandler.project();
	const std::vector<double> xSteps = stepsInMeters(project.m_discretization.m_xSteps);
	const std::vector<double> ySteps = stepsInMeters(project.m_discretization.m_ySteps);
	const std::vector<double> zSteps = stepsInMeters(project.m_discretization.m_zSteps);
	HYGRION::Assignments assignments = project.m_assignments;
	bool converted = false;
	for (HYGRION::Assignment & a : assignments.m_assignmentList) {
		const HYGRION::Range & r = a.m_range;
		if (a.m_type != HYGRION::Assignment::ST_OUTPUT || a.m_location == HYGRION::Assignment::SL_COORDINATE
			|| r.x1 != r.x2 || r.y1 != r.y2 || r.z1 != r.z2)
		{
			continue;
		}
		if (r.x1 >= xSteps.size() || r.y1 >= ySteps.size() || r.z1 >= zSteps.size())
			continue;
		a.m_location = HYGRION::Assignment::SL_COORDINATE;
		a.m_x = elementCentre(xSteps, r.x1);
		a.m_y = elementCentre(ySteps, r.y1);
		a.m_z = elementCentre(zSteps, r.z1);
		converted = true;
	}
	if (!converted)
		return;
	const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("Project Data Upgrade"),
		tr("One or more output assignments reference a single element. Such outputs can be converted to "
		   "coordinate assignments, which makes grid generation much easier. Convert these assignments "
		   "to coordinate assignments?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
	if (answer != QMessageBox::Yes)
		return;
	(new HyrUndoAssignments(tr("Modified assignments"), assignments))->push();
}


void HyrMainWindow::addLanguageAction(const QString & langId, const QString & languageName) {
	const QString translationFile = QtVela::Directories::translationsFilePath(langId);
	if (langId != "en" && !QFileInfo::exists(translationFile)) {
		KOR::KOR_Message(tr("Language file '%1' missing.").arg(translationFile).toStdString(),
						 KOR::MSG_WARNING, "[HyrMainWindow::addLanguageAction]", -1);
		return;
	}
	QAction * a = new QAction(languageName, this);
	a->setData(langId);
	a->setIcon(QIcon(QString(":/gfx/languages/%1.png").arg(langId)));
	a->setIconVisibleInMenu(true);
	connect(a, &QAction::triggered, this, &HyrMainWindow::onActionSwitchLanguage);
	m_ui->menuLanguage->addAction(a);
	m_navigationBar->m_languageMenu->addAction(a);
}


void HyrMainWindow::onActionSwitchLanguage() {
	QAction * a = qobject_cast<QAction *>(sender());
	if (a == nullptr)
		return;
	HyrSettings::instance().m_langId = a->data().toString();
	QMessageBox::information(this, tr("Languange changed"), tr("Please restart the software to activate the new language!"));
}


void HyrMainWindow::changeEvent(QEvent * event) {
	const char * const FUNC_ID = "[HyrMainWindow::changeEvent]";
	if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_projectHandler.isValid()
		&& !m_projectHandler.projectFile().isEmpty())
	{
		const QDateTime fileTime = QFileInfo(m_projectHandler.projectFile()).fileTime(QFileDevice::FileModificationTime);
		const QDateTime lastRead = m_projectHandler.lastReadTime();
		if (fileTime > lastRead) {
			KOR::KOR_Message((tr("Last read time '%1', last modified '%2', asking for update.")
							  .arg(lastRead.toString(Qt::TextDate).trimmed(), fileTime.toString(Qt::TextDate).trimmed())
							  + "\n").toStdString(), KOR::MSG_PROGRESS, FUNC_ID, 4);
			// asked once per change of the file, whatever the answer
			m_projectHandler.updateLastReadTime();
			const int answer = QMessageBox::question(this, tr("Reload project file"),
				tr("The project file has been modified by an external application. When reloading this project "
				   "file all unsaved changes will be lost. Reload modified project file?"),
				QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
			if (answer == QMessageBox::Yes) {
				m_projectHandler.reloadProject(this);
				KOR::KOR_Message((tr("New last read time '%1'.")
								  .arg(m_projectHandler.lastReadTime().toString(Qt::TextDate).trimmed()) + "\n").toStdString(),
								 KOR::MSG_PROGRESS, FUNC_ID, 4);
				if (m_projectHandler.isValid())
					saveThumbNail();
			}
		}
	}
	QMainWindow::changeEvent(event);
}
