#include "HyrUndoAddInterface.h"

#include <HYGRION_Project.h>

#include "HyrUndoAppendHelpers.h"

HyrUndoAddInterface::HyrUndoAddInterface(const QString & text, const HYGRION::Interface & iface) :
	m_interface(iface)
{
	// as the project reader makes it: with a model of its own and, for an engineering type, the
	// names of the conditions it generates under its name as references (a copy of another
	// interface still holds the other's)
	m_interface.setInterfaceModel();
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
