#ifndef HyrUndoRemoveMaterialH
#define HyrUndoRemoveMaterialH

#include <vector>

#include <QCoreApplication>

#include <HYGRION_Assignment.h>
#include <HYGRION_MaterialReference.h>

#include "HyrUndoCommandBase.h"

/*! Removes a material reference together with the material assignments that use it.

	The removal goes by display name: createUndoAction() builds the material reference list
	without every reference of that name and the assignment list without every material
	assignment of that name. undo() and redo() exchange both lists whole with the project's
	(no element is copied), so that undo brings back each reference and assignment at its
	former place, and announce HYR_MODIFICATION_MATERIAL_REMOVED with data 0. Nobody is asked:
	a used material goes with its assignments.
*/
class HyrUndoRemoveMaterial : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoRemoveMaterial)
public:
	/*! Builds the reduced lists for the reference at 'idx' and pushes the command with the text
		"Removed material '<display name>'". Throws KOR::Exception "Material index %1 out of
		range." ("[HyrUndoRemoveMaterial::createUndoAction]") when 'idx' is not below the
		number of material references: nothing is pushed or changed then.
	*/
	static void createUndoAction(unsigned int idx);

	/*! Keeps copies of the new lists; 'text' becomes the command text. */
	HyrUndoRemoveMaterial(const QString & text, const std::vector<HYGRION::MaterialReference> & materialRefs,
						  const std::vector<HYGRION::Assignment> & assignments);
	~HyrUndoRemoveMaterial() override;

	void undo() override;
	void redo() override;

private:
	/*! The material reference list that the project does not hold. */
	std::vector<HYGRION::MaterialReference>	m_materialRefs;
	/*! The assignment list that the project does not hold. */
	std::vector<HYGRION::Assignment>		m_assignments;
};

#endif // HyrUndoRemoveMaterialH
