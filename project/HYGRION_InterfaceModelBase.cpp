#include "HYGRION_InterfaceModelBase.h"

#include "HYGRION_ClimateModelDataBase.h"
#include "HYGRION_Interface.h"

namespace HYGRION {

void InterfaceModelBase::setup(Interface & iface, const InterfaceDataBase * data) {
	clear();
	m_interfaceType = iface.interfaceType();
	createClimateModel(iface.m_name, data);
	// the references of a Detailed interface are its definition; an External interface keeps
	// whatever it holds, so that it is written back as it was read
	if (iface.m_type != Interface::IT_DETAILED && iface.m_type != Interface::IT_EXTERNAL)
		iface.m_bcReferences.clear();
}


bool InterfaceModelBase::createConditions(Interface & iface, const InterfaceDataBase * data) {
	setup(iface, data);
	const bool ok = createConditionsImpl(iface, data);
	if (ok) {
		for (const auto & entry : m_newBoundaryConditions)
			iface.m_bcReferences.push_back(entry.second.m_name);
	}
	return ok;
}


bool InterfaceModelBase::completeClimateCond(std::vector<ClimateCond> & ccList, const MTEO::ClimateDataLoader * loader,
											 bool compareNames, const ClimateCondCompletionOptions & options) const
{
	if (!m_climateModel)
		return false;
	if (m_climateModel->isComplete())
		return true;
	if (!m_climateModel->hasAllClimateData(ccList, compareNames))
		return false;
	return m_climateModel->completeClimateCond(ccList, loader, options);
}


void InterfaceModelBase::clear() {
	m_newClimateConditions.clear();
	m_newBoundaryConditions.clear();
}

} // namespace HYGRION
