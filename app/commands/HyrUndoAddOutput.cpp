/*
 * Appends an output definition on redo and drops it on undo, through the shared helpers.
 */
#include "HyrUndoAddOutput.h"

#include <HYGRION_Project.h>

#include "HyrUndoAppendHelpers.h"

HyrUndoAddOutput::HyrUndoAddOutput(const QString & text, const HYGRION::OutputFile & output) :
	m_outputFile(output)
{
	setText(text);
}


HyrUndoAddOutput::~HyrUndoAddOutput() {
}


void HyrUndoAddOutput::undo() {
	// This list belongs to the project's outputs, not its conditions, yet is announced with the
	// definition codes.
	hyrRemoveLast(theProject().m_outputs.m_outputDefinitions, HYR_MODIFICATION_DEFINITION_REMOVED,
				  HYGRION::Assignment::ST_OUTPUT);
}


void HyrUndoAddOutput::redo() {
	hyrAppendCopy(theProject().m_outputs.m_outputDefinitions, m_outputFile, HYR_MODIFICATION_DEFINITION_ADDED,
				  HYGRION::Assignment::ST_OUTPUT);
}
