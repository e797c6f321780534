#ifndef HyrUndoAddMaterialH
#define HyrUndoAddMaterialH

#include <QCoreApplication>

#include <HYGRION_MaterialReference.h>

#include "HyrUndoCommandBase.h"

/*! Adds a material reference at the end of m_materials.m_materialReferences.

	Every redo() appends a fresh copy of the stored reference, undo() removes the last
	reference again, so that the list is exactly the previous one; both announce
	HYR_MODIFICATION_MATERIAL_ADDED with data 0. The editors have refused a display name or a
	material file that the project already holds.
*/
class HyrUndoAddMaterial : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoAddMaterial)
public:
	/*! Builds the command with the text "Adding material '<display name>'" and a copy of the
		reference, and pushes it. Checks nothing.
	*/
	static void createUndoAction(const HYGRION::MaterialReference & materialRef);

	/*! Keeps a copy of the reference; 'text' becomes the command text. */
	HyrUndoAddMaterial(const QString & text, const HYGRION::MaterialReference & materialRef);
	~HyrUndoAddMaterial() override;

	void undo() override;
	void redo() override;

private:
	/*! The reference to append. */
	HYGRION::MaterialReference	m_materialRef;
};

#endif // HyrUndoAddMaterialH
