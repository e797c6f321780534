/*
 * Produces the 2D assessment report: the project is taken and analysed, its results are read, and
 * the frames are built last because they draw on both.
 */
#include "HyrReportOutput2D.h"

#include "HyrReportFrameAssessmentFrostRisk2D.h"
#include "HyrReportFrameAssessmentMoistureAccumulation2D.h"
#include "HyrReportFrameConstruction2D.h"
#include "HyrReportFrameProjectInfo.h"
#include "HyrReportFrameSolverInfo.h"

HyrReportOutput2D::HyrReportOutput2D(QtVela::ReportSettingsBase * settings, int fontSize) :
	HyrReportBase(settings, fontSize)
{
}


void HyrReportOutput2D::setReportData(QtVela::ReportData * data) {
	takeProject(data);
	m_outputHelper.setProject(m_project);
	// With a count of 0 the loop over layer files does not run, so only series of the whole
	// construction are read, even if the project requests the layer assessment.
	m_outputHelper.readOutputs(0);
	initFrames();
}


void HyrReportOutput2D::initFrames() {
	cleanFrameList();
	QTextDocument * document = textDocument();
	registerSketchFrame(new HyrReportFrameProjectInfo(this, document), 2);
	registerSketchFrame(new HyrReportFrameSolverInfo(this, document), 3);
	registerSketchFrame(new HyrReportFrameConstruction2D(this, document), 4);
	registerSketchFrame(new HyrReportFrameAssessmentMoistureAccumulation2D(this, document), 9);
	registerSketchFrame(new HyrReportFrameAssessmentFrostRisk2D(this, document), 10);
}
