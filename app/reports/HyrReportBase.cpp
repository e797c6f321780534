#include "HyrReportBase.h"

#include <HYGRION_Project.h>

HyrReportBase::HyrReportBase(QtVela::ReportSettingsBase * settings, int fontSize) :
	QtVela::Report(settings, fontSize)
{
}


void HyrReportBase::setReportData(QtVela::ReportData * data) {
	const auto * projectData = dynamic_cast<QtVela::ReportData1<const HYGRION::Project> *>(data);
	m_project = projectData == nullptr ? nullptr : projectData->m_1;
	initFrames();
}


void HyrReportBase::initFrames() {
	cleanFrameList();
}
