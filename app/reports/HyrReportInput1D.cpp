#include "HyrReportInput1D.h"

#include "HyrReportFrameConstruction1D.h"
#include "HyrReportFrameInterfacesAndClimate.h"
#include "HyrReportFramePlaceholder.h"
#include "HyrReportFrameProjectInfo.h"
#include "HyrReportFrameSolverInfo.h"

HyrReportInput1D::HyrReportInput1D(QtVela::ReportSettingsBase * settings, int fontSize) :
	HyrReportBase(settings, fontSize)
{
}


void HyrReportInput1D::initFrames() {
	cleanFrameList();
	QTextDocument * document = textDocument();
	registerFrame(new HyrReportFrameProjectInfo(this, document), 2);
	registerFrame(new HyrReportFrameSolverInfo(this, document), 3);
	registerFrame(new HyrReportFrameConstruction1D(this, document), 4);
	registerFrame(new HyrReportFrameInterfacesAndClimate(this, document), 5);
	// contact, initial and field conditions, outputs
	for (int kind : { 6, 7, 8, 15 })
		registerFrame(new HyrReportFramePlaceholder(this, document), kind);
}
