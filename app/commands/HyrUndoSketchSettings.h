#ifndef HyrUndoSketchSettingsH
#define HyrUndoSketchSettingsH

#include <QCoreApplication>

#include <V2D_ConstructionViewSettings.h>

#include "HyrUndoCommandBase.h"

/*! Replaces the stored settings of one construction sketch (the report settings' sketch store
	of the application settings, written to the report sketch settings file beside the project
	file), so that a sketch arranged in its dialog is one undo step like every other change.

	redo() stores the new settings; undo() gives the sketch its former settings back, or removes
	its entry when it had none. Both announce HYR_MODIFICATION_REPORT_SKETCH_SETTINGS with a
	null data pointer and need an open project.
*/
class HyrUndoSketchSettings : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoSketchSettings)
public:
	/*! Keeps the sketch's current settings (and whether it has any) and the new ones. Text
		"Construction sketch modified".
	*/
	HyrUndoSketchSettings(int frameType, int numberInFrame, const V2D::ConstructionViewSettings & settings);
	~HyrUndoSketchSettings() override;

	void undo() override;
	void redo() override;

	/*! Pushes a command for the new settings unless they equal what the sketch shows now (its
		stored settings, or the defaults when it has none); true when one was pushed.
	*/
	static bool pushIfChanged(int frameType, int numberInFrame, const V2D::ConstructionViewSettings & settings);

private:
	int									m_frameType;
	int									m_numberInFrame;
	/*! True when the sketch had stored settings before the command. */
	bool								m_hadSettings;
	V2D::ConstructionViewSettings		m_oldSettings;
	V2D::ConstructionViewSettings		m_newSettings;
};

#endif // HyrUndoSketchSettingsH
