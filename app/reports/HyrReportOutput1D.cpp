/*
 * Produces the 1D assessment report by a fixed chain: the base takes the project, the output
 * helper reads its simulation results, and only then are the frames built on both.
 */
#include "HyrReportOutput1D.h"

#include "HyrReportFrameAssessmentFrostRisk.h"
#include "HyrReportFrameAssessmentMoistureAccumulation.h"
#include "HyrReportFrameAssessmentMouldRisk.h"
#include "HyrReportFrameConstruction1D.h"
#include "HyrReportFrameProjectInfo.h"
#include "HyrReportFrameSolverInfo.h"

HyrReportOutput1D::HyrReportOutput1D(QtVela::ReportSettingsBase * settings, int fontSize) :
	HyrReportBase(settings, fontSize)
{
}


void HyrReportOutput1D::setReportData(QtVela::ReportData * data) {
	takeProject(data);
	m_outputHelper.setProject(m_project);
	// The layer count comes from the project analysis, so takeProject() has to run first. Three
	// material ranges, for example, ask for the layer files 0, 1 and 2.
	m_outputHelper.readOutputs(m_projectHelper.m_materialRanges1D.size());
	initFrames();
}


void HyrReportOutput1D::initFrames() {
	cleanFrameList();
	QTextDocument * document = textDocument();
	// The numbers must agree with the check boxes of HyrReportOutput1DFramesPageWidget.
	registerFrame(new HyrReportFrameProjectInfo(this, document), 2);
	registerFrame(new HyrReportFrameSolverInfo(this, document), 3);
	registerFrame(new HyrReportFrameConstruction1D(this, document), 4);
	registerFrame(new HyrReportFrameAssessmentMoistureAccumulation(this, document), 9);
	registerFrame(new HyrReportFrameAssessmentFrostRisk(this, document), 10);
	registerFrame(new HyrReportFrameAssessmentMouldRisk(this, document), 11);
}
