#include <atomic>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QUndoCommand>
#include <QUndoStack>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QKeyEvent>

#include <QAbstractButton>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <KOR_QuantityManager.h>

#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "UrlRecorder.h"
#include <QtVela_AutoUpdater.h>
#include <QtVela_Directories.h>

#include "HyrButtonBar.h"
#include "HyrHelpKey.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrLogWidget.h"
#include "HyrOutputListWidget.h"
#include "HyrOutputQuantitySelectionDialog.h"
#include "HyrProjectPropertiesView.h"
#include "HyrThreadBase.h"
#include "HyrMainWindow.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"
#include "HyrWelcomeScreen.h"

namespace {

QAction * action(HyrMainWindow & w, const char * name) {
	QAction * a = w.findChild<QAction *>(name);
	EXPECT_NE(a, nullptr) << name;
	return a;
}

QDockWidget * dock(HyrMainWindow & w, const char * name) {
	QDockWidget * d = w.findChild<QDockWidget *>(name);
	EXPECT_NE(d, nullptr) << name;
	return d;
}

/*! The docks in creation order with title, whether they may go right, and settings name. */
struct DockRow {
	const char *	m_objectName;
	const char *	m_title;
	const char *	m_settingsName;
};

const DockRow DOCKS[] = {
	{ "MaterialsDockWidget", "Materials", "Materials" },
	{ "InterfaceDockWidget", "Surfaces/Boundaries", "Interface" },
	{ "CCDockWidget", "Climate Conditions", "CC" },
	{ "BCDockWidget", "Boundary Conditions", "BC" },
	{ "ICDockWidget", "Initial Conditions", "IC" },
	{ "KCDockWidget", "Resistances/Contact Conditions", "KC" },
	{ "FCDockWidget", "Sources/Sinks", "FC" },
	{ "ScheduleDockWidget", "Schedules", "Schedule" },
	{ "OutputDockWidget", "Output Files", "Output" },
	{ "OutputGridsDockWidget", "Output Grids", "OutputGrids" },
	{ "LogDockWidget", "Application Log", "Log" },
};

class HyrMainWindowFrameTest : public ::testing::Test {
protected:
	test::SettingsScope		m_settings;
	test::ApplicationLog	m_log;
};

} // namespace


TEST_F(HyrMainWindowFrameTest, DocksMenusAndStartState) {
	HyrMainWindow w;
	QMenu * windowMenu = w.findChild<QMenu *>("menu_Window");
	ASSERT_NE(windowMenu, nullptr);
	const QList<QAction *> windowActions = windowMenu->actions();
	// toggle of the assignment tables, a separator, then one toggle per dock in creation order
	ASSERT_EQ(windowActions.size(), 2 + 11);
	EXPECT_EQ(windowActions[0], action(w, "actionWindowToggleVisibilityAssignmentWindows"));
	EXPECT_TRUE(windowActions[1]->isSeparator());
	std::set<QString> names;
	for (int i = 0; i < 11; ++i) {
		QDockWidget * d = dock(w, DOCKS[i].m_objectName);
		ASSERT_NE(d, nullptr);
		names.insert(d->objectName());
		EXPECT_EQ(d->windowTitle(), DOCKS[i].m_title);
		EXPECT_EQ(windowActions[2 + i], d->toggleViewAction()) << DOCKS[i].m_objectName;
		EXPECT_NE(d->widget(), nullptr);
		const bool log = i == 10;
		EXPECT_EQ(d->allowedAreas(), log ? Qt::DockWidgetAreas(Qt::BottomDockWidgetArea)
										 : Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
		EXPECT_EQ(w.dockWidgetArea(d), log ? Qt::BottomDockWidgetArea : Qt::RightDockWidgetArea);
		// without project: hidden and not to be switched on
		EXPECT_FALSE(d->isVisible());
		EXPECT_FALSE(d->toggleViewAction()->isEnabled());
	}
	EXPECT_EQ(names.size(), 11u);

	// seven menus in order; the Reports menu and all its actions disabled without project
	QStringList menus;
	for (QAction * a : w.menuBar()->actions())
		menus << a->text();
	EXPECT_EQ(menus, QStringList({ "&File", "Edi&t", "&View", "W&indow", "&Tools", "Reports", "&Help" }));
	QMenu * reports = w.findChild<QMenu *>("menu_Reports");
	ASSERT_NE(reports, nullptr);
	EXPECT_FALSE(reports->isEnabled());
	ASSERT_EQ(reports->actions().size(), 4);
	for (QAction * a : reports->actions())
		EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

	// Edit: undo, redo, then the form's entries (two separators in a row) and the language menu
	QMenu * edit = w.findChild<QMenu *>("menu_Edit");
	QStringList editTexts;
	for (QAction * a : edit->actions())
		editTexts << a->text();
	EXPECT_EQ(editTexts, QStringList({ "Undo", "Redo", "&Open project in text editor", "&Clean project",
									   "Run simulation...", "", "", "&Preferences...", "&Application language" }));

	EXPECT_TRUE(w.findChild<HyrWelcomeScreen *>()->isVisibleTo(&w));
	EXPECT_FALSE(w.findChild<HyrButtonBar *>()->isVisibleTo(&w));
	EXPECT_EQ(w.findChild<HyrButtonBar *>()->m_currentView, 1);
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8");
}


TEST_F(HyrMainWindowFrameTest, EveryNavigationButtonAndMenuActionShowsItsIcon) {
	HyrMainWindow w;
	// each navigation button shows an icon; a missing resource leaves a blank button
	HyrButtonBar * bar = w.findChild<HyrButtonBar *>();
	ASSERT_NE(bar, nullptr);
	const QList<QToolButton *> buttons = bar->findChildren<QToolButton *>();
	EXPECT_EQ(buttons.size(), 12);
	for (QToolButton * b : buttons)
		EXPECT_FALSE(b->icon().pixmap(32, 32).isNull()) << b->objectName().toStdString() << " "
			<< b->toolTip().toStdString();
	// an action given an icon in the form must find its picture among the resources
	for (QAction * a : w.findChildren<QAction *>()) {
		if (a->icon().isNull() || a->objectName().isEmpty())
			continue;
		EXPECT_FALSE(a->icon().pixmap(24, 24).isNull()) << a->objectName().toStdString();
	}
}


TEST_F(HyrMainWindowFrameTest, BuiltInQuantities) {
	HyrMainWindow w;
	const KOR::QuantityManager & q = HyrSettings::instance().m_quantityManager;
	EXPECT_EQ(q.size(), 113u);
	std::set<std::string> names;
	for (const KOR::Quantity & quantity : q.quantities())
		EXPECT_TRUE(names.insert(quantity.m_name).second) << quantity.m_name;

	const KOR::Quantity & t = q.firstQuantityWithName("Temperature");
	EXPECT_EQ(t.m_type, KOR::Quantity::STATE);
	EXPECT_EQ(t.m_unit.name(), "C");
	const KOR::Quantity & heat = q.firstQuantityWithName("TotalFluxHeat");
	EXPECT_EQ(heat.m_type, KOR::Quantity::FLUX);
	EXPECT_EQ(heat.m_unit.name(), "W/m2");
	// the stray word between name and unit is ignored
	const KOR::Quantity & expansion = q.firstQuantityWithName("HygricExpansion_X");
	EXPECT_EQ(expansion.m_type, KOR::Quantity::STATE);
	EXPECT_EQ(expansion.m_unit.name(), "m");
	EXPECT_EQ(q.firstQuantityWithName("VOCSource").m_type, KOR::Quantity::SOURCE);
	EXPECT_EQ(q.quantity(0).m_name, "Temperature");
	EXPECT_EQ(q.quantity(110).m_name, "WaterConvectionDensityDifference");
}


TEST_F(HyrMainWindowFrameTest, ActionStatesFollowProjectAndGrid) {
	HyrMainWindow w;
	// "Recent projects" follows the recent-project list instead (test_HyrMainWindowFileCommands.cpp)
	const char * const ALWAYS[] = { "actionFileNew", "actionFileOpen", "actionFileQuit",
		"actionHelpAboutQt", "actionHelpAboutHygrion", "actionHelp2DInputDialogTest", "actionFileImportH5Project",
		"actionFileImportVeskProject", "actionFileImportVarnakProject", "actionEditPreferences",
		"actionViewConstants", "actionViewExternalPostProcessing", "actionHelpCheckForUpdates",
		"actionHelpBugReport", "actionViewMaterialDatabase", "actionHelpVisitDiscussionForum",
		"actionViewMTEOeditor", "actionVisit_tutorial_site", "actionShow_logfile" };
	const char * const PROJECT[] = { "actionFileSave", "actionFileSaveAs", "actionFileExport", "actionFileClose",
		"actionEditTextEditProject", "actionViewShowSimulationView", "actionFileReload",
		"actionWindowToggleVisibilityAssignmentWindows", "actionEditCleanProject", "actionFileCreateVariant",
		"actionViewShowProjectInformation", "actionViewShowConstruction", "actionRunSimulation",
		"actionFileExportFMU", "actionFileSaveAsTemplate", "actionFileOpenProjectDir",
		"actionReportsProjectInformation", "actionAssessment_settings" };
	const char * const ONLY_3D[] = { "actionViewShowPreview3DWidget", "actionExport_X3D" };
	const char * const NOT_3D[] = { "actionReportsInputData", "actionReportsOutputData" };

	struct Case {
		const char *	m_name;
		bool			m_project;
		unsigned int	m_nx, m_ny, m_nz;
	};
	const Case CASES[] = {
		{ "no project", false, 0, 0, 0 },
		{ "1D", true, 3, 1, 1 },
		{ "2D", true, 3, 2, 1 },
		{ "3D", true, 2, 2, 2 },
		{ "2D in x and z", true, 2, 1, 2 },
	};
	QMenu * reports = w.findChild<QMenu *>("menu_Reports");
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_name);
		if (c.m_project) {
			if (!w.projectHandler().isValid()) {
				ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
			}
			test::setGrid(w, c.m_nx, c.m_ny, c.m_nz);
		}
		const bool is3D = c.m_nx > 1 && c.m_ny > 1 && c.m_nz > 1;
		for (const char * name : ALWAYS)
			EXPECT_TRUE(action(w, name)->isEnabled()) << name;
		for (const char * name : PROJECT)
			EXPECT_EQ(action(w, name)->isEnabled(), c.m_project) << name;
		for (const char * name : ONLY_3D)
			EXPECT_EQ(action(w, name)->isEnabled(), c.m_project && is3D) << name;
		for (const char * name : NOT_3D)
			EXPECT_EQ(action(w, name)->isEnabled(), c.m_project && !is3D) << name;
		EXPECT_EQ(reports->isEnabled(), c.m_project);
	}
}


TEST_F(HyrMainWindowFrameTest, ViewSwitchAndDockVisibility) {
	HyrMainWindow w;
	w.show();
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	// first start: every dock shows in the construction view
	for (const DockRow & row : DOCKS)
		EXPECT_TRUE(dock(w, row.m_objectName)->isVisible()) << row.m_objectName;
	EXPECT_FALSE(w.findChild<HyrWelcomeScreen *>()->isVisible());
	EXPECT_TRUE(w.findChild<HyrButtonBar *>()->isVisible());

	// three tab groups and the log on its own
	auto tabbedWith = [&w](const char * name) {
		std::set<QString> s;
		for (QDockWidget * d : w.tabifiedDockWidgets(dock(w, name)))
			s.insert(d->objectName());
		return s;
	};
	EXPECT_EQ(tabbedWith("MaterialsDockWidget"), std::set<QString>({ "OutputDockWidget", "OutputGridsDockWidget" }));
	EXPECT_EQ(tabbedWith("InterfaceDockWidget"), std::set<QString>({ "CCDockWidget", "BCDockWidget" }));
	EXPECT_EQ(tabbedWith("ICDockWidget"), std::set<QString>({ "KCDockWidget", "FCDockWidget", "ScheduleDockWidget" }));
	EXPECT_TRUE(tabbedWith("LogDockWidget").empty());

	// F6 in the construction view keeps the action checked and changes nothing
	QAction * construction = action(w, "actionViewShowConstruction");
	ASSERT_TRUE(construction->isChecked());
	construction->trigger();
	EXPECT_TRUE(construction->isChecked());
	EXPECT_EQ(w.findChild<HyrButtonBar *>()->m_currentView, 1);

	// a closed dock comes back after the simulation view: the remembered state decides
	QDockWidget * materials = dock(w, "MaterialsDockWidget");
	materials->close();
	action(w, "actionViewShowSimulationView")->trigger();
	EXPECT_EQ(w.findChild<HyrButtonBar *>()->m_currentView, 2);
	EXPECT_FALSE(construction->isChecked());
	for (const DockRow & row : DOCKS) {
		EXPECT_FALSE(dock(w, row.m_objectName)->isVisible()) << row.m_objectName;
		EXPECT_FALSE(dock(w, row.m_objectName)->toggleViewAction()->isEnabled()) << row.m_objectName;
	}
	construction->trigger();
	EXPECT_TRUE(materials->isVisible());

	// closing the project in the simulation view does not record the hidden docks
	action(w, "actionViewShowSimulationView")->trigger();
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		action(w, "actionFileClose")->trigger();
	}
	ASSERT_FALSE(w.projectHandler().isValid());
	w.close();
	EXPECT_EQ(HyrSettings::instance().m_visibleDockWidgets.size(), 11);
}


TEST_F(HyrMainWindowFrameTest, StoredDockListDecidesWhichDocksShow) {
	{
		QSettings stored(HyrSettings::instance().m_organization, HyrSettings::instance().m_appName);
		// another letter case and an unknown word show no dock
		stored.setValue("VisibleDockWidgets", "materials,Interface,Unknown");
	}
	HyrMainWindow w;
	w.show();
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	for (const DockRow & row : DOCKS)
		EXPECT_EQ(dock(w, row.m_objectName)->isVisible(), QString(row.m_settingsName) == "Interface")
			<< row.m_objectName;
	// closing the project in the construction view records what shows then
	dock(w, "InterfaceDockWidget")->close();
	dock(w, "LogDockWidget")->show();
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		action(w, "actionFileClose")->trigger();
	}
	w.close();
	EXPECT_EQ(HyrSettings::instance().m_visibleDockWidgets, QStringList({ "Log" }));
}


TEST_F(HyrMainWindowFrameTest, Preview3DRefusesFlatGridsAndReportsConversionErrors) {
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	test::setGrid(w, 3, 2, 1);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		QMetaObject::invokeMethod(&w, "on_actionViewShowPreview3DWidget_triggered");
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_text, "3D preview is only possible for 3D structures");
	}
	test::setGrid(w, 2, 2, 2);
	{
		// a convertible project opens the preview
		test::ModalScript dialogs;
		action(w, "actionViewShowPreview3DWidget")->trigger();
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_className, "HyrPreview3DDialog");
	}
	// a material range whose name no material carries cannot be converted: an error, no preview
	HYGRION::Assignment a(HYGRION::Assignment::ST_MATERIAL);
	a.m_location = HYGRION::Assignment::SL_ELEMENT;
	a.m_referenceName = "Brick";
	a.m_range.set(0, 0, 0, 1, 1, 1);
	w.projectHandler().project().m_assignments.m_assignmentList.push_back(a);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		action(w, "actionViewShowPreview3DWidget")->trigger();
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Error while creating 3D preview");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "No material available!");
	}
}


namespace {

HYGRION::Assignment outputAt(HYGRION::Assignment::location_t location, unsigned int x1, unsigned int y1,
							 unsigned int z1, unsigned int x2, unsigned int y2, unsigned int z2)
{
	HYGRION::Assignment a(HYGRION::Assignment::ST_OUTPUT);
	a.m_location = location;
	a.m_referenceName = "Probe";
	a.m_range.set(x1, y1, z1, x2, y2, z2);
	return a;
}

} // namespace


TEST_F(HyrMainWindowFrameTest, SingleElementOutputsBecomeCoordinatesOnRequest) {
	using HYGRION::Assignment;
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	HYGRION::Project & project = w.projectHandler().project();
	project.m_discretization.m_xSteps.m_data = { 0.1, 0.2, 0.3 };
	project.m_discretization.m_ySteps.m_data = { 1 };
	project.m_discretization.m_zSteps.m_data = { 1 };
	std::vector<Assignment> & list = project.m_assignments.m_assignmentList;

	// nothing to convert: a range of two elements, a single element outside the grid, a material
	// on one element and an output that is a coordinate already (its unused range is one element)
	Assignment coordinate = outputAt(Assignment::SL_COORDINATE, 0, 0, 0, 0, 0, 0);
	coordinate.m_x = 0.25;
	list = { outputAt(Assignment::SL_ELEMENT, 0, 0, 0, 1, 0, 0), outputAt(Assignment::SL_ELEMENT, 3, 0, 0, 3, 0, 0),
			 coordinate };
	Assignment material(Assignment::ST_MATERIAL);
	material.m_location = Assignment::SL_ELEMENT;
	material.m_referenceName = "Brick";
	list.push_back(material);
	const std::vector<Assignment> unconvertible = list;
	{
		test::ModalScript dialogs;
		emit w.projectHandler().fixProjectAfterRead();
		QCoreApplication::processEvents();
		EXPECT_EQ(dialogs.count(), 0);
	}
	EXPECT_TRUE(list == unconvertible);
	EXPECT_EQ(w.undoStack()->count(), 0);

	// element (2, 0, 0) and a side output of one element: both single-element outputs
	list = { material, outputAt(Assignment::SL_ELEMENT, 2, 0, 0, 2, 0, 0), outputAt(Assignment::SL_LEFT, 0, 0, 0, 0, 0, 0) };
	const std::vector<Assignment> before = list;
	{
		test::ModalScript dialogs({ test::click(QMessageBox::No) });
		emit w.projectHandler().fixProjectAfterRead();
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Project Data Upgrade");
	}
	EXPECT_TRUE(list == before);
	EXPECT_EQ(w.undoStack()->count(), 0);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Yes) });
		emit w.projectHandler().fixProjectAfterRead();
		ASSERT_EQ(dialogs.count(), 1);
	}
	ASSERT_EQ(list.size(), 3u);
	EXPECT_TRUE(list[0] == material);
	for (unsigned int i = 1; i < 3; ++i)
		EXPECT_EQ(list[i].m_location, Assignment::SL_COORDINATE) << i;
	EXPECT_NEAR(list[1].m_x, 0.45, 1e-12);
	EXPECT_NEAR(list[1].m_y, 0.5, 1e-12);
	EXPECT_NEAR(list[1].m_z, 0.5, 1e-12);
	EXPECT_NEAR(list[2].m_x, 0.05, 1e-12);
	ASSERT_EQ(w.undoStack()->count(), 1);
	EXPECT_EQ(w.undoStack()->text(0), "Modified assignments");
	w.undoStack()->undo();
	EXPECT_TRUE(project.m_assignments.m_assignmentList == before);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(w.projectHandler().closeProject(&w));
	}
}


namespace {

/*! An edit that only announces a change of the project settings. */
class TouchCommand : public QUndoCommand {
public:
	TouchCommand() : QUndoCommand("Touch") {}
	void redo() override { HyrProjectHandler::instance().setModified(13, nullptr); }
	void undo() override { HyrProjectHandler::instance().setModified(13, nullptr); }
};

} // namespace


TEST_F(HyrMainWindowFrameTest, TitleMarksUnsavedChangesAlsoAfterUndo) {
	test::TempDir tmp;
	const QString dir = QString::fromStdString(tmp.path());
	test::copyBrickMaterial(dir);
	const QString file = test::copyFixture("wall.h6p", dir);
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - unnamed.h6p*");
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(w.projectHandler().closeProject(&w));
	}
	w.projectHandler().loadProject(&w, file);
	ASSERT_TRUE(w.projectHandler().isValid());
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - wall.h6p");
	HyrMainWindow::addUndoCommand(new TouchCommand);
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - wall.h6p*");
	EXPECT_EQ(w.projectHandler().saveProject(&w, file), 0);
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - wall.h6p");
	w.undoStack()->undo();
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - wall.h6p*");
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(w.projectHandler().closeProject(&w));
	}
}


// The position of the undo stack at the last save or load holds the file's state: undoing back
// to it clears the modified mark (title, question on closing), redoing past it sets it again.
// Changes that no undo step holds (a new project, report sketch settings) keep the mark.
TEST_F(HyrMainWindowFrameTest, UndoToTheSavedStateClearsTheModifiedMark) {
	test::TempDir tmp;
	const QString dir = QString::fromStdString(tmp.path());
	test::copyBrickMaterial(dir);
	const QString file = test::copyFixture("wall.h6p", dir);
	HyrMainWindow w;
	HyrProjectHandler & handler = w.projectHandler();
	QUndoStack & stack = *w.undoStack();
	const QString saved = "Hygrion 6.1.8 - wall.h6p";
	const QString modified = saved + "*";
	handler.loadProject(&w, file);
	ASSERT_TRUE(handler.isValid());
	ASSERT_FALSE(handler.isModified());

	HyrMainWindow::addUndoCommand(new test::CommentCommand("first"));
	EXPECT_EQ(w.windowTitle(), modified);
	stack.undo();
	EXPECT_FALSE(handler.isModified());
	EXPECT_EQ(w.windowTitle(), saved);
	EXPECT_FALSE(stack.canUndo());
	stack.redo();
	EXPECT_TRUE(handler.isModified());
	EXPECT_EQ(w.windowTitle(), modified);

	// saved after two steps: that position is the saved one now
	HyrMainWindow::addUndoCommand(new test::CommentCommand("second"));
	ASSERT_EQ(handler.saveProject(&w, file), 0);
	EXPECT_EQ(w.windowTitle(), saved);
	for (const bool expectModified : { true, true }) {
		stack.undo();
		EXPECT_EQ(handler.isModified(), expectModified) << stack.index();
	}
	stack.redo();
	EXPECT_TRUE(handler.isModified());
	stack.redo();
	EXPECT_FALSE(handler.isModified());
	EXPECT_EQ(w.windowTitle(), saved);
	// closing at the saved state asks nothing
	{
		test::ModalScript none;
		HyrMainWindow::addUndoCommand(new test::CommentCommand("third"));
		stack.undo();
		ASSERT_TRUE(handler.closeProject(&w));
		EXPECT_EQ(none.count(), 0) << none.classes();
	}

	// a change of the report sketch settings is no undo step: back at the saved position the
	// project still differs from its file
	handler.loadProject(&w, file);
	ASSERT_TRUE(handler.isValid());
	HyrMainWindow::addUndoCommand(new test::CommentCommand("fourth"));
	HyrSettings::instance().m_reportSettings->setSketchViewOptions(4, 1, V2D::SceneOptions());
	stack.undo();
	EXPECT_TRUE(handler.isModified());
	EXPECT_EQ(w.windowTitle(), modified);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(handler.closeProject(&w));
		EXPECT_EQ(dialogs.count(), 1);
	}

	// a new project has no saved state at all
	ASSERT_TRUE(test::newProject(handler, &w));
	HyrMainWindow::addUndoCommand(new test::CommentCommand("fifth"));
	stack.undo();
	EXPECT_TRUE(handler.isModified());
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - unnamed.h6p*");
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(handler.closeProject(&w));
	}
}


// F1 opens the help page of the view or dialog that has the focus, modal dialogs included; a
// dialog without page of its own gives the help contents, not the page of the view behind it.
// The Help menu begins with the contents.
TEST_F(HyrMainWindowFrameTest, F1OpensTheHelpPageOfTheViewOrDialogInFocus) {
	// no help pages beside the program (the run's own folder): the web addresses
	ASSERT_FALSE(QFileInfo::exists(QtVela::Directories::programDir() + "/help"));
	test::TempDir tmp;
	const QString dir = QString::fromStdString(tmp.path());
	test::copyBrickMaterial(dir);
	const QString file = test::copyFixture("wall.h6p", dir);
	HyrMainWindow w;
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	w.projectHandler().loadProject(&w, file);
	ASSERT_TRUE(w.projectHandler().isValid());
	const HyrSettings & settings = HyrSettings::instance();
	const QUrl contents(settings.helpUrl(HyrSettings::URL_TUTORIAL_SITE), QUrl::TolerantMode);
	const QUrl climate(settings.helpUrl(HyrSettings::URL_HELPER_CLIMATE), QUrl::TolerantMode);
	const QUrl outputs(settings.helpUrl(HyrSettings::URL_HELPER_OUTPUTS), QUrl::TolerantMode);
	ASSERT_NE(contents, climate);
	test::UrlRecorder urls;

	const auto pressF1 = [](QWidget * target) {
		QTest::keyClick(target, Qt::Key_F1);
		QCoreApplication::processEvents();
	};
	// the construction view (its graphics view has the focus) and a dock of outputs
	action(w, "actionViewShowConstruction")->trigger();
	QWidget * grid = w.findChild<HyrConstructionGraphicsView *>();
	ASSERT_NE(grid, nullptr);
	pressF1(grid);
	QWidget * outputList = w.findChild<HyrOutputListWidget *>();
	ASSERT_NE(outputList, nullptr);
	pressF1(outputList);
	// the climate location view
	action(w, "actionViewShowProjectInformation")->trigger();
	QWidget * location = w.findChild<HyrProjectPropertiesView *>();
	ASSERT_NE(location, nullptr);
	QList<QWidget *> inside = location->findChildren<QWidget *>("lineEditLatitude");
	ASSERT_FALSE(inside.isEmpty());
	pressF1(inside.front());
	// and its Help button opens the same page (the installed one, where there is one)
	QList<QPushButton *> helpButton = location->findChildren<QPushButton *>("pushButtonHelp");
	ASSERT_EQ(helpButton.size(), 1);
	helpButton.front()->click();
	EXPECT_EQ(urls.m_urls, (QList<QUrl>{ contents, outputs, climate, climate }));

	// modal dialogs: the quantity selection of the outputs, and the about box without page
	urls.m_urls.clear();
	{
		test::ModalScript dialogs({ [&pressF1](QWidget * d) {
			pressF1(d->focusWidget() != nullptr ? d->focusWidget() : d);
			test::closeModal(d);
		} });
		HyrOutputQuantitySelectionDialog quantities(&w);
		quantities.exec();
		EXPECT_EQ(dialogs.count(), 1);
	}
	{
		test::ModalScript dialogs({ [&pressF1](QWidget * d) {
			pressF1(d);
			test::closeModal(d);
		} });
		action(w, "actionHelpAboutHygrion")->trigger();
		EXPECT_EQ(dialogs.count(), 1);
	}
	EXPECT_EQ(urls.m_urls, (QList<QUrl>{ outputs, contents }));

	// a held key opens the page once; F1 with a modifier is no help key
	urls.m_urls.clear();
	QKeyEvent repeated(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
	QCoreApplication::sendEvent(grid, &repeated);
	QTest::keyClick(grid, Qt::Key_F1, Qt::ShiftModifier);
	EXPECT_TRUE(urls.m_urls.isEmpty());

	QMenu * help = w.findChild<QMenu *>("menu_Help");
	ASSERT_NE(help, nullptr);
	ASSERT_FALSE(help->actions().isEmpty());
	EXPECT_EQ(help->actions().front()->objectName(), "actionHelpContents");
	EXPECT_EQ(help->actions().front()->text(), "Help contents");
	help->actions().front()->trigger();
	EXPECT_EQ(urls.m_urls, QList<QUrl>{ contents });

	test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
	ASSERT_TRUE(w.projectHandler().closeProject(&w));
}

// Without a program that shows web pages, the help key says so and where the page is, in a box
// that does not hold up the window (the desktop services of the offscreen platform open nothing).
TEST_F(HyrMainWindowFrameTest, HelpWithoutABrowserSaysWhereThePageIs) {
	QWidget w;
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	HyrHelpKey::openHelpUrl(&w, QUrl::fromLocalFile("/opt/hygrion/help/index.html").toString());
	QMessageBox * box = w.findChild<QMessageBox *>();
	ASSERT_NE(box, nullptr);
	EXPECT_TRUE(box->isVisible());
	EXPECT_EQ(box->text(), "No program could be started to show the help page '/opt/hygrion/help/index.html'.");
	box->close();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_EQ(w.findChild<QMessageBox *>(), nullptr);
	// with a program there is no box
	test::UrlRecorder urls;
	HyrHelpKey::openHelpUrl(&w, "https://example.org/help");
	EXPECT_EQ(w.findChild<QMessageBox *>(), nullptr);
	EXPECT_EQ(urls.m_urls, QList<QUrl>{ QUrl("https://example.org/help") });
}


TEST_F(HyrMainWindowFrameTest, OnlyEnglishWithoutTranslationFiles) {
	HyrMainWindow w;
	QMenu * languages = w.findChild<QMenu *>("menuLanguage");
	ASSERT_NE(languages, nullptr);
	ASSERT_EQ(languages->actions().size(), 1);
	EXPECT_EQ(languages->actions()[0]->text(), "English");
	EXPECT_EQ(languages->actions()[0]->data().toString(), "en");
	EXPECT_EQ(w.findChild<HyrButtonBar *>()->m_languageMenu->actions(), languages->actions());
	// the shipped German is missing here and said so, once; languages that are not shipped are
	// neither offered nor warned about
	const QString log = w.logWidget()->textEdit()->toPlainText();
	EXPECT_EQ(log.count(QString("Language file '%1' missing.").arg(QtVela::Directories::translationsFilePath("de"))), 1)
		<< log.toStdString();
	EXPECT_EQ(log.count("Language file"), 1) << log.toStdString();
}


TEST_F(HyrMainWindowFrameTest, WorkerQueueRunsOneAtATime) {
	std::vector<std::string> events;
	HyrMainWindow w;
	// queued behind the material database reader of the start, also when that has finished
	// and its results are not taken over yet
	test::TestWorker * first = new test::TestWorker("first", events);
	test::TestWorker * second = new test::TestWorker("second", events);
	first->enqueueWorkerThread();
	second->enqueueWorkerThread();
	ASSERT_TRUE(test::waitFor([&events]() { return !events.empty(); }));
	for (int i = 0; i < 20; ++i)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
	EXPECT_EQ(events, std::vector<std::string>({ "first fetch" }));

	// waiting while the first runs: Abort returns false, the next wait shows the same dialog
	// and ends accepted when the worker finishes
	QWidget * shown = nullptr;
	{
		test::ModalScript dialogs({ [&shown](QWidget * d) {
			shown = d;
			static_cast<QDialog *>(d)->reject();
			// the dialog is shown again: let the next script answer it
			d->setProperty("testHandled", false);
		} });
		EXPECT_FALSE(w.waitForMaterialDBReading());
		EXPECT_EQ(dialogs.count(), 1);
	}
	ASSERT_NE(shown, nullptr);
	EXPECT_EQ(events, std::vector<std::string>({ "first fetch" }));
	{
		QWidget * again = nullptr;
		test::ModalScript dialogs({ [&again, first](QWidget * d) { again = d; first->m_release = true; } });
		EXPECT_TRUE(w.waitForMaterialDBReading());
		EXPECT_EQ(again, shown);
	}
	EXPECT_EQ(events, std::vector<std::string>({ "first fetch", "first store", "second fetch" }));
	second->m_release = true;
	ASSERT_TRUE(test::waitFor([&events]() { return events.size() == 4; }));
	EXPECT_EQ(events.back(), "second store");
	// finished: no dialog
	test::ModalScript none;
	EXPECT_TRUE(w.waitForMaterialDBReading());
	EXPECT_EQ(none.count(), 0);
}


// A worker that has just finished is taken over before the caller may use the lists, even
// while its finished() still waits in the event queue.
TEST_F(HyrMainWindowFrameTest, WaitTakesOverAFinishedWorkerFirst) {
	std::vector<std::string> events;
	HyrMainWindow w;
	// the reader of the start first
	ASSERT_TRUE(w.waitForMaterialDBReading());
	test::TestWorker * worker = new test::TestWorker("worker", events);
	worker->enqueueWorkerThread();
	ASSERT_TRUE(test::waitFor([&events]() { return !events.empty(); }));
	worker->m_release = true;
	// no event processing from here on: the thread ends, its finished() stays queued
	ASSERT_TRUE(worker->wait(QDeadlineTimer(10000)));
	ASSERT_EQ(events, std::vector<std::string>({ "worker fetch" }));
	test::ModalScript none;
	EXPECT_TRUE(w.waitForMaterialDBReading());
	EXPECT_EQ(events, std::vector<std::string>({ "worker fetch", "worker store" }));
	EXPECT_EQ(none.count(), 0);
	// the queued finished() that follows finds nothing more to take over
	for (int i = 0; i < 20; ++i)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
	EXPECT_EQ(events.size(), 2u);
}


TEST_F(HyrMainWindowFrameTest, CloseDoesNotWaitLongForAStubbornWorker) {
	std::vector<std::string> events;
	test::TestWorker * stubborn = nullptr;
	{
		HyrMainWindow w;
		w.show();
		stubborn = new test::TestWorker("stubborn", events, true);
		stubborn->enqueueWorkerThread();
		ASSERT_TRUE(test::waitFor([stubborn]() { return stubborn->isRunning(); }));
		QElapsedTimer clock;
		clock.start();
		EXPECT_TRUE(w.close());
		EXPECT_LT(clock.elapsed(), 1500);
		EXPECT_TRUE(stubborn->isRunning());
	}
	// results are not stored; the test ends the worker itself
	EXPECT_EQ(events, std::vector<std::string>({ "stubborn fetch" }));
	stubborn->m_release = true;
	stubborn->wait();
	delete stubborn;
	QSettings stored(HyrSettings::instance().m_organization, HyrSettings::instance().m_appName);
	EXPECT_TRUE(stored.contains("VisibleDockWidgets"));
	EXPECT_NE(m_log.text().find("Waiting for worker thread to finish."), std::string::npos);
}


namespace {

/*! Sets the file's modification time to 'seconds' after the handler's last-read time. */
void touchAfterLastRead(HyrMainWindow & w, const QString & file, int seconds) {
	QFile f(file);
	ASSERT_TRUE(f.open(QIODevice::ReadWrite));
	ASSERT_TRUE(f.setFileTime(w.projectHandler().lastReadTime().addSecs(seconds), QFileDevice::FileModificationTime));
}

/*! Makes the window active again (a closed message box may leave no window active) and tells
	it that it was activated.
*/
void sendActivation(HyrMainWindow & w) {
	w.activateWindow();
	ASSERT_TRUE(test::waitFor([&w]() { return w.isActiveWindow(); }));
	QEvent activation(QEvent::ActivationChange);
	QCoreApplication::sendEvent(&w, &activation);
}

} // namespace


TEST_F(HyrMainWindowFrameTest, OutsideChangeOfTheProjectFileAsksOnceToReload) {
	test::TempDir tmp;
	const QString dir = QString::fromStdString(tmp.path());
	test::copyBrickMaterial(dir);
	const QString file = test::copyFixture("wall.h6p", dir);
	HyrMainWindow w;
	w.show();
	w.activateWindow();
	ASSERT_TRUE(test::waitFor([&w]() { return w.isActiveWindow(); }));

	// a project that was never saved has no file to compare with
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	{
		test::ModalScript dialogs;
		sendActivation(w);
		EXPECT_EQ(dialogs.count(), 0);
	}
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(w.projectHandler().closeProject(&w));
	}

	w.projectHandler().loadProject(&w, file);
	ASSERT_TRUE(w.projectHandler().isValid());
	HyrMainWindow::addUndoCommand(new TouchCommand);
	ASSERT_TRUE(w.projectHandler().isModified());
	{
		// unchanged file: nothing asked
		test::ModalScript dialogs;
		sendActivation(w);
		EXPECT_EQ(dialogs.count(), 0);
	}
	touchAfterLastRead(w, file, 10);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::No) });
		sendActivation(w);
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Reload project file");
		sendActivation(w);
		EXPECT_EQ(dialogs.count(), 1);
	}
	EXPECT_TRUE(w.projectHandler().isModified());

	touchAfterLastRead(w, file, 10);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Yes) });
		sendActivation(w);
		ASSERT_EQ(dialogs.count(), 1);
	}
	ASSERT_TRUE(w.projectHandler().isValid());
	EXPECT_FALSE(w.projectHandler().isModified());
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - wall.h6p");
	{
		test::ModalScript dialogs;
		sendActivation(w);
		EXPECT_EQ(dialogs.count(), 0);
	}
	ASSERT_TRUE(w.projectHandler().closeProject(&w));
}


TEST_F(HyrMainWindowFrameTest, UpdateCheckReusesItsUpdater) {
	// an address the updater refuses: no request leaves the machine
	HyrSettings::instance().m_urls[HyrSettings::URL_UPDATE_TYPE] = HyrSettings::UrlPair("ftp://example.invalid/update", "");
	HyrMainWindow w;
	test::ModalScript dialogs;
	// the welcome page may hold an updater of its own
	const QList<QtVela::AutoUpdater *> before = w.findChildren<QtVela::AutoUpdater *>();
	QAction * check = action(w, "actionHelpCheckForUpdates");
	check->trigger();
	QList<QtVela::AutoUpdater *> created = w.findChildren<QtVela::AutoUpdater *>();
	for (QtVela::AutoUpdater * u : before)
		created.removeOne(u);
	ASSERT_EQ(created.size(), 1);
	check->trigger();
	test::waitFor([&dialogs]() { return dialogs.count() >= 2; });
	QList<QtVela::AutoUpdater *> after = w.findChildren<QtVela::AutoUpdater *>();
	for (QtVela::AutoUpdater * u : before)
		after.removeOne(u);
	EXPECT_EQ(after, created);
}


TEST_F(HyrMainWindowFrameTest, CloseWritesLastProjectAndWindowStateUnlessCancelled) {
	test::TempDir tmp;
	const QString dir = QString::fromStdString(tmp.path());
	test::copyBrickMaterial(dir);
	const QString file = test::copyFixture("wall.h6p", dir);
	HyrMainWindow w;
	w.show();
	w.projectHandler().loadProject(&w, file);
	ASSERT_TRUE(w.projectHandler().isValid());
	HyrMainWindow::addUndoCommand(new TouchCommand);
	QSettings stored(HyrSettings::instance().m_organization, HyrSettings::instance().m_appName);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Cancel) });
		EXPECT_FALSE(w.close());
		ASSERT_EQ(dialogs.count(), 1);
	}
	EXPECT_TRUE(w.isVisible());
	EXPECT_TRUE(w.projectHandler().isValid());
	EXPECT_TRUE(w.projectHandler().isModified());
	stored.sync();
	EXPECT_FALSE(stored.contains("MainWindowState"));
	EXPECT_FALSE(stored.contains("LastProjectFile"));

	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		EXPECT_TRUE(w.close());
	}
	EXPECT_FALSE(w.projectHandler().isValid());
	stored.sync();
	EXPECT_EQ(stored.value("LastProjectFile").toString(), file);
	EXPECT_FALSE(stored.value("MainWindowState").toByteArray().isEmpty());
	EXPECT_FALSE(stored.value("MainWindowGeometry").toByteArray().isEmpty());
	EXPECT_TRUE(w.restoreState(stored.value("MainWindowState").toByteArray(), 0));

	// closed without project: the last project file is cleared
	w.show();
	EXPECT_TRUE(w.close());
	stored.sync();
	EXPECT_EQ(stored.value("LastProjectFile").toString(), QString());
}


TEST_F(HyrMainWindowFrameTest, ModificationsThatCanChangeTheCheckRerunIt) {
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	struct Case { int m_code; bool m_rerun; };
	const Case cases[] = {
		{ 0, true }, { 1, true }, { 2, true }, { 3, true }, { 4, true }, { 5, true }, { 6, true },
		{ 7, false }, { 8, false }, { 9, false }, { 10, false }, { 11, false }, { 12, false },
		{ 13, true }, { 14, true }, { 15, false }, { 16, false }, { 0xFF0001, true },
	};
	for (const Case & c : cases) {
		const unsigned int before = w.projectCheckRuns();
		w.onProjectModified(c.m_code, nullptr);
		EXPECT_EQ(w.projectCheckRuns() - before, c.m_rerun ? 1u : 0u) << "code " << c.m_code;
	}
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(w.projectHandler().closeProject(&w));
	}
	// without project nothing runs
	const unsigned int before = w.projectCheckRuns();
	w.onProjectModified(0, nullptr);
	EXPECT_EQ(w.projectCheckRuns(), before);
}


TEST_F(HyrMainWindowFrameTest, PackageOnTheCommandLineAsksForADirectory) {
	QString plain = "/some/wall.h6p";
	EXPECT_TRUE(HyrMainWindow::openProjectPackage(nullptr, plain, true));
	EXPECT_EQ(plain, "/some/wall.h6p");
	// the check is case-sensitive, as the file dialogs' filters are
	QString upper = "/some/wall.H6PP";
	EXPECT_TRUE(HyrMainWindow::openProjectPackage(nullptr, upper, false));
	EXPECT_EQ(upper, "/some/wall.H6PP");

	// a package named on the command line is extracted into a directory the user chooses:
	// cancelled, nothing opens
	HyrSettings::instance().m_initialProjectFile = "/some/wall.h6pp";
	test::ModalScript dialogs({ test::cancel() });
	HyrMainWindow w;
	ASSERT_EQ(dialogs.count(), 1);
	EXPECT_EQ(dialogs.m_seen[0].m_title, "Select target directory to extract project package into");
	EXPECT_FALSE(w.projectHandler().isValid());
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8");
	HyrSettings::instance().m_initialProjectFile.clear();
}


// The construction editor's tool row scrolls instead of widening the window: with a project
// and every dock shown the window still fits a screen 1280 pixels wide.
TEST_F(HyrMainWindowFrameTest, FitsANarrowScreen) {
	HyrMainWindow w;
	w.show();
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	QApplication::processEvents();
	EXPECT_LE(w.minimumSizeHint().width(), 1280);
	QScrollArea * row = w.findChild<QScrollArea *>("scrollAreaToolBar");
	ASSERT_NE(row, nullptr);
	EXPECT_NE(row->widget()->findChild<QAbstractButton *>(), nullptr);
}
