/*
 * Builds the climate report in two steps: setReportData() stores the project found in the report
 * data, then initFrames() replaces the frame list. Each frame is given the report itself, so
 * m_project has to be set before the frames are built.
 */
#include "HyrReportLocationClimate.h"

#include <HYGRION_Project.h>

#include "HyrReportBase.h"
#include "HyrReportFrameClimateAdditional.h"
#include "HyrReportFrameClimateCharts.h"
#include "HyrReportFrameClimateDescription.h"
#include "HyrReportFrameProjectInfo.h"

HyrReportLocationClimate::HyrReportLocationClimate(QtVela::ReportSettingsBase * settings, int fontSize) :
	QtVela::Report(settings, fontSize)
{
}


void HyrReportLocationClimate::setReportData(QtVela::ReportData * data) {
	m_project = HyrReportBase::projectOfReportData(data);
	initFrames();
}


void HyrReportLocationClimate::initFrames() {
	// Must come first: rebuildFrames() runs this on a filled list, and the four frames would
	// otherwise be registered a second time.
	cleanFrameList();
	QTextDocument * document = textDocument();
	registerFrame(new HyrReportFrameProjectInfo(this, document), 2);
	registerFrame(new HyrReportFrameClimateDescription(this, document), 12);
	registerFrame(new HyrReportFrameClimateCharts(this, document), 13);
	registerFrame(new HyrReportFrameClimateAdditional(this, document), 14);
}


bool HyrReportLocationClimate::hasSpecialVisibility(QtVela::ReportFrameBase *, int, bool) {
	return true;
}
