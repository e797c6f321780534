#include "HyrUndoAddInterface.h"

#include <HYGRION_Project.h>

#include "HyrUndoAppendHelpers.h"

HyrUndoAddInterface::HyrUndoAddInterface(const QString & text, const HYGRION::Interface & iface) :
	m_interface(iface)
{
	setText(text);
}


HyrUndoAddInterface::~HyrUndoAddInterface() {
}


void HyrUndoAddInterface::undo() {
	hyrRemoveLast(theProject().m_conditions.m_interfaceList, HYR_MODIFICATION_DEFINITION_REMOVED,
				  HYGRION::Assignment::ST_INTERFACE);
}


void HyrUndoAddInterface::redo() {
	hyrAppendCopy(theProject().m_conditions.m_interfaceList, m_interface, HYR_MODIFICATION_DEFINITION_ADDED,
				  HYGRION::Assignment::ST_INTERFACE);
}
