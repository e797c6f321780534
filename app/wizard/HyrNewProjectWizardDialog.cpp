#include "HyrNewProjectWizardDialog.h"

#include <HYGRION_Project.h>

#include "HyrWizardSeed.h"

HyrNewProjectWizardDialog::HyrNewProjectWizardDialog(QWidget * parent) :
	QDialog(parent)
{
}


bool HyrNewProjectWizardDialog::createProject(HYGRION::Project & /*project*/) {
	return true;
}


bool HyrNewProjectWizardDialog::createProject(HYGRION::Project & project, const HyrWizardSeed & /*seed*/) {
	return createProject(project);
}
