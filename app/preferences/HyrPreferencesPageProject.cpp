/*
 * Ties one check box to m_writeCompleteProject in the shared settings: updateUi() copies the flag
 * into the box, storeConfig() copies it back, and in between the setting stays untouched.
 */
#include "HyrPreferencesPageProject.h"
#include "ui_HyrPreferencesPageProject.h"

#include "HyrSettings.h"

HyrPreferencesPageProject::HyrPreferencesPageProject(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrPreferencesPageProject)
{
	m_ui->setupUi(this);
}


HyrPreferencesPageProject::~HyrPreferencesPageProject() {
	delete m_ui;
}


void HyrPreferencesPageProject::updateUi() {
	m_ui->checkBoxWriteAll->setChecked(HyrSettings::instance().m_writeCompleteProject);
}


bool HyrPreferencesPageProject::storeConfig() {
	HyrSettings::instance().m_writeCompleteProject = m_ui->checkBoxWriteAll->isChecked();
	return true;
}
