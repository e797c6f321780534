#include "HyrMainWindow.h"
#include "ui_HyrMainWindow.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUndoStack>

#include <KOR_MessageHandlerRegistry.h>

#include "HyrConstants.h"
#include "HyrFatalError.h"
#include "HyrLogWidget.h"
#include "HyrMessageHandler.h"
#include "HyrSettings.h"

std::atomic<HyrMainWindow *> HyrMainWindow::m_self{nullptr};

namespace {

/*! Settings name of the log dock in "VisibleDockWidgets". */
const char * const LOG_DOCK_NAME = "Log";

} // namespace


HyrMainWindow::HyrMainWindow() :
	QMainWindow(nullptr),
	m_ui(new Ui::HyrMainWindow),
	m_undoStack(new QUndoStack(this)),
	m_logDockWidget(nullptr),
	m_logWidget(nullptr)
{
	m_self = this;
	m_ui->setupUi(this);

	m_logWidget = new HyrLogWidget(this);
	// without the program's handler (tests, other hosts) the log view stays empty
	if (HyrMessageHandler * handler = dynamic_cast<HyrMessageHandler *>(KOR::MessageHandlerRegistry::instance().activeHandler()))
		connect(handler, &HyrMessageHandler::msgReceived, m_logWidget, &HyrLogWidget::onMsgReceived);

	connect(&m_projectHandler, &HyrProjectHandler::updateActions, this, &HyrMainWindow::onUpdateActions);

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

	setupDockWidgets();

	HyrSettings & settings = HyrSettings::instance();
	QByteArray geometry;
	QByteArray state;
	settings.readMainWindowSettings(geometry, state);
	if (!state.isEmpty())
		restoreState(state, 0);
	if (!geometry.isEmpty())
		restoreGeometry(geometry);

	onUpdateActions();

	m_dockWidgetVisibility[m_logDockWidget] = settings.m_visibleDockWidgets.contains(LOG_DOCK_NAME);

	QFile styleSheet(":/style/H6.qss");
	if (styleSheet.open(QIODevice::ReadOnly))
		setStyleSheet(QString::fromLatin1(styleSheet.readAll()));

	if (!settings.m_initialProjectFile.isEmpty())
		m_projectHandler.loadProject(this, settings.m_initialProjectFile);
}


HyrMainWindow::~HyrMainWindow() {
	delete m_ui;
	// the commands go before the project they refer to
	delete m_undoStack;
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


void HyrMainWindow::setupDockWidgets() {
	m_logDockWidget = new QDockWidget(this);
	m_logDockWidget->setObjectName("LogDockWidget");
	m_logDockWidget->setContentsMargins(0, 0, 0, 0);
	m_logDockWidget->setWindowTitle(tr("Application Log"));
	m_logDockWidget->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
								 | QDockWidget::DockWidgetFloatable);
	m_logDockWidget->setAllowedAreas(Qt::BottomDockWidgetArea);
	m_ui->menu_Window->addAction(m_logDockWidget->toggleViewAction());
	m_logDockWidget->setWidget(m_logWidget);
	addDockWidget(Qt::BottomDockWidgetArea, m_logDockWidget);
}


void HyrMainWindow::storeDockWidgetVisibility() {
	for (auto & entry : m_dockWidgetVisibility)
		entry.second = !entry.first->isHidden();
}


void HyrMainWindow::onUpdateActions() {
	const bool haveProject = m_projectHandler.isValid();
	m_ui->actionFileSave->setEnabled(haveProject);
	m_ui->actionFileSaveAs->setEnabled(haveProject);
	m_ui->actionFileClose->setEnabled(haveProject);

	if (haveProject) {
		for (const auto & entry : m_dockWidgetVisibility) {
			entry.first->setVisible(entry.second);
			entry.first->toggleViewAction()->setEnabled(true);
		}
		updateWindowTitle();
	}
	else {
		m_undoStack->clear();
		// the docks that were shown come back with the next project
		storeDockWidgetVisibility();
		for (const auto & entry : m_dockWidgetVisibility)
			entry.first->toggleViewAction()->setEnabled(false);
		if (m_logDockWidget != nullptr)
			m_logDockWidget->hide();
		setWindowTitle(QString("Hygrion %1").arg(HYR_LONG_VERSION));
	}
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


void HyrMainWindow::highlightAssignments(const std::vector<HYGRION::Assignment> & assignments) {
	emit assignmentsHighlighted(assignments);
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

	// only the docks of this window change their entry; the other names stay as read
	settings.m_visibleDockWidgets.removeAll(LOG_DOCK_NAME);
	if (m_dockWidgetVisibility[m_logDockWidget])
		settings.m_visibleDockWidgets.append(LOG_DOCK_NAME);

	settings.write(saveGeometry(), saveState(0));
	event->accept();
}


void HyrMainWindow::on_actionFileOpen_triggered() {
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.closeProject(this))
		return;
	HyrSettings & settings = HyrSettings::instance();
	QFileDialog::Options options;
	if (settings.m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	const QString fileName = QFileDialog::getOpenFileName(
		this, tr("Select HYGRION project file"),
		settings.m_propertyMap.value(HyrSettings::PT_LAST_FILE_OPEN_DIRECTORY).toString(),
		tr("HYGRION projects and project packages (*.h6p *.h6pp);;All files (*.*)"), nullptr, options);
	if (fileName.isEmpty())
		return;
	if (!QFileInfo::exists(fileName)) {
		QMessageBox::critical(this, tr("File not found"),
							  tr("The file '%1' does not exist or cannot be accessed.").arg(fileName));
		return;
	}
	m_projectHandler.loadProject(this, fileName);
	if (m_projectHandler.isValid())
		settings.m_propertyMap[HyrSettings::PT_LAST_FILE_OPEN_DIRECTORY] = QFileInfo(fileName).absolutePath();
}


void HyrMainWindow::on_actionFileSave_triggered() {
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.isValid())
		return;
	if (!m_projectHandler.projectFile().isEmpty())
		m_projectHandler.saveProject(this, m_projectHandler.projectFile());
	else
		m_projectHandler.saveProjectAs(this);
}


void HyrMainWindow::on_actionFileSaveAs_triggered() {
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.isValid())
		return;
	m_projectHandler.saveProjectAs(this);
}


void HyrMainWindow::on_actionFileClose_triggered() {
	setFocus(Qt::OtherFocusReason);
	m_projectHandler.closeProject(this);
}


void HyrMainWindow::on_actionFileQuit_triggered() {
	close();
}
