#include "HyrUndoModifyInterface.h"

#include <map>
#include <string>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_InterfaceType.h>
#include <HYGRION_Project.h>

#include "HyrUndoModifyHelpers.h"

void HyrUndoModifyInterface::createUndoAction(unsigned int idx, const HYGRION::Interface & iface) {
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoModifyInterface * command = new HyrUndoModifyInterface(tr("Modify interface"), idx, iface);
	command->push();
}


HyrUndoModifyInterface::HyrUndoModifyInterface(const QString & text, unsigned int idx,
		const HYGRION::Interface & iface) :
	m_idx(idx),
	m_interface(iface)
{
	// as the project reader makes it (see HyrUndoAddInterface): the edited type, selection or
	// name generates other conditions than the copy's model did
	m_interface.setInterfaceModel();
	setText(text);
}


HyrUndoModifyInterface::~HyrUndoModifyInterface() {
}


void HyrUndoModifyInterface::undo() {
	HYGRION::Project & project = theProject();
	// the references that follow the edit, recorded on the first run
	auto record = [&](const HYGRION::Interface & outgoing, const HYGRION::Interface & incoming) {
		if (outgoing.m_name != incoming.m_name) {
			m_renames.addAssignments(project, HYGRION::Assignment::ST_INTERFACE, outgoing.m_name, incoming.m_name);
			m_renames.addOtherInterfaces(project, outgoing.m_name, incoming.m_name);
		}
		typedef std::map<HYGRION::ClimateCond::condition_t, std::string> NameMap;
		const NameMap outgoingNames = HYGRION::interfaceClimateNames(outgoing.interfaceType(), outgoing.m_name);
		const NameMap incomingNames = HYGRION::interfaceClimateNames(incoming.interfaceType(), incoming.m_name);
		// every place is found on the unchanged project: a new name of one quantity that equals
		// the previous name of another is not moved a second time
		for (const NameMap::value_type & in : incomingNames) {
			NameMap::const_iterator out = outgoingNames.find(in.first);
			if (out == outgoingNames.end() || out->second == in.second || out->second.empty() || in.second.empty())
				continue;
			// the location climate belongs to the project, not to the interface: other conditions use it too
			if (out->second == HYGRION::ClimateCond::locationClimateName(in.first))
				continue;
			m_renames.addClimateReferences(project, out->second, in.second);
		}
	};
	hyrModifyExchange(project, project.m_conditions.m_interfaceList, m_idx, m_interface, m_renames,
					  "[HyrUndoModifyInterface::undo]", HYR_MODIFICATION_DEFINITION_MODIFIED,
					  HYGRION::Assignment::ST_INTERFACE, record);
}


void HyrUndoModifyInterface::redo() {
	undo();
}
