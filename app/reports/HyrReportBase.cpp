#include "HyrReportBase.h"

#include <HYGRION_Project.h>

#include <QtVela_Assert.h>

#include "HyrReportFrameBase.h"

HyrReportBase::HyrReportBase(QtVela::ReportSettingsBase * settings, int fontSize) :
	QtVela::Report(settings, fontSize)
{
}


void HyrReportBase::setReportData(QtVela::ReportData * data) {
	takeProject(data);
	initFrames();
}


bool HyrReportBase::hasSpecialVisibility(QtVela::ReportFrameBase *, int, bool) {
	return true;
}


void HyrReportBase::registerSketchFrame(QtVela::ReportFrameBase * frame, int frameKind) {
	registerFrame(frame, frameKind);
	if (HyrReportFrameBase * sketchFrame = dynamic_cast<HyrReportFrameBase *>(frame))
		sketchFrame->setFrameType(frameKind);
}


const HYGRION::Project * HyrReportBase::projectOfReportData(QtVela::ReportData * data) {
	QTVELA_ASSERT(data != nullptr);
	const auto * data2 = dynamic_cast<QtVela::ReportData1<const HYGRION::Project> *>(data);
	QTVELA_ASSERT(data2 != nullptr);
	QTVELA_ASSERT(data2->m_1 != nullptr);
	return data2->m_1;
}


void HyrReportBase::takeProject(QtVela::ReportData * data) {
	m_project = projectOfReportData(data);
	m_projectHelper.setProject(m_project);
}
