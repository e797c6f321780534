// Pollutant model set-up: the VOC database and its mapping to the materials.

#include "HM_ModelImpl.h"

#include <string>

#include <KOR_StringUtils.h>

namespace HYGRION_MODEL {

void ModelImpl::setupPollutantModel() {
	if (KOR::string_nocase_find(m_project.m_init.m_balanceEquationModule, "Pollutant") != std::string::npos)
		m_pollutants.init(*this, m_project);
}

} // namespace HYGRION_MODEL
