#ifndef HyrUndoAddOutputH
#define HyrUndoAddOutputH

#include <HYGRION_OutputFile.h>

#include "HyrUndoCommandBase.h"

/*! Adds an output definition at the end of the project's list m_outputs.m_outputDefinitions.

	The constructor keeps a copy of the item; every redo() appends a fresh copy of it to the
	list and announces HYR_MODIFICATION_DEFINITION_ADDED, undo() removes the last element of
	the list again and announces HYR_MODIFICATION_DEFINITION_REMOVED, both with the definition
	type 5 (output). Nothing else in the project changes: the editor has chosen a unique name.
*/
class HyrUndoAddOutput : public HyrUndoCommandBase {
public:
	/*! Keeps a copy of 'output'; 'text' becomes the command text unchanged. */
	HyrUndoAddOutput(const QString & text, const HYGRION::OutputFile & output);
	~HyrUndoAddOutput() override;

	void undo() override;
	void redo() override;

private:
	/*! The item to append. */
	HYGRION::OutputFile	m_outputFile;
};

#endif // HyrUndoAddOutputH
