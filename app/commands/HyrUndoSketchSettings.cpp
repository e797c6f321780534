/*
 * Makes a change to one sketch's stored settings undoable. pushIfChanged() compares and pushes,
 * the constructor records the former state, and redo() and undo() write the store entry keyed by
 * frame type and number in frame, then announce the change.
 */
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


// Must run before the new settings reach the store, because the former state is read from there.
// m_oldSettings is filled even without an entry; undo() then ignores it and erases the key.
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


// The entry is changed here, not through the store's setters: those announce a change that no
// undo step holds, and undoing to the saved state would then keep the modified mark.

void HyrUndoSketchSettings::undo() {
	// The returned project is not used; the call comes before the store is touched because the
	// command needs an open project.
	theProject();
	HyrReportSettings & store = sketchStore();
	const HyrReportSettings::SketchKey key(m_frameType, m_numberInFrame);
	if (m_hadSettings)
		store.m_sketchSettings[key] = m_oldSettings;
	else
		store.m_sketchSettings.erase(key);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_REPORT_SKETCH_SETTINGS, nullptr);
}


void HyrUndoSketchSettings::redo() {
	theProject();
	sketchStore().m_sketchSettings[HyrReportSettings::SketchKey(m_frameType, m_numberInFrame)] = m_newSettings;
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_REPORT_SKETCH_SETTINGS, nullptr);
}


bool HyrUndoSketchSettings::pushIfChanged(int frameType, int numberInFrame,
										  const V2D::ConstructionViewSettings & settings)
{
	// A sketch without an entry that is left at the defaults compares equal, so no entry is
	// created for it.
	if (sketchStore().sketchSettings(frameType, numberInFrame) == settings)
		return false;
	(new HyrUndoSketchSettings(frameType, numberInFrame, settings))->push();
	return true;
}
