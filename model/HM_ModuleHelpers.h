#ifndef HM_ModuleHelpersH
#define HM_ModuleHelpersH

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <HYGRION_Element.h>
#include <HYGRION_Init.h>

#include <MM_Material.h>

#include "HM_ModelImpl.h"

/*! \file HM_ModuleHelpers.h
	Small look-ups shared by the moisture modules: material identification flags, the
	simulation flags and parameters of the model's project, and whether the active message
	handler admits a warning of some verbosity level. All inline and allocation-free, so that the
	evaluations of every thread may call them.
*/

namespace HYGRION_MODEL {
namespace helpers {

inline bool hasFlag(const MM::Material & material, unsigned int flag) {
	return (material.m_identification.m_flags & flag) != 0;
}

/*! An air layer or cavity. */
inline bool isAir(const MM::Material & material) {
	return hasFlag(material, MM::MaterialIdentification::AIR);
}

/*! Both vapour and water tight: holds no moisture. */
inline bool isMoistureTight(const MM::Material & material) {
	const unsigned int tight = MM::MaterialIdentification::VAPOR_TIGHT | MM::MaterialIdentification::WATER_TIGHT;
	return (material.m_identification.m_flags & tight) == tight;
}

inline bool isWaterTight(const MM::Material & material) {
	return hasFlag(material, MM::MaterialIdentification::WATER_TIGHT);
}

inline bool isVaporTight(const MM::Material & material) {
	return hasFlag(material, MM::MaterialIdentification::VAPOR_TIGHT);
}

/*! A simulation flag of the model's project: on when given and true. */
inline bool simulationFlag(HYGRION::Init::flag_t flag) {
	return ModelImpl::m_self->m_project.m_init.m_flag[flag].isEnabled();
}

/*! The project's isothermal reference temperature (K). */
inline double isothermalTRef() {
	return ModelImpl::m_self->m_project.m_init.m_para[HYGRION::Init::SP_ISOTHERMAL_TREF].value;
}

/*! Whether the model balances heat. */
inline bool hasHeatBalance() {
	return (ModelImpl::m_self->m_balanceEquationFlags & BET_HEAT) != 0;
}

/*! Whether the active message handler writes messages of this verbosity level to the console. */
inline bool verbosityAdmits(int level) {
	const KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
	return handler != nullptr && handler->consoleVerbosityLevel() >= level;
}

/*! The THETA_EFF value of the material. */
inline double thetaEff(const MM::Material & material) {
	return material.m_paraStorage[MM::Material::THETA_EFF].value;
}

} // namespace helpers
} // namespace HYGRION_MODEL

#endif // HM_ModuleHelpersH
