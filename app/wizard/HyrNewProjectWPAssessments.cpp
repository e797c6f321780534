/*
 * Lets the user pick standard assessments and turns the checked boxes into assessment types of the
 * project. On entry the page reads the calculation and geometry type from fields that other wizard
 * pages register, and from them presets skip or enables the boxes. The form's check boxes hold the
 * whole state: the skip slot switches them together, and storeAssessments() reads them out.
 */
#include "HyrNewProjectWPAssessments.h"
#include "ui_HyrNewProjectWPAssessments.h"

#include <HYGRION_Project.h>

#include "HyrNewProjectWizardDialog.h"

HyrNewProjectWPAssessments::HyrNewProjectWPAssessments(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPAssessments)
{
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Setup predefined assessments"));
	setSubTitle(tr("Select the standard assessments you want to make. For each one selected, the HYGRION solver "
				   "creates the corresponding outputs. These assessment outputs are used in the output data report "
				   "to assess the construction."));
}


HyrNewProjectWPAssessments::~HyrNewProjectWPAssessments() {
	delete m_ui;
}


void HyrNewProjectWPAssessments::initializePage() {
	if (field("thermalCalculation").toBool()) {
		// the project model takes assessments only for hygrothermal calculations
		m_ui->checkBoxSkip->setChecked(true);
		// setChecked() emits toggled only on a change. With skip already checked, say on a second
		// visit, the slot would not run, so it is called directly.
		on_checkBoxSkip_toggled(true);
		return;
	}
	// The wizard reads a combo box field as its current index, which equals the type number
	// because the geometry page adds its entries in the order 0 to 5.
	const int geometryType = field("geometryType").toInt();
	const bool layered = geometryType == 0 || geometryType == 1 || geometryType == 4;
	m_ui->checkBoxAssMoistening->setEnabled(true);
	m_ui->checkBoxFrostDamages->setEnabled(true);
	m_ui->checkBoxAssMoisteningSingle->setEnabled(layered);
	m_ui->checkBoxMoldGrowth->setEnabled(layered);
}


bool HyrNewProjectWPAssessments::isComplete() const {
	return true;
}


void HyrNewProjectWPAssessments::on_checkBoxSkip_toggled(bool checked) {
	m_ui->groupBox->setEnabled(!checked);
	for (QCheckBox * box : { m_ui->checkBoxAssMoistening, m_ui->checkBoxAssMoisteningSingle, m_ui->checkBoxMoldGrowth,
							 m_ui->checkBoxFrostDamages })
		box->setChecked(!checked);
	emit completeChanged();
}


void HyrNewProjectWPAssessments::storeAssessments(HYGRION::Project & project) const {
	if (m_ui->checkBoxSkip->isChecked())
		return;
	// A reference into the project: types already in the set stay, and inserting one twice changes
	// nothing.
	std::set<HYGRION::Assessment::AssessmentType> & types = project.m_assessment.m_assessmentTypes;
	if (m_ui->checkBoxAssMoistening->isChecked())
		types.insert(HYGRION::Assessment::MoistureAccumulation);
	if (m_ui->checkBoxAssMoisteningSingle->isChecked())
		types.insert(HYGRION::Assessment::MoistureAccumulationSingle);
	if (m_ui->checkBoxMoldGrowth->isChecked())
		types.insert(HYGRION::Assessment::MoldGrowth);
	if (m_ui->checkBoxFrostDamages->isChecked())
		types.insert(HYGRION::Assessment::IceCriteriaDIN4108);
}
