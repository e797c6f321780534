#include "HyrNewProjectWPOutputs.h"
#include "ui_HyrNewProjectWPOutputs.h"

#include "HyrNewProjectWizardDialog.h"

HyrNewProjectWPOutputs::HyrNewProjectWPOutputs(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPOutputs)
{
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Setup predefined outputs"));
	setSubTitle(tr("Select the outputs you want to create and the associated output grids. The profile outputs will "
				   "be already assigned to span the initial geometry."));
}


HyrNewProjectWPOutputs::~HyrNewProjectWPOutputs() {
	delete m_ui;
}


void HyrNewProjectWPOutputs::storeOutputs(HYGRION::Project & /*project*/) const {
}
