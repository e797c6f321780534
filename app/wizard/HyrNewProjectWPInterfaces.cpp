#include "HyrNewProjectWPInterfaces.h"
#include "ui_HyrNewProjectWPInterfaces.h"

#include "HyrNewProjectWizardDialog.h"

HyrNewProjectWPInterfaces::HyrNewProjectWPInterfaces(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPInterfaces)
{
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Setup predefined interfaces"));
	setSubTitle(tr("Select the boundary conditions/interfaces. For 1D constructions, the interfaces will be already "
				   "assigned to the sides of the construction."));
	registerField("leftIsOutside", m_ui->checkBoxLeftSideOutside);
}


HyrNewProjectWPInterfaces::~HyrNewProjectWPInterfaces() {
	delete m_ui;
}


void HyrNewProjectWPInterfaces::setLeftIsOutside(bool leftIsOutside) {
	m_hasImportedLeftIsOutside = true;
	m_importedLeftIsOutside = leftIsOutside;
}


void HyrNewProjectWPInterfaces::storeInterfaces(HYGRION::Project & /*project*/) const {
}
