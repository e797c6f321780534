#ifndef HyrUndoInitH
#define HyrUndoInitH

#include <HYGRION_Init.h>

#include "HyrUndoCommandBase.h"

/*! Replaces the project's whole simulation settings block m_init, solver settings, salt and VOC
	model settings and location values included.

	Created and pushed only through createUndoAction(). undo() and redo() exchange the stored
	block with the project's and announce HYR_MODIFICATION_PROJECT_SETTINGS with data 0.
*/
class HyrUndoInit : public HyrUndoCommandBase {
public:
	/*! Builds a command with the text (as given) and a copy of the new settings and pushes it:
		the project holds the new settings when the function returns. A failure while copying
		or pushing propagates; the command is freed then and the project stays as it was.
	*/
	static void createUndoAction(const QString & text, const HYGRION::Init & init);

	~HyrUndoInit() override;

	void undo() override;
	void redo() override;

private:
	/*! Keeps a copy of the new settings; 'text' becomes the command text unchanged. */
	HyrUndoInit(const QString & text, const HYGRION::Init & init);

	/*! The settings that are not in the project. */
	HYGRION::Init	m_init;
};

#endif // HyrUndoInitH
