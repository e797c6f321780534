#include "HyrReportLocationClimate.h"

#include <HYGRION_Project.h>

#include "HyrReportBase.h"
#include "HyrReportFramePlaceholder.h"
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
	cleanFrameList();
	QTextDocument * document = textDocument();
	registerFrame(new HyrReportFrameProjectInfo(this, document), 2);
	// climate description, climate charts, additional climate data
	for (int kind : { 12, 13, 14 })
		registerFrame(new HyrReportFramePlaceholder(this, document), kind);
}


bool HyrReportLocationClimate::hasSpecialVisibility(QtVela::ReportFrameBase *, int, bool) {
	return true;
}
