#ifndef HyrUndoModifyMaterialH
#define HyrUndoModifyMaterialH

#include <QCoreApplication>

#include <HYGRION_MaterialReference.h>

#include "HyrUndoCommandBase.h"
#include "HyrUndoReferenceRenames.h"

/*! Replaces a material reference of m_materials.m_materialReferences with an edited version.

	undo() and redo() run one and the same exchange (hyrModifyExchange()): the stored reference
	and the list's reference at the index swap their values, and when the first run met a new
	display name, the material assignments that named the outgoing reference follow it: exactly
	these get the new name on redo() and the old one back on undo(). Assignments of other types
	keep their names. Each run announces HYR_MODIFICATION_MATERIAL_MODIFIED with data 0.
*/
class HyrUndoModifyMaterial : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoModifyMaterial)
public:
	/*! Builds the command with the text "Modify material reference '<display name>'" (the
		edited name), the index and a copy of the reference, and pushes it. An edit equal to the
		project's reference is still one step. Throws KOR::Exception "Definition index %1 out of
		range." (nothing pushed, nothing changed) when 'idx' lies outside the list.
	*/
	static void createUndoAction(unsigned int idx, const HYGRION::MaterialReference & materialRef);

	/*! Keeps the index and a copy of the reference; 'text' becomes the command text. */
	HyrUndoModifyMaterial(const QString & text, unsigned int idx, const HYGRION::MaterialReference & materialRef);
	~HyrUndoModifyMaterial() override;

	void undo() override;
	void redo() override;

private:
	/*! Index of the reference in m_materials.m_materialReferences. */
	unsigned int				m_idx;
	/*! The version that the project does not hold. */
	HYGRION::MaterialReference	m_materialRef;
	/*! The material assignments that follow a new name, recorded by the first run. */
	HyrUndoReferenceRenames		m_renames;
};

#endif // HyrUndoModifyMaterialH
