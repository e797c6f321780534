// Auxiliary model data of the interfaces, created by the boundary flux modules; foil links of
// vapour diffusion boundary conditions; the order of interfaces connected by pipe collectors.

#include "HM_ModelImpl.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

#include "HM_AbstractModuleBCFlux.h"
#include "HM_InterfaceSorter.h"
#include "HM_ModuleBCFluxHeatConduction.h"

namespace HYGRION_MODEL {

namespace {

/*! This step reports under the function id of the quantities step, which it precedes. */
const char * const FUNC_ID = "[ModelImpl::setupQuantities]";

} // namespace


void ModelImpl::setupModelData() {
	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Creating auxiliary model data\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	HYGRION::Conditions & conditions = m_project.m_conditions;

	// model data of the boundary flux modules (the base implementation returns none)
	for (const std::unique_ptr<AbstractModuleFlux> & module : m_fluxModules) {
		const AbstractModuleBCFlux * bcModule = dynamic_cast<const AbstractModuleBCFlux *>(module.get());
		if (bcModule == nullptr)
			continue;
		for (HYGRION::Interface & iface : conditions.m_interfaceList) {
			std::unique_ptr<HYGRION::Interface::ModelData> data = bcModule->generateModelData(iface);
			if (!data)
				continue;
			if (iface.m_modelData)
				throw KOR::Exception(KOR::FormatString("Interface '%1' has multiple BC assigned that require auxiliary model "
													   "data structures.").arg(iface.m_name), FUNC_ID);
			iface.m_modelData = std::move(data);
		}
	}

	// interfaces with pipe collectors
	std::vector<PipeConnection> pipes;
	for (const HYGRION::Interface & iface : conditions.m_interfaceList) {
		PipeConnection pipe;
		if (iface.m_modelData && pipeConnectionOf(*iface.m_modelData, pipe.m_connection)) {
			pipe.m_interface = iface.m_name;
			pipes.push_back(pipe);
		}
	}

	// vapour diffusion boundary conditions and the foils they name
	for (HYGRION::BoundaryCond & bc : conditions.m_bcList) {
		if (bc.m_type != HYGRION::BoundaryCond::BC_VAPOR_DIFFUSION || bc.m_contactConditionName.empty())
			continue;
		for (const HYGRION::ContactCond & kc : conditions.m_kcList) {
			if (kc.m_name != bc.m_contactConditionName)
				continue;
			if (kc.m_type == HYGRION::ContactCond::KC_FOIL || kc.m_type == HYGRION::ContactCond::KC_FOIL_ADAPTIVE)
				bc.m_contactCond = &kc;
			break;
		}
	}

	orderPipeConnections(pipes);
}


bool ModelImpl::pipeConnectionOf(const HYGRION::Interface::ModelData & data, std::string & connection) {
	const ModuleBCFluxHeatConduction::ModelData * pipe = dynamic_cast<const ModuleBCFluxHeatConduction::ModelData *>(&data);
	if (pipe == nullptr)
		return false;
	connection = pipe->m_connectedInterface;
	return true;
}


void ModelImpl::orderPipeConnections(const std::vector<PipeConnection> & pipes) {
	// the connections: source interface -> target (the interface it is connected to)
	std::vector<std::string> sources;
	std::vector<std::string> targets;
	std::map<std::string, std::string> sourceOfTarget;
	for (const PipeConnection & pipe : pipes) {
		if (pipe.m_connection.empty())
			continue;
		if (pipe.m_connection == pipe.m_interface)
			throw KOR::Exception(KOR::FormatString("Interface '%1' has pipe connection to itself.").arg(pipe.m_interface),
								 FUNC_ID);
		sources.push_back(pipe.m_interface);
		targets.push_back(pipe.m_connection);
		sourceOfTarget[pipe.m_connection] = pipe.m_interface;
	}
	// a single connection needs no order
	if (sources.size() < 2)
		return;

	std::set<std::string> targetSet;
	for (const std::string & target : targets)
		if (!targetSet.insert(target).second)
			throw KOR::Exception(KOR::FormatString("Interface pipe connection '%1' is connected twice.").arg(target),
								 FUNC_ID);

	// chain heads: interfaces connected to, but not connected to any other themselves
	const std::set<std::string> sourceSet(sources.begin(), sources.end());
	std::vector<std::string> heads;
	for (const std::string & target : targets)
		if (sourceSet.find(target) == sourceSet.end())
			heads.push_back(target);
	if (heads.empty())
		throw KOR::Exception("Interface pipe connection loop detected.", FUNC_ID);

	std::vector<std::string> pipeNames;
	for (const PipeConnection & pipe : pipes)
		pipeNames.push_back(pipe.m_interface);
	for (const std::string & head : heads)
		if (std::find(pipeNames.begin(), pipeNames.end(), head) == pipeNames.end())
			throw KOR::Exception(KOR::FormatString("Interface pipe connection '%1' is not a valid connection.").arg(head),
								 FUNC_ID);

	// every chain runs from its head along the interfaces connected to the previous one
	std::vector<std::vector<std::string> > chains;
	std::set<std::string> chained;
	for (const std::string & head : heads) {
		std::vector<std::string> chain(1, head);
		std::set<std::string> visited;
		visited.insert(head);
		for (std::map<std::string, std::string>::const_iterator next = sourceOfTarget.find(head);
			 next != sourceOfTarget.end(); next = sourceOfTarget.find(chain.back()))
		{
			// interfaces of equal name can close a circle behind the head
			if (!visited.insert(next->second).second)
				throw KOR::Exception("Interface pipe connection loop detected.", FUNC_ID);
			chain.push_back(next->second);
			chained.insert(next->second);
		}
		chains.push_back(chain);
	}
	// a closed circle of connections beside the chains has no head
	for (const std::string & source : sources)
		if (chained.find(source) == chained.end())
			throw KOR::Exception("Interface pipe connection loop detected.", FUNC_ID);

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (std::size_t i = 0; i < chains.size(); ++i) {
		std::string names;
		for (const std::string & name : chains[i])
			names += name + " - ";
		KOR::KOR_Message(KOR::FormatString("Interface pipe connection '%1' : %2 .\n")
						 .arg(static_cast<unsigned long>(i + 1)).arg(names), KOR::MSG_PROGRESS, FUNC_ID, 1);
	}

	// each chain must appear in the interface list in its own order
	for (const std::vector<std::string> & chain : chains) {
		std::vector<std::string>::const_iterator from = pipeNames.begin();
		bool inOrder = true;
		for (const std::string & name : chain) {
			from = std::find(from, pipeNames.cend(), name);
			if (from == pipeNames.end()) {
				inOrder = false;
				break;
			}
		}
		if (inOrder)
			continue;

		KOR::KOR_Message("Pipes not sorted correctly. Will be sorted now.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		std::vector<std::string> order;
		for (const std::vector<std::string> & c : chains)
			order.insert(order.end(), c.begin(), c.end());
		// the interfaces take their model data with them; the others keep their relative order
		std::vector<HYGRION::Interface> & interfaces = m_project.m_conditions.m_interfaceList;
		std::stable_sort(interfaces.begin(), interfaces.end(), InterfaceSorter(order));
		KOR::KOR_Message("Pipes not sorted correctly. Will be sorted now.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		return;
	}
}

} // namespace HYGRION_MODEL
