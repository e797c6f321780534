/*
 * Fills a report with its eight input-data frames, each built for this report and its text
 * document and registered under a fixed frame kind. The kinds are those that the frame check boxes
 * of HyrReportInputFramesPageBase pass on.
 */
#include "HyrReportInput1D.h"

#include "HyrReportFrameConstruction1D.h"
#include "HyrReportFrameContactCondition1D.h"
#include "HyrReportFrameFieldCondition1D.h"
#include "HyrReportFrameInitialCondition1D.h"
#include "HyrReportFrameOutputs1D.h"
#include "HyrReportFrameInterfacesAndClimate.h"
#include "HyrReportFrameProjectInfo.h"
#include "HyrReportFrameSolverInfo.h"

HyrReportInput1D::HyrReportInput1D(QtVela::ReportSettingsBase * settings, int fontSize) :
	HyrReportBase(settings, fontSize)
{
}


void HyrReportInput1D::initFrames() {
	// The old frames go first, so a repeated call through rebuildFrames() does not add a second
	// set.
	cleanFrameList();
	QTextDocument * document = textDocument();
	registerFrame(new HyrReportFrameProjectInfo(this, document), 2);
	registerFrame(new HyrReportFrameSolverInfo(this, document), 3);
	registerFrame(new HyrReportFrameConstruction1D(this, document), 4);
	registerFrame(new HyrReportFrameInterfacesAndClimate(this, document), 5);
	registerFrame(new HyrReportFrameContactCondition1D(this, document), 6);
	registerFrame(new HyrReportFrameInitialCondition1D(this, document), 7);
	registerFrame(new HyrReportFrameFieldCondition1D(this, document), 8);
	registerFrame(new HyrReportFrameOutputs1D(this, document), 15);
}
