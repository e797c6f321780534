#include "HyrUndoSketchSettings.h"

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"

namespace {

HyrReportSettings & sketchStore() {
	return *HyrSettings::instance().m_reportSettings;
}

} // namespace


HyrUndoSketchSettings::HyrUndoSketchSettings(int frameType, int numberInFrame,
											 const V2D::ConstructionViewSettings & settings) :
	m_frameType(frameType),
	m_numberInFrame(numberInFrame),
	m_hadSettings(sketchStore().hasSketchSettings(frameType, numberInFrame)),
	m_oldSettings(sketchStore().sketchSettings(frameType, numberInFrame)),
	m_newSettings(settings)
{
	setText(tr("Construction sketch modified"));
}


HyrUndoSketchSettings::~HyrUndoSketchSettings() {
}


void HyrUndoSketchSettings::undo() {
	theProject();
	HyrReportSettings & store = sketchStore();
	if (m_hadSettings) {
		// announces the change itself
		store.setSketchSettings(m_frameType, m_numberInFrame, m_oldSettings);
		return;
	}
	store.m_sketchSettings.erase(HyrReportSettings::SketchKey(m_frameType, m_numberInFrame));
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_REPORT_SKETCH_SETTINGS, nullptr);
}


void HyrUndoSketchSettings::redo() {
	theProject();
	// announces the change itself
	sketchStore().setSketchSettings(m_frameType, m_numberInFrame, m_newSettings);
}


bool HyrUndoSketchSettings::pushIfChanged(int frameType, int numberInFrame,
										  const V2D::ConstructionViewSettings & settings)
{
	if (sketchStore().sketchSettings(frameType, numberInFrame) == settings)
		return false;
	(new HyrUndoSketchSettings(frameType, numberInFrame, settings))->push();
	return true;
}
