#ifndef HM_ModuleHelpersH
#define HM_ModuleHelpersH

#include <cmath>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Init.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"

/*! \file HM_ModuleHelpers.h
	Small look-ups shared by the modules: material identification flags, the simulation flags and
	parameters of the model's project, whether the active message handler admits a warning of
	some verbosity level, and the air velocity along a contact plane. All inline and allocation-free, so that the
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

/*! The total liquid pressure potential (Pa) of water at the liquid pressure pl (Pa) at the height
	y (m): with 'buoyancy' (UseBouyancyLiquid) pl + rho_w g y, else pl. Every element's
	TotalLiquidPressurePotential holds its own height so, and a water or solution contact compares
	the pressure of its water at its surface's height with it: the water stands at the surface, and
	a column closed under water at its top or bottom comes to the hydrostatic profile from there.
*/
inline double totalLiquidPressure(double pl, double y, bool buoyancy) {
	return buoyancy ? pl + KOR::RHO_W * KOR::GRAVITY * y : pl;
}

/*! The THETA_EFF value of the material. */
inline double thetaEff(const MM::Material & material) {
	return material.m_paraStorage[MM::Material::THETA_EFF].value;
}

/*! The air velocity (m/s) along a contact plane of orientation 'orientation' (0 x, 1 y, 2 z)
	in the air element 'air': the mean air mass flux density through the element's two face pairs
	of the other orientations (inner faces from slot 'airFluxIndex', boundary faces from slot
	'bcAirFluxIndex', missing faces count 0), divided by the element's air density.
*/
inline double contactPlaneAirVelocity(const HYGRION::Element & air, unsigned int orientation,
									  unsigned int airFluxIndex, unsigned int bcAirFluxIndex,
									  unsigned int gasPressureIndex, unsigned int temperatureIndex)
{
	const ModelImpl & model = *ModelImpl::m_self;
	// the face pairs (lower, upper) of the two other orientations
	static const unsigned int OTHER_FACES[3][2] = { {2, 4}, {4, 0}, {0, 2} };
	double mean[2];
	for (unsigned int p = 0; p < 2; ++p) {
		const unsigned int first = OTHER_FACES[orientation][p];
		double sum = 0;
		for (unsigned int f = first; f < first + 2; ++f) {
			const HYGRION::Side * face = air.m_sides[f];
			if (face == nullptr)
				continue;
			const double * faceFluxes = model.m_sideFluxQuantities[face->m_index];
			sum += face->m_interface != nullptr ? faceFluxes[bcAirFluxIndex] : faceFluxes[airFluxIndex];
		}
		mean[p] = sum / 2;
	}
	const double G = std::sqrt(mean[0] * mean[0] + mean[1] * mean[1]);
	const double * states = model.m_elementStateQuantities[air.m_n].data();
	const double rhoAir = states[gasPressureIndex] / (KOR::R_AIR * states[temperatureIndex]);
	// G is a mass flux density (kg/m2s): the velocity is G / rho
	return G / rhoAir;
}

/*! Checks the kind of a water or solution contact condition and the climate condition it needs:
	a surface value or hydrostatic profile reads the pressure head, an imposed flux the water flux;
	any other kind is refused. Throws with 'functionId'.
*/
inline void checkContactConditionKind(const HYGRION::BoundaryCond & bc, const char * functionId) {
	typedef HYGRION::BoundaryCond BC;
	typedef HYGRION::ClimateCond CC;
	switch (bc.m_kind) {
		case BC::BK_SURFACEVALUE :
		case BC::BK_HYDROSTATICPROFILE :
			if (bc.m_climateConds[CC::CC_PRESSURE_HEAD] == nullptr)
				Exceptions::missingCC(functionId, CC::CC_PRESSURE_HEAD, &bc);
			break;
		case BC::BK_IMPOSEDFLUX :
			if (bc.m_climateConds[CC::CC_WATER_FLUX] == nullptr)
				Exceptions::missingCC(functionId, CC::CC_WATER_FLUX, &bc);
			break;
		default : {
			const char * type = HYGRION::KeywordList::Description("BoundaryCond::condition_t", bc.m_type);
			throw KOR::Exception(KOR::FormatString("Invalid kind type of the boundary condition '%1' with type '%2'.")
								 .arg(bc.m_name).arg(type), functionId);
		}
	}
}

} // namespace helpers
} // namespace HYGRION_MODEL

#endif // HM_ModuleHelpersH
