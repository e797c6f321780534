#ifndef HyrUndoModifyOutputH
#define HyrUndoModifyOutputH

#include <QCoreApplication>

#include <HYGRION_OutputFile.h>

#include "HyrUndoCommandBase.h"
#include "HyrUndoReferenceRenames.h"

/*! Replaces an output definition of m_outputs.m_outputDefinitions with an edited version.

	undo() and redo() run one and the same exchange (hyrModifyExchange()): the stored element
	and the list's element at the index swap their values. When the first run met a new name,
	these references follow it: the output assignments and the sensor output reference of every field condition.
	Exactly the references that named the outgoing element then get the new name on redo() and
	the old one back on undo(); other references are never touched. Each run announces
	HYR_MODIFICATION_DEFINITION_MODIFIED with HYGRION::Assignment::ST_OUTPUT, also when nothing but the values
	changed.
*/
class HyrUndoModifyOutput : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoModifyOutput)
public:
	/*! Builds the command with the text "Modify output", the index and a copy of the edited
		element, and pushes it: the project holds the edited version when the function returns.
		The caller passes the index of the element it copied and a name that no other element
		of the list bears; an edit equal to the project's element is still one step. Throws
		KOR::Exception "Definition index %1 out of range." (nothing pushed, nothing changed)
		when 'idx' lies outside the list.
	*/
	static void createUndoAction(unsigned int idx, const HYGRION::OutputFile & output);

	/*! Keeps the index and a copy of the edited element; 'text' becomes the command text. */
	HyrUndoModifyOutput(const QString & text, unsigned int idx, const HYGRION::OutputFile & output);
	~HyrUndoModifyOutput() override;

	void undo() override;
	void redo() override;

private:
	/*! Index of the element in its project list. */
	unsigned int			m_idx;
	/*! The version that the project does not hold. */
	HYGRION::OutputFile	m_output;
	/*! The references that follow a new name, recorded by the first run. */
	HyrUndoReferenceRenames	m_renames;
};

#endif // HyrUndoModifyOutputH
