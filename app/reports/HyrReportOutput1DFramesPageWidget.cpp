/*
 * Fills the 1D report's frame page with one check box per frame kind, using the base class to
 * create them.
 */
#include "HyrReportOutput1DFramesPageWidget.h"

#include <QVBoxLayout>

HyrReportOutput1DFramesPageWidget::HyrReportOutput1DFramesPageWidget(QWidget * parent) :
	HyrReportFramePageBase(parent)
{
	// The last argument must be the kind under which HyrReportOutput1D::initFrames() registers the
	// frame.
	addFrameCheckBox(tr("Project information"), "checkBoxProjectInformation", 2);
	addFrameCheckBox(tr("Solver data"), "checkBoxSolverData", 3);
	addFrameCheckBox(tr("Construction sketch"), "checkBoxConstructionSketch", 4);
	addFrameCheckBox(tr("Moisture accumulation"), "checkBoxMoistureAccumulation", 9);
	addFrameCheckBox(tr("Frost assessment"), "checkBoxFrostAssessment", 10);
	addFrameCheckBox(tr("Mould growth"), "checkBoxMouldGrowth", 11);
	// Takes up the spare height, so the boxes stay together at the top.
	m_layout->addStretch(1);
}
