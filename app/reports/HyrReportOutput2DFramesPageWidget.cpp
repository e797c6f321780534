/*
 * Fills the 2D report's frame page with one check box per frame kind.
 */
#include "HyrReportOutput2DFramesPageWidget.h"

#include <QVBoxLayout>

HyrReportOutput2DFramesPageWidget::HyrReportOutput2DFramesPageWidget(QWidget * parent) :
	HyrReportFramePageBase(parent)
{
	// The last argument must be the kind under which HyrReportOutput2D::initFrames() registers the
	// frame.
	addFrameCheckBox(tr("Project information"), "checkBoxProjectInformation", 2);
	addFrameCheckBox(tr("Solver data"), "checkBoxSolverData", 3);
	addFrameCheckBox(tr("Construction sketch"), "checkBoxConstructionSketch", 4);
	addFrameCheckBox(tr("Moisture accumulation"), "checkBoxMoistureAccumulation", 9);
	addFrameCheckBox(tr("Frost assessment"), "checkBoxFrostAssessment", 10);
	m_layout->addStretch(1);
}
