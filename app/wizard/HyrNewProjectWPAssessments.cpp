#include "HyrNewProjectWPAssessments.h"
#include "ui_HyrNewProjectWPAssessments.h"

#include "HyrNewProjectWizardDialog.h"

HyrNewProjectWPAssessments::HyrNewProjectWPAssessments(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPAssessments)
{
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Setup predefined assessments"));
	setSubTitle(tr("Select the standard assessments you want to make. If set the HYGRION solver will create the "
				   "corresponding outputs.These assessment outputs can be used in output data report in order to "
				   "assess the construction."));
}


HyrNewProjectWPAssessments::~HyrNewProjectWPAssessments() {
	delete m_ui;
}


void HyrNewProjectWPAssessments::storeAssessments(HYGRION::Project & /*project*/) const {
}
