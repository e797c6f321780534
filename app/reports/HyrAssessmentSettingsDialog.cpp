/*
 * Shows which of four assessment types the open project selects and turns each click into one
 * undoable edit. The constructor fills the boxes from the project, lets updateEnabledState()
 * disable those that do not apply, and then connects the clicks. checkBox_clicked() does not edit
 * the project itself: it builds the whole new type set in a carrier project and hands that to the
 * undo command. Both directions go through HyrProjectHandler, whose isValid() has to be tested
 * before project() is read.
 */
#include "HyrAssessmentSettingsDialog.h"
#include "ui_HyrAssessmentSettingsDialog.h"

#include <set>

#include <HYGRION_Assessment.h>
#include <HYGRION_Project.h>

#include "HyrProjectHandler.h"
#include "HyrUndoAssessmentSettings.h"

HyrAssessmentSettingsDialog::HyrAssessmentSettingsDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrAssessmentSettingsDialog)
{
	m_ui->setupUi(this);
	// Taken before adjustSize() replaces the size that setupUi() has set; the final resize needs
	// it.
	const QSize formSize = size();

	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (handler.isValid()) {
		const std::set<HYGRION::Assessment::AssessmentType> & types = handler.project().m_assessment.m_assessmentTypes;
		m_ui->checkBoxMoisteningCheckTotal->setChecked(types.count(HYGRION::Assessment::MoistureAccumulation) > 0);
		m_ui->checkBoxMoisteningCheckSingle->setChecked(types.count(HYGRION::Assessment::MoistureAccumulationSingle) > 0);
		m_ui->checkBoxFrostCheck->setChecked(types.count(HYGRION::Assessment::IceCriteriaDIN4108) > 0);
		m_ui->checkBoxMouldGrowth->setChecked(types.count(HYGRION::Assessment::MoldGrowth) > 0);
	}
	updateEnabledState();

	for (QCheckBox * box : { m_ui->checkBoxMoisteningCheckTotal, m_ui->checkBoxMoisteningCheckSingle,
							 m_ui->checkBoxFrostCheck, m_ui->checkBoxMouldGrowth })
	{
		// clicked is emitted for user clicks, not by setChecked(), so filling the boxes pushes no
		// edit.
		connect(box, &QCheckBox::clicked, this, &HyrAssessmentSettingsDialog::checkBox_clicked);
	}

	adjustSize();
	const QSize smallest = sizeHint().expandedTo(minimumSizeHint());
	setMinimumSize(smallest);
	// the size hint of the wrapped texts is narrow: the dialog opens as wide as its form
	resize(smallest.expandedTo(formSize));
}


HyrAssessmentSettingsDialog::~HyrAssessmentSettingsDialog() {
	delete m_ui;
}


bool HyrAssessmentSettingsDialog::is2DConstruction() const {
	// Both callers test isValid() first; there is no check of its own here.
	const HYGRION::Disc & grid = HyrProjectHandler::instance().project().m_discretization;
	return grid.m_xSteps.size() > 1 && grid.m_ySteps.size() > 1;
}


void HyrAssessmentSettingsDialog::updateEnabledState() {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid()) {
		// nothing to edit
		for (QCheckBox * box : { m_ui->checkBoxMoisteningCheckTotal, m_ui->checkBoxMoisteningCheckSingle,
								 m_ui->checkBoxFrostCheck, m_ui->checkBoxMouldGrowth })
		{
			box->setEnabled(false);
		}
		return;
	}
	const bool oneDimensional = !is2DConstruction();
	m_ui->checkBoxMoisteningCheckSingle->setEnabled(oneDimensional);
	m_ui->checkBoxMouldGrowth->setEnabled(oneDimensional);
}


void HyrAssessmentSettingsDialog::checkBox_clicked() {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;
	// the carrier of the new selection: the project's types that the dialog does not show stay
	HYGRION::Project carrier;
	// A reference into the carrier, so the erase and insert calls below leave the open project
	// untouched.
	std::set<HYGRION::Assessment::AssessmentType> & types = carrier.m_assessment.m_assessmentTypes;
	types = handler.project().m_assessment.m_assessmentTypes;
	for (HYGRION::Assessment::AssessmentType shown : { HYGRION::Assessment::MoistureAccumulation,
			HYGRION::Assessment::MoistureAccumulationSingle, HYGRION::Assessment::IceCriteriaDIN4108,
			HYGRION::Assessment::MoldGrowth })
	{
		// All four go first, so that a box that is now unchecked removes its type.
		types.erase(shown);
	}
	const bool twoDimensional = is2DConstruction();
	if (m_ui->checkBoxMoisteningCheckTotal->isChecked())
		types.insert(HYGRION::Assessment::MoistureAccumulation);
	// A disabled box can still be checked, so isChecked() alone would keep this type on a 2D grid.
	if (!twoDimensional && m_ui->checkBoxMoisteningCheckSingle->isChecked())
		types.insert(HYGRION::Assessment::MoistureAccumulationSingle);
	if (m_ui->checkBoxFrostCheck->isChecked())
		types.insert(HYGRION::Assessment::IceCriteriaDIN4108);
	if (!twoDimensional && m_ui->checkBoxMouldGrowth->isChecked())
		types.insert(HYGRION::Assessment::MoldGrowth);
	(new HyrUndoAssessmentSettings(carrier))->push();
}
