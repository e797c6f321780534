#ifndef HyrUndoModifyClimateCondH
#define HyrUndoModifyClimateCondH

#include <QCoreApplication>

#include <HYGRION_ClimateCond.h>

#include "HyrUndoCommandBase.h"
#include "HyrUndoReferenceRenames.h"

/*! Replaces a climate condition of m_conditions.m_ccList with an edited version.

	undo() and redo() run one and the same exchange (hyrModifyExchange()): the stored element
	and the list's element at the index swap their values. When the first run met a new name,
	these references follow it: the climate-condition references of every boundary condition and of every field condition,
	the additional climate references of the field conditions included.
	Exactly the references that named the outgoing element then get the new name on redo() and
	the old one back on undo(); other references are never touched. Each run announces
	HYR_MODIFICATION_LIST_ITEM_MODIFIED with HYR_LIST_CLIMATE_CONDITION, also when nothing but the values
	changed.
*/
class HyrUndoModifyClimateCond : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoModifyClimateCond)
public:
	/*! Builds the command with the text "Modify climate condition", the index and a copy of the edited
		element, and pushes it: the project holds the edited version when the function returns.
		The caller passes the index of the element it copied and a name that no other element
		of the list bears; an edit equal to the project's element is still one step. Throws
		KOR::Exception "Definition index %1 out of range." (nothing pushed, nothing changed)
		when 'idx' lies outside the list.
	*/
	static void createUndoAction(unsigned int idx, const HYGRION::ClimateCond & climateCond);

	/*! Keeps the index and a copy of the edited element; 'text' becomes the command text. */
	HyrUndoModifyClimateCond(const QString & text, unsigned int idx, const HYGRION::ClimateCond & climateCond);
	~HyrUndoModifyClimateCond() override;

	void undo() override;
	void redo() override;

private:
	/*! Index of the element in its project list. */
	unsigned int			m_idx;
	/*! The version that the project does not hold. */
	HYGRION::ClimateCond	m_climateCond;
	/*! The references that follow a new name, recorded by the first run. */
	HyrUndoReferenceRenames	m_renames;
};

#endif // HyrUndoModifyClimateCondH
