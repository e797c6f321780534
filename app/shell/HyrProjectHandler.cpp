#include "HyrProjectHandler.h"

#include <KOR_Exception.h>
#include <KOR_TextEncoding.h>

#include <HYGRION_Project.h>

#include <QtVela_Assert.h>

#include "HyrConstants.h"
#include "HyrFatalError.h"
#include "HyrNewProjectWizardDialog.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"
#include "HyrWizardSeed.h"

std::atomic<HyrProjectHandler *> HyrProjectHandler::m_self{nullptr};

HyrProjectHandler::HyrProjectHandler() :
	m_reloadProject(false),
	m_modified(false)
{
	m_self = this;
	// the views and the project check read the project's climate and material files again and
	// again: a file read as 8-bit text is named once per project
	KOR::TextLineDecoder::setWarnOnce(true);
}


HyrProjectHandler::~HyrProjectHandler() {
	m_project.reset();
	m_self = nullptr;
	KOR::TextLineDecoder::setWarnOnce(false);
}


HyrProjectHandler & HyrProjectHandler::instance() {
	HyrProjectHandler * self = m_self;
	if (self == nullptr)
		hyrFatalError("[HyrProjectHandler::instance]",
					  "You must not access HyrProjectHandler::instance() when the is no HyrProjectHandler instance (anylonger).");
	return *self;
}


HYGRION::Project & HyrProjectHandler::project() const {
	if (m_project == nullptr)
		throw KOR::Exception("Must not call project() on invalid ProjectHandler.", "[HyrProjectHandler::project]");
	return *m_project;
}


void HyrProjectHandler::setModified(int modificationType, void * data) {
	// listeners that ask isModified() while the signal runs see the new state
	m_modified = true;
	emit modified(modificationType, data);
}


void HyrProjectHandler::setModifiedWithoutUndoStep(int modificationType, void * data) {
	m_changesOutsideUndoStack = true;
	setModified(modificationType, data);
}


void HyrProjectHandler::undoStackPositionChanged(bool savedPosition) {
	if (!isValid())
		return;
	m_modified = !savedPosition || m_changesOutsideUndoStack;
}


void HyrProjectHandler::createProject() {
	QTVELA_ASSERT(m_project == NULL);
	m_project.reset(new HYGRION::Project);
	m_projectFile.clear();
	m_modified = false;
	m_changesOutsideUndoStack = false;
	// a project loaded or made anew reads its files anew: each names its 8-bit text again
	KOR::TextLineDecoder::forgetWarnings();
}


void HyrProjectHandler::destroyProject() {
	QTVELA_ASSERT(m_project != NULL);
	m_project.reset();
	m_projectFile.clear();
}


void HyrProjectHandler::clearSketchSettings() {
	HyrSettings::instance().m_reportSettings->clearSketchSettings();
}


bool HyrProjectHandler::newProject(QWidget * parent) {
	return runNewProjectWizard(parent, nullptr);
}


bool HyrProjectHandler::newProjectFromImport(QWidget * parent, const HyrWizardSeed & seed) {
	return runNewProjectWizard(parent, &seed);
}


bool HyrProjectHandler::runNewProjectWizard(QWidget * parent, const HyrWizardSeed * seed) {
	HYGRION::Project project;
	bool accepted = false;
	{
		HyrNewProjectWizardDialog wizard(parent);
		accepted = seed == nullptr ? wizard.createProject(project) : wizard.createProject(project, *seed);
	}
	if (!accepted)
		return false;
	clearSketchSettings();
	createProject();
	*m_project = project;
	// a new project counts as unsaved, also after its edits are undone
	setModifiedWithoutUndoStep(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	emit updateActions();
	return true;
}
